#pragma once
// A clickable selectable: a left click (or a submit) while active and interactable invokes onClick, the
// layout's bindings first, then the listeners added at run time.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  YELVO_FIELDS(Button, Selectable, onClick)

 protected:
  void Press();

 private:
  Routine FinishSubmit();
};

}  // namespace engine
