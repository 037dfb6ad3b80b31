// The data-exchange actions of the cross-section window: the common terrain
// XML read and saved, and the import of a CAD drawing.
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>

#include "MainEXE/interchange/TikeiXml.h"
#include "MainEXE/interchange/cadimport/CadImportTerrain.h"
#include "MainEXE/interchange/window/TvekHost.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/terrain/HanKeep.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "platform/draw/DrawView.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Tabs.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {

TerrainData& T() { return terrain::State(); }

constexpr const char* kXmlFilter = "Plimo共通地形データ(XML形式) (*.xml)|*.xml|";
constexpr const char* kReplaceQuestion = "現在表示している地形データが消去されます。よろしいですか？";

std::optional<QString> XmlDialog(QWidget* owner, bool save) {
  forms::FileDialogRequest r;
  r.save = save;
  r.title = Q(save ? "名前を付けてファイルを保存" : "ファイルを開く");
  r.filter = Q(kXmlFilter);
  r.defaultExt = "xml";
  r.flags = forms::cdlOFNHideReadOnly | (save ? forms::cdlOFNOverwritePrompt : 0);
  return forms::ShowFileDialog(owner, r);
}

void Show(QWidget* owner, const ConectXML::XmlMessage& m) {
  forms::MsgBox(Q(m.text), forms::vbOKOnly | (m.exclamation ? forms::vbExclamation : 0), {}, owner);
}

}  // namespace

void coordinate_INPUT::SaveTikeiXml() {
  const QSignalBlocker hold(SpdTisou);
  Check2->setChecked(false);
  const auto path = XmlDialog(this, true);
  if (!path || path->isEmpty()) return;
  // The polygons of the file are those of the lines as they are now.
  Tisou_Ninshiki(true);
  const typANCINF& a = mdlMain::Project().MainAncInf;
  try {
    ConectXML::WriteTikeiXml(path->toStdString(), T(), {a.strDistName, a.strLineName, a.strNote}, core_->DoshituColor);
  } catch (const vb::VbError& e) {
    forms::MsgBox(Q("Plimo共通地形XMLファイルを保存できませんでした。\n" + e.Description()), forms::vbExclamation, {}, this);
  }
}

void coordinate_INPUT::ReadTikeiXml() {
  const QSignalBlocker hold(SpdTisou);
  Check2->setChecked(false);
  const auto path = XmlDialog(this, false);
  if (!path || path->isEmpty()) return;
  ConectXML::XmlMessage m;
  if (!ConectXML::CheckTikeiXml(path->toStdString(), m)) return Show(this, m);
  if (forms::MsgBox(Q(kReplaceQuestion), forms::vbOKCancel | forms::vbInformation, {}, this) != forms::vbOK) return;
  // The whole file is read before anything of the window is deleted, so a
  // file that fails leaves the cross-section as it was.
  const auto d = ConectXML::ReadTikeiXml(path->toStdString(), m);
  if (!d) return Show(this, m);
  DeleteAllData();
  ConectXML::ApplyTikeiXml(*d, T(), &core_->DoshituColor);
  SSTab1->SetTab(0);
  Zahyou_SpreadSet();
  core_->Set_DrawRange(T().HyoujiHani);
  Tisou_Ninshiki(true);
  Tisou_SpreadSet();
  ALL_Redraw();
  typANCINF& a = mdlMain::Project().MainAncInf;
  a.strDistName = d->site.distName;
  a.strLineName = d->site.lineName;
  a.strNote = d->site.note;
  // Closing or the save button puts the kept record back: it takes the names too.
  autocalckeep::State().keptAnc = a;
  if (hooks.SetGenba) hooks.SetGenba({d->site.distName, d->site.lineName, d->site.note});
}

void coordinate_INPUT::ImportCadFile() {
  const QSignalBlocker hold(SpdTisou);
  if (TvekIn::ReadCadFile(tvekwin::Host(this)) != -1) return;
  const TvekIn::State& s = TvekIn::Module();
  if (const std::string m = cadimport::SizeMessage(s); !m.empty()) {
    forms::MsgBox(Q(m), forms::vbInformation, {}, this);
    return;
  }
  if (forms::MsgBox(Q(kReplaceQuestion), forms::vbOKCancel | forms::vbInformation, {}, this) != forms::vbOK) return;
  DeleteAllData();
  cadimport::TakeIntoTerrain(s, T());
  SSTab1->SetTab(0);
  Zahyou_SpreadSet();
  core_->Set_DrawRange(T().HyoujiHani);
  Tisou_Ninshiki(true);
  Zahyou_SetActiveRow();
  // The view keeps the strata just recognised, as after the data-file import.
  ShowZahyouPanel(true);
}
