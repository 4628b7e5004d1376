#pragma once
// One of the three customers on the dining-car screen: the picture, a speech bubble with one row per want
// (the ice cream, the pieces still missing or a done mark) and the order reward. It plays the entrance
// and change animations, takes in the pieces the screen flies to it and shows the reward flight of a
// served customer. It reads the customer from the model and never changes it.
#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class DiningCarPeopleItemData : public Orv::ViewData {};

class DiningCarPeopleItemLogic : public Orv::BaseViewLogic {
 public:
  static constexpr float kRowStep = 62;
  // Bubble height: a top and bottom margin around one step per want.
  static float BubbleHeight(size_t wants) { return 50 + static_cast<float>(wants) * kRowStep + 18; }

  engine::Handle<engine::GameObject> PeopleNode;
  engine::Handle<engine::Image> PeopleImg, BubbleImg, GoldImg;
  engine::Handle<engine::GameObject> ItemNode;
  engine::Handle<engine::Text> GoldLab;
  std::vector<engine::Handle<engine::GameObject>> m_ItemEffectArr;

  std::shared_ptr<DiningCarPeopleItemData> Data;
  DiningCarNpcData mNpcData;
  std::vector<engine::Handle<engine::GameObject>> mItemList;
  int32_t mRewardItemId = 1001;
  int32_t mRewardNum = 0;
  bool mIsGoldLoad = false;

  void OnEnter() override;
  void OnExit() override {}
  void SetLocalization(int, const engine::EventData&) override {}

  // Hidden until `delay` has passed, then rebuilt and popped in; `callBack` when the bubble has settled.
  void InitNpcUI(const DiningCarNpcData& data, int32_t itemIdx, int32_t npcIdx, float delay, engine::Action callBack);
  // itemIdx 0 rebuilds the whole cell; n ≥ 1 refreshes want row n − 1 only.
  void InitItemData(const DiningCarNpcData& data, int32_t itemIdx);
  // Flies a piece from `startPos` (world) into want row `idx`; on arrival the row is refreshed from the
  // model's customer `npcIdx`.
  void MoveToItemIdx(engine::GameObject& itemNode, engine::Vector3 startPos, int32_t npcIdx, int32_t idx,
                     engine::Action callBack);
  void FlyReward();
  // Swaps in the model's current customer of that seat.
  void ChangeNpcAni(int32_t npdIdx);

  YELVO_FIELDS(DiningCarPeopleItemLogic, Orv::BaseViewLogic, PeopleNode, PeopleImg, BubbleImg, ItemNode, GoldImg, GoldLab,
               m_ItemEffectArr)

 private:
  void FillRow(size_t i);
  // The appear steps. The entrance starts customer and bubble from nothing; a change starts the new
  // customer from the size the old one shrank to (0.95) and the bubble from half its size.
  void PlayAppear(engine::Action done, bool afterChange);
};
