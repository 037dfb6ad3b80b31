#include "MainEXE/reports/KekkaListReport.h"

#include <algorithm>
#include <cmath>

#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace {

using kekkalist::HanGroup;

const char* GroupName(HanGroup g) {
  switch (g) {
    case HanGroup::Zivov: return "ZIVOV";
    case HanGroup::Product: return "Niji";
    default: return "Genba";
  }
}

std::string Variant(int16_t days, bool ijikanri) {
  return std::string(ijikanri ? "" : "0") + (days == 1 ? "_Day" : "");
}

// The vertical steps scale with the zoom, rounded as the list always did.
double Step(double units, int16_t zoom) { return static_cast<double>(vb::CLng(units * zoom / 100.0)); }

// The method note of a page: its lines kekkalist::kNoteLineStep apart from
// 3600 below the last row's place (PageMethodNote holds them above the page
// number).

// The engine's own message of a failed step, then the next step.
void Tell(const vb::VbError& e) { msgbox::Show(e.Description(), msgbox::vbOKOnly); }

}  // namespace

namespace basPreview {

void PrintListPageNo(report::ReportEngine& e, int16_t page, const kekkalist::Input& in) {
  e.FormName("ページ.jfm");
  if (in.printPageNo) e.SetFieldText("ページ", static_cast<int32_t>(page));
  e.DrawForm();
}

void PrintListHeader(report::ReportEngine& e, const kekkalist::Input& in) {
  const kekkalist::HeaderValues& h = in.header;
  e.FormName("List_Header.jfm");
  e.SetFieldText("地区名", h.distName);
  e.SetFieldText("測線名", h.lineName);
  e.SetFieldText("備考", h.note);
  e.SetFieldText("PrComment", h.prComment);
  e.SetFieldText("抑止SI", h.pr);
  e.SetFieldText("抑止単位", kekkalist::PrUnitText(h.unit));
  e.SetFieldText("付着単位", kekkalist::StressUnitText(h.unit));
  e.SetFieldText("摩擦単位", kekkalist::StressUnitText(h.unit));
  if (h.oneResult)
    e.SetFieldText("許容付着ＳＩ", h.strsAdh);
  else
    e.SetFieldText("なし４", "-");
  if (h.allowableFriction) {
    e.SetFieldText("τTitle", "定着地盤の許容摩擦応力度");
    e.SetFieldText("τa", "a");
  } else {
    e.SetFieldText("τTitle", "アンカー体の周面摩擦抵抗");
  }
  e.SetFieldText("摩擦抵抗ＳＩ", h.friction);
  if (h.angleFixed)
    e.SetFieldText("平均角度", h.fixedAngle);
  else
    e.SetFieldText("なし３", "-");
  if (h.clamp)
    e.SetFieldText("tanφ", h.tanPhi);
  else
    e.SetFieldText("なし２", "-");
  e.SetFieldText("アンカー効果", h.effect);
  if (h.pfs)
    e.SetFieldText("計画安全率", h.planSafety);
  else
    e.SetFieldText("なし", "-");
  if (h.allowableFriction)
    e.SetFieldText("なし5", "-");
  else
    e.SetFieldText("設計安全率", h.designSafety);
  e.SetFieldText("テンドンタイプ", h.oneResult ? h.tendonType : std::string("-"));
  if (const std::string rank = kekkalist::RankText(h.rank); !rank.empty()) e.SetFieldText("アンカーランク", rank);
  e.DrawForm();
}

}  // namespace basPreview

namespace MathModule {

std::string TitleForm(HanGroup g, int16_t days, bool ijikanri) {
  return std::string("List_Title_") + GroupName(g) + Variant(days, ijikanri) + ".jfm";
}
std::string RowForm(HanGroup g, int16_t days, bool ijikanri) {
  return std::string("List_Row_") + GroupName(g) + Variant(days, ijikanri) + ".jfm";
}
std::string EndLineForm(HanGroup g) { return g == HanGroup::Frame ? "List_EndLine_Genba.jfm" : "List_EndLine_Niji.jfm"; }

int16_t PrintKekkaList(report::ReportEngine& e, int16_t zoom, int16_t days, const kekkalist::Input& in) {
  try {
    e.OutDevice = report::DeviceWorkFile;
    e.SetPrinter = 1;
    e.ImageFileName = in.folder + "ANC_SET.rdf";
    e.ImageWidth = 0;
    e.ImageHeight = 0;
    e.TopMargin = 0;
    e.LeftMargin = 0;
    e.SetPrinter = 3;
    e.PrinterDevMode = "2,9,2970,2100,,,1,,1,,,1,";
    e.FormPath(in.folder);
    e.FormName("List_Title_Niji.jfm");
    e.CharOverFlow = 1;
    e.PrintMode = 2;
    e.Start();
  } catch (const vb::VbError& err) {
    Tell(err);
  }
  const int16_t pages = kekkalist::PageCount(static_cast<int>(in.rows.size()));
  for (int16_t p = 1; p <= pages; ++p) PrintKekkaListPage(e, p, zoom, days, in);
  try {
    e.End();
  } catch (const vb::VbError& err) {
    Tell(err);
  }
  return pages;
}

void PrintKekkaListPage(report::ReportEngine& e, int16_t page, int16_t zoom, int16_t days, const kekkalist::Input& in) {
  // A step that fails is left out and the page goes on.
  auto step = [](auto&& f) {
    try {
      f();
    } catch (const vb::VbError&) {
    }
  };
  const HanGroup g = kekkalist::GroupOf(in.typeHan);
  const kekkalist::PageRows rows = kekkalist::RowsOfPage(page, static_cast<int>(in.rows.size()));
  double offset = 0;
  step([&] {
    e.TopMargin = 0;
    basPreview::PrintListPageNo(e, page, in);
  });
  if (rows.header) {
    step([&] { basPreview::PrintListHeader(e, in); });
    offset = Step(8700, zoom);
  }
  step([&] {
    e.TopMargin = offset;
    e.FormName("List_Title.jfm");
    e.SetFieldText("水平角", kekkalist::SuiheiText(in, false));
    e.SetFieldText("反力体名", in.hanTitle + in.hanSuffix);
    e.DrawForm();
  });
  step([&] {
    e.TopMargin = offset;
    e.FormName(TitleForm(g, days, in.ijikanri));
    e.SetFieldText("Td単位", kekkalist::TdTitleText(in.header.unit));
    if (g == HanGroup::Zivov)
      e.DrawForm();
    else
      SetKekkaListUnits(e, in.HanType());
  });
  step([&] { e.FormName(RowForm(g, days, in.ijikanri)); });
  for (int r = rows.first; r <= rows.last; ++r) {
    e.TopMargin = Step(520, zoom) + offset;
    offset = std::trunc(e.TopMargin);
    step([&] { PrintKekkaListRow(e, r - 1, days, in); });
  }
  step([&] {
    e.FormName(EndLineForm(g));
    e.DrawForm();
  });
  // Under the closing line, the method of each case of the page: the kind
  // the tendon column stands for is not printed otherwise.
  const std::vector<std::string> note = kekkalist::PageMethodNote(in.methods, rows);
  for (size_t k = 0; k < note.size(); ++k)
    step([&] {
      e.TopMargin = offset + Step(kekkalist::kNoteLineStep * static_cast<double>(k), zoom);
      e.FormName("List_Note.jfm");
      e.SetFieldText("注記", note[k]);
      e.DrawForm();
    });
  step([&] { e.NewPage(); });
}

void PrintKekkaListRow(report::ReportEngine& e, int row, int16_t days, const kekkalist::Input& in) {
  if (row < 0 || row >= static_cast<int>(in.rows.size())) return;
  const kekkalist::TextRow& c = in.rows[static_cast<size_t>(row)];
  const bool day = days == 1;
  const bool priced = !c[14].empty();
  e.SetFieldText("番号", static_cast<int32_t>(row + 1));
  e.SetFieldText("DAN", c[2]);
  e.SetFieldText("SUI", c[3]);
  e.SetFieldText("kaku", c[4]);
  e.SetFieldText("Td_SI", c[5]);
  e.SetFieldText("KORVEL8", c[7]);
  e.SetFieldText("kettei", c[10]);
  if (!day) {
    e.SetFieldText("danmen_jiyuu", c[11]);
    e.SetFieldText("danmen_teityaku", c[12]);
    e.SetFieldText("danmen_anchor", c[13]);
  }
  e.SetFieldText("an_anchor", c[14]);
  if (priced) {
    if (day) e.SetFieldText("AncDay", c[28]);
    e.SetFieldText("an_kingaku", c[15]);
    if (!kekkalist::NoSection(c[22]) || c[17].empty()) {
      e.SetFieldText("han_suu", kekkalist::FormatText(c[16], "0.00"));
    } else {
      e.SetFieldText("ba2", "-");
      e.SetFieldText("han_suu", "");
    }
    e.SetFieldText("han_kingaku", c[17]);
    e.SetFieldText("goukei", kekkalist::FormatText(c[18], "#,###,###"));
    if (day) {
      e.SetFieldText("HanDay", c[29]);
      e.SetFieldText("TotalDay", c[30]);
    }
  } else {
    for (const char* f : {"an_kingaku", "han_suu", "han_kingaku", "goukei"}) e.SetFieldText(f, "");
  }
  if (in.ijikanri) e.SetFieldText("Iji_kingaku", priced ? c[26] : std::string());
  if (!c[11].empty()) {
    switch (kekkalist::GroupOf(in.typeHan)) {
      case kekkalist::HanGroup::Product: e.SetFieldText("KikakuName", c[25]); break;
      case kekkalist::HanGroup::Zivov:
        if (!kekkalist::NoSection(c[22])) {
          const size_t comma = c[31].find(',');
          e.SetFieldText("RC", comma == std::string::npos ? std::string() : c[31].substr(0, comma));
          e.SetFieldText("BP", comma == std::string::npos ? std::string() : c[31].substr(comma + 1));
        } else {
          e.SetFieldText("RC", c[31]);
        }
        break;
      case kekkalist::HanGroup::Frame: {
        const bool sized = (kekkalist::IsNumber(c[20]) && vb::CDbl(c[20]) != 0) ||
                           (kekkalist::IsNumber(c[21]) && vb::CDbl(c[21]) != 0);
        if (!sized) break;
        e.SetFieldText("han_Tate", kekkalist::FormatText(c[20], "0.00"));
        e.SetFieldText("han_Yoko", kekkalist::FormatText(c[21], "0.00"));
        if (!kekkalist::NoSection(c[22])) {
          e.SetFieldText("han_Atusa", kekkalist::FormatText(c[22], "###"));
          e.SetFieldText("ba", "×");
          e.SetFieldText("Haba", kekkalist::FormatText(c[23], "###"));
        } else if (!c[31].empty()) {
          e.SetFieldText("han_suu_2", c[31]);
        } else {
          e.SetFieldText("ba", kekkalist::IsNumber(c[16]) ? "-" : "");
        }
        break;
      }
    }
  }
  e.DrawForm();
}

void SetKekkaListUnits(report::ReportEngine& e, int16_t hanType) {
  const char* unit = "(基)";
  const char* tate = nullptr;
  const char* yoko = nullptr;
  switch (hanType) {
    case 1:
    case 2: unit = "(m)", tate = "縦間隔", yoko = "横間隔"; break;
    case 3:
    case 4: tate = "縦長", yoko = "横長"; break;
    case 5: unit = "(㎡)", tate = "縦間隔", yoko = "横間隔"; break;
    case 25: tate = "縦間隔", yoko = "横間隔"; break;
    default: break;
  }
  e.SetFieldText("suuryou_tani", unit);
  if (tate) {
    e.SetFieldText("TateTitle", tate);
    e.SetFieldText("YokoTitle", yoko);
  }
  e.DrawForm();
}

}  // namespace MathModule
