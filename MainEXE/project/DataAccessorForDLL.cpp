#include "MainEXE/project/DataAccessorForDLL.h"

DataAccessorForDLL& DataAccessorForDLL::Instance() {
  static DataAccessorForDLL one;
  return one;
}

void DataAccessorForDLL::ClearSakkouTyo() {
  if (clearSakkouTyo_) clearSakkouTyo_();
}

void DataAccessorForDLL::ClearFreeLength() {
  if (clearFreeLength_) clearFreeLength_();
}
