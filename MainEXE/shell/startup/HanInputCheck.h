// Checks that the values the chosen reaction-body type needs are entered,
// before the reaction-body record goes to the reaction-body component.
#pragma once

#include <cstdint>
#include <string>

#include "reaction/model/DataSeinouKeisuu.h"
#include "reaction/model/HanRecords.h"

namespace menuchecks {

inline constexpr std::string_view kHanInputErrorTitle = "入力条件エラー";

// 0 when everything needed is present, else the code of the first gap
// (2 to 23).
int16_t CheckHanInput1(const typHanInf& han, const CDataSeinouKeisuu& seinou);
int16_t CheckHanInputForAuto(const typHanInf& han, const CDataSeinouKeisuu& seinou);
// Allowable-stress values: 0 or 3 to 8.
int16_t CheckHanInput2(const typHanInf& han);
// Limit-state values: 0 or 10 to 21.
int16_t CheckHanInput3(const CDataSeinouKeisuu& seinou);

// Section-shape values and the allowable bearing capacity below 0 become 0.
void ClearNegativeHanValues(typHanInf& han);

// The frame material's name: the sprayed frame's material for type 1, else
// "コンクリート".
std::string PGetNameWakuzai(int16_t typeHan, const std::string& fukitukeZai);

// The two lines of the message of a code joined by CR; empty for a code
// without a message.
std::string HanInputErrorText(int16_t code, const typHanInf& han);
// Shows the message of the code (warning icon, OK, "入力条件エラー").
void ShowHanInputError(int16_t code, const typHanInf& han);

}  // namespace menuchecks
