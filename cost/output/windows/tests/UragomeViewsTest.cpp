// The read-only backfill views over the delivered unit-price and
// labour-rate files: the asked type's table and nothing that edits.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <string>

#include "cost/files/CostFolder.h"
#include "cost/output/windows/UragomeViews.h"
#include "platform/forms/Modal.h"
#include "platform/forms/Render.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;

namespace {

// Writes a picture only when KORVEL18_PNG_DIR is set, so an ordinary run leaves no image files
// behind.
void Snap(QWidget* w, const char* name) {
  if (const char* d = std::getenv("KORVEL18_PNG_DIR")) forms::RenderToPng(w, QString::fromUtf8(d) + "/" + name);
}

// What a view showed, copied out as plain values because the window is looked at inside the modal
// hook and the checks run after it has closed. `editable` starts as true, so the read-only check
// fails if the hook never ran.
struct Seen {
  QString title, file;
  std::string head, firstRow, lastCol;
  int rows = 0;
  bool enabled[3] = {}, checked[3] = {}, editable = true;
};

// The cast is unchecked: the window handed in must be a frmUragomeView or derived from it.
Seen Look(QWidget* w) {
  auto* v = static_cast<frmUragomeView*>(w);
  Seen s;
  s.title = w->windowTitle();
  s.file = v->lblFile->text();
  forms::Grid* g = v->sprUragome;
  s.rows = g->MaxRows();
  // GetText takes the column first, then the row: (0, 1) is the header of row 1 and (1, 0) the
  // header of column 1, which gives "150|t=5cm" for the square type.
  s.head = g->GetText(0, 1) + "|" + g->GetText(1, 0);
  s.firstRow = g->GetText(1, 1) + "|" + g->GetText(2, 1);
  s.lastCol = g->GetText(g->MaxCols(), 0);
  for (int i = 0; i < 3; ++i) {
    s.enabled[i] = v->OptZabuton[i]->isEnabled();
    s.checked[i] = v->OptZabuton[i]->isChecked();
  }
  s.editable = g->OperationMode() != sheet::OperationModeReadOnly;
  return s;
}

// The views find their files through the shared ProgramFolders(), so each test points it at its
// own folder before opening anything.
struct UragomeViews : ::testing::Test {
  testsupport::TestProgramFolder folder;
  void SetUp() override { costfile::ProgramFolders().MainEXEPath = folder.Path().string() + "/"; }
};

// The delivered square-type (class 3) rows: L up to 150 cm, 5 and 10 cm of
// mortar, in tens of yen: 1,500 + 30,000 x 1.5^2 x 1.0 x 0.05 = 4,875 ->
// 4,880 and 1,500 + 30,000 x 2.25 x 0.10 = 8,250 yen.
TEST_F(UragomeViews, PriceViewShowsTheAskedTypeOfTheFile) {
  Seen s;
  // The hook has to be registered before the view is opened: the call returns only after the
  // window closes, and the click on cmdClose is what closes it.
  ft::OnNextModal([&](QWidget* w) {
    s = Look(w);
    Snap(w, "hanlink-frmTankaView.png");
    ft::Click(w, QStringLiteral("cmdClose"));
  });
  std::string file = "Tanka.t180";
  // The type counts from 0, like the option buttons, so 2 is class 3 and button 2 is the one
  // checked.
  int16_t type = 2;
  EXPECT_EQ(frmTankaView::ShowFormUragomeOnly(file, type), 0);
  EXPECT_EQ(s.title, QStringLiteral("裏込め工の登録単価 閲覧"));
  EXPECT_TRUE(s.file.contains(QStringLiteral("Tanka.t180")));
  EXPECT_FALSE(s.enabled[0]);
  EXPECT_FALSE(s.enabled[1]);
  EXPECT_TRUE(s.enabled[2] && s.checked[2]);
  EXPECT_EQ(s.rows, 5);
  EXPECT_EQ(s.head, "150|t=5cm");
  EXPECT_EQ(s.firstRow, "4,880|8,250");
  EXPECT_EQ(s.lastCol, "t=20cm");
  EXPECT_FALSE(s.editable);
}

TEST_F(UragomeViews, LabourViewAndFilesOutsideTheList) {
  Seen s;
  ft::OnNextModal([&](QWidget* w) {
    s = Look(w);
    Snap(w, "hanlink-frmBugaHView.png");
    ft::Click(w, QStringLiteral("cmdClose"));
  });
  std::string file = "Bugakari.b180";
  int16_t type = 0;
  EXPECT_EQ(frmBugaHView::ShowFormUragomeOnly(file, type), 0);
  EXPECT_EQ(s.title, QStringLiteral("裏込め工の登録歩掛 閲覧"));
  EXPECT_TRUE(s.enabled[0] && s.checked[0]);
  EXPECT_FALSE(s.enabled[2]);
  EXPECT_EQ(s.rows, 5);
  EXPECT_FALSE(s.editable);
  // Neither view opens a file that is not a valid file of the folder.
  std::string none = "None.t180", wrong = "Tanka.t180";
  EXPECT_EQ(frmTankaView::ShowFormUragomeOnly(none, type), -1);
  // The other test opens this same file as a price file; here it is refused because it is of the
  // wrong kind.
  EXPECT_EQ(frmBugaHView::ShowFormUragomeOnly(wrong, type), -1);
  // The single hook registered above was used up by the labour view.
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
}

}  // namespace
