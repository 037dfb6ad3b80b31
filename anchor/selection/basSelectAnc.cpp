#include "anchor/selection/basSelectAnc.h"

#include "anchor/selection/SelectionRS.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"

namespace basSelectAnc {

std::string TooManyTypesMessage(int count) {
  return "テンドンが" + std::to_string(count) + "個選択されています。\r" +
         "一度に検討できるテンドン数を30個までです。検討数を減らして下さい。";
}

void SearchAncList(db::Connection& cn, CSelectAncList& result, const CDataCheck& conditions) {
  result.Clear();
  std::vector<GroupList> groups;
  CheckMarkRS cm;
  KouhouListRS kl;
  for (int g = 0; g < CDataCheck::kGroups; ++g) {
    const auto group = static_cast<CDataCheck::Group>(g);
    if (!conditions.Switch(group)) continue;
    const std::vector<bool> marks = conditions.Marks(group);
    std::vector<int16_t> numbers;
    for (size_t k = 1; k <= marks.size(); ++k)
      if (marks[k - 1]) numbers.push_back(CDataCheck::CheckMarkNo(group, static_cast<int>(k)));
    if (numbers.empty()) continue;  // restricts nothing
    cm.ExecuteSQLCheckMarkNoList(cn, numbers);
    groups.push_back(MakeGroupAncList(cn, cm, kl));
  }
  MergeSearchGroups(cn, groups, result);
}

GroupList MakeGroupAncList(db::Connection& cn, CheckMarkRS& cm, KouhouListRS& kl) {
  GroupList out;
  for (; !cm.CheckDataEOF(); cm.MoveNext()) {
    const CheckMarkItem mark = cm.GetCheckMarkNoItem();
    auto anc = std::make_shared<CSelectAnc>();
    anc->AncNo = mark.KouhouID;
    kl.ExecuteSQLKouhouItem(cn, mark.KouhouID);
    if (kl.CheckDataEOF()) continue;  // not listed
    anc->AncName = kl.GetKouhouListItem().KouhouName;
    out.push_back(std::move(anc));
  }
  return out;
}

void MergeSearchGroups(db::Connection& cn, const std::vector<GroupList>& groups, CSelectAncList& result) {
  if (groups.empty()) return;
  auto inAll = [&](int16_t ancNo) {
    for (size_t g = 1; g < groups.size(); ++g) {
      bool found = false;
      for (const auto& e : groups[g])
        if (e->AncNo == ancNo) {
          found = true;
          break;
        }
      if (!found) return false;
    }
    return true;
  };
  int16_t last = 0;
  for (const auto& e : groups[0]) {
    if (!inAll(e->AncNo)) continue;
    if (e->AncNo == last) continue;
    e->PCTypeList = GetPCTypeList(cn, e->AncNo);
    result.Add(e);
    last = e->AncNo;
  }
}

std::shared_ptr<CPCTypeList> GetPCTypeList(db::Connection& cn, int32_t kouhouId) {
  auto list = std::make_shared<CPCTypeList>();
  KikakuTypeRS rs;
  rs.ExecuteSQLKikakuType(cn, kouhouId);
  for (; !rs.CheckDataEOF(); rs.MoveNext()) {
    const KikakuTypeItem it = rs.GetKikakuTypeItem();
    auto t = list->AddNew();
    t->KouhouTypeNo = it.KouhouTypeID;
    t->PCTypeNo = it.KikakuID;
    t->PCName = it.KikakuName;
  }
  return list;
}

namespace {

std::shared_ptr<CSelectAnc> FindAnc(const CSelectAncList& list, int16_t ancNo) {
  for (int16_t i = 1; i <= list.Count(); ++i)
    if (list.Item(i)->AncNo == ancNo) return list.Item(i);
  return nullptr;
}

void Tick(const CSelectAnc& anc, int position) {
  const CPCTypeList& types = *anc.PCTypeList;
  if (position < 1 || position > types.Count()) return;
  types.Item(static_cast<int16_t>(position))->IsCheck = true;
}

}  // namespace

void CheckSelectedTypes(CSelectAncList& list, const IdConvertor& conv, const std::vector<SelectKikaku>& chosen,
                        const IdRules& rules) {
  for (const SelectKikaku& p : chosen) {
    if (p.kouhou == 0) break;
    int32_t id = conv.RevToOldId(p.kouhou);
    if (p.kouhou == rules.splitKouhouNo)
      id = p.kikaku < 2 ? p.kikaku + 21 : p.kikaku + 13;
    else if (p.kouhou >= rules.userKouhouNoBase)
      id = rules.userAncNoBase + p.kouhou - rules.userKouhouNoBase;
    else if (p.kouhou == 17)
      // Each steel type of this method is a method of its own, on the ids
      // that follow the first one.
      id += p.kikaku;
    if (id < 1 || id > 32767) continue;
    const auto anc = FindAnc(list, static_cast<int16_t>(id));
    if (!anc) continue;
    Tick(*anc, p.kouhou == rules.splitKouhouNo || p.kouhou == 17 ? 1 : p.kikaku + 1);
  }
}

std::string GetFileVersion(db::Connection& cn) {
  db::Recordset rs;
  rs.Open(cn, "SELECT * FROM FileVersionTBL");
  const db::Value& v = rs.Fields("FileVersion");  // no row: no current record
  if (v.IsNull()) throw vb::VbError(db::errInvalidUseOfNull, "basSelectAnc", "Null の使い方が不正です。");
  return v.AsString();
}

std::string GetKouhouTypeName(int16_t kouhouTypeNo) {
  static const char* const names[] = {"",
                                      "PC鋼線より線",
                                      "複合PC鋼線より線束",
                                      "PC鋼棒",
                                      "炭素繊維より線",
                                      "有機複合材",
                                      "PC鋼線より線(仮設)",
                                      "複合PC鋼線より線束(仮設)",
                                      "PC鋼棒(仮設)",
                                      "ユーザ登録"};
  return kouhouTypeNo >= 1 && kouhouTypeNo <= 9 ? names[kouhouTypeNo] : "";
}

}  // namespace basSelectAnc
