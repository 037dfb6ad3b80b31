// The Qt-free logic of the two small stress tables: the grout's allowable
// compressive stress σca of the QSA type and the SSL permanent anchor
// (edited from the main menu, or one value picked for a tendon), and the
// injection pipe's allowable bond τta of the RSI method (picked or typed).
#pragma once

#include <cstdint>
#include <string>

#include "anchor/designdata/AncIniTables.h"
#include "anchor/input/tables/TableDialogCore.h"

namespace tablecore {

class frmSSLSigmacaCore {
 public:
  // method 0 QSA, 1 SSL; the tables are copied from the live store.
  frmSSLSigmacaCore(int16_t mode, int16_t method);
  int16_t Mode() const { return mode_; }
  int16_t Method() const { return method_; }
  void SetMethod(int16_t method) { method_ = method == 1 ? 1 : 0; }
  // Column k + 2 (k = 0..4): row 1 the strength label, row 2 τb, row 3 σca (SI).
  std::string Label(int32_t col) const;
  float Value(int32_t col, int32_t row) const;
  std::string Reference(int i) const;
  // Only σca (row 3, columns 2 to 6) is stored.
  void ChangeCell(int32_t col, int32_t row, const std::string& text);
  // Edit mode: writes both files; true (close) when both were written.
  bool OkEdit();
  // Assign mode with the active cell: true with *sigmaca when it is a σca cell.
  bool OkAssign(int32_t col, int32_t row, const std::string& cellText, float* sigmaca) const;
  const typSK03& Ssl() const { return ssl_; }
  const typSK09& Qsa() const { return qsa_; }

 private:
  int16_t mode_, method_;
  typSK03 ssl_;
  typSK09 qsa_;
};

class DlgRSITauTaCore {
 public:
  // Reads "RSI_Tta.ini" again (recreated with the built-in values when missing).
  DlgRSITauTaCore();
  float Table(int row) const;  // rows 1 and 2
  // A pick or a leaving entry: silently emptied when refused.
  std::string Enter(const std::string& text);
  // OK with the box text: the value and the pick flag (-1 picked, 0 not).
  void Ok(const std::string& boxText, float* tauTa, int16_t* flag) const;
  float Value() const { return value_; }

 private:
  float value_ = 0;
};

}  // namespace tablecore
