#pragma once
// Fixture for the scene events: the restaurant fixture's second town (areas 201 and 202) shown, with a
// way point graph that gives 201 an event point and spot points of several types and 202 an event point,
// the scene event and sub-event rows below, tasks 20 (done) and 21 (not done) of area 1, condition 22
// from stage 1 on, and a bubble layer and story camera for the bubbles.
//
// Rows: 201 offers 1 (level 0, free or 3 stars, 3600 s, 5 sub-events), 2 (level 1) and 3 (level 2);
// 202 offers 10 (task 21, not done); 101 (town 1) offers 20.
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/store/Files.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "characters/BubbleViewLogic.h"
#include "player/GameDataVO.h"
#include "restaurant/RestaurantTest.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "sceneevents/SceneEventManager.h"
#include "sceneevents/SceneEventModel.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryCamera.h"
#include "tasks/taskline/TownTaskModel.h"
#include "UiCanvas.h"
#include "support/OpenView.h"

namespace yelvo::test {

class SceneEventTest : public RestaurantTest {
 protected:
  static constexpr int kArea = 201, kOther = 202;
  static constexpr const char* kGraph =
      R"({"id":1,"Point":{"x":0,"y":0,"z":0},"ToPoint":[2],"ActionType":[1]},)"
      R"({"id":2,"Point":{"x":2,"y":0,"z":0},"ToPoint":[3],"ActionType":[2,201]},)"
      R"({"id":3,"Point":{"x":4,"y":1,"z":0},"ToPoint":[2],"ActionType":[9,201]},)"
      R"({"id":20,"Point":{"x":1,"y":2,"z":0},"ActionType":[18,201]},)"
      R"({"id":21,"Point":{"x":-2,"y":1,"z":0},"ActionType":[18,202]},)"
      R"({"id":30,"Point":{"x":1,"y":-1,"z":0},"ActionType":[20,201]},)"
      R"({"id":31,"Point":{"x":2,"y":-1,"z":0},"ActionType":[20,201]},)"
      R"({"id":32,"Point":{"x":3,"y":-1,"z":0},"ActionType":[21,201]},)"
      R"({"id":33,"Point":{"x":-1,"y":-1,"z":0},"ActionType":[22,201]},)"
      R"({"id":34,"Point":{"x":-2,"y":-1,"z":0},"ActionType":[23,201]},)"
      R"({"id":35,"Point":{"x":-3,"y":-1,"z":0},"ActionType":[19,201]})";

  void SetUp() override {
    RestaurantTest::SetUp();
    StoryTable("TownMapPoint2", kGraph);
    Table("Item", R"({"id":1001,"type":1},{"id":1002,"type":1},{"id":1004,"type":1},{"id":1011,"type":1},)"
                  R"({"id":1012,"type":1})");
    Table("SceneEvent",
          R"({"id":1,"eventsName":"SE_name_1","rangeID":201,"taskID":20,"prosperityLevel":0,"duration":3600,)"
          R"("rewards":"1011,200|1004,5|1001,50","starNums":3,"subEventType":"1;2;4;5;6","subEventNums":5,"proportion":"1;1;1"},)"
          R"({"id":2,"eventsName":"SE_name_2","rangeID":201,"taskID":20,"prosperityLevel":1,"duration":7200,)"
          R"("rewards":"1011,300","starNums":4,"subEventType":"4;5;6;7","subEventNums":3,"proportion":"0;0;1"},)"
          R"({"id":3,"eventsName":"SE_name_3","rangeID":201,"taskID":20,"prosperityLevel":2,"duration":7200,)"
          R"("rewards":"1011,400","starNums":5,"subEventType":"1","subEventNums":2,"proportion":"1;0"},)"
          R"({"id":10,"rangeID":202,"taskID":21,"prosperityLevel":0},)"
          R"({"id":20,"rangeID":101,"taskID":20,"prosperityLevel":0,"rewards":"1011,900"})");
    Table("SceneSubEvent",
          R"({"id":1,"name":"SUB_guest_low","type":1,"prosperity":5,"time":60,"energy":2},)"
          R"({"id":2,"name":"SUB_guest_high","type":2,"prosperity":9,"time":120,"energy":4},)"
          R"({"id":4,"name":"SUB_sweep","type":4,"bubbleIcon":"ui_sevent_sub_sweep","icon":"ui_sevent_sub_sweep","prosperity":3,"time":300,"energy":10},)"
          R"({"id":5,"name":"SUB_bar","type":5,"prosperity":7,"time":100,"energy":3},)"
          R"({"id":6,"name":"SUB_yawn","type":6,"prosperity":1,"time":0,"energy":1},)"
          R"({"id":7,"name":"SUB_study","type":7,"prosperity":4,"time":50,"energy":2})");
    Table("Task", R"({"TaskID":20,"Area":1},{"TaskID":21,"Area":1})");
    Write("Config/Condition.json",
          R"({"conditionList":[{"Id":22,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":4,"Param":1}]}]})");
  }

  // Tables, the town graph, conditions, task 20 done, stage 1, the model loaded and the bubble layer.
  void Start(int stage = 1) {
    CopyLayouts({"Prefab/Town/SceneEventBubble.json"});
    ShowTown(2);
    Progress().gameDataVO = std::make_shared<Orv::GameDataVO>();
    Progress().gameDataVO->stage = stage;
    Progress().gameDataVO->level_id = stage;
    ConditionCtrl::Init();
    TownTaskModel& tasks = *Models().townTaskModel;
    tasks.ReceiveTaskDic.emplace();
    TownTaskVO done;
    done.TaskID = 20;
    done.TaskStatus = TownTaskState::COMPLETE;
    tasks.ReceiveTaskDic->insert_or_assign(20, done);
    Model().InitModel();
    engine::GameObject& cam = engine::GameObject::Create("town_camera");
    camera_ = &cam.AddComponent<engine::Camera>();
    camera_->orthographic = true;
    camera_->orthographicSize = 5;
    cam.transform().set_position({0, 0, -20});
    VxStoryManager::Instance().m_storyCamera = &cam.AddComponent<StoryCamera>();
    VxStoryManager::Instance().mCamera = camera_;
    ui_ = CreateMainUiSpace();
    // The bubble layer as its layout has it: the view and its holders stretched over the screen.
    auto stretched = [](const char* name, engine::Transform& parent) -> engine::GameObject& {
      engine::GameObject& go = engine::GameObject::Create(name, &parent, true);
      go.rectTransform()->set_anchorMin({0, 0});
      go.rectTransform()->set_anchorMax({1, 1});
      go.rectTransform()->set_sizeDelta({0, 0});
      return go;
    };
    engine::GameObject& bubbles = stretched("BubbleView", ui_.canvas->transform());
    bubbles_ = &bubbles.AddComponent<BubbleViewLogic>();
    engine::Handle<engine::GameObject>* holders[] = {&bubbles_->poolGo, &bubbles_->EmojiParent, &bubbles_->TextParent,
                                                      &bubbles_->HireParent, &bubbles_->DressupParent};
    for (size_t i = 0; i < std::size(holders); ++i) *holders[i] = &stretched(BubbleViewLogic::kHolders[i], bubbles.transform());
    bubbles_->OnEnter();
    VxStoryManager::Instance().mBubble = &bubbles;
  }

  // Copies layouts of the data pack into the test's data folder (call before Start).
  void CopyLayouts(const std::vector<std::string>& rels) {
    for (const std::string& rel : rels) {
      std::string text;
      ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
      Write(rel, text);
    }
  }
  static SceneEventModel& Model() { return *Models().sceneEventModel; }
  static SceneEventManager& Manager() { return SceneEventManager::Instance(); }
  static const ISceneEventVO& Row(int id) { return *StaticDataManager::GetInstance().SenceEventMap.GetItem(id); }
  // Starts row id as a free start from the bubble; the staff bonus and prosperity buff as given.
  bool StartEvent(int id, int buffTime = 0, int buffProsperity = 0) {
    return Model().InitSceneEvent(Row(id), buffTime, buffProsperity, 1, 1, SceneEventModel::kFree);
  }
  // The scene bubbles now shown, event and finish bubbles first.
  std::vector<SceneEventBubbleLogic*> Bubbles() const {
    std::vector<SceneEventBubbleLogic*> out;
    for (auto* list : {&Manager().sceneEventList, &Manager().subEventList})
      for (const auto& h : *list)
        if (h.Get()) out.push_back(h.Get());
    return out;
  }
  // The "g_senseEvent" parameters sent, oldest first.
  static std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& c : Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_senseEvent,"))
      out.push_back(c.substr(std::string("AnalyticInit.OnEvent(g_senseEvent,").size(),
                             c.size() - std::string("AnalyticInit.OnEvent(g_senseEvent,").size() - 1));
    return out;
  }

  engine::Camera* camera_ = nullptr;
  UiSpace ui_;
  BubbleViewLogic* bubbles_ = nullptr;
};

}  // namespace yelvo::test
