#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>

#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/forms/Testing.h"
#include "platform/print/Printer.h"
#include "platform/report/ReportView.h"
#include "platform/report/tests/PreviewCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/word/Word.h"
#include "platform/testsupport/MissingLibrary.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

using namespace report;

namespace {

constexpr const char* kForm = R"(page 1 size 21000 3000
box 1000 1000 19000 2000 width=30
text 1500 1200 8000 800 size=14 : アンカーの設計計算報告書
field 値 12000 1200 5000 800 size=14 align=right format="0.00"
)";

PageList TwoPages(const testsupport::TempDir& dir) {
  testsupport::WriteAll(dir.Path() / "head.jfm", kForm);
  ReportEngine e;
  e.FormPath(dir.Str() + "/");
  e.Start();
  e.FormName("head.jfm");
  e.SetFieldText("値", 123.456);
  e.DrawForm();
  e.NewPage();
  e.TopMargin = 5000;
  e.FormName("head.jfm");
  e.DrawForm();
  e.End();
  return e.TakePages();
}

// Share of non-white pixels in a rectangle of the image.
double Ink(const QImage& img, QRect r) {
  int n = 0, ink = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x, ++n)
      if (qGray(img.pixel(x, y)) < 160) ++ink;
  return n ? static_cast<double>(ink) / n : 0;
}

// Four pages; page i carries the form 50 mm lower than page i - 1, so a
// printed page tells which one it was.
PageList FourPages(const testsupport::TempDir& dir) {
  testsupport::WriteAll(dir.Path() / "head.jfm", kForm);
  ReportEngine e;
  e.FormPath(dir.Str() + "/");
  e.Start();
  for (int i = 0; i < 4; ++i) {
    if (i) e.NewPage();
    e.TopMargin = 5000.0 * i;
    e.FormName("head.jfm");
    e.DrawForm();
  }
  e.End();
  return e.TakePages();
}

// Which of FourPages each page of a PDF is (0-based; -1 when none fits).
std::vector<int> PdfPageOrigins(const testsupport::TempDir& dir, const std::string& pdf) {
  const std::string prefix = (dir.Path() / "pp").string();
  const std::string cmd = "pdftoppm -r 48 -png '" + pdf + "' '" + prefix + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::vector<int> out;
  for (int n = 1;; ++n) {
    QImage img;
    for (const char* fmt : {"%s-%d.png", "%s-%02d.png"}) {
      const QString f = QString::asprintf(fmt, prefix.c_str(), n);
      if (img.load(f)) break;
    }
    if (img.isNull()) break;
    // 48 dpi: the title box of page i spans 10..30 mm down plus 50 mm per page.
    int origin = -1;
    for (int i = 0; i < 4; ++i) {
      const int y = static_cast<int>((15 + 50 * i) / 25.4 * 48);
      if (Ink(img, QRect(30, y - 2, 140, 4)) > 0.02) origin = origin == -1 ? i : -2;
    }
    out.push_back(origin);
  }
  return out;
}

int PdfPages(const std::string& pdf) {
  const std::string cmd = "pdfinfo '" + pdf + "' | sed -n 's/^Pages: *//p'";
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return -1;
  char buf[32] = {};
  const bool ok = fgets(buf, sizeof buf, f) != nullptr;
  pclose(f);
  return ok ? std::atoi(buf) : -1;
}

}  // namespace

TEST(ReportView, PagesAreDrawnWhereTheirFormsWerePlaced) {
  testsupport::TempDir dir;
  const PageList pl = TwoPages(dir);
  // 96 dpi at 100 %: 1/100 mm is 96/2540 px; A4 is 794 x 1123 px.
  const QImage p1 = PageImage(pl, 0, 100);
  EXPECT_EQ(p1.width(), 794);
  EXPECT_EQ(p1.height(), 1123);
  ASSERT_TRUE(SavePagePng(pl, 0, QString::fromStdString((dir.Path() / "p1.png").string())));
  // title text at 15..95 mm across, 12..20 mm down; the value right-aligned near 170 mm
  EXPECT_GT(Ink(p1, QRect(60, 46, 200, 28)), 0.03);
  EXPECT_GT(Ink(p1, QRect(560, 46, 80, 28)), 0.03);
  EXPECT_LT(Ink(p1, QRect(60, 300, 600, 300)), 0.001);  // nothing further down
  // page 2: the same form 50 mm lower, without the value
  const QImage p2 = PageImage(pl, 1, 100);
  EXPECT_LT(Ink(p2, QRect(60, 46, 200, 28)), 0.001);
  EXPECT_GT(Ink(p2, QRect(60, 235, 200, 28)), 0.03);
  EXPECT_LT(Ink(p2, QRect(560, 235, 80, 28)), 0.002);
}

TEST(ReportView, PdfHasEveryPageAndJapaneseText) {
  testsupport::TempDir dir;
  const PageList pl = TwoPages(dir);
  const std::string pdf = (dir.Path() / "out.pdf").string();
  WritePdf(pl, pdf);
  const std::string cmd = "pdfinfo '" + pdf + "' | grep -q '^Pages: *2$' && pdftotext '" + pdf +
                          "' - | grep -q 'アンカーの設計計算報告書'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  // an unwritable target is an error, not a silent success
  EXPECT_THROW(WritePdf(pl, (dir.Path() / "no" / "such" / "x.pdf").string()), vb::VbError);
}

TEST(ReportView, PrinterOutputGoesToThePdfNamedForHeadlessRuns) {
  testsupport::TempDir dir;
  const std::string pdf = (dir.Path() / "printed.pdf").string();
  setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
  InstallQtOutputHost();
  testsupport::WriteAll(dir.Path() / "head.jfm", kForm);
  ReportEngine e;
  e.FormPath(dir.Str() + "/");
  e.OutDevice = DevicePrinter;
  e.SetPrinter = 2;
  e.Start();
  e.FormName("head.jfm");
  e.DrawForm();
  e.End();
  unsetenv("KORVEL18_PRINT_PDF");
  EXPECT_EQ(QtOutputHost::LastPrintedPages(), 1);
  EXPECT_FALSE(testsupport::ReadAll(pdf).empty());
}

TEST(ReportView, PreviewWindowPagesThroughAWorkFile) {
  testsupport::TempDir dir;
  const std::string work = (dir.Path() / "jfmWork.rdf").string();
  WriteWorkFile(TwoPages(dir), work);
  PreviewWindow w(ReadWorkFile(work));
  EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
  w.show();
  EXPECT_EQ(w.lblPage->text(), QStringLiteral("P.1/2"));
  EXPECT_FALSE(w.cmdPrev->isEnabled());
  EXPECT_TRUE(w.cmdNext->isEnabled());
  w.cmdNext->click();
  EXPECT_EQ(w.lblPage->text(), QStringLiteral("P.2/2"));
  EXPECT_FALSE(w.cmdNext->isEnabled());
  // The window has no default button: Enter in the zoom list turns no page.
  {
    w.cboScale->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.cboScale, &enter);
    EXPECT_EQ(w.lblPage->text(), QStringLiteral("P.2/2"));
    EXPECT_TRUE(w.isVisible());
  }
  w.cboScale->setCurrentIndex(1);
  EXPECT_EQ(w.JiveViewCtrl1->ViewZoom(), 100);
  // the fitted zoom stays within 25 .. 150 however small the window
  w.resize(120, 120);
  EXPECT_EQ(w.FitZoom(2), 25);
  // white paper on grey
  previewcheck::ExpectWhitePageOnGrey(w);
}

TEST(ReportView, PrintDialogPrintsWhatItNames) {
  namespace ft = forms::testing;
  ft::ScriptSession session;
  testsupport::TempDir dir;
  const PageList pl = FourPages(dir);
  const std::string pdf = (dir.Path() / "chosen.pdf").string();
  // A PDF file, pages 2 to 3: exactly those two pages, in order.
  ft::ScriptPrintDialog({ft::PrintChoice{QString::fromStdString(pdf), {}, 2, 3, 1}});
  ASSERT_TRUE(PrintAllPages(pl, true));
  ASSERT_EQ(ft::ShownPrintDialogs().size(), 1u);
  EXPECT_EQ(ft::ShownPrintDialogs()[0].maxPage, 4);
  EXPECT_EQ(PdfPages(pdf), 2);
  EXPECT_EQ(PdfPageOrigins(dir, pdf), (std::vector<int>{1, 2}));
  EXPECT_FALSE(std::filesystem::exists(pdf + ".part"));

  // Two copies of page 4 through the engine's printer job, as the reports
  // print: the range is read back from the job after Start.
  testsupport::TempDir dir2;
  const std::string pdf2 = (dir2.Path() / "copies.pdf").string();
  ft::ScriptPrintDialog({ft::PrintChoice{QString::fromStdString(pdf2), {}, 4, 4, 2}});
  InstallQtOutputHost();
  ReportEngine e;
  testsupport::WriteAll(dir2.Path() / "head.jfm", kForm);
  e.FormPath(dir2.Str() + "/");
  e.OutDevice = DevicePrinter;
  e.SetPrinter = 2;
  e.MinPage = 1;
  e.MaxPage = e.ToPage = 4;
  e.Start();
  EXPECT_EQ(e.FromPage, 4);
  EXPECT_EQ(e.ToPage, 4);
  e.TopMargin = 15000;
  e.FormName("head.jfm");
  e.DrawForm();
  e.End();
  EXPECT_EQ(PdfPages(pdf2), 2);
  EXPECT_EQ(PdfPageOrigins(dir2, pdf2), (std::vector<int>{3, 3}));

  // A cancel prints nothing; a PDF that cannot be written is an error and
  // leaves nothing behind.
  ft::ScriptPrintDialog({std::nullopt});
  EXPECT_FALSE(PrintAllPages(pl, true));
  const std::string bad = (dir.Path() / "no" / "such" / "x.pdf").string();
  ft::ScriptPrintDialog({ft::PrintChoice{QString::fromStdString(bad), {}, 0, 0, 1}});
  try {
    PrintAllPages(pl, true);
    ADD_FAILURE() << "no error";
  } catch (const vb::VbError& err) {
    EXPECT_EQ(err.Number(), errOutput);
  }
  EXPECT_FALSE(std::filesystem::exists(bad));

  // Without a printer of the system, a print that asks nothing still offers
  // the dialog, where a PDF file can be chosen.
  if (!print::HaveSystemPrinter()) {
    const std::string pdf3 = (dir.Path() / "noprinter.pdf").string();
    ft::ScriptPrintDialog({ft::PrintChoice{QString::fromStdString(pdf3), {}, 0, 0, 1}});
    ASSERT_TRUE(PrintAllPages(pl, false));
    EXPECT_EQ(PdfPages(pdf3), 4);
  }
  EXPECT_EQ(session.Unused(), "");
}

// The toolkit's printing is a module loaded at the first print: one that
// cannot be loaded is a message naming it, the preview stays on its report,
// and the next print loads it and prints.
TEST(ReportView, APrintModuleThatCannotBeLoadedIsAMessageAndTheNextPrintTriesAgain) {
  testsupport::MissingLibrary missing(print::testing::LoadModuleFrom, "libkorvel-no-such-print.so", true);
  if (missing.LoadedBefore()) GTEST_SKIP() << "the module was loaded before: the case needs a process of its own";
  namespace ft = forms::testing;
  ft::ScriptSession session;
  testsupport::TempDir dir;
  PreviewWindow w(FourPages(dir));
  w.show();
  ft::ScriptMsgBox({forms::vbOK});
  w.CmdPrint->click();
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  const QString told = ft::ShownMsgBoxes()[0].text;
  EXPECT_TRUE(told.startsWith(QString::fromUtf8("印刷の機能を読み込めません。ライブラリ /"))) << told.toStdString();
  EXPECT_TRUE(told.contains(QString::fromUtf8("/libkorvel-no-such-print.so を読み込めません"))) << told.toStdString();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.lblPage->text(), QStringLiteral("P.1/4"));

  missing.Restore();
  const std::string pdf = (dir.Path() / "again.pdf").string();
  ft::ScriptPrintDialog({ft::PrintChoice{QString::fromStdString(pdf), {}, 0, 0, 1}});
  w.CmdPrint->click();
  EXPECT_EQ(PdfPages(pdf), 4);
  EXPECT_EQ(session.Unused(), "");
}

TEST(ReportView, AnExponentIsSetSmallAtTheTop) {
  // "×10" with the exponent field beside it: the exponent's ink lies in the
  // upper half of its row and is smaller than the digits it follows.
  testsupport::TempDir dir;
  testsupport::WriteAll(dir.Path() / "f.jfm", R"(page 1 size 21000 2000
text 1000 1000 3000 800 size=20 : ×10
field e 4000 1000 1000 800 size=20 super
field n 6000 1000 1000 800 size=20
)");
  ASSERT_NE(FormToText(*LoadForm((dir.Path() / "f.jfm").string())).find(" super"), std::string::npos);
  ReportEngine e;
  e.FormPath(dir.Str() + "/");
  e.Start();
  e.FormName("f.jfm");
  e.SetFieldText("e", "6");
  e.SetFieldText("n", "6");
  e.DrawForm();
  e.End();
  const QImage img = PageImage(e.Pages(), 0, 200);
  // Ink rows of a column range (200 % at 96 dpi: 1/100 mm is 0.0756 px).
  auto rows = [&](double x1, double x2) {
    int top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = static_cast<int>(x1 * 0.0756); x < static_cast<int>(x2 * 0.0756); ++x)
        if (qGray(img.pixel(x, y)) < 160) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return std::pair<int, int>(top, bottom);
  };
  const auto sup = rows(4000, 5000), plain = rows(6000, 7000);
  const double mid = 1400 * 0.0756;  // the middle of the row
  ASSERT_GE(sup.second, 0);
  ASSERT_GE(plain.second, 0);
  EXPECT_LT(sup.second, mid);                                    // wholly in the upper half
  EXPECT_LT(sup.second - sup.first, (plain.second - plain.first) * 0.8);  // smaller
}

// A label with when=FIELD is drawn only on a page that gave the field a
// value; the others of the form are drawn either way.
TEST(ReportView, ALabelWithAFieldIsLeftOutWithoutItsValue) {
  testsupport::TempDir dir;
  testsupport::WriteAll(dir.Path() / "f.jfm", R"(page 1 size 21000 2000
text 1000 0 3000 800 size=20 : 種別
text 1000 1600 3000 800 size=20 when=v : 順位
field v 5000 1600 3000 800 size=20
)");
  ASSERT_NE(FormToText(*LoadForm((dir.Path() / "f.jfm").string())).find(" when=v"), std::string::npos);
  ReportEngine e;
  e.FormPath(dir.Str() + "/");
  e.Start();
  e.FormName("f.jfm");
  e.SetFieldText("v", "B");
  e.DrawForm();
  e.NewPage();
  e.FormName("f.jfm");
  e.DrawForm();
  e.End();
  // (200 % at 96 dpi: 1/100 mm is 0.0756 px)
  const QRect label(1000 * 0.0756, 1600 * 0.0756, 3000 * 0.0756, 800 * 0.0756), head(1000 * 0.0756, 0, 3000 * 0.0756, 800 * 0.0756);
  const QImage with = PageImage(e.Pages(), 0, 200), without = PageImage(e.Pages(), 1, 200);
  EXPECT_GT(Ink(with, label), 0.02);
  EXPECT_EQ(Ink(without, label), 0);
  EXPECT_GT(Ink(without, head), 0.02);
}

// Lengths named l1, l2: the letter l and the digit 1 of a face must not
// look alike ("l1" is not "11"): the 1 flagged and a quarter wider than the
// l, their shapes apart in a quarter of their ink, upright and bold.
static void ExpectLApartFromOne(const QFont& face) {
  const auto glyph = [](const QFont& f, const QString& ch) {
    QImage img(64, 96, QImage::Format_Grayscale8);
    img.fill(255);
    QPainter p(&img);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 64, 96), Qt::AlignCenter, ch);
    p.end();
    return img;
  };
  for (bool bold : {false, true}) {
    QFont f = face;
    f.setPixelSize(60);
    f.setBold(bold);
    const QImage l = glyph(f, QStringLiteral("l")), one = glyph(f, QStringLiteral("1"));
    int ink = 0, differ = 0, lLeft = 64, lRight = -1, oneLeft = 64, oneRight = -1;
    for (int y = 0; y < l.height(); ++y)
      for (int x = 0; x < l.width(); ++x) {
        const bool a = qGray(l.pixel(x, y)) < 128, b = qGray(one.pixel(x, y)) < 128;
        ink += a || b;
        differ += a != b;
        if (a) lLeft = std::min(lLeft, x), lRight = std::max(lRight, x);
        if (b) oneLeft = std::min(oneLeft, x), oneRight = std::max(oneRight, x);
      }
    ASSERT_GT(ink, 0);
    const std::string name = QFontInfo(f).family().toStdString() + (bold ? " bold" : "");
    EXPECT_GE(static_cast<double>(differ) / ink, 0.25) << name;
    EXPECT_GE(static_cast<double>(oneRight - oneLeft + 1) / (lRight - lLeft + 1), 1.25) << name;
  }
}

// The printed pages (the forms' Mincho) and the Word documents (their
// default Latin face, as this system resolves it) both.
TEST(ReportView, TheLetterLAndTheDigitOneLookApartOnPagesAndInWord) {
  for (const char* mincho : {"ＭＳ明朝", "ＭＳ 明朝"}) ExpectLApartFromOne(report::ReportFont(mincho, 60, false, false));
  testsupport::TempDir dir;
  word::KorvelWord w;
  w.OutputPath = dir.Str() + "/l1.docx";
  w.BeginOutput();
  w.EndOutput();
  const std::string styles = testsupport::ReadZipEntry(w.WrittenPath(), "word/styles.xml");
  const size_t at = styles.find("w:ascii=\"");
  ASSERT_NE(at, std::string::npos) << styles;
  const size_t from = at + std::string("w:ascii=\"").size();
  const std::string ascii = styles.substr(from, styles.find('"', from) - from);
  ExpectLApartFromOne(QFont(QString::fromStdString(ascii)));
}

// The forms' Japanese faces draw the backslash code as the yen sign (the cost
// notes write "平均単価(\3,333)" for ¥3,333): the page and the PDF's text say
// "¥"; a Western face keeps its backslash.
TEST(ReportView, JapaneseFacesPrintTheBackslashAsTheYenSign) {
  testsupport::TempDir dir;
  testsupport::WriteAll(dir.Path() / "y.jfm",
                        "page 1 size 21000 5000\n"
                        "text 1500 1000 8000 800 size=14 : 平均単価(\\3,333)\n"
                        "text 1500 2000 8000 800 size=14 font=ＭＳ明朝 : 単価\\12\n"
                        "field 注 1500 3000 8000 800 size=14 font=\"ＭＳ ゴシック\"\n"
                        "text 1500 4000 8000 800 size=14 font=\"Times New Roman\" : C:\\data\n");
  ReportEngine e;
  e.FormPath(dir.Str() + "/");
  e.Start();
  e.FormName("y.jfm");
  e.SetFieldText("注", std::string("平均単価(\\45)"));
  e.DrawForm();
  e.End();
  const std::string pdf = (dir.Path() / "yen.pdf").string();
  WritePdf(e.TakePages(), pdf);
  const std::string txt = (dir.Path() / "yen.txt").string();
  ASSERT_EQ(std::system(("pdftotext '" + pdf + "' '" + txt + "'").c_str()), 0);
  const std::string text = testsupport::ReadAll(txt);
  EXPECT_NE(text.find("平均単価(¥3,333)"), std::string::npos) << text;
  EXPECT_NE(text.find("単価¥12"), std::string::npos) << text;
  EXPECT_NE(text.find("平均単価(¥45)"), std::string::npos) << text;
  EXPECT_NE(text.find("C:\\data"), std::string::npos) << text;
  EXPECT_EQ(text.find("(\\"), std::string::npos) << text;
}

namespace {

// The faces a PDF embeds, as pdffonts names them.
std::vector<std::string> EmbeddedFaces(const std::string& pdf, const testsupport::TempDir& dir) {
  const std::string list = (dir.Path() / "fonts.txt").string();
  if (std::system(("pdffonts '" + pdf + "' > '" + list + "'").c_str()) != 0) return {};
  std::vector<std::string> faces;
  std::istringstream in(testsupport::ReadAll(list));
  std::string line;
  for (int n = 0; std::getline(in, line); ++n)
    if (n >= 2 && !line.empty()) faces.push_back(line.substr(0, line.find(' ')));
  return faces;
}

std::string PdfPageText(const std::string& pdf, int page, const testsupport::TempDir& dir) {
  const std::string txt = (dir.Path() / ("p" + std::to_string(page) + ".txt")).string();
  const std::string n = std::to_string(page);
  if (std::system(("pdftotext -raw -f " + n + " -l " + n + " '" + pdf + "' '" + txt + "'").c_str()) != 0) return {};
  return testsupport::ReadAll(txt);
}

}  // namespace

// A Mincho text embeds its roman face and the Mincho, no third face for the
// signs the roman face lacks: those come from the Mincho.
TEST(ReportView, AMinchoTextEmbedsItsRomanFaceAndTheMinchoOnly) {
  testsupport::TempDir dir;
  testsupport::WriteAll(dir.Path() / "m.jfm",
                        "page 1 size 21000 3000\n"
                        "text 1500 1000 12000 800 size=12 font=ＭＳ明朝 : 温度 20℃ ≒ Ⅰ型 l1\n");
  ReportEngine e;
  e.FormPath(dir.Str() + "/");
  e.Start();
  e.FormName("m.jfm");
  e.DrawForm();
  e.End();
  const std::string pdf = (dir.Path() / "m.pdf").string();
  WritePdf(e.TakePages(), pdf);
  const std::vector<std::string> faces = EmbeddedFaces(pdf, dir);
  std::string names;
  for (const std::string& f : faces) names += f + " ";
  ASSERT_EQ(faces.size(), 2u) << names;
  EXPECT_EQ(std::count_if(faces.begin(), faces.end(), [](const std::string& f) { return f.find("Mincho") != std::string::npos; }), 1)
      << names;
  EXPECT_NE(PdfPageText(pdf, 1, dir).find("温度 20℃ ≒ Ⅰ型 l1"), std::string::npos);
}

// Texts of two faces (the roman and the Mincho), repeated on a second page
// and in fields of other widths: each reads in its order on every page, and
// each copy is placed and narrowed in its own field.
TEST(ReportView, RepeatedTextsOfTwoFacesReadInOrderAndFitTheirOwnFields) {
  testsupport::TempDir dir;
  testsupport::WriteAll(dir.Path() / "r.jfm",
                        "page 1 size 21000 6000\n"
                        "text 1500 500 12000 800 size=12 : 測線名：No.12測線\n"
                        "field a 1000 2000 1500 800 size=14\n"
                        "field b 1000 4000 12000 800 size=14 align=right\n");
  const std::string digits = "12345678901234567890";
  ReportEngine e;
  e.FormPath(dir.Str() + "/");
  e.Start();
  for (int page = 0; page < 2; ++page) {
    if (page) e.NewPage();
    e.FormName("r.jfm");
    e.SetFieldText("a", digits);
    e.SetFieldText("b", digits);
    e.DrawForm();
    e.FontSize = 120;
    e.DrawText(1500, 5000, 13500, 5800, 0, 0, 0, 0, 0, 0, 0, "α＋θ=12.5°（No.3）");
  }
  e.End();
  const PageList pl = e.TakePages();
  const std::string pdf = (dir.Path() / "r.pdf").string();
  WritePdf(pl, pdf);
  for (int page = 1; page <= 2; ++page) {
    const std::string text = PdfPageText(pdf, page, dir);
    EXPECT_NE(text.find("測線名：No.12測線"), std::string::npos) << page << ": " << text;
    EXPECT_NE(text.find("α＋θ=12.5°（No.3）"), std::string::npos) << page << ": " << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '1'), 2 * 2 + 2) << page << ": " << text;
  }
  // 200 % at 96 dpi: 1/100 mm is 0.0756 px.
  const QImage img = PageImage(pl, 1, 200);
  auto ink = [&](double x1, double y1, double x2, double y2) {
    return Ink(img, QRect(static_cast<int>(x1 * 0.0756), static_cast<int>(y1 * 0.0756),
                          static_cast<int>((x2 - x1) * 0.0756), static_cast<int>((y2 - y1) * 0.0756)));
  };
  EXPECT_GT(ink(1000, 2000, 2500, 2800), 0.05);   // narrowed into its 15 mm
  EXPECT_LT(ink(2600, 2000, 13000, 2800), 0.001);
  EXPECT_GT(ink(10000, 4000, 13000, 4800), 0.03);  // at full width, against the right
  EXPECT_LT(ink(1000, 4000, 6500, 4800), 0.001);
}
