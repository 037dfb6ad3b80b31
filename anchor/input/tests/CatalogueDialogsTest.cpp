// The dialogs behind the tendon data dialog's buttons, driven
// headless over the delivered catalogue: the method-specific tendon values,
// the plate and nut names, the user's own members, and the drilling-type
// names of the drilling-diameter dialog. Each round trip ends in the file.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/catalogue/basDB_NAME.h"
#include "anchor/designdata/catalogue/basDB_TENDON.h"
#include "anchor/designdata/editors/TendonSubCore.h"
#include "anchor/input/DrillDiameterDialog.h"
#include "anchor/input/TendonDataDialog.h"
#include "anchor/input/tests/DialogTestSupport.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Testing.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace ft = forms::testing;
using dialogtest::C;
using dialogtest::Edit;
using dialogtest::Png;

namespace {

struct CatalogueDialogsTest : dialogtest::CatalogueWindowsTest {
  // The menu index of the user's own category.
  static int16_t UserMenu() {
    for (int16_t i = 0; i < basAnchor::g.intMethodGroupNum; ++i)
      if (basAnchor::g.usrAncMaster[static_cast<size_t>(basAnchor::g.intMethodGroup[static_cast<size_t>(i)])]
              .usrTmst.MT_CODE == 9)
        return i;
    return -1;
  }
  // Shows the member whose method button reads `caption`; false when none does.
  static bool ShowMemberWithButton(QWidget* w, const QString& caption) {
    auto* members = C<QComboBox>(w, "cboTendon");
    auto* sub = C<QPushButton>(w, "cmdSub");
    for (int i = 0; i < members->count(); ++i) {
      members->setCurrentIndex(i);
      emit members->activated(i);
      if (sub->isVisibleTo(w) && sub->text() == caption) return true;
    }
    return false;
  }
};

// The dialog of every method with one opens from the tendon data dialog
// with its texts whole (and inside the screen, the window tests' check).
TEST_F(CatalogueDialogsTest, EveryMethodsOwnDialogOpensWhole) {
  std::set<std::string> opened;
  ft::OnNextModal([&](QWidget* w) {
    auto* members = C<QComboBox>(w, "cboTendon");
    auto* sub = C<QPushButton>(w, "cmdSub");
    for (int i = 0; i < members->count(); ++i) {
      members->setCurrentIndex(i);
      emit members->activated(i);
      if (!sub->isVisibleTo(w)) continue;
      ft::OnNextModal([&](QWidget* d) {
        opened.insert(d->objectName().toStdString());
        EXPECT_EQ(ft::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "") << d->objectName().toStdString();
        ft::Click(d, "CancelButton");
      });
      ft::Click(sub);
    }
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(0);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  for (const char* name : {"cdlgS1_TaikataiLen", "cdlgS1_SSLCE", "cdlgS1_SSLMP", "cdlgS1_RSI", "cdlgS1_Kusabi"})
    EXPECT_EQ(opened.count(name), 1u) << name;
}

// Each method's dialog: caption, columns, the first value edited; OK of the
// tendon data dialog saves the tendons with the edited value.
TEST_F(CatalogueDialogsTest, MethodSpecificValuesGoWithTheTendons) {
  struct Case {
    const char* button;
    const char* caption;
    int col;              // the column edited in row 1
    const char* typed;
    std::vector<int> hidden;  // hidden data columns
    std::function<float(const basDB_TENDON::typTENDONREC&)> stored;
    float expected;
    const char* png;
  };
  const std::vector<Case> cases = {
      {"QSA設定...", "QSA型永久アンカー設定", 3, "850", {2}, [](const auto& r) { return float(r.intTdSslL3); }, 850,
       "cdlgS1_SSLCE_qsa.png"},
      {"ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ設定...", "インジェクションパイプ詳細", 2, "25.4", {4},
       [](const auto& r) { return r.sngTdRsiDt; }, 25.4f, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    int16_t me = -1;
    ft::OnNextModal([&](QWidget* w) {
      ASSERT_TRUE(ShowMemberWithButton(w, QString::fromUtf8(c.button)));
      me = tendonspec::MemberRow().MT_MECODE;
      ft::OnNextModal([&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.caption));
        auto* g = C<forms::Grid>(d, "vaSpread1");
        EXPECT_EQ(g->MaxRows(), tendonspec::SubDataCore::NamedRows());
        EXPECT_EQ(g->GetText(1, 1), vb::RTrim(tendonspec::S().usrTendonList[0].strTdName));
        for (int h : c.hidden) EXPECT_TRUE(g->ColHidden(h)) << h;
        Edit(g, c.col, 1, QString::fromUtf8(c.typed));
        if (c.png) Png(d, c.png);
        ft::Click(d, "OKButton");
      });
      ft::Click(C<QPushButton>(w, "cmdSub"));
      ft::Click(w, "OKButton");
    });
    ancwindows::mnuSKikaku(0);
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    std::vector<basDB_TENDON::typTENDONREC> all;
    ASSERT_TRUE(basDB_TENDON::ReadAllTendons(all));
    bool found = false;
    for (const auto& r : all)
      if (r.Key.intTdCode == 1 && r.Key.intTdMeCode == me && r.Key.intTdStCode == 0 && r.Key.intTdNum == 0) {
        found = true;
        EXPECT_FLOAT_EQ(c.stored(r), c.expected);
      }
    EXPECT_TRUE(found);
  }
  // Cancel of the method's dialog leaves the list as it was.
  ft::OnNextModal([](QWidget* w) {
    ASSERT_TRUE(ShowMemberWithButton(w, QStringLiteral("先端固定長設定...")));
    const auto before = tendonspec::S().usrTendonList;
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("詳細情報-先端固定長"));
      Edit(C<forms::Grid>(d, "SprdList"), 2, 1, "1234");
      ft::Click(d, "CancelButton");
    });
    ft::Click(C<QPushButton>(w, "cmdSub"));
    EXPECT_EQ(tendonspec::S().usrTendonList, before);
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(0);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
}

// The plate names: shown from the member's NAME row, written on OK; the
// plate list of the tendon data dialog follows.
TEST_F(CatalogueDialogsTest, PlateNamesAreWrittenAndListed) {
  ft::OnNextModal([](QWidget* w) {
    auto* plates = C<QComboBox>(w, "cboPlate");
    EXPECT_EQ(plates->itemText(0), QStringLiteral("支圧板A"));
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("プレート名称変更"));
      auto* g = C<forms::Grid>(d, "sprName");
      EXPECT_EQ(g->GetText(1, 0), "プレート名称");
      EXPECT_EQ(g->GetText(1, 1), "支圧板A");
      Edit(g, 1, 1, QStringLiteral("角形支圧板"));
      Png(d, "cdlgS12_plate_names.png");
      ft::Click(d, "OKButton");
      EXPECT_FALSE(d->isVisible());
    });
    ft::Click(w, "cmdPlateInf");
    EXPECT_EQ(plates->itemText(0), QStringLiteral("角形支圧板"));
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(0);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  ASSERT_GE(tendonspec::ReadNames(), 0);
  EXPECT_EQ(tendonspec::S().usrCurNameRow.strNmPlate[0], "角形支圧板");
}

// The user's own category: a member registered by name appears in the
// tendon data dialog's list; an empty name on the new item is refused.
TEST_F(CatalogueDialogsTest, AUserMemberIsRegistered) {
  const int16_t user = UserMenu();
  ASSERT_GE(user, 0);
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    EXPECT_TRUE(C<QPushButton>(w, "cmdEntry")->isVisibleTo(w));
    auto step = [](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("テンドン名変更"));
      auto* list = C<QComboBox>(d, "cboTendon");
      EXPECT_EQ(list->itemText(0), QStringLiteral("(新規登録)"));
      ft::Click(d, "OKButton");  // no name yet
      EXPECT_TRUE(d->isVisible());
      C<forms::TextBox>(d, "imTxtTen")->SetText(QStringLiteral("ABC"));
      Edit(C<forms::Grid>(d, "sprType"), 1, 1, QStringLiteral("φ17.8"));
      Png(d, "cdlgS10_user_member.png");
      ft::Click(d, "OKButton");
    };
    ft::OnNextModal(step);
    ft::Click(w, "cmdEntry");
    auto* members = C<QComboBox>(w, "cboTendon");
    EXPECT_EQ(members->itemText(members->count() - 1), QStringLiteral("ABC"));
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSKikaku(user);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("鋼材名が入力されていません。\n鋼材名は必ず入力してください。"));
  ASSERT_TRUE(basAnchor::LoadTmstMaster());
  ASSERT_TRUE(tendonspec::SetCategory(user));
  const std::vector<std::string> members = tendonspec::MemberList(false);
  ASSERT_FALSE(members.empty());
  EXPECT_EQ(members.back(), "ABC");
  tendonspec::SelectMember(static_cast<int16_t>(members.size() - 1));
  EXPECT_EQ(tendonspec::MemberRow().MT_STA[0].MT_STANAME, "φ17.8");
}

// The drilling-type names: written to the member's row; the diameter grid's
// headers follow.
TEST_F(CatalogueDialogsTest, DrillTypeNamesAreWrittenAndHeadTheGrid) {
  ft::OnNextModal([](QWidget* w) {
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("削孔種名設定"));
      auto* g = C<forms::Grid>(d, "vaSpread1");
      EXPECT_EQ(g->GetText(2, 0), "2");
      Edit(g, 2, 1, QStringLiteral("二重管"));
      Edit(g, 2, 2, QStringLiteral("ロータリー"));
      ft::Click(d, "OKButton");
    });
    ft::Click(w, "cmdEntry");
    EXPECT_EQ(C<forms::Grid>(w, "vaSpread1")->GetText(5, 0), "二重管\nロータリー");
    ft::Click(w, "CancelButton");
  });
  ancwindows::mnuSSaku(0);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  const basDB_TMST::typTMSTREC shown = tendonspec::MemberRow();
  ASSERT_TRUE(basAnchor::LoadTmstMaster());
  EXPECT_EQ(tendonspec::MemberRow().MT_TYPNAME[1][0], "二重管");
  EXPECT_EQ(tendonspec::MemberRow().MT_TYPNAME, shown.MT_TYPNAME);
}

}  // namespace
