#pragma once
// What a view is opened with. Each view class has its own data class (SuccessViewData for
// SuccessViewLogic) derived from ViewData; a view takes its data when it is of its own class and
// otherwise works with a default one. Plain values (a stage number, a font type) travel boxed.
#include <memory>

namespace Orv {

class ViewData {
 public:
  virtual ~ViewData() = default;
};

template <class T>
class BoxedViewData : public ViewData {
 public:
  explicit BoxedViewData(T v) : value(std::move(v)) {}
  T value;
};

template <class T>
std::shared_ptr<ViewData> BoxViewData(T v) {
  return std::make_shared<BoxedViewData<T>>(std::move(v));
}

// The boxed value when the data holds a T; null otherwise.
template <class T>
const T* UnboxViewData(const std::shared_ptr<ViewData>& data) {
  auto* b = dynamic_cast<const BoxedViewData<T>*>(data.get());
  return b ? &b->value : nullptr;
}

}  // namespace Orv
