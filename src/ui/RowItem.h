#pragma once
// The row an item component of a list is handed and the view that owns the list: the accessors keep
// both values; Init fills the item's widgets. Each kind of list binds its items through an interface
// of its own (IListItem, IExtendTableItem), made from this one with its own Kind, so that an item is
// bound only by the list kind it was written for.
#include <utility>

namespace Orv {

template <class T, class U, class Kind>
class RowItem {
 public:
  virtual ~RowItem() = default;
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
