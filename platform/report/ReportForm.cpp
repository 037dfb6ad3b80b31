// Form files: parsing, writing and the per-process cache.
#include <algorithm>
#include <charconv>
#include <mutex>
#include <sstream>

#include "platform/report/Report.h"
#include "platform/system/Manifest.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace report {

namespace {

// Reads form files, a text with one element per line, into Form objects, writes them back as text
// and keeps parsed forms in a cache for the process. LoadForm looks in the cache, then reads and
// checks the file and passes its bytes to ParseForm. There each line goes through Tokens, and the
// numbers and options through Num and Options. These helpers report bad input as
// std::invalid_argument, which ParseForm turns into one error naming the file and the line. The
// cache is shared between threads under a mutex, while the forms in it are const.
[[noreturn]] void Damaged(const std::string& name, int line, const std::string& why) {
  throw vb::VbError(errFormFile, "ReportEngine",
                    "帳票ファイル " + name + " の " + std::to_string(line) + " 行目が読めません (" + why + ")");
}

// Splits a line into tokens; "quoted values" keep their blanks; a lone ":"
// ends the tokens and the rest of the line (after one blank) is the text.
std::vector<std::string> Tokens(std::string_view s, std::string& rest, bool& hasRest) {
  std::vector<std::string> out;
  hasRest = false;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size()) break;
    // The colon must stand at the start of a token with a blank or the line's end after it; "a:b"
    // stays a token. In "text 0 0 900 50 : Sum: 5" the rest is "Sum: 5".
    if (s[i] == ':' && (i + 1 == s.size() || s[i + 1] == ' ')) {
      hasRest = true;
      // A colon as the line's last character puts i + 2 past the end, where substr would throw.
      rest = std::string(i + 2 <= s.size() ? s.substr(i + 2) : std::string_view{});
      return out;
    }
    std::string tok;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') {
      // Quotes may open in the middle of a token: format="0.0 kg" becomes the single token
      // format=0.0 kg, without the quotes. A bare "" yields an empty token, which is kept.
      if (s[i] == '"') {
        size_t j = s.find('"', i + 1);
        if (j == std::string_view::npos) throw std::invalid_argument("閉じていない引用符");
        tok.append(s.substr(i + 1, j - i - 1));
        i = j + 1;
      } else {
        tok.push_back(s[i++]);
      }
    }
    out.push_back(std::move(tok));
  }
  return out;
}

double Num(const std::string& t) {
  double v = 0;
  const char* b = t.data();
  const char* e = b + t.size();
  auto r = std::from_chars(b, e, v);
  // The whole token must be a number, so "12mm" fails at the r.ptr test. The range is written as a
  // negated condition so that NaN, which from_chars accepts, is refused too.
  if (r.ec != std::errc() || r.ptr != e || !(v > -1e7 && v < 1e7)) throw std::invalid_argument("数値ではない: " + t);
  return v;
}

void Options(FormItem& it, const std::vector<std::string>& tok, size_t from) {
  for (size_t i = from; i < tok.size(); ++i) {
    const std::string& t = tok[i];
    const size_t eq = t.find('=');
    // Splits at the first "=", so a value may contain more of them. Without one, eq is npos and
    // the whole token becomes the key.
    const std::string key = t.substr(0, eq);
    const std::string val = eq == std::string::npos ? std::string() : t.substr(eq + 1);
    if (key == "bold") it.bold = true;
    else if (key == "italic") it.italic = true;
    else if (key == "super") it.raised = true;
    else if (key == "wrap") it.wrap = true;
    else if (key == "font") it.font = val;
    else if (key == "size") it.size = Num(val);
    else if (key == "width") it.lineWidth = Num(val);
    else if (key == "format") it.format = val;
    else if (key == "when") it.when = val;
    else if (key == "align") {
      if (val == "left") it.align = 0;
      else if (val == "center") it.align = 1;
      else if (val == "right") it.align = 2;
      else throw std::invalid_argument("align=" + val);
    } else {
      throw std::invalid_argument("不明な指定 " + t);
    }
  }
  // Checked after the loop for each kind of element, whether or not the line gave a size.
  if (it.size <= 0 || it.size > 200) throw std::invalid_argument("文字の大きさ");
}

std::string Quote(const std::string& s) {
  // An empty string needs quotes as well, or its token would vanish and the following ones would
  // move up.
  if (!s.empty() && s.find_first_of(" \t\"") == std::string::npos) return s;
  return "\"" + s + "\"";
}

std::string N(double v) { return vb::CStr(v); }

}  // namespace

// With when "unit" and text "kg" the result is "#unit?kg#".
std::string WhenPlaceholder(const FormItem& it) { return "#" + it.when + "?" + it.text + "#"; }

// A wrapped item's rectangle is cut at the page's lower edge, but never above its own top. On a
// page 29700 high, y = 28000 and h = 3000 give 29700 if wrapped and 31000 if not. The negative
// height of a rising line counts as 0.
double TwinBottom(const FormItem& it, const FormPage& page) {
  const double bottom = it.y + std::max(0.0, it.h);
  return it.wrap ? std::min(bottom, std::max(it.y, page.height)) : bottom;
}

const FormItem* FormPage::Field(std::string_view name) const {
  for (const FormItem& it : items)
    if ((it.kind == ItemKind::Field || it.kind == ItemKind::Image) && it.name == name) return &it;
  return nullptr;
}

// An exact match of number and part comes first. An empty part then accepts the first page with
// that number, whatever its part; a named part that does not exist gives null.
const FormPage* Form::Page(int16_t pageNo, std::string_view part) const {
  for (const FormPage& p : pages)
    if (p.pageNo == pageNo && p.part == part) return &p;
  if (!part.empty()) return nullptr;
  for (const FormPage& p : pages)
    if (p.pageNo == pageNo) return &p;
  return nullptr;
}

Form ParseForm(std::string_view text, const std::string& name) {
  Form f;
  f.name = name;
  int lineNo = 0;
  size_t pos = 0, elements = 0;
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first keyword.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNo;
    // Files with CRLF line ends leave a "\r" here; it would make a number at the end of the line
    // unreadable or stay in the text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t a = line.find_first_not_of(" \t");
    if (a == std::string_view::npos || line[a] == '#') {
      if (nl == text.size()) break;
      continue;
    }
    try {
      std::string rest;
      bool hasRest = false;
      std::vector<std::string> t = Tokens(line, rest, hasRest);
      // Happens when a line begins with the lone colon, since Tokens then returns no token.
      if (t.empty()) throw std::invalid_argument("空の指定");
      const std::string& k = t[0];
      // Pages and their items count together towards the limit; "form" lines do not.
      if (k != "form" && ++elements > kMaxFormElements) throw std::invalid_argument("要素が多すぎます");
      if (k == "form") {
        if (t.size() != 2) throw std::invalid_argument("form の書式");
        // The name passed by the caller wins; the file's own name fills in when that is empty.
        if (f.name.empty()) f.name = t[1];
      } else if (k == "page") {
        FormPage p;
        if (t.size() < 2) throw std::invalid_argument("page の番号");
        p.pageNo = static_cast<int16_t>(Num(t[1]));
        if (p.pageNo < 1 || p.pageNo > 99) throw std::invalid_argument("page の番号");
        for (size_t i = 2; i < t.size(); ++i) {
          if (t[i] == "part" && i + 1 < t.size()) {
            p.part = t[++i];
          } else if (t[i] == "size" && i + 2 < t.size()) {
            p.width = Num(t[i + 1]);
            p.height = Num(t[i + 2]);
            // Steps over the two numbers just read; the loop's own ++i then moves to the next
            // word.
            i += 2;
            if (p.width <= 0 || p.height <= 0) throw std::invalid_argument("size");
          } else {
            throw std::invalid_argument("page の指定 " + t[i]);
          }
        }
        f.pages.push_back(std::move(p));
      } else {
        if (f.pages.empty()) throw std::invalid_argument("page の前の要素");
        FormItem it;
        size_t first = 1;
        if (k == "text") it.kind = ItemKind::Text;
        else if (k == "field") it.kind = ItemKind::Field;
        else if (k == "image") it.kind = ItemKind::Image;
        else if (k == "line") it.kind = ItemKind::Line;
        else if (k == "box") it.kind = ItemKind::Box;
        else throw std::invalid_argument("不明な要素 " + k);
        if (it.kind == ItemKind::Field || it.kind == ItemKind::Image) {
          if (t.size() < 2) throw std::invalid_argument("名前がない");
          it.name = t[1];
          // first is the index of the x value: 1 for text, line and box, 2 where a name precedes
          // it. A field thus needs at least six tokens.
          first = 2;
        }
        if (t.size() < first + 4) throw std::invalid_argument("位置と大きさ");
        it.x = Num(t[first]);
        it.y = Num(t[first + 1]);
        if (it.kind == ItemKind::Line) {
          it.w = Num(t[first + 2]) - it.x;
          it.h = Num(t[first + 3]) - it.y;
        } else {
          it.w = Num(t[first + 2]);
          it.h = Num(t[first + 3]);
          if (it.w < 0 || it.h < 0) throw std::invalid_argument("負の大きさ");
        }
        Options(it, t, first + 4);
        if (hasRest) {
          if (it.kind != ItemKind::Text) throw std::invalid_argument("文字を持たない要素");
          it.text = rest;
        }
        f.pages.back().items.push_back(std::move(it));
      }
    } catch (const std::invalid_argument& e) {
      Damaged(name.empty() ? f.name : name, lineNo, e.what());
    }
    if (nl == text.size()) break;
  }
  // A file of blank lines and comments ends here, so a returned form has at least one page.
  if (f.pages.empty()) Damaged(name.empty() ? f.name : name, lineNo, "page がない");
  return f;
}

// Writes the syntax that ParseForm reads. Comments and blank lines of a source file are not part
// of a Form and so do not come back; left alignment and unset flags are left out.
std::string FormToText(const Form& f) {
  std::ostringstream o;
  if (!f.name.empty()) o << "form " << Quote(f.name) << "\n";
  for (const FormPage& p : f.pages) {
    o << "page " << p.pageNo;
    if (!p.part.empty()) o << " part " << Quote(p.part);
    o << " size " << N(p.width) << " " << N(p.height) << "\n";
    for (const FormItem& it : p.items) {
      // Indexed by the value of ItemKind, so the order must follow that enum.
      static const char* kinds[] = {"text", "field", "image", "line", "box"};
      o << kinds[static_cast<int>(it.kind)];
      if (it.kind == ItemKind::Field || it.kind == ItemKind::Image) o << " " << Quote(it.name);
      if (it.kind == ItemKind::Line)
        o << " " << N(it.x) << " " << N(it.y) << " " << N(it.x + it.w) << " " << N(it.y + it.h);
      else
        o << " " << N(it.x) << " " << N(it.y) << " " << N(it.w) << " " << N(it.h);
      if (it.kind == ItemKind::Line || it.kind == ItemKind::Box) {
        o << " width=" << N(it.lineWidth);
      } else if (it.kind != ItemKind::Image) {
        o << " font=" << Quote(it.font) << " size=" << N(it.size);
        if (it.align == 1) o << " align=center";
        if (it.align == 2) o << " align=right";
        if (it.bold) o << " bold";
        if (it.raised) o << " super";
        if (it.italic) o << " italic";
        if (it.wrap) o << " wrap";
        if (!it.format.empty()) o << " format=\"" << it.format << "\"";
        if (!it.when.empty()) o << " when=" << Quote(it.when);
      }
      // Has to come last, because the lone colon ends the tokens and the rest of the line is text.
      if (it.kind == ItemKind::Text) o << " : " << it.text;
      o << "\n";
    }
  }
  return o.str();
}

namespace {
std::mutex cacheMutex;
std::map<std::string, std::shared_ptr<const Form>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Form>> c;
  return c;
}
}  // namespace

std::shared_ptr<const Form> LoadForm(const std::string& path) {
  const std::string native = sys::NativePath(path);
  {
    // Held for the lookup alone, not while reading and parsing. Two threads may therefore load the
    // same file at once; the later result replaces the earlier in the cache, and each caller keeps
    // a usable form.
    std::lock_guard<std::mutex> lock(cacheMutex);
    auto it = Cache().find(native);
    if (it != Cache().end()) return it->second;
  }
  std::string bytes;
  const sys::FileRead r = sys::ReadFileBounded(native, kMaxFormBytes, bytes);
  if (r == sys::FileRead::kCannotOpen)
    throw vb::VbError(errFormFile, "ReportEngine", "帳票ファイル " + path + " が見つかりません。");
  if (r == sys::FileRead::kTooLarge)
    throw vb::VbError(errFormFile, "ReportEngine", "帳票ファイル " + path + " が大きすぎます (壊れています)。");
  // The bare file name becomes the form's name and appears in ParseForm's messages.
  std::string base = native;
  if (size_t s = base.find_last_of('/'); s != std::string::npos) base = base.substr(s + 1);
  // A delivered form whose bytes are not the delivered ones: a lost or
  // doubled line may still parse, and would print wrong without a word.
  if (std::string p = sys::DeliveredFileProblem(native, bytes, "帳票ファイル"); !p.empty())
    throw vb::VbError(errFormFile, "ReportEngine", p);
  // An error while parsing leaves before anything is cached, so the next call reads the file
  // again. A form once cached is returned without looking at the file.
  auto form = std::make_shared<const Form>(ParseForm(bytes, base));
  std::lock_guard<std::mutex> lock(cacheMutex);
  Cache()[native] = form;
  return form;
}

// Forms still held elsewhere, such as by a PlacedForm, live on through their shared_ptr; the next
// LoadForm of a path reads its file anew.
void ClearFormCache() {
  std::lock_guard<std::mutex> lock(cacheMutex);
  Cache().clear();
}

}  // namespace report
