// The report tests' check that texts of a document appear in their order.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace reporttest {

// The texts appear, in this order.
inline void InOrder(const std::string& text, std::initializer_list<const char*> parts) {
  size_t at = 0;
  for (const char* s : parts) {
    const size_t n = text.find(s, at);
    ASSERT_NE(n, std::string::npos) << "missing or out of order: " << s << "\n" << text;
    at = n + 1;
  }
}

// The same with texts built by the test.
inline void InOrder(const std::string& text, const std::vector<std::string>& parts) {
  size_t at = 0;
  for (const std::string& s : parts) {
    const size_t n = text.find(s, at);
    ASSERT_NE(n, std::string::npos) << "missing or out of order: " << s << "\n" << text;
    at = n + 1;
  }
}

}  // namespace reporttest
