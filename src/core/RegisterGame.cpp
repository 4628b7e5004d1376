/*
 * Runs the registration functions of the game's subsystems in one fixed sequence, starting with
 * the core services. A flag kept for the life of the process lets only the first call through, and
 * later calls return without registering anything. A subsystem added to the game needs both its
 * include and its call here.
 */
#include "core/RegisterGame.h"

#include "activities/RegisterActivities.h"
#include "boot/RegisterBoot.h"
#include "challenge/RegisterChallenge.h"
#include "core/RegisterCore.h"
#include "core/RegisterGeneralUtilities.h"
#include "debug/RegisterDebug.h"
#include "home/RegisterHome.h"
#include "level/RegisterLevel.h"
#include "platform/RegisterPlatform.h"
#include "player/RegisterPlayer.h"
#include "restaurant/RegisterRestaurant.h"
#include "restaurantevents/RegisterRestaurantEvents.h"
#include "results/RegisterResults.h"
#include "server/RegisterServer.h"
#include "shop/RegisterShop.h"
#include "sceneevents/RegisterSceneEvents.h"
#include "minigames/weekend/RegisterWeekend.h"
#include "seasonevents/RegisterSeasonEvents.h"
#include "minigames/diceboard/RegisterDiceBoard.h"
#include "skins/RegisterSkins.h"
#include "story/RegisterStory.h"
#include "tasks/RegisterTasks.h"
#include "town/RegisterTown.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiLists.h"
#include "ui/RegisterUiWidgets.h"
#include "wordpuzzle/RegisterWordPuzzle.h"

namespace Orv {

void RegisterGame() {
  static bool done = false;  // idempotent, like engine::RegisterEngine
  if (done) return;
  // Set before the calls below, so a nested call to RegisterGame returns at once instead of
  // starting the sequence again.
  done = true;
  // This adds the core engine-reset hook, which the flag above keeps from being added again by a
  // repeated RegisterGame.
  RegisterCore();
  RegisterGeneralUtilities();
  RegisterPlayer();
  RegisterBoot();
  RegisterUi();
  RegisterWordPuzzle();
  RegisterLevel();
  RegisterHome();
  RegisterResults();
  RegisterUiLists();
  RegisterUiWidgets();
  RegisterTown();
  RegisterStory();
  RegisterDebug();
  RegisterPlatform();
  RegisterServer();
  RegisterShop();
  RegisterActivities();
  RegisterTasks();
  RegisterRestaurant();
  RegisterSkins();
  RegisterSceneEvents();
  RegisterWeekend();
  RegisterChallenge();
  RegisterRestaurantEvents();
  RegisterSeasonEvents();
  RegisterDiceBoard();
}

}  // namespace Orv
