// The three controls of the condition windows' tabs: reinforcement ranges,
// bearing stress under the anchor head, and the anchor plate. Each holds a
// copy of the window's records (SetHanInf) and hands a copy back (GetHanInf);
// the reinforcement control edits the window's section objects in place.
#pragma once

#include <QtWidgets/QWidget>
#include <array>
#include <memory>

#include "reaction/model/DataDanmen.h"
#include "reaction/model/HanRecords.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace forms {
class CommandButton;
class FlatButton;
class Grid;
class NumberBox;
class PictureBox;
class TextBox;
}  // namespace forms

class UserCtrlTekkin : public QWidget {
  Q_OBJECT
 public:
  explicit UserCtrlTekkin(QWidget* parent = nullptr);
  void SetHanInf(const CHanInf& v);
  CHanInf GetHanInf() const;
  void SetDataUserCtrlTekkin();

  std::shared_ptr<CDataDanmenCommon> DanmenCommon = std::make_shared<CDataDanmenCommon>();
  std::shared_ptr<CDataTekkinRange> TekkinRange = std::make_shared<CDataTekkinRange>();
  std::shared_ptr<CDataStirrupRange> StirrupRange = std::make_shared<CDataStirrupRange>();

  forms::Grid* SprdTekkin = nullptr;
  forms::Grid* SprdStirrup = nullptr;
  forms::NumberBox* imNKaburi = nullptr;
  forms::NumberBox* imNAki = nullptr;
  QCheckBox* ChkStirrup = nullptr;
  forms::PictureBox* PicArea = nullptr;
  forms::FlatButton* PmFlatBtnStirrup = nullptr;

 private:
  void SprdTekkin_Change(int col, int row);
  void SprdStirrup_Change(int col, int row);
  void ChkStirrup_Click();
  void SetStirrupEnabled();
  void ShowPicture();
  typHanInf han_{};
  bool filling_ = false;
};

class UserCtrlShiatu : public QWidget {
  Q_OBJECT
 public:
  explicit UserCtrlShiatu(QWidget* parent = nullptr);
  void SetHanInf(const CHanInf& v);
  CHanInf GetHanInf() const;
  void SetDataUserCtrlShiatu();

  std::array<QRadioButton*, 2> OptPlateType{};
  forms::NumberBox* imNu = nullptr;
  forms::NumberBox* imND1 = nullptr;
  forms::CommandButton* CmdU = nullptr;
  forms::CommandButton* CmdD1 = nullptr;
  forms::TextBox* imTSigmack = nullptr;
  QLabel* lblSigmack = nullptr;
  std::array<QGroupBox*, 2> FrameMensekiType{};
  std::array<QRadioButton*, 2> optMenseki1{};
  std::array<QRadioButton*, 2> optMenseki2{};
  forms::PictureBox* PicPlate = nullptr;
  QLabel* LblComent = nullptr;
  std::array<QLabel*, 2> frmPlateshiki{};
  QLabel* LblAa = nullptr;
  std::array<QLabel*, 2> LblSigmaba{};
  std::array<QLabel*, 2> LblSigmab{};
  QLabel* LblHantei = nullptr;

 private:
  void ShowPlateShape(int16_t shape);
  void ShowResults();
  typHanInf han_{};
  typHan2Inf han2_{};
  bool filling_ = false;
};

class UserCtrlAncPlate : public QWidget {
  Q_OBJECT
 public:
  explicit UserCtrlAncPlate(QWidget* parent = nullptr);
  void SetHanInf(const CHanInf& v);
  CHanInf GetHanInf() const;
  void SetDataUserCtrlAncPlate();

  QCheckBox* ChkCalcPlate = nullptr;
  QGroupBox* FrameType = nullptr;
  std::array<QRadioButton*, 4> optPPlate{};
  QGroupBox* FrameSigmasa = nullptr;
  std::array<QRadioButton*, 2> optPKyoyou{};
  std::array<QLabel*, 2> LblSigmasa{};
  forms::CommandButton* CmdU = nullptr;
  std::array<QGroupBox*, 4> fraAPlate{};
  std::array<forms::PictureBox*, 3> PicPlate{};
  // Frames 0 and 1 (Japan Anchor Association, SEEE).
  std::array<forms::NumberBox*, 4> imnAPHaba{}, imnAPHako{};
  std::array<forms::NumberBox*, 2> imnAPPx{}, imnPAtsusa{};
  forms::NumberBox* imnAPM0 = nullptr;
  forms::NumberBox* imnAPHAtsusa0 = nullptr;
  std::array<forms::NumberBox*, 3> imnAPNut{}, imnAPAna{};
  std::array<QLabel*, 2> LblTdShiki{};
  QLabel* LblAPM1 = nullptr;
  QLabel* LblAPHAtsusa1 = nullptr;
  QLabel* LbltdashComment = nullptr;
  // Frame 2 (KTB).
  std::array<forms::NumberBox*, 4> imnAPAtsusa{};
  std::array<forms::NumberBox*, 4> imnAPSs{};
  forms::NumberBox* imnTsa = nullptr;
  forms::NumberBox* imnSsa = nullptr;
  std::array<QLabel*, 4> lblAPok{};
  QLabel* LblComment = nullptr;
  // Frame 3 (SSL).
  forms::NumberBox* imnAPHakonuki = nullptr;
  forms::NumberBox* imnAPSayou = nullptr;
  forms::NumberBox* imnAPSSLAPAna = nullptr;
  forms::NumberBox* imnAPPoason = nullptr;
  QLabel *LblMr = nullptr, *LblMt = nullptr, *LblMr_r = nullptr, *LblMt_r = nullptr, *LblMMax = nullptr,
         *LblAtusa = nullptr, *LblSSLHantei = nullptr;

 private:
  void SetPlateEnabled(bool enabled);
  void RefreshPlate();
  typHanInf han_{};
  typHan2Inf han2_{};
  bool filling_ = false;
};
