/*
 * Sets up process-wide singletons and statics in one fixed sequence and returns nothing;
 * TaskLineDataTest runs it in SetUp, before each test, then reads the results through the same
 * singletons.
 */
#include "support/WordGameModels.h"

#include "boot/res/ResMgr.h"
#include "core/ConditionCtrl.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {

void StartWordGameModels(int64_t nowMillis) {
  engine::Clock::SetNowMillis(nowMillis, false);
  engine::Screen::SetSize(640, 1136);
  ResMgr::Instance().Init();
  GameConst::InitPackConfigData();
  // Chosen before the tables load, so code that reads the type during the load already finds the
  // main line.
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
  StaticDataManager::GetInstance().LoadAllStaticData();
  LocalizedLang::InitLocalizationLang();
  ConditionCtrl::Init();
  ObjectManager& models = ObjectManager::GetInstance();
  // All three models go through InitModel before InitGameVO and InitUserData run, so neither of
  // those meets a model still waiting for its InitModel.
  models.userDataModel->InitModel();
  models.gameDataModel->InitModel();
  models.itemDataModel->InitModel();
  models.gameDataModel->InitGameVO();
  models.userDataModel->InitUserData();
  CrossTools::InitLetterNumberTap();
  CrossTools::InitMainColor();
}

}  // namespace yelvo::test
