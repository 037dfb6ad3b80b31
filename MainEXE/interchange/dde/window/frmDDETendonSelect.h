// "テンドン選択": the tendon selection dialog of the server mode. Four
// cascading lists (steel kind, method, standard, nominal name) preselected
// from the client's "SET_TENDON" text; OK answers with the chosen names and
// five catalogue values of the tendon.
#pragma once

#include <QtWidgets/QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "MainEXE/interchange/dde/TendonSelectCore.h"
#include "platform/forms/Modal.h"

class QComboBox;
class QLineEdit;
namespace forms {
class CommandButton;
}

class frmDDETendonSelect : public forms::ModalDialog {
  Q_OBJECT
 public:
  explicit frmDDETendonSelect(QWidget* owner = nullptr);
  ~frmDDETendonSelect() override;

  // Cuts the four wanted parts from text, shows the dialog modally and
  // replaces text by the answer (empty unless closed with OK).
  static bool ShowForm(std::string& text, QWidget* owner = nullptr);

  QComboBox* CmbKouzai = nullptr;
  QComboBox* CmbKouhouName = nullptr;
  QComboBox* CmbKikaku = nullptr;
  QComboBox* CmbYobina = nullptr;
  QLineEdit* LblYotyou = nullptr;
  QLineEdit* LblSakukoukei = nullptr;
  forms::CommandButton* OKButton = nullptr;
  forms::CommandButton* CancelButton = nullptr;

  bool LoadKouzaiList();
  bool LoadKouhouList(int32_t c);
  bool LoadKikakuList(int32_t c, int32_t m);
  bool LoadYobinaList(int32_t c, int32_t m, int32_t t);
  void InitSelection();
  static bool FindInCombo(const QComboBox* box, const QString& text);

 private:
  void ClickKouzai();
  void ClickKouhou();
  void ClickKikaku();
  void ClickYobina();
  void ClickOK();
  void Fill(QComboBox* box, const std::vector<tendonselect::Entry>& entries);
  // Selects the entry with exactly that text; its item data, or -1.
  int32_t Preselect(QComboBox* box, const std::string& wanted);

  tendonselect::Databases db_;
  tendonselect::Request wanted_;
  bool busy_ = false;
  int32_t kouzai_ = -1, kouhou_ = -1, kikaku_ = -1, yobina_ = -1;
  bool ok_ = false;
  std::string answer_;
  std::vector<tendonselect::Nominal> nominals_;
};
