// Renders a manual written in Markdown to the delivered PDF:
//   docgen pdf <source.md> <target.pdf>
// The source's first "# " heading and the lines up to the first "## " make
// the cover; every "## " chapter starts a new page; the contents page lists
// the "## " and "### " headings with their page numbers. The target is
// written beside and renamed, so an interrupted build never leaves half a file.
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QDir>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextTable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kDpi = 300;
constexpr double kMarginMm = 20.0;

QString Family(const QStringList& wanted) {
  const QStringList have = QFontDatabase::families();
  for (const QString& f : wanted)
    if (have.contains(f)) return f;
  return wanted.front();
}

struct Fonts {
  // TrueType faces embed cleanly in the PDF.
  QString gothic = Family({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                           QStringLiteral("Noto Sans CJK JP")});
  QString mono = Family({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")});
};

struct Heading {
  int level = 0;
  QString text;
  int page = 0;  // 1-based page of the body
};

// Point sizes are given to the document in the writer's pixels.
double Px(double points) { return points * kDpi / 72.0; }

// Rewrites the character format of every fragment of a block.
template <class Fn>
void Restyle(QTextDocument& doc, const QTextBlock& b, Fn fn) {
  std::vector<std::pair<int, int>> ranges;
  for (auto it = b.begin(); !it.atEnd(); ++it) ranges.emplace_back(it.fragment().position(), it.fragment().length());
  for (const auto& [pos, len] : ranges) {
    QTextCursor c(&doc);
    c.setPosition(pos);
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    QTextCharFormat cf = c.charFormat();
    fn(cf);
    c.setPosition(pos);
    c.setPosition(pos + len, QTextCursor::KeepAnchor);
    c.setCharFormat(cf);
  }
}

void StyleBody(QTextDocument& doc, const Fonts& fonts) {
  QFont base(fonts.gothic);
  base.setPointSizeF(10);
  doc.setDefaultFont(base);
  doc.setDocumentMargin(0);

  bool firstChapter = true;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextCursor c(b);
    QTextBlockFormat bf = b.blockFormat();
    const int level = bf.headingLevel();
    if (level > 0) {
      const double sizes[] = {0, 20, 15, 12, 11, 10, 10};
      Restyle(doc, b, [&](QTextCharFormat& cf) {
        // The importer's relative size would win over a point size.
        cf.clearProperty(QTextFormat::FontSizeAdjustment);
        cf.setFontFamilies({fonts.gothic});
        cf.setFontPointSize(sizes[std::min(level, 6)]);
        cf.setFontWeight(QFont::Bold);
        cf.setForeground(level <= 2 ? QColor(20, 60, 110) : QColor(30, 30, 30));
      });
      bf.setTopMargin(Px(level <= 2 ? 6 : 10));
      bf.setBottomMargin(Px(level <= 2 ? 10 : 4));
      if (level == 2) {
        if (!firstChapter) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        firstChapter = false;
      }
      bf.setPageBreakPolicy(bf.pageBreakPolicy() | QTextFormat::PageBreak_Auto);
      c.setBlockFormat(bf);
    } else {
      const bool codeBlock =
          bf.hasProperty(QTextFormat::BlockCodeLanguage) || bf.hasProperty(QTextFormat::BlockCodeFence);
      if (codeBlock) {
        bf.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
        const QTextBlockFormat next = b.next().blockFormat();
        const bool last = !b.next().isValid() || !(next.hasProperty(QTextFormat::BlockCodeLanguage) ||
                                                  next.hasProperty(QTextFormat::BlockCodeFence));
        bf.setTopMargin(0);
        bf.setBottomMargin(last ? Px(6) : 0);
        bf.setLeftMargin(Px(12));
      } else if (c.currentTable()) {
        bf.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        bf.setTopMargin(0);
        bf.setBottomMargin(0);
      } else {
        bf.setLineHeight(135, QTextBlockFormat::ProportionalHeight);
        bf.setTopMargin(0);
        bf.setBottomMargin(Px(b.textList() ? 2 : 5));
      }
      c.setBlockFormat(bf);
      // Code spans and blocks in the fixed-pitch face.
      Restyle(doc, b, [&](QTextCharFormat& cf) {
        const bool mono = cf.fontFixedPitch() || cf.fontFamilies().toStringList().contains(QStringLiteral("monospace"));
        if (!codeBlock && !mono) return;
        cf.setFontFamilies({fonts.mono});
        cf.setFontPointSize(9);
      });
    }
  }
  // Tables: thin collapsed borders, padding, a shaded heading row.
  std::vector<QTextFrame*> frames{doc.rootFrame()};
  while (!frames.empty()) {
    QTextFrame* fr = frames.back();
    frames.pop_back();
    for (QTextFrame* child : fr->childFrames()) frames.push_back(child);
    auto* t = qobject_cast<QTextTable*>(fr);
    if (!t) continue;
    QTextTableFormat tf = t->format();
    tf.setBorder(Px(0.5));
    tf.setBorderBrush(QColor(120, 120, 120));
    tf.setBorderCollapse(true);
    tf.setCellPadding(Px(3));
    tf.setCellSpacing(0);
    tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tf.setTopMargin(Px(2));
    tf.setBottomMargin(Px(8));
    tf.setHeaderRowCount(1);
    t->setFormat(tf);
    for (int col = 0; col < t->columns(); ++col) {
      QTextTableCell cell = t->cellAt(0, col);
      QTextCharFormat cf = cell.format();
      cf.setBackground(QColor(225, 232, 242));
      cell.setFormat(cf);
    }
  }
}

std::vector<Heading> Headings(QTextDocument& doc, double pageHeight) {
  std::vector<Heading> out;
  QAbstractTextDocumentLayout* lay = doc.documentLayout();
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    if (level != 2 && level != 3) continue;
    const QRectF r = lay->blockBoundingRect(b);
    out.push_back({level, b.text(), static_cast<int>(r.top() / pageHeight) + 1});
  }
  return out;
}

QString Escaped(const QString& s) { return s.toHtmlEscaped(); }

void DrawPage(QPainter& p, QTextDocument& doc, int page, const QRectF& area) {
  p.save();
  p.translate(area.left(), area.top() - page * area.height());
  QAbstractTextDocumentLayout::PaintContext ctx;
  ctx.clip = QRectF(0, page * area.height(), area.width(), area.height());
  p.setClipRect(ctx.clip);
  doc.documentLayout()->draw(&p, ctx);
  p.restore();
}

int MakePdf(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "docgen: cannot read %s\n", qPrintable(source));
    return 1;
  }
  const QString text = QString::fromUtf8(in.readAll());
  const qsizetype body = text.indexOf(QStringLiteral("\n## "));
  if (!text.startsWith(QStringLiteral("# ")) || body < 0) {
    std::fprintf(stderr, "docgen: %s: needs a \"# \" title and \"## \" chapters\n", qPrintable(source));
    return 1;
  }
  const QString cover = text.left(body);
  const QString title = cover.section(QLatin1Char('\n'), 0, 0).mid(2).trimmed();
  const Fonts fonts;

  QDir().mkpath(QFileInfo(target).absolutePath());
  const QString tmp = target + QStringLiteral(".tmp");
  QFile::remove(tmp);
  bool ok = false;
  {
    QPdfWriter w(tmp);
    w.setResolution(kDpi);
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                QPageLayout::Millimeter));
    w.setTitle(title);
    w.setCreator(QStringLiteral("Korvel18"));
    const double margin = kMarginMm / 25.4 * kDpi;
    const QRectF full(0, 0, w.width(), w.height());
    const QRectF area = full.adjusted(margin, margin * 1.2, -margin, -margin * 1.2);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&w);
    doc.setMarkdown(text.mid(body + 1), QTextDocument::MarkdownDialectGitHub);
    StyleBody(doc, fonts);
    doc.setPageSize(area.size());
    const std::vector<Heading> heads = Headings(doc, area.height());

    QTextDocument coverDoc;
    coverDoc.documentLayout()->setPaintDevice(&w);
    coverDoc.setMarkdown(cover.section(QLatin1Char('\n'), 1), QTextDocument::MarkdownDialectGitHub);
    StyleBody(coverDoc, fonts);
    coverDoc.setPageSize(QSizeF(area.width(), area.height() * 0.5));

    QString toc = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"%1\">").arg(Px(2));
    for (const Heading& h : heads) {
      const QString indent = h.level == 3 ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;") : QString();
      const QString weight = h.level == 2 ? QStringLiteral("bold") : QStringLiteral("normal");
      toc += QStringLiteral("<tr><td style=\"font-weight:%1\">%2%3</td><td align=\"right\">%4</td></tr>")
                 .arg(weight, indent, Escaped(h.text))
                 .arg(h.page);
    }
    toc += QStringLiteral("</table>");
    QTextDocument tocDoc;
    tocDoc.documentLayout()->setPaintDevice(&w);
    QFont tf(fonts.gothic);
    tf.setPointSizeF(10.5);
    tocDoc.setDefaultFont(tf);
    tocDoc.setDocumentMargin(0);
    tocDoc.setHtml(toc);
    tocDoc.setPageSize(QSizeF(area.width(), area.height() - Px(40)));

    QPainter p(&w);
    QFont small(fonts.gothic);
    small.setPointSizeF(8.5);
    QFont big(fonts.gothic);
    big.setPointSizeF(26);
    big.setBold(true);
    QFont heading(fonts.gothic);
    heading.setPointSizeF(16);
    heading.setBold(true);

    // Cover.
    p.setPen(QColor(20, 60, 110));
    // The title on one line: a long one is set smaller.
    while (big.pointSizeF() > 14 && QFontMetricsF(big, &w).horizontalAdvance(title) > area.width())
      big.setPointSizeF(big.pointSizeF() - 1);
    p.setFont(big);
    p.drawText(QRectF(area.left(), area.top() + area.height() * 0.22, area.width(), Px(60)), Qt::AlignCenter, title);
    p.setPen(QPen(QColor(20, 60, 110), Px(1.5)));
    p.drawLine(QPointF(area.left(), area.top() + area.height() * 0.22 + Px(64)),
               QPointF(area.right(), area.top() + area.height() * 0.22 + Px(64)));
    p.save();
    p.translate(area.left(), area.top() + area.height() * 0.22 + Px(84));
    coverDoc.drawContents(&p, QRectF(0, 0, area.width(), area.height() * 0.5));
    p.restore();

    // Contents.
    for (int page = 0; page < tocDoc.pageCount(); ++page) {
      w.newPage();
      p.setPen(QColor(20, 60, 110));
      p.setFont(heading);
      p.drawText(QRectF(area.left(), area.top(), area.width(), Px(30)), Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("目次"));
      const QRectF tocArea(area.left(), area.top() + Px(40), area.width(), area.height() - Px(40));
      DrawPage(p, tocDoc, page, tocArea);
    }

    // Body, numbered from 1.
    for (int page = 0; page < doc.pageCount(); ++page) {
      w.newPage();
      p.setPen(QColor(90, 90, 90));
      p.setFont(small);
      p.drawText(QRectF(area.left(), margin * 0.6, area.width(), Px(12)), Qt::AlignRight | Qt::AlignVCenter, title);
      p.setPen(QPen(QColor(150, 150, 150), Px(0.5)));
      p.drawLine(QPointF(area.left(), margin * 0.6 + Px(14)), QPointF(area.right(), margin * 0.6 + Px(14)));
      p.setPen(QColor(90, 90, 90));
      p.drawText(QRectF(area.left(), full.height() - margin * 0.9, area.width(), Px(12)), Qt::AlignCenter,
                 QStringLiteral("- %1 -").arg(page + 1));
      DrawPage(p, doc, page, area);
    }
    ok = p.end();
  }
  if (!ok) {
    QFile::remove(tmp);
    std::fprintf(stderr, "docgen: cannot write %s\n", qPrintable(tmp));
    return 1;
  }
  QFile::remove(target);
  if (!QFile::rename(tmp, target)) {
    std::fprintf(stderr, "docgen: cannot rename %s\n", qPrintable(tmp));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  if (argc != 4 || QString::fromLocal8Bit(argv[1]) != QStringLiteral("pdf")) {
    std::fprintf(stderr, "usage: docgen pdf <source.md> <target.pdf>\n");
    return 2;
  }
  return MakePdf(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
}
