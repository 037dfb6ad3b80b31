#include "MainEXE/autolayout/HanReptReport.h"

#include <array>

#include "platform/report/Report.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"

namespace {

using autolayout::typHanRangeRow;
using autolayout::typHanRangeSheet;

// The row fields of the page and the tags of the Word sheet, in the order
// both set them; variants is a mask of the variants (bit v) that use one.
struct RowField {
  const char* stem;
  unsigned variants;
  const std::string& (*text)(const typHanRangeRow&);
  bool maintenance = false;
};
constexpr unsigned V(int v) { return 1u << v; }
constexpr unsigned kAll = V(1) | V(2) | V(3) | V(4);

// The range number leads the row, so that a row shows which slope range
// it is even when a range between takes no part.
const std::array<RowField, 19> kRowFields{{
    {"範囲", kAll, [](const typHanRangeRow& r) -> const std::string& { return r.Hani; }},
    {"縦スパン数", kAll, [](const typHanRangeRow& r) -> const std::string& { return r.TateSpan; }},
    {"上張出長", V(1) | V(4), [](const typHanRangeRow& r) -> const std::string& { return r.Haridashi[0]; }},
    {"下張出長", V(1) | V(4), [](const typHanRangeRow& r) -> const std::string& { return r.Haridashi[1]; }},
    {"縦長", V(2) | V(3), [](const typHanRangeRow& r) -> const std::string& { return r.Nagasa[0]; }},
    {"横幅", V(2) | V(3), [](const typHanRangeRow& r) -> const std::string& { return r.Nagasa[1]; }},
    {"規格名", V(3), [](const typHanRangeRow& r) -> const std::string& { return r.KikakuName; }},
    {"梁幅", V(1) | V(2) | V(4), [](const typHanRangeRow& r) -> const std::string& { return r.HariHaba; }},
    {"部材高", V(1) | V(2) | V(4), [](const typHanRangeRow& r) -> const std::string& { return r.BuzaiTaka; }},
    {"主鉄筋", V(1) | V(2) | V(4), [](const typHanRangeRow& r) -> const std::string& { return r.SyuTekkin; }},
    {"本数", V(1) | V(2) | V(4), [](const typHanRangeRow& r) -> const std::string& { return r.Honsuu; }},
    {"スターラップ", V(1) | V(2), [](const typHanRangeRow& r) -> const std::string& { return r.Stirrup; }},
    {"間隔", V(1) | V(2), [](const typHanRangeRow& r) -> const std::string& { return r.StirrupKankaku; }},
    {"のり面勾配", kAll, [](const typHanRangeRow& r) -> const std::string& { return r.NorimenKoubai; }},
    {"取付角", kAll, [](const typHanRangeRow& r) -> const std::string& { return r.Toritukekaku; }},
    {"アンカー概算工費", kAll, [](const typHanRangeRow& r) -> const std::string& { return r.cost.AnKingaku; }},
    {"反力体概算工費", kAll, [](const typHanRangeRow& r) -> const std::string& { return r.cost.HanKingaku; }},
    {"維持概算工費", kAll, [](const typHanRangeRow& r) -> const std::string& { return r.cost.IjiKingaku; }, true},
    {"概算工費合計", kAll, [](const typHanRangeRow& r) -> const std::string& { return r.cost.Goukei; }},
}};

// The form or template of a variant: with the maintenance column, or the
// "_1" one without it.
std::string SheetName(int16_t variant, bool ijikanri, const char* ext) {
  return "設置範囲" + std::to_string(variant) + (ijikanri ? "" : "_1") + ext;
}

std::string AutoFolder(const std::string& appPath) { return appPath + "\\KorvelAuto\\"; }

// Every field or tag of the sheet through set(name, text): the header, the
// rows up to the first without a span count, the totals. eq is the sign
// of the limit text, which the page and the Word sheet write apart.
template <class Set>
void WriteSheet(int16_t variant, const typHanRangeSheet& s, bool ijikanri, const char* eq, Set set) {
  set("タイトル", s.Title);
  set("アンカー水平間隔", s.Kankaku);
  set("縦間隔", s.TateKankaku);
  set("設計アンカー力", s.AncRyoku);
  // The force is in the project's unit (tf in a gravitational project).
  set("設計アンカー力単位", "(" + s.AncRyokuTani + ")");
  set("アンカー傾角", s.AncKeikaku);
  if (variant == 3 && s.IsSemiSquer == vb::vbTrue) set("SemiSquerComment", "※反力体は45°傾ける");
  if (s.IsToritukekaku == vb::vbTrue)
    set("取付制限値", std::string("アンカー取付角の制限値 ") + eq + "　± " + s.ToritukekakuLimit + "  (°)");
  for (int n = 1; n <= autolayout::kHanReptRows; ++n) {
    const typHanRangeRow& r = s.Rows[static_cast<size_t>(n)];
    if (r.TateSpan.empty()) break;
    for (const RowField& f : kRowFields) {
      if ((f.variants & V(variant)) == 0 || (f.maintenance && !ijikanri)) continue;
      set(f.stem + std::to_string(n), f.text(r));
    }
  }
  set("アンカー概算工費11", s.Total.AnKingaku);
  set("反力体概算工費11", s.Total.HanKingaku);
  if (ijikanri) set("維持概算工費11", s.Total.IjiKingaku);
  set("概算工費合計11", s.Total.Goukei);
}

}  // namespace

namespace MathModule {

int16_t PrintHanRange(report::ReportEngine& e, int16_t variant, const typHanRangeSheet& s, bool ijikanri,
                      const std::string& appPath) {
  e.OutDevice = report::DeviceWorkFile;
  e.SetPrinter = 1;
  e.ImageFileName = sys::NativePath(AutoFolder(appPath) + "ANC_SET.rdf");
  e.ImageWidth = 0;
  e.ImageHeight = 0;
  e.TopMargin = 0;
  e.LeftMargin = 0;
  e.SetPrinter = 3;
  e.PrinterDevMode = "2,9,2970,2100,,,1,,1,,,1,";
  if (variant < 1 || variant > 4) return 1;
  const std::string folder = AutoFolder(appPath);
  e.FormName(sys::NativePath(folder + SheetName(variant, true, ".jfm")));
  e.CharOverFlow = 1;
  e.PrintMode = 2;
  e.Start();
  e.FormName(sys::NativePath(folder + SheetName(variant, ijikanri, ".jfm")));
  WriteSheet(variant, s, ijikanri, "＝", [&](const std::string& field, const std::string& text) {
    e.SetFieldText(field, text);
  });
  e.DrawForm();
  e.NewPage();
  e.End();
  return 1;
}

}  // namespace MathModule

namespace basWordOut {

void HanRangeSheet(word::KorvelWord& w, int16_t group, const typHanRangeSheet& s, bool ijikanri,
                   const std::string& appPath) {
  w.SetTemplateFolder(sys::NativePath(AutoFolder(appPath)));
  if (group >= 1 && group <= 4) {
    w.InsertTemplate(SheetName(group, ijikanri, ".doc"));
    WriteSheet(group, s, ijikanri, "=", [&](const std::string& tag, const std::string& text) {
      w.ReplaceTag("#" + tag + "#", text, false);
    });
  }
  w.LineFeed(1);
}

WordRun WordOutHanRange(word::KorvelWord& w, int16_t group, const typHanRangeSheet& s, bool ijikanri,
                        const std::string& appPath, const std::function<void()>& between, WordRunWhy* why) {
  WordRunWhy reason;
  w.StartDocument();
  const int32_t first = w.GetState();
  const int32_t second = w.GetState();
  bool failed = first == word::StateCannotWrite || second == word::StateBusy;
  if (first == word::StateCannotWrite) reason.text = w.LastErrorText();
  if (!failed) {
    try {
      if (between) between();
      HanRangeSheet(w, group, s, ijikanri, appPath);
      if (between) between();
    } catch (const vb::VbError& e) {
      failed = true;
      reason.text = e.Description();
    }
    if (!w.LastErrorText().empty()) {
      failed = true;
      reason = {w.LastErrorText(), true};
    }
  }
  const int32_t state = w.GetState();
  if (state == word::StateStopped) return WordRun::Cancelled;
  if (failed) {
    // A missing template would leave a document without its sheet.
    if (state == word::StateWriting) w.AbortOutput(1);
    if (why) *why = reason;
    return WordRun::NotWritten;
  }
  try {
    w.EndDocument();
  } catch (const vb::VbError& e) {
    if (why) *why = {e.Description(), false};
    return WordRun::NotWritten;
  }
  return WordRun::Written;
}

}  // namespace basWordOut
