// The standard-table editors installed as the facade's editor host, and the
// opening of a product's size table by reaction-body type.
#pragma once

#include <cstdint>

#include "reaction/model/HanRecords.h"

class QWidget;

namespace hantables {

// Sets the facade's editor host; windows open owned by owner (may be null).
void InstallEditors(QWidget* owner = nullptr);

}  // namespace hantables

namespace mSubHanryoku {

// The size table of a product type (5 the ZIVOV members) in edit or view
// mode, opened on the sub-type of the records; nothing for a type without one.
void ShowNijiTable(int16_t typeHan, bool isEdit, typHanInf& han, typHan2Inf& han2, QWidget* owner = nullptr);

}  // namespace mSubHanryoku
