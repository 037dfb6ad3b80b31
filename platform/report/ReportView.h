// Pages of the report engine on screen, on paper and as PDF: the painter of a
// page, the output host the engine prints through (Qt PrintSupport), the
// page widget of a preview, the viewer of a work file (page count, current
// page, zoom, next/previous, print dialog) and a preview window over it.
#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>
#include <memory>

#include "platform/report/Report.h"

class QComboBox;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace report {

// Paints page `index` with its top-left corner at the painter's origin;
// pxPerUnit device pixels per 1/100 mm.
void PaintPage(QPainter& p, const Page& page, double pxPerUnit);
// The page as an image at zoom per cent of 96 dpi (white paper).
QImage PageImage(const PageList& list, int index, double zoomPercent, double dpi = 96);
bool SavePagePng(const PageList& list, int index, const QString& path, double dpi = 96);

// Writes every page as one PDF (atomically: beside, then renamed); raises
// vb::VbError errOutput on failure.
void WritePdf(const PageList& list, const std::string& path);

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
  std::unique_ptr<QPrinter> printer_;  // as the last dialog left it
};
// Installs one QtOutputHost for the process (idempotent).
void InstallQtOutputHost();
// Prints the list on the process's printer (installing the Qt host): with
// the dialog, the pages and the printer it names; false when cancelled. The
// host's errors pass to the caller as vb::VbError.
bool PrintAllPages(const PageList& pages, bool showDialog);

// One page of a page list at a zoom (per cent of the paper at 96 dpi).
class PageView : public QWidget {
  Q_OBJECT
 public:
  explicit PageView(QWidget* parent = nullptr);
  void SetPages(PageList pages);
  const PageList& Pages() const { return pages_; }
  void SetPageIndex(int index);  // 0-based, within the list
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
  PageList pages_;
  int index_ = 0;
  double zoom_ = 100;
};

// The viewer of a work file (pages 1-based).
class Viewer : public QWidget {
  Q_OBJECT
 public:
  explicit Viewer(QWidget* parent = nullptr);
  // Loads the work file; raises vb::VbError errWorkFile.
  void ViewFile(const std::string& path);
  void ViewPages(PageList pages);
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
  const PageList& Pages() const { return view_->Pages(); }
  PageView* View() const { return view_; }

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  QScrollArea* area_;
  PageView* view_;
  int page_ = 1;
};

// A preview of a page list: zoom list, previous/next, page label, print and
// close, as the executable's preview window shows reports.
class PreviewWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PreviewWindow(PageList pages, bool portrait = true, QWidget* parent = nullptr);
  Viewer* JiveViewCtrl1;
  QComboBox* cboScale;
  QPushButton* cmdPrev;
  QPushButton* cmdNext;
  QPushButton* CmdPrint;
  QPushButton* CmdClose;
  QLabel* lblPage;
  // The fitted zoom: 0 page width, 1 height, 2 whole page.
  int FitZoom(int how) const;

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  void ApplyScale();
  void UpdatePageLabel();
  bool portrait_;
};

}  // namespace report
