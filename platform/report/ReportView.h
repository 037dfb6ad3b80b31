// Pages of the report engine on screen, on paper and as PDF: the painter of a
// page, the output host the engine prints through (platform/print), the
// page widget of a preview, the viewer of a work file (page count, current
// page, zoom, next/previous, print dialog) and a preview window over it.
#pragma once

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "platform/report/Report.h"

class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QScrollArea;

namespace print {
class Printer;
}

namespace report {

// The font a page's text is drawn in: the form's family at that pixel size.
QFont ReportFont(const std::string& family, double sizePx, bool bold, bool italic);

// Paints page `index` with its top-left corner at the painter's origin;
// pxPerUnit device pixels per 1/100 mm.
void PaintPage(QPainter& p, const Page& page, double pxPerUnit);
// The page as an image at zoom per cent of 96 dpi (white paper).
QImage PageImage(const PageList& list, int index, double zoomPercent, double dpi = 96);
bool SavePagePng(const PageList& list, int index, const QString& path, double dpi = 96);

// Writes every page as one PDF (atomically: beside, then renamed); raises
// vb::VbError errOutput on failure.
void WritePdf(const PageList& list, const std::string& path);

// Paints page i (0-based) of a set on the painter of the printer's job.
using PagePainterAt = std::function<void(QPainter&, int)>;
// Prints pages from..to of a set on the printer as its dialog left it: the
// copies the printing system does not make itself printed here, a PDF file
// written atomically; raises vb::VbError (errNoPrinter, errOutput).
void PrintOn(print::Printer& printer, int from, int to, const PagePainterAt& paint);

// The engine's host on this toolkit: the print dialog (forms layer) chooses
// a printer of the system or a PDF file, the range and the copies, and the
// job prints on that printer as chosen; without a printer of the system the
// dialog is shown even where none was asked for, so a PDF file can be chosen.
// With KORVEL18_PRINT_PDF set (headless runs) printing asks nothing and
// writes that PDF file instead.
class QtOutputHost : public IOutputHost {
 public:
  QtOutputHost();
  ~QtOutputHost() override;
  bool BeginPrint(PrintSetup& setup) override;
  void Print(const PageList& pages, const PrintSetup& setup) override;
  void WritePdf(const PageList& pages, const std::string& path) override;
  // Pages printed by the last Print (tests).
  static int LastPrintedPages();

 private:
  std::unique_ptr<print::Printer> printer_;  // as the last dialog left it
};
// Installs one QtOutputHost for the process (idempotent).
void InstallQtOutputHost();
// Prints the list on the process's printer (installing the Qt host): with
// the dialog, the pages and the printer it names; false when cancelled. The
// host's errors pass to the caller as vb::VbError.
bool PrintAllPages(const PageList& pages, bool showDialog);

// What a preview shows: pages drawn on demand (a page list, a report laid
// out one page a run, sheets painted straight onto a painter), and how they
// are printed.
class PreviewSource {
 public:
  virtual ~PreviewSource() = default;
  virtual int PageCount() const = 0;
  // The paper, 1/100 mm.
  virtual double PaperWidth() const = 0;
  virtual double PaperHeight() const = 0;
  // Paints page index (0-based) with its top-left corner at the painter's
  // origin, at zoom per cent of the paper at 96 dpi.
  virtual void Paint(QPainter& p, int index, double zoom) = 0;
  // The print button: the print dialog, then the pages it names; false when
  // cancelled. Errors raise vb::VbError.
  virtual bool Print(QWidget* owner) = 0;
  // The pages as a list where the source has one (tests read them).
  virtual const PageList* Pages() const { return nullptr; }
};

// The pages of a report engine job.
class PageListSource : public PreviewSource {
 public:
  explicit PageListSource(PageList pages) : pages_(std::move(pages)) {}
  int PageCount() const override { return static_cast<int>(pages_.pages.size()); }
  double PaperWidth() const override { return pages_.paperWidth; }
  double PaperHeight() const override { return pages_.paperHeight; }
  void Paint(QPainter& p, int index, double zoom) override;
  bool Print(QWidget* owner) override;
  const PageList* Pages() const override { return &pages_; }

 private:
  PageList pages_;
};

// One page of a source at a zoom (per cent of the paper at 96 dpi), white
// paper on the grey of the area around it.
class PageView : public QWidget {
  Q_OBJECT
 public:
  explicit PageView(QWidget* parent = nullptr);
  void SetSource(std::shared_ptr<PreviewSource> source);
  PreviewSource* Source() const { return source_.get(); }
  const PageList& Pages() const;
  void SetPageIndex(int index);  // 0-based, within the source
  int PageIndex() const { return index_; }
  void SetZoom(double percent);
  double Zoom() const { return zoom_; }
  QSize sizeHint() const override;
 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  std::shared_ptr<PreviewSource> source_;
  int index_ = 0;
  double zoom_ = 100;
};

// The viewer of a work file or of any preview source (pages 1-based).
class Viewer : public QWidget {
  Q_OBJECT
 public:
  explicit Viewer(QWidget* parent = nullptr);
  // Loads the work file; raises vb::VbError errWorkFile.
  void ViewFile(const std::string& path);
  void ViewPages(PageList pages);
  void ViewSource(std::shared_ptr<PreviewSource> source);
  int ViewPageCount() const;
  int ViewPage() const { return page_; }
  void ViewPage(int page);
  int ViewLastPage = 0;
  int ViewSetting8 = 0, ViewSetting9 = 0;
  double ViewZoom() const;
  void ViewZoom(double percent);
  void ViewRefresh();
  void NextPage();
  void PrevPage();
  // The print dialog, then the pages it names; false when cancelled.
  // Errors raise vb::VbError.
  bool PrintDialog();
  // The pages as a list (empty for a source without one).
  const PageList& Pages() const { return view_->Pages(); }
  PageView* View() const { return view_; }
  QScrollArea* Area() const { return area_; }

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  QScrollArea* area_;
  PageView* view_;
  int page_ = 1;
};

// "印刷プレビュー": the one preview window of every report: page label,
// previous/next, zoom list, print and close along the top, the page below,
// maximised, white paper on grey. The windows of the parts keep the names of
// their buttons and their own fitted zoom.
class PreviewWindow : public QDialog {
  Q_OBJECT
 public:
  struct Names {
    const char* window = "frmPreview";
    const char* prev = "cmdPrev";
    const char* next = "cmdNext";
    const char* print = "CmdPrint";
    const char* close = "CmdClose";
  };
  explicit PreviewWindow(PageList pages, bool portrait = true, QWidget* parent = nullptr);
  PreviewWindow(std::shared_ptr<PreviewSource> source, bool portrait, const Names& names, QWidget* parent = nullptr);
  Viewer* JiveViewCtrl1;
  QComboBox* cboScale;
  QPushButton* cmdPrev;
  QPushButton* cmdNext;
  QPushButton* CmdPrint;
  QPushButton* CmdClose;
  QLabel* lblPage;
  // The fitted zoom: 0 page width, 1 height, 2 whole page.
  virtual int FitZoom(int how) const;
  // The zoom list's choice applied to the viewer (again after a resize).
  void ApplyScale();
  // Shows page n (1-based) and renews the label and the buttons.
  void GoToPage(int page);
  // The title of the window's messages (a component's own); empty gives the
  // application's.
  void SetMessageTitle(const QString& title) { messageTitle_ = title; }

 protected:
  void resizeEvent(QResizeEvent*) override;
  // The print button: the source prints; a failure is a message and the
  // window stays on its report.
  virtual void Print();
  // After the page or the zoom changed (a part that lays each page out anew
  // does it here).
  virtual void PageShown() {}
  // After a resize: the zoom list's choice again.
  virtual void Refit() { ApplyScale(); }
  void UpdatePageLabel();
  bool Portrait() const { return portrait_; }

 private:
  void LayOut();
  bool portrait_;
  QString messageTitle_;
};

}  // namespace report
