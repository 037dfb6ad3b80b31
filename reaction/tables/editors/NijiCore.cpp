/*
 * Describes each product's size-table window as data and works out from it which sub-type opens,
 * which rows are shown and which row is active. Saving a size table goes through SaveCatalogues
 * with the loader found by file name. The lower base plates are handled apart from that: they are
 * checked, put into a copy of the tables and saved to the database before the caller's table
 * changes.
 */
#include "reaction/tables/editors/NijiCore.h"

#include "platform/vb/vb.h"
#include "reaction/tables/HanryokuDb.h"
#include "reaction/tables/editors/CatalogueEditing.h"

namespace haneditors {

// Built once, on the first call, and not changed afterwards, so the pointers NijiMemberOf returns
// stay valid while the program runs.
const std::vector<NijiMember>& NijiMembers() {
  static const std::vector<NijiMember> members = [] {
    std::vector<NijiMember> v;
    auto add = [&](NijiMember m) { v.push_back(std::move(m)); };
    NijiMember m;
    // Each assignment replaces the whole member and so puts its flags back to their defaults.
    // Flags must therefore be set after it and before add, which stores a copy.
    m = {6, "frmNijiPC", "NijiPC.dat", "PCフレーム 規格",
         {{"クロス", {1, 18}}, {"セミスクエア", {19, 36}}, {"スクエア", {37, 54}}}};
    m.visibleRows = 20, m.noScrollBars = true;
    add(m);
    m = {7, "frmNijiPUC", "NijiPUC.dat", "PUC受圧板 規格",
         {{"クロス", {1, 24}}, {"セミスクエア", {25, 39}}, {"スクエア", {40, 54}}}};
    m.visibleRows = 24, m.noScrollBars = true;
    add(m);
    // The second sub-type shows rows 9 to 18 but starts with row 11 active instead of 9.
    m = {8, "frmNijiFIT", "NijiFIT.dat", "フィットフレーム 規格", {{"N型", {1, 8}}, {"WEB型", {9, 18}, false, 11}}};
    add(m);
    // The first sub-type is hidden and its range 1 to 0 is empty. It still takes index 0, so
    // editStart is 1 to open on rows 1 to 74.
    m = {11, "frmNijiFFU", "NijiFFU.dat", "ＦＦＵ受圧板 規格",
         {{"クロス (削除された）", {1, 0}, true}, {"スクエア", {1, 74}}, {"スクエア(RF受圧板)", {75, 81}}}};
    m.editStart = 1, m.activeCellAtStart = true;
    add(m);
    m = {12, "frmNijiKTB", "NijiKTB.dat", "スーパーメタルフレーム 規格",
         {{"クロス", {1, 13}}, {"セミスクエア", {14, 25}}, {"スクエア（全面緑化型）", {26, 55}},
          {"オクト（全面緑化型）", {56, 65}}}};
    add(m);
    m = {14, "frmNijiACR", "NijiACR.dat", "ACRフレーム　規格", {{"クロス", {1, 13}}, {"セミスクエア", {14, 26}}}};
    m.visibleRows = 20, m.noScrollBars = true;
    add(m);
    // The range 5 to 4 is empty, so the second sub-type has no rows.
    m = {15, "frmNijiGET", "NijiGET.dat", "GET受圧板　規格",
         {{"ポリゴン（多角形）", {1, 4}}, {"スター(星型)", {5, 4}}}};
    m.takesSubType = false, m.buttonsHidden = true, m.noScrollBars = true, m.activeCellAtStart = true;
    add(m);
    m = {16, "frmNijiKoala", "NijiKAL.dat", "コアラ受圧板 規格",
         {{"クロス[一体型]", {1, 6}}, {"クロス[組立型]", {7, 12}}, {"セミスクエア", {13, 18}}}};
    m.noScrollBars = true, m.secondNote = true;
    add(m);
    m = {17, "frmNijiRCC", "NijiRCC.dat", "RCクロアブロック 規格", {{"クロス", {1, 18}}, {"スクエア", {19, 30}}}};
    m.visibleRows = 20, m.noScrollBars = true;
    add(m);
    m = {18, "frmNijiKIT", "NijiKIT.dat", "KIT受圧板 規格", {{"クロス", {1, 36}}, {"セミスクエア", {37, 78}}}};
    m.activeCellAtStart = true;
    add(m);
    m = {19, "frmNijiDSC", "NijiDSC.dat", "D&S円形受圧板 規格", {{"Dタイプ", {1, 12}}, {"DSタイプ", {13, 23}}}};
    m.noScrollBars = true;
    add(m);
    // Without sub-types, NijiRows gives every row of the sheet and NijiActiveRow gives 1.
    m = {20, "frmNijiAPL", "NijiAPL.dat", "アンカーパネル　規格", {}};
    m.takesSubType = false;
    add(m);
    m = {21, "frmNijiAS", "NijiAS.dat", "AS鋼製受圧板　規格", {}};
    m.takesSubType = false;
    add(m);
    m = {22, "frmNijiASRC", "NijiASRC.dat", "ASRC受圧板　規格", {{"クロス", {1, 7}}, {"スクエア", {8, 16}}}};
    add(m);
    m = {23, "frmNijiESCON", "NijiESCON.dat", "ESCON受圧板", {{"クロス", {1, 15}}, {"セミスクエア", {16, 30}}}};
    m.activeCellAtStart = true;
    add(m);
    return v;
  }();
  return members;
}

// Codes that are not in the list, such as 9, 10 and 13, give null.
const NijiMember* NijiMemberOf(int16_t typeHan) {
  for (const NijiMember& m : NijiMembers())
    if (m.typeHan == typeHan) return &m;
  return nullptr;
}

int16_t NijiStartSubType(const NijiMember& m, bool isEdit, int16_t recordSubType) {
  if (isEdit || !m.takesSubType) return m.editStart;
  // Record values come from outside this list, so they are checked against it: with three
  // sub-types, 0 to 2 are taken and 3 or -1 opens on editStart.
  if (recordSubType < 0 || static_cast<size_t>(recordSubType) >= m.subs.size()) return m.editStart;
  return recordSubType;
}

RowRange NijiRows(const NijiMember& m, int16_t sub, const sheet::Sheet& s) {
  if (m.subs.empty()) return {1, s.MaxRows()};
  // An unknown sub-type falls back to the starting one. For type 6, sub-type 1 gives rows 19 to 36
  // and sub-type 9 gives rows 1 to 18.
  if (sub < 0 || static_cast<size_t>(sub) >= m.subs.size()) sub = m.editStart;
  return m.subs[static_cast<size_t>(sub)].rows;
}

int32_t NijiActiveRow(const NijiMember& m, int16_t sub) {
  // Unlike NijiRows, an unknown sub-type gives row 1 here, not the start of the editStart range.
  if (m.subs.empty() || sub < 0 || static_cast<size_t>(sub) >= m.subs.size()) return 1;
  const NijiSubType& t = m.subs[static_cast<size_t>(sub)];
  return t.activeRow > 0 ? t.activeRow : t.rows.first;
}

void SetNijiHeaders(sheet::Sheet& s) {
  s.SetText(7, 0, "受圧面積\nA(m2)");
  s.SetText(8, 0, "許容ｱﾝｶｰ力\nTa(kN/本)");
  s.SetText(9, 0, "単体質量\nW(t)");
}

std::string SaveNiji(const NijiMember& m, const std::string& dataPath, const sheet::Sheet& s,
                     basKikaku::KikakuTables& t) {
  return SaveCatalogues(dataPath, {{m.file, &s, LoaderOf(m.file)}}, t);
}

// The pointer leads into the caller's own record, so writing through it changes that record.
// Listed members without a case (15, 20 and 21) are the ones with takesSubType false; a new member
// that takes a sub-type needs a case here.
int16_t* NijiSubTypeField(int16_t typeHan, typHanInf& h, typHan2Inf& h2) {
  switch (typeHan) {
    case 6: return &h.Type_PC[0];
    case 7: return &h.Type_PUC[0];
    case 8: return &h.Type_FIT;
    case 11: return &h.Type_FFU;
    case 12: return &h.Type_KTB;
    case 14: return &h.Type_ACR;
    case 16: return &h.Type_KAL[0];
    case 17: return &h.Type_RCC;
    case 18: return &h.Type_KIT;
    case 19: return &h.Type_DSC;
    case 22: return &h2.Type_ASRC;
    case 23: return &h2.Type_ESCON;
    default: return nullptr;
  }
}

std::string CheckShikiita(const std::vector<ShikiitaRow>& rows) {
  // Only the first two rows are required, and each row's name is checked before its side. A list
  // shorter than two rows passes if the rows it has are filled.
  for (size_t i = 0; i < 2 && i < rows.size(); ++i) {
    if (rows[i].Yobina.empty()) return "下部敷板の呼び名が未入力です。";
    if (rows[i].Henchou.empty()) return "下部敷板の辺長が未入力です。";
  }
  return {};
}

bool SaveShikiita(const std::string& dataPath, const std::vector<ShikiitaRow>& rows, basKikaku::KikakuTables& t) {
  basKikaku::KikakuTables work = t;
  // Element 0 of the table is skipped, so rows[0] goes to element 1. Surplus rows are ignored, and
  // table elements beyond the given rows keep their values.
  for (size_t i = 0; i < rows.size() && i + 1 < work.KabuShikiitaTable.size(); ++i) {
    basKikaku::typKabuShikiitaRow& r = work.KabuShikiitaTable[i + 1];
    r.Yobina = rows[i].Yobina;
    r.Henchou = static_cast<float>(vb::Val(rows[i].Henchou));
  }
  if (!basKikaku::SaveKabuShikiitaTable(dataPath, work)) return false;
  // Only this one table is taken over; the rest of t stays untouched.
  t.KabuShikiitaTable = std::move(work.KabuShikiitaTable);
  return true;
}

}  // namespace haneditors
