#pragma once
// Small helpers the home pop-ups share: the scene object behind a component handle, showing or hiding
// it, a name field's text, the standard pop-up motions (GlimmerixUITools) on a panel and its backdrop, and the platform's
// notification permission.
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class HomeViewParts {
 public:
  template <class C>
  static engine::GameObject* ObjectOf(const engine::Handle<C>& h) {
    C* c = h.Get();
    return c ? &c->gameObject() : nullptr;
  }
  static void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
  }
  template <class C>
  static void Show(const engine::Handle<C>& h, bool on) {
    Show(ObjectOf(h), on);
  }
  // A name the view puts into its name field: the field takes it without notifying (the view already
  // knows) and shows it; a layout without the field shows it in the plain text.
  static void ShowInField(engine::InputField* field, engine::Text* shown, const std::string& text);
  // Adds (on) or removes the click listener of a button, when there is one.
  static void Wire(const engine::Handle<engine::Button>& button, const engine::Action& action, bool on);
  static void EnterPopUp(const engine::Handle<engine::Image>& panel, const engine::Handle<engine::Image>& backdrop,
                         engine::Action onComplete);
  static void ExitPopUp(const engine::Handle<engine::Image>& panel, const engine::Handle<engine::Image>& backdrop,
                        engine::Action onComplete, bool withSound = false);
  // Whether the platform allows notifications now.
  static bool NoticePermission();
  // Views of other features (the account binding, the permission pop-up) come with those features: a
  // view whose layout the asset tables know opens by name on POP with its opening animation, otherwise
  // `note` goes to Orv::CallTrace. True when the view opened.
  static bool OpenByName(const std::string& viewName, const std::string& note);
};
