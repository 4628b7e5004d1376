/*
 * Keeps a clamped choice among the options in step with the caption, and builds the pop-up list
 * afresh each time it opens. Show copies the template and then its item once per option; each
 * copy's toggle calls back to close the list and set the value. The handle to the open list
 * doubles as the expanded state, which clicks use to choose between opening and closing.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
// The object under `root` named `name`, root included; none when there is no name.
GameObject* DropdownPartNamed(GameObject& root, const std::string& name) {
  if (name.empty()) return nullptr;
  if (root.name() == name) return &root;
  return root.FindDeep(name);
}
}  // namespace

void Dropdown::Start() {
  if (RectTransform* t = templateRect.Get()) t->gameObject().SetActive(false);
  // The stored value may lie outside the options, so it is clamped before the caption first reads
  // it.
  value_ = Clamp(value_);
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The list sits under the template's parent, not necessarily under this object, so it is closed
  // explicitly.
  Hide();
  Selectable::OnDisable();
}

int Dropdown::Clamp(int v) const {
  if (options.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Set(int v, bool sendCallback) {
  v = Clamp(v);
  // An unchanged value sends no callback, but the caption is still redrawn because the option's
  // text may have changed.
  if (v == value_) {
    RefreshShownValue();
    return;
  }
  value_ = v;
  RefreshShownValue();
  if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (Text* t = captionText.Get()) t->set_text(shown ? shown->text : std::string());
  if (Image* img = captionImage.Get()) {
    img->sprite = shown ? shown->image : Sprite{};
    // An option without a picture switches the image off.
    img->set_enabled(shown && static_cast<bool>(shown->image));
  }
}

void Dropdown::Show() {
  RectTransform* templ = templateRect.Get();
  if (IsExpanded() || !templ || !IsActive() || !IsInteractable()) return;
  // The handles point into the template, not its copies, so the matching parts are found in each
  // copy by object name. Names must therefore be distinct within the item.
  const std::string labelName = itemText.Get() ? itemText->gameObject().name() : std::string();
  const std::string imageName = itemImage.Get() ? itemImage->gameObject().name() : std::string();
  GameObject& list = Instantiate(templ->gameObject(), templ->parent(), false);
  list.set_name("Dropdown List");
  list.SetActive(true);
  list_ = Handle<GameObject>(&list);
  Toggle* itemToggle = list.GetComponentInChildren<Toggle>(true);
  if (!itemToggle) {
    Debug::LogError("Dropdown '" + gameObject().name() + "': its template holds no item toggle");
    return;
  }
  GameObject& item = itemToggle->gameObject();
  // The item serves as the pattern for the rows and stays hidden; each copy is switched on
  // separately.
  item.SetActive(false);
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject& copy = Instantiate(item, item.transform().parent(), false);
    copy.set_name("Item " + std::to_string(i) + ": " + options[i].text);
    copy.SetActive(true);
    if (GameObject* label = DropdownPartNamed(copy, labelName))
      if (Text* t = label->GetComponent<Text>()) t->set_text(options[i].text);
    if (GameObject* picture = DropdownPartNamed(copy, imageName))
      if (Image* img = picture->GetComponent<Image>()) {
        img->sprite = options[i].image;
        img->set_enabled(static_cast<bool>(options[i].image));
      }
    Toggle& toggle = *copy.GetComponent<Toggle>();
    // Set without notifying, and before the listener is added, so marking the current option does
    // not count as a choice.
    toggle.SetIsOnWithoutNotify(static_cast<int>(i) == value_);
    const int index = static_cast<int>(i);
    toggle.onValueChanged.AddListener(Callback<void(bool)>::Owned(this, "Dropdown.Item", [this, index](bool) {
      // Closing first means onValueChanged listeners already see the drop-down as not expanded.
      // Choosing the current option again closes the list without a callback.
      Hide();
      set_value(index);
    }));
    items_.push_back(Handle<GameObject>(&copy));
  }
}

void Dropdown::Hide() {
  items_.clear();
  if (GameObject* list = list_.Get()) Destroy(list);
  list_ = {};
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  if (IsExpanded()) Hide();
  else Show();
}

// Submit only opens: Show returns at once while the list is expanded.
void Dropdown::OnSubmit(BaseEventData&) { Show(); }

}  // namespace engine
