// The TovraVEK item of "データ互換": a case of a slope-stability data file
// becomes the cross-section. Its ground, slip surface and stratum lines
// replace the lines (the slope ranges lose their points and keep the rest,
// the layout conditions stay), the view fits the lines and the case's own
// range, and the user gives the imported strata their soil classes.
#include <QtWidgets/QCheckBox>

#include "MainEXE/interchange/TvekImport.h"
#include "MainEXE/interchange/window/TvekHost.h"
#include "MainEXE/interchange/window/frmTovraVEKRead.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/terrain/core/TerrainEdit.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"

void coordinate_INPUT::ImportTvekFile() {
  TerrainData& t = terrain::State();
  const typBrenikHost host = tvekwin::Host(this);
  if (TvekIn::ReadTvekFile(t, host) == 0) return;
  const TvekIn::State& in = TvekIn::Module();
  if (auto refusal = tvekimport::SizeRefusal(in)) {
    forms::MsgBox(QString::fromStdString(*refusal), forms::vbInformation, {}, this);
    return;
  }
  if (forms::MsgBox(QString::fromUtf8("現在表示している地形データが消去されます。よろしいですか？"),
                    forms::vbOKCancel | forms::vbInformation, {}, this) != forms::vbOK)
    return;
  mdlMain::InitTisouData();
  core_->TisouRowCount = 0;
  terrainedit::ClearTikeiData(t, layoutcond::State());
  for (auto* g : vaSpread3) g->ClearTextBlock(-1, -1, -1, -1);
  Check2->setChecked(false);
  tvekimport::CopyLines(in, t);
  const tvekimport::ImportedStrata strata = tvekimport::CollectStrata(in);
  tvekimport::DataFileRange(t, in.InCasePac);
  SSTab1->SetTab(0);
  Zahyou_SpreadSet();
  core_->Set_DrawRange(t.HyoujiHani);
  Tisou_Ninshiki(false);
  Zahyou_SetActiveRow();
  Tisou_SpreadRows(0);
  std::vector<int16_t> codes;
  for (int i = 0; i < strata.named && i < kStrata; ++i) t.TisouDoshituNo[static_cast<size_t>(i)] = 0;
  if (frmTovraVEKRead::ShowForm(strata.named, strata.names, strata.soils, codes, strata.colours, this) != -1) return;
  tvekimport::ApplySoils(t, in, codes);
  Tisou_Ninshiki(false);
  Tisou_SpreadSet();
}
