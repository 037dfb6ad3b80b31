// The Qt-free rules of the cost-conditions window and of the
// construction-days dialog: the texts of the method list, the head types of
// the maintenance labour rates, the checks of OK and the rate shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cost/TesselApi.h"
#include "cost/output/CondChoice.h"

namespace frmJoukenCore {

// Column 3 of the method list: the assembly of a method.
std::string KakouText(int16_t kakou, uint8_t currentAssembly);
// Column 4: the anchorage; nothing for a value the list does not know (the
// cell keeps what it shows).
std::optional<std::string> CmbTypeText(int16_t cmbType, uint8_t currentAnchorage);
// A method with wedge-and-nut heads takes the chosen head types of the
// maintenance settings; the others follow their own anchorage.
void DeriveHeadTypes(typCOND_ANCLIST& row, uint8_t currentAnchorage, int16_t liftoffHead, int16_t fixHead);
// Rows 0 .. size-2 of a list; the spare last element is never shown.
int ShownRows(const std::vector<typCOND_ANCLIST>& list);
void DeriveHeadTypes(std::vector<typCOND_ANCLIST>& list, uint8_t currentAnchorage, int16_t liftoffHead,
                     int16_t fixHead);

// The first failing check of OK on the choices as the screen left them, or
// an empty text when they can be handed back.
std::string CheckChoice(const typCOND_CHOICE& c);

// The warning under a file list whose held name is not among the files.
std::string MissingFileText(const std::string& name);

// The list the window opens on: 1 (retaining-wall anchors) only when the
// slope list is empty and the retaining-wall list is not.
int16_t FirstList(const std::vector<typCOND_ANCLIST>& slope, const std::vector<typCOND_ANCLIST>& wall);

// The address of one of the maker's web pages behind the maintenance
// buttons: key `key` of section [WebPage] of "Sorvant.ini" in the cost data
// folder; empty when it is not set or not an http or https address (the
// button then stays greyed).
TESSEL_API std::string WebPage(const std::string& key);
inline constexpr const char* kPageIjikanri = "Ijikanri";                  // 維持管理について
inline constexpr const char* kPageIjikanriBugakari = "IjikanriBugakari";  // 技術情報ページ

}  // namespace frmJoukenCore

namespace DlgDayCore {

// Calendar days / working days as shown ("0.000"); empty when there are no
// working days, so no rate is made up.
std::string RateText(int16_t workDay, int16_t calendarDay);
// The message of OK, or empty when the values can be taken.
std::string CheckOk(int16_t rateType, int16_t workDay, int16_t calendarDay, bool rateBoxEmpty);

}  // namespace DlgDayCore
