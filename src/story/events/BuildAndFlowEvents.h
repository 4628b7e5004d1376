#pragma once
// The story items that show a town slot's build, open a chat-message story or leave for a level.
//
// A build or chat item that waits owns its pause (StoryWait): it listens from the moment it waits, only
// to its own slot's SLOT_UNLOCK_COMPLETE (the slot-unlock record or a timed build's bare slot id) or to
// the close of the chat it opened, resumes only that pause and then stops listening. So a completion
// of another slot, a chat closed elsewhere or a story paused for a dialog line is left alone, and an
// item never misses its own completion because an earlier one released it. A slot without saved record,
// or a chat view that cannot open, shows what it can and lets the story go on at once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/EventData.h"
#include "story/engine/TimelineItem.h"

// What the two build items share: the wait for one slot's completion.
class SlotBuildWait {
 public:
  // Whether the payload of SLOT_UNLOCK_COMPLETE tells of `slotId` (both payload kinds).
  static bool TellsOfSlot(const engine::EventData& data, int32_t slotId);
  // Shows the build of `slotId` for `item`, which paused the story when `wait`. The build view may
  // finish inside the call (a skin revealed at once raises the completion there), so the item listens
  // before the build is shown; it goes on waiting only while the slot ends skinned and its completion
  // has not come yet, and otherwise resumes its pause at once. `waiting` tells whether the wait is on.
  static void ShowAndWait(TimelineItem& item, int32_t slotId, bool wait, bool& waiting);
  // Ends the item's wait: stops listening and resumes the pause the item made.
  static void Finish(TimelineItem& item, bool& waiting);
  // The item is going: no listener and no pause of its own stay behind.
  static void Drop(TimelineItem& item);
};

class VxBuildActionEvent : public CinemaGlobalEvent {
 public:
  int32_t slotId = -1;
  bool isWait = false;
  ~VxBuildActionEvent() override;
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  bool Waiting() const { return waiting_; }
  YELVO_FIELDS(VxBuildActionEvent, CinemaGlobalEvent, slotId, isWait)

 private:
  bool waiting_ = false;
};

class VxPlayBuildActionEvent : public CinemaGlobalEvent {
 public:
  int32_t slotID = -1;
  bool isWait = false;
  std::vector<int32_t> characterID;  // carried; not used
  ~VxPlayBuildActionEvent() override;
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  bool Waiting() const { return waiting_; }
  YELVO_FIELDS(VxPlayBuildActionEvent, CinemaGlobalEvent, slotID, isWait, characterID)

 private:
  bool waiting_ = false;
};

// Opens the chat-message story of the story's task (`MsgStoryViewLogic` on the POP layer) and waits for
// its MSG_EXIT_EVENT; a chat that cannot open lets the story go on at once.
class VxOpenMsgEvent : public CinemaGlobalEvent {
 public:
  ~VxOpenMsgEvent() override;
  void Trigger() override;
  bool Waiting() const { return waiting_; }
  YELVO_NO_FIELDS(VxOpenMsgEvent, CinemaGlobalEvent)

 private:
  void OnChatExit();
  bool waiting_ = false;
};

// Covers the screen with the logo overlay and opens the current main-line level.
class VxEnterGameEvent : public CinemaGlobalEvent {
 public:
  int32_t Level = 1;  // carried; not used
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  YELVO_FIELDS(VxEnterGameEvent, CinemaGlobalEvent, Level)
};

// Adds (isAdd) or removes the character's shadow.
class VxAddShadowEvent : public CinemaActorEvent {
 public:
  bool isAdd = false;
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(engine::GameObject* actor) override;
  YELVO_FIELDS(VxAddShadowEvent, CinemaActorEvent, isAdd)
};
