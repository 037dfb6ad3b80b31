// The work file: a page list as text tokens, strings counted ("<n>:<bytes>")
// so that any field text survives, forms named by the path they were read
// from. The reader checks every count against the bytes that remain.
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/report/Report.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace report {

namespace {

// First token of every work file. ParseWorkFile rejects bytes that start with any other word, so a
// change here makes files already written unreadable.
constexpr std::string_view kMagic = "KVRDF1";

// The length counts bytes, not characters, so "A B" becomes "3:A B " and Reader::Str can take
// spaces and line breaks inside a field as they are.
void S(std::string& o, std::string_view s) {
  o += std::to_string(s.size());
  o += ':';
  o.append(s);
  o += ' ';
}
// The trailing space is needed: Reader::Word runs to the next blank, so two numbers without it
// would be read as one.
void D(std::string& o, double v) {
  o += vb::CStr(v);
  o += ' ';
}

// Every format error ends here as errWorkFile. It never returns, so the checks in Reader need no
// error result.
[[noreturn]] void Bad(const std::string& why) {
  throw vb::VbError(errWorkFile, "ReportEngine", "作業ファイルが壊れています (" + why + ")");
}

// A cursor over bytes it does not own; they must outlive the reader and the views that Word
// returns. p_ never passes the end, which keeps the subtractions b_.size() - p_ from wrapping.
class Reader {
 public:
  explicit Reader(std::string_view b) : b_(b) {}
  void Skip() {
    while (p_ < b_.size() && (b_[p_] == ' ' || b_[p_] == '\n' || b_[p_] == '\r')) ++p_;
  }
  std::string_view Word() {
    Skip();
    size_t s = p_;
    while (p_ < b_.size() && b_[p_] != ' ' && b_[p_] != '\n' && b_[p_] != '\r') ++p_;
    if (s == p_) Bad("途中で終わっています");
    return b_.substr(s, p_ - s);
  }
  void Expect(std::string_view w) {
    if (Word() != w) Bad(std::string(w) + " がありません");
  }
  double Num() {
    std::string_view w = Word();
    double v = 0;
    auto r = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word must be a number, so "12x" fails. The range test is written negated so that
    // NaN fails too.
    if (r.ec != std::errc() || r.ptr != w.data() + w.size() || !(v > -1e9 && v < 1e9)) Bad("数値");
    return v;
  }
  // A count of entries, each of which takes at least minBytes.
  size_t Count(size_t minBytes) {
    const double v = Num();
    // The sign is tested first, because converting a negative double to size_t is undefined. The
    // size test stops a huge count before the caller reserves or loops on it: with 100 bytes left
    // and minBytes 20, a count of 6 is refused.
    if (v < 0 || v != static_cast<double>(static_cast<size_t>(v)) ||
        static_cast<size_t>(v) * minBytes > b_.size() - p_)
      Bad("件数");
    return static_cast<size_t>(v);
  }
  // For "3:A B" it reads 3, steps over the colon and copies exactly three bytes. Blanks are
  // skipped only before the length, never inside the text.
  std::string Str() {
    Skip();
    size_t s = p_;
    while (p_ < b_.size() && b_[p_] >= '0' && b_[p_] <= '9' && p_ - s < 10) ++p_;
    if (p_ == s || p_ >= b_.size() || b_[p_] != ':') Bad("文字列");
    size_t n = 0;
    std::from_chars(b_.data() + s, b_.data() + p_, n);
    ++p_;
    if (n > b_.size() - p_) Bad("文字列の長さ");
    std::string out(b_.substr(p_, n));
    p_ += n;
    return out;
  }
  bool AtEnd() {
    Skip();
    return p_ >= b_.size();
  }

 private:
  std::string_view b_;
  size_t p_ = 0;
};

}  // namespace

// The order of tokens here is the order ParseWorkFile reads them in; change both together. Counts
// come before their entries.
std::string WorkFileBytes(const PageList& list) {
  std::string o(kMagic);
  o += "\npaper ";
  D(o, list.paperWidth);
  D(o, list.paperHeight);
  o += "\npages " + std::to_string(list.pages.size()) + "\n";
  for (const Page& pg : list.pages) {
    o += "page " + std::to_string(pg.forms.size()) + " " + std::to_string(pg.texts.size()) + "\n";
    for (const PlacedForm& f : pg.forms) {
      o += "form ";
      S(o, f.formPath);
      S(o, f.formName);
      S(o, f.part);
      D(o, f.pageNo);
      D(o, f.left);
      D(o, f.top);
      D(o, f.scale);
      o += std::to_string(f.fields.size()) + " " + std::to_string(f.images.size()) + "\n";
      for (const auto& [k, v] : f.fields) {
        S(o, k);
        S(o, v);
        o += '\n';
      }
      for (const auto& [k, v] : f.images) {
        S(o, k);
        S(o, v);
        o += '\n';
      }
    }
    for (const PlacedText& t : pg.texts) {
      o += "text ";
      D(o, t.x1);
      D(o, t.y1);
      D(o, t.x2);
      D(o, t.y2);
      D(o, t.size);
      D(o, t.italic ? 1 : 0);
      D(o, t.align);
      S(o, t.font);
      S(o, t.text);
      o += '\n';
    }
  }
  o += "end\n";
  return o;
}

PageList ParseWorkFile(std::string_view bytes) {
  Reader r(bytes);
  if (r.Word() != kMagic) Bad("形式が違います");
  PageList list;
  r.Expect("paper");
  list.paperWidth = r.Num();
  list.paperHeight = r.Num();
  if (list.paperWidth < 1000 || list.paperHeight < 1000) Bad("用紙");
  r.Expect("pages");
  // The shortest page entry, "page 0 0", takes 8 bytes.
  const size_t n = r.Count(8);
  list.pages.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    r.Expect("page");
    Page pg;
    const size_t nf = r.Count(20), nt = r.Count(20);
    for (size_t k = 0; k < nf; ++k) {
      r.Expect("form");
      PlacedForm f;
      f.formPath = r.Str();
      f.formName = r.Str();
      f.part = r.Str();
      const double pn = r.Num();
      if (pn < 1 || pn > 99) Bad("帳票のページ");
      f.pageNo = static_cast<int16_t>(pn);
      f.left = r.Num();
      f.top = r.Num();
      f.scale = r.Num();
      if (f.scale <= 0 || f.scale > 1000) Bad("倍率");
      // A pair of empty strings, "0:0:", is the 4-byte minimum.
      const size_t fc = r.Count(4), ic = r.Count(4);
      for (size_t j = 0; j < fc; ++j) {
        // The key is read in its own statement because the order in which function arguments are
        // evaluated is unspecified.
        std::string key = r.Str();
        f.fields.emplace_back(std::move(key), r.Str());
      }
      for (size_t j = 0; j < ic; ++j) {
        std::string key = r.Str();
        f.images.emplace_back(std::move(key), r.Str());
      }
      try {
        // Only the form's path is stored, so the form must still load from there when the work
        // file is read.
        f.form = LoadForm(f.formPath);
      } catch (const vb::VbError& e) {
        Bad(e.Description());
      }
      pg.forms.push_back(std::move(f));
    }
    for (size_t k = 0; k < nt; ++k) {
      r.Expect("text");
      PlacedText t;
      t.x1 = r.Num();
      t.y1 = r.Num();
      t.x2 = r.Num();
      t.y2 = r.Num();
      t.size = r.Num();
      if (t.size < 0 || t.size > 500) Bad("文字の大きさ");
      t.italic = r.Num() != 0;
      t.align = static_cast<int16_t>(r.Num());
      t.font = r.Str();
      t.text = r.Str();
      pg.texts.push_back(std::move(t));
    }
    list.pages.push_back(std::move(pg));
  }
  // Catches a file cut off after its last complete page, which the counts alone would accept.
  r.Expect("end");
  if (!r.AtEnd()) Bad("余分なデータ");
  return list;
}

void WriteWorkFile(const PageList& list, const std::string& path) {
  try {
    sys::WriteFileAtomic(sys::NativePath(path), WorkFileBytes(list));
  } catch (const vb::VbError& e) {
    throw vb::VbError(errWorkFile, "ReportEngine", e.Description());
  }
}

PageList ReadWorkFile(const std::string& path) {
  // Binary mode, since newline translation would shift the counted string lengths.
  std::ifstream in(sys::NativePath(path), std::ios::binary);
  if (!in) throw vb::VbError(errWorkFile, "ReportEngine", "作業ファイル " + path + " が見つかりません。");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ParseWorkFile(ss.str());
}

}  // namespace report
