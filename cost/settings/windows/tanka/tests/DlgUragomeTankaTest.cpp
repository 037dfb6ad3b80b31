// The note on registered backfill prices: its supplier rows come from the
// program folder's Sorvant.ini. As delivered (no contact) only the product
// row shows; a filled [Contact] shows its rows, an empty key hides its row,
// and only the URL row, holding a web address, goes to the shell.
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cost/files/CostFolder.h"
#include "cost/settings/windows/tanka/DlgUragomeTanka.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/grid/Grid.h"
#include "platform/profile/profile.h"
#include "platform/system/system.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

namespace fs = std::filesystem;
namespace ft = forms::testing;

forms::Grid* Contact(QWidget* w) { return ft::ChildAs<forms::Grid>(w, QStringLiteral("SprdContact")); }

// Row by row: the heading and text of each shown row, "-" for a hidden one.
std::vector<std::string> ShownRows(forms::Grid* g) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 7; ++r)
    rows.push_back(g->RowHidden(r) ? "-" : g->GetText(0, r) + " " + g->GetText(1, r));
  return rows;
}

void Click(forms::Grid* g, int col, int row) {
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(col, row).center());
}

class BackfillNote : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  costfile::Folders saved = costfile::ProgramFolders();
  std::vector<std::vector<std::string>> launched;
  void SetUp() override {
    forms::InstallJapaneseFonts();
    ft::ResetModal();
    ft::ResetMsgBox();
    costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"};
    sys::SetLauncher([this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
  }
  void TearDown() override {
    sys::SetLauncher({});
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    ft::ResetModal();
    ft::ResetMsgBox();
    costfile::ProgramFolders() = saved;
  }
  fs::path Ini() const { return folder.Path() / "Sorvant" / "Sorvant.ini"; }
  void WriteContact(const std::string& lines) {
    testsupport::WriteAll(Ini(), vb::ToCP932("[Contact]\r\n" + lines));
  }
};

TEST_F(BackfillNote, DeliveredSettingsShowNoSupplier) {
  // The delivered file has the section, every key empty.
  const std::vector<std::string> keys{"Name=", "Address=", "Tel=", "Fax=", "Url=", "Mail="};
  ASSERT_EQ(profile::GetPrivateProfileSection("Contact", Ini().string()), keys);
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "登録単価について");
    EXPECT_EQ(ft::ChildAs<QLabel>(w, QStringLiteral("Label1(2)"))->text().toStdString(),
              "詳細設計の際は、下記の連絡先にお問い合わせ下さい。");
    const std::vector<std::string> rows{"製品名 ざぶとんわく裏込め工", "-", "-", "-", "-", "-", "-"};
    EXPECT_EQ(ShownRows(Contact(w)), rows);
    EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, "DlgUragomeTanka-delivered.png"));
    ft::Click(w, "OKButton");
  });
  DlgUragomeTanka::ShowForm(nullptr);
  EXPECT_EQ(ft::ModalsShown(), 1);
}

TEST_F(BackfillNote, FilledContactShowsItsRowsAndOnlyTheUrlRowOpens) {
  const std::string url = "https://www.example.com/backfill";
  WriteContact("Name=Ｋ社　技術部\r\nAddress=〒100-0000　東京都\r\nTel=03-1234-5678\r\nFax=\r\nUrl=" + url +
               "\r\nMail=info@example.com\r\n");
  for (int round = 0; round < 2; ++round) {  // the note keeps no state between shows
    SCOPED_TRACE(round);
    launched.clear();
    ft::OnNextModal([&](QWidget* w) {
      forms::Grid* g = Contact(w);
      const std::vector<std::string> rows{"製品名 ざぶとんわく裏込め工", "連絡先 Ｋ社　技術部", "住所 〒100-0000　東京都",
                                          "TEL 03-1234-5678", "-", "URL " + url, "E-mail info@example.com"};
      EXPECT_EQ(ShownRows(g), rows);
      // The e-mail row starts nothing; the URL value and its heading open the address.
      Click(g, 1, 7);
      EXPECT_TRUE(launched.empty());
      Click(g, 1, DlgUragomeTanka::kRowUrl);
      Click(g, 0, DlgUragomeTanka::kRowUrl);
      const std::vector<std::string> expected{"xdg-open", url};
      ASSERT_EQ(launched.size(), 2u);
      EXPECT_EQ(launched[0], expected);
      EXPECT_EQ(launched[1], expected);
      if (round == 0) {
        EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
        EXPECT_TRUE(testsupport::RenderPicture(w, "DlgUragomeTanka-contact.png"));
        ft::Click(w, "OKButton");
      } else {
        ft::CloseBox(w);
      }
    });
    DlgUragomeTanka::ShowForm(nullptr);
    EXPECT_EQ(ft::ModalsShown(), 1);
    ft::ResetModal();
  }
}

// A URL row that is not a web address is shown but never reaches the shell;
// a refused launch is not reported and the note stays open.
TEST_F(BackfillNote, OnlyAWebAddressGoesToTheShell) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"file:///etc/passwd", false}, {"/usr/bin/xterm", false}, {"https://example.com/a b", false},
      {"javascript:alert(1)", false}, {"HTTP://EXAMPLE.COM/", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    WriteContact(std::string("Url=") + c.url + "\r\n");
    launched.clear();
    bool refused = false;
    sys::SetLauncher([&](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      refused = true;
      return false;
    });
    ft::OnNextModal([&](QWidget* w) {
      forms::Grid* g = Contact(w);
      EXPECT_FALSE(g->RowHidden(DlgUragomeTanka::kRowUrl));
      EXPECT_EQ(g->GetText(1, DlgUragomeTanka::kRowUrl), c.url);
      Click(g, 1, DlgUragomeTanka::kRowUrl);
      // A refused launch may be retried with the next opener; each gets the address.
      EXPECT_EQ(!launched.empty(), c.opens);
      for (const auto& argv : launched) EXPECT_EQ(argv.back(), c.url);
      EXPECT_TRUE(w->isVisible());
      EXPECT_TRUE(ft::ShownMsgBoxes().empty());
      ft::Click(w, "OKButton");
    });
    DlgUragomeTanka::ShowForm(nullptr);
    EXPECT_EQ(refused, c.opens);
    ft::ResetModal();
  }
}

}  // namespace
