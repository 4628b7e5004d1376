#pragma once
// The editor's collect-item sub-panel: the words of the level, each with the items to collect on it.
// A layout only: its buttons are not bound and its lists stay empty.
#include <vector>

#include "debug/editor/EditCollectWordItem.h"
#include "debug/editor/EditLevelViewBase.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

class EditCollectItemPanel : public EditLevelViewBase {
 public:
  engine::Handle<engine::Button> CancelBtn;
  engine::Handle<engine::Button> AddWordBtn;
  engine::Handle<engine::Button> DeleteAllBtn;
  engine::Handle<engine::Button> SaveAllBtn;
  engine::Handle<engine::Button> ShowItemBtn;
  engine::Handle<engine::Transform> ItemParent;
  engine::Handle<EditCollectWordItem> Item;  // the cell template
  std::vector<engine::Handle<EditCollectWordItem>> Items;
  std::vector<engine::Handle<EditCollectWordItem>> ItemsCache;

  YELVO_FIELDS(EditCollectItemPanel, EditLevelViewBase, CancelBtn, AddWordBtn, DeleteAllBtn, SaveAllBtn, ShowItemBtn,
               ItemParent, Item)
};
