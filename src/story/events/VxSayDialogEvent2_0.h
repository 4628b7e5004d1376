#pragma once
// A dialog line of the second format: the speaker is a portrait row (SayPotraitId); DialogAction "1"
// opens the dialog before the line (with the portraits of PotraitIdList), "2" closes it after the tap,
// "3" does both; a middle or last line of a closed dialog is dropped. The story waits for the line.
#include <cstdint>
#include <string>
#include <vector>

#include "story/engine/TimelineItem.h"

class VxSayDialogEvent2_0 : public CinemaGlobalEvent {
 public:
  bool IsBuuble = false;  // carried; not used
  std::vector<int32_t> PotraitIdList;
  std::string dialogId;
  int32_t BubbleDir = 0;  // carried; not used
  int32_t SayPotraitId = -1;
  std::vector<int32_t> foodMaterialIdList;
  std::vector<int32_t> taskIdList;
  std::vector<int32_t> foodRecipeIdList;
  bool isPhotoResident = false;
  bool isPlaySayAnimation = false;
  std::string DialogAction;

  void Trigger() override;

  YELVO_FIELDS(VxSayDialogEvent2_0, CinemaGlobalEvent, IsBuuble, PotraitIdList, dialogId, BubbleDir, SayPotraitId,
               foodMaterialIdList, taskIdList, foodRecipeIdList, isPhotoResident, isPlaySayAnimation, DialogAction)
};
