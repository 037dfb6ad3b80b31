#include "reaction/limitstate/ProjectFormat.h"

int16_t ProjectFormat::GetDecimalPoint(const std::string& strFormat) {
  const size_t dot = strFormat.find('.');
  if (dot == std::string::npos) return 0;
  // Characters after it, not bytes: UTF-8 continuation bytes do not count.
  int16_t n = 0;
  for (size_t i = dot + 1; i < strFormat.size(); ++i)
    if ((static_cast<unsigned char>(strFormat[i]) & 0xC0) != 0x80) ++n;
  return n;
}
