// "地盤支持力の再設定": from version 5 on the bearing capacities of the
// reaction-body record are whole numbers, so a value with decimals read from
// an old file is entered again. This is the dialog's logic without widgets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace frmInputShijiCore {

// What a box shows at first: the integer part, rounded down.
double BoxValue(float stored);

// The line under a box: the value as the file holds it.
std::string StoredValueLine(float stored);

// The ultimate capacity is asked only for a ZIVOV body.
bool AsksUltimate(int16_t typeHan);

// OK: both boxes must hold a value (the ultimate one also when its frame is
// hidden). Empty boxes get their message and the dialog stays; otherwise the
// values are stored and true returned.
bool OK_Click(std::optional<double> allowable, std::optional<double> ultimate, float& siji, float& gJiban);

}  // namespace frmInputShijiCore
