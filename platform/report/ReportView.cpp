#include "platform/report/ReportView.h"

#include <cstdio>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QTextLayout>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/profile/replacefile.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PrintDialogs.h"
#include "platform/forms/Render.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"
#include "platform/print/Printer.h"

namespace report {

namespace {

constexpr double kUnitsPerPoint = 35.27778;  // 1/100 mm per point

// The roman face of the Mincho's Latin text: the first of these installed.
// Only that one goes before the Mincho: a face further down would draw the
// signs the roman face lacks (≒, ℃, Ⅰ) in place of the Mincho, and be
// embedded in every PDF for them.
const QStringList& LatinFace() {
  static const QStringList face = [] {
    const QStringList faces{QStringLiteral("Century Schoolbook"), QStringLiteral("C059"), QStringLiteral("DejaVu Serif")};
    for (const QString& f : faces)
      if (QFontDatabase::hasFamily(f)) return QStringList{f};
    return faces;
  }();
  return face;
}

}  // namespace

QFont ReportFont(const std::string& family, double sizePx, bool bold, bool italic) {
  QFont f(Q(family));
  // The Mincho faces draw the letter l and the digit 1 alike ("l1" reads
  // "11"): their Latin letters and digits come from a roman face whose 1 is
  // flagged and wider than its l, the Japanese text from the form's face.
  if (family.find("明朝") != std::string::npos || family.find("Mincho") != std::string::npos)
    // The faces that stand in for the Mincho (the forms write it "ＭＳ明朝"
    // or "ＭＳ 明朝") stay those of the Japanese text.
    forms::InstallJapaneseFonts(),
        f.setFamilies(LatinFace() + QStringList{Q(family)} + QFont::substitutes(Q(family)) +
                      QFont::substitutes(QStringLiteral("ＭＳ 明朝")));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(sizePx))));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

namespace {

// The Japanese faces the forms name draw the backslash code as the yen sign
// (texts such as "平均単価(\\3,333)" rely on it); the faces standing in for
// them draw a backslash, so the page, and the PDF's text with it, gets "¥".
bool JapaneseFace(const std::string& family) {
  for (const char* part : {"明朝", "ゴシック", "ＭＳ", "Mincho", "Gothic", "メイリオ", "Meiryo"})
    if (family.find(part) != std::string::npos) return true;
  return false;
}
QString ShownText(const FormItem& it, const std::string& text) {
  QString t = Q(text);
  if (JapaneseFace(it.font)) t.replace(QChar(u'\\'), QChar(u'\u00A5'));
  return t;
}

// A text shaped once for its face on one painter: what placing it in its
// rectangle needs and the layout that draws it. The pages of a job share one
// set, so the texts they repeat (captions, units, headings) are shaped once,
// not once to measure and again to draw.
struct ShapedText {
  double advance = 0, ascent = 0, height = 0;
  double lineAscent = 0;  // the layout's baseline below its origin
  double inkTop = 0;      // a superscript's ink above its baseline (negative)
  bool haveInkTop = false;
  bool direct = false;    // control characters: the painter lays it out itself
  std::unique_ptr<QTextLayout> layout;  // one line at the origin
};

class TextShapes {
 public:
  // The text in the report face of family at sizePx, shaped for the painter's
  // device; the painter's font is left on that face when it is shaped here.
  ShapedText& Get(QPainter& p, const std::string& family, double sizePx, bool bold, bool italic,
                  const QString& text) {
    const int px = std::max(1, static_cast<int>(std::lround(sizePx)));
    QString key = QString::number(px);
    key += QChar(u'0' + (bold ? 1 : 0) + (italic ? 2 : 0));
    key += Q(family);
    key += QChar(u'\x1f');
    key += text;
    auto it = shapes_.find(key);
    if (it != shapes_.end()) return it->second;
    p.setFont(ReportFont(family, sizePx, bold, italic));
    ShapedText& t = shapes_[key];
    const QFontMetricsF fm(p.font());
    t.ascent = fm.ascent();
    t.height = fm.height();
    bool control = false;
    for (QChar c : text)
      control = control || c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    if (control) {
      t.direct = true;
      t.advance = fm.horizontalAdvance(text);
      return t;
    }
    t.layout = std::make_unique<QTextLayout>(text, p.font(), p.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    t.layout->setTextOption(option);
    // Kept after endLayout, or each drawing would shape the text again.
    t.layout->setCacheEnabled(true);
    t.layout->beginLayout();
    QTextLine line = t.layout->createLine();
    line.setPosition(QPointF(0, 0));
    t.layout->endLayout();
    t.advance = line.horizontalAdvance();
    t.lineAscent = line.ascent();
    return t;
  }
  // A superscript's ink top (the face's ascent does not tell where it starts).
  double InkTop(QPainter& p, const std::string& family, double sizePx, bool bold, bool italic, const QString& text,
                ShapedText& t) {
    if (!t.haveInkTop) {
      p.setFont(ReportFont(family, sizePx, bold, italic));
      t.inkTop = QFontMetricsF(p.font()).tightBoundingRect(text).top();
      t.haveInkTop = true;
    }
    return t.inkTop;
  }

 private:
  std::unordered_map<QString, ShapedText> shapes_;
};

// Draws text in the report face into a rectangle, vertically centred (a
// superscript: at the top), narrowed to fit its width.
void TextInRect(QPainter& p, TextShapes& shapes, const std::string& family, double sizePx, bool bold, bool italic,
                const QRectF& r, const QString& text, int16_t align, bool raised = false) {
  if (text.isEmpty()) return;
  ShapedText& t = shapes.Get(p, family, sizePx, bold, italic, text);
  const double w = t.advance;
  double sx = 1;
  if (w > r.width() && w > 0) sx = r.width() / w;
  const double tw = w * sx;
  double x = r.left();
  if (align == 1) x = r.left() + (r.width() - tw) / 2;
  else if (align == 2) x = r.right() - tw;
  // An exponent: its ink from the top of the rectangle, whatever the face's ascent.
  const double y = raised ? r.top() - shapes.InkTop(p, family, sizePx, bold, italic, text, t)
                          : r.top() + (r.height() - t.height) / 2 + t.ascent;
  const QTransform before = p.transform();
  p.translate(x, y);
  p.scale(sx, 1);
  if (t.direct) {
    p.setFont(ReportFont(family, sizePx, bold, italic));
    p.drawText(QPointF(0, 0), text);
  } else {
    t.layout->draw(&p, QPointF(0, -t.lineAscent));
  }
  p.setTransform(before);
}

const QImage& Picture(const std::string& path) {
  static std::map<std::string, QImage> cache;
  auto it = cache.find(path);
  if (it == cache.end()) it = cache.emplace(path, QImage(Q(path))).first;
  return it->second;
}

void PaintForm(QPainter& p, const PlacedForm& f, double k, TextShapes& shapes) {
  const FormPage* page = f.Page();
  if (!page) return;
  const double s = f.scale / 100.0;
  auto X = [&](double x) { return (f.left + x * s) * k; };
  auto Y = [&](double y) { return (f.top + y * s) * k; };
  for (const FormItem& it : page->items) {
    const QRectF r(X(it.x), Y(it.y), it.w * s * k, it.h * s * k);
    switch (it.kind) {
      case ItemKind::Line:
      case ItemKind::Box: {
        QPen pen(Qt::black);
        pen.setWidthF(std::max(0.5, it.lineWidth * s * k));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (it.kind == ItemKind::Line) p.drawLine(QPointF(X(it.x), Y(it.y)), QPointF(X(it.x + it.w), Y(it.y + it.h)));
        else p.drawRect(r);
        break;
      }
      case ItemKind::Text:
      case ItemKind::Field: {
        const std::string* v = it.kind == ItemKind::Text ? &it.text : f.ItemText(it);
        if (!v || v->empty()) break;
        if (!it.when.empty()) {
          const std::string* with = f.FieldText(it.when);
          if (!with || with->empty()) break;
        }
        p.setPen(Qt::black);
        // An exponent is set at 60 % of the text it belongs to.
        const double size = it.raised ? it.size * 0.6 : it.size;
        const double px = size * kUnitsPerPoint * s * k;
        if (it.wrap) {
          // Japanese sentences break between any two characters.
          p.setFont(ReportFont(it.font, px, it.bold, it.italic));
          const int h = it.align == 1 ? Qt::AlignHCenter : it.align == 2 ? Qt::AlignRight : Qt::AlignLeft;
          p.drawText(r, h | Qt::AlignTop | Qt::TextWrapAnywhere, ShownText(it, *v));
        } else {
          TextInRect(p, shapes, it.font, px, it.bold, it.italic, r, ShownText(it, *v), it.align, it.raised);
        }
        break;
      }
      case ItemKind::Image: {
        for (const auto& [name, path] : f.images) {
          if (name != it.name) continue;
          const QImage& img = Picture(path);
          if (img.isNull()) break;
          QSizeF sz = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
          p.drawImage(QRectF(r.topLeft(), sz), img);
        }
        break;
      }
    }
  }
}

int gLastPrinted = 0;

// Pages from..to (0-based), `copies` times over (collated: the whole set
// each time, else each page that often).
void PaintRun(print::Printer& printer, int from, int to, int copies, bool collate, const PagePainterAt& paint) {
  QPainter p;
  if (!p.begin(&printer.Device())) throw vb::VbError(errOutput, "ReportEngine", "印刷を開始できません。");
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  std::vector<int> order;
  for (int c = 0; c < (collate ? copies : 1); ++c)
    for (int i = from; i <= to; ++i)
      for (int r = 0; r < (collate ? 1 : copies); ++r) order.push_back(i);
  bool first = true;
  for (int i : order) {
    if (!first && !printer.Device().newPage()) {
      p.end();
      throw vb::VbError(errOutput, "ReportEngine", "印刷を続けられません。");
    }
    first = false;
    paint(p, i);
  }
  if (!p.end()) throw vb::VbError(errOutput, "ReportEngine", "印刷を終了できません。");
  gLastPrinted = static_cast<int>(order.size());
}

void SetPaper(print::Printer& printer, const PageList& list) {
  printer.Device().setPageSize(QPageSize(QPageSize::A4));
  printer.Device().setPageOrientation(list.paperWidth > list.paperHeight ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setFullPage(true);
  printer.Device().setPageMargins(QMarginsF(0, 0, 0, 0));
}

void PaintPageWith(QPainter& p, const Page& page, double k, TextShapes& shapes) {
  forms::InstallJapaneseFonts();
  for (const PlacedForm& f : page.forms) PaintForm(p, f, k, shapes);
  for (const PlacedText& t : page.texts) {
    p.setPen(Qt::black);
    TextInRect(p, shapes, t.font, t.size * kUnitsPerPoint * k, false, t.italic,
               QRectF(t.x1 * k, t.y1 * k, (t.x2 - t.x1) * k, (t.y2 - t.y1) * k), Q(t.text), t.align);
  }
}

// The pages of a job share the shaped texts (one painter, one device).
void PrintList(print::Printer& printer, const PageList& list) {
  const double k = printer.paperRect().width() / list.paperWidth;
  TextShapes shapes;
  PrintOn(printer, 0, static_cast<int>(list.pages.size()) - 1,
          [&](QPainter& p, int i) { PaintPageWith(p, list.pages[static_cast<size_t>(i)], k, shapes); });
}

}  // namespace

void PaintPage(QPainter& p, const Page& page, double k) {
  TextShapes shapes;
  PaintPageWith(p, page, k, shapes);
}

QImage PageImage(const PageList& list, int index, double zoomPercent, double dpi) {
  const double k = dpi / 2540.0 * zoomPercent / 100.0;  // pixels per 1/100 mm
  QImage img(std::max(1, static_cast<int>(std::lround(list.paperWidth * k))),
             std::max(1, static_cast<int>(std::lround(list.paperHeight * k))), QImage::Format_RGB32);
  img.fill(Qt::white);
  if (index >= 0 && index < static_cast<int>(list.pages.size())) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintPage(p, list.pages[static_cast<size_t>(index)], k);
  }
  return img;
}

bool SavePagePng(const PageList& list, int index, const QString& path, double dpi) {
  return PageImage(list, index, 100, dpi).save(path, "PNG");
}

void WritePdf(const PageList& list, const std::string& path) {
  const std::unique_ptr<print::Printer> printer = print::NewPrinter();
  printer->setOutputFormat(print::Printer::Format::Pdf);
  printer->setOutputFileName(Q(path));
  printer->setCreator(QStringLiteral("Korvel18"));
  SetPaper(*printer, list);
  PrintList(*printer, list);
}

void PrintOn(print::Printer& printer, int from, int to, const PagePainterAt& paint) {
  if (to < from) throw vb::VbError(errOutput, "ReportEngine", "印刷するページがありません。");
  // Copies the printing system does not make itself are printed here.
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  const bool collate = printer.collateCopies();
  if (printer.outputFormat() != print::Printer::Format::Pdf) {
    if (!printer.isValid()) throw vb::VbError(errNoPrinter, "ReportEngine", "印刷に使えるプリンタがありません。");
    PaintRun(printer, from, to, copies, collate, paint);
    return;
  }
  // A PDF file is written beside its target, then renamed over it, so a
  // failed print never leaves half a file behind.
  const QString target = printer.outputFileName();
  if (target.isEmpty()) throw vb::VbError(errOutput, "ReportEngine", "PDF ファイルの名前がありません。");
  // Named for this process; a file marked read-only is kept, whoever runs
  // the program.
  std::string tempName, resolved;
  if (profile::MakeTempBeside(target.toStdString(), tempName, resolved) != 0)
    throw vb::VbError(errOutput, "ReportEngine", "PDF ファイル " + target.toStdString() + " を書き込めません。");
  const QString temp = QString::fromStdString(tempName);
  printer.setOutputFileName(temp);
  try {
    PaintRun(printer, from, to, copies, collate, paint);
  } catch (...) {
    QFile::remove(temp);
    printer.setOutputFileName(target);
    throw vb::VbError(errOutput, "ReportEngine", "PDF ファイル " + target.toStdString() + " を書き込めません。");
  }
  printer.setOutputFileName(target);
  if (std::rename(tempName.c_str(), resolved.c_str()) != 0) {
    QFile::remove(temp);
    throw vb::VbError(errOutput, "ReportEngine", "PDF ファイル " + target.toStdString() + " を書き込めません。");
  }
}

QtOutputHost::QtOutputHost() = default;
QtOutputHost::~QtOutputHost() = default;

bool QtOutputHost::BeginPrint(PrintSetup& setup) {
  printer_.reset();
  if (!qEnvironmentVariableIsEmpty("KORVEL18_PRINT_PDF")) return true;
  std::unique_ptr<print::Printer> printer = print::NewPrinter();
  printer->setDocName(Q(setup.documentName));
  printer->setCreator(QStringLiteral("Korvel18"));
  // Without a printer of the system the dialog still offers a PDF file.
  if (setup.showDialog || !print::HaveSystemPrinter()) {
    if (!forms::ShowPrintDialog(QApplication::activeWindow(), *printer, setup.minPage, setup.maxPage, setup.fromPage,
                                setup.toPage))
      return false;
    if (printer->printRange() == print::Printer::Range::PageRange && printer->fromPage() > 0) {
      setup.fromPage = static_cast<int16_t>(printer->fromPage());
      setup.toPage = static_cast<int16_t>(std::max(printer->fromPage(), printer->toPage()));
    } else {
      setup.fromPage = setup.minPage;
      setup.toPage = setup.maxPage;
    }
  }
  printer_ = std::move(printer);
  return true;
}

void QtOutputHost::Print(const PageList& pages, const PrintSetup& setup) {
  const QString pdf = qEnvironmentVariable("KORVEL18_PRINT_PDF");
  if (!pdf.isEmpty()) {
    report::WritePdf(pages, pdf.toStdString());
    return;
  }
  std::unique_ptr<print::Printer> printer = std::move(printer_);
  if (!printer) {
    printer = print::NewPrinter();
    printer->setDocName(Q(setup.documentName));
  }
  if (pages.pages.empty()) throw vb::VbError(errOutput, "ReportEngine", "印刷するページがありません。");
  SetPaper(*printer, pages);
  PrintList(*printer, pages);
}

void QtOutputHost::WritePdf(const PageList& pages, const std::string& path) { report::WritePdf(pages, path); }

int QtOutputHost::LastPrintedPages() { return gLastPrinted; }

void InstallQtOutputHost() {
  static QtOutputHost host;
  if (OutputHost() != &host) SetOutputHost(&host);
}

bool PrintAllPages(const PageList& pages, bool showDialog) {
  InstallQtOutputHost();
  PrintSetup setup;
  setup.showDialog = showDialog;
  setup.maxPage = static_cast<int16_t>(std::max<size_t>(1, pages.pages.size()));
  setup.toPage = setup.maxPage;
  IOutputHost* out = OutputHost();
  if (!out || !out->BeginPrint(setup)) return false;
  // The range the dialog named, from 1.
  PageList part;
  part.paperWidth = pages.paperWidth;
  part.paperHeight = pages.paperHeight;
  const int last = std::min<int>(static_cast<int>(pages.pages.size()), setup.toPage);
  for (int i = std::max<int>(1, setup.fromPage); i <= last; ++i) part.pages.push_back(pages.pages[static_cast<size_t>(i - 1)]);
  out->Print(part, setup);
  return true;
}

// ------------------------------------------------------------ sources

void PageListSource::Paint(QPainter& p, int index, double zoom) {
  if (index >= 0 && index < PageCount()) PaintPage(p, pages_.pages[static_cast<size_t>(index)], 96.0 / 2540.0 * zoom / 100.0);
}

bool PageListSource::Print(QWidget*) { return PrintAllPages(pages_, true); }

// ------------------------------------------------------------ PageView

PageView::PageView(QWidget* parent) : QWidget(parent), source_(std::make_shared<PageListSource>(PageList{})) {
  setObjectName(QStringLiteral("picDraw"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

void PageView::SetSource(std::shared_ptr<PreviewSource> source) {
  source_ = source ? std::move(source) : std::make_shared<PageListSource>(PageList{});
  index_ = std::clamp(index_, 0, std::max(0, source_->PageCount() - 1));
  resize(sizeHint());
  update();
}

const PageList& PageView::Pages() const {
  static const PageList none;
  const PageList* l = source_->Pages();
  return l ? *l : none;
}

void PageView::SetPageIndex(int index) {
  index_ = index;
  update();
}

void PageView::SetZoom(double percent) {
  zoom_ = percent;
  resize(sizeHint());
  update();
}

QSize PageView::sizeHint() const {
  const double k = 96.0 / 2540.0 * zoom_ / 100.0;
  return QSize(static_cast<int>(std::lround(source_->PaperWidth() * k)),
               static_cast<int>(std::lround(source_->PaperHeight() * k)));
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (index_ >= 0 && index_ < source_->PageCount()) source_->Paint(p, index_, zoom_);
}

void PageView::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit clicked();
}

// ------------------------------------------------------------ Viewer

Viewer::Viewer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("JiveViewCtrl1"));
  area_ = new QScrollArea(this);
  area_->setObjectName(QStringLiteral("picArea"));
  // The paper is white on a mid grey, whatever the style's colours.
  area_->setAutoFillBackground(true);
  QPalette pal = area_->palette();
  pal.setColor(QPalette::Dark, QColor(128, 128, 128));
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  area_->setPalette(pal);
  area_->setBackgroundRole(QPalette::Dark);
  area_->viewport()->setAutoFillBackground(true);
  area_->viewport()->setPalette(pal);
  area_->viewport()->setBackgroundRole(QPalette::Dark);
  area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  area_->setFrameShape(QFrame::NoFrame);  // a fitted page fills the area, no more
  view_ = new PageView;
  area_->setWidget(view_);
  area_->setWidgetResizable(false);
}

void Viewer::resizeEvent(QResizeEvent*) { area_->setGeometry(rect()); }

void Viewer::ViewFile(const std::string& path) { ViewPages(ReadWorkFile(path)); }

void Viewer::ViewPages(PageList pages) { ViewSource(std::make_shared<PageListSource>(std::move(pages))); }

void Viewer::ViewSource(std::shared_ptr<PreviewSource> source) {
  view_->SetSource(std::move(source));
  page_ = 1;
  ViewLastPage = ViewPageCount();
  ViewRefresh();
}

int Viewer::ViewPageCount() const { return view_->Source()->PageCount(); }

void Viewer::ViewPage(int page) {
  page_ = std::clamp(page, 1, std::max(1, ViewPageCount()));
  ViewRefresh();
}

double Viewer::ViewZoom() const { return view_->Zoom(); }
void Viewer::ViewZoom(double percent) { view_->SetZoom(percent); }

void Viewer::ViewRefresh() {
  area_->setGeometry(rect());
  view_->SetPageIndex(page_ - 1);
  view_->update();
}

void Viewer::NextPage() {
  if (page_ < ViewPageCount()) ViewPage(page_ + 1);
}
void Viewer::PrevPage() {
  if (page_ > 1) ViewPage(page_ - 1);
}

bool Viewer::PrintDialog() { return view_->Source()->Print(this); }

// ------------------------------------------------------------ PreviewWindow

PreviewWindow::PreviewWindow(PageList pages, bool portrait, QWidget* parent)
    : PreviewWindow(std::make_shared<PageListSource>(std::move(pages)), portrait, Names{}, parent) {}

PreviewWindow::PreviewWindow(std::shared_ptr<PreviewSource> source, bool portrait, const Names& names, QWidget* parent)
    : QDialog(parent), portrait_(portrait) {
  setObjectName(QString::fromUtf8(names.window));
  setWindowTitle(QStringLiteral("印刷プレビュー"));
  setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowMinimizeButtonHint);
  setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
  // No default button: Enter presses only the button that has the focus.
  auto button = [this](const QString& text, const char* name) {
    return new forms::CommandButton(text, this, QString::fromUtf8(name));
  };
  lblPage = new QLabel(QStringLiteral("page"), this);
  lblPage->setObjectName(QStringLiteral("lblPage"));
  lblPage->setAlignment(Qt::AlignCenter);
  lblPage->setGeometry(13, 12, 90, 22);
  cmdPrev = button(QStringLiteral("◀"), names.prev);
  cmdPrev->setToolTip(QStringLiteral("前のページ"));
  cmdPrev->setGeometry(108, 8, 32, 30);
  cmdNext = button(QStringLiteral("▶"), names.next);
  cmdNext->setToolTip(QStringLiteral("次のページ"));
  cmdNext->setGeometry(142, 8, 32, 30);
  cboScale = new QComboBox(this);
  cboScale->setObjectName(QStringLiteral("cboScale"));
  for (const char* t : {"150%", "100%", "75%", "50%", "25%", "ページ幅を基準に", "ページ全体を表示"})
    cboScale->addItem(QString::fromUtf8(t));
  cboScale->setGeometry(184, 10, 170, 26);
  CmdPrint = button(QStringLiteral("印刷"), names.print);
  CmdPrint->setGeometry(364, 8, 80, 30);
  CmdClose = button(QStringLiteral("閉じる"), names.close);
  CmdClose->setGeometry(448, 8, 80, 30);
  JiveViewCtrl1 = new Viewer(this);
  JiveViewCtrl1->ViewSource(std::move(source));
  JiveViewCtrl1->ViewSetting8 = JiveViewCtrl1->ViewSetting9 = 1;
  resize(1000, 800);
  LayOut();
  cboScale->setCurrentIndex(6);
  connect(cboScale, &QComboBox::currentIndexChanged, this, [this] { ApplyScale(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { GoToPage(JiveViewCtrl1->ViewPage() + 1); });
  connect(cmdPrev, &QPushButton::clicked, this, [this] { GoToPage(JiveViewCtrl1->ViewPage() - 1); });
  connect(CmdPrint, &QPushButton::clicked, this, [this] { Print(); });
  connect(CmdClose, &QPushButton::clicked, this, [this] { reject(); });
  UpdatePageLabel();
  setWindowState(windowState() | Qt::WindowMaximized);
}

int PreviewWindow::FitZoom(int how) const {
  // An A4 page with its margins, 220 x 308 mm, in pixels of 96 dpi; other
  // paper with margins of the same size.
  PreviewSource* src = JiveViewCtrl1->View()->Source();
  const bool a4 = std::min(src->PaperWidth(), src->PaperHeight()) == 21000 &&
                  std::max(src->PaperWidth(), src->PaperHeight()) == 29700;
  const double w = a4 ? (portrait_ ? 2200.0 : 3080.0) : (src->PaperWidth() + 1000) / 10;
  const double h = a4 ? (portrait_ ? 3080.0 : 2200.0) : (src->PaperHeight() + 1100) / 10;
  const double pw = w / 254.0 * 96.0, ph = h / 254.0 * 96.0;
  const int wz = static_cast<int>(std::lround(JiveViewCtrl1->width() / pw * 100));
  const int hz = static_cast<int>(std::lround(JiveViewCtrl1->height() / ph * 100));
  int z = how == 0 ? wz : how == 1 ? hz : std::clamp(std::min(wz, hz), 10, 200);
  return std::clamp(z, 25, 150);
}

void PreviewWindow::ApplyScale() {
  static const int fixed[] = {150, 100, 75, 50, 25};
  const int i = cboScale->currentIndex();
  if (i >= 0 && i < 5) JiveViewCtrl1->ViewZoom(fixed[i]);
  else if (i == 5) JiveViewCtrl1->ViewZoom(FitZoom(0));
  else if (i == 6) JiveViewCtrl1->ViewZoom(FitZoom(2));
  JiveViewCtrl1->ViewRefresh();
  PageShown();
}

void PreviewWindow::GoToPage(int page) {
  if (page < 1 || page > JiveViewCtrl1->ViewPageCount()) return;
  JiveViewCtrl1->ViewPage(page);
  UpdatePageLabel();
  PageShown();
}

void PreviewWindow::Print() {
  try {
    JiveViewCtrl1->PrintDialog();
  } catch (const vb::VbError& err) {
    // A print that failed says so; the preview stays on its report.
    forms::MsgBox(Q(err.Description()), forms::vbOKOnly | forms::vbExclamation, messageTitle_, this);
  }
}

void PreviewWindow::UpdatePageLabel() {
  lblPage->setText(QStringLiteral("P.%1/%2").arg(JiveViewCtrl1->ViewPage()).arg(JiveViewCtrl1->ViewPageCount()));
  cmdNext->setEnabled(JiveViewCtrl1->ViewPage() < JiveViewCtrl1->ViewPageCount());
  cmdPrev->setEnabled(JiveViewCtrl1->ViewPage() != 1);
}

void PreviewWindow::LayOut() {
  // The viewer at 200, 700 twips, the window less 700 x 1250 twips.
  const int w = width() - 47, h = height() - 83;
  if (w > 0 && h > 0) JiveViewCtrl1->setGeometry(13, 47, w, h);
}

void PreviewWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  LayOut();
  Refit();
}

}  // namespace report
