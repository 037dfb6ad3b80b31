// "地質設定": after a data-file import the user gives each imported stratum
// the soil class with which drilling is costed. ShowForm returns -1 on OK
// (codes[i] the chosen class of row i + 1, 0 未設定 when untouched) and 0
// when cancelled. At most 20 rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/Modal.h"

namespace forms {
class Grid;
}

class frmTovraVEKRead : public forms::ModalDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxRows = 20;
  frmTovraVEKRead(int16_t count, const std::vector<std::string>& names, const std::vector<std::string>& soils,
                  const std::vector<int32_t>& colours, QWidget* owner = nullptr);
  static int16_t ShowForm(int16_t count, const std::vector<std::string>& names, const std::vector<std::string>& soils,
                          std::vector<int16_t>& codes, const std::vector<int32_t>& colours, QWidget* owner = nullptr);

  forms::Grid* vaSpread1 = nullptr;
  std::vector<int16_t> Codes() const;

 private:
  int16_t rows_ = 0;
};
