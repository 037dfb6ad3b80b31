// The report job: forms stacked down pages, field values, texts, output.
#include <algorithm>

#include "platform/report/Report.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace report {

namespace {

// Collects a print job in memory and hands it on as a whole. Start opens the page list with one
// empty page, FormName picks a form, the SetField calls gather values for it, DrawForm moves those
// values onto the last page, and End passes the pages to the output host or the work file.
// Gathered values serve one DrawForm; picking another form or aborting drops them. Positions are
// in 1/100 mm. The host is one pointer for the whole process, and a job to the printer needs it at
// Start and again at End.
IOutputHost*& Host() {
  static IOutputHost* h = nullptr;
  return h;
}

bool IsAbsolute(const std::string& p) {
  return !p.empty() && (p[0] == '/' || (p.size() > 1 && p[1] == ':'));
}

}  // namespace

// Estimates the width in 1/100 mm from the UTF-8 bytes, without asking a font. At 10 pt an em is
// 352.8, so "A" followed by one kanji gives 176.4 + 352.8 = 529.2.
double TextWidth(std::string_view s, double sizePt) {
  const double em = sizePt * 35.2778;
  double w = 0;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte alone gives the step. A sequence cut off at the end carries i past the size,
    // which ends the loop.
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    bool narrow = c < 0x80;
    if (n == 3 && i + 2 < s.size()) {
      // Half-width katakana U+FF61..U+FF9F
      const unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
      if (c == 0xEF && (c1 == 0xBD || c1 == 0xBE)) narrow = true;
    }
    w += narrow ? em / 2 : em;
    i += n;
  }
  return w;
}


// Only the pointer is stored, so the host must stay alive while it is installed. The previous one
// is returned so that a caller can put it back.
IOutputHost* SetOutputHost(IOutputHost* host) {
  IOutputHost* old = Host();
  Host() = host;
  return old;
}
IOutputHost* OutputHost() { return Host(); }

// The limit lies inside the range of a float (about -3.4e38), so one test serves float and double
// values alike.
bool IsNotEntered(double v) { return v <= -1e37; }

std::string NumberText(double v, std::string_view format) {
  if (IsNotEntered(v)) return {};
  return format.empty() ? vb::CStr(v) : vb::Format(v, format);
}

// Hands v on as a float: widened to double first, 0.1f would become 0.10000000149.
std::string NumberText(float v, std::string_view format) {
  if (IsNotEntered(v)) return {};
  return format.empty() ? vb::CStr(v) : vb::Format(v, format);
}

// Recognises a not-entered number that has already become text: blanks, an optional minus, at
// least 30 digits, an optional fraction, blanks and nothing else. Written in full, -1e37 has 38
// digits; "-1E+38" stops after one digit and is not matched.
bool IsNotEnteredText(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i < t.size() && t[i] == '-') ++i;
  size_t digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  if (digits < 30) return false;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  }
  while (i < t.size() && t[i] == ' ') ++i;
  return i == t.size();
}

// The value's own format wins over the one passed in; Reformat skips that choice.
std::string FieldValue::Text(std::string_view format) const { return Reformat(format_.empty() ? format : format_); }

std::string FieldValue::Reformat(std::string_view format) const {
  if (const auto* s = std::get_if<std::string>(&v_)) return *s;
  if (const auto* f = std::get_if<float>(&v_)) return NumberText(*f, format);
  if (const auto* d = std::get_if<double>(&v_)) return NumberText(*d, format);
  const int32_t i = std::get<int32_t>(v_);
  return format.empty() ? vb::CStr(i) : vb::Format(i, format);
}

const FieldValue* PlacedForm::Number(std::string_view field) const {
  for (const auto& [k, v] : numbers)
    if (k == field) return &v;
  return nullptr;
}

const std::string* PlacedForm::FieldText(std::string_view field) const {
  for (const auto& [k, v] : fields)
    if (k == field) return &v;
  return nullptr;
}

// SetFieldText stores under this key and PlacedForm::ItemText looks it up, so both must number a
// field's further items alike.
std::string ItemKey(std::string_view field, int n) { return std::string(field) + "@" + std::to_string(n); }

// Counts the fields of the same name ahead of this item, which is recognised by its address, so it
// must be the page's own item and not a copy. The third "total" gets n = 2 and looks for
// "total@2", then falls back to the plain "total".
const std::string* PlacedForm::ItemText(const FormItem& item) const {
  if (const FormPage* p = Page()) {
    int n = 0;
    for (const FormItem& it : p->items) {
      if (&it == &item) break;
      if (it.kind == ItemKind::Field && it.name == item.name) ++n;
    }
    if (n > 0)
      if (const std::string* own = FieldText(ItemKey(item.name, n))) return own;
  }
  return FieldText(item.name);
}

std::vector<const PlacedForm*> Page::FormsNamed(std::string_view formName) const {
  std::vector<const PlacedForm*> out;
  for (const PlacedForm& f : forms)
    if (f.formName == formName) out.push_back(&f);
  return out;
}

const std::string* Page::Field(std::string_view formName, std::string_view field) const {
  for (const PlacedForm& f : forms)
    if (f.formName == formName)
      if (const std::string* v = f.FieldText(field)) return v;
  return nullptr;
}

ReportEngine::ReportEngine() = default;
ReportEngine::~ReportEngine() = default;

void ReportEngine::Need(bool cond, int32_t number, const char* what) const {
  if (!cond) throw vb::VbError(number, "ReportEngine", what);
}

void ReportEngine::Start() {
  Need(!inJob_, errJobOpen, "印刷ジョブが既に開始されています。");
  pages_ = PageList{};
  // "2,9,2970,2100,..." : paper of 2970 x 2100 (1/10 mm), i.e. landscape A4.
  {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : PrinterDevMode) {
      if (c == ',') {
        parts.push_back(cur);
        cur.clear();
      } else {
        cur.push_back(c);
      }
    }
    parts.push_back(cur);
    if (parts.size() >= 4) {
      const double w = vb::Val(parts[2]), h = vb::Val(parts[3]);
      // Sizes outside 50 mm to 1 m leave the PageList defaults in place. The setting counts in
      // 1/10 mm and the page list in 1/100 mm, so 2970 becomes 29700.
      if (w >= 500 && w <= 10000 && h >= 500 && h <= 10000) {
        pages_.paperWidth = w * 10;
        pages_.paperHeight = h * 10;
      }
    }
  }
  if (OutDevice == DevicePrinter) {
    IOutputHost* host = Host();
    Need(host != nullptr, errNoPrinter, "印刷に使えるプリンタがありません。");
    setup_ = PrintSetup{};
    setup_.minPage = MinPage;
    setup_.maxPage = std::max(MaxPage, MinPage);
    setup_.fromPage = FromPage;
    setup_.toPage = ToPage;
    setup_.showDialog = SetPrinter == 2;
    if (!host->BeginPrint(setup_)) throw vb::VbError(errCancelled, "ReportEngine", "印刷が取り消されました。");
    // The host may have changed the range in setup_, so it is copied back for the caller to see.
    FromPage = setup_.fromPage;
    ToPage = setup_.toPage;
  }
  // Set after the host has agreed: a cancelled or refused print throws above and leaves no job
  // open, so Start can be called again.
  inJob_ = true;
  pages_.pages.emplace_back();
}

void ReportEngine::End() {
  Need(inJob_, errNoJob, "印刷ジョブが開始されていません。");
  // Cleared before any output, so a host that throws does not leave the job open. The loop below
  // then drops empty pages at the end, such as one left by a last NewPage; empty pages between
  // filled ones stay.
  inJob_ = false;
  while (!pages_.pages.empty() && pages_.pages.back().Empty()) pages_.pages.pop_back();
  switch (OutDevice) {
    case DevicePrinter: {
      IOutputHost* host = Host();
      Need(host != nullptr, errNoPrinter, "印刷に使えるプリンタがありません。");
      host->Print(pages_, setup_);
      break;
    }
    case DevicePdf: {
      IOutputHost* host = Host();
      Need(host != nullptr, errNoPrinter, "PDF を書き出す機能がありません。");
      host->WritePdf(pages_, ImageFileName);
      break;
    }
    case DeviceWorkFile:
      WriteWorkFile(pages_, ImageFileName);
      break;
    default:
      break;
  }
}

void ReportEngine::AbortDoc() {
  inJob_ = false;
  pages_ = PageList{};
  fields_.clear();
  images_.clear();
  numbers_.clear();
}

int32_t ReportEngine::PaperWidth() const { return static_cast<int32_t>(pages_.paperWidth / 10); }
int32_t ReportEngine::PaperHeight() const { return static_cast<int32_t>(pages_.paperHeight / 10); }

void ReportEngine::FormPath(const std::string& folder) { formPath_ = folder; }

void ReportEngine::FormName(const std::string& name) {
  std::string path = name;
  if (!IsAbsolute(name) && !formPath_.empty()) {
    path = formPath_;
    if (path.back() != '\\' && path.back() != '/') path += '/';
    path += name;
  }
  // Everything of the old form goes before the new one is loaded. If LoadForm throws, no form is
  // selected and SetFieldText answers errNoField.
  fields_.clear();
  images_.clear();
  numbers_.clear();
  form_.reset();
  formName_ = name;
  form_ = LoadForm(path);
  formFile_ = path;
}

const FormPage& ReportEngine::CurrentPage() const {
  const FormPage* p = form_ ? form_->Page(PageNo, PartName) : nullptr;
  if (!p)
    throw vb::VbError(errFormPage, "ReportEngine",
                      "帳票 " + formName_ + " にページ " + std::to_string(PageNo) + " がありません。");
  return *p;
}

int32_t ReportEngine::SetFieldText(const std::string& field, const FieldValue& value) {
  const FormPage* p = form_ ? form_->Page(PageNo, PartName) : nullptr;
  const FormItem* it = p ? p->Field(field) : nullptr;
  if (!it || it->kind != ItemKind::Field) return errNoField;
  std::string text = value.Text(it->format);
  if (IsNotEnteredText(text)) text.clear();
  // Text that is too wide is still stored; the caller just learns of it through the return value.
  // One unit, 0.01 mm, is allowed for rounding.
  const bool over = TextWidth(text, it->size) > it->w + 1;
  const std::string shown = text;
  auto f = std::find_if(fields_.begin(), fields_.end(), [&](const auto& kv) { return kv.first == field; });
  if (f != fields_.end()) f->second = std::move(text);
  else fields_.emplace_back(field, std::move(text));
  // The number of an earlier call is removed first, so a field now set to a text keeps no stale
  // number.
  auto num = std::find_if(numbers_.begin(), numbers_.end(), [&](const auto& kv) { return kv.first == field; });
  if (num != numbers_.end()) numbers_.erase(num);
  if (value.IsNumber()) numbers_.emplace_back(field, value);
  // The field's further items that read the number in a format of their own.
  int n = 0;
  for (const FormItem& o : p->items) {
    if (o.kind != ItemKind::Field || o.name != field || &o == it) continue;
    // n rises for each further item, even those skipped below, because ItemText counts them the
    // same way.
    const std::string key = ItemKey(field, ++n);
    std::erase_if(fields_, [&](const auto& kv) { return kv.first == key; });
    if (!value.IsNumber() || o.format == it->format) continue;
    std::string own = value.Text(o.format);
    if (IsNotEnteredText(own)) own.clear();
    // Stored only where it differs, as ItemText falls back to the field's main text. With 2.5 and
    // the formats "0.0" and "0.00", the second item gets its own "2.50".
    if (own != shown) fields_.emplace_back(key, std::move(own));
  }
  return over ? errTextOverflow : kOk;
}

// Fills field_1, field_2 and so on up to the first missing name and returns how many were set;
// with _1, _2 and _4 on the form the result is 2. A text that overflows still counts.
int32_t ReportEngine::SetFieldCopies(const std::string& field, const FieldValue& value) {
  int32_t n = 0;
  for (;;) {
    const int32_t r = SetFieldText(field + "_" + std::to_string(n + 1), value);
    if (r != kOk && r != errTextOverflow) return n;
    ++n;
  }
}

int32_t ReportEngine::SetFieldImage(const std::string& field, const std::string& path) {
  const FormPage* p = form_ ? form_->Page(PageNo, PartName) : nullptr;
  const FormItem* it = p ? p->Field(field) : nullptr;
  if (!it || it->kind != ItemKind::Image) return errNoField;
  const std::string native = sys::NativePath(path);
  // Opening the file tests that it can be read; its content is not checked here. On failure an
  // image set earlier stays.
  if (FILE* fp = std::fopen(native.c_str(), "rb")) {
    std::fclose(fp);
  } else {
    return errImageFile;
  }
  auto f = std::find_if(images_.begin(), images_.end(), [&](const auto& kv) { return kv.first == field; });
  if (f != images_.end()) f->second = native;
  else images_.emplace_back(field, native);
  return kOk;
}

Page& ReportEngine::Current() {
  if (pages_.pages.empty()) pages_.pages.emplace_back();
  return pages_.pages.back();
}

void ReportEngine::DrawForm() {
  Need(inJob_, errNoJob, "印刷ジョブが開始されていません。");
  Need(form_ != nullptr, errFormPage, "描く帳票が選ばれていません。");
  (void)CurrentPage();
  PlacedForm pf;
  // The placed form shares ownership, so it keeps its form after another FormName or a cleared
  // cache. Margins, scale and page number are copied as they are now.
  pf.form = form_;
  pf.formName = formName_;
  pf.formPath = formFile_;
  pf.part = PartName;
  pf.pageNo = PageNo;
  pf.left = LeftMargin;
  pf.top = TopMargin;
  pf.scale = FormScale;
  pf.fields = std::move(fields_);
  pf.images = std::move(images_);
  pf.numbers = std::move(numbers_);
  // A moved-from vector has no guaranteed content; clearing makes sure that the next DrawForm
  // starts without values.
  fields_.clear();
  images_.clear();
  numbers_.clear();
  Current().forms.push_back(std::move(pf));
}

void ReportEngine::NewPage() {
  Need(inJob_, errNoJob, "印刷ジョブが開始されていません。");
  pages_.pages.emplace_back();
}

const FormItem* ReportEngine::FieldRect() const {
  const FormPage* p = form_ ? form_->Page(PageNo, PartName) : nullptr;
  const FormItem* it = p ? p->Field(fieldName) : nullptr;
  if (!it) throw vb::VbError(errNoField, "ReportEngine", "帳票にフィールド " + fieldName + " がありません。");
  return it;
}

// These four give form coordinates without margin or scale. DrawText applies both itself, so their
// results can be passed to it directly.
double ReportEngine::FieldSx() const { return FieldRect()->x; }
double ReportEngine::FieldSy() const { return FieldRect()->y; }
double ReportEngine::FieldEx() const { return FieldRect()->x + FieldRect()->w; }
double ReportEngine::FieldEy() const { return FieldRect()->y + FieldRect()->h; }

void ReportEngine::DrawText(double x1, double y1, double x2, double y2, int32_t, int32_t, int32_t mode, int32_t,
                            int32_t, int32_t, int32_t, const std::string& text) {
  Need(inJob_, errNoJob, "印刷ジョブが開始されていません。");
  const double s = FormScale / 100.0;
  PlacedText t;
  t.x1 = LeftMargin + x1 * s;
  t.y1 = TopMargin + y1 * s;
  t.x2 = LeftMargin + x2 * s;
  t.y2 = TopMargin + y2 * s;
  t.font = FontName;
  // FontSize is in tenths of a point: 105 at a FormScale of 50 gives 5.25 pt.
  t.size = FontSize / 10.0 * s;
  t.italic = FontItalic != 0;
  // The two numberings differ: mode 2 is centred (align 1) and mode 1 is right-aligned (align 2).
  t.align = mode == 2 ? 1 : mode == 1 ? 2 : 0;
  t.text = text;
  Current().texts.push_back(std::move(t));
}

PageList ReportEngine::TakePages() {
  PageList p = std::move(pages_);
  pages_ = PageList{};
  return p;
}

int32_t ReportEngine::PageCount() const {
  int32_t n = static_cast<int32_t>(pages_.pages.size());
  // A last page with nothing on it yet is not counted, so the result is 0 right after Start.
  if (n > 0 && pages_.pages.back().Empty()) --n;
  return n;
}

}  // namespace report
