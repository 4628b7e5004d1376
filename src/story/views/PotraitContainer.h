#pragma once
// The portraits of the dialog's speakers in fixed slots on a left and a right side (the slot nodes are
// set in the "DialogView" layout; their count is the most a side holds). Each portrait is a
// PotraitImageLogic item: the speaker is brightened and in front, the others dimmed; portraits slide in
// at the first line that names a speaker and slide out when removed or when the dialog ends. Main
// thread only.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "story/views/DialogProgress.h"

class IPotraitItem;
class PotraitImageLogic;
namespace Orv {
class BaseViewLogic;
}

class PotraitContainer : public engine::Component {
 public:
  static constexpr float kListenerDelay = 0.35f;  // listeners follow the speaker in at a dialog's first line
  static constexpr float kStagger = 0.06f;

  std::vector<engine::Handle<engine::RectTransform>> LeftContainer;
  std::vector<engine::Handle<engine::RectTransform>> RightContainer;

  // Removes every portrait at once.
  void StartDialog();
  void CreatePotrait(int32_t chaId, PortraitLocation location, Orv::BaseViewLogic* owner);
  // Makes chaId the speaker (-1: nobody) with that expression's picture; the others dim; inactive
  // portraits leave.
  void RefreshPotrait(int32_t chaId, const IPotraitItem* express, int32_t imagineId);
  void RemovePotrait(int32_t chaId);
  void ChangePotraitExpress(int32_t chaId, const IPotraitItem* express);
  // Every portrait leaves.
  void EndDialog();

  std::vector<PotraitImageLogic*> GetLeftPotraitList() const { return Live(_leftPotraitList); }
  std::vector<PotraitImageLogic*> GetRightPotraitList() const { return Live(_rightPotraitList); }
  PortraitLocation GetCurPotraitDir() const { return _curLocation; }
  float GetCurPortraitX() const { return _curPosX; }

  YELVO_FIELDS(PotraitContainer, engine::Component, LeftContainer, RightContainer)

 private:
  static std::vector<PotraitImageLogic*> Live(const std::vector<engine::Handle<PotraitImageLogic>>& list);
  PotraitImageLogic* Find(int32_t chaId) const;

  std::vector<engine::Handle<PotraitImageLogic>> _leftPotraitList;
  std::vector<engine::Handle<PotraitImageLogic>> _rightPotraitList;
  PortraitLocation _curLocation = PortraitLocation::LEFT;
  float _curPosX = 0;
  bool _isJustDialog = false;
};
