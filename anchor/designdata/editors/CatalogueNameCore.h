// The Qt-free logic of the catalogue name dialogs: the user's own tendon
// members (category 9) registered, renamed and deleted; the plate and nut
// names of the member edited; the drilling-type names of the member edited.
// Each change lands in the catalogues as a whole or not at all, and the
// master in memory follows only what was written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tendonspec {

// The member list of the user's category: item 0 "(新規登録)", then the live
// members in master order, with the item standing for the current member.
struct UserMemberList {
  std::vector<std::string> items;
  std::vector<int16_t> positions;  // master position per item (item 0: -1)
  int selected = 0;
  bool broken = false;  // no header row of category 9 (message shown)
};
UserMemberList UserMembers();

// Whether steel type s of the member at a master position is used by the
// component's current case.
bool InUse(int16_t masterPos, int16_t steel);

// Saves the member at masterPos (-1: a new member) with its name and the
// names of its seven steel types; `listed` are the master positions of the
// other listed members (the duplicate check). Messages shown; false when
// nothing was changed.
bool SaveUserMember(int16_t masterPos, const std::string& name, const std::array<std::string, 7>& steelNames,
                    const std::vector<int16_t>& listed);
// Deletes the member at masterPos: its row marked deleted, its tendons and
// its NAME row removed, all in one go. False (message shown) when in use or
// a catalogue failed; then nothing changed.
bool DeleteUserMember(int16_t masterPos);

// The plate (kind 0) or nut (kind 1) names of the member edited, written to
// its NAME row; the names in memory change only when the write succeeded.
std::string NameDialogCaption(int16_t kind);
std::string NameDialogHeader(int16_t kind);
std::array<std::string, 10> CurrentNames(int16_t kind);
bool SaveNames(int16_t kind, const std::array<std::string, 10>& names);

// The drilling-type names (5 types x 4 lines) of the member edited.
using DrillTypeNames = std::array<std::array<std::string, 4>, 5>;
DrillTypeNames CurrentDrillTypeNames();
// Written to the member's TMST row (its other columns as the database holds
// them); the master in memory follows only a successful write.
bool SaveDrillTypeNames(const DrillTypeNames& names);

}  // namespace tendonspec
