#include "reaction/limitstate/ProjectFormat.h"

int16_t ProjectFormat::GetDecimalPoint(const std::string& strFormat) {
  const size_t dot = strFormat.find('.');
  if (dot == std::string::npos) return 0;
  return static_cast<int16_t>(strFormat.size() - dot - 1);
}
