// The anchor method search: search conditions to the methods that meet them,
// the standards of a method, the marking of the standards the settings
// window already holds, a database's version and the tendon-kind names.
// Works on a connection its caller owns; keeps no state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "anchor/selection/CDataCheck.h"
#include "anchor/selection/SelectionData.h"

namespace db {
class Connection;
}
class CheckMarkRS;
class KouhouListRS;

namespace basSelectAnc {

// At most this many standards are examined at once.
inline constexpr int kMaxCheckedTypes = 30;
// The refusal of a larger choice (title "選択エラー").
std::string TooManyTypesMessage(int count);

using GroupList = std::vector<std::shared_ptr<CSelectAnc>>;

// Clears result and fills it with the listed methods that meet the
// conditions, in DispNo order, each with its standards, none ticked. Within
// a group the ticked properties are alternatives; every group that takes
// part (switch on, one box ticked) must be met.
void SearchAncList(db::Connection& cn, CSelectAncList& result, const CDataCheck& conditions);
// The methods of the rows of cm, in its order, that are listed.
GroupList MakeGroupAncList(db::Connection& cn, CheckMarkRS& cm, KouhouListRS& kl);
// The entries of the first group whose method is in every other group, one
// per run of one method, with their standards.
void MergeSearchGroups(db::Connection& cn, const std::vector<GroupList>& groups, CSelectAncList& result);

// The standards of one method in KikakuID order, all unticked.
std::shared_ptr<CPCTypeList> GetPCTypeList(db::Connection& cn, int32_t kouhouId);

// A chosen standard of the settings window: method-master row and steel
// type from 0. A pair with master row 0 ends the list.
struct SelectKikaku {
  int16_t kouhou = 0;
  int16_t kikaku = 0;
};
struct IdRules {
  int16_t splitKouhouNo = 22;     // master row whose standards are separate methods
  int16_t userKouhouNoBase = 32;  // first master row of user-registered methods
  int16_t userAncNoBase = 31;     // search-id offset of user-registered methods
};
// Ticks in list the standards the pairs name. A pair whose method or
// standard is not in the list is passed over.
void CheckSelectedTypes(CSelectAncList& list, const IdConvertor& conv, const std::vector<SelectKikaku>& chosen,
                        const IdRules& rules = {});

// FileVersion of the first row of FileVersionTBL (errors go to the caller).
std::string GetFileVersion(db::Connection& cn);
// Name of a tendon-material type 1 to 9; "" for any other.
std::string GetKouhouTypeName(int16_t kouhouTypeNo);

}  // namespace basSelectAnc
