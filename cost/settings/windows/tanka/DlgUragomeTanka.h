// "登録単価について": what the registered backfill prices of the price file
// stand for, and whom to ask for the prices of a detailed design (the
// contact set under [Contact] in Sorvant.ini; rows without data are not
// shown). Writes no data; a click on the URL row opens the supplier's web
// address.
#pragma once

#include "cost/settings/tanka/UragomeContact.h"
#include "platform/forms/Modal.h"

class QPushButton;
namespace forms {
class Grid;
}

class DlgUragomeTanka : public forms::FormDialog {
  Q_OBJECT
 public:
  explicit DlgUragomeTanka(QWidget* owner = nullptr);

  static void ShowForm(QWidget* owner);

  // Row of the web address in the contact grid.
  static constexpr int kRowUrl = uragome::kRowUrl;

  forms::Grid* SprdContact = nullptr;
  QPushButton* OKButton = nullptr;

 private:
  void SprdContact_Click(int col, int row);
};
