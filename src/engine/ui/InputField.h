#pragma once
// A one-line text field. A click focuses it; while focused, each frame's typed text is appended (only
// what the content type allows, up to characterLimit characters when it is above 0), Backspace removes
// the last character, Return ends the edit. Losing the selection ends it too. onValueChanged gets the
// text after each change, onEndEdit the text when an edit ends. The text shows in textComponent (one
// "*" per character instead when `password` is set), followed by a caret while the field is focused; the
// placeholder shows while the text is empty.
#include <string>

#include "engine/render/NamedFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3 };

  Handle<Text> textComponent;
  Handle<Graphic> placeholder;
  static constexpr const char* kCaret = "|";
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  bool password = false;
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text as given (cut to the limit) and notifies.
  void set_text(const std::string& t) { Set(t, true); }
  void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  YELVO_NAMED_FIELDS(InputField, Selectable, (textComponent, textComponent), (placeholder, placeholder),
                     (contentType, contentType), (characterLimit, characterLimit), (password, password), (text, text_),
                     (onValueChanged, onValueChanged), (onEndEdit, onEndEdit))

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Set(std::string t, bool sendCallback);
  // Whether `ch` (one character) may follow `current` under the content type.
  bool Accepts(const std::string& current, const std::string& ch) const;
  void Show();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
