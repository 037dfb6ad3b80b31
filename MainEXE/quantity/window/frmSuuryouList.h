// "数量計算結果": the four quantity sheets in four tabs, paging through the
// calculation sheets, copying, printing and writing them to Excel.
#pragma once

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <array>
#include <functional>

#include "MainEXE/quantity/sheets/SuuryouSheets.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/grid/Grid.h"

namespace print {
class Printer;
}

namespace suuryouwin {

// Prints pages from..to (0-based) of the printed pages on the printer as its
// dialog left it: report 5 the summary, the calculation sheets and the
// aggregate (by their print flags), report 6 the list.
void PrintSuuryouPages(print::Printer& printer, const suuryousheet::QuantitySheets& s, int report, int16_t headerType,
                       int from, int to);
// The texts of the printed pages that their cells cut, in page order.
std::vector<std::string> CutPrintedTexts(const suuryousheet::QuantitySheets& s, int report, int16_t headerType);
// All pages as a PDF file (atomically); failures raise vb::VbError naming the file.
void WriteSuuryouPdf(const std::string& path, const suuryousheet::QuantitySheets& s, int report, int16_t headerType);

class frmSuuryouList : public forms::FormDialog {
  Q_OBJECT
 public:
  frmSuuryouList(const suuryousheet::QuantitySheets& sheets, int16_t printSoukatu, int16_t headerType,
                 QWidget* owner = nullptr);
  static void ShowForm(const suuryousheet::QuantitySheets& sheets, int16_t& PrintSoukatu, int16_t& IchiranHeaderType,
                       QWidget* owner = nullptr);

  QTabWidget* SSTab;
  std::array<forms::Grid*, 4> SprdList{};
  QCheckBox* ChkIkkatu;
  forms::CommandButton *CmdExcel, *CmdPreview, *CmdPrinter, *CmdExcelIchiran, *CmdPreviewIchiran,
      *CmdPrinterIchiran, *CancelButton, *CmdCopy;
  std::array<forms::CommandButton*, 2> CmdNext{};
  forms::TextBox* imTAncNo;
  QLabel* LblAncName;
  std::array<QRadioButton*, 2> OptHeaderType{};

  int16_t PrintSoukatu;
  int16_t IchiranHeaderType;
  int CurrentAncNo = 1;
  int AncNoCount = 0;

  void ShowKeisansyo(int n);
  void ShowIchiran();
  void EnableButtons(int tab);
  void SetPrintOutFlags();
  // The text the copy button puts on the clipboard.
  QString CopyText() const;
  void CmdExcel_Click(bool ichiran);
  void CmdPrint_Click(bool ichiran, bool preview);

 private:
  void FillSheetGrid(forms::Grid& g, const clsSuuryouCollect& group);
  void PrintPages(bool ichiran, int report);
  const suuryousheet::QuantitySheets& s_;
};

}  // namespace suuryouwin
