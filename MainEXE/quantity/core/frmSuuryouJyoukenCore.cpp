/*
 * Holds the state of the quantity-conditions window apart from its widgets and makes the quantity
 * sheets from it. Begin takes over the conditions and Load shows them; the click handlers then
 * narrow the choice from steel to method, grade and nominal name, each level refilling or emptying
 * those below. MakeSheets checks the entries, writes them into the copy, and runs the cost
 * calculation on it. Combo selections and the separate code fields describe the same choice and
 * must be changed together.
 */
#include "MainEXE/quantity/core/frmSuuryouJyoukenCore.h"

#include <cmath>

#include "MainEXE/quantity/CheckControl.h"
#include "MainEXE/cost/bas_Gaisan.h"
#include "common/dbxml/basDB.h"
#include "cost/anchor/clsEstyCalc.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace suuryou {

using CheckControl::FormatUnlessUnset;

// The position of an entry in these six lists is the number stored in the conditions, so
// reordering would change what stored data means. For the reaction bodies, IsPlateInputNeeded also
// tests positions 0 and 1 directly.
const std::vector<std::string> kSakukouTypes = {"単管", "二重管"};
const std::vector<std::string> kKumitateTypes = {"現場組立加工", "工場組立加工"};
const std::vector<std::string> kTeityakuTypes = {"くさび定着", "くさびナット定着"};
const std::vector<std::string> kDaizaTypes = {"使用する", "使用しない"};
const std::vector<std::string> kHanryokuTypes = {"PCフレーム", "スーパーメタルフレーム", "その他の反力体"};
const std::vector<std::string> kInjectionTypes = {"Aタイプ（100cm)", "Bタイプ（50cm)"};

// ------------------------------------------------------------ ComboModel

int16_t ComboModel::Data() const {
  // The -1 for no selection is the same value the fill methods test to leave a dependent list
  // empty.
  return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].data : -1;
}

std::string ComboModel::Text() const {
  return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].text
                                                              : std::string();
}

void ComboModel::Fill(std::vector<suuryoucat::ListItem> entries) {
  items = std::move(entries);
  // The old position would point at an unrelated entry of the new list, so filling always drops
  // the selection. The enabled flag is left alone.
  index = -1;
}

bool ComboModel::HasItem(const std::string& text) const {
  for (const auto& i : items)
    if (i.text == text) return true;
  return false;
}

// Selects the first entry of that text. On a miss the index stays as it was, which is -1 when the
// list has just been filled.
bool ComboModel::SelectText(const std::string& text) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].text == text) {
      index = static_cast<int>(i);
      return true;
    }
  return false;
}

// Works like SelectText but on the code, with the same rule that a miss leaves the selection
// alone.
bool ComboModel::SelectData(int16_t code) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].data == code) {
      index = static_cast<int>(i);
      return true;
    }
  return false;
}

// ----------------------------------------------------------- the catalogue

namespace {

// Opens and closes the databases around each query, so no connection is held between two clicks.
// Results are returned as values and do not depend on the connection.
class DbCatalogue : public ICatalogue {
 public:
  // Runs f on one of the two databases, though both must open for it to run at all. The reference
  // passed to f is valid only during the call. If either fails to open, the result is the empty
  // value given by the caller.
  template <class F, class R>
  R With(bool needTmst, F&& f, R empty) {
    basDB::ConnectionPtr tmst, tendon;
    R out = empty;
    if (basDB::OpenConnection(tmst, suuryoucat::AncDbPath("dbTMST.mdb")) &&
        basDB::OpenConnection(tendon, suuryoucat::AncDbPath("dbTENDON.mdb"))) {
      try {
        out = f(needTmst ? *tmst : *tendon);
      } catch (const vb::VbError& e) {
        msgbox::Show("『データベースに接続できませんでした。』" + e.Description(), msgbox::vbInformation);
        // Errors from the query are caught here so that the closing calls below still run.
        out = empty;
      }
    }
    basDB::CloseConnection(tendon);
    basDB::CloseConnection(tmst);
    return out;
  }
  std::vector<suuryoucat::ListItem> Kouzai() override {
    return With(true, [](db::Connection& c) { return suuryoucat::KouzaiList(c); }, std::vector<suuryoucat::ListItem>{});
  }
  std::vector<suuryoucat::ListItem> Kouhou(int16_t s) override {
    return With(true, [s](db::Connection& c) { return suuryoucat::KouhouList(c, s); },
                std::vector<suuryoucat::ListItem>{});
  }
  suuryoucat::KikakuList Kikaku(int16_t s, int16_t m) override {
    return With(true, [s, m](db::Connection& c) { return suuryoucat::GetKikakuList(c, s, m); },
                suuryoucat::KikakuList{});
  }
  std::vector<suuryoucat::ListItem> Yobina(int16_t s, int16_t m, int16_t k) override {
    return With(false, [s, m, k](db::Connection& c) { return suuryoucat::YobinaList(c, s, m, k); },
                std::vector<suuryoucat::ListItem>{});
  }
  suuryoucat::TendonQuantity Quantity(int16_t s, int16_t m, int16_t k, int16_t n, int16_t lt) override {
    return With(false,
                [=](db::Connection& c) {
                  suuryoucat::TendonQuantity t;
                  // The return value carries no information, since a missing tendon also gives
                  // true; t then keeps its zeros.
                  suuryoucat::GetTendonQuantityData(c, s, m, k, n, lt, t);
                  return t;
                },
                suuryoucat::TendonQuantity{});
  }
};

}  // namespace

std::unique_ptr<ICatalogue> MakeDbCatalogue() { return std::make_unique<DbCatalogue>(); }

// --------------------------------------------------------------- the core

frmSuuryouJyoukenCore::frmSuuryouJyoukenCore(std::unique_ptr<ICatalogue> catalogue)
    : cat_(std::move(catalogue)), copy_(std::make_shared<CDataSuuryouJyouken>()) {}

void frmSuuryouJyoukenCore::Begin(const CDataSuuryouJyouken& data) {
  IsAccepted = false;
  IsExtensionUsed = IsHeisokuUsed = IsHanryokuTypeUsed = IsKusabiUsed = false;
  // Editing happens on a new object for each Begin, so the caller's conditions are not the ones
  // written to by GetData.
  copy_ = std::make_shared<CDataSuuryouJyouken>();
  copy_->Copy(data);
  SoukatuFlag = copy_->PrintSoukatu;
  HeaderType = copy_->IchiranHeaderType;
}

void frmSuuryouJyoukenCore::Load() {
  // While this is set, the steel, method and grade click handlers return at once, so filling the
  // lists cannot start a second round of refilling.
  IsLoading = true;
  SprdAnchorInf = AncGrid();
  FillKouzai();
  ShowCopy();
  IsLoading = false;
}

// Shows the copy and then drops its four material names. ShowData lets a name override the stored
// code, so a name left in place would undo a later choice that GetData has stored as a code.
void frmSuuryouJyoukenCore::ShowCopy() {
  ShowData();
  ShowMethodOptions();
  // From here on the codes select.
  copy_->kouzai.clear();
  copy_->kouhou.clear();
  copy_->kikaku.clear();
  copy_->Yobina.clear();
}

void frmSuuryouJyoukenCore::FillKouzai() {
  CmbKouzai.Fill(cat_->Kouzai());
  KouzaiCode = -1;
}

void frmSuuryouJyoukenCore::FillKouhou() {
  // Without a steel the list is emptied and the catalogue is not queried.
  CmbKouhouName.Fill(KouzaiCode == -1 ? std::vector<suuryoucat::ListItem>{} : cat_->Kouhou(KouzaiCode));
  KouhouCode = -1;
}

void frmSuuryouJyoukenCore::FillKikaku() {
  suuryoucat::KikakuList k;
  if (KouzaiCode != -1 && KouhouCode != -1) k = cat_->Kikaku(KouzaiCode, KouhouCode);
  CmbKikaku.Fill(std::move(k.items));
  // A default KikakuList is enabled, so before a method is chosen the grade list is empty but not
  // disabled. Disabled means that the method has a single grade.
  CmbKikaku.enabled = k.enabled;
  KikakuCode = -1;
}

void frmSuuryouJyoukenCore::FillYobina() {
  // KikakuCode may be -1 here; the catalogue then lists the tendons of all grades, which is what a
  // one-grade method needs.
  CmbYobina.Fill(KouzaiCode == -1 || KouhouCode == -1 ? std::vector<suuryoucat::ListItem>{}
                                                      : cat_->Yobina(KouzaiCode, KouhouCode, KikakuCode));
}

void frmSuuryouJyoukenCore::ShowBousyokuType() {
  LblBousyoku = suuryoucat::BousyokuLabel(bas_Gaisan::GetBousyokuType(KouzaiCode, KouhouCode, KikakuCode));
}

void frmSuuryouJyoukenCore::CmbKouzai_Click(int index) {
  if (IsLoading) return;
  IsLoading = true;
  CmbKouzai.index = index;
  KouzaiCode = CmbKouzai.Data();
  // Uses the steel code set just above and resets the method code. The grade and nominal lists are
  // emptied, as their entries belong to the former method.
  FillKouhou();
  CmbKikaku.Fill({});
  CmbYobina.Fill({});
  YobinaCode = -1;
  ShowMethodOptions();
  ShowBousyokuType();
  IsLoading = false;
}

void frmSuuryouJyoukenCore::CmbKouhouName_Click(int index) {
  if (IsLoading) return;
  IsLoading = true;
  CmbKouhouName.index = index;
  KouhouCode = CmbKouhouName.Data();
  // Has to come before FillYobina, because it resets the grade code and decides whether the grade
  // list is enabled.
  FillKikaku();
  FillYobina();
  YobinaCode = -1;
  // FillYobina ran with grade -1 and so listed tendons of every grade. Where a grade has to be
  // chosen, that list is withdrawn until CmbKikaku_Click fills it for one grade.
  if (CmbKikaku.enabled) CmbYobina.Fill({});
  ShowMethodOptions();
  ShowBousyokuType();
  IsLoading = false;
}

void frmSuuryouJyoukenCore::CmbKikaku_Click(int index) {
  if (IsLoading) return;
  IsLoading = true;
  CmbKikaku.index = index;
  KikakuCode = CmbKikaku.Data();
  FillYobina();
  // The list has just been refilled for the new grade, so the former nominal number no longer
  // stands for a selection.
  YobinaCode = -1;
  ShowMethodOptions();
  ShowBousyokuType();
  IsLoading = false;
}

void frmSuuryouJyoukenCore::CmbYobina_Click(int index) {
  CmbYobina.index = index;
  // The code is taken only once the grade is settled, by a disabled list or a chosen entry. The
  // position above is stored in either case.
  if (!CmbKikaku.enabled || CmbKikaku.index >= 0) YobinaCode = CmbYobina.Data();
}

// Derives the group and its flags from the three codes, so it must run after each change of them.
// At most one flag is true; SEEE, RSI and None set none of the four.
void frmSuuryouJyoukenCore::ShowMethodOptions() {
  Group = suuryoucat::GetMethodGroup(KouzaiCode, KouhouCode, KikakuCode);
  IsExtensionUsed = Group == suuryoucat::MethodGroup::SSL;
  IsHeisokuUsed = Group == suuryoucat::MethodGroup::SSLMP;
  IsHanryokuTypeUsed = Group == suuryoucat::MethodGroup::KTB;
  IsKusabiUsed = Group == suuryoucat::MethodGroup::Kusabi;
}

bool frmSuuryouJyoukenCore::IsPlateInputNeeded() const {
  return suuryoucat::IsPlateInputNeeded(Group, CmbHanryokuType);
}

// Fills the window from the copy, from the top level down: each list is queried with the code
// settled one step earlier, so the order of the blocks matters.
void frmSuuryouJyoukenCore::ShowData() {
  CDataSuuryouJyouken& q = *copy_;
  FillKouzai();
  // KouzaiIndex holds a catalogue code, not a list position. A given name takes precedence over
  // it, and a name not in the list gives -1, not the former code.
  if (!q.kouzai.empty()) q.KouzaiIndex = CmbKouzai.SelectText(q.kouzai) ? CmbKouzai.Data() : int16_t{-1};
  CmbKouzai.SelectData(q.KouzaiIndex);
  KouzaiCode = q.KouzaiIndex;
  FillKouhou();
  if (!q.kouhou.empty())
    q.KouhouIndex = CmbKouhouName.SelectText(q.kouhou) ? CmbKouhouName.Data() : int16_t{-1};
  CmbKouhouName.SelectData(q.KouhouIndex);
  KouhouCode = q.KouhouIndex;
  FillKikaku();
  // Depends on the steel and method names, not on the grade's own. When both are given, the stored
  // grade code is always replaced; for a one-grade method, whose list is empty, it becomes -1.
  if (!q.kouzai.empty() && !q.kouhou.empty())
    q.KikakuIndex = CmbKikaku.SelectText(q.kikaku) ? CmbKikaku.Data() : int16_t{-1};
  CmbKikaku.SelectData(q.KikakuIndex);
  KikakuCode = q.KikakuIndex;
  FillYobina();
  if (!q.Yobina.empty()) {
    // With grades to choose from and none matched, the nominal list covers all grades and a name
    // could fit several tendons. The name is therefore accepted only with a selected grade, or
    // with an empty grade list.
    const bool gradeOk = CmbKikaku.items.empty() ? CmbKikaku.index < 0 : CmbKikaku.index >= 0;
    q.YobinaIndex = gradeOk && CmbYobina.SelectText(q.Yobina) ? CmbYobina.Data() : int16_t{-1};
  }
  CmbYobina.SelectData(q.YobinaIndex);
  YobinaCode = q.YobinaIndex;

  // A value still at its type's "not entered" constant is shown as an empty text, which is what
  // CheckInput recognises as missing.
  imNTd = FormatUnlessUnset(q.Td, vb::kNotEnteredSng, "###0.0");
  imNYotyou = FormatUnlessUnset(q.yotyou, vb::kNotEnteredDbl, "0.000");
  imNLa = FormatUnlessUnset(q.La, vb::kNotEnteredDbl, "#0.0");
  imNSakukoukei = FormatUnlessUnset(q.fai, vb::kNotEnteredDbl, "##0");
  imNPlateH = FormatUnlessUnset(q.PlateHaba, vb::kNotEnteredDbl, "##0");
  imNPlateThick = FormatUnlessUnset(q.PlateAtusa, vb::kNotEnteredDbl, "##0");
  OptSEEE = q.SEEEKousoku == 0 ? 0 : 1;
  imNExtenshion = FormatUnlessUnset(q.SSLExtention, vb::kNotEnteredInt, "#0");
  imNHeisokutyou = FormatUnlessUnset(q.SSLHeisoutyou, vb::kNotEnteredDbl, "0.0");
  imNKusabiKousokugu = FormatUnlessUnset(q.KusabiKousokugutyou, vb::kNotEnteredDbl, "0.0");
  // Turns a stored number into a list position: with two entries, 0 and 1 stay, while 2 or -1 give
  // no selection.
  auto pos = [](int16_t v, size_t n) { return v >= 0 && v < static_cast<int16_t>(n) ? int{v} : -1; };
  CmbSakukouType = pos(q.Sakukoutype, kSakukouTypes.size());
  ChkBousyoku = q.IsBousyoku != 0;
  ShowBousyokuType();
  CmbKumitate = pos(q.KumitateType, kKumitateTypes.size());
  CmbTeityaku = pos(q.TeityakuMethodType, kTeityakuTypes.size());
  CmbKakudoDaiza = pos(q.IsDaiza, kDaizaTypes.size());
  imNLoss = FormatUnlessUnset(q.LossRitu, vb::kNotEnteredSng, "0.0");
  imNIsetu = FormatUnlessUnset(q.Isetu, vb::kNotEnteredSng, "#0.0");
  ChkIsetu = q.IsIsetu != 0;
  imNAshiba = FormatUnlessUnset(q.Ashiba, vb::kNotEnteredSng, "####0.0");
  ChkAshiba = q.IsAshiba != 0;
  CmbHanryokuType = pos(q.HanryokuType, kHanryokuTypes.size());
  CmbInjectionPipe = pos(q.RSITyuunyuuType, kInjectionTypes.size());

  AncGrid& g = SprdAnchorInf;
  const CDataAncTyouList& rows = *q.AnctyouList;
  g.ClearAll();
  // At least one row is kept so that there is a line to type into when the copy has no anchors.
  // Grid rows and list items both count from 1.
  g.SetRowCount(rows.count() == 0 ? 1 : rows.count());
  for (int r = 1; r <= rows.count(); ++r) g.WriteRow(r, *rows.item(r), "0.000");
  CalcRowValues();
}

// The counterpart of ShowData: writes the window's entries into the copy. MakeSheets calls it
// after the checks, while Receive calls it without them and has to expect a conversion error.
void frmSuuryouJyoukenCore::GetData() {
  CDataSuuryouJyouken& q = *copy_;
  q.KouzaiIndex = CmbKouzai.Data();
  q.KouhouIndex = CmbKouhouName.Data();
  q.KikakuIndex = CmbKikaku.Data();
  q.YobinaIndex = CmbYobina.Data();
  q.Td = CheckControl::TextToSgl(imNTd);
  q.yotyou = CheckControl::TextToDbl(imNYotyou);
  q.La = CheckControl::TextToDbl(imNLa);
  q.fai = CheckControl::TextToDbl(imNSakukoukei);
  q.PlateHaba = CheckControl::TextToDbl(imNPlateH);
  q.PlateAtusa = CheckControl::TextToDbl(imNPlateThick);
  q.Sakukoutype = static_cast<int16_t>(CmbSakukouType);
  q.IsBousyoku = vb::ToBool16(ChkBousyoku);
  q.BousyokuType = bas_Gaisan::GetBousyokuType(KouzaiCode, KouhouCode, KikakuCode);
  q.KumitateType = static_cast<int16_t>(CmbKumitate);
  q.TeityakuMethodType = static_cast<int16_t>(CmbTeityaku);
  q.IsDaiza = static_cast<int16_t>(CmbKakudoDaiza);
  q.LossRitu = CheckControl::TextToSgl(imNLoss);
  q.Isetu = CheckControl::TextToSgl(imNIsetu);
  q.Ashiba = CheckControl::TextToSgl(imNAshiba);
  q.IsIsetu = vb::ToBool16(ChkIsetu);
  q.IsAshiba = vb::ToBool16(ChkAshiba);
  q.SEEEKousoku = OptSEEE == 0 ? 0 : 1;
  q.SSLExtention = CheckControl::TextToInt(imNExtenshion);
  q.SSLHeisoutyou = CheckControl::TextToDbl(imNHeisokutyou);
  // Written only while the KTB input is in use; otherwise the copy keeps its stored kind. The
  // other method-specific values are written whatever the group.
  if (IsHanryokuTypeUsed) q.HanryokuType = static_cast<int16_t>(CmbHanryokuType);
  q.RSITyuunyuuType = static_cast<int16_t>(CmbInjectionPipe);
  q.KusabiKousokugutyou = CheckControl::TextToDbl(imNKusabiKousokugu);
  *q.AnctyouList = SprdAnchorInf.ReadAll();
  q.IchiranHeaderType = q.InputType;
}

// Checks that everything required is entered, in a fixed order, and stops at the first failure
// with a single message. Number formats and ranges are left to CheckNumbers.
bool frmSuuryouJyoukenCore::CheckInput(bool costFiles) {
  auto info = [](std::string_view m) {
    msgbox::Show(m, msgbox::vbInformation);
    return false;
  };
  if (!costFiles)
    return info(
        "Korvelでは単価ファイルの情報をもとに、数量計算書を作成しています。\r現在、単価ファイル、歩掛ファイルが設定されていませ"
        "ん。\rTOP画面に戻り、[概算工事費設定]で設定して下さい。");
  MissingItem.clear();
  // Returns its own condition, so calls can be chained with ||: the first true one shows the
  // message, records the name and keeps the later ones from running.
  auto missing = [&](bool fails, const char* name) {
    if (fails) {
      CheckControl::MsgNotEntered(0, name);
      MissingItem = name;
    }
    return fails;
  };
  auto empty = [](const std::string& s) { return vb::Trim(s).empty(); };
  // Plate width and thickness are not asked for when the reaction body is a PC frame or a super
  // metal frame.
  const bool plate = IsPlateInputNeeded();
  if (missing(CmbYobina.index < 0, "アンカー材料") || missing(empty(imNTd), "設計荷重") ||
      missing(empty(imNYotyou), "緊張余長") || missing(empty(imNLa), "アンカー体長") ||
      missing(empty(imNSakukoukei), "削孔径") || missing(plate && empty(imNPlateH), "プレート幅") ||
      missing(plate && empty(imNPlateThick), "プレート厚さ") || missing(CmbSakukouType < 0, "削孔方式") ||
      missing(CmbKumitate < 0, "組立加工") || missing(CmbTeityaku < 0, "定着方式") ||
      missing(CmbKakudoDaiza < 0, "角度調整台座") || missing(empty(imNLoss), "ロス率") ||
      missing(ChkIsetu && empty(imNIsetu), "ボーリングマシン移設") || missing(ChkAshiba && empty(imNAshiba), "足場工") ||
      missing(IsExtensionUsed && empty(imNExtenshion), "エキステンションキット") ||
      missing(IsHeisokuUsed && empty(imNHeisokutyou), "芯抜き閉塞長"))
    return false;
  if (KouzaiCode == 1 && (KouhouCode == 15 || KouhouCode == 16)) {
    // The exact comparisons below work because 1.0, 1.5 and 2.0 have exact binary values; "1.50"
    // passes as well, while "1.4" is refused.
    const double v = empty(imNHeisokutyou) ? vb::kNotEnteredDbl : vb::Val(imNHeisokutyou);
    if (KouhouCode == 15 && KikakuCode == 0 && v != 1.0 && v != 1.5)
      return info("芯抜き閉塞長の入力範囲は 1.0 、1.5 (m) のいずれかを入力して下さい。");
    if (KouhouCode == 15 && KikakuCode == 1 && v != 1.0 && v != 1.5 && v != 2.0)
      return info("芯抜き閉塞長の入力範囲は 1.0 、1.5 、2.0 (m) のいずれかを入力して下さい。");
    if (KouhouCode == 16 && v != 1.5 && v != 2.0) return info("芯抜き閉塞長は 1.5 、2.0 (m) のいずれかを入力して下さい。");
  }
  if (missing(IsHanryokuTypeUsed && CmbHanryokuType < 0, "反力体種別") ||
      missing(IsKusabiUsed && empty(imNKusabiKousokugu), "アンカー体拘束具長"))
    return false;
  const AncGrid& g = SprdAnchorInf;
  // Each grid row must be complete, so a row left blank stops the check too.
  for (int r = 1; r <= g.RowCount(); ++r) {
    if (missing(empty(g.Text(kColName, r)), "アンカー長情報（アンカータイプ呼び名）") ||
        missing(empty(g.Text(kColCount, r)), "アンカー長情報（アンカー本数）") ||
        missing(empty(g.Text(kColThick, r)), "アンカー長情報（反力体等の厚さ）") ||
        missing(empty(g.Text(kColDrill, r)), "アンカー長情報（削孔長）"))
      return false;
    const std::string free = g.Text(kColFree, r);
    // The free length may be empty or 0; only a negative value is refused.
    if (!empty(free) && vb::Val(free) < 0) return info("アンカー長情報の自由長がマイナスの値になっています。");
  }
  return true;
}

// Lists the boxes that count at present, with their ranges. Text left in a box whose option or
// method group is off is not listed and so cannot block the sheets. The entries point to this
// object's members and must not outlive it.
std::vector<frmSuuryouJyoukenCore::NumberInput> frmSuuryouJyoukenCore::NumbersInUse() const {
  std::vector<NumberInput> in = {{"imNTd", &imNTd, 0.1, 9999.9},
                                 {"imNYotyou", &imNYotyou, 0, 9.999},
                                 {"imNLa", &imNLa, 0.1, 99.9},
                                 {"imNSakukoukei", &imNSakukoukei, 1, 999},
                                 {"imNLoss", &imNLoss, 0.1, 9.9}};
  if (IsPlateInputNeeded()) {
    in.push_back({"imNPlateH", &imNPlateH, 0, 999});
    in.push_back({"imNPlateThick", &imNPlateThick, 0, 999});
  }
  if (ChkIsetu) in.push_back({"imNIsetu", &imNIsetu, 0.1, 99.9});
  if (ChkAshiba) in.push_back({"imNAshiba", &imNAshiba, 0.1, 99999.9});
  if (IsExtensionUsed) in.push_back({"imNExtenshion", &imNExtenshion, 0, 99});
  if (IsHeisokuUsed) in.push_back({"imNHeisokutyou", &imNHeisokutyou, 0, 2.0});
  if (IsKusabiUsed) in.push_back({"imNKusabiKousokugu", &imNKusabiKousokugu, 0, 9.9});
  return in;
}

bool frmSuuryouJyoukenCore::CheckNumbers() const {
  // An empty text is not entered (the checks before saw to the required
  // ones); anything else must be a number of the box's range.
  auto within = [](const std::string& text, double min, double max) {
    if (vb::Trim(text).empty()) return true;
    // Tested before the conversion, so CDbl gets only text that reads as a number. The limits are
    // inclusive: with a maximum of 9.9, "9.9" passes and "9.95" fails.
    if (!vb::IsNumeric(text)) return false;
    const double v = vb::CDbl(text);
    return std::isfinite(v) && v >= min && v <= max;
  };
  bool ok = true;
  // Once ok is false the remaining boxes and rows are not examined, and one common message covers
  // whichever entry failed.
  for (const NumberInput& b : NumbersInUse())
    ok = ok && DamagedBoxes.count(b.name) == 0 && within(*b.text, b.min, b.max);
  const AncGrid& g = SprdAnchorInf;
  for (int r = 1; ok && r <= g.RowCount(); ++r) {
    ok = within(g.Text(kColCount, r), 0, 999) && within(g.Text(kColThick, r), 0, 9.9);
    for (int c = kColSoil1; ok && c < kColSoil1 + 5; ++c) ok = within(g.Text(c, r), 0, 999.9);
  }
  if (!ok) msgbox::Show(kNumbersMessage, msgbox::vbExclamation, kNumbersTitle);
  return ok;
}

CalcInputs frmSuuryouJyoukenCore::Inputs() const { return {imNYotyou, imNLa, imNSakukoukei, imNLoss}; }

// Puts default conditions in place of the copy and shows them the usual way, so the combos, code
// fields and method flags are reset together.
void frmSuuryouJyoukenCore::AllClear() {
  copy_ = std::make_shared<CDataSuuryouJyouken>();
  SoukatuFlag = copy_->PrintSoukatu;
  HeaderType = copy_->IchiranHeaderType;
  ShowData();
  ShowMethodOptions();
}

void frmSuuryouJyoukenCore::SetAncNames(int16_t type, const std::string& add) {
  copy_->InputType = type;
  copy_->InputAddString = add;
  // The type is kept in the copy and in HeaderType, and the grid names its rows by it; all three
  // are set here so that they agree.
  HeaderType = type;
  SprdAnchorInf.SetNames(type, add, Inputs());
}

suuryousheet::SheetTexts frmSuuryouJyoukenCore::Texts() const {
  suuryousheet::SheetTexts t;
  auto fixed = [](const std::vector<std::string>& l, int i) {
    return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<size_t>(i)] : std::string();
  };
  t.sakukouType = fixed(kSakukouTypes, CmbSakukouType);
  t.yobina = CmbYobina.Text();
  t.kouzai = CmbKouzai.Text();
  t.kumitate = fixed(kKumitateTypes, CmbKumitate);
  t.bousyoku = LblBousyoku;
  t.tdBox = CheckControl::TextToSgl(imNTd);
  return t;
}

std::optional<suuryousheet::QuantitySheets> frmSuuryouJyoukenCore::MakeSheets(const typCOND_CHOICE& projectChoice) {
  clsFrmSet set;
  set.SetCondChoice(projectChoice);
  const bool costFiles = set.MTFileListExist() != 0 && set.BugaFileListExist() != 0;
  // CheckInput goes first because CheckNumbers accepts an empty text. Both come before GetData, so
  // refused input leaves the copy as it was.
  if (!CheckInput(costFiles) || !CheckNumbers()) return std::nullopt;
  IsAccepted = true;
  GetData();
  CDataSuuryouJyouken& q = *copy_;
  // SEEEKousoku is passed as longType. For steel 2, method 1, grade 2, a 1 takes the second set of
  // tendon values and a 0 the first.
  const suuryoucat::TendonQuantity tendon =
      cat_->Quantity(KouzaiCode, KouhouCode, KikakuCode, YobinaCode, q.SEEEKousoku);
  suuryousheet::CostRecords rec =
      suuryousheet::MakeCostRecords(q, projectChoice.strFileNameB, projectChoice.strFileNameT, tendon);
  clsEstyCalc calc;
  std::shared_ptr<clsSuuryouList> L = calc.Keisan2(rec.choice, rec.comm, rec.anc, q.RSITyuunyuuType, 0);
  // Without a result from the calculation the sheets are still built, from an empty list.
  if (!L) L = std::make_shared<clsSuuryouList>();
  suuryousheet::QuantitySheets s = suuryousheet::BuildSheets(q, Texts(), *L, SoukatuFlag != 0);
  // A loading problem travels with the sheets instead of suppressing them; nullopt stands for
  // refused input.
  if (!calc.LoadError().empty()) s.costProblem = calc.LoadError();
  return s;
}

void frmSuuryouJyoukenCore::AfterSheets(int16_t headerType) {
  HeaderType = headerType;
  copy_->InputType = headerType;
  // Set along with InputType because GetData copies that value here, so the next GetData leaves
  // the heading type unchanged.
  copy_->IchiranHeaderType = headerType;
}

Received frmSuuryouJyoukenCore::Receive(const std::vector<uint8_t>& message) {
  try {
    // Saves what has been typed so far, as the file is read into this same copy and ShowCopy then
    // redraws the window from it. Without this step the redraw would bring back older values
    // wherever the copy was not overwritten.
    GetData();
  } catch (const vb::VbError&) {
    // A box that cannot be read keeps the copy's value.
  }
  const Received r = TakeZemraMessage(message, *copy_);
  // After a failed transfer nothing was read, so the window is left undisturbed.
  if (r == Received::Failed) return r;
  IsLoading = true;
  ShowCopy();
  IsLoading = false;
  return r;
}

}  // namespace suuryou
