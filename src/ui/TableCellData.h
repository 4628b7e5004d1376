#pragma once
// One row of a BaseTableView: the cell class that shows it and its size in canvas units (the height is
// the row's length in a vertical table, the width in a horizontal one). Features derive from it to
// carry the row's content; the table never reads or writes `idx`.
#include <typeindex>

#include "engine/scene/MathTypes.h"
#include "ui/PrefabPath.h"

namespace Orv {

// A cell class as a value: the BaseTableItem subclass a row asks for, with the layout it opens. Rows,
// cells and the table's pools compare and order classes by it.
class TableItemClass {
 public:
  TableItemClass() = default;
  template <class T>
  static TableItemClass Of() {
    TableItemClass c;
    c.id_ = typeid(T);
    c.prefabPath_ = &T::GetPrefabPath;
    return c;
  }
  // The class's layout, inherited ones included; null when it names none.
  const PrefabPath* GetPrefabPath() const { return prefabPath_ ? prefabPath_() : nullptr; }
  bool IsSet() const { return id_ != typeid(void); }
  const char* name() const { return id_.name(); }
  bool operator==(const TableItemClass& o) const { return id_ == o.id_; }
  bool operator<(const TableItemClass& o) const { return id_ < o.id_; }

 private:
  std::type_index id_ = typeid(void);
  const PrefabPath* (*prefabPath_)() = nullptr;
};

class TableCellData {
 public:
  virtual ~TableCellData() = default;
  int idx = 0;
  TableItemClass type;
  engine::Vector2 size;
};

}  // namespace Orv
