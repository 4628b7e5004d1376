#pragma once
// The town camera. For now only the focus on the player's character exists; it notes itself in
// Orv::CallTrace ("TownCamera.FocusToCharacter") and moves nothing until the town comes. One instance for
// the run; the engine reset discards it.
class TownCamera {
 public:
  static TownCamera& Instance();
  void FocusToCharacter();
  int focusRequests = 0;
};
