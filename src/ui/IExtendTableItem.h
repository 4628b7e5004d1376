#pragma once
// The item interface of ExtendTableViewLogic: the same members as IListItem (row, owner, Init), as an
// interface of its own so that an item is bound only by the list kind it was written for.
#include "ui/RowItem.h"

namespace Orv {

struct ExtendTableItemKind;

template <class T, class U>
class IExtendTableItem : public RowItem<T, U, ExtendTableItemKind> {};

}  // namespace Orv
