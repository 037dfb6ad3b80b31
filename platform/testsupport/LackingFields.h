// A report engine that records every value set into a field its current form
// lacks: the engine drops such a value without a word, so the page silently
// prints the field empty. A numbered name ("name_3") is a copy, and a form
// shows as many copies as it has room for, so copies are not recorded
// (unless the forms' own names end in a number); nor is a name whose
// numbered copies stand on the form.
#pragma once

#include <algorithm>
#include <set>
#include <string>

#include "platform/report/Report.h"

namespace testsupport {

class LackingFieldsEngine : public report::ReportEngine {
 public:
  // "form field" of every value that went nowhere.
  std::set<std::string> lacking;
  // The forms a value was set into, to show what a run reached.
  std::set<std::string> forms;
  // False where the forms name their fields "PRICE_1", "PRICE_2" and a
  // numbered name is the field itself.
  bool numberedAreCopies = true;

  int32_t SetFieldText(const std::string& field, const report::FieldValue& v) override {
    const int32_t r = report::ReportEngine::SetFieldText(field, v);
    forms.insert(FormName());
    if (r == report::errNoField) Note(field);
    return r;
  }
  int32_t SetFieldImage(const std::string& field, const std::string& path) override {
    const int32_t r = report::ReportEngine::SetFieldImage(field, path);
    if (r == report::errNoField) Note(field);
    return r;
  }

 private:
  void Note(const std::string& field) {
    const size_t u = field.rfind('_');
    if (numberedAreCopies && u != std::string::npos && u + 1 < field.size() &&
        field.find_first_not_of("0123456789", u + 1) == std::string::npos)
      return;
    const report::FormPage* pg = CurrentFormPage();
    if (pg && std::any_of(pg->items.begin(), pg->items.end(), [&](const report::FormItem& it) {
          return it.kind == report::ItemKind::Field && it.name.rfind(field + "_", 0) == 0;
        }))
      return;
    lacking.insert(FormName() + " " + field);
  }
};

}  // namespace testsupport
