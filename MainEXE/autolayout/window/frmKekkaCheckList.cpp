// The results window's "チェックリスト": the check list of the ticked case
// written as a workbook from the template of our own and opened.
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>

#include "MainEXE/autolayout/CheckList.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/startup/HanTypeTexts.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "common/widgets/OfficeOutput.h"
#include "platform/excel/Excel.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace {

std::string F(double v, const char* pattern) { return vb::Format(v, pattern); }

// The check list of case k from its own records: the anchor quantities, the
// rows and, per slope range with placed rows, its reaction body.
checklist::Input CheckListInput(int k) {
  const autolayout::LayoutResults& res = autolayout::Results();
  const autolayout::LayoutCase& c = res.run.cases[static_cast<size_t>(k)];
  const typANCINF& anc = res.shown.k == k ? res.shown.anc : mdlMain::Project().MainAncInf;
  const TypKekka& r = c.kekka;
  clsAnchor a;
  checklist::Input in;
  auto put = [&](int row, std::string text, std::string value) { in.anchor[row] = {std::move(text), std::move(value)}; };
  put(4, a.GetStringAnteiCalc(anc), "");
  put(5, a.GetStringPr(anc, false), F(a.GetPr(anc), "0.0"));
  if (a.isEnabledPFs(anc)) put(6, "", F(anc.sngPSafetyFac, "0.00"));
  else in.deleted.push_back(6);
  if (a.isEnabledFo(anc)) put(7, "", F(anc.dblFo, "0.00"));
  else in.deleted.push_back(7);
  put(8, c.thetaName, F(c.theta, "0.0"));
  put(10, "", F(c.a, "0.00"));
  put(11, "", F(c.b, "0.00"));
  put(12, "", std::to_string(c.m));
  put(13, "", F(c.alpha, "0.0"));
  put(14, "", anc.IsSuiheiKaku != 0 ? F(anc.SuiheiKakudo, "0.0") : "-");
  put(16, r.strKasetuEikyu, "");
  put(17, r.strKouka, "");
  put(18, r.strAncSyubetu, "");
  put(19, r.strKouzaiSyubetu, "");
  put(20, r.strAncMethod, "");
  put(21, r.strKekkaTendon.empty() ? r.Tendon : r.strKekkaTendon, "");
  put(22, "", F(r.sngTd != 0 ? r.sngTd : r.AncRyoku, "0.0"));
  put(23, "", F(r.Kettei_La, "0.0"));
  put(24, "", F(r.mikakekei, "0.0"));
  put(25, "", F(r.sakukoukei, "0.0"));
  put(26, "", F(r.Taub, "0.00"));
  put(30, "", anc.sngSigmaca != 0 ? F(anc.sngSigmaca, "0.0") : "-");
  const std::vector<autolayout::CaseRow>& rows = res.shown.k == k ? res.shown.rows : c.rows;
  for (const autolayout::CaseRow& row : rows)
    in.lengths.push_back({row.freeLen, row.totalLen - row.freeLen, row.totalLen});

  const ProjectFileRecords& rec = projectfile::Records();
  in.kind = checklist::SheetKind(rec.HanInf.Type_Han, rec.HanInf.WakuCalcType);
  if (!c.hani) in.kind.clear();
  for (int m = 0; m < autolayout::kRanges && !in.kind.empty(); ++m) {
    if (c.rangeRowCount[static_cast<size_t>(m)] <= 0) continue;
    const autolayout::typHanHaniKekka& h = (*c.hani)[static_cast<size_t>(m)];
    checklist::RangeSheet s;
    s.range = m + 1;
    s.typeName = bas_hensu::GetHanTitle(rec.HanInf, 1);
    if (!h.ProductName.empty()) s.typeName += "　" + h.ProductName;
    s.rows["設計アンカー力 Td"] = {"", F(r.sngTd != 0 ? r.sngTd : r.AncRyoku, "0.0")};
    s.rows["縦スパン数"] = {"", std::to_string(h.RowSpanCount)};
    s.rows["横スパン数"] = {"", std::to_string(h.HanSpanCount)};
    s.rows["縦方向のアンカー間隔"] = {"", F(h.Spacing[0], "0.00")};
    s.rows["横方向のアンカー間隔"] = {"", F(h.Spacing[1], "0.00")};
    if (h.BodyWidth != 0) s.rows["梁幅 B"] = {"", F(h.BodyWidth, "0")};
    if (h.BodyHeight != 0) s.rows["梁高 H"] = {"", F(h.BodyHeight, "0")};
    if (!h.Bars.empty()) {
      s.rows["主鉄筋"] = {h.Bars, ""};
      s.rows["主鉄筋径"] = {"", F(h.BarKei, "0.0")};
      s.rows["主鉄筋本数"] = {"", std::to_string(h.BarCnt)};
      s.rows["主鉄筋断面積"] = {"", F(h.BarAs, "0.00")};
    }
    if (!h.Stirrup.empty()) {
      s.rows["スターラップ"] = {h.Stirrup, ""};
      s.rows["スターラップ径"] = {"", F(h.StirrupKei, "0.0")};
      s.rows["スターラップ間隔"] = {"", std::to_string(h.StirrupSpc)};
    }
    if (h.AncNukikei != 0) s.rows["削孔径"] = {"", F(h.AncNukikei, "0")};
    if (!h.ProductName.empty()) s.rows["呼び名"] = {h.ProductName, ""};
    in.ranges.push_back(std::move(s));
  }
  return in;
}

}  // namespace

void frmKekka::ConnectCheckList() {
  CmdCheckTable->setEnabled(true);
  CmdCheckTable->setToolTip({});
  connect(CmdCheckTable, &QPushButton::clicked, this, [this] { CmdCheckTable_Click(); });
}

void frmKekka::CmdCheckTable_Click() {
  const int k = ChosenCase();
  if (k < 0) return;
  const auto& cases = autolayout::Results().run.cases;
  if (static_cast<size_t>(k) >= cases.size()) return;
  if (cases[static_cast<size_t>(k)].kekka.AncRyoku == 0 || cases[static_cast<size_t>(k)].kekka.Kettei_La == 0) {
    forms::MsgBox(QString::fromUtf8("計算不能なデータのため、チェックリストは作成できません。"), forms::vbInformation, {},
                  this);
    return;
  }
  const std::optional<std::string> chosen =
      officeout::AskWhereToSave(this, officeout::Kind::Excel, QString::fromUtf8("チェックリスト"));
  if (!chosen) return;
  const std::string tmpl = sys::NativePath(sys::GetAppPath() + "\\KorvelAuto\\Default\\" + checklist::kTemplate);
  QFile f(QString::fromStdString(tmpl));
  if (!f.open(QIODevice::ReadOnly)) {
    forms::MsgBox(QString::fromUtf8("テンプレート " + tmpl + " を開けません。"), forms::vbExclamation, {}, this);
    return;
  }
  SetBusy(0);
  forms::WaitWindow wait;
  wait.Show(this);
  QCoreApplication::processEvents();
  std::string error;
  try {
    // The case's own rows, recalculated as the cross-section shows them.
    if (IndexSet) IndexSet(k);
    checklist::Input in = CheckListInput(k);
    in.templateText = f.readAll().toStdString();
    checklist::Write(*chosen, in);
  } catch (const vb::VbError& e) {
    error = e.Description();
  }
  wait.Close();
  SetBusy(1);
  if (!error.empty()) {
    forms::MsgBox(QString::fromUtf8("Excelの起動に失敗しました。\r\n\r\n" + error), forms::vbOKOnly, {}, this);
    return;
  }
  officeout::OpenWritten(this, officeout::Kind::Excel, *chosen);
}
