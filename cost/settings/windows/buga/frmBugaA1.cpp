#include "cost/settings/windows/buga/frmBugaA1.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "cost/files/BugaFile.h"
#include "cost/settings/BugaEdit.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Utf8.h"

namespace a1core = frmBugaA1Core;

namespace {


// Column widths of a grid (characters): its one or two header columns,
// every data column, then the first data columns that differ.
void Widths(forms::Grid* g, std::initializer_list<double> headers, double data,
            std::initializer_list<double> first = {}) {
  const int32_t cols[2] = {headers.size() == 2 ? sheet::kSpreadHeader : 0, 0};
  int i = 0;
  for (double w : headers) g->SetColWidth(cols[i++], w);
  g->SetColWidth(-1, data);
  int32_t c = 1;
  for (double w : first) g->SetColWidth(c++, w);
}

}  // namespace

frmBugaA1::frmBugaA1() : frmBugaBase(Q("frmBugaA1"), Q("歩掛設定―アンカー工(国土交通省)"), 10500, 7230) {
  MakeTabs(Q("PicBugaA1"), {Q("編成人員"), Q("削孔工1"), Q("削孔工2"), Q("加工・組立、挿入工"), Q("注入打設工"),
                            Q("緊張・定着・頭部処理工"), Q("移設、足場、その他")});
  BuildPages();
  a1core::SetupGrids(Sheets());
  Widths(sprHenseiAnc, {28, 7}, 10);
  Widths(sprDig, {7, 7}, 7.5);
  Widths(sprPipe[0], {22}, 6.5, {4});
  Widths(sprPipe[1], {22}, 5.5, {4});
  Widths(sprProc, {}, 7, {24});
  Widths(sprProcCorr, {9}, 10);
  Widths(sprPour, {16}, 14);
  Widths(sprPourExt, {8}, 8);
  Widths(sprFix, {26}, 9);
  Widths(sprMachineMove, {18}, 14);
  Widths(sprAshiba, {20, 4}, 8);
  for (forms::Grid* g : {sprProc, sprFix}) g->SetRowHeight(0, 36);
  sprProcCorr->SetRowHeight(0, 26);
  for (forms::Grid* g : {sprHenseiAnc, sprDig, sprPipe[0], sprPipe[1], sprProc, sprProcCorr, sprPour, sprPourExt,
                         sprFix})
    AttachDeleteKey(g);

  // The four work rates are checked as they are left; the others are read
  // as they stand at a save.
  const auto name = [](QComboBox* c) { return [c] { return c->currentText().toStdString(); }; };
  ValidateRateBox(imtDigZ, name(cboDigZ), [this]() -> float& { return usrBugaA1.Dig.Zappi.sglRate; });
  ValidateRateBox(imtProcZ, name(cboProcZ), [this]() -> float& { return usrBugaA1.Proc.Zappi.sglRate; });
  ValidateRateBox(imtPourZ, name(cboPourZ), [this]() -> float& { return usrBugaA1.Pour.Zappi.sglRate; });
  ValidateRateBox(imtFixZ, name(cboFixZ), [this]() -> float& { return usrBugaA1.Fix.Zappi.sglRate; });
}

void frmBugaA1::BuildPages() {
  const auto misc = [this](QWidget* p, int y, const char* label, const char* baseName, const char* boxName,
                           QComboBox*& base, forms::TextBox*& box, int maxLen) {
    AddLabel(p, Q(label), 10, y + 2, 230);
    base = AddCostBase(p, Q(baseName), 244, y);
    AddLabel(p, Q("の"), 398, y + 2, 16);
    box = AddRateBox(p, Q(boxName), maxLen, 416, y);
    AddLabel(p, Q("(%)"), 456, y + 2, 30);
  };
  QWidget* p = Pages[0];
  AddLabel(p, Q("(人/日)"), 520, 6, 60);
  sprHenseiAnc = AddGrid(p, Q("sprHenseiAnc"), 10, 24, 500, 196);

  p = Pages[1];
  AddLabel(p, Q("削孔歩掛"), 10, 6, 80);
  AddLabel(p, Q("(日/10m)"), 570, 6, 70);
  sprDig = AddGrid(p, Q("sprDig"), 10, 24, 634, 238);
  misc(p, 290, "・削孔工の諸雑費率", "cboDigZ", "imtDigZ", cboDigZ, imtDigZ, 5);

  p = Pages[2];
  AddLabel(p, Q("損耗率"), 10, 4, 80);
  AddLabel(p, Q("[単管]"), 10, 22, 60);
  AddLabel(p, Q("(削孔10m当り)"), 546, 22, 100);
  sprPipe[0] = AddGrid(p, Q("sprPipe(0)"), 10, 40, 530, 112);
  AddLabel(p, Q("[二重管]"), 10, 160, 60);
  AddLabel(p, Q("(削孔10m当り)"), 540, 160, 100);
  sprPipe[1] = AddGrid(p, Q("sprPipe(1)"), 10, 178, 634, 164);

  p = Pages[3];
  AddLabel(p, Q("加工・組立、挿入歩掛"), 10, 4, 200);
  AddLabel(p, Q("(日/10本)"), 570, 4, 70);
  sprProc = AddGrid(p, Q("sprProc"), 10, 22, 634, 214);
  AddLabel(p, Q("・削孔長による補正(上記値に加算)"), 10, 242, 300);
  sprProcCorr = AddGrid(p, Q("sprProcCorr"), 10, 260, 340, 54);
  misc(p, 320, "・加工・組立、挿入工の諸雑費率", "cboProcZ", "imtProcZ", cboProcZ, imtProcZ, 5);

  p = Pages[4];
  AddLabel(p, Q("注入打設歩掛"), 10, 6, 120);
  AddLabel(p, Q("(m3/日)"), 250, 6, 60);
  sprPour = AddGrid(p, Q("sprPour"), 10, 24, 240, 42);
  AddLabel(p, Q("・注入体積割増率"), 10, 80, 160);
  sprPourExt = AddGrid(p, Q("sprPourExt"), 10, 98, 140, 190);
  misc(p, 300, "・注入打設工の諸雑費率", "cboPourZ", "imtPourZ", cboPourZ, imtPourZ, 5);

  p = Pages[5];
  AddLabel(p, Q("緊張・定着・頭部処理歩掛"), 10, 4, 220);
  AddLabel(p, Q("(日/10本)"), 500, 4, 70);
  sprFix = AddGrid(p, Q("sprFix"), 10, 22, 480, 270);
  misc(p, 304, "・緊張・定着・頭部処理工の諸雑費率", "cboFixZ", "imtFixZ", cboFixZ, imtFixZ, 5);

  p = Pages[6];
  auto* move = new QGroupBox(Q("ボーリングマシン移設工"), p);
  move->setGeometry(4, 2, 644, 96);
  AddLabel(move, Q("・ボーリングマシン移設歩掛"), 10, 20, 200);
  AddLabel(move, Q("(回/日)"), 476, 20, 60);
  sprMachineMove = AddGrid(move, Q("sprMachineMove"), 214, 18, 256, 42);
  misc(move, 66, "・ボーリングマシン移設工の諸雑費率", "CboMachineMoveZ", "imTMachineMoveZ", CboMachineMoveZ,
       imTMachineMoveZ, 2);
  auto* ashiba = new QGroupBox(Q("足場（設置・撤去）工"), p);
  ashiba->setGeometry(4, 102, 644, 176);
  AddLabel(ashiba, Q("・足場（設置・撤去）歩掛"), 10, 20, 200);
  AddLabel(ashiba, Q("(100空m3当り)"), 482, 20, 100);
  sprAshiba = AddGrid(ashiba, Q("sprAshiba"), 214, 18, 262, 94);
  AddLabel(ashiba, Q("日当たり施工量"), 214, 118, 110);
  imTAshibaDay = new forms::NumberBox(ashiba, Q("imTAshibaDay"));
  imTAshibaDay->setGeometry(326, 116, 70, 22);
  imTAshibaDay->SetFormat(Q("##0.0"));
  imTAshibaDay->SetDisplayFormat(Q("##0.0;;"));
  imTAshibaDay->SetMinValue(0.1);
  imTAshibaDay->SetMaxValue(999.9);
  imTAshibaDay->SetRangeMessage(Q("日当たり施工量"));
  AddLabel(ashiba, Q("(空m3/日)"), 400, 118, 80);
  misc(ashiba, 146, "・足場（設置・撤去）工の諸雑費率", "CboAshibaZ", "imTAshibaZ", CboAshibaZ, imTAshibaZ, 3);
  auto* anc = new QGroupBox(Q("アンカー工の諸雑費率"), p);
  anc->setGeometry(4, 282, 644, 56);
  AddLabel(anc, Q("工費合計　の"), 150, 24, 90);
  imtAncZ = AddRateBox(anc, Q("imtAncZ"), 2, 244, 22);
  AddLabel(anc, Q("(%)"), 284, 24, 30);
}

a1core::Grids frmBugaA1::Sheets() const {
  return {sprHenseiAnc, sprDig, {sprPipe[0], sprPipe[1]}, sprProc, sprProcCorr, sprPour, sprPourExt, sprFix,
          sprMachineMove, sprAshiba};
}

void frmBugaA1::ShowForm(const std::string& fileName) { ShowEditor<frmBugaA1>(fileName); }

void frmBugaA1::OnLoad() {
  a1core::SetRunTimeHeaders(Sheets());
  a1core::HideRows(Sheets());
}

void frmBugaA1::CopyFromLoaded() { basF_BUGA::CopyBugaA1(usrBugaA1, basF_BUGA::S().BugaData.Anc1); }
void frmBugaA1::CopyToLoaded() { basF_BUGA::CopyBugaA1(basF_BUGA::S().BugaData.Anc1, usrBugaA1); }
std::string frmBugaA1::Comment() const { return "ｱﾝｶｰ工(国土交通省)"; }

void frmBugaA1::ShowValues() {
  const typBUGA_ANC1& b = usrBugaA1;
  a1core::ShowGrids(b, Sheets());
  ShowZappi(cboDigZ, imtDigZ, b.Dig.Zappi);
  ShowZappi(cboProcZ, imtProcZ, b.Proc.Zappi);
  ShowZappi(cboPourZ, imtPourZ, b.Pour.Zappi);
  ShowZappi(cboFixZ, imtFixZ, b.Fix.Zappi);
  ShowZappi(CboMachineMoveZ, imTMachineMoveZ, b.MachineMove.Zappi);
  if (b.Ashiba.sglDayQty == bugaedit::kNotEntered) imTAshibaDay->SetNull();
  else imTAshibaDay->SetValue(b.Ashiba.sglDayQty);
  ShowZappi(CboAshibaZ, imTAshibaZ, b.Ashiba.Zappi);
  ShowRate(imtAncZ, b.Zappi.sglRate);
}

void frmBugaA1::ReadData() {
  typBUGA_ANC1& b = usrBugaA1;
  a1core::ReadGrids(Sheets(), b);
  ReadZappi(cboDigZ, imtDigZ, b.Dig.Zappi);
  ReadZappi(cboProcZ, imtProcZ, b.Proc.Zappi);
  ReadZappi(cboPourZ, imtPourZ, b.Pour.Zappi);
  ReadZappi(cboFixZ, imtFixZ, b.Fix.Zappi);
  ReadZappi(CboMachineMoveZ, imTMachineMoveZ, b.MachineMove.Zappi);
  b.Ashiba.sglDayQty = imTAshibaDay->IsNull() ? bugaedit::kNotEntered : static_cast<float>(*imTAshibaDay->Value());
  ReadZappi(CboAshibaZ, imTAshibaZ, b.Ashiba.Zappi);
  ReadRate(imtAncZ, b.Zappi.sglRate);  // its cost base stays as read
}

void frmBugaA1::ClearData() {
  a1core::ClearGrids(Sheets());
  for (QComboBox* c : {cboDigZ, cboProcZ, cboPourZ, cboFixZ, CboMachineMoveZ, CboAshibaZ}) c->setCurrentIndex(-1);
  for (QLineEdit* b : {imtDigZ, imtProcZ, imtPourZ, imtFixZ, imTMachineMoveZ, imTAshibaZ, imtAncZ}) b->clear();
  imTAshibaDay->SetNull();
}
