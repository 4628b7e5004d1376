#pragma once
// How ListView, CircularListView and the paged lists hand an item component its row: the row (`data`),
// the view that owns the list (`parentLogic`, handed through unchanged), then Init, which fills the
// item's widgets. An item component derives from IListItem<Row, Owner> and implements Init; the
// default accessors keep the two values. Owners are handles (engine::Handle<SomeViewLogic>) rather
// than pointers, since items keep them across frames.
#include "ui/RowItem.h"

namespace Orv {

struct ListItemKind;

template <class T, class U>
class IListItem : public RowItem<T, U, ListItemKind> {};

}  // namespace Orv
