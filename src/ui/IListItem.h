#pragma once
// How ListView, CircularListView and the paged lists hand an item component its row: the row (`data`),
// the view that owns the list (`parentLogic`, handed through unchanged), then Init, which fills the
// item's widgets. An item component derives from IListItem<Row, Owner> and implements Init; the
// default accessors keep the two values. Owners are handles (engine::Handle<SomeViewLogic>) rather
// than pointers, since items keep them across frames.
#include <utility>

namespace Orv {

template <class T, class U>
class IListItem {
 public:
  virtual ~IListItem() = default;
  virtual const T& data() const { return data_; }
  virtual void set_data(T value) { data_ = std::move(value); }
  virtual const U& parentLogic() const { return parentLogic_; }
  virtual void set_parentLogic(U value) { parentLogic_ = std::move(value); }
  virtual void Init() = 0;

 private:
  T data_{};
  U parentLogic_{};
};

}  // namespace Orv
