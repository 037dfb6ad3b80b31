#include "cost/settings/windows/buga/frmBugaIji.h"

#include <QtGui/QFont>
#include <QtWidgets/QLabel>

#include "cost/files/BugaFile.h"
#include "cost/settings/BugaEdit.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Utf8.h"

namespace ijicore = frmBugaIjiCore;

namespace {
}  // namespace

frmBugaIji::frmBugaIji() : frmBugaBase(Q("frmBugaIji"), Q("日本アンカー協会　維持管理編"), 10500, 7230) {
  QWidget* p = MakePage(Q("PicBugaIji(0)"), 150, 510, 10095, 6135);
  p->setFont(QFont(Q("ＭＳ Ｐゴシック"), 9));
  QLabel* title = AddLabel(p, Q("維持管理工"), 10, 4, 200, 20);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setStyleSheet(Q("color: #000080;"));

  AddLabel(p, Q("(人/日)"), 540, 26, 60);
  sprHenseiIji = AddGrid(p, Q("sprHenseiIji"), 10, 44, 524, 60);
  AddLabel(p, Q("・維持管理工歩掛"), 10, 118, 200);
  AddLabel(p, Q("(日/本)"), 540, 118, 60);
  sprBuga = AddGrid(p, Q("sprBuga"), 10, 136, 524, 142);
  AddLabel(p, Q("・維持管理工の諸雑費率"), 10, 290, 200);
  AddLabel(p, Q("(%)"), 374, 290, 40);
  sprZappi = AddGrid(p, Q("sprZappi"), 10, 308, 360, 58);
  AddLabel(p, Q("・諸雑費"), 10, 378, 70);
  AddLabel(p, Q("工費合計　の"), 84, 378, 90);
  imTZappi = AddRateBox(p, Q("imTZappi"), 2, 176, 376);
  AddLabel(p, Q("(%)"), 216, 378, 40);

  ijicore::SetupGrids(Sheets());
  sprHenseiIji->SetColWidth(0, 20);
  sprHenseiIji->SetColWidth(-1, 9.5);
  sprBuga->SetColWidth(0, 16);
  sprBuga->SetColWidth(-1, 9);
  sprBuga->SetColWidth(1, 10);
  sprBuga->SetRowHeight(0, 36);
  sprZappi->SetColWidth(0, 30);
  sprZappi->SetColWidth(1, 14);
  // The whole work's rate alone is a box, checked under a fixed name.
  ValidateRateBox(imTZappi, [] { return std::string("工費合計"); },
                  [this]() -> float& { return usrBugaIji.Zappi.sglRate; }, false);
}

ijicore::Grids frmBugaIji::Sheets() const { return {sprHenseiIji, sprBuga, sprZappi}; }

void frmBugaIji::ShowForm(const std::string& fileName) { ShowEditor<frmBugaIji>(fileName); }

void frmBugaIji::OnLoad() { ijicore::SetLoadClassTexts(Sheets()); }
void frmBugaIji::AfterOpening() { ijicore::SetCornerTexts(Sheets()); }

void frmBugaIji::CopyFromLoaded() { basF_BUGA::CopyBugaIji(usrBugaIji, basF_BUGA::S().BugaData.Iji); }
void frmBugaIji::CopyToLoaded() { basF_BUGA::CopyBugaIji(basF_BUGA::S().BugaData.Iji, usrBugaIji); }
std::string frmBugaIji::Comment() const { return "日本ｱﾝｶｰ協会 維持管理編"; }

void frmBugaIji::ShowValues() {
  ijicore::ShowGrids(usrBugaIji, Sheets());
  ShowRate(imTZappi, usrBugaIji.Zappi.sglRate);
}

void frmBugaIji::ReadData() {
  ijicore::ReadGrids(Sheets(), usrBugaIji);
  ReadRate(imTZappi, usrBugaIji.Zappi.sglRate);
}

void frmBugaIji::ClearData() {
  ijicore::ClearGrids(Sheets());
  imTZappi->clear();
}
