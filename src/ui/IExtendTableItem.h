#pragma once
// The item interface of ExtendTableViewLogic: the same three members as IListItem (row, owner, Init),
// as a separate interface so that an item is bound only by the list kind it was written for.
#include <utility>

namespace Orv {

template <class T, class U>
class IExtendTableItem {
 public:
  virtual ~IExtendTableItem() = default;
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
