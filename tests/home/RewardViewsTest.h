/*
 * Builds the scene and event listeners that reward tests run against, on top of what HomeTest sets
 * up. Views under test raise events on the shared bus; the listeners registered in SetUp answer
 * with the objects made there, or note the event in a member the test reads afterwards. Because
 * the listeners capture the fixture, they see its members as they stand when an event arrives, so
 * a test can change them after SetUp.
 */
#pragma once
// Fixture for the shared reward views: the home fixture with the configuration tables, a stand-in top
// bar and home screen that answer the flights' requests for their targets (FlyTargetAnswer), and a
// record of the events the views raise.
#include <memory>
#include <string>
#include <vector>

#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "home/FlyTargetAnswer.h"
#include "home/HomeTest.h"
#include "skins/CosplayChoseViewLogic.h"
#include "player/ItemDataModel.h"
#include "support/EngineTest.h"

namespace yelvo::test {

// GoogleTest constructs a new fixture for each TEST_F, so the counts and itemUpdates start empty
// every time. A subclass that overrides SetUp must call this one first.
class RewardViewsTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // Static, so a value left by an earlier test would otherwise still be here.
    CosplayChoseViewLogic::lastData.reset();
    {
      // Scoped to the table load alone: errors logged later in the test are outside it.
      ExpectErrors quiet;
      StaticDataManager::GetInstance().LoadAllStaticData();
    }
    engine::Transform* root = &canvas->transform();
    // The icon child gets the same position value as its parent; a null icon makes no child.
    auto make = [&](const char* name, const char* icon, engine::Vector3 at) {
      engine::GameObject& o = engine::GameObject::Create(name, root, true);
      o.transform().set_position(at);
      if (icon) engine::GameObject::Create(icon, &o.transform(), true).transform().set_position(at);
      return &o;
    };
    star = make("StarNode", "StarIcon", {-1, 5, 0});
    gold = make("GoldNode", "GoldIcon", {0, 5, 0});
    money = make("MoneyNode", "MoneyIcon", {1, 5, 0});
    booming = make("BoomingNode", "BoomingIcon", {2, 5, 0});
    goldText = make("GoldText", nullptr, {0, 5, 0});
    goldText->AddComponent<engine::Text>();
    moneyText = make("MoneyText", nullptr, {1, 5, 0});
    moneyText->AddComponent<engine::Text>();
    play = make("PlayGameBtn", nullptr, {0, -4, 0});
    auto& bus = Orv::EventManager::Instance();
    // Counts the request before looking at answer, so unanswered ones are counted too.
    bus.AddEventListener(UserEventType::PLAY_COLLECT_ANIM, Orv::EventListener::Forever([this](int, const engine::EventData& d) {
                           ++collectAsks;
                           if (answer) FlyTargetAnswer::Answer(d, {star, gold, money, booming});
                         }, "test.top"));
    bus.AddEventListener(UserEventType::SETTLEMENT_COIN_COLLECT_ANIM,
                         Orv::EventListener::Forever([this](int, const engine::EventData& d) {
                           // The targets go by position, so nulls hold their slots. topBar is read
                           // on each event and is null until a test sets it.
                           if (answer)
                             FlyTargetAnswer::Answer(d, {gold, goldText, topBar, money, moneyText, topBar, booming,
                                                         moneyText, nullptr, star, nullptr, nullptr});
                         }, "test.settle"));
    bus.AddEventListener(UserEventType::SIGNIN_PROP_FLY, Orv::EventListener::Forever([this](int, const engine::EventData& d) {
                           if (answer) FlyTargetAnswer::Answer(d, {play});
                         }, "test.home"));
    bus.AddEventListener(UserEventType::ITEM_UPDATE, Orv::EventListener::Forever([this](int, const engine::EventData& d) {
                           itemUpdates.push_back(d.AsInt());
                         }, "test.items"));
    bus.AddEventListener(UserEventType::MAIN_POP_CLOSE_SHOW, Orv::EventListener::Forever([this](int, const engine::EventData&) {
                           ++popCloseShows;
                         }, "test.pops"));
  }

  static ItemDataModel& Items() { return *Models().itemDataModel; }
  static int Count(int id) { return Items().GetItemNum(id); }
  static bool Mask() { return Orv::ViewManager::Instance().GetTouchMaskVisible(); }
  template <class T>
  static T* Open(std::shared_ptr<Orv::ViewData> data, Orv::ViewManager::ViewLayer layer = Orv::ViewManager::ViewLayer::NORMAL) {
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<T>(std::move(data), layer, false);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Adding 0.5 rounds to the nearest step: 0.035 s gives 1.75 + 0.5, cut to 2 steps. Under about
  // 0.01 s nothing runs.
  static void StepSeconds(float s) { Step(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }

  // False leaves all three kinds of target request unanswered; the recording goes on.
  bool answer = true;
  int collectAsks = 0;
  int popCloseShows = 0;
  std::vector<int> itemUpdates;
  engine::GameObject *star = nullptr, *gold = nullptr, *money = nullptr, *booming = nullptr, *play = nullptr;
  engine::GameObject *goldText = nullptr, *moneyText = nullptr;
  engine::GameObject* topBar = nullptr;  // the top bar handed out with the counters, when a test opens one
};

}  // namespace yelvo::test
