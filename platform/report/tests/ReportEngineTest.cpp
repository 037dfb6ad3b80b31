#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/report/Report.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "platform/testsupport/Damage.h"

using namespace report;

namespace {

// Two forms: a block with a numbered field, a text field and a picture, and
// a two-page form.
constexpr const char* kBlock = R"(# a block of the report
form 明細.jfm
page 1 size 18000 2500
text 0 0 3000 500 font=ＭＳ明朝 size=10.5 : 設計アンカー力
field Td 3000 0 2000 500 size=10.5 align=right format="0.00"
field 名前 5000 0 1000 500 size=10
field 生 6000 0 2000 500
image 図 8000 0 3000 2000
line 0 2400 18000 2400 width=20
box 0 0 18000 2500
)";
constexpr const char* kTwoPages = R"(page 1 size 21000 29700
field PG 10000 28500 1000 500 align=center
page 2 size 21000 29700
field 注 1000 1000 5000 500
)";

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace reportenginetest {

struct Fixture : ::testing::Test {
  testsupport::TempDir dir;
  void SetUp() override {
    ClearFormCache();
    testsupport::WriteAll(dir.Path() / "明細.jfm", kBlock);
    testsupport::WriteAll(dir.Path() / "PG.jfm", kTwoPages);
    testsupport::WriteAll(dir.Path() / "pic.png", "not checked here");
  }
  ReportEngine Engine() {
    ReportEngine e;
    e.FormPath(dir.Str() + "\\");
    return e;
  }
};

}  // namespace reportenginetest

using reportenginetest::Fixture;

namespace {

int32_t Raised(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::VbError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace

TEST_F(Fixture, FormTextReadsBackToTheSameForm) {
  const Form f = ParseForm(kBlock);
  EXPECT_EQ(f.name, "明細.jfm");
  ASSERT_EQ(f.pages.size(), 1u);
  const FormPage& p = f.pages[0];
  EXPECT_EQ(p.height, 2500);
  ASSERT_EQ(p.items.size(), 7u);
  EXPECT_EQ(p.items[0].text, "設計アンカー力");
  const FormItem* td = p.Field("Td");
  ASSERT_NE(td, nullptr);
  EXPECT_EQ(td->format, "0.00");
  EXPECT_EQ(td->align, 2);
  // a line keeps its end point
  EXPECT_EQ(p.items[5].x + p.items[5].w, 18000);
  const Form again = ParseForm(FormToText(f));
  EXPECT_EQ(FormToText(again), FormToText(f));
}

TEST_F(Fixture, DamagedFormsAreRefusedNamingTheLine) {
  const char* bad[] = {
      "",                                        // no page
      "text 0 0 10 10 : before any page",        // item before page
      "page 1\nfield 0 0 10 10",                 // field without a name
      "page 1\nfield A 0 0 10",                  // missing height
      "page 1\nfield A 0 0 -10 10",              // negative size
      "page 1\nfield A 0 0 10 10 align=middle",  // unknown alignment
      "page 1\nfield A x 0 10 10",               // not a number
      "page 1\nfield A 0 0 10 10 size=0",        // no size
      "page 0",                                  // page number
      "page 1\ncircle 0 0 1 1",                  // unknown item
      "page 1\nfield A 0 0 10 10 : text",        // text on a field
      "page 1\ntext 0 0 1 1 font=\"open",        // open quote
  };
  for (const char* b : bad) {
    try {
      ParseForm(b, "x.jfm");
      ADD_FAILURE() << "accepted: " << b;
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), errFormFile) << b;
      EXPECT_NE(e.Description().find("x.jfm"), std::string::npos) << b;
    }
  }
}

TEST_F(Fixture, FormReaderSurvivesRandomDamage) {
  std::mt19937 rng(testsupport::FuzzSeed(7));
  const std::string good = kBlock;
  for (int i = 0; i < testsupport::FuzzCases(2000); ++i) {
    std::string s = good;
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int k = 0; k < edits; ++k) {
      const size_t at = rng() % s.size();
      switch (rng() % 3) {
        case 0: s[at] = static_cast<char>(rng()); break;
        case 1: s.erase(at, 1 + rng() % 8); break;
        default: s.insert(at, 1, static_cast<char>(rng())); break;
      }
      if (s.empty()) s = "x";
    }
    try {
      ParseForm(s);
    } catch (const vb::VbError& e) {
      ASSERT_EQ(e.Number(), errFormFile);
    }
  }
}

// A form at its bounds reads; one element more, or a file over the size
// bound (sparse: no disk is taken), is damage, refused naming the form. A
// file that fits but is not the form it says (a folder, nothing) is refused
// as damage too.
TEST_F(Fixture, FormsPastTheirBoundsAreRefusedAsDamage) {
  std::string full = "page 1 size 21000 29700\n";
  for (size_t i = 1; i < kMaxFormElements; ++i) full += "box 0 0 1 1\n";
  EXPECT_EQ(ParseForm(full, "full.jfm").pages[0].items.size(), kMaxFormElements - 1);
  try {
    ParseForm(full + "form named.jfm\nbox 0 0 1 1\n", "over.jfm");
    ADD_FAILURE() << "a form of one element past the bound was read";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), errFormFile);
    EXPECT_NE(e.Description().find("over.jfm の " + std::to_string(kMaxFormElements + 2) + " 行目"), std::string::npos)
        << e.Description();
    EXPECT_NE(e.Description().find("要素が多すぎます"), std::string::npos) << e.Description();
  }
  struct Case {
    const char* name;
    uintmax_t size;
    const char* says;
  };
  const Case cases[] = {
      {"over.jfm", kMaxFormBytes + 1, "が大きすぎます"},
      {"over 4 GB.jfm", (uintmax_t{1} << 32) + 1, "が大きすぎます"},
      {"empty.jfm", 0, "page がない"},
  };
  for (const Case& c : cases) {
    testsupport::WriteAll(dir.Path() / c.name, "");
    std::filesystem::resize_file(dir.Path() / c.name, c.size);
    try {
      LoadForm((dir.Path() / c.name).string());
      ADD_FAILURE() << c.name << " was read";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), errFormFile) << c.name;
      EXPECT_NE(e.Description().find(c.name), std::string::npos) << e.Description();
      EXPECT_NE(e.Description().find(c.says), std::string::npos) << e.Description();
    }
  }
  std::filesystem::create_directory(dir.Path() / "folder.jfm");
  EXPECT_EQ(Raised([&] { LoadForm((dir.Path() / "folder.jfm").string()); }), errFormFile);
  // What was refused is not kept: the same path read again once mended.
  testsupport::WriteAll(dir.Path() / "over.jfm", kTwoPages);
  EXPECT_EQ(LoadForm((dir.Path() / "over.jfm").string())->pages.size(), 2u);
}

TEST_F(Fixture, FieldsAreWrittenByTheirFormatAndEmptyAgainAfterEachDraw) {
  ReportEngine e = Engine();
  e.Start();
  e.TopMargin = 1000;
  e.FormName("明細.jfm");
  // The field's format rounds the decimal value half away from zero: the
  // double 2.675 lies below the tie but is written 2.68.
  EXPECT_EQ(e.SetFieldText("Td", 2.675), kOk);
  EXPECT_EQ(e.SetFieldText("名前", "斜面"), kOk);
  // A number without a field format takes its shortest form; a Single its 7 digits.
  EXPECT_EQ(e.SetFieldText("生", 0.1f), kOk);
  EXPECT_EQ(e.SetFieldText("無い", "x"), errNoField);
  EXPECT_EQ(e.SetFieldText("図", "x"), errNoField);  // a picture field takes no text
  EXPECT_EQ(e.SetFieldImage("図", dir.Str() + "/pic.png"), kOk);
  EXPECT_EQ(e.SetFieldImage("図", dir.Str() + "/missing.png"), errImageFile);
  e.DrawForm();
  e.TopMargin = 3500;
  e.DrawForm();  // the same form again, fields empty
  e.End();
  const PageList& pl = e.Pages();
  ASSERT_EQ(pl.pages.size(), 1u);
  auto forms = pl.pages[0].FormsNamed("明細.jfm");
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(*forms[0]->FieldText("Td"), "2.68");
  EXPECT_EQ(*forms[0]->FieldText("名前"), "斜面");
  EXPECT_EQ(*forms[0]->FieldText("生"), "0.1");
  EXPECT_EQ(forms[0]->top, 1000);
  EXPECT_EQ(forms[0]->images.size(), 1u);
  EXPECT_TRUE(forms[1]->fields.empty());
  EXPECT_EQ(forms[1]->top, 3500);
}

// The guard sits where every report writes its numbers: the engine's
// fields (a number or a text another layer formatted) and the number text
// of the reports; 0 and ordinary negatives print as they are.
TEST(NotEnteredGuard, NumbersAndFormattedTextsOfTheSentinels) {
  struct Case {
    double v;
    const char* fmt;
    const char* text;
  };
  const Case cases[] = {{vb::kNotEnteredSng, "0.00", ""}, {vb::kNotEnteredDbl, "##0", ""},
                        {static_cast<double>(vb::kNotEnteredSng), "", ""}, {-1e37, "0", ""},
                        {0, "0.00", "0.00"}, {-12.5, "##0.0", "-12.5"}, {-9.0e10, "0", "-90000000000"}};
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.v, c.fmt), c.text) << c.v << " " << c.fmt;
  EXPECT_EQ(NumberText(vb::kNotEnteredSng, "0.00"), "");
  EXPECT_TRUE(IsNotEnteredText(vb::Format(static_cast<double>(vb::kNotEnteredSng), "0.00")));
  EXPECT_TRUE(IsNotEnteredText(" " + vb::Format(static_cast<double>(vb::kNotEnteredSng), "##0") + "   "));
  EXPECT_FALSE(IsNotEnteredText("123456789012345678901234567890 本"));
  EXPECT_FALSE(IsNotEnteredText("-90000000000"));
  EXPECT_FALSE(IsNotEnteredText(""));
}

TEST_F(Fixture, NotEnteredValuesSetIntoAFieldLeaveItEmpty) {
  ReportEngine e = Engine();
  e.Start();
  e.FormName("明細.jfm");
  EXPECT_EQ(e.SetFieldText("Td", vb::kNotEnteredSng), kOk);
  EXPECT_EQ(e.SetFieldText("生", vb::kNotEnteredDbl), kOk);
  EXPECT_EQ(e.SetFieldText("名前", vb::Format(static_cast<double>(vb::kNotEnteredSng), "0.0")), kOk);
  e.DrawForm();
  e.End();
  const PlacedForm* f = e.Pages().pages[0].FormsNamed("明細.jfm")[0];
  EXPECT_EQ(*f->FieldText("Td"), "");
  EXPECT_EQ(*f->FieldText("生"), "");
  EXPECT_EQ(*f->FieldText("名前"), "");
}

TEST_F(Fixture, TextWiderThanItsFieldIsSetAndTolerated) {
  ReportEngine e = Engine();
  e.Start();
  e.FormName("明細.jfm");
  // 名前 is 10 mm wide at 10 pt: two full-width characters (7 mm) fit, four do not.
  EXPECT_EQ(e.SetFieldText("名前", "ab"), kOk);
  EXPECT_EQ(e.SetFieldText("名前", "アンカー体長"), errTextOverflow);
  e.DrawForm();
  e.End();
  EXPECT_EQ(*e.Pages().pages[0].Field("明細.jfm", "名前"), "アンカー体長");
}

TEST_F(Fixture, NumberedCopiesStopAtTheFirstCopyTheFormLacks) {
  // Copies 1 and 2 exist, 3 is missing, 4 exists but must stay empty; the
  // second copy is too narrow for the text (tolerated, still a copy).
  testsupport::WriteAll(dir.Path() / "copies.jfm", R"(page 1 size 18000 1000
field Fs_1 0 0 3000 500
field Fs_2 3000 0 300 500
field Fs_4 9000 0 3000 500
)");
  ReportEngine e = Engine();
  e.Start();
  e.FormName("copies.jfm");
  EXPECT_EQ(e.SetFieldCopies("Fs", "2.50"), 2);
  e.DrawForm();
  e.FormName("copies.jfm");
  EXPECT_EQ(e.SetFieldCopies("なし", "x"), 0);
  e.DrawForm();
  e.End();
  const PlacedForm& f = e.Pages().pages[0].forms[0];
  ASSERT_NE(f.FieldText("Fs_2"), nullptr);
  EXPECT_EQ(*f.FieldText("Fs_1"), "2.50");
  EXPECT_EQ(*f.FieldText("Fs_2"), "2.50");
  EXPECT_EQ(f.FieldText("Fs_4"), nullptr);
  EXPECT_TRUE(e.Pages().pages[0].forms[1].fields.empty());
}

TEST_F(Fixture, PagesOfAMultiPageFormAndRectanglesOfFields) {
  ReportEngine e = Engine();
  e.Start();
  e.FormName("PG.jfm");
  e.PageNo = 2;
  EXPECT_EQ(e.SetFieldText("PG", "1"), errNoField);  // PG is on page 1
  EXPECT_EQ(e.SetFieldText("注", "x"), kOk);
  e.fieldName = "注";
  EXPECT_EQ(e.FieldSx(), 1000);
  EXPECT_EQ(e.FieldEy(), 1500);
  e.FormScale = 50;
  e.LeftMargin = 100;
  e.TopMargin = 200;
  e.FontSize = 120;
  e.DrawText(e.FieldSx(), e.FieldSy(), e.FieldEx(), e.FieldEy(), 0, 0, 2, 0, 0, 0, 0, "l");
  e.DrawForm();
  e.PageNo = 3;
  EXPECT_EQ(Raised([&] { e.DrawForm(); }), errFormPage);
  e.NewPage();
  e.PageNo = 1;
  e.DrawForm();
  e.NewPage();  // a page begun but never drawn on is not a page
  EXPECT_EQ(e.PageCount(), 2);
  e.End();
  ASSERT_EQ(e.Pages().pages.size(), 2u);
  const PlacedText& t = e.Pages().pages[0].texts.at(0);
  // the rectangle is scaled about the form's origin
  EXPECT_DOUBLE_EQ(t.x1, 100 + 500);
  EXPECT_DOUBLE_EQ(t.y2, 200 + 750);
  EXPECT_DOUBLE_EQ(t.size, 6);
  EXPECT_EQ(t.align, 1);
}

TEST_F(Fixture, EngineFailuresRaiseTheirNumbers) {
  ReportEngine e = Engine();
  EXPECT_EQ(Raised([&] { e.FormName("無い.jfm"); }), errFormFile);
  e.FormName("明細.jfm");
  EXPECT_EQ(Raised([&] { e.DrawForm(); }), errNoJob);
  EXPECT_EQ(Raised([&] { e.NewPage(); }), errNoJob);
  EXPECT_EQ(Raised([&] { e.End(); }), errNoJob);
  e.Start();
  EXPECT_EQ(Raised([&] { e.Start(); }), errJobOpen);
  e.DrawForm();
  e.AbortDoc();
  EXPECT_FALSE(e.InJob());
  EXPECT_TRUE(e.Pages().pages.empty());
  // After Start the paper is A4 in 1/10 mm, or what the printer mode names.
  e.Start();
  EXPECT_EQ(e.PaperWidth(), 2100);
  EXPECT_EQ(e.PaperHeight(), 2970);
  e.AbortDoc();
  e.PrinterDevMode = "2,9,2970,2100,,,1,,1,,,1,";
  e.Start();
  EXPECT_EQ(e.PaperWidth(), 2970);
  e.AbortDoc();
}

namespace {
struct FakeHost : IOutputHost {
  bool cancel = false;
  int16_t from = 0, to = 0;
  PrintSetup seen;
  int printed = -1;
  bool BeginPrint(PrintSetup& s) override {
    seen = s;
    if (from) s.fromPage = from;
    if (to) s.toPage = to;
    return !cancel;
  }
  void Print(const PageList& p, const PrintSetup&) override { printed = static_cast<int>(p.pages.size()); }
  void WritePdf(const PageList&, const std::string&) override {}
};
}  // namespace

TEST_F(Fixture, PrintingAsksTheHostForTheRangeAndReportsACancel) {
  ReportEngine e = Engine();
  e.OutDevice = DevicePrinter;
  e.SetPrinter = 2;
  e.MaxPage = 5;
  e.ToPage = 5;
  // no printer at all is an error, not silence
  IOutputHost* old = SetOutputHost(nullptr);
  EXPECT_EQ(Raised([&] { e.Start(); }), errNoPrinter);
  FakeHost host;
  SetOutputHost(&host);
  host.from = 2;
  host.to = 3;
  e.Start();
  EXPECT_TRUE(host.seen.showDialog);
  EXPECT_EQ(host.seen.toPage, 5);
  EXPECT_EQ(e.FromPage, 2);
  EXPECT_EQ(e.ToPage, 3);
  e.FormName("明細.jfm");
  e.DrawForm();
  e.End();
  EXPECT_EQ(host.printed, 1);
  host.cancel = true;
  EXPECT_EQ(Raised([&] { e.Start(); }), errCancelled);
  EXPECT_FALSE(e.InJob());
  SetOutputHost(old);
}

TEST_F(Fixture, WorkFileKeepsEveryPageFieldAndText) {
  ReportEngine e = Engine();
  e.OutDevice = DeviceWorkFile;
  e.ImageFileName = dir.Str() + "/jfmWork.rdf";
  e.Start();
  e.FormName("明細.jfm");
  e.SetFieldText("Td", 12.5);
  e.SetFieldText("名前", "改行\r\nと 空白");
  e.DrawForm();
  e.NewPage();
  e.FormName("PG.jfm");
  e.SetFieldText("PG", int32_t{2});
  e.DrawText(0, 0, 100, 100, 0, 0, 0, 0, 0, 0, 0, "ℓ");
  e.DrawForm();
  e.End();
  const PageList back = ReadWorkFile(e.ImageFileName);
  EXPECT_EQ(WorkFileBytes(back), WorkFileBytes(e.Pages()));
  ASSERT_EQ(back.pages.size(), 2u);
  EXPECT_EQ(*back.pages[0].Field("明細.jfm", "名前"), "改行\r\nと 空白");
  EXPECT_EQ(*back.pages[1].Field("PG.jfm", "PG"), "2");
  EXPECT_NE(back.pages[1].forms[0].Page(), nullptr);
}

// A field that stands on a form twice reads, where it was handed a number,
// in each item's own format: a value line "15.0" and a formula line
// "・cos(15.0)" of the same angle. A text, or an item in the first one's
// format, reads as the first; the page keeps the texts through its work file.
TEST_F(Fixture, AFieldStandingTwiceReadsInEachItemsOwnFormat) {
  testsupport::WriteAll(dir.Path() / "角.jfm", R"F(page 1 size 18000 1500
field 角 3000 0 1500 500 align=right format="0.0"
field 段 1000 1000 2000 500 align=right
field 角 3000 1000 2500 500 format="・cos(0.0)"
field 角 6000 1000 2500 500 format="0.0"
)F");
  ReportEngine e = Engine();
  e.OutDevice = DeviceWorkFile;
  e.ImageFileName = dir.Str() + "/jfmWork.rdf";
  e.Start();
  e.FormName("角.jfm");
  e.SetFieldText("角", "－");
  e.SetFieldText("角", 15.0f);
  e.SetFieldText("段", int32_t{2});
  e.DrawForm();
  e.SetFieldText("角", 15.0f);
  e.SetFieldText("角", "－");
  e.DrawForm();
  e.SetFieldText("角", vb::kNotEnteredSng);
  e.DrawForm();
  e.End();
  const PageList back = ReadWorkFile(e.ImageFileName);
  for (const PageList* pl : {&e.Pages(), &back}) {
    ASSERT_EQ(pl->pages.size(), 1u);
    const auto forms = pl->pages[0].FormsNamed("角.jfm");
    ASSERT_EQ(forms.size(), 3u);
    const auto& items = forms[0]->Page()->items;
    ASSERT_EQ(items.size(), 4u);
    const auto text = [&](size_t form, size_t item) {
      const std::string* t = forms[form]->ItemText(forms[form]->Page()->items[item]);
      return t ? *t : std::string("<none>");
    };
    EXPECT_EQ(*forms[0]->FieldText("角"), "15.0");
    EXPECT_EQ(text(0, 0), "15.0");
    EXPECT_EQ(text(0, 1), "2");
    EXPECT_EQ(text(0, 2), "・cos(15.0)");
    EXPECT_EQ(text(0, 3), "15.0");
    for (size_t i : {0u, 2u, 3u}) EXPECT_EQ(text(1, i), "－") << i;
    for (size_t i : {0u, 2u, 3u}) EXPECT_EQ(text(2, i), "") << i;
  }
}

TEST_F(Fixture, WorkFileReaderRefusesDamageWithoutCrashing) {
  ReportEngine e = Engine();
  e.Start();
  e.FormName("明細.jfm");
  e.SetFieldText("Td", 1.0);
  e.DrawForm();
  e.End();
  const std::string good = WorkFileBytes(e.Pages());
  // a count the rest of the file cannot hold, a string longer than the file
  for (std::string bad : {std::string("KVRDF1 paper 21000 29700 pages 99999999 end"),
                          good.substr(0, good.size() / 2), std::string("KVRDF1 paper 1 1 pages 0 end")}) {
    EXPECT_EQ(Raised([&] { ParseWorkFile(bad); }), errWorkFile);
  }
  std::mt19937 rng(testsupport::FuzzSeed(11));
  for (int i = 0; i < testsupport::FuzzCases(2000); ++i) {
    std::string s = good;
    for (int k = 0; k < 3; ++k) {
      const size_t at = rng() % s.size();
      if (rng() % 2) s[at] = static_cast<char>('0' + rng() % 10);
      else s.erase(at, 1 + rng() % 4);
      if (s.empty()) s = "x";
    }
    try {
      ParseWorkFile(s);
    } catch (const vb::VbError& ex) {
      ASSERT_EQ(ex.Number(), errWorkFile);
    }
  }
}

// A fixed text lying under a field prints together with whatever the field
// is given (a sample value, or a letter the code sets in its own font): no
// delivered form has one.
TEST(DeliveredForms, NoFixedTextLiesUnderAField) {
  namespace fs = std::filesystem;
  auto within = [](const FormItem& a, const FormItem& b) {  // a inside b
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  };
  int forms = 0;
  for (const auto& entry : fs::recursive_directory_iterator(testsupport::DeliveredProgramDir())) {
    if (entry.path().extension() != ".jfm") continue;
    ++forms;
    const Form f = ParseForm(testsupport::ReadAll(entry.path()), entry.path().filename().string());
    for (const FormPage& p : f.pages) {
      for (const FormItem& field : p.items) {
        if (field.kind != ItemKind::Field) continue;
        for (const FormItem& text : p.items) {
          if (text.kind != ItemKind::Text) continue;
          EXPECT_FALSE(within(text, field) || within(field, text))
              << entry.path().filename().string() << " page " << p.pageNo << ": 「" << text.text
              << "」 under field " << field.name;
        }
      }
    }
  }
  EXPECT_GT(forms, 100);  // the forms of every report are delivered
}
