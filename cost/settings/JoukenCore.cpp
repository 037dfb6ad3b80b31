/*
 * Decides what the cost-conditions window and the construction-days dialog show and whether their
 * OK may go through. The functions work on the values handed to them and keep no state; WebPage
 * alone looks up the shared program folder. The checks return the message to show, and an empty
 * text means that nothing was found.
 */
#include "cost/settings/JoukenCore.h"

#include "cost/settings/IjikanriCore.h"
#include "common/fileutil/SorvantIni.h"
#include "cost/files/CostFolder.h"
#include "platform/vb/vb.h"

namespace frmJoukenCore {

// Kind 0 follows the current assembly setting; kinds 1 and 2 are fixed whatever it is.
std::string KakouText(int16_t kakou, uint8_t currentAssembly) {
  switch (kakou) {
    case 0: return currentAssembly == 0 ? "現場" : "工場";
    case 1: return "現場のみ";
    case 2: return "工場のみ";
    default: return {};
  }
}

std::optional<std::string> CmbTypeText(int16_t cmbType, uint8_t currentAnchorage) {
  switch (cmbType) {
    case 0: return std::string("くさび");
    case 1: return std::string("ナット");
    // Type 2 follows the current anchorage; the other known types name their own.
    case 2: return std::string(currentAnchorage == 1 ? "くさびナット" : "くさび");
    case 3: return std::string("くさびナット");
    default: return std::nullopt;
  }
}

// Example: type 2 with anchorage 1 takes liftoffHead and fixHead. With any other anchorage both
// indexes become 0, and type 1 gives 1 for both.
void DeriveHeadTypes(typCOND_ANCLIST& row, uint8_t currentAnchorage, int16_t liftoffHead, int16_t fixHead) {
  if (row.CmbType == 3 || (row.CmbType == 2 && currentAnchorage == 1)) {
    row.LiftoffIndex = liftoffHead;
    row.FixingIndex = fixHead;
  } else {
    const int16_t v = row.CmbType == 1 ? 1 : 0;
    row.LiftoffIndex = v;
    row.FixingIndex = v;
  }
}

// A list of three elements shows two rows; an empty list and one holding only the spare element
// both show none.
int ShownRows(const std::vector<typCOND_ANCLIST>& list) {
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

void DeriveHeadTypes(std::vector<typCOND_ANCLIST>& list, uint8_t currentAnchorage, int16_t liftoffHead,
                     int16_t fixHead) {
  const int n = ShownRows(list);
  for (int i = 0; i < n; ++i) DeriveHeadTypes(list[static_cast<size_t>(i)], currentAnchorage, liftoffHead, fixHead);
}

// Values are demanded only for options that are switched on, and the first message found is the
// one returned.
std::string CheckChoice(const typCOND_CHOICE& c) {
  // The maintenance checks of its dialog, pointing the user to it.
  if (c.IsIjikanri != 0) {
    const std::string m = DlgIjikanriCore::ValidateInput(c);
    if (!m.empty()) return m + "\n" + "[維持管理コストの設定]で確認してください。";
  }
  if (c.IsIsetu != 0 && c.IsetuEntyou == vb::kNotEnteredDbl) return "施工延長が未入力です。";
  if (c.IsAshiba != 0 && c.AshibaHaba == vb::kNotEnteredDbl) return "足場の幅が未入力です。";
  if (c.IsAshiba != 0 && c.AshibaHikou == vb::kNotEnteredDbl) return "アンカーとの比高が未入力です。";
  return {};
}

std::string MissingFileText(const std::string& name) { return "「" + name + "」がファイルリストにありません。"; }

int16_t FirstList(const std::vector<typCOND_ANCLIST>& slope, const std::vector<typCOND_ANCLIST>& wall) {
  // When both lists are empty the window opens on list 0.
  return ShownRows(slope) == 0 && ShownRows(wall) > 0 ? 1 : 0;
}

std::string WebPage(const std::string& key) { return sorvantini::WebPage(costfile::ProgramFolders().MainEXEPath, key); }

}  // namespace frmJoukenCore

namespace DlgDayCore {

std::string RateText(int16_t workDay, int16_t calendarDay) {
  if (workDay <= 0) return {};
  // The cast comes before the division to keep the fraction: 30 calendar days over 20 working days
  // give "1.500", where whole-number division would give 1.
  return vb::Format(static_cast<double>(calendarDay) / workDay, "0.000");
}

std::string CheckOk(int16_t rateType, int16_t workDay, int16_t calendarDay, bool rateBoxEmpty) {
  // With a specified rate the two day counts are not checked, since the rate does not come from
  // them.
  if (rateType == 1) {
    if (rateBoxEmpty) return "暦日換算率の指定値が入力されていません。";
    return {};
  }
  // The rate follows from the two counts: without working days there is none.
  if (workDay <= 0) return "稼動日は1以上の値を入力してください。";
  if (calendarDay <= 0) return "暦日は1以上の値を入力してください。";
  return {};
}

}  // namespace DlgDayCore
