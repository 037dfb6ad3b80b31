/*
 * Runs the automatic bar design on the shared state g and shows the outcome as a locked two-column
 * grid in a modal dialog. ShowForm builds the dialog, the constructor calls Rows once, and Rows
 * turns g.HanInf and g.Design into label and value texts. The grid is a snapshot, so later changes
 * to g don't reach an open window. Loads and stresses are just formatted here, so the
 * reaction-body calculation has to have filled g.HanInf first.
 */
#include "reaction/conditions/frmHanResult.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/spread/CommonControl.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/tables/basKikaku.h"

using vandra::g;

namespace {
QString N(float v, const char* f = "0.00") { return QString::fromStdString(vb::Format(v, f)); }
}  // namespace

// AutoDesignTekkin runs before anything is read, because the bar rows at the end come from
// g.Design.AutoDesignResult. A call therefore works on the shared state and is more than a
// formatter, also when a test makes it.
std::vector<std::pair<QString, QString>> frmHanResult::Rows(bool limitState) {
  hancalc::AutoDesignTekkin(g.HanInf, g.Design, basKikaku::Tables());
  const typHanInf& h = g.HanInf;
  std::vector<std::pair<QString, QString>> r;
  r.push_back({QStringLiteral("反力体"), QString::fromStdString(h.Han_Title)});
  r.push_back({QStringLiteral("設計方法"), limitState ? QStringLiteral("限界状態設計法") : QStringLiteral("許容応力度法")});
  r.push_back({QStringLiteral("設計アンカー力 Td (kN/本)"), N(h.SekkeiAnchor, "0.0")});
  r.push_back({QStringLiteral("補正アンカー力 Td' (kN/本)"), N(h.HoseiAnchor, "0.0")});
  r.push_back({QStringLiteral("接地面積 (m2)"), N(h.Sekimen, "0.000")});
  r.push_back({QStringLiteral("地盤反力度 q (kN/m2)"), N(h.q, "0")});
  r.push_back({QStringLiteral("等分布荷重 w 縦梁 (kN/m)"), N(h.w[1])});
  r.push_back({QStringLiteral("等分布荷重 w 横梁 (kN/m)"), N(h.w[2])});
  r.push_back({QStringLiteral("最大曲げモーメント Mmax (kN・m)"), N(h.Mmax[0])});
  r.push_back({QStringLiteral("最大せん断力 Smax (kN)"), N(h.Smax[0])});
  r.push_back({QStringLiteral("必要鉄筋量 縦梁 (mm2)"), N(h.As1[1], "0.0")});
  r.push_back({QStringLiteral("必要鉄筋量 横梁 (mm2)"), N(h.As1[2], "0.0")});
  r.push_back({QStringLiteral("支圧応力度 σb / σba (N/mm2)"), N(h.S_Sb) + " / " + N(h.S_Sba)});
  // Punching shear gets a row for these three type codes; for other types the table is one row
  // shorter.
  if (h.Type_Han == 2 || h.Type_Han == 4 || h.Type_Han == 24)
    r.push_back({QStringLiteral("押し抜きせん断応力度 τp (N/mm2)"), N(h.O_Tp, "0.000")});
  const hancalc::AutoDesignResultRec& a = g.Design.AutoDesignResult;
  // With a limit-state list the function returns after these rows and leaves out the
  // allowable-stress bars below. Without one it falls through, and the bars then appear only if
  // g.Design.LimitStateCheck is set.
  if (limitState && g.ResSeinou && g.ResSeinou->ResSeinouList) {
    // One line per bar size verified: the count found and the overall verdict.
    const CResSeinouList& list = *g.ResSeinou->ResSeinouList;
    for (int16_t i = 1; i <= list.Count(); ++i) {
      const CResSeinouItem& it = *list.item(i);
      // An item without a bar record, or with a size index outside 1 to 12, gets no row.
      if (!it.ResTekkinInf || it.ResTekkinInf->YobikeiIndex < 1 || it.ResTekkinInf->YobikeiIndex > 12) continue;
      QString v = it.ResTekkinInf->n > 0 ? QString::number(it.ResTekkinInf->n) + QStringLiteral("本") : QStringLiteral("配置不可");
      // Stirrups are named just for a passing size: 4 bars with D10 stirrups at 250 read "4本 D10
      // @250 OK", a failing size reads "4本 OUT".
      if (it.IsSougouHantei && it.ResStirrupInf && it.ResStirrupInf->IsHaiti)
        v += QStringLiteral(" ") + QString::fromStdString(it.ResStirrupInf->Yobikei) + " @" + N(it.ResStirrupInf->s, "0");
      v += it.IsSougouHantei ? QStringLiteral(" OK") : QStringLiteral(" OUT");
      r.push_back({QStringLiteral("限界状態照査 ") + QString::fromStdString(it.ResTekkinInf->Yobikei()), v});
    }
    return r;
  }
  if (!limitState || g.Design.LimitStateCheck) {
    r.push_back({QStringLiteral("主鉄筋"), a.HanOK ? QString::fromStdString(a.Bars) : QStringLiteral("条件を満たす配筋なし")});
    if (a.HanOK && !a.Stirrup.empty())
      r.push_back({QStringLiteral("スターラップ"), QString::fromStdString(a.Stirrup) + " @" + QString::number(a.StirrupSpc)});
  }
  return r;
}

frmHanResult::frmHanResult(bool limitState, QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmHanResult");
  setWindowTitle(QStringLiteral("反力体計算結果"));
  auto* lay = new QVBoxLayout(this);
  grdResult = new forms::Grid(this);
  grdResult->setObjectName("grdResult");
  const auto rows = Rows(limitState);
  grdResult->SetMaxCols(1);
  grdResult->SetMaxRows(static_cast<int32_t>(rows.size()));
  grdResult->SetText(0, 0, "項目");
  grdResult->SetText(1, 0, "計算結果");
  grdResult->SetColWidth(0, 30);
  grdResult->SetColWidth(1, 22);
  // Row 0 and column 0 hold the headings, so result i goes to grid row i + 1.
  for (size_t i = 0; i < rows.size(); ++i) {
    grdResult->SetText(0, static_cast<int32_t>(i + 1), rows[i].first.toStdString());
    grdResult->SetText(1, static_cast<int32_t>(i + 1), rows[i].second.toStdString());
  }
  grdResult->SetCol(1);
  grdResult->SetRow(-1);
  grdResult->SetLock(true);
  grdResult->SetVisibleRows(static_cast<int32_t>(rows.size()));
  CommonControl::SetSpreadStyle(*grdResult);
  lay->addWidget(grdResult);
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  close->setObjectName("cmdClose");
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  lay->addWidget(close, 0, Qt::AlignRight);
  SetFixedDialogStyle();
}

void frmHanResult::ShowForm(bool limitState, QWidget* owner) {
  frmHanResult f(limitState, owner);
  forms::CenterOnOwner(&f, owner);
  forms::ExecModal(&f);
}
