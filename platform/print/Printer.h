// Printing on a printer of the system or into a PDF file, and the print
// dialog that chooses one. The toolkit's printing lives in a module beside
// the platform library (libKorvelPrint.so, PrintModule.cpp), loaded at the
// first print or PDF, not at every start of the program; nothing else includes
// the toolkit's printing headers. A job paints with a QPainter on Device().
#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QPagedPaintDevice>
#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace print {

// The toolkit's printer at high resolution; its functions carry the
// toolkit's names and do what they do there. The paper's size, orientation
// and margins are set on Device().
class Printer {
 public:
  enum class Format { Native, Pdf };
  enum class Range { AllPages, PageRange };
  virtual ~Printer() = default;
  virtual QPagedPaintDevice& Device() = 0;
  virtual void setOutputFormat(Format format) = 0;
  virtual Format outputFormat() const = 0;
  virtual void setOutputFileName(const QString& file) = 0;
  virtual QString outputFileName() const = 0;
  virtual void setPrinterName(const QString& name) = 0;
  virtual void setPrintRange(Range range) = 0;
  virtual Range printRange() const = 0;
  virtual void setFromTo(int from, int to) = 0;
  virtual int fromPage() const = 0;
  virtual int toPage() const = 0;
  virtual void setCopyCount(int count) = 0;
  virtual int copyCount() const = 0;
  virtual bool supportsMultipleCopies() const = 0;
  virtual bool collateCopies() const = 0;
  virtual bool isValid() const = 0;
  virtual void setDocName(const QString& name) = 0;
  virtual QString docName() const = 0;
  virtual void setCreator(const QString& creator) = 0;
  virtual void setFullPage(bool fullPage) = 0;
  // The whole paper, in device pixels.
  virtual QRectF paperRect() const = 0;
};

// What the module gives: one for the process.
class Printing {
 public:
  virtual std::unique_ptr<Printer> NewPrinter() = 0;
  virtual bool HaveSystemPrinter() = 0;
  // The toolkit's dialog titled "印刷" on the printer, for pages
  // minPage..maxPage with fromPage..toPage proposed (within them), the page
  // range, print to file and collated copies offered; true when the user
  // printed. Printing to a file proposes fileProposal while the printer
  // names no file (the toolkit would propose one in the current folder).
  virtual bool ExecDialog(QWidget* owner, Printer& printer, int minPage, int maxPage, int fromPage, int toPage,
                          const QString& fileProposal) = 0;

 protected:
  ~Printing() = default;
};

// The run time's number for a library that cannot be loaded.
inline constexpr int32_t errLoadModule = 48;

// The module, loaded at the first call. When it cannot be loaded, raises
// vb::VbError errLoadModule with a Japanese text naming it.
Printing& Module();
inline std::unique_ptr<Printer> NewPrinter() { return Module().NewPrinter(); }
// Whether the system has a printer.
inline bool HaveSystemPrinter() { return Module().HaveSystemPrinter(); }

namespace testing {

// The module the first call loads instead (the start of a test process, to
// see printing fail when it is missing); returns the one it replaces.
std::string LoadModuleFrom(std::string file);

}  // namespace testing
}  // namespace print
