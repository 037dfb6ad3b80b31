// "Tovra VEK ファイルの読込み": the case of a loaded data file whose shapes the
// cross-section imports. Case 0 is never offered; the result is the chosen
// case (1 or more), or -1 when cancelled. A Qt layout takes the place of
// the original's fixed dialog template; the dialog can be enlarged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/Modal.h"

class QLineEdit;
class QTreeWidget;

class CCaseSelectDlg : public forms::FormDialog {
  Q_OBJECT
 public:
  CCaseSelectDlg(const std::string& site, const std::string& line, const std::string& remarks,
                 const std::vector<std::string>& names, const std::vector<bool>& repeat, QWidget* owner = nullptr);
  static int32_t Run(const std::string& site, const std::string& line, const std::string& remarks,
                     const std::vector<std::string>& names, const std::vector<bool>& repeat, QWidget* owner = nullptr);

  QTreeWidget* m_CaseList = nullptr;
  QLineEdit* m_strSiteName = nullptr;
  QLineEdit* m_strLineName = nullptr;
  QLineEdit* m_strRemarks = nullptr;
  int32_t m_nSelectCase = -1;

  void OnOK();
};
