#pragma once
// One row of the guide table "GuideList": when a guide may start (its trigger and windows), the
// command script it plays and its priority. Keys a row lacks keep the defaults below.
#include <string>

#include "engine/scene/Fields.h"

// The trigger of a guide row (`GuideData::EventType`).
enum class GuideStartType : int {
  EnterStage = 1,
  WindowPop = 2,
  BackHomeScene = 3,
  StoryPlayEnd = 4,
  NewFunction = 5,
  GameplayType = 6,
  SrotyPlayStart = 7,
  SlotBuilded = 8,
  StartTask = 9,
  WindowClose = 10,
};

// Function ids carried by GUIDE_OPEN_NEW_FUNCTION and matched against a new-function row's SubType.
enum class GuideNewFunctionType : int {
  Shuffle = 1, Cookbook = 2, Extra = 5, ComboRecover = 6, Cosplay = 7, Mail = 8, CosplayView = 9, Move = 10,
  Rotate = 11, NpcStory = 12, NpcEmploy = 13, Hallown = 14, Map = 15, ProsperityReward = 16, Christmas = 17,
  SelectViewHome = 18, SceneEvent = 19, NewExchange = 20, MoneyForSkin = 21, Ranking = 22, EasterRanking = 23,
  TakeawayActivity = 24, ChallengeType = 25, ChallengeStage = 26, ChallengeFinish = 27, ChallengeFinishNew = 28,
  Richman = 29, ChangeCloth = 30, DressupEntry = 31, Lightning = 2001, Hint = 2002, Finger = 2003,
};

class GuideData {
 public:
  int id = 0;
  // 0 both builds, 1 the main build only, 2 the word-game-only build only; anything else (the default
  // included) keeps the row out of both.
  int VersionType = -1;
  std::string FileName;  // the script's text asset, and the guide's key in the finished list
  int EventType = 0;     // a GuideStartType
  int SubType = 0;
  int Step = 1;
  int MiniLevel = 0;
  int MaxLevel = 0;
  int MiniStar = 0;
  int MaxStar = 0;
  int SotryID = 0;
  int Priority = 0;
  std::string WindowPopName;

  YELVO_RECORD(GuideData, id, VersionType, FileName, EventType, SubType, Step, MiniLevel, MaxLevel, MiniStar,
               MaxStar, SotryID, Priority, WindowPopName)
};
