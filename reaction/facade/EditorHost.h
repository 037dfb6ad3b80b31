// The standard-table editors the facade's menu members open. The window
// layer installs the host; without one the members open nothing.
#pragma once

#include <cstdint>
#include <string>

#include "reaction/model/HanRecords.h"

namespace vandra {

class EditorHost {
 public:
  virtual ~EditorHost() = default;
  // frmKozai1 to frmKozai5 (bars, H-sections, channels, equal and unequal angles).
  virtual void ShowKozai(int window) = 0;
  // Edit mode of the allowable-stress windows: 0 concrete, 1 steel, 2 ground.
  virtual void ShowKyoyo(int index) = 0;
  // The size table of a product (5 the ZIVOV members), with the sub-type
  // fields of the records.
  virtual void ShowNiji(int16_t typeHan, bool isEdit, typHanInf& han, typHan2Inf& han2) = 0;
  // The box-out table: edit (isChange) or choose; true when a diameter was
  // chosen, which then is in d1.
  virtual bool ShowHakonuki(float& d1, bool isChange) = 0;
  // The safety-factor dialog in edit mode, for the named frame material.
  virtual void ShowAnzenKeisuu(const std::string& wakuzai) = 0;
  // The standard-sections dialog; true after its OK.
  virtual bool ShowDanmen(int16_t hanType, bool isEdit, bool isSingleSelect, bool hasKaisetu, int32_t ownerLeft,
                          int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth) = 0;
};

// Not owned; null removes the host.
void SetEditorHost(EditorHost* host);
EditorHost* GetEditorHost();

}  // namespace vandra
