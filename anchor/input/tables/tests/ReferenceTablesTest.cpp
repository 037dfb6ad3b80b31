// The design-value and reference tables open at their top-left corner with
// the labels of their rows and columns in sight, and every text of them whole
// at the program's font.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include "anchor/input/draw/basDraw.h"
#include "anchor/input/tables/DrawCanvas.h"
#include "anchor/input/tables/TableDialogs.h"
#include "anchor/input/tables/TableDialogCore.h"
#include "anchor/input/tests/DialogTestSupport.h"
#include "platform/forms/grid/Grid.h"
#include "platform/system/system.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;

namespace {

struct ReferenceTables : ::testing::Test {
  testsupport::TestProgramFolder folder;
  void SetUp() override {
    dialogtest::StartWindows();
    ASSERT_TRUE(dialogtest::LoadStore(sys::GetAppPath()));
    morlak::g.tables = morlak::TablesFromAncIni();
  }
  void TearDown() override {
    ft::ResetMsgBox();
    ft::ResetModal();
  }
};

TEST_F(ReferenceTables, OpenAtTheirTopLeftWithEveryLabelWhole) {
  using Make = std::function<std::unique_ptr<QWidget>()>;
  struct Case {
    const char* what;
    Make make;
    const char* sheets;  // the list that turns the pages, if any
  };
  const int16_t edit = tablecore::kEdit, assign = tablecore::kAssign;
  const Case cases[] = {
      {"cdlgS30", [edit] { return std::make_unique<cdlgS30>(edit, 1, -1, 0.f); }, "cboAss"},
      {"cdlgS30-assign", [assign] { return std::make_unique<cdlgS30>(assign, 1, 1, 1.2f); }, nullptr},
      {"cdlgS31", [edit] { return std::make_unique<cdlgS31>(edit, 1, nullptr); }, nullptr},
      {"cdlgS31-assign", [assign] { return std::make_unique<cdlgS31>(assign, 1, nullptr); }, nullptr},
      {"cdlgS32", [] { return std::make_unique<cdlgS32>(1, nullptr); }, nullptr},
      // The gravitational unit system: its slots and its unit after the box.
      {"cdlgS30-gravity", [edit] { return std::make_unique<cdlgS30>(edit, 0, -1, 0.f); }, "cboAss"},
      {"cdlgS31-assign-gravity", [assign] { return std::make_unique<cdlgS31>(assign, 0, nullptr); }, nullptr},
      {"cdlgS32-gravity", [] { return std::make_unique<cdlgS32>(0, nullptr); }, nullptr},
      {"cdlgS33", [edit] { return std::make_unique<cdlgS33>(edit, nullptr); }, nullptr},
      {"cdlgS35", [] { return std::make_unique<cdlgS35>(); }, "cboAss"},
      {"frmSSLSigmaca", [] { return std::make_unique<frmSSLSigmaca>(0, 0); }, "cboKouhou"},
      {"DlgRSITauTa", [] { return std::make_unique<DlgRSITauTa>(0); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QWidget> w = c.make();
    w->show();
    auto* list = c.sheets ? ft::ChildAs<QComboBox>(w.get(), QString::fromUtf8(c.sheets)) : nullptr;
    const int pages = list ? list->count() : 1;
    for (int p = 0; p < pages; ++p) {
      SCOPED_TRACE(p);
      if (list) list->setCurrentIndex(p);
      EXPECT_EQ(ft::NotShownWhole(w.get()).join(QStringLiteral(" | ")).toStdString(), "");
      EXPECT_TRUE(testsupport::RenderPicture(w.get(), QString("%1-%2.png").arg(QString::fromUtf8(c.what)).arg(p)));
    }
    w->close();
  }
}

// The program's windows may take their font only when they are shown; the
// figures and the boxes over them are laid out by the font they are shown in.
void ShownInSmallerFont(QWidget* w) {
  QFont f = w->font();
  f.setPointSizeF(f.pointSizeF() * 0.8);
  w->setFont(f);
  w->show();
}

// A box laid over a drawn figure ends before the text that follows it on its
// line: the rule dialog's lines read condition, rate, "Tusと", rate,
// "Tysの小さいほうの値"; the friction dialogs' value stands before its unit.
TEST_F(ReferenceTables, BoxesLeaveTheTextsAfterThemInSight) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    const char* box;
    float nextCol;  // where the text after the box starts
  };
  const int16_t assign = tablecore::kAssign;
  const Case cases[] = {
      {"Tus at prestressing", [] { return std::make_unique<cdlgS35>(); }, "imTxtTus(0)", 28},
      {"Tys at prestressing", [] { return std::make_unique<cdlgS35>(); }, "imTxtTys(0)", 43},
      {"Tus at lock-off", [] { return std::make_unique<cdlgS35>(); }, "imTxtTus(1)", 28},
      {"Tys at lock-off", [] { return std::make_unique<cdlgS35>(); }, "imTxtTys(1)", 43},
      {"skin friction", [assign] { return std::make_unique<cdlgS31>(assign, 1, nullptr); }, "imTxtValue", 20},
      {"allowable friction stress", [] { return std::make_unique<cdlgS32>(1, nullptr); }, "imTxtValue", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QWidget> w = c.make();
    if (auto* list = w->findChild<QComboBox*>(QStringLiteral("cboAss"))) list->setCurrentIndex(1);
    ShownInSmallerFont(w.get());
    auto* canvas = ft::ChildAs<DrawCanvas>(w.get(), QStringLiteral("picArea"));
    auto* box = ft::ChildAs<QWidget>(w.get(), QString::fromUtf8(c.box));
    ASSERT_TRUE(box->isVisible());
    canvas->InitMetrics();
    const int textLeft = canvas->mapTo(w.get(), QPoint(basDraw::ControlPoint(c.nextCol, 0).x, 0)).x();
    EXPECT_LT(box->mapTo(w.get(), QPoint(box->width(), 0)).x(), textLeft);
    w->close();
  }
}

// The texts drawn under a table's grid (its reference, the assign line) lie
// below the grid, not behind it.
TEST_F(ReferenceTables, TextsDrawnUnderAGridAreNotHiddenByIt) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    float firstRow;  // the first row of the figure under the grid
  };
  const int16_t edit = tablecore::kEdit, assign = tablecore::kAssign;
  const Case cases[] = {
      {"skin friction", [edit] { return std::make_unique<cdlgS31>(edit, 1, nullptr); }, 17.5f},
      {"skin friction, assign", [assign] { return std::make_unique<cdlgS31>(assign, 1, nullptr); }, 17.5f},
      {"safety factor", [edit] { return std::make_unique<cdlgS33>(edit, nullptr); }, 6.5f},
      {"safety factor, assign", [assign] { return std::make_unique<cdlgS33>(assign, nullptr); }, 6.5f},
      {"tensile force rule", [] { return std::make_unique<cdlgS35>(); }, 11.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QWidget> w = c.make();
    ShownInSmallerFont(w.get());
    auto* canvas = ft::ChildAs<DrawCanvas>(w.get(), QStringLiteral("picArea"));
    auto* grid = ft::ChildAs<QWidget>(w.get(), QStringLiteral("sprValue"));
    canvas->InitMetrics();
    const int textTop = canvas->mapTo(w.get(), QPoint(0, basDraw::ControlPoint(0, c.firstRow).y)).y();
    EXPECT_GE(textTop, grid->mapTo(w.get(), QPoint(0, grid->height())).y());
    w->close();
  }
}

// The limit dialogs put their boxes into the blanks of a caption line
// ("α ＝ … ～ … （°）", "上限値： … (m)"): no box hides a character of it, so
// the tilde and the unit stay in sight.
TEST_F(ReferenceTables, LimitBoxesHideNoCharacterOfTheirCaption) {
  for (int16_t index : {0, 2, 3}) {
    SCOPED_TRACE(index);
    LimitDialog d(index);
    d.show();
    int boxes = 0;
    for (forms::TextBox* b : {d.imTxtMin[0], d.imTxtMax[0], d.imTxtMin[1], d.imTxtMax[1]}) {
      if (!b) continue;
      ++boxes;
      const QRect box = b->geometry();
      QString line;
      for (QLabel* l : d.findChildren<QLabel*>()) {
        if (l->parentWidget() != &d || l->geometry().bottom() < box.top() || l->geometry().top() > box.bottom())
          continue;
        line += l->text();
        const QString t = l->text();
        const QFontMetrics fm(l->font());
        for (int i = 0; i < t.size(); ++i) {
          if (t[i] == QChar(' ') || t[i] == QChar(0x3000)) continue;
          const int left = l->x() + fm.horizontalAdvance(t.left(i)), right = l->x() + fm.horizontalAdvance(t.left(i + 1));
          EXPECT_TRUE(right <= box.left() || left >= box.right())
              << b->objectName().toStdString() << " hides \"" << QString(t[i]).toStdString() << "\" of " << t.toStdString();
        }
      }
      EXPECT_TRUE(line.contains(index == 0 ? QStringLiteral("（°）") : QStringLiteral("(m)"))) << line.toStdString();
    }
    EXPECT_GT(boxes, 0);
    EXPECT_TRUE(testsupport::RenderPicture(&d, QStringLiteral("limit-%1.png").arg(index)));
  }
}

}  // namespace
