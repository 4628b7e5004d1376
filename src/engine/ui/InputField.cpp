/*
 * Turns typed characters and key presses into edits of text_ and mirrors the result into the text
 * and placeholder graphics. Clicks and submits start an edit through ActivateInputField; Return,
 * deselection and disabling end it through DeactivateInputField. Changes to the text go through
 * Set, which applies the limit and raises the event.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"

namespace engine {

void InputField::Start() { Show(); }

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Set(std::string t, bool sendCallback) {
  if (characterLimit > 0 && Utf8::Length(t) > static_cast<size_t>(characterLimit))
    t = Utf8::Substring(t, 0, static_cast<size_t>(characterLimit));
  // Compared after the cut: with a limit of 3 and "abc" held, setting "abcd" changes nothing and
  // raises no event.
  if (t == text_) return;
  text_ = std::move(t);
  Show();
  if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  // While focused a caret follows the text: typing always goes to the end, so that is where it stands.
  if (Text* t = textComponent.Get())
    t->set_text((password ? std::string(Utf8::Length(text_), '*') : text_) + (focused_ ? kCaret : ""));
  if (Graphic* p = placeholder.Get()) p->set_enabled(text_.empty());
}

bool InputField::Accepts(const std::string& current, const std::string& ch) const {
  if (ch.empty() || static_cast<unsigned char>(ch[0]) < 0x20 || ch == "\x7f") return false;
  const bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
  switch (contentType) {
    case ContentType::IntegerNumber: return digit || (ch == "-" && current.empty());
    case ContentType::DecimalNumber:
      return digit || (ch == "-" && current.empty()) || (ch == "." && current.find('.') == std::string::npos);
    case ContentType::Standard: break;
  }
  return true;
}

void InputField::ActivateInputField() {
  if (!IsActive() || !IsInteractable()) return;
  focused_ = true;
  Show();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that calls this method again returns at once instead of
  // raising onEndEdit twice.
  focused_ = false;
  Show();
  onEndEdit.Invoke(text_);
}

void InputField::Update() {
  if (!focused_) return;
  // Edits gather in a copy that is set once, so several characters in one frame raise
  // onValueChanged at most once.
  std::string next = text_;
  for (const std::string& ch : Utf8::Chars(Input::inputString()))
    if (Accepts(next, ch) && (characterLimit <= 0 || Utf8::Length(next) < static_cast<size_t>(characterLimit)))
      next += ch;
  if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) next = Utf8::Substring(next, 0, Utf8::Length(next) - 1);
  set_text(next);
  // Comes last, so characters typed in the same frame as Return are already in the text onEndEdit
  // gets.
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) { ActivateInputField(); }

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

}  // namespace engine
