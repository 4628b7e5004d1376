#pragma once
// What the confirm dialog asks: one button (AlertType 1) or two (any other type), the texts, and
// what each button does. A button text left unset (not an empty text) reads the UI text "Confirm".
#include <optional>
#include <string>

#include "engine/scene/Callback.h"
#include "ui/ViewData.h"

namespace Orv {

class CommonAlertViewData : public ViewData {
 public:
  int AlertType = 1;
  std::string title;
  std::string content;
  std::optional<std::string> SureBtnStr;
  std::optional<std::string> CancelBtnStr;
  engine::Action SureCallback;
  engine::Action CancelCallback;
  // A question asked as a pop-up of the home's queue closes (the rating's mail question): the queue's next
  // pop-up waits for the answer, and the question's close asks for it.
  bool holdsThePopUps = false;
};

}  // namespace Orv
