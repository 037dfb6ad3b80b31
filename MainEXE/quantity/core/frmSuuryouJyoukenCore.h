// The quantity-conditions window without its widgets: the working copy, the
// state of every box, list, check box and option, the anchor-type grid, the
// cascading material lists over the tendon catalogue, showing the copy,
// reading it back, the input checks and the building of the sheets.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MainEXE/quantity/AncGrid.h"
#include "MainEXE/quantity/DataSuuryouJyouken.h"
#include "MainEXE/quantity/TendonCatalogue.h"
#include "MainEXE/quantity/core/SuuryouReception.h"
#include "MainEXE/quantity/sheets/SuuryouSheets.h"
#include "cost/output/CondChoice.h"

namespace suuryou {

// A list box filled from the catalogue: its entries with their codes.
struct ComboModel {
  std::vector<suuryoucat::ListItem> items;
  int index = -1;
  bool enabled = true;
  int16_t Data() const;
  std::string Text() const;
  void Fill(std::vector<suuryoucat::ListItem> entries);
  bool HasItem(const std::string& text) const;
  bool SelectText(const std::string& text);
  bool SelectData(int16_t code);
};

// The catalogue look-ups; each opens and closes its databases.
class ICatalogue {
 public:
  virtual ~ICatalogue() = default;
  virtual std::vector<suuryoucat::ListItem> Kouzai() = 0;
  virtual std::vector<suuryoucat::ListItem> Kouhou(int16_t steel) = 0;
  virtual suuryoucat::KikakuList Kikaku(int16_t steel, int16_t method) = 0;
  virtual std::vector<suuryoucat::ListItem> Yobina(int16_t steel, int16_t method, int16_t grade) = 0;
  virtual suuryoucat::TendonQuantity Quantity(int16_t steel, int16_t method, int16_t grade, int16_t nominal,
                                              int16_t longType) = 0;
};
// Over dbTMST.mdb and dbTENDON.mdb of the program folder; a database that
// cannot be opened shows the connection message and gives empty lists.
std::unique_ptr<ICatalogue> MakeDbCatalogue();

inline constexpr const char* kNumbersMessage = "計算できない数値が入力されています。入力値を確認してください。";
inline constexpr const char* kNumbersTitle = "入力条件エラー";

// Fixed lists of the window.
extern const std::vector<std::string> kSakukouTypes, kKumitateTypes, kTeityakuTypes, kDaizaTypes, kHanryokuTypes,
    kInjectionTypes;

class frmSuuryouJyoukenCore {
 public:
  explicit frmSuuryouJyoukenCore(std::unique_ptr<ICatalogue> catalogue);

  // ShowForm's part before the window shows: the copy and the two kept
  // settings; Load fills the screen from it.
  void Begin(const CDataSuuryouJyouken& data);
  void Load();
  std::shared_ptr<CDataSuuryouJyouken> Copy() const { return copy_; }

  // --- the screen
  ComboModel CmbKouzai, CmbKouhouName, CmbKikaku, CmbYobina;
  std::string imNTd, imNYotyou, imNLa, imNSakukoukei, imNPlateH, imNPlateThick, imNLoss, imNIsetu, imNAshiba,
      imNExtenshion, imNHeisokutyou, imNKusabiKousokugu;
  int CmbSakukouType = -1, CmbKumitate = -1, CmbTeityaku = -1, CmbKakudoDaiza = -1, CmbHanryokuType = -1,
      CmbInjectionPipe = -1;
  bool ChkBousyoku = true, ChkIsetu = true, ChkAshiba = true;
  int OptSEEE = 0;
  AncGrid SprdAnchorInf;
  std::string LblBousyoku;

  // --- window state
  int16_t KouzaiCode = -1, KouhouCode = -1, KikakuCode = -1, YobinaCode = -1;
  suuryoucat::MethodGroup Group = suuryoucat::MethodGroup::None;
  bool IsExtensionUsed = false, IsHeisokuUsed = false, IsHanryokuTypeUsed = false, IsKusabiUsed = false;
  bool IsLoading = false;
  bool IsAccepted = false;
  int16_t SoukatuFlag = -1, HeaderType = 1;

  // The list clicks (nothing while loading).
  void CmbKouzai_Click(int index);
  void CmbKouhouName_Click(int index);
  void CmbKikaku_Click(int index);
  void CmbYobina_Click(int index);

  void ShowData();
  void ShowMethodOptions();
  bool IsPlateInputNeeded() const;
  void GetData();
  // costFiles: whether the unit-price and labour-rate files are set.
  bool CheckInput(bool costFiles);
  // The item CheckInput last reported as not entered (empty when none), so
  // that the window can put the cursor where the user is asked to type.
  std::string MissingItem;
  // The number boxes in use for the chosen method and options, each with
  // its name and range.
  struct NumberInput {
    const char* name;
    const std::string* text;
    double min, max;
  };
  std::vector<NumberInput> NumbersInUse() const;
  // Boxes of the window that could not hold the number they were given
  // (the box limited it to its range) and have not been entered since.
  std::set<std::string> DamagedBoxes;
  // Whether every number in use lies within its box's or cell's range; a
  // damaged project can bring values no box takes (not finite, or far out),
  // on which the cost component overflows. False after kNumbersMessage.
  bool CheckNumbers() const;
  CalcInputs Inputs() const;
  void CalcRowValues() { SprdAnchorInf.CalcRowValues(Inputs()); }
  // "全削除" after the user confirmed.
  void AllClear();
  // Bulk naming with the dialog's answer.
  void SetAncNames(int16_t type, const std::string& add);

  // "計算書作成" without its windows: checks, reads the screen back, looks up
  // the tendon, runs the cost component and builds the sheets. Empty when a
  // check failed (its message was shown).
  std::optional<suuryousheet::QuantitySheets> MakeSheets(const typCOND_CHOICE& projectChoice);
  // After the results window: its header type goes into the copy.
  void AfterSheets(int16_t headerType);

  suuryousheet::SheetTexts Texts() const;

  // A message from ZEMRA5: the screen as it stands goes into the copy, the
  // file the message names is read into it, and the copy is shown again
  // (also when the reader refused the file). The name texts the file gave
  // select the lists once, as at loading; from then on the codes select.
  Received Receive(const std::vector<uint8_t>& message);

 private:
  void FillKouzai();
  void FillKouhou();
  void FillKikaku();
  void FillYobina();
  void ShowBousyokuType();
  // The copy on the screen, its name texts used once.
  void ShowCopy();

  std::unique_ptr<ICatalogue> cat_;
  std::shared_ptr<CDataSuuryouJyouken> copy_;
};

}  // namespace suuryou
