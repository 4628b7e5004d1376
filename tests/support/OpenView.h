#pragma once
// The open view of a class, looked up on the view manager's stack.
#include "ui/ViewManager.h"

namespace yelvo::test {

// The first view of class T on the view stack (bottom first), or null.
template <class T>
T* OpenView() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<T*>(h.Get())) return v;
  return nullptr;
}

}  // namespace yelvo::test
