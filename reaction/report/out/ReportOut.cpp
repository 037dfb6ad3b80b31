// The printer and Word twins of the report operations.
#include "reaction/report/out/ReportOut.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/report/Report.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"
#include "reaction/report/PrnRtnDoc.h"

namespace hanreport {

namespace {

// Tests by opening for reading, so a file that exists but cannot be opened counts as missing.
bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  FILE* f = std::fopen(sys::NativePath(path).c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// Width and height in pixels of a PNG file (its header); nothing for
// another or a damaged file.
std::optional<std::pair<double, double>> PngSize(const std::string& path) {
  FILE* f = std::fopen(sys::NativePath(path).c_str(), "rb");
  if (!f) return std::nullopt;
  unsigned char h[24] = {};
  const size_t n = std::fread(h, 1, sizeof h, f);
  std::fclose(f);
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 24 bytes cover the signature, the length and name of the first chunk, and the width and
  // height at bytes 16 and 20. A shorter file is refused before any of it is used.
  if (n < sizeof h || std::memcmp(h, sig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
  // PNG stores numbers with the high byte first: 00 00 02 80 is 2 × 256 + 128 = 640. The casts
  // come before the shifts so that a high byte of 128 or more does not overflow a signed int.
  const auto be = [&](int at) {
    return static_cast<double>((static_cast<uint32_t>(h[at]) << 24) | (static_cast<uint32_t>(h[at + 1]) << 16) |
                               (static_cast<uint32_t>(h[at + 2]) << 8) | h[at + 3]);
  };
  const double w = be(16), ht = be(20);
  // Zero or implausibly large sizes count as a damaged header.
  if (w < 1 || ht < 1 || w > 20000 || ht > 20000) return std::nullopt;
  return std::pair{w, ht};
}

}  // namespace

std::string UnitLabel(const std::string& name, int16_t unit) { return PrnRtnDoc::UnitLabel(name, unit); }

// ------------------------------------------------------------------ printer

PrinterOut::PrinterOut(report::ReportEngine& e, PrinterSettings s) : e_(e), s_(std::move(s)) {
  e_.FormPath(s_.formFolder);
}

void PrinterOut::Restart() {
  // The engine's job stays open: a report printed alone starts its count
  // and its first sheet afresh.
  sheets_ = 0;
  // Equal to the sheet count, so no number is stamped until Page has opened a sheet.
  stamped_ = 0;
  top_ = 800;
}

// An offset of 0 means "keep the position", not the top edge. After a block placed at 18000,
// another on the same sheet without an offset also starts at 18000, until a new sheet sets 800
// again.
void PrinterOut::Page(const std::string& base, bool sameSheet, double offset) {
  if (!sameSheet) {
    ++sheets_;
    top_ = 800;
  }
  if (offset != 0) top_ = offset;
  e_.TopMargin = top_;
  e_.LeftMargin = 0;
  e_.PageNo = 1;
  e_.PartName.clear();
  e_.FormName(base + ".jfm");
}

// Neither counts a sheet nor moves the top, since it only changes the page of the form on the
// sheet already opened by Page.
void PrinterOut::PrinterSubPage(const std::string& base, int16_t pageNo) {
  e_.TopMargin = top_;
  e_.LeftMargin = 0;
  e_.PartName.clear();
  e_.FormName(base + ".jfm");
  e_.PageNo = pageNo;
}

void PrinterOut::PrinterEnd(bool newPage) {
  // Several blocks can end on one sheet. The first one stamps the number and records it, and the
  // later ones find both counts equal and skip it.
  if (s_.printPageNo && stamped_ != sheets_) {
    // The sheet number at the foot of the sheet, once per sheet.
    const double keepTop = e_.TopMargin;
    // The foot position is measured from the top of the sheet, so the margin of the block must be
    // out of the way while the number is drawn. It is put back before the form is drawn, or the
    // block would move up.
    e_.TopMargin = 0;
    e_.FontName = "ＭＳ 明朝";
    e_.FontSize = 100;
    e_.DrawText(0, 28400, 21000, 28900, 0, 0, 2, 0, 0, 0, 0, std::to_string(sheets_));
    e_.TopMargin = keepTop;
    stamped_ = sheets_;
  }
  // Every unit-label field of the form gets the unit of the report's system.
  if (const report::FormPage* pg = e_.CurrentFormPage())
    for (const report::FormItem& it : pg->items)
      if (it.kind == report::ItemKind::Field)
        if (const std::string l = PrnRtnDoc::UnitLabel(PrnRtnDoc::LabelBase(it.name), s_.unit); !l.empty())
          e_.SetFieldText(it.name, l);
  // Drawing comes after the labels and values are set; a field filled later would miss this block.
  e_.DrawForm();
  if (newPage) {
    top_ = 800;
    e_.NewPage();
  }
}

// The sheet count does not change here; the next Page call raises it.
void PrinterOut::PrinterNewSheet() {
  top_ = 800;
  e_.NewPage();
}

void PrinterOut::Fill(const std::string& name, const std::string& text) {
  e_.SetFieldText(name, text);
  e_.SetFieldCopies(name, text);
}

void PrinterOut::Num(const std::string& name, double v, const std::string& g, const std::string& s, W,
                     const std::string&, const std::string&) {
  // Only unit 2 selects the SI format; any other value takes the gravitational one.
  const std::string& f = s_.unit == 2 ? s : g;
  if (!f.empty() || report::IsNotEntered(v)) {
    Fill(name, report::NumberText(v, f));
    return;
  }
  // The general form of the value as it is held: a Single prints as a Single.
  const float single = static_cast<float>(v);
  // A double that came from a Single survives the round trip and is printed in the shorter form.
  // The Single 0.1 held as 0.10000000149 prints as 0.1, while a value needing double precision
  // keeps its digits.
  Fill(name, static_cast<double>(single) == v ? vb::CStr(single) : vb::CStr(v));
}

void PrinterOut::Text(const std::string& name, const std::string& text, W, const std::string&,
                      const std::string&) {
  Fill(name, text);
}

void PrinterOut::ScriptL(const std::string& name) {
  if (!s_.mtExtraFont && !s_.timesFont) {
    Fill(name, "l");
    return;
  }
  const auto draw = [&](const std::string& field) {
    // Writing a blank does two jobs: it clears the field for the drawn symbol and shows by its
    // result whether the field exists.
    if (e_.SetFieldText(field, " ") != report::kOk) return false;
    e_.fieldName = field;
    e_.FontName = s_.mtExtraFont ? "MT Extra" : "Times New Roman";
    e_.FontItalic = s_.mtExtraFont ? 0 : 1;
    e_.FontSize = e_.FieldEy() - e_.FieldSy() > 300 ? 120 : 80;
    e_.DrawText(e_.FieldSx(), e_.FieldSy(), e_.FieldEx(), e_.FieldEy(), 0, 0, 2, 0, 0, 0, 0, "l");
    return true;
  };
  // A missing base field is ignored, since the numbered copies are tried anyway. They must run
  // from _1 without a gap, because the loop ends at the first one missing.
  draw(name);
  for (int i = 1; draw(name + "_" + std::to_string(i)); ++i) {
  }
  // The symbol's font and slant would otherwise carry over into later drawing.
  e_.FontName = "ＭＳ 明朝";
  e_.FontItalic = 0;
}

// The millimetre sizes are for Word only and are ignored here. A missing file leaves the field
// untouched.
void PrinterOut::Picture(const std::string& name, const std::string& file, double, double, const std::string&) {
  if (FileExists(file)) e_.SetFieldImage(name, file);
}

// ------------------------------------------------------------------ Word

WordOut::WordOut(PrnRtnDoc::Doc& d, int16_t unit) : d_(d), unit_(unit) { d_.SetUnit(unit); }

// Sheet and offset have no meaning in Word, where the blocks simply follow one another.
void WordOut::Page(const std::string& base, bool, double) { d_.InsertTemplate(base + ".doc"); }

void WordOut::WordPageEnd() { d_.PageBreak(); }
void WordOut::WordSeparator() { d_.Separator(); }
void WordOut::WordPageNumbers() { d_.PageNumbers(); }

// One fills the plain placeholder, All and AllRound the numbered ones, and Both does the two in
// turn.
void WordOut::Fill(const std::string& name, const std::string& text, W op) {
  if (op == W::One || op == W::Both) d_.Text(name, text);
  if (op != W::One) d_.TextAll(name, text);
}

void WordOut::Num(const std::string& name, double v, const std::string&, const std::string&, W op,
                  const std::string& wfmt, const std::string& wname) {
  Fill(wname.empty() ? name : wname, report::NumberText(v, wfmt), op);
}

void WordOut::Text(const std::string& name, const std::string& text, W op, const std::string& wname,
                   const std::string& wtext) {
  // An empty Word text stands for the printer's text, so a blank in Word alone cannot be asked for
  // through this call.
  Fill(wname.empty() ? name : wname, wtext.empty() ? text : wtext, op);
}

void WordOut::Picture(const std::string& name, const std::string& file, double wMm, double hMm,
                      const std::string& wname) {
  const std::string tag = wname.empty() ? name : wname;
  // A picture that is not there leaves its place empty.
  if (!FileExists(file)) {
    d_.Text(tag, "");
    return;
  }
  // If either size is missing, both are taken from the file, which keeps the proportions.
  if (wMm <= 0 || hMm <= 0) {
    // No size: the picture at its own size, 96 pixels to the inch.
    const auto px = PngSize(file);
    // Only a PNG can supply its own size; another format without a given size leaves the place
    // empty.
    if (!px) {
      d_.Text(tag, "");
      return;
    }
    // Pixels become millimetres at 25.4 mm to the inch: 480 pixels give 480 × 25.4 / 96 = 127 mm.
    wMm = px->first * 25.4 / 96;
    hMm = px->second * 25.4 / 96;
  }
  d_.W().ReplaceTagPicture("#" + tag + "#", file, wMm, hMm);
}

}  // namespace hanreport
