// The result records of a design for the main program: one TypKekka per row
// (the result list the reaction-body design and the reports read) and one
// typ_Anc per row (the quantity conditions), in the displayed order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"

namespace basCal {

// order[r - 1] is the calculation row shown in displayed row r (-1: none).
// kekka gets one record per displayed row (0-based), joy one per displayed
// row from index 1 (index 0 blank). Records are overwritten in place, so a
// repeated design reuses their texts' storage.
// With textsFrom (kept beside kekka, and written only with it), a record
// whose texts were made from the sources they would be made from now keeps
// them as they are.
void MakeResultRecords(const CalcContext& c, const std::vector<int16_t>& order,
                       std::vector<TypKekka>& kekka, std::vector<typ_Anc>& joy,
                       std::vector<morlak::RecordTextsFrom>* textsFrom = nullptr);

// The whole kind of a calculation row's anchor: "kind(method) steel type",
// as the result list records it (TypKekka::strAncSyubetu).
std::string KindText(const CalcLists& L, const typCALREC& row);

// The quantity record of one calculation row; fields it does not write keep
// their values.
void FillQuantityRecord(const CalcContext& c, const typCALREC& row, typ_Anc& q);

// Td for element 1 of Sgl_Td, which the quantity conditions read in kN
// whatever the unit system: a gravitational run's tf x 9.80665, to 0.1 kN.
float TdInKiloNewton(float td, int unit);

}  // namespace basCal
