#pragma once
// Sits on the blocker the home pop-up queue lays over everything as it opens a pop-up by itself, for the
// pop-up's first moment: until the player can see it come in (at least kUnseenSeconds, and on while its
// panel still fades in, never past its opening; kWholeAtOnceSeconds for one that stands whole from its
// first frame). The player at work on the home in that moment is tapping what is seen, the home: the
// home keeps its buttons up meanwhile (MainUIViewLogic waits with the pop-up's hide), a tap that would
// reach one of them withdraws the pop-up (it stays due and comes when the window the tap opens has
// closed) and goes on to the button; a tap on nothing that answers it is dropped. The pop-up itself
// never takes a tap of that moment. A window that another feature opens by itself over the home (a
// chest that comes at the end of a run, a screen that comes back after its chest) has the same moment;
// its opener says how it is withdrawn and how it comes again.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "home/MainPopId.h"

namespace Orv {
class BaseViewLogic;
}

class MainPopFirstMoment : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  // The least the player takes to see a window come and to hold back a tap already on its way to the home
  // (a tap lands some 0.2 s after the finger set out for it).
  static constexpr float kUnseenSeconds = 0.5f;
  // A window that stands whole at once (no opening motion, no fade) gives no warning as it comes: a tap
  // the player began on the home before it was there lands this long after it.
  static constexpr float kWholeAtOnceSeconds = 0.6f;
  static constexpr float kSeenOpacity = 0.9f;    // a panel fading in at this opacity has been seen

  MainPopId popId = MainPopId::None;  // None for a window opened by another feature
  std::vector<engine::Handle<Orv::BaseViewLogic>> views;  // what the pop-up opened
  std::function<void()> withdraw;  // closes it unseen, keeping it to come again
  // Whether its fades tell its coming also when its views play no opening of their own (a chest comes in
  // as its box opens and its Claim fades in).
  bool fadesWithoutOpening = false;
  float openedAt = 0;

  // Whether a pop-up of the queue is in its first moment now.
  static bool PopUpUnseen();
  // Whether a view is one that the pop-up in its first moment opened.
  static bool OpenedUnseen(const engine::GameObject& view);
  // Whether a view the pop-up in its first moment opened is full-scene and stands whole from its first
  // frame (no opening motion, no fade): its page hides the home at once, whatever stays up beneath it.
  static bool StandsWholeOverTheHome(const engine::GameObject& view);
  // Lays the blocker over everything for the pop-up the queue has just opened.
  static void Start(MainPopId popId, std::vector<engine::Handle<Orv::BaseViewLogic>> views);
  // The same for a window a feature has just opened by itself, not at the player's press.
  static void Start(std::vector<engine::Handle<Orv::BaseViewLogic>> views, std::function<void()> withdraw);
  void Update() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnDestroy() override;

  YELVO_NO_FIELDS(MainPopFirstMoment, engine::Component)

 private:
  bool Seen() const;
  void End();
  // A full-scene window in its first moment leaves the home beneath it up: the player is tapping that.
  void HoldTheCover(bool hold);
  bool pressed_ = false;  // a press on the blocker keeps the moment until it is let go
  bool cameIn_ = false;   // it has been seen coming in (an opening or a fade), not standing whole at once
  bool over_ = false;
  bool coverHeld_ = false;
};
