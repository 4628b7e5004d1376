#pragma once
// What the two sub-event screens (the list screen SceneSubEventView2Logic and the table screen
// SceneSubEventViewLogic) do alike: the details of the selected sub-event, paying its energy, the energy
// flight, the finish report, the closing clip and the one-shot timers they own.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "engine/scene/Callback.h"

class CookieSenceSubEvent;
class SceneEventModel;
namespace engine {
class GameObject;
}
namespace Orv {
class BaseViewLogic;
class SliderAnimation;
}

namespace SubEventScreen {

inline constexpr const char* kCloseClip = "SceneSubEventView_over_ani";
inline constexpr int kEnergyItem = 1012;

struct DetailLabels {
  engine::Image* icon = nullptr;
  engine::Text* title = nullptr;
  engine::Text* prosperity = nullptr;
  engine::Text* time = nullptr;
  engine::Text* energy = nullptr;
};

// The running event's name, the screen's hint and the finish button's label.
void SetTexts(engine::Text* title, engine::Text* tips, engine::Text* done);

// Icon (at `iconScale` when above 0, else at its own scale), name, prosperity, seconds and energy cost.
void ShowDetails(Orv::BaseViewLogic& screen, const DetailLabels& labels, const CookieSenceSubEvent& sub, float iconScale);

// A list cell's looks: its icon at half size for a sub-event, line and icon hidden on a spacer.
void ShowCell(Orv::BaseViewLogic* screen, engine::Image* line, engine::Image* icon, const CookieSenceSubEvent* sub);

// Finishing the selected sub-event: pays its energy (false, nothing changed, when the player has too
// little), flies the energy icon to `costLabel`, takes the sub-event's seconds off the event and sends the
// "g_senseEvent" finish report; `afterTime` runs when seconds were taken off, before the report. The
// caller then hands the sub-event to the manager.
bool Finish(SceneEventModel& model, const CookieSenceSubEvent& sub, engine::Text* costLabel,
            const engine::Handle<engine::GameObject>& trail, bool tallyUse, const std::function<void()>& afterTime = {});

// Runs `next` once after `seconds`, owned by `owner` (dropped when it goes).
void After(Orv::BaseViewLogic* owner, float seconds, const char* key, std::function<void()> next);

// Plays the screen's closing clip and runs `ended` after its length (at once without the clip).
void PlayCloseClip(Orv::BaseViewLogic& screen, std::function<void()> ended);

// The last step of closing: the global touch mask off, the screen closed and `call` 0.1 s later (owned by
// the view manager, since the screen is gone by then).
void CloseScreen(Orv::BaseViewLogic& screen, engine::Action call);

// Opens the held event's reward box (which ends the event).
engine::Action OpenReward();

// The elapsed share of the held event, its time bonus counted.
float ProgressValue(const SceneEventModel& model);

// The one-second clock: the time left (and the progress when `moveSlider`). At the event's end it shows
// 00:00:00 and a full bar, tells the town the event is over, puts the open sub-event back and answers
// true: the screen then closes into the reward.
bool ShowClock(SceneEventModel& model, engine::Text* timeLeft, Orv::SliderAnimation* progress, bool moveSlider);

// The list rows: a 40 x 110 spacer, one 106 x 110 cell per sub-event (index = position + 1) and a closing
// spacer; none for an empty list.
template <class Cell, class Parent>
std::vector<Cell> Rows(const std::vector<std::shared_ptr<CookieSenceSubEvent>>& list, const Parent& parent) {
  std::vector<Cell> rows;
  if (list.empty()) return rows;
  Cell head;
  head.isFristItem = true;
  head.size = {40, 110};
  head.parentLogic = parent;
  rows.push_back(head);
  for (size_t i = 0; i < list.size(); ++i) {
    Cell cell;
    cell.subEventData = list[i];
    cell.size = {106, 110};
    cell.parentLogic = parent;
    if constexpr (requires { cell.index; }) cell.index = static_cast<int>(i) + 1;
    rows.push_back(cell);
  }
  Cell tail;
  tail.isLastItem = true;
  tail.size = {40, 110};
  tail.parentLogic = parent;
  if constexpr (requires { tail.index; }) tail.index = static_cast<int>(list.size()) + 1;
  rows.push_back(tail);
  return rows;
}

}  // namespace SubEventScreen
