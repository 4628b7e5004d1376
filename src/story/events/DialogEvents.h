#pragma once
// The items that talk to the dialog view: a line of the first format, opening and closing the dialog,
// portraits in and out, an album photo, a speech bubble over a character and the naming pop-up. A line,
// a photo with isWait and the naming pop-up pause the story; the view's callback resumes it. A photo whose
// picture has no album row is dropped with an error instead of leaving the story paused.
#include <cstdint>
#include <string>
#include <vector>

#include "story/engine/TimelineItem.h"

class VxSayDialogEvent : public CinemaGlobalEvent {
 public:
  std::string potraitImage;
  std::string imagineImage;
  std::string cartoonImage;
  std::string sayAnimation;
  std::vector<int32_t> foodMaterialIdList;
  std::vector<int32_t> taskIdList;
  std::vector<int32_t> foodRecipeIdList;
  std::string dialogId;
  std::string insteadName;
  bool isPhotoResident = false;
  bool isPlaySayAnimation = false;
  int32_t dir = 0;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;

  YELVO_FIELDS(VxSayDialogEvent, CinemaGlobalEvent, potraitImage, imagineImage, cartoonImage, sayAnimation,
               foodMaterialIdList, taskIdList, foodRecipeIdList, dialogId, insteadName, isPhotoResident,
               isPlaySayAnimation, dir)
};

class VxStartDialogEvent : public CinemaGlobalEvent {
 public:
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  YELVO_NO_FIELDS(VxStartDialogEvent, CinemaGlobalEvent)
};

class VxEndDialogEvent : public CinemaGlobalEvent {
 public:
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  YELVO_NO_FIELDS(VxEndDialogEvent, CinemaGlobalEvent)
};

// dir 0 puts the portrait on the left, anything else on the right.
class VxAddPotraitEvent : public CinemaGlobalEvent {
 public:
  std::string potraitImage;  // carried; not used
  int32_t dir = 0;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  YELVO_FIELDS(VxAddPotraitEvent, CinemaGlobalEvent, potraitImage, dir)
};

class VxRemovePotraitEvent : public CinemaGlobalEvent {
 public:
  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  YELVO_NO_FIELDS(VxRemovePotraitEvent, CinemaGlobalEvent)
};

class VxAddPhotoEvent : public CinemaGlobalEvent {
 public:
  std::string photoName;
  float alpha = 0.8f;
  float scale = 0.8f;
  bool isWait = false;
  bool isResident = false;
  bool isFlash = false;  // carried; the photo always flashes in

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  YELVO_FIELDS(VxAddPhotoEvent, CinemaGlobalEvent, photoName, alpha, scale, isWait, isResident, isFlash)
};

// A bubble over the character for the action's duration; chaDir 0 on the left, anything else right.
class VxSayBubbleEvent : public CinemaActorAction {
 public:
  std::string dialogId;
  int32_t chaDir = -1;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger(float startTimer, engine::GameObject* actor) override;
  void End(float, engine::GameObject*) override {}
  YELVO_FIELDS(VxSayBubbleEvent, CinemaActorAction, dialogId, chaDir)
};

// characterType 1 names the pet, anything else the player's character.
class VxSetCharacterNameEvent : public CinemaGlobalEvent {
 public:
  int32_t characterType = 0;

  void Init(const engine::json::Value& data, TrackGroup* group) override;
  void Trigger() override;
  YELVO_FIELDS(VxSetCharacterNameEvent, CinemaGlobalEvent, characterType)
};
