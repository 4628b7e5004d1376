#pragma once
// The model registry: exactly one instance of each of the game's 50 models, made together on first
// use (in the order of the fields below, each with its parameterless constructor) and started in a
// fixed order by InitModel during loading. Callers reach a model by its field and include the model's
// own header; there is no removal, replacement or iteration. Get<T>() is for code generic over the
// model type, which cannot name the field; no game code needs it today.
//
// A model constructor must not reach GetInstance (the registry is stored only once all 50 exist).
// Main thread only; the engine reset discards the registry and its models.
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Orv {
class BaseModel;
}

class ABTestModel;
class ActivityUserDataModel;
class AlbumCollectionModel;
class AnalyticsModel;
class AreaStoryModel;
class ChallengeLevelModel;
class CharacterModel;
class CommonDiamondGiftModel;
class CommonGoldGiftModel;
class CommonMixtureGiftModel;
class CommonPropGiftModel;
class CommonStrategyGiftDiamondModel;
class CommonStrategyGiftGoldModel;
class CookBookModel;
class CosplayChooseDiamondModel;
class CosplayDataModel;
class DiningCarModel;
class ExchangeModel;
class FacebookModel;
class FurnitureModel;
class GameDataModel;
class ItemDataModel;
class MailModel;
class MainPopModel;
class MoneyForSkinModel;
class MonthCardModel;
class MsgStoryModel;
class NPCEmployModel;
class NPCStoryModel;
class NpcModel;
class PiggyBankModel;
class PushNoticeModel;
class PuzzlePassModel;
class RichManGiftModel;
class RichmanModel;
class RoleClothModel;
class SceneEventModel;
class ShopDataMode;
class SignInModel;
class SlotMachineModel;
class SpecialGiftModel;
class TakeawayModel;
class TownModel;
class TownTaskModel;
class UserADDataModel;
class UserDataModel;
class UserTagModel;
class VxStoryModel;
class WeekendGoLevelModel;
class WheelModel;

class ObjectManager {
 public:
  ObjectManager();
  ~ObjectManager();
  ObjectManager(const ObjectManager&) = delete;
  ObjectManager& operator=(const ObjectManager&) = delete;

  static ObjectManager& GetInstance();
  static ObjectManager& Instance() { return GetInstance(); }

  // Starts the models: the 18 of every build, then, in the main build only, 31 more. The sign-in
  // model is made but not started here (its view starts it). Called once by the loading sequence,
  // right after the unlock conditions are loaded.
  void InitModel();

  // The registered model of type T; null when T is not one of the 50. Only for templates that cannot
  // name the field; everywhere else use the field.
  template <class T>
  T* Get() const {
    return static_cast<T*>(Find(typeid(T)));
  }

  // Filled as the fields below are made, so it is declared (and constructed) before them.
 private:
  std::vector<std::pair<std::type_index, Orv::BaseModel*>> models_;

 public:
  // Model fields, in construction order.
  const std::unique_ptr<RoleClothModel> roleClothModel;
  const std::unique_ptr<UserDataModel> userDataModel;
  const std::unique_ptr<UserADDataModel> userADDataModel;
  const std::unique_ptr<ActivityUserDataModel> activityUserDataModel;
  const std::unique_ptr<ABTestModel> abTestModel;
  const std::unique_ptr<TownTaskModel> townTaskModel;
  const std::unique_ptr<GameDataModel> gameDataModel;
  const std::unique_ptr<ItemDataModel> itemDataModel;
  const std::unique_ptr<CosplayDataModel> cosplayDataModel;
  const std::unique_ptr<CharacterModel> characterModel;
  const std::unique_ptr<TownModel> townModel;
  const std::unique_ptr<CookBookModel> cookBookModel;
  const std::unique_ptr<AlbumCollectionModel> albumCollectionModel;
  const std::unique_ptr<SignInModel> signInModel;
  const std::unique_ptr<ShopDataMode> shopDataModel;
  const std::unique_ptr<PiggyBankModel> piggyBankModel;
  const std::unique_ptr<MainPopModel> mainPopModel;
  const std::unique_ptr<VxStoryModel> vxStoryModel;
  const std::unique_ptr<MailModel> mailModel;
  const std::unique_ptr<MsgStoryModel> msgStoryModel;
  const std::unique_ptr<PushNoticeModel> pushNoticeModel;
  const std::unique_ptr<ExchangeModel> exchangeModel;
  const std::unique_ptr<WheelModel> wheelModel;
  const std::unique_ptr<NpcModel> npcModel;
  const std::unique_ptr<FacebookModel> facebookModel;
  const std::unique_ptr<NPCStoryModel> npcStoryModel;
  const std::unique_ptr<NPCEmployModel> npcEmployModel;
  const std::unique_ptr<FurnitureModel> furnitureModel;
  const std::unique_ptr<CommonGoldGiftModel> commonGoldGiftModel;
  const std::unique_ptr<CommonDiamondGiftModel> commonDiamondGiftModel;
  const std::unique_ptr<CommonPropGiftModel> commonPropGiftModel;
  const std::unique_ptr<CommonMixtureGiftModel> commonMixtureGiftModel;
  const std::unique_ptr<DiningCarModel> diningCarModel;
  const std::unique_ptr<WeekendGoLevelModel> weekendGoLevelModel;
  const std::unique_ptr<SceneEventModel> sceneEventModel;
  const std::unique_ptr<PuzzlePassModel> puzzlePassModel;
  const std::unique_ptr<UserTagModel> userTagModel;
  const std::unique_ptr<SpecialGiftModel> specialGiftModel;
  const std::unique_ptr<AnalyticsModel> analyticsModel;
  const std::unique_ptr<CommonStrategyGiftDiamondModel> commonStrategyGiftDiamondModel;
  const std::unique_ptr<CommonStrategyGiftGoldModel> commonStrategyGiftGoldModel;
  const std::unique_ptr<AreaStoryModel> areaStoryModel;
  const std::unique_ptr<MonthCardModel> monthCardModel;
  const std::unique_ptr<ChallengeLevelModel> challengeLevelModel;
  const std::unique_ptr<MoneyForSkinModel> moneyForSkinModel;
  const std::unique_ptr<TakeawayModel> takeawayModel;
  const std::unique_ptr<SlotMachineModel> slotMachineModel;
  const std::unique_ptr<RichManGiftModel> richManGiftModel;
  const std::unique_ptr<RichmanModel> richmanModel;
  const std::unique_ptr<CosplayChooseDiamondModel> cosplayChooseDiamondModel;

 private:
  Orv::BaseModel* Find(const std::type_info& type) const;
  template <class T>
  std::unique_ptr<T> Make();

};
