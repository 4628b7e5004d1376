#pragma once
// One word's row in the collect-item panel: the word, the item chosen for it and its count. A layout
// only: nothing fills it yet.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/NamedFields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "wordpuzzle/ElementInfoVo.h"

class EditCollectWordItem : public engine::Component {
 public:
  engine::Handle<engine::Button> WordBtn;
  engine::Handle<engine::Button> AddBtn;
  engine::Handle<engine::Button> DeleteBtn;
  engine::Handle<engine::Text> WordText;
  engine::Handle<engine::Dropdown> ItemIdDropdown;
  engine::Handle<engine::InputField> ItemCountInput;
  std::function<void(EditCollectWordItem&)> OnDeleteWord;
  std::vector<ElementInfoVo> m_data;
  std::string m_key;
  int m_itemId = 0;
  std::vector<int> m_itemIDList;
  int Index = 0;

  YELVO_FIELDS(EditCollectWordItem, engine::Component, WordBtn, AddBtn, DeleteBtn, WordText, ItemIdDropdown,
               ItemCountInput)
};
