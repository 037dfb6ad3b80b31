// The application set-up as a user meets it: Qt's own dialogs and menus in
// Japanese, and numbers and units that can be read at the windows' size.
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QMimeDatabase>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QFileDialog>
#include <QtCore/QAbstractProxyModel>
#include <QtWidgets/QFileIconProvider>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <memory>

#include "platform/forms/Application.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Render.h"

namespace {

// One character at or above U+3040, where hiragana begins, is enough, so "開く(&O)" passes on its
// first letter. Kanji and katakana lie higher still. An empty string gives false.
bool HasJapanese(const QString& s) {
  for (QChar c : s)
    if (c.unicode() >= 0x3040) return true;
  return false;
}

// Searches all descendants by object name. A label that isn't found gives an empty string, so the
// caller's comparison fails instead of dereferencing null.
QString LabelText(QWidget* w, const char* name) {
  auto* l = w->findChild<QLabel*>(QLatin1String(name));
  return l ? l->text() : QString();
}

// Buttons without text are left out, because the save dialog's check wants Japanese in every
// string returned and an empty one would fail it.
QStringList ButtonTexts(QWidget* w) {
  QStringList out;
  for (auto* b : w->findChildren<QPushButton*>())
    if (!b->text().isEmpty()) out << b->text();
  return out;
}

TEST(Application, FileDialogsSpeakJapanese) {
  forms::SetUpApplication();
  ASSERT_TRUE(forms::InstallJapaneseTranslations()) << "qtbase_ja is not installed (scripts/setup-deps)";
  // The widget dialog is the one a user of this program sees on Linux.
  QFileDialog open(nullptr, QStringLiteral("ファイルを開く"));
  // The label names and push buttons looked up below belong to Qt's own widget dialog; a native
  // one has no such children to find.
  open.setOption(QFileDialog::DontUseNativeDialog);
  open.setAcceptMode(QFileDialog::AcceptOpen);
  EXPECT_EQ(LabelText(&open, "lookInLabel"), QStringLiteral("アドレス:"));
  EXPECT_EQ(LabelText(&open, "fileNameLabel"), QStringLiteral("ファイル名(&N):"));
  EXPECT_EQ(LabelText(&open, "fileTypeLabel"), QStringLiteral("ファイルの種類:"));
  EXPECT_TRUE(ButtonTexts(&open).contains(QStringLiteral("開く(&O)"))) << ButtonTexts(&open).join('|').toStdString();
  EXPECT_TRUE(ButtonTexts(&open).contains(QStringLiteral("キャンセル")));

  QFileDialog save(nullptr, QStringLiteral("名前を付けて保存"));
  save.setOption(QFileDialog::DontUseNativeDialog);
  save.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_TRUE(ButtonTexts(&save).contains(QStringLiteral("保存(&S)")));
  // Covers the buttons not named above: a single label left in English fails here, and its text is
  // printed.
  for (const QString& text : ButtonTexts(&save)) EXPECT_TRUE(HasJapanese(text)) << text.toStdString();
  // The question before a file is replaced.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
            QStringLiteral("%1 は既に存在します。\n置き換えますか?"));
}

// The list of the widget dialog names its entries' types in Japanese too:
// "フォルダ" for a folder (Qt 6 asks under a context the catalogue lacks),
// and a file type from the MIME database's Japanese comment.
TEST(Application, FileDialogListNamesTypesInJapanese) {
  forms::SetUpApplication();
  ASSERT_TRUE(forms::InstallJapaneseTranslations());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
  QFile file(dir.filePath(QStringLiteral("note.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
  file.close();
  QFileDialog open(nullptr, QStringLiteral("ファイルを開く"), dir.path());
  open.setOption(QFileDialog::DontUseNativeDialog);
  auto* model = open.findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  QModelIndex sub, note;
  // QFileSystemModel reads directories on another thread and hands over the results through the
  // event loop, so events are processed before each lookup. The limit of 200 passes makes a
  // missing entry fail the assertion below instead of looping forever.
  for (int i = 0; i < 200 && (!sub.isValid() || !note.isValid()); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Column 2 holds the type; in this model 0 is the name, 1 the size and 3 the modification
    // date.
    sub = model->index(dir.filePath(QStringLiteral("sub")), 2);
    note = model->index(dir.filePath(QStringLiteral("note.txt")), 2);
  }
  ASSERT_TRUE(sub.isValid() && note.isValid());
  EXPECT_EQ(model->data(sub).toString(), QStringLiteral("フォルダ"));
  EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("タイプ"));
  // If the MIME database answers with its English comment, there is no Japanese text to expect, so
  // the file's type goes unchecked.
  if (QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment() != QStringLiteral("Plain text document")) {
    EXPECT_TRUE(HasJapanese(model->data(note).toString())) << model->data(note).toString().toStdString();
  }
  // A provider created here, apart from the dialog, has to give the same word for a folder.
  QFileIconProvider icons;
  EXPECT_EQ(icons.type(QFileInfo(dir.path())), QStringLiteral("フォルダ"));
}

// Dates and sizes in the dialog's list are Japanese whatever the machine's
// LANG, and their columns are wide enough for them.
TEST(Application, FileDialogListShowsJapaneseDatesWhole) {
  forms::SetUpApplication();
  forms::InstallJapaneseTranslations();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // One file to create and the texts its row must show. The times carry seconds to show that they
  // are dropped, not rounded: 9:05:59 is expected as "9:05". That case also fixes the padding,
  // with two digits for month and day but none added to the hour.
  struct Case {
    const char* name;
    QDateTime modified;
    qint64 bytes;
    const char* date;
    const char* size;
  };
  // 197632 = 193 * 1024 and 1536 = 1.5 * 1024, shown to two decimals.
  const Case cases[] = {
      {"late.dat", QDateTime(QDate(2026, 12, 30), QTime(11, 15, 42)), 197632, "2026/12/30 11:15", "193.00 KiB"},
      {"early.dat", QDateTime(QDate(2026, 1, 5), QTime(9, 5, 59)), 1536, "2026/01/05 9:05", "1.50 KiB"},
  };
  for (const Case& c : cases) {
    QFile f(dir.filePath(QLatin1String(c.name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(c.bytes, 'x'));
    ASSERT_TRUE(f.flush());  // a later write would move the time again
    // Must come before close(), since setFileTime works only on an open file.
    ASSERT_TRUE(f.setFileTime(c.modified, QFileDevice::FileModificationTime));
    f.close();
  }
  QFileDialog open(nullptr, QStringLiteral("ファイルを開く"), dir.path());
  open.setOption(QFileDialog::DontUseNativeDialog);
  // Runs before the dialog is shown and before the files are waited for, so the column widths have
  // to hold for rows that arrive later.
  forms::FitFileDialogList(open);
  auto* model = open.findChild<QFileSystemModel*>();
  auto* tree = open.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_TRUE(model && tree);
  // The view reads through a proxy, so the texts are checked there and not in the file model,
  // whose own wording may differ from what the user sees.
  auto* list = qobject_cast<QAbstractProxyModel*>(tree->model());
  ASSERT_NE(list, nullptr);
  open.show();
  QHeaderView* header = tree->header();
  const QFontMetrics fm(tree->font());
  for (const Case& c : cases) {
    QModelIndex file;
    for (int i = 0; i < 200 && !file.isValid(); ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      file = model->index(dir.filePath(QLatin1String(c.name)));
    }
    ASSERT_TRUE(file.isValid()) << c.name;
    // Indexes found in the file model must be mapped to the proxy first. A row the proxy doesn't
    // hold maps to an invalid index, whose empty text fails the comparison.
    const QString date = list->mapFromSource(file.siblingAtColumn(3)).data().toString();
    const QString size = list->mapFromSource(file.siblingAtColumn(1)).data().toString();
    EXPECT_EQ(date, QString::fromUtf8(c.date)) << c.name;
    EXPECT_EQ(size, QString::fromUtf8(c.size)) << c.name;
    EXPECT_GT(header->sectionSize(3), fm.horizontalAdvance(date)) << c.name;
    EXPECT_GT(header->sectionSize(1), fm.horizontalAdvance(size)) << c.name;
  }
  // The name column keeps its room and every column fits the list.
  EXPECT_GE(header->sectionSize(0), fm.horizontalAdvance(QStringLiteral("wwwwwwwwwwwwwwwwwwww")));
  // Hidden columns take no room, so only visible ones are summed; a total above the viewport's
  // width would mean scrolling sideways.
  int columns = 0;
  for (int c = 0; c < header->count(); ++c)
    if (!header->isSectionHidden(c)) columns += header->sectionSize(c);
  EXPECT_LE(columns, tree->viewport()->width());
}

TEST(Application, TextBoxContextMenuSpeaksJapanese) {
  forms::SetUpApplication();
  QLineEdit box;
  // The caller owns this menu. It is declared after the box, so it is destroyed first and leaves
  // its parent before the box goes.
  std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  QStringList texts;
  // Qt appends the shortcut after a tab, so only the part before it is kept. Separators are
  // skipped, and the order of the rest matters in the comparison.
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) texts << a->text().section(QLatin1Char('\t'), 0, 0);
  EXPECT_EQ(texts, (QStringList{QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直す(&R)"),
                                QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                                QStringLiteral("貼り付け(&P)"), QStringLiteral("削除"),
                                QStringLiteral("すべてを選択")}));
}

// ---------------------------------------------------------------- legibility

struct Ink {
  QImage image;
  // Row passed to drawText as the baseline; letters without a descender end on the row above it.
  int baseline = 0;
  // Pale antialiased edges count as paper, and only pixels darker than mid-grey as ink. The
  // coordinates must lie inside the image.
  bool At(int x, int y) const { return qGray(image.pixel(x, y)) < 128; }
  // Lowest row with ink, or -1.
  int Bottom() const {
    for (int y = image.height() - 1; y >= 0; --y)
      for (int x = 0; x < image.width(); ++x)
        if (At(x, y)) return y;
    return -1;
  }
  // Separate runs of ink along one row.
  int Runs(int y) const {
    // Counts each step from paper to ink: a row of paper, ink, ink, paper, ink gives 2.
    int runs = 0;
    bool in = false;
    for (int x = 0; x < image.width(); ++x) {
      const bool ink = At(x, y);
      if (ink && !in) ++runs;
      in = ink;
    }
    return runs;
  }
};

Ink Draw(const QFont& font, const QString& text) {
  const QFontMetrics fm(font);
  Ink ink;
  // Four spare pixels on every side keep strokes that overhang their advance width inside the
  // image.
  ink.image = QImage(fm.horizontalAdvance(text) + 8, fm.height() + 8, QImage::Format_RGB32);
  ink.image.fill(Qt::white);
  ink.baseline = 4 + fm.ascent();
  QPainter p(&ink.image);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(4, ink.baseline, text);
  return ink;
}

// A decimal point that is a dot, not a comma, and "mm" whose six stems stand
// apart, in a given font.
void ExpectLegible(const QFont& font, const std::string& what) {
  // QFontInfo reports the family really used, so a failure names the substitute when the requested
  // face is absent.
  SCOPED_TRACE(what + ": " + QFontInfo(font).family().toStdString());
  const Ink point = Draw(font, QStringLiteral("."));
  const Ink comma = Draw(font, QStringLiteral(","));
  // Without ink Bottom() is -1, which would slip through the next check, so the test stops here.
  ASSERT_GE(point.Bottom(), 0);
  EXPECT_LT(point.Bottom(), point.baseline) << "the point sits on the baseline";
  // With a point ending on row 19, a comma must reach row 21 or lower.
  EXPECT_GE(comma.Bottom() - point.Bottom(), 2) << "a comma must reach clearly below a point";
  const Ink mm = Draw(font, QStringLiteral("mm"));
  // Half the x-height up, the row crosses the stems below their arches: baseline 20 and x-height 6
  // give row 17. Each "m" has three stems, and two that touch would lower the count.
  const int middle = mm.baseline - QFontMetrics(font).xHeight() / 2;
  EXPECT_EQ(mm.Runs(middle), 6) << "the stems of \"mm\" run together";
}

TEST(Application, NumbersAndUnitsAreLegible) {
  forms::SetUpApplication();
  QWidget w;
  auto* box = new forms::NumberBox(&w, QStringLiteral("imTSakukou"));
  box->SetFormat(QStringLiteral("###0.0"));
  box->SetDisplayFormat(QStringLiteral("###0.0"));
  box->setGeometry(4, 4, 60, 22);
  box->SetValue(300.0);
  auto* unit = new QLabel(QStringLiteral("(mm)"), &w);
  unit->setGeometry(70, 6, 40, 18);
  w.resize(120, 30);
  ASSERT_EQ(box->Text(), QStringLiteral("300.0"));
  EXPECT_EQ(QFontInfo(box->font()).pointSize(), 9);

  ExpectLegible(box->font(), "number box");
  ExpectLegible(unit->font(), "unit label");
  // The grids and the main window ask for the Windows gothic faces.
  for (const char* name : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS UI Gothic"}) {
    // Font matching may replace a face that isn't installed; whichever font is then drawn has to
    // pass.
    QFont f(QString::fromUtf8(name));
    f.setPointSize(9);
    ExpectLegible(f, name);
  }

  // The box itself: "300.0" and "(mm)" fit their boxes and leave ink.
  QImage img(w.size(), QImage::Format_RGB32);
  img.fill(Qt::white);
  w.render(&img);
  // Leaves 4 of the box's 60 pixels for its frame, so the number may take up to 56.
  EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->Text()), box->width() - 4);
  EXPECT_LE(QFontMetrics(unit->font()).horizontalAdvance(unit->text()), unit->width());
  // Columns 70 to 109 are those of the unit label. The number box ends at 64, so its ink can't be
  // counted by mistake.
  int dark = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 70; x < 110; ++x) dark += qGray(img.pixel(x, y)) < 128;
  EXPECT_GT(dark, 20);
}

}  // namespace
