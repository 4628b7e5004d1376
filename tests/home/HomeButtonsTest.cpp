// The home screen's buttons: play with its exit steps, the other buttons and their analytics, the task
// button's clip, the exchange badge, the fly-ins onto the play button, the show and hide clips, the
// hot-update events and the translation-test actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ObjectManager.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "home/CommonCompleteViewLogic.h"
#include "home/FlyTargetAnswer.h"
#include "skins/CosplayViewLogic.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "tasks/taskline/TownTaskModel.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "home/HomeTest.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "core/CustomEvent.h"
#include "core/ConditionCtrl.h"
#include "home/MainUIViewLogic.h"
#include "home/MapMainUIButtonLogic.h"
#include "core/StoryDataManager.h"
#include "town/ITownMapArea.h"
#include "town/MapPartName.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownVO.h"
#include "town/SimplePolygonTouchMono.h"
#include "town/CosplayBuildInfo.h"
#include "town/SlotBuildBtnTouch.h"
#include "town/SlotCosplayBtnTouch.h"
#include "town/TownMarkPlacement.h"
#include "engine/render/TextMesh.h"
#include "town/TownCamera.h"
#include "core/Display.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include <cmath>
#include "home/TopUIViewLogic.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "core/Tools.h"
#include "engine/ui/Graphic.h"
#include "minigames/wheel/WheelItemLogic.h"
#include "minigames/wheel/WheelModel.h"
#include "minigames/wheel/WheelViewLogic.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "ui/TipViewLogic.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "seasonevents/ExchangeFixture.h"
#include "seasonevents/ExchangeModel.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

class HomeButtonsTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    Orv::ViewManager& vm = Orv::ViewManager::Instance();
    top = vm.ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false)->GetComponent<TopUIViewLogic>();
    home = vm.ShowView<MainUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false)->GetComponent<MainUIViewLogic>();
    ASSERT_NE(home, nullptr);
    GameDataModel& progress = *Models().gameDataModel;
    progress.InitModel();
    progress.InitGameVO();
    Models().userDataModel->userDataVo.isFirstEnterMain = false;
    Raise(UserEventType::ENTER_TOWN);
    Step(1);
  }
  void TearDown() override {
    VxStoryManager::Instance().isStorying = false;
    HomeTest::TearDown();
  }
  static void Raise(UserEventType id, engine::EventData data = {}) {
    Orv::EventManager::Instance().DispatchEvent(id, std::move(data));
  }
  static std::vector<std::string> MainUiEvents() { return Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_main_ui,"); }
  // The town camera as the town sets it up (its size follows the design height, set to 1136 until the
  // test ends).
  engine::Camera& TownEye() {
    designHeight_ = Orv::Display::DesignHeight;
    Orv::Display::DesignHeight = 1136;
    engine::GameObject& eye = engine::GameObject::Create("town_camera");
    eye.transform().set_position({17.6f, 5.3f, -20});
    auto& cam = eye.AddComponent<engine::Camera>();
    cam.orthographic = true;
    eye.AddComponent<TownCamera>();
    VxStoryManager::Instance().m_townCamera = &eye;
    return cam;
  }
  void EndTownEye() {
    VxStoryManager::Instance().m_townCamera = {};
    Orv::Display::DesignHeight = designHeight_;
  }
  // Screen boxes (pixels) of world bounds and of a home button.
  static engine::Rect ScreenBox(const engine::Camera& cam, const engine::Bounds& b) {
    const engine::Vector3 lo = cam.WorldToScreenPoint(b.min()), hi = cam.WorldToScreenPoint(b.max());
    return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  static engine::Rect ButtonBox(const engine::GameObject& go) {
    engine::Vector3 c[4];
    go.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    const engine::Canvas* canvas = engine::Canvas::Of(go);
    const engine::Camera* ui = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    const engine::Vector2 lo = engine::RectTransformUtility::WorldToScreenPoint(ui, c[0]);
    const engine::Vector2 hi = engine::RectTransformUtility::WorldToScreenPoint(ui, c[2]);
    return engine::Rect{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
  }
  // A slot's skin button ("CosplayPosImage") over `slot`, its pictures one sliced disc of `size`.
  static engine::GameObject& SlotMark(engine::GameObject& slot, engine::Vector2 size) {
    engine::GameObject& mark = engine::GameObject::Create("CosplayPosImage", &slot.transform());
    mark.AddComponent<SlotCosplayBtnTouch>();
    auto& disc = engine::GameObject::Create("disc", &mark.transform()).AddComponent<engine::SpriteRenderer>();
    disc.drawMode = engine::SpriteDrawMode::Sliced;
    disc.set_size(size);
    return mark;
  }
  static bool Meet(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  }
  // A slot's point on the screen, and whether a mark over it must move to keep clear of the buttons.
  struct MarkCase {
    const char* where;
    engine::Vector2 at;
    bool moves;
  };
  // Puts `slot` at each case's point and checks the mark that follows it (drawn by `drawn`): clear of every
  // one of `buttons`, whole on the screen, just off its slot (under `reach`) when it must move, else on it.
  void ExpectMarkKeptClear(const engine::Camera& cam, engine::GameObject& slot, const engine::GameObject& mark,
                           const engine::SpriteRenderer& drawn, const std::vector<const engine::GameObject*>& buttons,
                           const std::vector<MarkCase>& cases, float reach) {
    const float w = static_cast<float>(engine::Screen::width());
    for (const MarkCase& c : cases) {
      SCOPED_TRACE(c.where);
      const engine::Vector3 world = cam.ScreenToWorldPoint({c.at.x, c.at.y, 0});
      slot.transform().set_position({world.x, world.y, 0});
      Step(1);
      const engine::Rect box = ScreenBox(cam, drawn.bounds());
      for (const engine::GameObject* b : buttons) EXPECT_FALSE(Meet(box, ButtonBox(*b))) << b->name() << " over the mark";
      EXPECT_GE(box.xMin(), 0);
      EXPECT_LE(box.xMax(), w) << "whole on the screen";
      const float moved = engine::Vector3::Distance(mark.transform().position(), slot.transform().position());
      if (c.moves) {
        EXPECT_GT(moved, 0.01f);
        EXPECT_LT(moved, reach) << "just clear, not far off its slot";
      } else {
        EXPECT_LT(moved, 1e-4f) << "stays over its slot";
      }
    }
  }
  // A locked area's sign on the map as the town builds one: its pad and, under it, its "Soon" label (an
  // area of 0 makes a town target that is no lock sign).
  static engine::GameObject& LockSign(engine::GameObject& map, const char* name, int32_t area) {
    engine::GameObject& lock = engine::GameObject::Create(name, &map.transform());
    lock.AddComponent<SimplePolygonTouchMono>().areaID = area;
    auto& pad = engine::GameObject::Create("Sign", &lock.transform()).AddComponent<engine::SpriteRenderer>();
    pad.drawMode = engine::SpriteDrawMode::Sliced;
    pad.set_size({1.0f, 1.0f});
    engine::GameObject& label = engine::GameObject::Create("Label", &lock.transform());
    label.transform().set_localPosition({0, -0.85f, 0});
    auto& text = label.AddComponent<engine::TextMesh>();
    text.text = "Soon";
    text.fontSize = 28;
    return lock;
  }
  // The mail icon shown on the home and, under its left part, a locked area's sign moved clear of it:
  // the icon, the town camera (EndTownEye when done), the sign, and the sign's own place.
  struct SignByIcon {
    engine::GameObject& mail;
    engine::Camera& cam;
    engine::GameObject& lock;
    engine::Vector3 place;
  };
  SignByIcon SignByTheMailIcon() {
    EXPECT_TRUE(home->LoadMainUIButton(MainUIButtonType::MailBtn_position_Right));
    engine::GameObject& mail = *home->systemButtonMap[MainUIButtonType::MailBtn_position_Right];
    mail.SetActive(true);
    Step(20);
    engine::Camera& cam = TownEye();
    engine::GameObject& map = engine::GameObject::Create("TownMap_1");
    engine::GameObject& lock = LockSign(map, "Lock_3", 1003);
    const engine::Rect iconBox = ButtonBox(mail);
    const engine::Vector3 world = cam.ScreenToWorldPoint({iconBox.xMin() + 20, iconBox.center().y, 0});
    lock.transform().set_localPosition({world.x, world.y, 0});
    Step(1);
    return {mail, cam, lock, {world.x, world.y, 0}};
  }
  // The longest step between two points of a path.
  static float LongestStep(const std::vector<engine::Vector3>& path) {
    float longest = 0;
    for (size_t i = 1; i < path.size(); ++i) longest = std::max(longest, engine::Vector3::Distance(path[i], path[i - 1]));
    return longest;
  }
  // The world box of everything drawn under go.
  static engine::Bounds Drawn(const engine::GameObject& go) {
    engine::Bounds box;
    bool any = false;
    for (engine::Renderer* r : go.GetComponentsInChildren<engine::Renderer>(false)) {
      if (!any) box = r->bounds();
      box.Encapsulate(r->bounds().min());
      box.Encapsulate(r->bounds().max());
      any = true;
    }
    return box;
  }
  TopUIViewLogic* top = nullptr;
  MainUIViewLogic* home = nullptr;
  int designHeight_ = 0;
};

TEST_F(HomeButtonsTest, PlayHidesTheScreenAndStartsTheMainLineBehindTheLogo) {
  GameViewLogicData::Instance().m_gameCsvType = GameCSVType::Challenge;
  Orv::CallTrace::Clear();
  home->DoPlayGame();
  EXPECT_EQ(MainUiEvents(), (std::vector<std::string>{"AnalyticInit.OnEvent(g_main_ui,{\"g_open_UI\":2})"}));
  EXPECT_FALSE(home->PlayGameBtn->interactable());
  EXPECT_FALSE(home->m_SubVisible) << "the buttons hide at once";
  EXPECT_TRUE(home->PlayGameBtnAni->IsPlaying(MainUIViewLogic::hideAnim));
  EXPECT_TRUE(Orv::ViewManager::Instance().touchMaskActive);
  Step(5);
  EXPECT_FALSE(Orv::ViewManager::Instance().touchMaskActive);
  EXPECT_EQ(GameViewLogicData::Instance().m_gameCsvType, GameCSVType::MainLine);

  home->gameObject().SetActive(false);
  home->gameObject().SetActive(true);
  EXPECT_TRUE(home->PlayGameBtn->interactable()) << "re-activation makes the button usable again";
  EXPECT_TRUE(home->PlayGameBtn->enabled());
}

// The skin button's view is called what the button and the menu call it, the button's word fits on it,
// and with no building to decorate yet the view says so under its bar, on screen.
TEST_F(HomeButtonsTest, TheDecorationViewCarriesItsButtonsNameAndSaysWhenNothingCanBeDecorated) {
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
  }
  home->CosplayBtnPosition->SetActive(true);  // shown once the town has a building to decorate
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_SET_LOCALIZATION);
  engine::Transform* label = home->CosplayBtnPosition->transform().Find("CosplayBtn/Label");
  ASSERT_NE(label, nullptr);
  auto* word = label->gameObject().GetComponent<engine::Text>();
  auto* button = dynamic_cast<engine::RectTransform*>(label->parent());
  ASSERT_TRUE(word && button);
  EXPECT_LE(word->preferredWidth(), button->rect().width - 4) << word->text << " fits its button";
  {
    ExpectErrors quiet;  // the decoration view over a home without a town
    home->DoCosplay();
  }
  auto* view = Find<CosplayViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->TitleText->text, word->text);
  EXPECT_EQ(view->TitleText->text, LocalizedLang::GetUIValueByKey("Menu_Cosplay")) << "the main menu's entry";
  ASSERT_NE(view->HintText.Get(), nullptr);
  engine::Text& hint = *view->HintText;
  EXPECT_EQ(hint.text, LocalizedLang::GetUIValueByKey("Decoration_hint_none"));
  EXPECT_NE(hint.text, "Decoration_hint_none") << "a text of the language table";
  // Buildings with two looks never get a bubble here; while one stands on screen wearing a second look the view
  // says that new looks are worn at once instead. This hint speaks of other looks, never of none at all.
  EXPECT_NE(hint.text.find("other looks"), std::string::npos) << hint.text;
  EXPECT_NE(word->text, "Menu_Cosplay");
  EXPECT_TRUE(hint.gameObject().activeInHierarchy());
  engine::Vector3 c[4], bar[4];
  hint.rectTransform()->GetWorldCorners(c);
  view->ProgressBg->rectTransform()->GetWorldCorners(bar);
  EXPECT_LT(c[1].y, bar[0].y) << "under the bar";
  engine::Vector3 screen[4];
  canvas->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(screen);
  EXPECT_GT(c[0].y, screen[0].y) << "above the screen's foot";
  EXPECT_GE(hint.rectTransform()->rect().height + 0.5f, hint.preferredHeight()) << "every line shows";
}

// A booster won on the lucky wheel is seen to arrive: on Claim a copy of the won cell, drawn over the
// wheel, flies off and lands.
TEST_F(HomeButtonsTest, AClaimedWheelBoosterFliesInSightOverTheWheel) {
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
  }
  WheelModel& m = *Models().wheelModel;
  m.activityDataVo.activitySoleId = "9001";
  m.wheelDataVo.wheelTimeStamp = kNowSeconds * 1000;
  m.wheelItemVOList = {WheelVO("1;2001;2"), WheelVO("1;1001;50")};
  WheelViewLogic* wheel = nullptr;
  {
    ExpectErrors quiet;
    m.showWheelView();
    wheel = Find<WheelViewLogic>();
    ASSERT_NE(wheel, nullptr);
    Step(5);
  }
  // The wheel came to rest on the lightning: its reward shows, Claim is pressed.
  wheel->wheelVO = m.wheelItemVOList.front();
  wheel->wheelIndex = 0;
  wheel->ShowRewardNode(true);
  Step(10);
  const int lightning = Models().itemDataModel->GetItemNum(2001);
  wheel->onClickClaim();
  EXPECT_EQ(Models().itemDataModel->GetItemNum(2001), lightning + 2);
  engine::Transform* layer = wheel->transform().parent();
  ASSERT_NE(layer, nullptr);
  engine::GameObject* flying = nullptr;
  for (size_t i = 0; i < layer->childCount(); ++i)
    if (engine::GameObject& c = layer->GetChild(i)->gameObject(); c.GetComponent<WheelItemLogic>()) flying = &c;
  ASSERT_NE(flying, nullptr) << "a copy of the won cell";
  EXPECT_GT(flying->transform().GetSiblingIndex(), wheel->transform().GetSiblingIndex()) << "drawn over the wheel";
  const engine::Vector3 start = flying->transform().position();
  Step(5, 0.1f);
  EXPECT_TRUE(flying->activeInHierarchy()) << "in sight while it flies";
  EXPECT_GT(flying->transform().lossyScale().x, 0.001f);
  EXPECT_NE(flying->transform().position(), start) << "it moves";
}

// A chest's booster lands on the Play button while a window (the decoration bar) has the home buttons
// hidden: its bounce on landing leaves Play, and the recipe button it carries, hidden.
TEST_F(HomeButtonsTest, ABoosterLandingOnAHiddenPlayButtonLeavesItAndTheRecipesButtonHidden) {
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
  }
  engine::GameObject* recipes = home->gameObject().FindDeep("RecipeBtn");
  ASSERT_NE(recipes, nullptr);
  const auto hidden = [](const engine::GameObject& g) { return g.transform().lossyScale().x < 0.01f; };
  MainUIViewLogic::PushSub(MainUIViewSubCell(&top->gameObject(), MainUIInfoType::EMPTY));
  Step(5);
  ASSERT_TRUE(hidden(home->PlayGameBtn->gameObject()));
  ASSERT_TRUE(hidden(*recipes));
  auto data = std::make_shared<TaskView_openbox_nodeData>();
  data->RewardList = TaskView_openbox_nodeData::Plain({ItemVO(2001, 1)});
  const int lightning = Models().itemDataModel->GetItemNum(2001);
  Orv::ViewManager::Instance().ShowView<TaskView_openbox_nodeLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
  auto* chest = Find<TaskView_openbox_nodeLogic>();
  ASSERT_NE(chest, nullptr);
  Step(15);
  chest->ClickClose();
  Step(40);
  EXPECT_EQ(Models().itemDataModel->GetItemNum(2001), lightning + 1) << "the booster landed";
  EXPECT_TRUE(hidden(home->PlayGameBtn->gameObject()));
  EXPECT_TRUE(hidden(*recipes)) << "no button stays drawn over the town";
}

// The foot buttons (recipes, dress-up, tasks, skins, staff) wear pictured faces: a known sprite whose
// picture has many colours (a plain pill has one or two), with the label whole inside the button.
TEST_F(HomeButtonsTest, TheFootButtonsShowAPictureAndTheirLabelInside) {
  for (const char* path : {"Bottom/PlayPlace/PlayGameBtn/RecipeBtn/Icon", "TaskBtn", "ChangeClothBtn",
                           "CosplayBtnPosition/CosplayBtn", "NpcEmployBtnPosition/NpcEmployBtn"}) {
    SCOPED_TRACE(path);
    engine::Transform* button = home->transform().Find(path);
    ASSERT_NE(button, nullptr);
    auto* face = button->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    const engine::SpriteInfo* info = face->sprite.info();
    ASSERT_NE(info, nullptr) << "a sprite of the pack";
    auto picture = engine::Texture2D::FromFile(info->texture);
    ASSERT_NE(picture, nullptr);
    std::set<uint32_t> colours;
    for (int y = 0; y < picture->height; y += 2)
      for (int x = 0; x < picture->width; x += 2) {
        const engine::Color32 c = picture->GetPixel32(x, y);
        if (c.a == 255) colours.insert(static_cast<uint32_t>(c.r / 16) << 8 | (c.g / 16) << 4 | c.b / 16);
      }
    EXPECT_GE(colours.size(), 6u) << "a picture, not a plain colour";
    EXPECT_EQ(face->color.r, 1);
    EXPECT_EQ(face->color.g, 1) << "drawn in its own colours, not tinted";
    engine::Transform* label = button->Find("Label");
    ASSERT_NE(label, nullptr);
    engine::Vector3 b[4], l[4];
    dynamic_cast<engine::RectTransform&>(*button).GetWorldCorners(b);
    dynamic_cast<engine::RectTransform&>(*label).GetWorldCorners(l);
    EXPECT_GE(l[0].x, b[0].x - 1e-4f);
    EXPECT_LE(l[2].x, b[2].x + 1e-4f);
    EXPECT_GE(l[0].y, b[0].y - 1e-4f);
    EXPECT_LE(l[1].y, (b[0].y + b[1].y) / 2) << "the label sits on the foot band, under the picture";
  }
}

TEST_F(HomeButtonsTest, PlayPastTheLastLevelOpensTheCompletionInstead) {
  Orv::GameDataVO* line = Models().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  ASSERT_NE(line, nullptr);
  line->stage = GameDataModel::GetMaxStage() + 1;
  {
    ExpectErrors quiet;  // the dialog's art
    home->DoPlayGame();
  }
  EXPECT_NE(Find<CommonCompleteViewLogic>(), nullptr) << "the all-levels-done dialog";
  EXPECT_TRUE(home->PlayGameBtn->interactable());
  EXPECT_TRUE(home->m_SubVisible);
}

TEST_F(HomeButtonsTest, DuringAStoryPlayTaskAndSkinsDoNothing) {
  VxStoryManager::Instance().isStorying = true;
  Orv::CallTrace::Clear();
  home->DoPlayGame();
  home->showTaskView();
  home->DoCosplay();
  home->showCookBookView();
  EXPECT_TRUE(MainUiEvents().empty());
  EXPECT_EQ(Find<CosplayViewLogic>(), nullptr);
  EXPECT_TRUE(home->PlayGameBtn->interactable());
  VxStoryManager::Instance().isStorying = false;
  home->showTaskView();
  EXPECT_EQ(MainUIViewLogic::toTaskType, 1);
  Raise(static_cast<UserEventType>(93));  // a slot's skin button sends the player to the tasks
  EXPECT_EQ(MainUIViewLogic::toTaskType, 2);
  {
    ExpectErrors quiet;  // the decoration view over a home without a town
    home->DoCosplay();
  }
  EXPECT_NE(Find<CosplayViewLogic>(), nullptr) << "the skin button opens the decoration view";
  EXPECT_EQ(MainUiEvents(), (std::vector<std::string>{"AnalyticInit.OnEvent(g_main_ui,{\"g_open_UI\":0})",
                                                      "AnalyticInit.OnEvent(g_main_ui,{\"g_open_UI\":0})",
                                                      "AnalyticInit.OnEvent(g_main_ui,{\"g_open_UI\":1})"}));
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskViewLogic.Show").size(), 2u);
}

TEST_F(HomeButtonsTest, TheTaskButtonsClipFollowsTheTaskLine) {
  using S = MainUIViewLogic::TaskButtonState;
  const auto with = [](auto change) {
    S s;
    s.received = {101};
    s.firstCostItem = 1002;
    s.firstCostNum = 5;
    change(s);
    return s;
  };
  struct Case {
    const char* name;
    S state;
    const char* anim;
  };
  const Case cases[] = {
      {"stars reach the cost", with([](S& s) { s.ownedStars = 5; }), "show_W"},
      {"stars short", with([](S& s) { s.ownedStars = 4; }), "idle"},
      {"advert stars count too", with([](S& s) { s.firstCostItem = 1050; s.ownedStars = 9; }), "show_W"},
      {"another cost keeps the clip", with([](S& s) { s.firstCostItem = 1001; s.ownedStars = 9; }), ""},
      {"a completed task", with([](S& s) { s.completeRedPoint = true; }), "show_T"},
      {"all done, none received", with([](S& s) { s.received.clear(); s.allComplete = true; }), "idle"},
      {"no task", with([](S& s) { s.received.clear(); }), "idle"},
      {"downloads missing past area 6", with([](S& s) { s.resourcesComplete = false; s.taskArea = 7; s.ownedStars = 9; }), "idle"},
      {"downloads missing early", with([](S& s) { s.resourcesComplete = false; s.taskArea = 6; s.ownedStars = 9; }), "show_W"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MainUIViewLogic::TaskButtonAnim(c.state), c.anim);
  }
}

// Drawn, the task button carries a gold star cue at its top right once the stars reach the first
// received task's cost, and no cue while they fall short. Before, its skeleton had no definition and the
// skeleton drew nothing, so a player with a star for a one-star task saw no sign on the button.
TEST_F(HomeButtonsTest, TheTaskButtonShowsItsCueOnceTheStarsReachTheFirstTasksCost) {
  StaticDataManager::GetInstance().LoadAllStaticData();
  ASSERT_FALSE(StaticDataManager::GetInstance().TaskMap.list.empty());
  const ITownTaskVO& first = StaticDataManager::GetInstance().TaskMap.list.front();
  ASSERT_EQ(first.Props, 1002) << "the first task costs stars";
  ASSERT_GT(first.PropNum, 0);
  Models().townTaskModel->GotoTask(first.TaskID);
  ASSERT_NE(home->TaskBtn.Get(), nullptr);
  ASSERT_NE(home->taskSkeleton.Get(), nullptr);
  home->TaskBtn->gameObject().SetActive(true);  // shown with the other foot buttons
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  ItemDataModel& items = *Models().itemDataModel;
  // Gold pixels (the star's face) inside the skeleton's rect on screen, and whether that rect sits on
  // the button's top right.
  const auto goldOnTheButton = [&]() {
    Raise(UserEventType::TASK_UPDATE);
    Step(3);
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
    EXPECT_NE(frame, nullptr);
    if (!frame) return 0;
    const engine::Rect cue = ButtonBox(home->taskSkeleton->gameObject());
    const engine::Rect button = ButtonBox(home->TaskBtn->gameObject());
    EXPECT_GT(cue.center().x, button.center().x);
    EXPECT_GT(cue.center().y, button.center().y) << "the cue sits on the button's upper right";
    EXPECT_TRUE(Meet(cue, button));
    int gold = 0;
    for (int y = static_cast<int>(cue.yMin()); y < static_cast<int>(cue.yMax()); ++y)
      for (int x = static_cast<int>(cue.xMin()); x < static_cast<int>(cue.xMax()); ++x) {
        const engine::Color32 c = frame->GetPixel32(x, y);
        gold += c.r > 220 && c.g > 170 && c.b < 90;
      }
    return gold;
  };
  items.ChangeItemNum(1002, first.PropNum - 1 - items.GetItemNum(1002));
  ASSERT_EQ(items.GetItemNum(1002), first.PropNum - 1);
  EXPECT_EQ(goldOnTheButton(), 0) << "stars short of the cost: no cue";
  items.ChangeItemNum(1002, 1);
  const int gold = goldOnTheButton();
  EXPECT_GT(gold, 60) << "enough stars: the star cue shows";
  ASSERT_NE(home->taskSkeleton->state().GetCurrent(0), nullptr);
  EXPECT_EQ(home->taskSkeleton->state().GetCurrent(0)->AnimationName(), "show_W");
  items.ChangeItemNum(1002, -1);
  EXPECT_EQ(goldOnTheButton(), 0) << "spent again: the cue goes";
}

TEST_F(HomeButtonsTest, TheExchangeBadgeShowsTheStagesItemsOrTheRunningEvent) {
  GameDataModel& progress = *Models().gameDataModel;
  ExchangeModel& exchange = *Models().exchangeModel;
  Orv::GameDataVO* line = progress.GetGameDataVO(GameCSVType::MainLine);
  struct Case {
    const char* name;
    bool panelShown;
    const char* items;
    int status;
    bool doubled;
    bool badge;
  };
  const Case cases[] = {{"the stage carries items", true, "1009;3", 0, false, true},
                        {"the stage carries none", true, "", 1, false, false},
                        {"before the panel: the event runs", false, "", 1, true, true},
                        {"before the panel: the event is over", false, "1009;3", 2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line->HasShowCollectPanel = c.panelShown;
    progress.SaveItem(GameDataModel::ExchangeItemConfigKey, c.items);
    RunExchange(c.status);
    exchange.exchangeShopVo.exchangeDoubleStage = c.doubled ? 1 : 0;  // bought: pays while the run is in state 1
    Raise(UserEventType::MAIN_EXCHANGE_ICON_UPDATE);
    EXPECT_EQ(home->ExchangeIcon->gameObject().activeSelf(), c.badge);
    EXPECT_EQ(home->ExchangeDouble->activeSelf(), c.doubled);
  }
  RunExchange(0);
  exchange.exchangeShopVo.exchangeDoubleStage = 0;
}

TEST_F(HomeButtonsTest, FlyInsLandOnThePlayButton) {
  engine::Transform* seen = nullptr;
  std::vector<engine::GameObject*> answered;
  Raise(UserEventType::SIGNIN_PROP_FLY, engine::Action::Forever([&] {
          seen = MainUIViewLogic::FlyTarget();
          answered = FlyTargetAnswer::Current();  // the form the reward views read
        }, "fly"));
  EXPECT_EQ(seen, &home->PlayGameBtn->transform());
  EXPECT_EQ(answered, (std::vector<engine::GameObject*>{&home->PlayGameBtn->gameObject()}));
  EXPECT_EQ(MainUIViewLogic::FlyTarget(), nullptr) << "only while the action runs";

  engine::Transform* target = home->PlayGameBtn->transform().parent()->parent();
  engine::EventData::List list;
  std::vector<engine::Handle<engine::GameObject>> flying;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& g = engine::GameObject::Create("Prop" + std::to_string(i), &home->transform());
    g.AddComponent<engine::RectTransform>();
    g.transform().set_position({1.0f + i, -2, 0});
    flying.emplace_back(&g);
    list.emplace_back(engine::HandleBase(&g.transform()));
  }
  Raise(UserEventType::MAIN_COLLECT_ANI, list);
  Step(20);
  for (auto& h : flying) {
    ASSERT_NE(h.Get(), nullptr);
    const engine::Vector3 d = h->transform().position() - target->position();
    EXPECT_LT(d.x * d.x + d.y * d.y, 1e-4f) << "each one ends on the play button's grandparent";
  }
}

TEST_F(HomeButtonsTest, AnEmptyRequestHidesTheButtonsWithTheirClipsAndItsCloseShowsThemAgain) {
  engine::GameObject& shop = engine::GameObject::Create("Shop");
  ASSERT_TRUE(home->m_SubVisible);
  EXPECT_TRUE(home->TaskBtn->gameObject().activeSelf());
  MainUIViewLogic::PushSub(MainUIViewSubCell(&shop, MainUIInfoType::EMPTY));
  Step(1);
  EXPECT_TRUE(home->PlayGameBtnAni->IsPlaying(MainUIViewLogic::hideAnim));
  EXPECT_TRUE(home->TaskBtnAni->IsPlaying(MainUIViewLogic::hideAnim));
  EXPECT_TRUE(home->PlayGameBtn->gameObject().activeSelf()) << "the clip takes it away";
  MainUIViewLogic::PopSub(&shop);
  Step(1);
  EXPECT_TRUE(home->ChangeClothBtnAni->IsPlaying(MainUIViewLogic::showAnim));
  EXPECT_FALSE(home->NpcEmployBtnPosition->activeSelf()) << "the staff place stays away while staff cannot be hired";
}

// As a window that had put the home's buttons away closes, they grow back in from nothing by their show
// clip. The player aims at where a button stands: a tap on its spot while it is still small (a fifth of its
// size, the tap off its middle, on what it covers whole) is the button's. Once grown, the spot is the
// button's own; beside it, nothing is taken.
TEST_F(HomeButtonsTest, AFootButtonTappedOnItsSpotWhileGrowingBackInIsTheButtons) {
  struct Case {
    const char* name;
    float out;  // how far from its middle the tap lands, in its whole width and height (past 0.5: beside it)
  };
  for (const Case& c : {Case{"on the growing task button's spot", 0.25f}, Case{"beside the growing task button", 0.75f}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject& shop = engine::GameObject::Create("Shop");
    MainUIViewLogic::PushSub(MainUIViewSubCell(&shop, MainUIInfoType::EMPTY));
    Step(5);
    MainUIViewLogic::PopSub(&shop);
    Step(1, 0.02f);
    engine::GameObject& button = home->TaskBtn->gameObject();
    ASSERT_TRUE(home->TaskBtnAni->IsPlaying(MainUIViewLogic::showAnim));
    ASSERT_LT(button.transform().localScale().x, 0.3f) << "it is still growing in";
    const engine::RectTransform* rect = button.rectTransform();
    ASSERT_NE(rect, nullptr);
    // Towards the screen's lower right corner, away from the other buttons.
    const engine::Vector3 local = rect->localPosition() + engine::Vector3{rect->rect().width * c.out, -rect->rect().height * c.out, 0};
    ClickByMouseAt(button, button.transform().parent()->TransformPoint(local));
    Step(5);
    const bool opened = Find<TaskViewLogic>() != nullptr;
    if (c.out < 0.5f)
      EXPECT_TRUE(opened) << "the tap on the growing button's spot was dropped";
    else
      EXPECT_FALSE(opened) << "a tap beside the button opened its panel";
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get() && h.Get() != home && h.Get() != top) h->CloseView();
    Step(5);
  }
}

// Once staff can be hired, the staff button goes and comes back with the other foot buttons, by the same
// clips: while the dress and task buttons shrink away it shrinks with them, instead of vanishing at once.
TEST_F(HomeButtonsTest, TheStaffButtonShrinksAwayAndComesBackWithTheOtherFootButtons) {
  Orv::GameDataVO* line = Models().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  ASSERT_NE(line, nullptr);
  line->stage = 11;  // staff can be hired
  if (!ConditionCtrl::IsLoaded()) ConditionCtrl::Init();
  ASSERT_TRUE(ConditionCtrl::GetConditionById(21));
  engine::GameObject& shop = engine::GameObject::Create("Shop");  // a window's round trip shows the staff place
  MainUIViewLogic::PushSub(MainUIViewSubCell(&shop, MainUIInfoType::EMPTY));
  Step(20);
  MainUIViewLogic::PopSub(&shop);
  Step(20);
  engine::GameObject* staff = home->NpcEmployBtnPosition.Get();
  ASSERT_NE(staff, nullptr);
  ASSERT_TRUE(staff->activeInHierarchy());
  engine::GameObject& garden = engine::GameObject::Create("Garden");
  struct Moment {
    const char* when;
    int frames;
    bool visible;  // the staff button is drawn (active, not scaled away)
  };
  const auto drawn = [](const engine::GameObject& g) {
    return g.activeInHierarchy() && g.transform().localScale().x > 0.01f;
  };
  MainUIViewLogic::PushSub(MainUIViewSubCell(&garden, MainUIInfoType::EMPTY));
  for (const Moment m : {Moment{"as the others start to shrink", 1, true}, Moment{"while they shrink", 1, true},
                         Moment{"once they are gone", 20, false}}) {
    SCOPED_TRACE(m.when);
    Step(m.frames, 0.05f);
    EXPECT_EQ(drawn(*staff), m.visible);
    EXPECT_EQ(drawn(home->ChangeClothBtn->gameObject()), m.visible) << "the dress button";
    EXPECT_NEAR(staff->transform().localScale().x, home->ChangeClothBtn->transform().localScale().x, 0.01f)
        << "the staff button at the dress button's scale";
  }
  MainUIViewLogic::PopSub(&garden);
  for (const Moment m : {Moment{"while they grow back", 2, true}, Moment{"once they are back", 20, true}}) {
    SCOPED_TRACE(m.when);
    Step(m.frames, 0.05f);
    EXPECT_EQ(drawn(*staff), m.visible);
    EXPECT_NEAR(staff->transform().localScale().x, home->ChangeClothBtn->transform().localScale().x, 0.01f)
        << "the staff button at the dress button's scale";
  }
  EXPECT_NEAR(staff->transform().localScale().x, 1.0f, 0.01f);
}

// A slot's mark near the foot of the view (the first cleaning spot's broom by the bags) is kept out of the
// foot buttons drawn over the town: where the staff button stands, the mark is moved just clear of it, and
// stays whole on the screen; one clear of every button stays over its slot.
TEST_F(HomeButtonsTest, ASlotsMarkKeepsOutOfTheFootButtons) {
  Orv::GameDataVO* line = Models().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  ASSERT_NE(line, nullptr);
  line->stage = 11;  // staff can be hired
  if (!ConditionCtrl::IsLoaded()) ConditionCtrl::Init();
  engine::GameObject& shop = engine::GameObject::Create("Shop");
  MainUIViewLogic::PushSub(MainUIViewSubCell(&shop, MainUIInfoType::EMPTY));
  Step(20);
  MainUIViewLogic::PopSub(&shop);
  Step(20);
  engine::GameObject* staff = home->NpcEmployBtnPosition.Get();
  ASSERT_TRUE(staff && staff->activeInHierarchy());

  engine::Camera& cam = TownEye();
  engine::GameObject& slot = engine::GameObject::Create("slot");
  engine::GameObject& mark = SlotMark(slot, {0.8f, 0.8f});
  const engine::SpriteRenderer& disc = *mark.GetComponentInChildren<engine::SpriteRenderer>();

  const engine::Rect staffBox = ButtonBox(*staff);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  ExpectMarkKeptClear(cam, slot, mark, disc,
                      {staff, &home->TaskBtn->gameObject(), &home->ChangeClothBtn->gameObject(), &home->PlayGameBtn->gameObject()},
                      {{"on the staff button", staffBox.center(), true},
                       {"on the staff button's outer edge", {staffBox.xMax() - 4, staffBox.center().y}, true},
                       {"in the middle of the view", {w / 2, h / 2}, false}},
                      2.0f);
  EndTownEye();
}

// The left column full of event icons, two a row, under the top bar: a slot's mark that the camera
// brings onto any of them (the first one, tucked under the bar, too) ends clear of every icon and whole
// on the screen, a little off its slot.
TEST_F(HomeButtonsTest, ASlotsMarkKeepsOutOfACrowdedLeftColumn) {
  std::vector<const engine::GameObject*> icons;
  for (MainUIButtonType type :
       {MainUIButtonType::MoneyForSkinIconUIView_Left, MainUIButtonType::TakeawayIconUIView_Left,
        MainUIButtonType::WheelPosition_Left, MainUIButtonType::DiningCarIconView_Left,
        MainUIButtonType::SlotMachineIcon_Left, MainUIButtonType::RichmanIconUIView_Left,
        MainUIButtonType::WeekendGoLevelIcon_Left}) {
    ASSERT_TRUE(home->LoadMainUIButton(type));
    home->systemButtonMap[type]->SetActive(true);
    icons.push_back(home->systemButtonMap[type].Get());
  }
  Step(20);
  engine::Camera& cam = TownEye();
  engine::GameObject& slot = engine::GameObject::Create("slot");
  engine::GameObject& mark = SlotMark(slot, {1.2f, 1.4f});  // the pin with the slot's picture
  const engine::SpriteRenderer& disc = *mark.GetComponentInChildren<engine::SpriteRenderer>();
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  for (const engine::GameObject* icon : icons) {
    SCOPED_TRACE(icon->name());
    const engine::Rect iconBox = ButtonBox(*icon);
    ASSERT_LT(iconBox.center().x, w / 2) << "in the left column";
    const engine::Vector3 world = cam.ScreenToWorldPoint({iconBox.center().x, iconBox.center().y, 0});
    slot.transform().set_position({world.x, world.y, 0});
    Step(1);
    const engine::Rect box = ScreenBox(cam, disc.bounds());
    for (const engine::GameObject* other : icons) {
      const engine::Rect o = ButtonBox(*other);
      EXPECT_FALSE(Meet(box, o)) << other->name() << " over the mark: the mark at " << box.xMin() << ", " << box.yMin()
                                 << ", the icon at " << o.xMin() << ", " << o.yMin();
    }
    for (const engine::Rect& area : MainUIViewLogic::ButtonScreenAreas()) EXPECT_FALSE(Meet(box, area)) << "a button over the mark";
    if (const std::optional<engine::Rect> bar = TopUIViewLogic::BarScreenArea()) {
      EXPECT_FALSE(Meet(box, *bar)) << "the bar over the mark";
    }
    EXPECT_GE(box.xMin(), 0);
    EXPECT_LE(box.xMax(), w) << "whole on the screen";
    EXPECT_GE(box.yMin(), 0);
    EXPECT_LE(box.yMax(), h);
    EXPECT_LT(engine::Vector3::Distance(mark.transform().position(), slot.transform().position()), 6.0f)
        << "not far off its slot";
  }
  EndTownEye();
}

// However many event icons run at once, the home's two columns set them out apart: no icon (with its
// timer under it) over another, over a fixed home button or the top bar, and none off the screen, on the
// usual phone and on a tall one.
TEST_F(HomeButtonsTest, TheEventColumnsSetOutAnyNumberOfIconsApart) {
  using B = MainUIButtonType;
  const std::vector<B> left = {B::PuzzlePassIcon_Left,  B::MoneyForSkinIconUIView_Left, B::WheelPosition_Left,
                               B::SlotMachineIcon_Left, B::ExchangeIconView_Left,       B::WeekendGoLevelIcon_Left,
                               B::DiningCarIconView_Left, B::ChallengeLevelIconView_Left, B::TakeawayIconUIView_Left,
                               B::RichmanIconUIView_Left};
  // (The hot-update spot has no icon layout of its own.)
  const std::vector<B> right = {B::PiggyBankIconUIView_Right, B::IceGiftIconUIView_Right,
                                B::FurnitureGiftIconUIView_Right, B::MailBtn_position_Right, B::CommonGiftIconUIView_Right,
                                B::CommonGiftIconUIView1_Right, B::CommonGiftIconUIView2_Right,
                                B::CommonGiftIconUIView3_Right, B::CommonStrategyGiftIconGoldUIView_Right,
                                B::CommonStrategyGiftIconGemUIView_Right, B::ExchangeDoubleIconView_Right,
                                B::ExchangeFurnitureIconView_Right, B::ExchangeLeafGiftIconView_Right,
                                B::NoAdsLimitedGiftIcon_Right};
  std::vector<B> both = left;
  both.insert(both.end(), right.begin(), right.end());
  const struct Set {
    const char* name;
    std::vector<B> icons;
  } sets[] = {
      {"a first town's home", {B::PiggyBankIconUIView_Right, B::MailBtn_position_Right, B::WheelPosition_Left}},
      {"a busy home: three rows on the left, the gem and exchange icons on the right",
       {B::PuzzlePassIcon_Left, B::MoneyForSkinIconUIView_Left, B::WheelPosition_Left, B::SlotMachineIcon_Left,
        B::WeekendGoLevelIcon_Left, B::DiningCarIconView_Left, B::TakeawayIconUIView_Left, B::RichmanIconUIView_Left,
        B::PiggyBankIconUIView_Right, B::MailBtn_position_Right, B::CommonStrategyGiftIconGemUIView_Right,
        B::ExchangeDoubleIconView_Right, B::ExchangeFurnitureIconView_Right, B::ExchangeLeafGiftIconView_Right}},
      {"every left icon", left},
      {"every right icon", right},
      {"both sides full", both},
  };
  const struct Phone {
    int width, height;
  } phones[] = {{507, 900}, {414, 896}};
  // The fixed buttons, with the map, challenge, scene event and fan-page icons standing at their places.
  for (B fixed : {B::UIMainMapBtn_Fixed, B::ChallengeIconUIView_Fixed, B::BigEventIconUIView_Fixed, B::FacebookFansBtn_Fixed})
    ASSERT_TRUE(home->ShowMainUIButton(fixed, true));
  for (const Phone& phone : phones) {
    engine::Screen::SetSize(phone.width, phone.height);
    for (const Set& set : sets) {
      SCOPED_TRACE(std::string(set.name) + " on " + std::to_string(phone.width) + "x" + std::to_string(phone.height));
      for (B type : both) home->ShowMainUIButton(type, false);
      Step(2);
      std::vector<engine::Rect> fixed = MainUIViewLogic::ButtonScreenAreas();
      if (const std::optional<engine::Rect> bar = TopUIViewLogic::BarScreenArea()) fixed.push_back(*bar);
      for (B type : set.icons) ASSERT_TRUE(home->ShowMainUIButton(type, true)) << MainUIButtonTypeName(type);
      Step(2);
      // Every running icon shows, however many run: one left out could not be tapped, nor pointed at.
      std::vector<std::pair<std::string, engine::Rect>> boxes;
      for (B type : set.icons) {
        const engine::GameObject& icon = *home->systemButtonMap[type];
        EXPECT_TRUE(icon.activeInHierarchy()) << MainUIButtonTypeName(type) << " left out";
        // Crowded, an icon may stand smaller, but never so small that its timer cannot be read.
        const engine::Rect own = Orv::Tools::ScreenRect(*icon.GetComponent<engine::RectTransform>());
        // (The canvas keeps the whole design on screen: one design unit is the smaller of the two ratios.)
        const float unit = std::min(static_cast<float>(phone.width) / 640, static_cast<float>(phone.height) / 1136);
        EXPECT_GE(own.height, 0.59f * 100 * unit) << MainUIButtonTypeName(type) << " too small";
        // The icon's box takes in everything it draws (its timer label under it too).
        engine::Rect box = own;
        for (const engine::Graphic* g : icon.GetComponentsInChildren<engine::Graphic>(false)) {
          const engine::Rect r = Orv::Tools::ScreenRect(*g->gameObject().GetComponent<engine::RectTransform>());
          if (r.width < 1 || r.height < 1) continue;
          const float x0 = std::min(box.xMin(), r.xMin()), y0 = std::min(box.yMin(), r.yMin());
          box = engine::Rect{x0, y0, std::max(box.xMax(), r.xMax()) - x0, std::max(box.yMax(), r.yMax()) - y0};
        }
        boxes.emplace_back(MainUIButtonTypeName(type), box);
      }
      for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, box] = boxes[i];
        EXPECT_GE(box.xMin(), 0) << name << " off the screen's left";
        EXPECT_LE(box.xMax(), phone.width) << name << " off the screen's right";
        EXPECT_GE(box.yMin(), 0) << name << " off the screen's foot";
        EXPECT_LE(box.yMax(), phone.height) << name << " off the screen's top";
        for (size_t j = i + 1; j < boxes.size(); ++j)
          EXPECT_FALSE(Meet(box, boxes[j].second)) << name << " and " << boxes[j].first << " over each other: " << name
                                                   << " at " << box.xMin() << ", " << box.yMin() << ", " << boxes[j].first
                                                   << " at " << boxes[j].second.xMin() << ", " << boxes[j].second.yMin();
        for (const engine::Rect& f : fixed)
          EXPECT_FALSE(Meet(box, f)) << name << " over a fixed button at " << f.xMin() << ", " << f.yMin();
      }
    }
  }
  engine::Screen::SetSize(640, 1136);
}

// The piggy bank's two plates (its coins and its days) hang below its disc; the mail under it in the right
// column keeps a few units of grass between them, or the plate reads as the mail's.
TEST_F(HomeButtonsTest, ThePiggyBanksPlatesStandClearAboveTheMailUnderIt) {
  for (MainUIButtonType type : {MainUIButtonType::PiggyBankIconUIView_Right, MainUIButtonType::MailBtn_position_Right}) {
    ASSERT_TRUE(home->LoadMainUIButton(type));
    home->systemButtonMap[type]->SetActive(true);
  }
  Step(20);
  const engine::GameObject& piggy = *home->systemButtonMap[MainUIButtonType::PiggyBankIconUIView_Right];
  float plateFoot = ButtonBox(piggy).yMin();
  for (const engine::Graphic* g : piggy.GetComponentsInChildren<engine::Graphic>(false))
    plateFoot = std::min(plateFoot, ButtonBox(g->gameObject()).yMin());
  float mailTop = -1e9f;
  for (const engine::Graphic* g : home->systemButtonMap[MainUIButtonType::MailBtn_position_Right]->GetComponentsInChildren<engine::Graphic>(false))
    mailTop = std::max(mailTop, ButtonBox(g->gameObject()).yMax());
  const float unit = std::min(static_cast<float>(engine::Screen::width()) / 640, static_cast<float>(engine::Screen::height()) / 1136);
  EXPECT_GE(plateFoot - mailTop, 12 * unit) << "the piggy's plate at " << plateFoot << ", the mail's top at " << mailTop;
}

// In both side columns, on the desktop window and on the phone, every icon's lowest drawn part (its
// count-down plate, the piggy bank's two plates) keeps the same few units of grass above the icon under
// it, that icon's red dot lit: a plate flush on the dice road's card or the pizza's disc reads as theirs.
TEST_F(HomeButtonsTest, EveryPlateStandsClearAboveTheIconUnderItInBothColumns) {
  using B = MainUIButtonType;
  const struct Column {
    const char* name;
    std::vector<B> icons;
  } columns[] = {
      {"the left column after the first area, wrapping into a second",
       {B::MoneyForSkinIconUIView_Left, B::WheelPosition_Left, B::SlotMachineIcon_Left, B::WeekendGoLevelIcon_Left,
        B::DiningCarIconView_Left, B::TakeawayIconUIView_Left, B::RichmanIconUIView_Left}},
      {"the left column with the season pass and the exchange",
       {B::PuzzlePassIcon_Left, B::MoneyForSkinIconUIView_Left, B::WheelPosition_Left, B::SlotMachineIcon_Left,
        B::ExchangeIconView_Left, B::WeekendGoLevelIcon_Left, B::DiningCarIconView_Left,
        B::ChallengeLevelIconView_Left, B::TakeawayIconUIView_Left, B::RichmanIconUIView_Left}},
      {"the right column",
       {B::PiggyBankIconUIView_Right, B::IceGiftIconUIView_Right, B::MailBtn_position_Right,
        B::CommonGiftIconUIView_Right, B::ExchangeDoubleIconView_Right, B::NoAdsLimitedGiftIcon_Right}},
  };
  std::vector<B> every;
  for (const Column& column : columns) every.insert(every.end(), column.icons.begin(), column.icons.end());
  for (const auto& [width, height] : {std::pair{507, 900}, std::pair{640, 1136}}) {
    engine::Screen::SetSize(width, height);
    const float unit = std::min(static_cast<float>(width) / 640, static_cast<float>(height) / 1136);
    for (const Column& column : columns) {
      SCOPED_TRACE(std::string(column.name) + " on " + std::to_string(width) + "x" + std::to_string(height));
      for (B type : every) home->ShowMainUIButton(type, false);
      for (B type : column.icons) ASSERT_TRUE(home->ShowMainUIButton(type, true)) << MainUIButtonTypeName(type);
      Step(2);
      std::vector<std::pair<std::string, engine::Rect>> drawn;
      for (B type : column.icons) {
        engine::GameObject& icon = *home->systemButtonMap[type];
        for (const char* dot : {"RedImg", "RedImage", "RedPoint", "redPoint", "numBg"})
          if (engine::Transform* t = icon.transform().Find(dot)) t->gameObject().SetActive(true);
        engine::Rect box = ButtonBox(icon);
        for (const engine::Graphic* g : icon.GetComponentsInChildren<engine::Graphic>(false)) {
          const engine::Rect r = ButtonBox(g->gameObject());
          if (!g->enabled() || g->color.a <= 0 || r.width < 1 || r.height < 1) continue;
          const float x0 = std::min(box.xMin(), r.xMin()), y0 = std::min(box.yMin(), r.yMin());
          box = engine::Rect{x0, y0, std::max(box.xMax(), r.xMax()) - x0, std::max(box.yMax(), r.yMax()) - y0};
        }
        drawn.emplace_back(MainUIButtonTypeName(type), box);
      }
      for (const auto& [upper, above] : drawn)
        for (const auto& [lower, below] : drawn) {
          const bool sameColumn = above.xMin() < below.xMax() && below.xMin() < above.xMax();
          if (&upper == &lower || !sameColumn || below.center().y >= above.center().y) continue;
          EXPECT_GE(above.yMin() - below.yMax(), 12 * unit) << upper << "'s foot at " << above.yMin() << ", " << lower
                                                             << "'s top at " << below.yMax();
        }
    }
  }
  engine::Screen::SetSize(640, 1136);
}

// A locked area's sign with its label ("Soon") that the camera brings under the event icons of the
// home's right column (the mail, the piggy bank) or under the Play button (wedged between the Dress and
// Tasks buttons) is moved just clear of every button and stays whole across the screen; in the open it
// stays at its place, and a town target that is no lock sign never moves.
TEST_F(HomeButtonsTest, ALockedAreasSignKeepsOutOfTheHomesIcons) {
  // The right column's piggy bank and mail, standing on the home.
  std::vector<const engine::GameObject*> icons;
  for (MainUIButtonType type : {MainUIButtonType::PiggyBankIconUIView_Right, MainUIButtonType::MailBtn_position_Right}) {
    ASSERT_TRUE(home->LoadMainUIButton(type));
    home->systemButtonMap[type]->SetActive(true);
    icons.push_back(home->systemButtonMap[type].Get());
  }
  Step(20);
  for (const engine::GameObject* icon : icons) ASSERT_GT(ButtonBox(*icon).center().x, engine::Screen::width() / 2.0f);
  // And the Play button at the foot, between the Dress and Tasks buttons.
  icons.push_back(&home->PlayGameBtn->gameObject());
  engine::Camera& cam = TownEye();
  engine::GameObject& map = engine::GameObject::Create("TownMap_1");
  engine::GameObject& lock = LockSign(map, "Lock_3", 1003);
  engine::GameObject& bird = LockSign(map, "Bird_1", 0);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // The sign keeps its margin (kButtonMargin design pixels) from every button, also where it does not overlap one.
  const float margin = SimplePolygonTouchMono::kButtonMargin * h / static_cast<float>(Orv::Display::DesignHeight);
  const auto grown = [&](engine::Rect r) { return engine::Rect{r.xMin() - margin + 0.5f, r.yMin() - margin + 0.5f, r.xMax() - r.xMin() + 2 * margin - 1, r.yMax() - r.yMin() + 2 * margin - 1}; };
  // How far the sign's drawn box reaches right of its place, measured where nothing is near.
  const engine::Vector3 middle = cam.ScreenToWorldPoint({w / 2, h / 2, 0});
  lock.transform().set_localPosition({middle.x, middle.y, 0});
  Step(1);
  const float reachRight = ScreenBox(cam, Drawn(lock)).xMax() - w / 2;
  // And how far its label reaches below its place.
  const float reachDown = h / 2 - ScreenBox(cam, Drawn(lock)).yMin();
  // A design pixel on this screen.
  const float unit = h / static_cast<float>(Orv::Display::DesignHeight);
  for (const engine::GameObject* icon : icons) {
    const engine::Rect iconBox = ButtonBox(*icon);
    struct Case {
      std::string where;
      engine::Vector2 at;  // the sign's place on the screen
      bool moves;
    };
    std::vector<Case> cases = {
        {icon->name() + ": on it", iconBox.center(), true},
        {icon->name() + ": its label on the icon's lower edge", {iconBox.center().x, iconBox.yMin() + 30}, true},
        {icon->name() + ": near its left edge", {iconBox.xMin() + 20, iconBox.center().y}, true},
        {icon->name() + ": beside its left edge, closer than the margin", {iconBox.xMin() - 2 - reachRight, iconBox.center().y}, true},
        {"in the middle of the view", {w / 2, h / 2}, false},
    };
    // Its label a few pixels over the Play button's top reads as the button's caption ("Locked" over the
    // level number): it goes further up.
    // Nor may it stand as the button's own lock and caption a little higher: it keeps kPlayCaptionMargin
    // above the button (elsewhere, the margin).
    const bool play = icon == &home->PlayGameBtn->gameObject();
    if (play)
      for (const float over : {10.0f, 40.0f})
        cases.push_back({"its label " + std::to_string(static_cast<int>(over)) + " design pixels over the Play button",
                         {iconBox.center().x, iconBox.yMax() + reachDown + over * unit}, true});
    for (const Case& c : cases) {
      SCOPED_TRACE(c.where);
      const engine::Vector3 world = cam.ScreenToWorldPoint({c.at.x, c.at.y, 0});
      for (engine::GameObject* target : {&lock, &bird}) target->transform().set_localPosition({world.x, world.y, 0});
      Step(1);
      const engine::Rect box = ScreenBox(cam, Drawn(lock));
      for (const engine::Rect& area : MainUIViewLogic::ButtonScreenAreas()) EXPECT_FALSE(Meet(box, grown(area))) << "a button at the sign";
      EXPECT_FALSE(Meet(box, grown(iconBox))) << "the icon at the sign";
      if (play && box.xMin() < iconBox.xMax() && iconBox.xMin() < box.xMax() && box.yMin() > iconBox.yMax()) {
        EXPECT_GE(box.yMin() - iconBox.yMax(), (SimplePolygonTouchMono::kPlayCaptionMargin - 1) * unit) << "over the Play button";
      }
      EXPECT_GE(box.xMin(), 0);
      EXPECT_LE(box.xMax(), w) << "whole on the screen";
      const float moved = engine::Vector3::Distance(lock.transform().position(), {world.x, world.y, 0});
      if (c.moves) {
        EXPECT_GT(moved, 0.01f);
        EXPECT_LT(moved, 3.0f) << "just clear, not far off its area";
      } else {
        EXPECT_LT(moved, 1e-4f) << "stays at its place";
      }
      EXPECT_LT(engine::Vector3::Distance(bird.transform().position(), {world.x, world.y, 0}), 1e-4f) << "no lock sign";
    }
  }
  EndTownEye();
}

// The scene event's bubble stands on its own spot of the town (it is not one of the marks the town keeps
// apart): a locked area's sign the camera brings beside it, its "Soon" label or its pad under the bubble,
// moves just clear of it, as of a staff spot's bubble; away from it the sign stays at its place.
TEST_F(HomeButtonsTest, ALockedAreasSignKeepsOffTheSceneEventsBubble) {
  engine::Camera& cam = TownEye();
  engine::GameObject& map = engine::GameObject::Create("TownMap_1");
  engine::GameObject& lock = LockSign(map, "Lock_3", 1003);
  engine::GameObject* shown =
      Orv::ViewManager::Instance().ShowView<SceneEventBubbleLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  ASSERT_NE(shown, nullptr);
  auto* bubble = shown->GetComponent<SceneEventBubbleLogic>();
  ASSERT_TRUE(bubble && bubble->Bubble_bg.Get());
  {
    ExpectErrors quiet;  // an area's event bubble of a town without its tables
    bubble->SetSceneBubble();
    bubble->ShowBubble(false);
  }
  Step(2);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  const engine::Rect face = ButtonBox(bubble->Bubble_bg->gameObject());
  ASSERT_GT(face.width, 10.0f);
  // How far the sign's label reaches below its place, measured where nothing is near.
  const float clearY = face.yMin() - h / 4;  // below the bubble, above the foot's buttons
  const engine::Vector3 far = cam.ScreenToWorldPoint({w / 2, clearY, 0});
  lock.transform().set_position({far.x, far.y, 0});
  Step(1);
  const float reachDown = clearY - ScreenBox(cam, Drawn(lock)).yMin();
  struct Case {
    const char* where;
    engine::Vector2 at;  // the sign's place on the screen
    bool moves;
  } cases[] = {
      {"its label's first letter under the bubble", {face.xMax() + 20, face.center().y + reachDown}, true},
      {"its pad under the bubble", {face.center().x, face.center().y}, true},
      {"its label under the bubble's foot", {face.center().x - 20, face.yMin() + reachDown - 10}, true},
      {"well below the bubble", {face.center().x, clearY}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const engine::Vector3 world = cam.ScreenToWorldPoint({c.at.x, c.at.y, 0});
    lock.transform().set_position({world.x, world.y, 0});
    Step(1);
    const engine::Rect box = ScreenBox(cam, Drawn(lock));
    const float moved = engine::Vector3::Distance(lock.transform().position(), {world.x, world.y, 0});
    if (c.moves) {
      EXPECT_FALSE(Meet(box, face)) << "the sign under the scene event's bubble";
      EXPECT_LT(moved, 4.0f) << "just clear, not far off its area";
    } else {
      EXPECT_LT(moved, 1e-4f) << "stays at its place";
    }
  }
  bubble->CloseView();
  EndTownEye();
}

// A window that puts the home's buttons away (the quit question, a shop) leaves a locked area's sign where
// it stood clear of them: it does not jump back over the hidden icon's place under the window's mask, and
// it is still clear of the icon once the buttons come back.
TEST_F(HomeButtonsTest, ALockedAreasSignStaysPutWhileAWindowHasTheButtonsAway) {
  const auto [mail, cam, lock, place] = SignByTheMailIcon();
  const engine::Vector3 clear = lock.transform().position();
  ASSERT_GT(engine::Vector3::Distance(clear, place), 0.01f) << "moved clear of the mail icon";
  engine::GameObject& window = engine::GameObject::Create("Window");
  MainUIViewLogic::PushSub(MainUIViewSubCell(&window, MainUIInfoType::EMPTY));
  Step(60);
  ASSERT_FALSE(home->m_SubVisible) << "the buttons are away";
  EXPECT_LT(engine::Vector3::Distance(lock.transform().position(), clear), 1e-4f) << "the sign stays where it stood";
  MainUIViewLogic::PopSub(&window);
  Step(60);
  EXPECT_FALSE(Meet(ScreenBox(cam, Drawn(lock)), ButtonBox(mail))) << "clear of the mail icon again";
  EndTownEye();
}

// The mail icon coming onto the home over a locked area's sign (and going again) moves the sign at an
// even pace over a few frames, not in one jump, and it ends clear of the icon (back at its place once
// the icon has gone).
TEST_F(HomeButtonsTest, ALockedAreasSignGlidesClearOfAnIconThatComesOrGoes) {
  ASSERT_TRUE(home->LoadMainUIButton(MainUIButtonType::MailBtn_position_Right));
  engine::GameObject& mail = *home->systemButtonMap[MainUIButtonType::MailBtn_position_Right];
  mail.SetActive(true);
  Step(20);
  const engine::Rect iconBox = ButtonBox(mail);
  mail.SetActive(false);
  Step(5);
  engine::Camera& cam = TownEye();
  engine::GameObject& map = engine::GameObject::Create("TownMap_1");
  engine::GameObject& lock = LockSign(map, "Lock_3", 1003);
  const engine::Vector3 world = cam.ScreenToWorldPoint({iconBox.xMin() + 20, iconBox.center().y, 0});
  lock.transform().set_localPosition({world.x, world.y, 0});
  Step(5);
  ASSERT_LT(engine::Vector3::Distance(lock.transform().position(), {world.x, world.y, 0}), 1e-4f) << "at its place";
  for (const bool comes : {true, false}) {
    SCOPED_TRACE(comes ? "the icon comes" : "the icon goes");
    mail.SetActive(comes);
    std::vector<engine::Vector3> path = {cam.WorldToScreenPoint(lock.transform().position())};
    for (int frame = 0; frame < 60; ++frame) {
      Step(1, 1.0f / 60);
      path.push_back(cam.WorldToScreenPoint(lock.transform().position()));
    }
    const float longest = LongestStep(path), whole = engine::Vector3::Distance(path.front(), path.back());
    EXPECT_GT(whole, 5.0f) << "it moved";
    EXPECT_LT(longest, whole / 6) << "no frame's step a jump: the longest " << longest << " of " << whole << " pixels";
    if (comes)
      EXPECT_FALSE(Meet(ScreenBox(cam, Drawn(lock)), ButtonBox(mail))) << "clear of the mail icon";
    else
      EXPECT_LT(engine::Vector3::Distance(lock.transform().position(), {world.x, world.y, 0}), 1e-4f) << "back at its place";
  }
  EndTownEye();
}

// The town hidden under a full-screen view (a rewards screen) while the mail icon a locked area's sign
// stood clear of goes: shown again, the sign sets out from where it stood and eases back to its place
// over a few frames, even when the first frame back is a long one, instead of showing up moved.
TEST_F(HomeButtonsTest, ALockedAreasSignEasesBackWhenTheTownComesBackWithoutTheIcon) {
  const auto [mail, cam, lock, place] = SignByTheMailIcon();
  engine::GameObject& map = *lock.parent();
  Step(4);
  const engine::Vector3 clear = lock.transform().position();
  ASSERT_GT(engine::Vector3::Distance(clear, place), 0.01f) << "moved clear of the mail icon";
  for (const float firstFrame : {1.0f / 60, 0.25f}) {
    SCOPED_TRACE(firstFrame);
    mail.SetActive(true);
    Step(30, 1.0f / 60);
    ASSERT_LT(engine::Vector3::Distance(lock.transform().position(), clear), 1e-3f);
    map.SetActive(false);  // the town hidden
    Step(5, 1.0f / 60);
    mail.SetActive(false);
    Step(5, 1.0f / 60);
    map.SetActive(true);
    std::vector<engine::Vector3> path = {cam.WorldToScreenPoint(clear)};
    Step(1, firstFrame);
    path.push_back(cam.WorldToScreenPoint(lock.transform().position()));
    for (int frame = 0; frame < 60; ++frame) {
      Step(1, 1.0f / 60);
      path.push_back(cam.WorldToScreenPoint(lock.transform().position()));
    }
    const float longest = LongestStep(path), whole = engine::Vector3::Distance(path.front(), path.back());
    EXPECT_GT(whole, 5.0f) << "it moved";
    EXPECT_LT(longest, whole / 4) << "no frame's step a jump: the longest " << longest << " of " << whole << " pixels";
    EXPECT_LT(engine::Vector3::Distance(lock.transform().position(), place), 1e-4f) << "back at its place";
  }
  EndTownEye();
}

// A slot's build clock (the plate over its scaffold that a tap hurries) that the camera brings under the
// fan-page button, the recipe button or the Play button is moved just clear of every home button and can
// be tapped; clear of them all it stays over its slot.
TEST_F(HomeButtonsTest, ASlotsBuildClockKeepsOutOfTheHomesButtons) {
  ASSERT_TRUE(home->LoadMainUIButton(MainUIButtonType::FacebookFansBtn_Fixed));
  engine::GameObject& fans = *home->systemButtonMap[MainUIButtonType::FacebookFansBtn_Fixed];
  fans.SetActive(true);
  engine::Transform* recipe = home->PlayGameBtn->transform().Find("RecipeBtn/Icon");
  ASSERT_NE(recipe, nullptr);
  Step(20);
  ASSERT_TRUE(fans.activeInHierarchy() && recipe->gameObject().activeInHierarchy());
  engine::Camera& cam = TownEye();
  // Slot anchor, then the build timer, then its button with the clock plate.
  engine::GameObject& slot = engine::GameObject::Create("slot");
  engine::GameObject& timer = engine::GameObject::Create("CosplayBuildInfo", &slot.transform());
  engine::GameObject& clock = engine::GameObject::Create("Btn", &timer.transform());
  clock.AddComponent<SlotBuildBtnTouch>();
  auto& plate = engine::GameObject::Create("Building", &clock.transform()).AddComponent<engine::SpriteRenderer>();
  plate.drawMode = engine::SpriteDrawMode::Sliced;
  plate.set_size({1.0f, 0.5f});
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  ExpectMarkKeptClear(cam, slot, clock, plate,
                      {&fans, &recipe->gameObject(), &home->PlayGameBtn->gameObject(), &home->ChangeClothBtn->gameObject(),
                       &home->TaskBtn->gameObject()},
                      {{"half under the fan-page button", {ButtonBox(fans).xMax(), ButtonBox(fans).center().y}, true},
                       {"on the recipe button", ButtonBox(recipe->gameObject()).center(), true},
                       {"on the Play button", ButtonBox(home->PlayGameBtn->gameObject()).center(), true},
                       {"in the middle of the view", {w / 2, h / 2}, false}},
                      3.0f);
  EndTownEye();
}

// Two slots' marks by the dice event icon under the top bar: a finished sign pushed off the icon, and
// the next slot's to-task button standing just where the sign was pushed to. The marks keep off one
// another in a fixed order, whichever came first: the to-task button stays over its slot, clear of the
// buttons; the sign goes just clear of it and of every button; and from frame to frame neither moves.
// Two marks apart by a little more than their gap, in the open, both stay over their slots.
TEST_F(HomeButtonsTest, SlotsMarksMeetingByAnIconStayApart) {
  ASSERT_TRUE(home->LoadMainUIButton(MainUIButtonType::RichmanIconUIView_Left));
  engine::GameObject& dice = *home->systemButtonMap[MainUIButtonType::RichmanIconUIView_Left];
  dice.SetActive(true);
  Step(20);
  const std::optional<engine::Rect> bar = TopUIViewLogic::BarScreenArea();
  ASSERT_TRUE(bar.has_value()) << "the bar over the home";
  const engine::Rect diceBox = ButtonBox(dice);
  engine::Camera& cam = TownEye();
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  const auto worldAt = [&](engine::Vector2 p) {
    const engine::Vector3 v = cam.ScreenToWorldPoint({p.x, p.y, 0});
    return engine::Vector3{v.x, v.y, 0};
  };
  // Both marks' pictures as wide as high; the gap between two marks in screen pixels.
  const float side = 0.8f;
  const float gap = TownMarkPlacement::kMarkGapPixels * h / static_cast<float>(Orv::Display::DesignHeight);
  const float sidePixels = ScreenBox(cam, engine::Bounds({0, 0, 0}, {side, side, 0})).width;
  const struct Case {
    const char* where;
    bool signFirst;  // the sign's slot set up before the to-task button's
    bool byTheIcon;  // the sign's place on the icon's right edge under the bar, else in the open
  } cases[] = {
      {"by the icon, the sign set up first", true, true},
      {"by the icon, the to-task button set up first", false, true},
      {"in the open, a little more than the gap apart", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    engine::GameObject* slots[2] = {};
    engine::GameObject* made[2] = {};
    for (bool sign : {c.signFirst, !c.signFirst}) {
      engine::GameObject& slot = engine::GameObject::Create(sign ? "kiosk" : "tree");
      if (sign) {
        engine::GameObject& timer = engine::GameObject::Create("CosplayBuildInfo", &slot.transform());
        engine::GameObject& btn = engine::GameObject::Create("Btn", &timer.transform());
        btn.AddComponent<SlotBuildBtnTouch>();
        auto& tick = engine::GameObject::Create("Finish", &btn.transform()).AddComponent<engine::SpriteRenderer>();
        tick.drawMode = engine::SpriteDrawMode::Sliced;
        tick.set_size({side, side});
        made[0] = &btn;
      } else {
        made[1] = &SlotMark(slot, {side, side});
      }
      slots[sign ? 0 : 1] = &slot;
    }
    engine::GameObject &signSlot = *slots[0], &taskSlot = *slots[1], &sign = *made[0], &task = *made[1];
    engine::Vector3 signAt, taskAt;
    if (c.byTheIcon) {
      // Where the sign stands with the to-task button out of its way: that is the button's slot.
      signAt = worldAt({diceBox.xMax() - sidePixels / 4, bar->yMin() - sidePixels / 2});
      signSlot.transform().set_position(signAt);
      taskSlot.transform().set_position(worldAt({w / 2, h / 2}));
      Step(1);
      ASSERT_GT(engine::Vector3::Distance(sign.transform().position(), signAt), 0.01f) << "pushed off the icon";
      taskAt = sign.transform().position();
    } else {
      taskAt = worldAt({w / 2, h / 2});
      signAt = worldAt({w / 2 + sidePixels + gap + 2, h / 2});
      signSlot.transform().set_position(signAt);
    }
    taskSlot.transform().set_position(taskAt);
    Step(1);
    const engine::Vector3 signFirstFrame = sign.transform().position(), taskFirstFrame = task.transform().position();
    const engine::Rect signBox = ScreenBox(cam, Drawn(sign)), taskBox = ScreenBox(cam, Drawn(task));
    EXPECT_FALSE(Meet(signBox, taskBox)) << "the sign at " << signBox.xMin() << ", " << signBox.yMin()
                                         << ", the to-task button at " << taskBox.xMin() << ", " << taskBox.yMin();
    for (const engine::Rect& box : {signBox, taskBox}) {
      for (const engine::Rect& area : MainUIViewLogic::ButtonScreenAreas()) EXPECT_FALSE(Meet(box, area)) << "a button over a mark";
      EXPECT_FALSE(Meet(box, *bar)) << "the bar over a mark";
      EXPECT_GE(box.xMin(), 0);
      EXPECT_LE(box.xMax(), w) << "whole on the screen";
    }
    EXPECT_LT(engine::Vector3::Distance(taskFirstFrame, taskAt), 1e-4f) << "the to-task button stays over its slot";
    if (c.byTheIcon)
      EXPECT_LT(engine::Vector3::Distance(signFirstFrame, signAt), 4.0f) << "the sign just clear, not far off its slot";
    else
      EXPECT_LT(engine::Vector3::Distance(signFirstFrame, signAt), 1e-4f) << "the sign stays over its slot";
    for (int frame = 2; frame <= 4; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      Step(1);
      EXPECT_LT(engine::Vector3::Distance(sign.transform().position(), signFirstFrame), 1e-5f) << "the sign stands still";
      EXPECT_LT(engine::Vector3::Distance(task.transform().position(), taskFirstFrame), 1e-5f) << "the button stands still";
    }
    engine::DestroyImmediate(&signSlot);
    engine::DestroyImmediate(&taskSlot);
  }
  EndTownEye();
}

// A locked area's sign that the camera brings up under the top bar (its label on the bar's lower edge,
// its pad on the counters, under the portrait, above the right column's mail icon) comes down just clear
// of the bar and of every home button; while a story hides the bar's items it stays at its place.
TEST_F(HomeButtonsTest, ALockedAreasSignKeepsBelowTheTopBar) {
  ASSERT_TRUE(home->LoadMainUIButton(MainUIButtonType::MailBtn_position_Right));
  home->systemButtonMap[MainUIButtonType::MailBtn_position_Right]->SetActive(true);
  Step(20);
  const std::optional<engine::Rect> bar = TopUIViewLogic::BarScreenArea();
  ASSERT_TRUE(bar.has_value()) << "the bar over the home";
  const engine::Rect mail = ButtonBox(*home->systemButtonMap[MainUIButtonType::MailBtn_position_Right]);
  engine::Camera& cam = TownEye();
  engine::GameObject& map = engine::GameObject::Create("TownMap_1");
  engine::GameObject& lock = LockSign(map, "Lock_3", 1003);
  const float w = static_cast<float>(engine::Screen::width());
  const struct Case {
    const char* where;
    engine::Vector2 at;  // the sign's place on the screen
  } cases[] = {
      {"its label on the bar's lower edge", {w / 2, bar->yMin() + 10}},
      {"on the counters", {w / 2, bar->center().y}},
      {"under the portrait", {bar->xMin() + 40, bar->center().y}},
      {"just above the mail icon", {mail.center().x, mail.yMax() + 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const engine::Vector3 world = cam.ScreenToWorldPoint({c.at.x, c.at.y, 0});
    lock.transform().set_localPosition({world.x, world.y, 0});
    Step(1);
    const engine::Rect box = ScreenBox(cam, Drawn(lock));
    EXPECT_FALSE(Meet(box, *bar)) << "the bar over the sign: its top at " << box.yMax() << ", the bar's foot at " << bar->yMin();
    for (const engine::Rect& area : MainUIViewLogic::ButtonScreenAreas()) EXPECT_FALSE(Meet(box, area)) << "a button over the sign";
    const float moved = engine::Vector3::Distance(lock.transform().position(), {world.x, world.y, 0});
    EXPECT_GT(moved, 0.01f);
    EXPECT_LT(moved, 4.0f) << "just clear, not far off its area";
  }
  // A story takes the bar's items away: nothing to keep clear of.
  Raise(UserEventType::START_STORY);
  Step(2);
  EXPECT_FALSE(TopUIViewLogic::BarScreenArea().has_value());
  const engine::Vector3 world = cam.ScreenToWorldPoint({w / 2, bar->center().y, 0});
  lock.transform().set_localPosition({world.x, world.y, 0});
  Step(1);
  EXPECT_LT(engine::Vector3::Distance(lock.transform().position(), {world.x, world.y, 0}), 1e-4f) << "stays at its place";
  Raise(UserEventType::END_STORY);
  EndTownEye();
}

// Every event icon the home screen can show goes away when the home hides its buttons (a story, a view
// that wants the town to itself) and comes back with them, whatever clips its own layout brings.
TEST_F(HomeButtonsTest, EveryEventIconHidesWithTheHomeButtonsAndComesBackWithThem) {
  using B = MainUIButtonType;
  int tried = 0;
  for (int v : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113}) {
    const B type = static_cast<B>(v);
    if (!home->LoadMainUIButton(type)) continue;
    SCOPED_TRACE(v);
    engine::GameObject& icon = *home->systemButtonMap[type];
    icon.transform().SetParent(&home->gameObject().transform(), false);  // placed, whatever its feature's state
    icon.SetActive(true);
    auto* logic = icon.GetComponent<MainUIButtonLogic>();
    ASSERT_NE(logic, nullptr);
    ++tried;
    logic->PlayAim(false);
    Step(20);
    EXPECT_LT(icon.transform().localScale().x, 0.01f) << "hidden";
    logic->PlayAim(true);
    Step(20);
    EXPECT_NEAR(icon.transform().localScale().x, 1.0f, 0.01f) << "back";
  }
  EXPECT_GE(tried, 20);
}

TEST_F(HomeButtonsTest, TheHotUpdateEventsAndTheTranslationTestActions) {
  Raise(UserEventType::BACK_HOT_DOWNLOAD);
  EXPECT_TRUE(MainUIViewLogic::isShowHotUpdateUI);
  Raise(UserEventType::BACK_HOT_DOWNLOAD_SUCCEED);
  EXPECT_TRUE(MainUIViewLogic::hotUpdateDone);
  EXPECT_FALSE(Orv::CallTrace::CallsStartingWith("CharacterHireManager.UpdateNpc(1)").empty());

  StaticDataManager::GetInstance().LoadAllStaticData();  // the item rows
  ItemDataModel& items = *Models().itemDataModel;
  const int stars = items.GetItemNum(1002), coins = items.GetItemNum(1001);
  home->addCoinAndStar();
  EXPECT_EQ(items.GetItemNum(1002), stars + 1000);
  EXPECT_EQ(items.GetItemNum(1001), coins + 1000);
  TownTaskModel& tasks = *Models().townTaskModel;
  const std::vector<int32_t> before = tasks.GetReceiveTaskIDList();
  home->StoryIdText->text = "x";  // not a number: task 0, which has no row
  home->PlayStory();
  EXPECT_EQ(tasks.GetReceiveTaskIDList(), before);
  ASSERT_FALSE(StaticDataManager::GetInstance().TaskMap.list.empty());
  // The task panel opens after the jump and refreshes the list, dropping a task whose prerequisites are
  // not done, so the jump goes to the last task without prerequisites.
  int32_t jump = 0;
  for (const auto& row : StaticDataManager::GetInstance().TaskMap.list)
    if (row.PreposeTaskList.empty()) jump = row.TaskID;
  ASSERT_NE(jump, 0);
  home->StoryIdText->text = std::to_string(jump);
  home->PlayStory();
  EXPECT_EQ(tasks.GetReceiveTaskIDList(), (std::vector<int32_t>{jump})) << "the task line jumps to the typed task";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TaskViewLogic.Show").size(), 2u);
  // The translation test's "lock all map" opens the lobby and scene parts of the town on screen (the
  // hall and kitchen parts clear their slots instead).
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  auto& areas = StoryDataManager::GetInstance().townMapDic;
  std::vector<ITownMapArea> extra(2);
  for (int i = 0; i < 2; ++i) {
    extra[static_cast<size_t>(i)].id = 1;
    extra[static_cast<size_t>(i)].areaID = 4 + i;
  }
  ASSERT_NE(areas.get(1), nullptr);
  for (ITownMapArea& row : extra) areas.get(1)->push_back(&row);
  home->onLockAllMap();
  std::vector<std::string> opened;
  if (const auto* parts = Models().townModel->GetMapPartsByTownID(1))
    for (const TKV& p : *parts) opened.push_back(p.k);
  for (MapPartName part : {MapPartName::LobbyPart, MapPartName::SencePart}) {
    int area = 0;
    const std::string name = TownMapCtrl::GetMapPartNameByEnum(part, area).value_or("?");
    EXPECT_NE(std::find(opened.begin(), opened.end(), name), opened.end()) << name;
  }
  for (size_t i = 0; i < extra.size(); ++i) areas.get(1)->pop_back();
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
}

TEST_F(HomeButtonsTest, TheMapIconOpensUnlocksAndSwitchesTowns) {
  using Ev = CustomEvent::EventTypeVal;
  TownModel& town = *Models().townModel;
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  TownVO two;
  two.townID = 2;
  two.isCanOpen = two.isUnLock = true;
  town.townVoList = std::vector<TownVO>{two};
  const auto raise = [](int status) { Orv::EventManager::Instance().DispatchEvent(static_cast<int>(Ev::Open_TownMapBtn), status); };
  raise(2);
  ASSERT_TRUE(home->systemButtonMap.contains(MainUIButtonType::UIMainMapBtn_Fixed)) << "loaded even for status 2";
  auto* map = home->systemButtonMap[MainUIButtonType::UIMainMapBtn_Fixed]->GetComponent<MapMainUIButtonLogic>();
  ASSERT_NE(map, nullptr);
  map->init();
  ASSERT_NE(map->MapIcon_lock.Get(), nullptr) << "town 1 cannot be opened yet: the lock";
  EXPECT_FALSE(map->MapIcon_open_r2->gameObject().activeSelf());

  raise(1);
  EXPECT_TRUE(Orv::ViewManager::Instance().touchMaskActive);
  Step(20);
  EXPECT_TRUE(town.IsUnLockAnimFinishByTownID(2));
  EXPECT_FALSE(Orv::ViewManager::Instance().touchMaskActive);

  raise(0);
  Step(5);
  EXPECT_EQ(map->MapIcon_lock.Get(), nullptr) << "the open state takes the lock away";
  EXPECT_TRUE(map->MapIcon_open_r2->gameObject().activeSelf()) << "in town 1 the button leads to town 2";
  EXPECT_FALSE(map->MapIcon_open_r1->gameObject().activeSelf());

  map->OnClickMap(1);
  EXPECT_FALSE(map->MapIcon_open_r1->gameObject().activeSelf()) << "town 1 is not openable: no switch";
  {
    // The data pack opens town 1 at a level, not after a task: the tap still answers, with the level.
    if (!ConditionCtrl::IsLoaded()) ConditionCtrl::Init();
    Step(40);
    map->OnClickMap(1);
    auto* toast = Find<Orv::TipViewLogic>();
    ASSERT_NE(toast, nullptr) << "a tap on the locked town gets a notice";
    EXPECT_EQ(toast->TipLb->text, LocalizedLang::GetUIValueByKey("Map_Lock") + "\n" +
                                      LocalizedLang::GetUIValueByKey(LangTypeKey::Prosperity_NotOpen_Level, "5"));
    Step(40);  // the notice floats away
  }
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 2;  // a switch to the town shown calls back at once
  map->OnClickMap(2);
  EXPECT_TRUE(map->MapIcon_open_r1->gameObject().activeSelf());
  EXPECT_FALSE(map->MapIcon_open_r2->gameObject().activeSelf()) << "in town 2 only the way back to town 1 shows";
  TownVO one;
  one.townID = 1;
  one.isCanOpen = one.isUnLock = true;
  town.townVoList->push_back(one);
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  map->OnClickMap(1);
  EXPECT_TRUE(map->MapIcon_open_r2->gameObject().activeSelf());
  EXPECT_FALSE(map->MapIcon_open_r1->gameObject().activeSelf()) << "back in town 1: one icon, not both";
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
}

// Each of the map button's two faces names the town it leads to by the name the pack's own texts give that
// town (town 1 is the old town of its tasks, town 2 the harbour town of its restaurant), not by a number a
// player reads as the town they stand in; the name fits its face.
TEST_F(HomeButtonsTest, TheMapButtonNamesTheTownItLeadsToAsThePacksTextsDo) {
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
  }
  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::Open_TownMapBtn), 2);
  ASSERT_TRUE(home->systemButtonMap.contains(MainUIButtonType::UIMainMapBtn_Fixed));
  auto* map = home->systemButtonMap[MainUIButtonType::UIMainMapBtn_Fixed]->GetComponent<MapMainUIButtonLogic>();
  ASSERT_NE(map, nullptr);
  const auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  struct Face { engine::Button* button; std::string townText; };
  for (const Face& face : {Face{map->MapIcon_open_r1.Get(), LocalizedLang::GetStoryValueByKey("Task_1204_Desc")},
                           Face{map->MapIcon_open_r2.Get(), LocalizedLang::GetUIValueByKey("NPC_EMPLOY_Restaurant2_title3")}}) {
    ASSERT_NE(face.button, nullptr);
    engine::Transform* label = face.button->transform().Find("Label");
    ASSERT_NE(label, nullptr);
    auto* word = label->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(word, nullptr);
    SCOPED_TRACE(word->text);
    ASSERT_FALSE(face.townText.empty());
    EXPECT_NE(lower(face.townText).find(lower(word->text)), std::string::npos) << "named as in: " << face.townText;
    auto* box = dynamic_cast<engine::RectTransform*>(label);
    ASSERT_NE(box, nullptr);
    EXPECT_LE(word->preferredWidth(), box->rect().width) << "fits its face";
  }
}

// A restart builds the home screen anew with both towns already open: no town event comes, and the icon
// still shows the button of the other town (not a bare plate).
TEST_F(HomeButtonsTest, AfterARestartTheMapIconShowsTheWayToTheOtherTown) {
  TownModel& town = *Models().townModel;
  TownVO one, two;
  one.townID = 1;
  two.townID = 2;
  one.isCanOpen = one.isUnLock = two.isCanOpen = two.isUnLock = true;
  town.townVoList = std::vector<TownVO>{two, one};
  struct Row { int map; bool toOne, toTwo; };
  for (const Row row : {Row{2, true, false}, Row{1, false, true}}) {
    SCOPED_TRACE(row.map);
    Models().userDataModel->userDataVo.curTownMapID = row.map;
    Orv::ViewManager& vm = Orv::ViewManager::Instance();
    vm.CloseView(&home->gameObject(), false);
    Step(1);
    home = vm.ShowView<MainUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false)->GetComponent<MainUIViewLogic>();
    ASSERT_NE(home, nullptr);
    Raise(UserEventType::ENTER_TOWN);
    Step(2);
    ASSERT_TRUE(home->systemButtonMap.contains(MainUIButtonType::UIMainMapBtn_Fixed));
    auto* map = home->systemButtonMap[MainUIButtonType::UIMainMapBtn_Fixed]->GetComponent<MapMainUIButtonLogic>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MapIcon_lock.Get(), nullptr);
    EXPECT_EQ(map->MapIcon_open_r1->gameObject().activeInHierarchy(), row.toOne);
    EXPECT_EQ(map->MapIcon_open_r2->gameObject().activeInHierarchy(), row.toTwo);
  }
  Models().userDataModel->userDataVo.curTownMapID = -1;
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

class RecipeAnimTest : public HomeButtonsTest {
 protected:
  // Slots with their icon and count children, under the home screen, in place of the layout's.
  void MakeSlots(int n) {
    home->RecipeAnimTran.clear();
    for (int i = 0; i < n; ++i) {
      engine::GameObject& slot = engine::GameObject::Create("Slot" + std::to_string(i), &home->transform(), true);
      slot.SetActive(false);
      engine::GameObject::Create("IconImage", &slot.transform(), true).AddComponent<engine::Image>();
      engine::GameObject::Create("NumText", &slot.transform(), true).AddComponent<engine::Text>();
      home->RecipeAnimTran.emplace_back(&slot.transform());
    }
  }
  engine::GameObject& Part(int slot, const char* name) { return home->RecipeAnimTran[slot]->Find(name)->gameObject(); }
  std::vector<int> newFunctions;
};

TEST_F(RecipeAnimTest, AStoryEndShowsTheIngredientsThenFliesThemIntoTheRecipeButton) {
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();  // the item rows
  }
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::GUIDE_OPEN_NEW_FUNCTION,
      Orv::EventListener::Forever([this](int, const engine::EventData& d) { newFunctions.push_back(d.AsInt()); }, "test.fn"));
  ASSERT_EQ(home->RecipeAnimTran.size(), 3u) << "the layout's three slots";
  home->foodPropList = {ItemVO(1001, 3), ItemVO(1002, 1)};
  Raise(UserEventType::END_STORY);
  EXPECT_EQ(Part(0, "NumText").GetComponent<engine::Text>()->text, "x3");
  EXPECT_EQ(Part(1, "NumText").GetComponent<engine::Text>()->text, "x1");
  EXPECT_FALSE(Part(2, "IconImage").activeSelf()) << "a slot without an item shows nothing";
  EXPECT_FALSE(Part(2, "NumText").activeSelf());
  EXPECT_FALSE(home->RecipeAnimTran[0]->gameObject().activeSelf()) << "the slots appear after 0.4 s";
  Step(5);
  EXPECT_TRUE(home->RecipeAnimTran[0]->gameObject().activeSelf());
  EXPECT_TRUE(home->RecipeAnimTran[1]->gameObject().activeSelf());
  EXPECT_FALSE(home->RecipeAnimTran[2]->gameObject().activeSelf());
  EXPECT_TRUE(newFunctions.empty()) << "while the enter clip plays";
  Step(6);
  EXPECT_EQ(newFunctions, (std::vector<int>{2})) << "the recipe book's new function after the clip";
  EXPECT_EQ(home->foodPropList.size(), 2u) << "one icon flight per item, 0.6 s apart, first";
  Step(14);
  EXPECT_TRUE(home->foodPropList.empty());
}

TEST_F(RecipeAnimTest, FewerSlotsThanItemsOrNoItemsShowNothing) {
  MakeSlots(1);
  home->foodPropList = {ItemVO(1001, 3), ItemVO(1002, 1)};
  Raise(UserEventType::END_STORY);
  Step(30);
  EXPECT_FALSE(home->RecipeAnimTran[0]->gameObject().activeSelf());
  EXPECT_EQ(home->foodPropList.size(), 2u) << "kept until a level's results come home";
  Raise(UserEventType::STAGE_TO_HOMESCENE_END, 1);
  EXPECT_TRUE(home->foodPropList.empty());
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(HomeButtonsTest, AStoryEndMarksTheSkinAnimationOnlyOnceTheSkinTutorialIsOpen) {
  GuideManager& guide = GuideManager::Instance();
  struct Case {
    bool open, marked;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open);
    guide.SetCosplayOpenState(c.open);
    guide.SetFinishCosplayAnim(false);
    Raise(UserEventType::END_STORY);
    EXPECT_EQ(guide.IsFinishCosplayAnim(), c.marked);
  }
  guide.SetCosplayOpenState(false);
  guide.SetFinishCosplayAnim(false);
}

}  // namespace
}  // namespace yelvo::test
