#pragma once
// What a toast shows: its text (none keeps the layout's), how long it floats (seconds; callers
// mostly pass 2), what runs just before it closes, and where it starts (a world height; none keeps
// the layout's place, for a caller whose captions lie there). `startBottom` and `startTop` set the
// height of the background's lower or upper edge instead, for a caller that cannot know how tall the
// fitted text makes it; `chooseTop`, when set, is asked for that upper edge with the fitted background's
// world box, for a caller that keeps the toast off what it would cover; `narrowsToItsText` makes a
// background wider than its text as narrow as the text (so it finds room between things it keeps off).
// `holdsThePopUps` marks a toast that answers the player's own press (a link
// handed to the browser): the home's pop-ups wait while it shows, as a panel opening over or under it
// would hide the one or the other, and go on once it has gone.
// `goesWith` names the window the toast answers (the panel whose button sent a mail): the toast goes
// as that window goes, since what lies under it then is the home's buttons, not the window's foot.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"
#include "ui/ViewData.h"

namespace Orv {

class TipViewData : public ViewData {
 public:
  TipViewData() = default;
  explicit TipViewData(std::string t, float seconds = 3, engine::Action end = {})
      : text(std::move(t)), duration(seconds), endCallback(std::move(end)) {}
  std::optional<std::string> text;
  float duration = 3;
  engine::Action endCallback;
  std::optional<float> startY;
  std::optional<float> startBottom;
  std::optional<float> startTop;
  std::function<float(const engine::Rect& box)> chooseTop;
  bool narrowsToItsText = false;
  bool holdsThePopUps = false;
  engine::Handle<engine::GameObject> goesWith;
};

}  // namespace Orv
