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

// The cell types of each method's grid keep what its column may hold: per
// member, the cells typed (taken or kept out), the grid's headings and
// hidden columns, and what OK leaves in the working list.
TEST_F(CatalogueDialogsTest, EachMethodsGridTakesOnlyItsColumnsValues) {
  using Rec = basDB_TENDON::typTENDONREC;
  struct Typed {
    int col, row;
    const char* text;
    const char* shown;  // the cell afterwards
  };
  struct Case {
    int16_t me;
    int steel;  // the steel type selected before the button
    const char* grid;
    std::vector<std::pair<int, const char*>> headers;
    std::vector<int> hidden;
    const char* comment;
    std::vector<Typed> typed;
    std::function<void(const std::array<Rec, tendonspec::kListRows>&)> check;
  };
  const std::vector<Case> cases = {
      // Type P: metres in the table, millimetres in the grid.
      {16, 0, "vaSpread1", {{3, "支圧体長\n(mm)"}}, {4}, "※芯抜き閉塞長の最大値は、P300 , P400：2.0 m とする。",
       {{3, 1, "2000", "2000"}, {2, 2, "10000", "314.20"}, {2, 3, "9999.99", "9999.99"}},
       [](const auto& l) {
         EXPECT_FLOAT_EQ(l[0].sngTdSslShiatutai, 2.0f);
         EXPECT_FLOAT_EQ(l[1].sngTdSslF, 314.2f);
         EXPECT_FLOAT_EQ(l[2].sngTdSslF, 9999.99f);
       }},
      {15, 0, "vaSpread1", {{3, "拡径前支圧体長\n(mm) LM1=L+L2"}}, {4},
       "※芯抜き閉塞長の最大値は、35M：1.5 m / 70M：2.0 m とする。", {{2, 1, "", ""}},
       [](const auto& l) { EXPECT_EQ(l[0].sngTdSslF, 0.0f); }},
      // SSL-CE: ds in whole millimetres up to 999; L2 up to 999.
      {7, 0, "vaSpread1", {{3, "耐荷体付着長\nL3 (mm)"}}, {}, nullptr,
       {{4, 1, "150", "150"}, {4, 2, "12.5", "13"}, {2, 3, "1000", "800"}, {2, 4, "999", "999"}},
       [](const auto& l) {
         EXPECT_FLOAT_EQ(l[0].sngTdSslDs, 150.0f);
         EXPECT_FLOAT_EQ(l[1].sngTdSslDs, 12.7f);  // the refused entry leaves the stored value
         EXPECT_EQ(l[2].intTdSslL2, 800);
         EXPECT_EQ(l[3].intTdSslL2, 999);
       }},
      // QSA: ds with one decimal up to 99.9; column 3 still edits L3.
      {20, 0, "vaSpread1", {{3, "耐荷体付着長\nL2 (mm)"}}, {2}, nullptr,
       {{4, 1, "150", "12.7"}, {4, 2, "12.5", "12.5"}, {3, 3, "9999", "9999"}},
       [](const auto& l) {
         EXPECT_FLOAT_EQ(l[0].sngTdSslDs, 12.7f);
         EXPECT_FLOAT_EQ(l[1].sngTdSslDs, 12.5f);
         EXPECT_EQ(l[2].intTdSslL3, 9999);
         EXPECT_EQ(l[2].intTdSslL2, 800);
       }},
      // RSI on the second steel type: no manchette column; a dt of 0 is empty.
      {17, 1, "vaSpread1", {{2, "ｲﾝｼﾞｪｸｼｮﾝ\nﾊﾟｲﾌﾟ内径\rdt(mm)"}}, {3, 4}, nullptr,
       {{2, 1, "1000", ""}, {2, 3, "999.9", "999.9"}},
       [](const auto& l) {
         EXPECT_EQ(l[0].sngTdRsiDt, 0.0f);
         EXPECT_FLOAT_EQ(l[2].sngTdRsiDt, 999.9f);
       }},
      // Wedge, seven tendons: rows 1 to 4 whole millimetres up to 9999, the
      // others one decimal up to 999.9.
      {19, 0, "SprdList", {{2, "先端固定長\r(mm)"}}, {}, nullptr,
       {{2, 1, "9999", "9999"}, {2, 2, "10000", "500"}, {2, 5, "12.5", "12.5"}, {2, 7, "1000", "500.0"},
        {2, 4, "", ""}},
       [](const auto& l) {
         EXPECT_FLOAT_EQ(l[0].sngTdSentanLen, 9999.0f);
         EXPECT_FLOAT_EQ(l[1].sngTdSentanLen, 500.0f);
         EXPECT_EQ(l[3].sngTdSentanLen, 0.0f);
         EXPECT_FLOAT_EQ(l[4].sngTdSentanLen, 12.5f);
         EXPECT_FLOAT_EQ(l[6].sngTdSentanLen, 500.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.me);
    ft::ScriptMsgBox(std::vector<int>(c.typed.size(), forms::vbOK));
    ft::OnNextModal([&](QWidget* w) {
      auto* members = C<QComboBox>(w, "cboTendon");
      for (int i = 0; i < members->count() && tendonspec::MemberRow().MT_MECODE != c.me; ++i) {
        members->setCurrentIndex(i);
        emit members->activated(i);
      }
      ASSERT_EQ(tendonspec::MemberRow().MT_MECODE, c.me);
      if (c.steel != 0) C<QRadioButton>(w, ("optType(" + std::to_string(c.steel) + ")").c_str())->click();
      auto& list = tendonspec::S().usrTendonList;
      list[0].sngTdSslShiatutai = 1.5f;
      list[0].sngTdRsiDt = 0;
      ft::OnNextModal([&](QWidget* d) {
        auto* g = C<forms::Grid>(d, c.grid);
        ASSERT_EQ(g->MaxRows(), 7);
        if (c.me == 16) {
          EXPECT_EQ(g->GetText(3, 1), "1500");
        }
        if (c.me == 17) {
          EXPECT_EQ(g->GetText(2, 1), "");
        }
        for (const auto& [col, text] : c.headers) EXPECT_EQ(g->GetText(col, 0), text);
        for (int h : c.hidden) EXPECT_TRUE(g->ColHidden(h)) << h;
        if (c.comment) {
          EXPECT_EQ(C<QLabel>(d, "LblComment")->text(), QString::fromUtf8(c.comment));
        }
        for (const Typed& t : c.typed) {
          Edit(g, t.col, t.row, QString::fromUtf8(t.text));
          EXPECT_EQ(g->GetText(t.col, t.row), t.shown) << t.col << "," << t.row << " " << t.text;
        }
        ft::Click(d, "OKButton");
      });
      ft::Click(C<QPushButton>(w, "cmdSub"));
      c.check(list);
      ft::Click(w, "CancelButton");
    });
    ancwindows::mnuSKikaku(0);
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    ft::ResetModal();
  }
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

// Three more openings of the member-name dialog: a second member registered
// after the first, a rename onto the first's name refused, then the first
// deleted after its question; the list of the tendon data dialog follows.
TEST_F(CatalogueDialogsTest, ASecondUserMemberIsRegisteredAndTheFirstDeleted) {
  const int16_t user = UserMenu();
  ASSERT_GE(user, 0);
  // Opens the member dialog on the member named `shown` (item 0 when none)
  // and runs act; returns the member list afterwards.
  auto round = [&](const QString& shown, std::function<void(QWidget*)> act) {
    QStringList after;
    ft::OnNextModal([&](QWidget* w) {
      auto* members = C<QComboBox>(w, "cboTendon");
      const int at = members->findText(shown);
      if (at >= 0) {
        members->setCurrentIndex(at);
        emit members->activated(at);
      }
      ft::OnNextModal(act);
      ft::Click(w, "cmdEntry");
      for (int i = 0; i < members->count(); ++i) after << members->itemText(i);
      ft::Click(w, "CancelButton");
    });
    ancwindows::mnuSKikaku(user);
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    return after;
  };
  auto name = [](const char* text) {
    return [text](QWidget* d) {
      auto* list = C<QComboBox>(d, "cboTendon");
      list->setCurrentIndex(0);
      emit list->activated(0);
      C<forms::TextBox>(d, "imTxtTen")->SetText(QString::fromUtf8(text));
      ft::Click(d, "OKButton");
      EXPECT_FALSE(d->isVisible());
    };
  };
  // The delivered category has no member yet.
  EXPECT_EQ(round(QString(), [](QWidget* d) { ft::Click(d, "CancelButton"); }), QStringList({"(未登録)"}));
  EXPECT_EQ(round(QString(), name("ABC")), QStringList({"ABC"}));
  EXPECT_EQ(round(QString(), name("DEF")), QStringList({"ABC", "DEF"}));
  ft::ScriptMsgBox({forms::vbOK});
  round(QStringLiteral("DEF"), [](QWidget* d) {
    EXPECT_EQ(C<QComboBox>(d, "cboTendon")->currentText(), QStringLiteral("DEF"));
    C<forms::TextBox>(d, "imTxtTen")->SetText(QStringLiteral("ABC"));
    ft::Click(d, "OKButton");
    EXPECT_TRUE(d->isVisible());
    ft::Click(d, "CancelButton");
  });
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("同一の鋼材が既に登録されています。\n再度確認してください。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("入力エラー"));
  ft::ScriptMsgBox({forms::vbOK});
  auto erase = [](QWidget* d) {
    C<forms::TextBox>(d, "imTxtTen")->SetText(QString());
    ft::Click(d, "OKButton");
  };
  EXPECT_EQ(round(QStringLiteral("ABC"), erase), QStringList({"DEF"}));
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
  EXPECT_EQ(ft::ShownMsgBoxes()[1].text, QStringLiteral("削除してよろしいですか。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[1].title, QStringLiteral("削除確認"));
  // The master read again holds the same: DEF listed, ABC a deleted row.
  ASSERT_TRUE(basAnchor::LoadTmstMaster());
  ASSERT_TRUE(tendonspec::SetCategory(user));
  EXPECT_EQ(tendonspec::MemberList(false), std::vector<std::string>({"DEF"}));
  // The last member deleted: the category is empty again.
  ft::ScriptMsgBox({forms::vbOK});
  EXPECT_EQ(round(QStringLiteral("DEF"), erase), QStringList({"(未登録)"}));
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
