#pragma once
// The handlers of the slots that open, close or play: the restaurant door (its parts follow its skin
// and state), the doors that open the kitchen and the hall map parts, the kitchen window and the hall
// jukebox.
#include <string>

#include "town/handles/SlotHandleBase.h"

class SpecialHandleDoor : public SpecialHandleBase {
 public:
  static constexpr const char* state_on = "_on";
  using SpecialHandleBase::SpecialHandleBase;

  // No argument: back to the "_on" static skin (town load). One argument: during a story every stored
  // pair follows the door's current state. Three (text, "", code): a story build of a door part.
  void ExecuteCreate(const HandleArgs& args) override;
  // No argument: the state suffix (text). A text: the part is removed under its current-skin name, which
  // is answered. Two arguments: the current skin in the first argument's kind.
  HandleArg GetTValue(HandleKind wanted, const HandleArgs& args) override;

  std::string GetDoorStatus();
  int GetSlotDoorCurCosplay();
  void SaveBuildCmd(std::string text, SlotAtionCmd cmd);
};

class SpecialHandleKitchenDoor : public SpecialHandleBase {
 public:
  using SpecialHandleBase::SpecialHandleBase;
  // A text (a story action's parameter, not used): opens the linked map parts, plays the door's
  // over-animation and removal; answers the default.
  HandleArg GetTValue(HandleKind wanted, const HandleArgs& args) override;
  void OpenPart();
  // Set once a hall door has opened the hall and lobby parts; never cleared in the process.
  static bool& isCreateHall();
};

class SpecialHandleKitchenWindow : public SpecialHandleBase {
 public:
  using SpecialHandleBase::SpecialHandleBase;
  // An animation request toggles the window between its animated and its static skin.
  HandleArg GetTValue(HandleKind wanted, const HandleArgs& args) override;
};

class SpecialHandleHallJukebox : public SpecialHandleBase {
 public:
  using SpecialHandleBase::SpecialHandleBase;
  // An animation request stores: animated skin, the requested animation, static skin.
  HandleArg GetTValue(HandleKind wanted, const HandleArgs& args) override;
};
