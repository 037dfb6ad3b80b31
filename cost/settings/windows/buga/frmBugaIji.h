// "日本アンカー協会　維持管理編": the maintenance labour rates (lift-off test
// and re-tensioning) on one page of three grids and the misc-rate box.
#pragma once

#include "cost/files/BugaRecords.h"
#include "cost/settings/buga/frmBugaIjiCore.h"
#include "cost/settings/windows/buga/frmBugaBase.h"

class frmBugaIji : public frmBugaBase {
  Q_OBJECT
 public:
  frmBugaIji();
  static void ShowForm(const std::string& fileName);

  forms::Grid* sprHenseiIji = nullptr;
  forms::Grid* sprBuga = nullptr;
  forms::Grid* sprZappi = nullptr;
  forms::TextBox* imTZappi = nullptr;

  const typBUGA_IJI& Work() const { return usrBugaIji; }

 protected:
  void CopyFromLoaded() override;
  void CopyToLoaded() override;
  std::string Comment() const override;
  int QuestionIcon() const override { return 0; }
  void ShowValues() override;
  void ReadData() override;
  void ClearData() override;
  void OnLoad() override;
  void AfterOpening() override;

 private:
  frmBugaIjiCore::Grids Sheets() const;

  typBUGA_IJI usrBugaIji;
};
