/*
 * Runs a modal dialog in which the user sets up a CAD drawing sheet, watches a preview and saves
 * the result to a file. Build creates the controls and wires their signals, Form_Load fills them,
 * and later changes to the settings lead to Compose. Compose copies the layer grid into the shared
 * cadent::SheetState(), gathers the other controls through Settings() and hands the caller's
 * control and the preview to ComposeSheet. Since the grid overwrites the shared state on each
 * pass, code that changes that state must call FillGrid before Compose. ShowForm is the entry
 * point and removes the temporary sheet when the dialog is gone.
 */
#include "MainEXE/drawing/window/DlgExportCAD.h"

#include <QtCore/QEvent>
#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <filesystem>
#include <system_error>

#include "MainEXE/drawing/CadSheet.h"
#include "MainEXE/drawing/basZemra5ocx.h"
#include "MainEXE/project/ProjectData.h"
#include "common/spread/CommonControl.h"
#include "common/widgets/PmColorDialog.h"
#include "platform/cad/CadFormats.h"
#include "platform/cad/CadView.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace DlgExportCAD {

namespace {


// Positions and sizes in Build are written in twips (1/1440 inch) and converted here, whereas the
// layout code further down works in pixels; the two must not be mixed.
int Px(int twips) { return forms::TwipsToPixels(twips); }
void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}
QLabel* Label(QWidget* parent, const char* text, const char* name, int left, int top) {
  auto* l = new QLabel(Q(text), parent);
  l->setObjectName(name);
  l->adjustSize();
  l->move(Px(left), Px(top));
  return l;
}
QPushButton* Button(QWidget* parent, const char* text, const char* name, int left, int top, int width, int height) {
  auto* b = new forms::CommandButton(Q(text), parent, QString::fromUtf8(name));
  Place(b, left, top, width, height);
  return b;
}
// Radio buttons exclude each other among the children of one parent, so each pair gets its own
// group box. That keeps the unit, the soil table side and the result table side independent
// choices.
QRadioButton* Option(QGroupBox* frame, const char* text, const QString& name, int left, int top) {
  auto* o = new QRadioButton(Q(text), frame);
  o->setObjectName(name);
  o->adjustSize();
  o->move(Px(left), Px(top));
  return o;
}

constexpr int kGridRows = cadent::kCadItems;  // 22
// Grid rows count from 1 and the SheetState arrays from 0, so row 18 belongs to entry 17; hence
// the kSoilRow - 1 in Form_Load.
constexpr int kSoilRow = 18;                  // grid row of "土質表"
// Tab-separated entries for the drop-down of column 5. ReadLayerGrid turns the chosen text into an
// index with GetLineWidthIndex and FillGrid goes the other way with GetLineWidthText, so these
// texts have to agree with both functions.
constexpr const char* kWidthList = "0.13\t0.18\t0.25\t0.35\t0.50\t0.70\t1.00\t1.40\t2.00";

}  // namespace

// Compose and ShowForm both take the path from here, so the file removed at the end is the one
// given to ComposeSheet. The name is fixed, and each composition uses the same file again.
std::string PreviewSheetPath() { return sys::NativePath(sys::GetAppPath() + "\\Control\\tmpze5.zmv"); }

// src.terrain must point to a terrain: Form_Load, called from here, dereferences it for the
// automatic DL value.
Dialog::Dialog(cad::CadControl& target, Sources src, QWidget* owner)
    : FormDialog(owner), target_(target), src_(std::move(src)) {
  setObjectName("DlgExportCAD");
  setWindowTitle(Q("CADへ書出し"));
  setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowMinimizeButtonHint &
                 ~Qt::WindowContextHelpButtonHint);
  // The font has to be set before Build, because the labels, options and check box size themselves
  // with adjustSize, which measures the text in the font inherited from the dialog.
  QFont f(Q("ＭＳ ゴシック"));
  f.setPointSize(9);
  setFont(f);
  Build();
  resize(Px(16875), Px(9255));
  // Taken before the dialog may be shrunk to the screen. LayOutForSize measures from this size,
  // which is the one the coordinates in Build are meant for.
  designSize_ = size();
  // On a screen smaller than the design the dialog lays itself out for the
  // room it has (the preview gives up what is missing), inside the screen
  // as every window of the program.
  if (const QSize room = forms::RoomOnScreen(this); room.isValid()) resize(designSize_.boundedTo(room));
  Form_Load();
}

// Creates each control with the dialog or a group box as its parent, and Qt deletes it along with
// that parent. The values set here are mostly fixed properties; the contents follow in Form_Load,
// which relies on all the controls existing.
void Dialog::Build() {
  Label(this, "タイトル", "Label1(1)", 180, 270);
  imTTitle = new QLineEdit(this);
  imTTitle->setObjectName("imTTitle");
  imTTitle->setMaxLength(100);
  Place(imTTitle, 1230, 210, 7215, 315);

  Frame2 = new QGroupBox(Q("DL標高の設定"), this);
  Frame2->setObjectName("Frame2");
  Place(Frame2, 8700, 150, 3555, 855);
  ChkAutoDL = new QCheckBox(Q("自動設定"), Frame2);
  ChkAutoDL->setObjectName("ChkAutoDL");
  ChkAutoDL->adjustSize();
  ChkAutoDL->move(Px(120), Px(360));
  Label(Frame2, "DL =", "Label3(0)", 1320, 400);
  imNDL = new forms::NumberBox(Frame2, "imNDL");
  imNDL->SetFormat("0.0");
  imNDL->SetDisplayFormat("0.0");
  imNDL->SetMinValue(-9999.9);
  imNDL->SetMaxValue(99999.9);
  Place(imNDL, 1860, 330, 1080, 315);
  Label(Frame2, "(m)", "Label3(1)", 3000, 400);

  FrameDxfUnit = new QGroupBox(Q("出力単位(※dwg,dxf用設定)"), this);
  FrameDxfUnit->setObjectName("FrameDxfUnit");
  Place(FrameDxfUnit, 12390, 150, 2625, 855);
  OptionDxfUnitMeter = Option(FrameDxfUnit, "m単位", "OptionDxfUnitMeter", 120, 380);
  OptionDxfUnitMilliMeter = Option(FrameDxfUnit, "mm単位", "OptionDxfUnitMilliMeter", 1320, 380);
  OptionDxfUnitMeter->setChecked(true);

  Label(this, "用紙サイズ", "Label1(0)", 180, 690);
  CmbPaperSize = new QComboBox(this);
  CmbPaperSize->setObjectName("CmbPaperSize");
  Place(CmbPaperSize, 1230, 630, 3075, 300);
  Label(this, "スケール", "Label2", 4740, 690);
  CmbScale = new QComboBox(this);
  CmbScale->setObjectName("CmbScale");
  Place(CmbScale, 5610, 630, 1365, 300);

  CmdON = Button(this, "全ON", "CmdON", 180, 1140, 705, 345);
  CmdOFF = Button(this, "全OFF", "CmdOFF", 900, 1140, 705, 345);
  CmdDefault = Button(this, "規定値", "CmdDefault", 4960, 1140, 705, 345);

  SprdList = new forms::Grid(this);
  SprdList->setObjectName("SprdList");
  CommonControl::SetSpreadStyle(*SprdList);
  SprdList->SetMaxCols(5);
  SprdList->SetMaxRows(kGridRows);
  const char* heads[5] = {"出力", "項目", "レイヤ名", "線色", "線太さ"};
  for (int c = 1; c <= 5; ++c) SprdList->SetText(c, 0, heads[c - 1]);
  SprdList->SetRowHeadersShow(false);
  SprdList->SetColWidth(1, 4);
  SprdList->SetColWidth(2, 13);
  SprdList->SetColWidth(3, 18);
  SprdList->SetColWidth(4, 5);
  SprdList->SetColWidth(5, 6);
  // Row -1 addresses the whole column, so the type set next holds for all rows. The setters act on
  // the cell chosen by the last SetCol and SetRow, which is why each column is selected before its
  // properties are set.
  SprdList->SetCol(1), SprdList->SetRow(-1);
  SprdList->SetCellType(sheet::CellTypeCheckBox);
  SprdList->SetTypeCheckCenter(true);
  SprdList->SetCol(2), SprdList->SetRow(-1);
  SprdList->SetCellType(sheet::CellTypeStaticText);
  SprdList->SetLock(true);
  SprdList->SetCol(4), SprdList->SetRow(-1);
  SprdList->SetCellType(sheet::CellTypeStaticText);
  SprdList->SetLock(true);
  SprdList->SetCol(5), SprdList->SetRow(-1);
  SprdList->SetCellType(sheet::CellTypeComboBox);
  // The list goes to column 5, still selected from the lines above; selecting another cell in
  // between would send it elsewhere.
  SprdList->SetTypeComboBoxList(kWidthList);
  // the item names leave room for a width beside its drop-down button
  SprdList->SetColWidth(2, 11);
  Place(SprdList, 180, 1500, 5505, 5820);

  LblCommentLayer1[0] = Label(this, "※同じレイヤ名の項目は同一レイヤに作成されます。", "LblCommentLayer1(0)", 180, 7365);
  LblCommentLayer1[1] = Label(this, "また、レイヤ基本線種の設定は上のレイヤが優先されます。", "LblCommentLayer1(1)", 330, 7590);
  LblComment = Label(this, "※土質定数の数値はすべて\"0\"で出力されます", "LblComment", 180, 7890);
  for (QLabel* l : {LblCommentLayer1[0], LblCommentLayer1[1], LblComment}) l->setStyleSheet("color: rgb(255,0,0);");
  LblComment->hide();

  Frame3 = new QGroupBox(Q("土質表の位置設定"), this);
  Frame3->setObjectName("Frame3");
  Place(Frame3, 180, 8250, 2535, 855);
  OptTable[0] = Option(Frame3, "左側", "OptTable(0)", 240, 400);
  OptTable[1] = Option(Frame3, "右側", "OptTable(1)", 1320, 400);
  Frame1 = new QGroupBox(Q("計算結果表の位置設定"), this);
  Frame1->setObjectName("Frame1");
  Place(Frame1, 3000, 8250, 2535, 855);
  OptTableResult[0] = Option(Frame1, "左側", "OptTableResult(0)", 240, 400);
  OptTableResult[1] = Option(Frame1, "右側", "OptTableResult(1)", 1320, 400);

  CADOUT = new cad::CadView(this, "CADOUT");
  Place(CADOUT, 5790, 1140, 10815, 7290);
  LabelAnnotation = Label(this, "※右クリックで「初期状態に戻す」", "LabelAnnotation", 5970, 8550);
  LabelAnnotation->setStyleSheet("color: rgb(0,0,255);");
  LblFit = Label(this, "※図面が表と重なるか図枠からはみ出します。用紙サイズを大きくするかスケールを小さくしてください。",
                 "LblFit", 5970, 8850);
  LblFit->setStyleSheet("color: rgb(255,0,0);");
  LblFit->setWordWrap(true);
  LblFit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblFit->hide();
  OKButton = Button(this, "出力", "OKButton", 14025, 8700, 1200, 345);
  CancelButton = Button(this, "閉じる", "CancelButton", 15405, 8700, 1200, 345);

  // Events.
  connect(ChkAutoDL, &QCheckBox::clicked, this, [this] {
    if (busy_) return;
    SetDLEnabled();
    // Switching to automatic replaces the typed value at once. Switching it off leaves the
    // automatic value in the box as the starting point for editing.
    if (ChkAutoDL->isChecked()) imNDL->SetValue(GetAutoDL(*src_.terrain));
    Compose(false, false);
  });
  connect(imNDL, &forms::NumberBox::LostFocus, this, [this] {
    if (!busy_) Compose(false, false);
  });
  // The title goes into the project on every keystroke and also when Form_Load sets the text,
  // since busy_ is not checked here. The redraw waits for editingFinished, so typing does not
  // compose the sheet for each character.
  connect(imTTitle, &QLineEdit::textChanged, this,
          [](const QString& t) { mdlMain::Project().CadTitle = t.toStdString(); });
  connect(imTTitle, &QLineEdit::editingFinished, this, [this] {
    if (!busy_) Compose(false, false);
  });
  // activated comes only from a choice by the user, not from setCurrentIndex. Paper and scale
  // change the extent of the sheet, so these two ask Compose to zoom to fit; the other controls
  // pass false for it.
  for (QComboBox* c : {CmbPaperSize, CmbScale})
    connect(c, &QComboBox::activated, this, [this] {
      if (!busy_) Compose(false, true);
    });
  for (QRadioButton* o : {OptTable[0], OptTable[1], OptTableResult[0], OptTableResult[1], OptionDxfUnitMeter,
                          OptionDxfUnitMilliMeter})
    connect(o, &QRadioButton::clicked, this, [this] {
      if (!busy_) Compose(false, false);
    });
  connect(SprdList, &forms::Grid::ButtonClicked, this, [this](int col, int row, int state) {
    if (busy_) return;
    // The note belongs to the soil table alone, so only the check box in column 1 of row 18
    // switches it. The composition below runs for the other rows as well.
    if (col == 1 && row == kSoilRow) ShowSoilNote(state);
    Compose(false, false);
  });
  connect(SprdList, &forms::Grid::EditMode, this, [this](int, int, int mode, bool changed) {
    if (!busy_ && mode == 0 && changed) Compose(false, false);
  });
  connect(SprdList, &forms::Grid::ComboSelChange, this, [this](int, int) {
    if (!busy_) Compose(false, false);
  });
  connect(SprdList, &forms::Grid::DblClick, this, [this](int col, int row) { ColorCell(col, row); });
  connect(CmdON, &QPushButton::clicked, this, [this] {
    // busy_ makes the grid handlers return at once while the cells are rewritten, so the 22
    // changes end in the single composition below.
    busy_ = true;
    SetAllOutflags(1);
    LblComment->show();
    Compose(false, false);
    busy_ = false;
  });
  connect(CmdOFF, &QPushButton::clicked, this, [this] {
    busy_ = true;
    SetAllOutflags(0);
    LblComment->hide();
    Compose(false, false);
    busy_ = false;
  });
  connect(CmdDefault, &QPushButton::clicked, this, [this] {
    busy_ = true;
    basZemra5ocx::SetDefaultLayers(cadent::SheetState());
    basZemra5ocx::SetDefaultOutflags(cadent::SheetState());
    // The grid must show the defaults before Compose runs. Compose begins by reading the grid, and
    // would otherwise write the old cell values over the state just reset.
    FillGrid();
    LblComment->hide();
    Compose(false, false);
    busy_ = false;
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
}

// Fills the controls, records the geometry that later layouts start from and composes the first
// sheet. busy_ holds back the handlers that check it until everything is in place, and loaded_ is
// set last so that resize and activation events are ignored up to then.
void Dialog::Form_Load() {
  busy_ = true;
  CmbScale->clear();
  for (int16_t i = 0; i <= 4; ++i) CmbScale->addItem(Q(basZemra5ocx::ScaleListText(i)));
  CmbScale->setCurrentIndex(3);
  CmbPaperSize->clear();
  for (int16_t i = 0; i <= 4; ++i) CmbPaperSize->addItem(Q(basZemra5ocx::PaperListText(i)));
  CmbPaperSize->setCurrentIndex(1);
  CommonControl::SetComboDropHeight(CmbPaperSize, 13);
  imTTitle->setText(Q(mdlMain::Project().CadTitle));
  imNDL->SetValue(GetAutoDL(*src_.terrain));
  ChkAutoDL->setChecked(true);
  SetDLEnabled();
  // Only the layer settings are reset here. The output flags keep what ShowForm set before it
  // created the dialog, and FillGrid shows them.
  basZemra5ocx::SetDefaultLayers(cadent::SheetState());
  FillGrid();
  LblComment->setVisible(cadent::SheetState().CADLayerOutflag[kSoilRow - 1] == 1);
  OptTable[0]->setChecked(true);
  OptTableResult[0]->setChecked(true);
  // These values must be recorded before the first LayOutForSize, while the controls still stand
  // where Build put them. Every layout adds its offset to them rather than to the current
  // positions, so repeated resizing does not accumulate.
  loadSize_ = size();
  loadPreview_ = CADOUT->size();
  loadOk_ = OKButton->pos();
  loadCancel_ = CancelButton->pos();
  loadNoteTop_ = LabelAnnotation->y();
  LayOutForSize(size());
  Compose(true, true);
  busy_ = false;
  loaded_ = true;
}

// Copies the shared layer state into the grid, the counterpart of ReadLayerGrid. An output flag
// other than 1 shows as unchecked, and the line colour is kept as the background of the cell in
// column 4, which has no text.
void Dialog::FillGrid() {
  const auto& s = cadent::SheetState();
  for (int r = 1; r <= kGridRows; ++r) {
    const size_t i = static_cast<size_t>(r - 1);
    SprdList->SetText(1, r, s.CADLayerOutflag[i] == 1 ? "1" : "0");
    SprdList->SetText(2, r, s.CadLayerName1[i]);
    SprdList->SetText(3, r, s.CadLayerName2[i]);
    SprdList->SetCol(4), SprdList->SetRow(r);
    SprdList->SetBackColor(s.CadLineColor[i]);
    SprdList->SetText(5, r, basZemra5ocx::GetLineWidthText(s.CadLineThickness[i]));
  }
  for (int c : {2, 3, 5}) SprdList->FitColToText(c);
}

// Makes the grid the authority for the shared state. Column 2 is not read back because its cells
// are locked and CadLayerName1 cannot change through them.
void Dialog::ReadLayerGrid() {
  auto& s = cadent::SheetState();
  for (int r = 1; r <= kGridRows; ++r) {
    const size_t i = static_cast<size_t>(r - 1);
    s.CADLayerOutflag[i] = SprdList->GetText(1, r) == "1" ? 1 : 0;
    s.CadLayerName2[i] = SprdList->GetText(3, r);
    SprdList->SetCol(4), SprdList->SetRow(r);
    s.CadLineColor[i] = SprdList->BackColor();
    s.CadLineThickness[i] = basZemra5ocx::GetLineWidthIndex(SprdList->GetText(5, r));
  }
}

// Changes the grid only; the shared flags follow when the caller runs Compose.
void Dialog::SetAllOutflags(int16_t value) {
  for (int r = 1; r <= kGridRows; ++r) SprdList->SetText(1, r, value ? "1" : "0");
}

void Dialog::ShowSoilNote(int state) { LblComment->setVisible(state == 1); }

// The DL box accepts input only while the automatic setting is off.
void Dialog::SetDLEnabled() {
  const bool on = !ChkAutoDL->isChecked();
  imNDL->setEnabled(on);
  CommonControl::SetEnabledColor(on, imNDL);
}

void Dialog::ColorCell(int col, int row) {
  // Double clicks on the header row 0 or outside the colour column do nothing.
  if (col != 4 || row < 1 || row > kGridRows) return;
  SprdList->SetActiveCell(col, row);
  SprdList->SetCol(4), SprdList->SetRow(row);
  PmColorDialog dlg;
  dlg.SetColor(SprdList->BackColor());
  dlg.SetCustomColor(0, SprdList->BackColor());
  if (dlg.Show(this, PmColorDialog::cdCCRGBInit | PmColorDialog::cdCCFullOpen)) {
    // The cell is selected again because the grid has one current cell for its property calls, and
    // it may have moved while the colour dialog was open.
    SprdList->SetCol(4), SprdList->SetRow(row);
    SprdList->SetBackColor(dlg.Color());
  }
  Compose(false, false);
}

// Snapshot of the controls outside the grid. Paper and scale are passed as list positions, so the
// order in which Form_Load fills the two lists matters. An empty DL box counts as 0.
SheetSettings Dialog::Settings() const {
  SheetSettings s;
  s.paper = static_cast<int16_t>(CmbPaperSize->currentIndex());
  s.scale = static_cast<int16_t>(CmbScale->currentIndex());
  s.title = imTTitle->text().toStdString();
  s.dl = imNDL->ValueOr(0);
  s.soilLeft = OptTable[0]->isChecked();
  s.resultLeft = OptTableResult[0]->isChecked();
  s.unitMeter = OptionDxfUnitMeter->isChecked();
  return s;
}

// Brings the shared state, the caller's control and the preview up to date. A non-empty extension
// marks a composition for saving, where a failure goes on to OKButton_Click; otherwise it is
// reported here and the dialog carries on.
void Dialog::Compose(bool first, bool fit, const std::string& extension) {
  ReadLayerGrid();
  const std::string tmp = PreviewSheetPath();
  std::error_code ec;
  // A failure to create the folder is not reported at this point, since the error code overload
  // does not throw for it.
  std::filesystem::create_directories(std::filesystem::path(tmp).parent_path(), ec);
  ++compositions_;
  try {
    // ComposeSheet returning false brings up the warning that the drawing overlaps the tables or
    // leaves the frame. If it throws, setVisible is not reached and the warning stays as it was.
    LblFit->setVisible(!ComposeSheet(target_, CADOUT->Control(), Settings(), first, fit, extension, src_, tmp));
    composeError_.clear();
  } catch (const std::exception& e) {
    if (!extension.empty()) throw;
    // A sheet that cannot reach the preview: said once per failure, the dialog stays.
    composeError_ = e.what();
    forms::MsgBox(Q("プレビューを作成できませんでした。\n") + Q(composeError_), forms::vbExclamation, {}, this);
  }
  // Without fit no zoom is requested here, so changing a colour or a flag does not ask for the
  // whole sheet again.
  if (fit) CADOUT->ZoomAll();
  CADOUT->Redraw();
}

// Asks for a file name, composes the sheet for that format and saves it. The dialog stays open
// afterwards, so several files can be written in one session.
void Dialog::OKButton_Click() {
  forms::CommonDialog cd;
  cd.Owner = this;
  cd.CancelError = true;
  // Only the formats written here, in the list's own order; a DWG, SXF or
  // STEP name, or one without extension, is refused below.
  cd.Filter = Q(kSaveFilter);
  cd.Flags = 6;
  try {
    if (!cd.ShowSave()) return;
    const std::string path = cd.FileName.toStdString();
    // Checked before composing, so a refused name leaves the drawing as it is. An empty text means
    // the format is accepted.
    const std::string refusal = cad::RefusalOf(cad::FormatOfPath(path));
    if (!refusal.empty()) {
      forms::MsgBox(Q(refusal), forms::vbExclamation, {}, this);
      return;
    }
    // Composed anew because ComposeSheet takes the file extension into account through its
    // argument; this must come before SaveFile, which writes what target_ holds.
    Compose(false, false, GetFileExt(path));
    if (target_.SaveFile(path) != 0) {
      forms::MsgBox(Q(target_.LastError()), forms::vbExclamation, {}, this);
      return;
    }
    forms::MsgBox(Q("CAD出力が完了しました。"), forms::vbInformation, {}, this);
  } catch (const vb::VbError& e) {
    // The user's cancel ends the output without a word; other failures are said.
    if (e.Number() != forms::kCdlCancel) forms::MsgBox(Q(e.Description()), forms::vbExclamation, {}, this);
  } catch (const std::exception& e) {
    forms::MsgBox(Q(e.what()), forms::vbExclamation, {}, this);
  }
}

void Dialog::FitBoth() {
  target_.ZoomAll();
  target_.Redraw();
  CADOUT->ZoomAll();
  CADOUT->Redraw();
}

void Dialog::showEvent(QShowEvent* e) {
  FormDialog::showEvent(e);
  FitBoth();
}

// Whenever the dialog becomes the active window.
bool Dialog::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && loaded_) FitBoth();
  return FormDialog::event(e);
}

void Dialog::resizeEvent(QResizeEvent* e) {
  FormDialog::resizeEvent(e);
  // The resize calls in the constructor come before the recorded geometry exists; Form_Load does
  // the first layout itself.
  if (!loaded_) return;
  // The window's size, not the event's: two sizes given back to back (the
  // window manager placing the window, then maximizing it) can reach the
  // dialog as one event carrying the first while the dialog already has the
  // second, and no event follows for the second.
  const QSize now = size();
  if (now.width() < loadSize_.width() || now.height() < loadSize_.height()) {
    // A maximized window's size is the window manager's: asking another of it
    // leaves the controls laid out for a size the window does not get.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
      // Restores the size the dialog was loaded with as its minimum. The layout is left to the
      // resize event this call causes, hence the return.
      resize(std::max(now.width(), loadSize_.width()), std::max(now.height(), loadSize_.height()));
      return;
    }
  }
  LayOutForSize(now);
}

void Dialog::LayOutForSize(const QSize& now) {
  // Measured from the design size: on a smaller screen the preview is
  // smaller by what is missing and the controls beside it keep their places.
  const int dW = std::max(now.width() - designSize_.width(), 320 - loadPreview_.width());
  const int dH = std::max(now.height() - designSize_.height(), 240 - loadPreview_.height());
  OKButton->move(loadOk_ + QPoint(dW, dH));
  CancelButton->move(loadCancel_ + QPoint(dW, dH));
  CADOUT->resize(loadPreview_ + QSize(dW, dH));
  LabelAnnotation->move(LabelAnnotation->x(), loadNoteTop_ + dH);
  // Beside the buttons, in two lines where one does not fit.
  LblFit->setGeometry(LblFit->x(), loadNoteTop_ + forms::TwipsToPixels(240) + dH,
                      std::max(40, OKButton->x() - LblFit->x() - 8), 2 * LblFit->fontMetrics().height() + 2);
}

namespace {

// Where QDialog would centre the window: over its owner, on the screen.
QPoint NormalPosition(QSize size, const QWidget* owner) {
  const QWidget* over = owner ? owner->window() : nullptr;
  const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
  QRect r(QPoint(0, 0), size);
  // An owner that is not visible has no useful place on the screen, so the window is then centred
  // in the available area.
  r.moveCenter(over && over->isVisible() ? over->frameGeometry().center() : area.center());
  // Pushes the window back inside the area; the + 1 is there because QRect::right() is left +
  // width - 1. With an area from 0 to 1919 and a width of 1000, a left edge of 1200 becomes 920.
  // For a window wider than the area the outer max wins and the left edge stays visible.
  r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
  r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height())));
  return r.topLeft();
}

}  // namespace

void ShowForm(cad::CadControl& ze5, const Sources& src, QWidget* owner) {
  // Must precede the Dialog, whose constructor already reads the flags into the grid. Flags
  // changed in an earlier session are therefore not carried over.
  basZemra5ocx::SetDefaultOutflags(cadent::SheetState());
  {
    Dialog dlg(ze5, src, owner);
    // QDialog centres a window it has not been given a place for while it
    // shows; that move takes a maximized window's state away and sets it
    // again (headless the window then shows at the normal size). Placed
    // first, the dialog shows maximized in one step.
    dlg.move(NormalPosition(dlg.size(), owner));
    dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    forms::ExecModal(&dlg);
  }
  // The block above has destroyed the dialog and its preview by now, so no further composition can
  // bring the file back. With the error code overloads a file that is absent or cannot be deleted
  // raises no exception.
  std::error_code ec;
  const std::string tmp = PreviewSheetPath();
  if (std::filesystem::exists(tmp, ec)) std::filesystem::remove(tmp, ec);
}

}  // namespace DlgExportCAD
