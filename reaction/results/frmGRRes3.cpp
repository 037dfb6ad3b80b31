/*
 * Shows the outcome of the ZIVOV plate check in a modal dialog and passes it on to the reports and
 * the cost estimate. The constructor does nearly all the work: it creates the core from the global
 * state g, builds the widgets, opens the core and then copies its texts and values into them. The
 * core has to exist before the widgets, since their unit captions come from it, and the plate data
 * is read after the core is opened. Whether the check ran decides if the grids are filled and the
 * report buttons enabled.
 */
#include "reaction/results/frmGRRes3.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "reaction/facade/VandraState.h"
#include "reaction/report/PrnRtn.h"
#include "reaction/report/window/ReportRequest.h"
#include "reaction/results/core/HanGaisanFill.h"
#include "reaction/tables/basKikaku.h"
#include "platform/forms/Utf8.h"

using vandra::g;

namespace {


constexpr int32_t kAllowBack = 0xECFFFF;  // RGB(255, 255, 236)
constexpr int32_t kNoneBack = 0xE3E3E3;   // RGB(227, 227, 227)

// Builds a grid of two value rows under one header row, with one column for each entry of heads.
// Column 0 carries the row captions, so entry c goes to column c + 1. headHeight counts the text
// lines of the header: 2 gives a height of 13.0 * 2 = 26.
forms::Grid* SmallGrid(QWidget* p, const char* name, const std::vector<std::string>& heads, int headHeight,
                       double colWidth) {
  forms::Grid* s = hanresults::MakeGrid(p, name, static_cast<int32_t>(heads.size()), 2, 1);
  const int32_t H = sheet::kSpreadHeader;
  for (size_t c = 0; c < heads.size(); ++c) {
    s->SetText(static_cast<int32_t>(c + 1), H, heads[c]);
    s->SetColWidth(static_cast<int32_t>(c + 1), colWidth);
    s->SetCol(static_cast<int32_t>(c + 1));
    // Row -1 addresses the whole column, so the alignment set next is not limited to one cell.
    s->SetRow(-1);
    s->SetTypeHAlign(sheet::TypeHAlignRight);
  }
  s->SetText(0, 1, "計算値");
  s->SetText(0, 2, "許容値");
  s->SetColWidth(0, 7);
  s->SetRowHeight(H, 13.0 * headHeight);
  s->SetScrollBars(sheet::ScrollBarsNone);
  return s;
}

// With skipEmpty an empty cell leaves what the grid already shows; without it the empty text is
// written too.
template <size_t N>
void PutRow(forms::Grid& s, int32_t row, const std::array<hanresults::ResCell, N>& cells, bool skipEmpty) {
  // Cell 0 is skipped so that the index equals the grid column: an array of 7 cells fills columns
  // 1 to 6.
  for (size_t c = 1; c < N; ++c) {
    if (skipEmpty && cells[c].text.empty()) continue;
    hanresults::PutCell(s, static_cast<int32_t>(c), row, cells[c]);
  }
}

QLabel* GRRes3Value(QWidget* p, const QString& name) {
  auto* l = new QLabel(p);
  l->setObjectName(name);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(60);
  return l;
}

}  // namespace

frmGRRes3::frmGRRes3(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmGRRes3");
  setWindowTitle(QStringLiteral("ZIVOV計算結果"));
  core_ = std::make_unique<hanresults::frmGRRes3Core>(g.HanInf, g.Han2Inf, g.Zivov, basKikaku::Tables(), g.UnitFlag);
  auto* outer = new QVBoxLayout(this);
  auto* FrameButton = new QWidget(this);
  FrameButton->setObjectName("FrameButton");
  outer->addWidget(FrameButton);
  auto* lay = new QVBoxLayout(FrameButton);
  lay->setContentsMargins(0, 0, 0, 0);

  // 設計条件
  auto* fraCond = new QGroupBox(QStringLiteral("設計条件"), FrameButton);
  lay->addWidget(fraCond);
  auto* cl = new QVBoxLayout(fraCond);
  auto* tdRow = new QHBoxLayout;
  tdRow->addWidget(new QLabel(QStringLiteral("設計アンカー力"), fraCond));
  tdRow->addWidget(new QLabel(QStringLiteral("Td ＝"), fraCond));
  imnTd = new forms::NumberBox(fraCond, "imnTd");
  imnTd->SetFormat("###0.0");
  imnTd->SetDisplayFormat("###0.0");
  imnTd->SetMaxValue(99999);
  imnTd->setReadOnly(true);
  imnTd->setFixedWidth(70);
  tdRow->addWidget(imnTd);
  tdRow->addWidget(new QLabel(QString::fromStdString(core_->UnitText("(ｋN/本)")), fraCond));
  tdRow->addStretch();
  cl->addLayout(tdRow);
  auto* fraTt = new QGroupBox(QStringLiteral("１次緊張定着荷重 Tt"), fraCond);
  auto* tl = new QVBoxLayout(fraTt);
  lbl1jiKintyou = new QLabel(fraTt);
  lbl1jiKintyou->setObjectName("lbl1jiKintyou");
  tl->addWidget(lbl1jiKintyou);
  cl->addWidget(fraTt);
  auto* fraBuzai = new QGroupBox(QStringLiteral("部材"), fraCond);
  auto* bl = new QGridLayout(fraBuzai);
  // value points at the member that receives the new label, so one lambda can fill both label
  // arrays.
  struct Line {
    const char* caption;
    QLabel** value;
    QString name;
    bool mm;
  };
  // The lines stand in screen order, not array order: the name (index 2) comes first, then side,
  // thickness and effective depth.
  const Line left[4] = {{"RC受圧板　　　  ：", &LblRC[2], "LblRC(2)", false},
                        {"    〃　　　(辺長)", &LblRC[0], "LblRC(0)", true},
                        {"    〃　　　(厚さ)", &LblRC[1], "LblRC(1)", true},
                        {"    〃　　　(有効高)", &LblRC[3], "LblRC(3)", true}};
  const Line right[3] = {{"鋼製支圧板　 　　：", &LblShiatu[2], "LblShiatu(2)", false},
                         {"    〃　　　(辺長)", &LblShiatu[0], "LblShiatu(0)", true},
                         {"    〃　　　(厚さ)", &LblShiatu[1], "LblShiatu(1)", true}};
  auto place = [&](const Line& l, int row, int col) {
    bl->addWidget(new QLabel(QString::fromUtf8(l.caption), fraBuzai), row, col);
    *l.value = GRRes3Value(fraBuzai, l.name);
    bl->addWidget(*l.value, row, col + 1);
    if (l.mm) bl->addWidget(new QLabel(QStringLiteral("(mm)"), fraBuzai), row, col + 2);
  };
  // The left block takes columns 0 to 2 and the right block 3 to 5. The right one has a line less,
  // which leaves row 3 free for the bars text.
  for (int i = 0; i < 4; ++i) place(left[i], i, 0);
  for (int i = 0; i < 3; ++i) place(right[i], i, 3);
  // This text is a placeholder; BarsText replaces it once the core has been opened.
  LblTekkin = new QLabel(QStringLiteral("（主鉄筋　：　D16　×　○　本）"), fraBuzai);
  LblTekkin->setObjectName("LblTekkin");
  bl->addWidget(LblTekkin, 3, 3, 1, 3);
  cl->addWidget(fraBuzai);

  // 計算結果
  auto* fraRes = new QGroupBox(QStringLiteral("計算結果"), FrameButton);
  lay->addWidget(fraRes);
  auto* rl = new QVBoxLayout(fraRes);
  auto* stressHead = new QHBoxLayout;
  stressHead->addWidget(new QLabel(QStringLiteral("■ 応力度"), fraRes));
  stressHead->addStretch();
  stressHead->addWidget(new QLabel(QString::fromStdString(core_->UnitText("(N/mm<sup>2</sup>)")), fraRes));
  rl->addLayout(stressHead);
  SpdOuryoku = SmallGrid(fraRes, "SpdOuryoku", {"σs", "σc", "τc", "τo", "σs1", "τs1"}, 1, 10);
  rl->addWidget(SpdOuryoku);
  auto* plates = new QHBoxLayout;
  auto* rcBox = new QVBoxLayout;
  rcBox->addWidget(new QLabel(QStringLiteral("■ RC受圧板"), fraRes));
  // The line break in each caption makes two-line headers, which is why these grids are built with
  // headHeight 2.
  const auto heads = [this](const char* q) {
    return std::vector<std::string>{core_->UnitText(std::string(q) + "\n(kN/m2)"), core_->UnitText("Mmax\n(kN・m)"),
                                    core_->UnitText("Smax\n(kN)")};
  };
  SpdRC = SmallGrid(fraRes, "SpdRC", heads("q"), 2, 8);
  rcBox->addWidget(SpdRC);
  auto* bpBox = new QVBoxLayout;
  bpBox->addWidget(new QLabel(QStringLiteral("■ 鋼製支圧板"), fraRes));
  SpdShiatu = SmallGrid(fraRes, "SpdShiatu", heads("qt"), 2, 8);
  bpBox->addWidget(SpdShiatu);
  plates->addLayout(rcBox);
  plates->addLayout(bpBox);
  rl->addLayout(plates);
  // Row 2 holds the allowable values; moments and shears have none.
  for (forms::Grid* s : {SpdOuryoku, SpdRC, SpdShiatu}) {
    // Column -1 with row 2 addresses the whole allowable row. This loop has to run before the next
    // one, which recolours two cells of that row.
    s->SetCol(-1);
    s->SetRow(2);
    s->SetBackColor(kAllowBack);
  }
  for (forms::Grid* s : {SpdRC, SpdShiatu})
    for (int c : {2, 3}) {
      s->SetText(c, 2, "-");
      s->SetCol(c);
      s->SetRow(2);
      s->SetBackColor(kNoneBack);
      s->SetTypeHAlign(sheet::TypeHAlignCenter);
    }

  auto* buttons = new QHBoxLayout;
  CheckHanReport = new QCheckBox(QStringLiteral("受圧板選定書"), FrameButton);
  CheckHanReport->setObjectName("CheckHanReport");
  buttons->addWidget(CheckHanReport);
  PmFlatBtn = new forms::FlatButton(FrameButton, "PmFlatBtn");
  buttons->addWidget(PmFlatBtn);
  // The preview and Word buttons are pictures, as on the product screen.
  cmdGRRES1_14[0] = new forms::CommandButton(QStringLiteral("報告書出力"), FrameButton, QStringLiteral("cmdGRRES1_14(0)"));
  cmdGRRES1_14[1] = forms::PictureButton(forms::PreviewPicture(), QStringLiteral("プレビュー"),
                                         QStringLiteral("cmdGRRES1_14(1)"), FrameButton);
  cmdGRRES1_14[2] = forms::PictureButton(forms::WordPicture(), QStringLiteral("Word出力"),
                                         QStringLiteral("cmdGRRES1_14(2)"), FrameButton);
  // Placed from 2 down to 0, so Word, preview and print stand from left to right while each button
  // keeps the index its click handler passes on.
  for (int i : {2, 1, 0}) buttons->addWidget(cmdGRRES1_14[static_cast<size_t>(i)]);
  cmdGRRES1_15 = hanresults::AddGaisanButton(FrameButton, "cmdGRRES1_15");
  buttons->addWidget(cmdGRRES1_15);
  buttons->addStretch();
  cmdGRRES1_16 = new forms::CommandButton(QStringLiteral("閉じる"), FrameButton, "cmdGRRES1_16");
  buttons->addWidget(cmdGRRES1_16);
  lay->addLayout(buttons);

  connect(cmdGRRES1_15, &QPushButton::clicked, this, [this] { cmdGRRES1_15_Click(); });
  for (int16_t i = 0; i < 3; ++i)
    connect(cmdGRRES1_14[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdGRRES1_14_Click(i); });
  connect(PmFlatBtn, &forms::FlatButton::clicked, this, [this] {
    // The button's place on the screen (the layout holds it there).
    const QPoint at = PmFlatBtn->mapTo(this, QPoint(0, 0));
    // The position is in twips: the dialog's origin and the button's offset are converted from
    // pixels, and 300 is added after the conversion.
    const int top = forms::PixelsToTwips(y()) + 300 + forms::PixelsToTwips(at.y());
    const int left = forms::PixelsToTwips(x()) + 800 + forms::PixelsToTwips(at.x());
    hanresults::ShowHosokuNote(top, left, this);
  });
  connect(cmdGRRES1_16, &QPushButton::clicked, this, &QDialog::accept);

  imnTd->SetValue(g.HanInf.SekkeiAnchor);
  lbl1jiKintyou->setText(Q(core_->TensionText()));
  // The plate labels are filled whatever Open returns, but the grids get figures only when it
  // reports that the check ran.
  const bool ran = core_->Open();
  const basKikaku::typZivovRow& p = core_->Plate();
  LblRC[2]->setText(Q(p.RC));
  LblRC[0]->setText(Q(vb::CStr(p.RC_B)));
  LblRC[1]->setText(Q(vb::CStr(p.RC_t)));
  LblShiatu[2]->setText(Q(p.BP));
  LblShiatu[0]->setText(Q(vb::CStr(p.BP_B)));
  LblShiatu[1]->setText(Q(vb::CStr(p.BP_t)));
  if (ran) ShowResults();
  // The report needs the check; the selection document goes with it.
  const bool exists = PrnRtn::HasReport(g.HanInf.Type_Han);
  // Buttons 0 and 1 share one condition, while the Word button asks for a Word report of its own.
  // A missing check result counts against all three.
  for (size_t i = 0; i < cmdGRRES1_14.size(); ++i)
    hanreport::EnableReportButton(cmdGRRES1_14[i], i == 2 ? hanreport::HasWordReport(g.HanInf.Type_Han) : exists, ran);
  hanreport::EnableReportButton(CheckHanReport, exists, ran);
  LblTekkin->setText(Q(core_->BarsText()));
  LblRC[3]->setText(Q(core_->DepthText()));
  cmdGRRES1_16->setFocus();
  SetFixedDialogStyle();
}

frmGRRes3::~frmGRRes3() = default;

void frmGRRes3::ShowForm(QWidget* owner) {
  // The dialog is a local object, so it and its core are gone once the modal run ends. What is
  // needed later must be in g by then.
  frmGRRes3 f(owner);
  forms::CenterOnOwner(&f, owner);
  forms::ExecModal(&f);
}

// Index 1 of each result table is the calculated row and index 2 the allowable one, the same
// numbers as the grid rows.
void frmGRRes3::ShowResults() {
  const auto st = core_->Stress();
  PutRow(*SpdOuryoku, 1, st[1], false);
  PutRow(*SpdOuryoku, 2, st[2], false);
  const auto rc = core_->RCPlate();
  PutRow(*SpdRC, 1, rc[1], false);
  // Empty cells are skipped here because writing them would wipe the "-" the constructor put in
  // columns 2 and 3.
  PutRow(*SpdRC, 2, rc[2], true);
  const auto bp = core_->BasePlate();
  PutRow(*SpdShiatu, 1, bp[1], false);
  PutRow(*SpdShiatu, 2, bp[2], true);
}

void frmGRRes3::cmdGRRES1_15_Click() {
  hanresults::HandOverCost(hanresults::ZivovGaisan(g.HanInf, core_->Plate(), g.UnitFlag));
}

void frmGRRes3::cmdGRRES1_14_Click(int16_t index) {
  if (!core_->Ran()) return;
  // The whole record is copied before staging, so changes that staging or printing make to
  // g.HanInf do not last into the next report or estimate.
  const typHanInf kept = g.HanInf;
  core_->StageReport(CheckHanReport->isChecked(), g.Results.PrnHariData[0], g.Results.ZivovReport, g.Results.Niji);
  hanreport::PrintReport(this, index, 1);
  // The record goes back after PrintReport has returned; restoring it earlier would let the print
  // work on the old values.
  g.HanInf = kept;
}

bool frmGRRes3::QueryClose() { return !hanreport::WordRunning(); }
