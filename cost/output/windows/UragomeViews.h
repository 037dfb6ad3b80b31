// The read-only views of the registered backfill data: "裏込め工の登録単価 閲覧"
// (frmTankaView, the backfill prices of a unit-price file) and "裏込め工の登録歩掛
// 閲覧" (frmBugaHView, the backfill daily outputs of a labour-rate file). Only
// these views of the two editors exist here; nothing in them can be changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cost/files/BugaRecords.h"
#include "cost/files/PriceRecords.h"
#include "cost/output/core/UragomeViewCore.h"
#include "platform/forms/Modal.h"

class QLabel;
class QPushButton;
class QRadioButton;
namespace forms {
class Grid;
}

class frmUragomeView : public forms::FormDialog {
  Q_OBJECT
 public:
  frmUragomeView(const char* name, const char* caption, const char* valueHeading, QWidget* owner);

  std::array<QRadioButton*, uragomeview::kTypes> OptZabuton{};
  forms::Grid* sprUragome = nullptr;
  QLabel* lblFile = nullptr;
  QPushButton* cmdClose = nullptr;

  // Shows the type's table and selects its option.
  void ShowType(int type);

 protected:
  virtual uragomeview::Grid Table(int type) const = 0;
  void Prepare(const std::string& fileName, int16_t index);
};

class frmTankaView final : public frmUragomeView {
  Q_OBJECT
 public:
  explicit frmTankaView(QWidget* owner = nullptr);
  // -1, without showing anything, when the file is not among the valid
  // unit-price files; else 0 (a file that cannot be read is reported).
  static int16_t ShowFormUragomeOnly(std::string& fileName, int16_t& index, QWidget* owner = nullptr);
  void Load(const typPRICE_DATA& d, const std::string& fileName, int16_t index);

 protected:
  uragomeview::Grid Table(int type) const override { return uragomeview::PriceGrid(data_, type); }

 private:
  typPRICE_DATA data_;
};

class frmBugaHView final : public frmUragomeView {
  Q_OBJECT
 public:
  explicit frmBugaHView(QWidget* owner = nullptr);
  static int16_t ShowFormUragomeOnly(std::string& fileName, int16_t& index, QWidget* owner = nullptr);
  void Load(const typBUGA_DATA& d, const std::string& fileName, int16_t index);

 protected:
  uragomeview::Grid Table(int type) const override { return uragomeview::BugaGrid(data_, type); }

 private:
  typBUGA_DATA data_;
};
