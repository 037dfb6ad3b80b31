// The fills of Word documents that address a tag their template lacks: such
// a value is dropped without a word (the fill replaces nothing), so the page
// silently misses it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/word/Word.h"

namespace testsupport {

// Watches one KorvelWord over any number of documents. A name counts as
// lacking on one insertion of a template when every fill of it there, as
// "#name#" or as the copies "#name_*#", replaced nothing: a caller filling a
// name both ways (the template holds one of them), twice (the first fill
// took every place) or a copy on its own before the rest misses nothing.
class WordFills {
 public:
  explicit WordFills(word::KorvelWord& w, std::set<std::string> ignored = {}) : w_(w), ignored_(std::move(ignored)) {
    w.FillWatch = [this](const std::string& templ, int32_t insertion, const std::string& tag, int32_t replaced) {
      std::string name = tag;
      if (name.size() >= 2 && name.front() == '#' && name.back() == '#') name = name.substr(1, name.size() - 2);
      if (name.ends_with("_*")) name.resize(name.size() - 2);
      if (ignored_.count(name)) return;
      bool& hit = seen_[{insertion, templ, name}];
      hit = hit || replaced > 0;
      // A numbered copy filled on its own ("#name_1#") is one of the copies.
      const size_t u = name.rfind('_');
      if (replaced > 0 && u != std::string::npos && u + 1 < name.size() &&
          name.find_first_not_of("0123456789", u + 1) == std::string::npos)
        seen_[{insertion, templ, name.substr(0, u)}] = true;
    };
  }
  // The watch ends with the watcher (the documents of a process may share one
  // KorvelWord).
  ~WordFills() { w_.FillWatch = nullptr; }
  WordFills(const WordFills&) = delete;
  WordFills& operator=(const WordFills&) = delete;
  // "template name" of every name lacking on some insertion of its template.
  std::set<std::string> Lacking() const {
    std::set<std::string> out;
    for (const auto& [key, hit] : seen_)
      if (!hit) out.insert(std::get<1>(key) + " " + std::get<2>(key));
    return out;
  }

 private:
  word::KorvelWord& w_;
  std::set<std::string> ignored_;
  std::map<std::tuple<int32_t, std::string, std::string>, bool> seen_;
};

}  // namespace testsupport
