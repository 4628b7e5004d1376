/*
 * Creates the game's models, keeps an index from type to model and starts the models in a fixed
 * order. Building and starting are separate phases: the constructor builds and registers them, and
 * InitModel later runs the start-up of those in its two lists. Find therefore can return a model
 * that has not started yet. The second list runs only when GAME_TYPE is MAIN, so the package
 * configuration has to be read before InitModel. The members own the models, while the index holds
 * plain pointers to them.
 */
#include "core/ObjectManager.h"

#include <exception>
#include <string>

#include "core/BaseModel.h"
#include "core/GameConst.h"
#include "engine/base/TypeName.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "activities/ActivityUserDataModel.h"
#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonPropGiftModel.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/FurnitureModel.h"
#include "activities/MailModel.h"
#include "activities/IceBreakerGiftModel.h"
#include "challenge/ChallengeLevelModel.h"
#include "characters/CharacterModel.h"
#include "home/MainPopModel.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/ABTestModel.h"
#include "platform/AnalyticsModel.h"
#include "platform/PushNoticeModel.h"
#include "platform/UserTagModel.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/NpcModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "sceneevents/NPCStoryModel.h"
#include "sceneevents/SceneEventModel.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/PuzzlePassModel.h"
#include "seasonevents/SignInModel.h"
#include "server/FacebookModel.h"
#include "shop/MonthCardModel.h"
#include "shop/PiggyBankModel.h"
#include "shop/ShopDataMode.h"
#include "shop/UserADDataModel.h"
#include "skins/CosplayChooseDiamondModel.h"
#include "skins/CosplayDataModel.h"
#include "skins/MoneyForSkinModel.h"
#include "skins/RoleClothModel.h"
#include "story/VxStoryModel.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "tasks/taskline/AreaStoryModel.h"
#include "tasks/MsgStoryModel.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownModel.h"

// Builds one model and records it under its exact type T. The unique_ptr goes to the member and
// the index keeps only the raw pointer, so a member must not be reset or replaced while Find is in
// use. The entry is added after T's constructor returns, so a model that looks itself up while
// being built gets null.
template <class T>
std::unique_ptr<T> ObjectManager::Make() {
  auto model = std::make_unique<T>();
  models_.emplace_back(typeid(T), model.get());
  return model;
}

// Make appends to models_, so models_ must be declared ahead of the model members: C++ initialises
// members in declaration order, whatever the order of this list. That order also decides which
// model is built first. A new model needs an entry here to be found and a place in one of
// InitModel's lists to be started.
ObjectManager::ObjectManager()
    : roleClothModel(Make<RoleClothModel>()),
      userDataModel(Make<UserDataModel>()),
      userADDataModel(Make<UserADDataModel>()),
      activityUserDataModel(Make<ActivityUserDataModel>()),
      abTestModel(Make<ABTestModel>()),
      townTaskModel(Make<TownTaskModel>()),
      gameDataModel(Make<GameDataModel>()),
      itemDataModel(Make<ItemDataModel>()),
      cosplayDataModel(Make<CosplayDataModel>()),
      characterModel(Make<CharacterModel>()),
      townModel(Make<TownModel>()),
      cookBookModel(Make<CookBookModel>()),
      albumCollectionModel(Make<AlbumCollectionModel>()),
      signInModel(Make<SignInModel>()),
      shopDataModel(Make<ShopDataMode>()),
      piggyBankModel(Make<PiggyBankModel>()),
      mainPopModel(Make<MainPopModel>()),
      vxStoryModel(Make<VxStoryModel>()),
      mailModel(Make<MailModel>()),
      msgStoryModel(Make<MsgStoryModel>()),
      pushNoticeModel(Make<PushNoticeModel>()),
      exchangeModel(Make<ExchangeModel>()),
      wheelModel(Make<WheelModel>()),
      npcModel(Make<NpcModel>()),
      facebookModel(Make<FacebookModel>()),
      npcStoryModel(Make<NPCStoryModel>()),
      npcEmployModel(Make<NPCEmployModel>()),
      furnitureModel(Make<FurnitureModel>()),
      commonGoldGiftModel(Make<CommonGoldGiftModel>()),
      commonDiamondGiftModel(Make<CommonDiamondGiftModel>()),
      commonPropGiftModel(Make<CommonPropGiftModel>()),
      commonMixtureGiftModel(Make<CommonMixtureGiftModel>()),
      diningCarModel(Make<DiningCarModel>()),
      weekendGoLevelModel(Make<WeekendGoLevelModel>()),
      sceneEventModel(Make<SceneEventModel>()),
      puzzlePassModel(Make<PuzzlePassModel>()),
      userTagModel(Make<UserTagModel>()),
      specialGiftModel(Make<SpecialGiftModel>()),
      analyticsModel(Make<AnalyticsModel>()),
      commonStrategyGiftDiamondModel(Make<CommonStrategyGiftDiamondModel>()),
      commonStrategyGiftGoldModel(Make<CommonStrategyGiftGoldModel>()),
      areaStoryModel(Make<AreaStoryModel>()),
      monthCardModel(Make<MonthCardModel>()),
      challengeLevelModel(Make<ChallengeLevelModel>()),
      moneyForSkinModel(Make<MoneyForSkinModel>()),
      takeawayModel(Make<TakeawayModel>()),
      slotMachineModel(Make<SlotMachineModel>()),
      richManGiftModel(Make<RichManGiftModel>()),
      richmanModel(Make<RichmanModel>()),
      cosplayChooseDiamondModel(Make<CosplayChooseDiamondModel>()) {}

// Defined here, where the model headers are included, because unique_ptr needs the complete type
// to delete its object.
ObjectManager::~ObjectManager() = default;

// Creating the instance builds the models but starts none of them; InitModel is a separate call.
ObjectManager& ObjectManager::GetInstance() { return engine::Singleton<ObjectManager>::Instance(); }

// A linear search for the exact type given to Make. A base class does not match: asking for
// Orv::BaseModel gives null, although the entries all derive from it.
Orv::BaseModel* ObjectManager::Find(const std::type_info& type) const {
  for (const auto& [t, m] : models_)
    if (t == type) return m;
  return nullptr;
}

namespace {
// A model whose start-up fails is logged and skipped, so that the others still start.
void Start(Orv::BaseModel* model) {
  // The guard surrounds a single model, so the loops in InitModel go on after a failure. Only
  // exceptions derived from std::exception are caught; another kind would leave InitModel and skip
  // the remaining models. Whatever the model set up before it threw stays as it is, and Find still
  // returns it.
  try {
    model->InitModel();
  } catch (const std::exception& e) {
    engine::Debug::LogException("ObjectManager.InitModel: " + engine::TypeName(typeid(*model)) + ": " + e.what());
  }
}
}  // namespace

void ObjectManager::InitModel() {
  // Each step may rely on every earlier step having started.
  Orv::BaseModel* const everyBuild[] = {
      userTagModel.get(),
      analyticsModel.get(),
      userDataModel.get(),
      userADDataModel.get(),
      activityUserDataModel.get(),
      abTestModel.get(),
      gameDataModel.get(),
      itemDataModel.get(),
      shopDataModel.get(),
      mainPopModel.get(),
      piggyBankModel.get(),
      specialGiftModel.get(),
      exchangeModel.get(),
      mailModel.get(),
      facebookModel.get(),
      wheelModel.get(),
      weekendGoLevelModel.get(),
      areaStoryModel.get(),
  };
  // The array order is the start order and does not depend on the order of construction. For
  // example, userDataModel and itemDataModel have had their turn before shopDataModel starts, so
  // moving an entry can take away data a later one reads.
  for (Orv::BaseModel* m : everyBuild) Start(m);

  // In the SUB build the models below exist and can be found, but their start-up never runs here,
  // so code shared by both builds cannot count on their started state. GAME_TYPE begins as MAIN,
  // so without the configuration a SUB package would start them too.
  if (GameConst::GAME_TYPE != GameConstType::MAIN) return;

  Orv::BaseModel* const mainBuild[] = {
      roleClothModel.get(),
      characterModel.get(),
      cosplayDataModel.get(),
      townModel.get(),
      townTaskModel.get(),
      cookBookModel.get(),
      albumCollectionModel.get(),
      vxStoryModel.get(),
      msgStoryModel.get(),
      pushNoticeModel.get(),
      npcModel.get(),
      npcStoryModel.get(),
      npcEmployModel.get(),
      furnitureModel.get(),
      commonGoldGiftModel.get(),
      commonDiamondGiftModel.get(),
      commonPropGiftModel.get(),
      commonMixtureGiftModel.get(),
      diningCarModel.get(),
      sceneEventModel.get(),
      puzzlePassModel.get(),
      commonStrategyGiftDiamondModel.get(),
      commonStrategyGiftGoldModel.get(),
      monthCardModel.get(),
      challengeLevelModel.get(),
      moneyForSkinModel.get(),
      takeawayModel.get(),
      slotMachineModel.get(),
      richManGiftModel.get(),
      richmanModel.get(),
      cosplayChooseDiamondModel.get(),
  };
  // Runs after the whole first group, so these models may use the user, item and shop models
  // during start-up. The reverse does not hold: a model that needs one of these while starting
  // belongs in this list, after it.
  for (Orv::BaseModel* m : mainBuild) Start(m);
}
