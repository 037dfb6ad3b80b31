// Two objects made in one allocation and handed out as two pointers.
#pragma once

#include <memory>
#include <utility>

namespace hanmodel {

// Each pointer shares the block's count, so either part lives as long as
// anyone holds either: one allocation instead of two.
template <class A, class B>
void MakeSharedParts(std::shared_ptr<A>& a, std::shared_ptr<B>& b) {
  struct Parts {
    A first;
    B second;
  };
  auto parts = std::make_shared<Parts>();
  a = std::shared_ptr<A>(parts, &parts->first);
  B* const second = &parts->second;
  b = std::shared_ptr<B>(std::move(parts), second);
}

}  // namespace hanmodel
