#pragma once
// A choice of one option from a list. The caption shows the chosen option's text (and image); a click
// opens a copy of `template` (kept inactive in the layout) holding one copy of its item (the toggle
// above `itemText`) per option, the chosen one on; a click on an item chooses it and closes the list,
// a click on the drop-down again closes it unchosen. onValueChanged gets each new value set through
// set_value. The value stays in [0, options - 1] (0 when there are none).
#include <string>
#include <vector>

#include "engine/render/NamedFields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  struct OptionData {
    std::string text;
    Sprite image;
    YELVO_RECORD(OptionData, text, image)
  };

  Handle<RectTransform> templateRect;
  Handle<Text> captionText;
  Handle<Image> captionImage;
  Handle<Text> itemText;
  Handle<Image> itemImage;
  std::vector<OptionData> options;
  UiEvent<int> onValueChanged;

  int value() const { return value_; }
  void set_value(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Shows the chosen option in the caption (after options changed by hand).
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.Get() != nullptr; }
  // The open list's item objects, in option order (empty while closed).
  const std::vector<Handle<GameObject>>& shownItems() const { return items_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  YELVO_NAMED_FIELDS(Dropdown, Selectable, (template, templateRect), (captionText, captionText),
                     (captionImage, captionImage), (itemText, itemText), (itemImage, itemImage),
                     (options, options), (value, value_), (onValueChanged, onValueChanged))

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Set(int v, bool sendCallback);
  int Clamp(int v) const;
  int value_ = 0;
  Handle<GameObject> list_;
  std::vector<Handle<GameObject>> items_;
};

}  // namespace engine
