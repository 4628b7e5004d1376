#pragma once

// The level editor's events on the bus. Their ids start far above the game's own events
// (UserEventType, CustomEvent) so that a listener of one never hears the other; nothing in the game
// listens to these.
enum class EditLevelEventType : int {
  TEST = 1000000,
  EL_MsgAlert = 1000001,
  EL_InitLetterPos = 1000002,
  EL_FillWords = 1000003,
  EL_SetEditType = 1000004,
  EL_TileEnableSelected = 1000005,
  EL_SelectedRotateCenter = 1000006,
  EL_ShowAnim = 1000007,
  EL_SaveEditLevel = 1000008,
  EL_DeleteAll = 1000009,
  EL_SaveWord = 1000010,
  EL_CancelEdit = 1000011,
  EL_MoveLetters = 1000012,
  EL_ShowLoading = 1000013,
  EL_ClearWord = 1000014,
  EL_ShowWord = 1000015,
  EL_RefreshWords = 1000016,
  EL_AddPitWord = 1000017,
  EL_AddFillPitWord = 1000018,
  EL_NextTileStage = 1000019,
  EL_LastTileStage = 1000020,
  EL_DeleteTileWord = 1000021,
  EL_SaveTileWord = 1000022,
  EL_CancelTileWord = 1000023,
  EL_SaveTileStage = 1000024,
  EL_RefreshFillPitWordToUI = 1000025,
  EL_RefreshPitWordToUI = 1000026,
  EL_AddTileWord2Plane = 1000027,
  EL_RefreshMoveTrace = 1000028,
  EL_AdjustWord = 1000029,
  EL_RefreshCollectItems = 1000030,
  EL_CancelCollection = 1000031,
  EL_ShowCollectItems = 1000032,
  EL_DeletePlaneItems = 1000033,
  EL_AddPlaneItems = 1000034,
  EL_SaveCollectItems = 1000035,
  EL_InitEditLogic = 1000036,
  ShowElements = 1000037,
};

constexpr int kEditLevelEventFirst = static_cast<int>(EditLevelEventType::TEST);
constexpr int kEditLevelEventLast = static_cast<int>(EditLevelEventType::ShowElements);
