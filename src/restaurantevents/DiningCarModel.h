#pragma once
#include <string>
#include <vector>

#include "activities/ActivityBaseDataModel.h"

// The model of the dining-car event. For now it holds nothing of its own; the profile's day marks are
// noted in Orv::CallTrace ("DiningCarModel.SaveCurrentLocalMark", "DiningCarModel.UpdateLocalMarkData(<True|False>)")
// and change nothing until the event comes. It starts through the shared start-up of its base.
class DiningCarModel : public ActivityBaseDataModel {
 public:
  void SaveCurrentLocalMark();
  void UpdateLocalMarkData(bool forced);
 public:
  // Answer for the home pop-up queue and icons (settable until the event comes).
  bool checkOpen = false;
  bool CheckOpen() const { return checkOpen; }
  // The letters the boards mark for the dining car (settable until the event comes).
  std::vector<std::string> wordLetterKeys;
  std::vector<std::string> GetWordLetterKeyList() const { return wordLetterKeys; }
};
