// libKorvelPrint.so: the toolkit's printing behind print::Printing, loaded
// at the first print (platform/print/Printing.cpp).
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QLineEdit>

#include "platform/print/Printer.h"

namespace print {
namespace {

// Adapts a QPrinter to the Printer interface by forwarding to p_. Only the enums need translating,
// since Printer.h keeps the toolkit's printing types out of its users.
class QtPrinter final : public Printer {
 public:
  QPagedPaintDevice& Device() override { return p_; }
  void setOutputFormat(Format f) override {
    p_.setOutputFormat(f == Format::Pdf ? QPrinter::PdfFormat : QPrinter::NativeFormat);
  }
  Format outputFormat() const override { return p_.outputFormat() == QPrinter::PdfFormat ? Format::Pdf : Format::Native; }
  // The toolkit also picks the format from the name: a .pdf suffix selects PDF and an empty name
  // selects native output, so a format set earlier can change here.
  void setOutputFileName(const QString& file) override { p_.setOutputFileName(file); }
  QString outputFileName() const override { return p_.outputFileName(); }
  void setPrinterName(const QString& name) override { p_.setPrinterName(name); }
  void setPrintRange(Range r) override {
    p_.setPrintRange(r == Range::PageRange ? QPrinter::PageRange : QPrinter::AllPages);
  }
  Range printRange() const override {
    // The toolkit knows further ranges, such as a selection; they are reported as AllPages.
    return p_.printRange() == QPrinter::PageRange ? Range::PageRange : Range::AllPages;
  }
  void setFromTo(int from, int to) override { p_.setFromTo(from, to); }
  int fromPage() const override { return p_.fromPage(); }
  int toPage() const override { return p_.toPage(); }
  void setCopyCount(int n) override { p_.setCopyCount(n); }
  int copyCount() const override { return p_.copyCount(); }
  bool supportsMultipleCopies() const override { return p_.supportsMultipleCopies(); }
  bool collateCopies() const override { return p_.collateCopies(); }
  bool isValid() const override { return p_.isValid(); }
  void setDocName(const QString& name) override { p_.setDocName(name); }
  QString docName() const override { return p_.docName(); }
  void setCreator(const QString& creator) override { p_.setCreator(creator); }
  void setFullPage(bool on) override { p_.setFullPage(on); }
  QRectF paperRect() const override { return p_.paperRect(QPrinter::DevicePixel); }
  // Not part of Printer: ExecDialog needs the QPrinter itself to build the dialog.
  QPrinter& Toolkit() { return p_; }

 private:
  QPrinter p_{QPrinter::HighResolution};
};

// Holds no state. The base's destructor is protected, so the object cannot be deleted through a
// Printing pointer.
class QtPrinting final : public Printing {
 public:
  std::unique_ptr<Printer> NewPrinter() override { return std::make_unique<QtPrinter>(); }
  bool HaveSystemPrinter() override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
  bool ExecDialog(QWidget* owner, Printer& printer, int minPage, int maxPage, int fromPage, int toPage,
                  const QString& fileProposal) override {
    // The downcast is valid only for a printer made by this module's NewPrinter. The dialog works
    // on that same QPrinter, so the user's choices are found in printer afterwards.
    QPrintDialog dlg(&static_cast<QtPrinter&>(printer).Toolkit(), owner);
    // The toolkit's own proposal lies in the current folder (the program's).
    if (printer.outputFileName().isEmpty() && !fileProposal.isEmpty())
      if (auto* file = dlg.findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(fileProposal);
    dlg.setWindowTitle(QStringLiteral("印刷"));
    dlg.setMinMax(minPage, maxPage);
    // Set on the printer, where the dialog takes its proposal from, so it must come before exec.
    // The range stays set when the user cancels.
    printer.setFromTo(fromPage, toPage);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    dlg.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    return dlg.exec() == QDialog::Accepted;
  }
};

}  // namespace
}  // namespace print

// Looked up by this name (Printing.cpp).
extern "C" __attribute__((visibility("default"))) print::Printing* korvel_print_module() {
  // Built at the first call and kept from then on; callers share it and do not own it.
  static print::QtPrinting printing;
  return &printing;
}
