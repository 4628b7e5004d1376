/*
 * Stands in for a character's body: each overridden request is stored in a public field, and
 * nothing moves, plays or draws. End callbacks are kept, not run, so a test decides when a walk,
 * clip or picture ends.
 */
#pragma once
// A body for NPC AI tests that records what the AI asks of it; walks end when the test says so.
#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterBase.h"
#include "sceneevents/SceneEventBubbleData.h"
#include "engine/anim/AnimationClip.h"

namespace yelvo::test {

class RecordingBody : public CharacterBase {
 public:
  std::vector<engine::Vector3> moves;
  // The end call of the latest walk; a second MoveTo overwrites it, though both points stay in
  // moves.
  engine::Action arrive;
  int waits = 0;
  std::vector<std::string> clips, texts, pictures;
  engine::Action pictureEnd, clipEnd;
  int equipsCleared = 0;
  std::optional<SceneEventBubbleData> eventBubble;

  void MoveTo(engine::Vector3 point, float, const engine::Action& endCall) override {
    moves.push_back(point);
    arrive = endCall;
  }
  void PlayWait(bool) override { ++waits; }
  void PlayAni(const std::string& aniName, float, float, const engine::Action& endCall, bool, engine::WrapMode) override {
    clips.push_back(aniName);
    clipEnd = endCall;
  }
  void SayAIBubble(const std::string& text, bool, float, bool) override { texts.push_back(text); }
  void SayEmojiBubble(const std::string& img, bool, float, const engine::Action& cb, bool, float) override {
    pictures.push_back(img);
    pictureEnd = cb;
  }
  void DestroyCharacterEquip() override { ++equipsCleared; }
  SceneEventBubbleLogic* ShowEventBubble(const SceneEventBubbleData& data) override {
    eventBubble = data;
    return nullptr;
  }
  void Arrive() {
    // The call is copied out and arrive emptied before it runs, because the AI may start its next
    // walk inside it; clearing afterwards would wipe that new end call.
    engine::Action a = arrive;
    arrive = {};
    a();
  }

  YELVO_NO_FIELDS(RecordingBody, CharacterBase)
};

}  // namespace yelvo::test
