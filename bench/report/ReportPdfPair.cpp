// The anchor report of the delivered sample project (6 pages) written as
// PDF, against its reference: the same texts drawn straight into a
// QPdfWriter page by page in the faces the report needs (the roman face of
// the Mincho's Latin text, upright and bold, and the Mincho), each text at
// the point the report sets it, nothing else on the page. Both run once
// before counting (the forms read, the faces loaded).
//
//   report_pdf_pair <output folder>
// writes report.pdf and reference.pdf there and prints what each took and
// their ratio. Under callgrind (bench/report/pdf-pair) each of the two is one
// dump of its own: the report's run (pages counted, laid out, written) first,
// then the reference; the script prints their instructions and the ratio.
// A third dump, for comparison only: the same texts all in the Mincho, one
// face, as a report would be that gave up the roman face of its l and 1.
#include <valgrind/callgrind.h>

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtWidgets/QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "bench/report/SampleReport.h"
#include "platform/report/ReportView.h"

namespace {

constexpr double kUnitsPerPoint = 35.27778;  // 1/100 mm per point

struct RefText {
  QPointF at;  // the baseline's start, device pixels
  int font;    // into Reference::fonts
  QString text;
};
struct Reference {
  std::vector<QFont> fonts;
  std::vector<std::vector<RefText>> pages;
};

// The faces a text of the report needs: the Mincho's Latin letters and
// digits in the roman face, the rest in the Mincho.
QFont FaceFor(const std::string& family, double sizePx, bool bold, bool minchoAlone) {
  QFont f;
  if (family.find("明朝") != std::string::npos || family.find("Mincho") != std::string::npos)
    f.setFamilies(minchoAlone ? QStringList{QStringLiteral("IPAMincho")}
                              : QStringList{QStringLiteral("C059"), QStringLiteral("IPAMincho")});
  else
    f.setFamilies({QStringLiteral("IPAGothic")});
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(sizePx))));
  f.setBold(bold);
  return f;
}

// The texts of the pages with their fonts and points, worked out before
// anything is counted (k: device pixels per 1/100 mm).
Reference ReferenceOf(const report::PageList& list, double k, bool minchoAlone = false) {
  Reference ref;
  auto add = [&](const std::string& family, double sizePx, bool bold, const QRectF& r, int16_t align,
                 const QString& text, std::vector<RefText>& out) {
    if (text.isEmpty()) return;
    const QFont f = FaceFor(family, sizePx, bold, minchoAlone);
    size_t i = 0;
    while (i < ref.fonts.size() && !(ref.fonts[i] == f)) ++i;
    if (i == ref.fonts.size()) ref.fonts.push_back(f);
    const QFontMetricsF fm(f);
    const double w = std::min(r.width(), fm.horizontalAdvance(text));
    const double x = align == 1 ? r.left() + (r.width() - w) / 2 : align == 2 ? r.right() - w : r.left();
    out.push_back({QPointF(x, r.top() + (r.height() - fm.height()) / 2 + fm.ascent()), static_cast<int>(i), text});
  };
  for (const report::Page& page : list.pages) {
    std::vector<RefText> texts;
    for (const report::PlacedForm& pf : page.forms) {
      const report::FormPage* fp = pf.Page();
      if (!fp) continue;
      const double s = pf.scale / 100.0;
      for (const report::FormItem& it : fp->items) {
        if (it.kind != report::ItemKind::Text && it.kind != report::ItemKind::Field) continue;
        const std::string* v = it.kind == report::ItemKind::Text ? &it.text : pf.ItemText(it);
        if (!v) continue;
        const QRectF r((pf.left + it.x * s) * k, (pf.top + it.y * s) * k, it.w * s * k, it.h * s * k);
        const double size = it.raised ? it.size * 0.6 : it.size;
        QString t = QString::fromStdString(*v);
        t.replace(QChar(u'\\'), QChar(u'\u00A5'));
        add(it.font, size * kUnitsPerPoint * s * k, it.bold, r, it.align, t, texts);
      }
    }
    for (const report::PlacedText& t : page.texts)
      add(t.font, t.size * kUnitsPerPoint * k, false, QRectF(t.x1 * k, t.y1 * k, (t.x2 - t.x1) * k, (t.y2 - t.y1) * k),
          t.align, QString::fromStdString(t.text), texts);
    ref.pages.push_back(std::move(texts));
  }
  return ref;
}

void WriteReference(const Reference& ref, const QString& path) {
  QPdfWriter w(path);
  w.setPageSize(QPageSize(QPageSize::A4));
  w.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter p(&w);
  p.setPen(Qt::black);
  for (size_t i = 0; i < ref.pages.size(); ++i) {
    if (i > 0) w.newPage();
    for (const RefText& t : ref.pages[i]) {
      p.setFont(ref.fonts[static_cast<size_t>(t.font)]);
      p.drawText(t.at, t.text);
    }
  }
}

// Device pixels per 1/100 mm of the writer's A4.
double WriterScale() {
  QPdfWriter w(QString{});
  return w.resolution() / 2540.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: report_pdf_pair <output folder>\n";
    return 2;
  }
  QApplication qapp(argc, argv);
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  const benchreport::SampleReport sample;
  if (!sample.error.empty()) {
    std::cerr << sample.error << "\n";
    return 1;
  }
  const std::string reportPdf = (out / "report.pdf").string();
  const QString referencePdf = QString::fromStdString((out / "reference.pdf").string());
  auto runReport = [&] { report::WritePdf(sample.Pages(), reportPdf); };
  const report::PageList pages = sample.Pages();
  const Reference ref = ReferenceOf(pages, WriterScale());
  const Reference mincho = ReferenceOf(pages, WriterScale(), true);
  const QString minchoPdf = QString::fromStdString((out / "reference-mincho.pdf").string());
  size_t texts = 0;
  for (const auto& p : ref.pages) texts += p.size();
  runReport();
  WriteReference(ref, referencePdf);
  WriteReference(mincho, minchoPdf);

  using clock = std::chrono::steady_clock;
  const auto t0 = clock::now();
  CALLGRIND_TOGGLE_COLLECT;
  runReport();
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT("report");
  const auto t1 = clock::now();
  CALLGRIND_TOGGLE_COLLECT;
  WriteReference(ref, referencePdf);
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT("reference");
  const auto t2 = clock::now();
  CALLGRIND_TOGGLE_COLLECT;
  WriteReference(mincho, minchoPdf);
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT("mincho");
  const auto t3 = clock::now();
  const double a = std::chrono::duration<double, std::milli>(t1 - t0).count();
  const double b = std::chrono::duration<double, std::milli>(t2 - t1).count();
  const double c = std::chrono::duration<double, std::milli>(t3 - t2).count();
  std::printf("%zu pages, %zu texts, %zu reference fonts\nreport    %8.1f ms\nreference %8.1f ms\nratio %.2f\n"
              "(all in the Mincho %.1f ms)\n",
              pages.pages.size(), texts, ref.fonts.size(), a, b, b > 0 ? a / b : 0, c);
  return 0;
}
