#include "anchor/report/engine/basReportDoc.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <map>

#include "platform/vb/vb.h"
#include "platform/word/LayoutTemplate.h"

namespace basReportDoc {

namespace {

// Pixel size of a PNG, BMP or JPEG picture (its aspect decides the size in
// the document, as on the printed page); false when it cannot be read.
bool PictureSize(const std::string& file, double& w, double& h) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string b(65536, '\0');
  in.read(b.data(), static_cast<std::streamsize>(b.size()));
  b.resize(static_cast<size_t>(in.gcount()));
  auto u8 = [&](size_t i) { return i < b.size() ? static_cast<uint32_t>(static_cast<unsigned char>(b[i])) : 0u; };
  auto be32 = [&](size_t i) { return u8(i) << 24 | u8(i + 1) << 16 | u8(i + 2) << 8 | u8(i + 3); };
  auto be16 = [&](size_t i) { return u8(i) << 8 | u8(i + 1); };
  auto le32 = [&](size_t i) { return u8(i) | u8(i + 1) << 8 | u8(i + 2) << 16 | u8(i + 3) << 24; };
  if (b.size() > 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
    w = be32(16);
    h = be32(20);
  } else if (b.size() > 26 && b.compare(0, 2, "BM") == 0) {
    w = static_cast<int32_t>(le32(18));
    // negative for a bottom-up bitmap; negated in 64 bits, as the most
    // negative 32-bit height of a damaged file cannot be in 32
    h = static_cast<double>(std::abs(static_cast<int64_t>(static_cast<int32_t>(le32(22)))));
  } else if (b.size() > 4 && u8(0) == 0xFF && u8(1) == 0xD8) {
    for (size_t i = 2; i + 9 < b.size();) {
      if (u8(i) != 0xFF) return false;
      const uint32_t m = u8(i + 1);
      if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
        h = be16(i + 5);
        w = be16(i + 7);
        break;
      }
      i += 2 + be16(i + 2);
    }
  }
  return w > 0 && h > 0;
}

// The report laid out as for printing every page, on an engine that only
// keeps the pages.
report::PageList LayOut(const basReport::ReportInput& in, basReport::ReportState& st, bool list, bool& ok) {
  basReport::ReportInput input = in;
  // The script l is the letter itself in a document: no symbol font drawn over a blank.
  input.mtExtraFont = 0;
  input.timesFont = 0;
  report::ReportEngine e;
  e.OutDevice = report::DeviceWindow;
  const int16_t keepMode = st.intReportMode;
  const int32_t keepZoom = st.intZoom;
  st.intZoom = 100;
  if (list) {
    st.intListPages = basReport::CountPages(input, st, e, 0);
    st.intReportMode = 1;
    e.FromPage = 1;
    e.ToPage = st.intListPages;
    basReport::PrintList(input, st, e, 0);
  } else {
    st.intTotalPages = basReport::CountPages(input, st, e, 1);
    st.intReportMode = 1;
    int16_t none = 0;
    basReport::PrintReport(input, st, e, none);
  }
  ok = !st.blnAborted;
  st.intReportMode = keepMode;
  st.intZoom = keepZoom;
  return e.TakePages();
}

int16_t Output(const basReport::ReportInput& in, basReport::ReportState& st, word::KorvelWord& w, int16_t firstPage,
               const Between& between, bool list) {
  // A document that cannot be begun (no writable folder, another document
  // open) leaves the report unmade.
  w.BeginOutput();
  if (w.GetState() != word::StateWriting) return WordNotBegun;
  w.SetTemplateFolder(in.formPath);
  if (w.GetState() != word::StateWriting) {
    if (w.GetState() == word::StateStopped) return WordCancelled;
    w.AbortOutput(1);
    return WordNotBegun;
  }
  bool ok = true;
  const report::PageList pages = LayOut(in, st, list, ok);
  if (between) between(0, 1);
  if (w.GetState() == word::StateStopped) return WordCancelled;
  if (!ok) {
    // The printing-environment error was shown; no half document follows it.
    w.AbortOutput(1);
    return WordFailed;
  }
  bool written = false;
  try {
    written = WritePages(pages, w, firstPage, between, in.unit);
  } catch (const vb::VbError& e) {
    // a picture or a twin's rules that cannot be read: the document is not
    // finished, and the window says why
    if (w.LastErrorText().empty()) w.SetLastErrorText(e.Description());
  }
  if (!written) {
    if (w.GetState() == word::StateStopped) return WordCancelled;
    w.AbortOutput(1);
    return WordFailed;
  }
  if (in.printPageNo) w.SetPageNumbers(1, 0);
  w.SetPageSetup(20, 20, 15, 15, 10, 10, 210, 297);
  if (w.GetState() == word::StateStopped) return WordCancelled;
  w.EndOutput();
  return WordWritten;
}

// How far down its strip a placed form draws (1/100 mm).
double ContentHeight(const report::PlacedForm& f) {
  const report::FormPage* p = f.Page();
  double h = 0;
  if (p)
    for (const report::FormItem& it : p->items) h = std::max(h, report::TwinBottom(it, *p));
  return h;
}

}  // namespace

std::string TemplateOf(const report::PlacedForm& f) {
  std::string base = f.formName;
  if (base.size() > 4 && base.ends_with(".jfm")) base.resize(base.size() - 4);
  if (f.pageNo > 1) base += ".p" + std::to_string(f.pageNo);
  return base + ".doc";
}

bool WritePages(const report::PageList& pages, word::KorvelWord& w, int16_t firstPage, const Between& between,
                int16_t unit) {
  auto written = [&](size_t i) { return static_cast<int32_t>(i) + 1 >= firstPage; };
  int total = 0, done = 0;
  for (size_t i = 0; i < pages.pages.size(); ++i)
    if (written(i))
      for (const report::PlacedForm& f : pages.pages[i].forms) total += f.formName != "PG.jfm" ? 1 : 0;
  // where a twin reads otherwise than its printed form, by form file
  std::map<std::string, word::TwinRules> rules;
  auto rulesOf = [&](const report::PlacedForm& f) -> const word::TwinRules& {
    auto it = rules.find(f.formPath);
    if (it == rules.end()) {
      word::TwinRules r;
      if (!f.formPath.empty()) r = word::ReadTwinRules(word::TwinRulesPath(f.formPath));
      it = rules.emplace(f.formPath, std::move(r)).first;
    }
    return it->second;
  };
  bool anyPage = false;
  for (size_t i = 0; i < pages.pages.size(); ++i) {
    if (!written(i)) continue;
    const report::Page& page = pages.pages[i];
    const bool content = std::any_of(page.forms.begin(), page.forms.end(),
                                     [](const report::PlacedForm& f) { return f.formName != "PG.jfm"; });
    if (!content) continue;
    if (anyPage) {
      // the empty lines that end a page's last form would only spill over
      // before the break and leave an empty page
      w.DropTrailingBlankLines();
      w.NewPage();
    }
    anyPage = true;
    double bottom = -1;  // where the content of the form above ends on the page
    for (const report::PlacedForm& f : page.forms) {
      if (f.formName == "PG.jfm") continue;
      if (between) between(done++, total);
      if (w.GetState() != word::StateWriting) return false;
      // the space the printed page leaves between two forms, in empty lines
      if (bottom >= 0 && f.top - bottom >= 400) w.LineFeed(std::min(3, static_cast<int>((f.top - bottom) / 500 + 0.5)));
      bottom = std::max(bottom, f.top + ContentHeight(f));  // a form drawn over another ends no higher
      const word::TwinRules& twin = rulesOf(f);
      // a form drawn over the one above goes in beside what it stands by
      w.InsertTemplate(TemplateOf(f), twin.after);
      if (!w.LastErrorText().empty()) return false;
      // a field handed a number reads in the format its caller gave for the
      // document, else in the twin's own format where it has one
      std::map<std::string, std::string> reformatted;
      for (const auto& [field, v] : f.numbers)
        if (!v.WordFormat().empty()) reformatted.try_emplace(field, v.Reformat(v.WordFormat()));
      for (const word::TwinRules::Format& rule : twin.formats)
        if (rule.unit < 0 || rule.unit == unit)
          if (const report::FieldValue* v = f.Number(rule.field)) reformatted.try_emplace(rule.field, v->Reformat(rule.format));
      auto textOf = [&](const std::string& n) -> const std::string* {
        auto it = reformatted.find(n);
        return it != reformatted.end() ? &it->second : f.FieldText(n);
      };
      for (const auto& [name, pattern] : twin.values) w.ReplaceText("#" + name + "#", twin.Compose(pattern, textOf), -1);
      for (const auto& [field, text] : f.fields) w.ReplaceText("#" + field + "#", twin.Apply(*textOf(field)), -1);
      if (const report::FormPage* fp = f.Page())
        for (const report::FormItem& it : fp->items)
          if (it.kind == report::ItemKind::Text && !it.when.empty()) {
            const std::string* with = f.FieldText(it.when);
            w.ReplaceText(report::WhenPlaceholder(it), with && !with->empty() ? twin.Apply(it.text) : "", -1);
          }
      for (const auto& [field, file] : f.images) {
        const report::FormPage* fp = f.Page();
        const report::FormItem* it = fp ? fp->Field(field) : nullptr;
        if (!it) continue;
        double wMm = it->w / 100, hMm = it->h / 100, pw = 0, ph = 0;
        if (PictureSize(file, pw, ph)) {
          const double k = std::min(wMm / pw, hMm / ph);
          wMm = pw * k;
          hMm = ph * k;
        }
        w.InsertPicture("#" + field + "#", file, wMm, hMm);
      }
    }
  }
  w.DropTrailingBlankLines();
  return w.GetState() == word::StateWriting;
}

int16_t OutputReportWord(const basReport::ReportInput& in, basReport::ReportState& st, word::KorvelWord& w,
                         int16_t firstPage, const Between& between) {
  return Output(in, st, w, firstPage, between, false);
}

int16_t OutputListWord(const basReport::ReportInput& in, basReport::ReportState& st, word::KorvelWord& w,
                       int16_t firstPage, const Between& between) {
  if (in.ResultCount() < 1) return WordNoRows;
  return Output(in, st, w, firstPage, between, true);
}

}  // namespace basReportDoc
