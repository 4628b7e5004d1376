// The guide's targets and overlays: what a target resolves to, the highlight's put-back, the touch mask's
// pass-through and its tap reports, the overlay commands, also when a guide is ended early, and the guide
// camera's canvas on screens of other shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "GuideTestSupport.h"
#include "UiCanvas.h"
#include "core/CustomEvent.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/skeletal/SkeletonData.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/app/Screen.h"
#include "engine/store/Files.h"
#include "engine/json/Json.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "core/StoryDataManager.h"
#include "town/ITownSlotItem.h"
#include "town/SlotMonoList.h"
#include "platform/ABTestManager.h"
#include "platform/SDKManager.h"
#include "core/GameConst.h"
#include "core/Display.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/FitScreen.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "story/commands/GuideOverlayCmds.h"
#include "story/tutorial/BanOperationLogic.h"
#include "story/tutorial/GuideOverlays.h"
#include "engine/render/SpriteRenderer.h"
#include "town/SlotTouchMono.h"
#include "town/TownCamera.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryCamera.h"
#include "engine/render/Camera.h"

namespace yelvo::test {
namespace {

// Counts the pointer events that reach its object.
class TapProbe : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
 public:
  void OnPointerDown(engine::PointerEventData&) override { ++downs; }
  void OnPointerUp(engine::PointerEventData&) override { ++ups; }
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
  int downs = 0, ups = 0, clicks = 0;
};

GuideObjectData Target(GuideObjectType type, const std::string& name) {
  GuideObjectData t;
  t.Type = static_cast<int>(type);
  t.Name = name;
  return t;
}

class GuideOverlaysTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    engine::Screen::SetSize(640, 1136);
    const UiSpace space = CreateMainUiSpace();
    canvas = space.canvas;
    canvas->gameObject().AddComponent<engine::GraphicRaycaster>();
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    Orv::ViewManager::Instance().InitViewManager(canvas, &engine::GameObject::Create("GameRoot"));
    panel = &engine::GameObject::Create("Panel", &Orv::ViewManager::Instance().normal->transform(), true);
    button = &Box("OkBtn", *panel, {0, -200});
    button->AddComponent<engine::Button>();
    engine::GameObject::Create("Label", &button->transform(), true).AddComponent<engine::Image>().raycastTarget = false;
    other = &Box("Other", *panel, {0, 300});
    Start({}, {});
    Step(2);
  }
  engine::GameObject& Box(const char* name, engine::GameObject& parent, engine::Vector2 pos) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent.transform(), true);
    go.rectTransform()->set_sizeDelta({160, 80});
    go.rectTransform()->set_anchoredPosition(pos);
    go.AddComponent<engine::Image>();
    go.AddComponent<TapProbe>();
    return go;
  }
  // Three letters in a row for a finger to walk over, one unit apart.
  static std::vector<engine::GameObject*> WheelLetters() {
    std::vector<engine::GameObject*> letters;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& l = engine::GameObject::Create("Letter" + std::to_string(i));
      l.transform().set_position({static_cast<float>(i), 1, 0});
      letters.push_back(&l);
    }
    return letters;
  }
  // A tap at the screen point of a design position (the canvas centre is the screen centre).
  void TapAt(engine::Vector2 design) {
    const engine::Vector2 p{320 + design.x, 568 + design.y};
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    Step();
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Step();
  }
  int GuideClicks() const { return guideClicks; }
  void CountGuideClicks() {
    Orv::EventManager::Instance().AddEventListener(
        static_cast<int>(UserEventType::GUIDE_CLICK),
        Orv::EventListener::Forever([this](int, const engine::EventData&) { ++guideClicks; }, "test.guideClick"));
  }
  InterceptViewLogic& Mask() { return *Guide().InterceptView(); }

  engine::Canvas* canvas = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* button = nullptr;
  engine::GameObject* other = nullptr;
  int guideClicks = 0;
};

TEST_F(GuideOverlaysTest, TargetsResolveToTheirObjects) {
  engine::GameObject& slotAnchor = engine::GameObject::Create("Slot_12");
  PutSlotAnchor(12, slotAnchor);
  Guide().GuideSlotId = 12;
  struct Case {
    const char* name;
    GuideObjectData target;
    engine::GameObject* want;
  } cases[] = {
      {"a UI object by name", Target(GuideObjectType::UI, "OkBtn"), button},
      {"a UI object by path", Target(GuideObjectType::UI, "Panel/OkBtn/Label"), button->GetChild(0)},
      {"a missing UI object", Target(GuideObjectType::UI, "Nowhere"), nullptr},
      {"a slot by id", Target(GuideObjectType::GameObject, "12"), &slotAnchor},
      {"a slot without anchor", Target(GuideObjectType::GameObject, "13"), nullptr},
      {"a slot id that is no number", Target(GuideObjectType::GameObject, "twelve"), nullptr},
      {"the guide's current slot", Target(GuideObjectType::BuildedSlot, "0"), &slotAnchor},
      {"a word without a level", Target(GuideObjectType::Word, "cat"), nullptr},
      {"a gameplay type without a level", Target(GuideObjectType::GamePlayType, "2"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto found = Guide().GetGuideGameObject(c.target);
    if (!c.want) {
      EXPECT_TRUE(found.empty());
    } else {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0], c.want);
    }
  }
  // The challenge's spotlight name stands for the step count or the timer by the challenge's A/B group.
  engine::GameObject& steps = engine::GameObject::Create("LimitStepCount");
  engine::GameObject& timer = engine::GameObject::Create("TimeLimit");
  const int group = ABTestManager::ChallengeABTestTag();
  for (auto [tag, want] : {std::pair{1, &steps}, std::pair{2, &timer}}) {
    SCOPED_TRACE(tag);
    ABTestManager::SetChallengeABTestTag(tag);
    const auto found = Guide().GetGuideGameObject(Target(GuideObjectType::UI, "ChallengeSpotlight"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], want);
  }
  ABTestManager::SetChallengeABTestTag(group);
}

TEST_F(GuideOverlaysTest, TheHighlightPutsEachObjectBackWhereItWas) {
  HighlightViewLogic& h = *Guide().HighlightView();
  engine::GameObject& slot = engine::GameObject::Create("Slot_3");
  slot.set_layer(0);
  PutSlotAnchor(3, slot);
  GuideObjectData ok = Target(GuideObjectType::UI, "OkBtn");
  ok.isSaveIndex = true;
  const int index = button->transform().GetSiblingIndex();
  const engine::Vector3 pos = button->transform().localPosition();
  const int layer = button->layer();
  h.AddHighlight(ok);
  h.AddHighlight(ok);  // once only
  h.AddHighlight(Target(GuideObjectType::GameObject, "3"));
  ASSERT_EQ(h.HighlightList.size(), 2u);
  EXPECT_EQ(button->parent(), &h.gameObject());
  EXPECT_EQ(button->layer(), HighlightViewLogic::kUiLayer);
  EXPECT_EQ(slot.layer(), HighlightViewLogic::kGuideLayer);
  EXPECT_EQ(slot.parent(), nullptr) << "a slot stays where it is";
  h.HideHighlight();
  EXPECT_TRUE(h.HighlightList.empty());
  EXPECT_EQ(button->parent(), panel);
  EXPECT_EQ(button->transform().GetSiblingIndex(), index);
  EXPECT_EQ(button->transform().localPosition().y, pos.y);
  EXPECT_EQ(button->layer(), layer);
  EXPECT_EQ(slot.layer(), 0);

  // An object destroyed while lifted is skipped when the rest are put back.
  h.AddHighlight(Target(GuideObjectType::UI, "Other"));
  h.AddHighlight(ok);
  engine::DestroyImmediate(other);
  h.HideHighlight();
  EXPECT_EQ(button->parent(), panel);
}

// A lifted slot's tree goes back object by object: its figure, effect and touch shape each on their own
// layer (not all on the slot's), a figure that walked off the slot while lifted too (left on the guide's
// layer, the guide's camera would draw it over the home's screen), and what came into the tree while
// lifted and took the guide's layer onto the slot's.
TEST_F(GuideOverlaysTest, TheHighlightPutsEachPartOfASlotBackOnItsOwnLayer) {
  HighlightViewLogic& h = *Guide().HighlightView();
  constexpr int kTownView = 8, kCharacter = 11, kTownEffect = 12, kTownTouch = 18;
  engine::GameObject& slot = engine::GameObject::Create("Slot_4");
  slot.set_layer(kTownView);
  PutSlotAnchor(4, slot);
  auto part = [](const char* name, engine::GameObject& parent, int layer) -> engine::GameObject& {
    engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
    go.set_layer(layer);
    return go;
  };
  engine::GameObject& vendor = part("Vendor", slot, kCharacter);
  engine::GameObject& arm = part("Arm", vendor, kCharacter);
  engine::GameObject& sparkle = part("Sparkle", slot, kTownEffect);
  engine::GameObject& touch = part("Touch", slot, kTownTouch);
  engine::GameObject& walker = part("Walker", slot, kCharacter);
  h.AddHighlight(Target(GuideObjectType::GameObject, "4"));
  for (engine::GameObject* go : {&slot, &vendor, &arm, &sparkle, &touch, &walker})
    EXPECT_EQ(go->layer(), HighlightViewLogic::kGuideLayer) << go->name() << " lifted";
  walker.transform().SetParent(nullptr, true);  // walks off into the town
  engine::GameObject& late = part("Late", slot, HighlightViewLogic::kGuideLayer);
  h.HideHighlight();
  const std::pair<engine::GameObject*, int> want[] = {{&slot, kTownView},       {&vendor, kCharacter},
                                                      {&arm, kCharacter},       {&sparkle, kTownEffect},
                                                      {&touch, kTownTouch},     {&walker, kCharacter},
                                                      {&late, kTownView}};
  for (const auto& [go, layer] : want) EXPECT_EQ(go->layer(), layer) << go->name() << " put back";
}

TEST_F(GuideOverlaysTest, TheTouchMaskPassesTapsOnlyToAllowedObjects) {
  CountGuideClicks();
  Guide().mInterceptView->SetActive(true);
  Mask().AddTouchObject(Target(GuideObjectType::UI, "OkBtn"));
  EXPECT_EQ(Mask().TouchGameObject.size(), 2u) << "the allowed object and its child";
  TapAt({0, -200});
  const TapProbe& ok = *button->GetComponent<TapProbe>();
  EXPECT_EQ(ok.downs, 1);
  EXPECT_EQ(ok.ups, 1);
  EXPECT_EQ(ok.clicks, 1);
  EXPECT_EQ(GuideClicks(), 0) << "a tap on an allowed button is no tap elsewhere";
  guideClicks = 0;
  TapAt({0, 300});
  EXPECT_EQ(other->GetComponent<TapProbe>()->downs, 0) << "an object that is not allowed gets nothing";
  EXPECT_EQ(GuideClicks(), 1);
}

// Reported on its pointer-down, a tap with nothing allowed is not reported again by its click: two touch
// waits in a row need two taps.
TEST_F(GuideOverlaysTest, ATapWithNothingAllowedIsReportedOnce) {
  CountGuideClicks();
  Guide().mInterceptView->SetActive(true);
  TapAt({0, 300});
  EXPECT_EQ(GuideClicks(), 1);
  TapAt({0, 300});
  EXPECT_EQ(GuideClicks(), 2);
  EXPECT_EQ(other->GetComponent<TapProbe>()->downs, 0);
}

TEST_F(GuideOverlaysTest, SlotsCountOnlyWhileTheMaskIsUp) {
  engine::GameObject& slot = engine::GameObject::Create("Slot_4");
  PutSlotAnchor(4, slot);
  Mask().AddTocuhSlot(4);
  Mask().AddTocuhSlot(4);
  EXPECT_EQ(Mask().TouchSlot.size(), 1u);
  EXPECT_FALSE(Mask().SlotIsTouch(&slot));
  Guide().mInterceptView->SetActive(true);
  EXPECT_TRUE(Mask().SlotIsTouch(&slot));
  Mask().HideIntercept();
  EXPECT_FALSE(Mask().SlotIsTouch(&slot));
  EXPECT_TRUE(Mask().TouchSlot.empty());
}

class GuideOverlayCmdsTest : public GuideOverlaysTest {
 protected:
  void Play(const std::string& script) {
    GuideData r = Row(1, "G", GuideStartType::WindowPop);
    r.WindowPopName = "V";
    Guide().mGuideList.list = {r};
    scripts["G"] = script;
    Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
    ASSERT_TRUE(Guide().IsPlayGuide());
  }
  Orv::ICommand& Cmd(size_t i) { return *Guide().playCmd->GetCmdList().at(i); }
};

TEST_F(GuideOverlayCmdsTest, FingersFinishOnceTheFirstFingerHasAppeared) {
  struct Case {
    const char* name;
    const char* data;
    int frames;  // until the command finishes: the fade-in is 0.2 s
    int warnings;
  } cases[] = {
      {"one target", R"({"ObjectDatas":[{"Name":"OkBtn"}],"FingerDatas":[{"Type":2}]})", 2, 0},
      {"the first target missing", R"({"ObjectDatas":[{"Name":"Nowhere"},{"Name":"OkBtn"}],"FingerDatas":[{},{}]})", 0, 0},
      {"only the first finger counts", R"({"ObjectDatas":[{"Name":"OkBtn"},{"Name":"Nowhere"}],"FingerDatas":[{},{}]})", 2, 0},
      {"no target at all", R"({"ObjectDatas":[],"FingerDatas":[]})", 0, 0},
      {"fewer fingers than targets", R"({"ObjectDatas":[{"Name":"OkBtn"},{"Name":"Other"}],"FingerDatas":[{}]})", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LogCounter warnings(engine::LogType::Warning);
    Play(std::string("SetFingerCmd:") + c.data + "\nAwaitTouchCmd\n");
    int frames = 0;
    while (Cmd(0).State() != Orv::CommandState::Finish && frames < 20) {
      Step(1, 0.1f);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(warnings.count, c.warnings);
  }
}

TEST_F(GuideOverlayCmdsTest, AnEndedGuideLeavesNoOverlayUpAndNoWordBan) {
  std::vector<bool> bans;
  Orv::EventManager::Instance().AddEventListener(
      static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION),
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { bans.push_back(d.AsBool()); }, "test.ban"));
  Play("OpenTouchMaskCmd\nSetTouchObjectCmd:{\"ObjectDatas\":[{\"Name\":\"OkBtn\"},{\"Type\":1,\"Name\":\"x\"}]}\n"
       "SetHighlightCmd:{\"ObjectDatas\":[{\"Name\":\"OkBtn\"}]}\nOpenCrossMaskCmd\n"
       "ChaSpeakCmd:{\"TextKey\":\"guide_hello\",\"ChaType\":\"TEXTANDBTN\"}\n"
       "OpenSpotlightCmd:{\"ObjectDatas\":[{\"Name\":\"OkBtn\",\"SpotType\":1}]}\nAwaitTouchCmd\n");
  Step(7);  // the speech box pops in (0.6 s) before the spotlight opens
  EXPECT_TRUE(Guide().mInterceptView->activeSelf());
  EXPECT_EQ(Mask().TouchGameObject.size(), 4u)
      << "OkBtn and its label, the speech box's got-it button and its caption; the slot named by no number is ignored";
  EXPECT_EQ(button->parent(), &Guide().HighlightView()->gameObject());
  EXPECT_EQ(Guide().DialogueView()->shownKey, "guide_hello");
  EXPECT_FALSE(Guide().SpotlightView()->isHide);
  EXPECT_EQ(bans, (std::vector<bool>{true}));
  Guide().FinishCmd();
  EXPECT_FALSE(Guide().mInterceptView->activeSelf());
  EXPECT_TRUE(Mask().TouchGameObject.empty());
  EXPECT_EQ(button->parent(), panel) << "the highlighted button is back";
  EXPECT_EQ(Guide().DialogueView()->shownKey, "");
  EXPECT_TRUE(Guide().SpotlightView()->isHide);
  EXPECT_EQ(bans, (std::vector<bool>{true, false})) << "the guide's word ban is lifted";
  EXPECT_TRUE(Orv::ViewManager::Instance().backPressedActive);
}

// A guide that darkens the screen without a touch mask (the first level's swipe) leaves nothing in the dark
// to tap: a counter under the darkening opened its window over the guide. The hole stays open, and a
// hidden darkening takes nothing.
TEST_F(GuideOverlayCmdsTest, ASpotlightTakesTheTapsItDarkensAndLetsItsHoleAndItsEndThrough) {
  Play("OpenSpotlightCmd:{\"ObjectDatas\":[{\"Name\":\"OkBtn\",\"SpotType\":1}]}\n"
       "AwaitCrossWordCmd:{\"Crossword\":\"cat\"}\n");
  Step(7);  // the hole closes in on the button (0.55 s)
  ASSERT_FALSE(Guide().SpotlightView()->isHide);
  const TapProbe& ok = *button->GetComponent<TapProbe>();
  const TapProbe& dark = *other->GetComponent<TapProbe>();
  TapAt({0, 300});
  EXPECT_EQ(dark.downs, 0) << "an object in the dark";
  TapAt({0, -200});
  EXPECT_EQ(ok.clicks, 1) << "the object in the hole";
  Guide().SpotlightView()->HideSpotlight({});
  Step(6);  // its fade (0.5 s)
  TapAt({0, 300});
  EXPECT_EQ(dark.clicks, 1) << "once the darkening has gone";
}

TEST_F(GuideOverlayCmdsTest, TheCloseCommandsPutTheirOverlayDownWhenEndedEarly) {
  Play("SetHighlightCmd:{\"ObjectDatas\":[{\"Name\":\"OkBtn\"}]}\nAwaitTouchCmd\nCloseHighlightCmd\nCloseChaSpeakCmd\n");
  auto& closeHighlight = Cmd(2);
  Guide().playCmd->Finish();
  EXPECT_EQ(closeHighlight.State(), Orv::CommandState::Finish);
  EXPECT_EQ(button->parent(), panel);
}

TEST_F(GuideOverlayCmdsTest, AGuideEndsCleanlyWhenItsTargetOrItsViewIsGone) {
  struct Case {
    const char* name;
    const char* script;
    std::function<void()> then;
  } cases[] = {
      {"a touch target that is not there",
       "OpenTouchMaskCmd\nSetTouchObjectCmd:{\"ObjectDatas\":[{\"Name\":\"TaskBtn\"}]}\nAwaitButtonClickCmd:{\"ButtonName\":\"TaskBtn\"}\n",
       [] {}},
      {"the guide's view closes",
       "OpenTouchMaskCmd\nSetTouchObjectCmd:{\"ObjectDatas\":[{\"Name\":\"OkBtn\"}]}\nAwaitButtonClickCmd:{\"ButtonName\":\"OkBtn\"}\n",
       [] { Raise(Orv::EventManager::EVENT_CLOSE_VIEW, "V(Clone)"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LogCounter quiet(engine::LogType::Warning);
    GuideData r = Row(1, "G", GuideStartType::WindowPop);
    r.WindowPopName = "V";
    Guide().mGuideList.list = {r};
    scripts["G"] = c.script;
    Raise(Orv::EventManager::EVENT_SHOW_VIEW, "V");
    c.then();
    EXPECT_FALSE(Guide().IsPlayGuide());
    EXPECT_FALSE(Guide().mInterceptView->activeSelf());
    EXPECT_TRUE(Orv::ViewManager::Instance().backPressedActive);
    CountGuideClicks();
    TapAt({0, 300});
    EXPECT_EQ(other->GetComponent<TapProbe>()->downs, 1) << "taps reach the screen again";
    EXPECT_EQ(GuideClicks(), 0);
  }
}

// A touch target that is not there adds nothing: the guide goes on while the command lets another
// target through (only a command that lets nothing through ends it, above).
TEST_F(GuideOverlayCmdsTest, AMissingTouchTargetBesideOneThatIsThereAddsNothing) {
  LogCounter quiet(engine::LogType::Warning);
  Play("OpenTouchMaskCmd\nSetTouchObjectCmd:{\"ObjectDatas\":[{\"Name\":\"TaskBtn\"},{\"Name\":\"OkBtn\"}]}\n"
       "AwaitTouchCmd\n");
  EXPECT_TRUE(Guide().IsPlayGuide());
  EXPECT_TRUE(Guide().mInterceptView->activeSelf());
  EXPECT_EQ(Mask().TouchGameObject.size(), 2u) << "OkBtn and its label";
  TapAt({0, -200});
  EXPECT_EQ(button->GetComponent<TapProbe>()->downs, 1) << "the button that is there takes its tap";
  TapAt({0, 300});
  EXPECT_EQ(other->GetComponent<TapProbe>()->downs, 0);
}

// CloseFingerCmd waits while a single finger shrinks away (0.2 s); several fingers, or one whose target has
// gone, go at once. Frames are counted from the one the fingers appeared in: CloseFingerCmd starts on the
// next, and the tween clock steps in that frame too.
TEST_F(GuideOverlayCmdsTest, CloseFingerFinishesWhenItsFingersHaveGone) {
  struct Case {
    const char* name;
    const char* fingers;
    bool dropTarget;  // the finger's target ("Other") goes once the finger has appeared
    int frames;
  } cases[] = {
      {"one finger", R"({"ObjectDatas":[{"Name":"OkBtn"}],"FingerDatas":[{}]})", false, 2},
      {"two fingers", R"({"ObjectDatas":[{"Name":"OkBtn"},{"Name":"Other"}],"FingerDatas":[{},{}]})", false, 1},
      {"one finger whose target has gone", R"({"ObjectDatas":[{"Name":"Other"}],"FingerDatas":[{}]})", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Play(std::string("SetFingerCmd:") + c.fingers + "\nCloseFingerCmd\nAwaitTouchCmd\n");
    for (int i = 0; i < 20 && Cmd(0).State() != Orv::CommandState::Finish; ++i) Step(1, 0.1f);
    ASSERT_EQ(Cmd(0).State(), Orv::CommandState::Finish);
    if (c.dropTarget) engine::DestroyImmediate(other);
    int frames = 0;
    while (Cmd(1).State() != Orv::CommandState::Finish && frames < 20) {
      Step(1, 0.1f);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_TRUE(Guide().FingerView()->FingerObj.empty());
    EXPECT_EQ(button->FindDeep("GuideFinger"), nullptr);
  }
}

// The pack's guides that point at a button with a speech box: the tap on the button is the player's answer,
// and what it opens (the task panel, a booster's use) comes at once, so the box goes with the tap: its hide
// starts in the frame after the click and it is gone once its shrink (0.1667 s) has run, not after the
// finger's shrink has run first.
TEST_F(GuideOverlayCmdsTest, ThePacksButtonGuidesPutTheirSpeechBoxAwayWithTheTap) {
  struct Case {
    const char* script;
    std::vector<const char*> targets;  // what the script points at
    const char* clicked;
  } cases[] = {
      {"Guide_2_001", {"TaskBtn"}, "TaskBtn"},
      {"Guide_5_001", {"Tishi"}, "Tishi"},
      {"Guide_5_002", {"Shandian"}, "Shandian"},
      {"Guide_5_004", {"Shouzhi"}, "Shouzhi"},
      {"Guide_5_006", {"ComboBtn"}, "ComboBtn"},
      {"Guide_5_017", {"GuideTakeawayHeadNode"}, "ContentNode"},
  };
  constexpr float kFrame = 1.0f / 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    TearDown();
    SetUp();
    LogCounter quiet(engine::LogType::Warning);
    for (const char* name : c.targets) Box(name, *panel, {0, 100}).AddComponent<engine::Button>();
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR "/data/Guide/") + c.script + ".txt", text));
    Play(text);
    DialogueViewLogic& speech = *Guide().DialogueView();
    auto boxes = [&] {
      return std::count_if(speech.ChaDialog.begin(), speech.ChaDialog.end(), [](const auto& h) { return h.Get() != nullptr; });
    };
    Step(30, 0.1f);  // the box and the finger are up; the script waits for the button
    ASSERT_TRUE(Guide().IsPlayGuide());
    ASSERT_EQ(boxes(), 1);
    const size_t asked = speech.calls.size();
    Raise(Orv::EventManager::EVENT_CLICK_BUTTON, std::string(c.clicked));
    Step(1, kFrame);
    const bool hiding = std::find(speech.calls.begin() + static_cast<long>(asked), speech.calls.end(), "HideDialogue") != speech.calls.end();
    EXPECT_TRUE(hiding) << "the box's hide starts with the frame after the tap";
    int frames = 1;
    while (boxes() > 0 && frames < 60) {
      Step(1, kFrame);
      ++frames;
    }
    EXPECT_LE(frames, 12) << "the box is gone once its own shrink has run";
    Step(30, kFrame);
    EXPECT_FALSE(Guide().IsPlayGuide()) << "the script still ends";
    EXPECT_TRUE(Guide().FingerView()->FingerObj.empty());
    EXPECT_FALSE(Guide().mInterceptView->activeSelf());
  }
}

// The view a guide was started on closes while every overlay is up and the town is held still: the guide
// ends, nothing it put up stays, and every input works again.
TEST_F(GuideOverlayCmdsTest, AViewClosedUnderAGuideEndsItAndGivesEveryInputBack) {
  LogCounter quiet(engine::LogType::Warning);
  std::vector<bool> bans;
  Orv::EventManager::Instance().AddEventListener(
      static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION),
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { bans.push_back(d.AsBool()); }, "test.ban"));
  engine::GameObject& slot = engine::GameObject::Create("Slot_8");
  PutSlotAnchor(8, slot);
  // The town camera beside the story manager's story camera is the one whose touch the guide holds.
  engine::GameObject& cameraObject = engine::GameObject::Create("town_camera");
  cameraObject.AddComponent<engine::Camera>();
  VxStoryManager::Instance().m_storyCamera = &cameraObject.AddComponent<StoryCamera>();
  TownCamera& town = cameraObject.AddComponent<TownCamera>();
  town.SetTouchVisible(true);
  Play("OpenTouchMaskCmd\nSetTouchObjectCmd:{\"ObjectDatas\":[{\"Name\":\"OkBtn\"}]}\n"
       "SetHighlightCmd:{\"ObjectDatas\":[{\"Name\":\"OkBtn\"}]}\nOpenCrossMaskCmd\nSetFocusSlotCmd:{\"slotId\":8}\n"
       "SetFingerCmd:{\"ObjectDatas\":[{\"Name\":\"OkBtn\"}],\"FingerDatas\":[{\"Type\":2,\"IsPlayMoveAnim\":true}]}\n"
       "ChaSpeakCmd:{\"TextKey\":\"guide_hello\"}\n"
       "OpenSpotlightCmd:{\"ObjectDatas\":[{\"Name\":\"OkBtn\"}]}\nAwaitButtonClickCmd:{\"ButtonName\":\"OkBtn\"}\n"
       "CloseFingerCmd\nCloseTouchMaskCmd\nSaveGuideCmd:{\"GuideName\":\"G\"}\n");
  for (int i = 0; i < 10; ++i) Step(1, 0.1f);
  ASSERT_TRUE(Guide().IsPlayGuide());
  ASSERT_EQ(Guide().FingerView()->FingerObj.size(), 1u);
  ASSERT_FALSE(Guide().townTouchVisible);
  EXPECT_FALSE(town._isTouchVisible);
  ASSERT_EQ(button->parent(), &Guide().HighlightView()->gameObject());

  Raise(Orv::EventManager::EVENT_CLOSE_VIEW, "V(Clone)");
  EXPECT_FALSE(Guide().IsPlayGuide()) << "the guide ended";
  EXPECT_FALSE(Guide().mGuideModel.IsFinish("G")) << "ended, not finished";
  EXPECT_FALSE(Guide().mInterceptView->activeSelf()) << "the touch mask is down";
  EXPECT_TRUE(Guide().HighlightView()->HighlightList.empty());
  EXPECT_EQ(button->parent(), panel) << "the highlighted button is back in place";
  EXPECT_EQ(button->layer(), other->layer());
  EXPECT_TRUE(Guide().FingerView()->FingerObj.empty()) << "no finger";
  EXPECT_EQ(button->FindDeep("GuideFinger"), nullptr);
  EXPECT_TRUE(Guide().SpotlightView()->isHide) << "the spotlight fades out";
  EXPECT_EQ(Guide().DialogueView()->shownKey, "") << "no speech box";
  EXPECT_EQ(bans, (std::vector<bool>{true, false})) << "the word ban is lifted";
  EXPECT_TRUE(Guide().townTouchVisible) << "the town takes touches";
  EXPECT_TRUE(town._isTouchVisible);
  EXPECT_TRUE(Orv::ViewManager::Instance().backPressedActive) << "the back key works";
  ASSERT_NE(engine::EventSystem::current(), nullptr);
  EXPECT_TRUE(engine::EventSystem::current()->isActiveAndEnabled()) << "the UI takes events";
  for (int i = 0; i < 10; ++i) Step(1, 0.1f);  // nothing left running brings an overlay back
  EXPECT_TRUE(Guide().FingerView()->FingerObj.empty());
  CountGuideClicks();
  TapAt({0, 300});
  EXPECT_EQ(other->GetComponent<TapProbe>()->downs, 1) << "taps reach the screen again";
  TapAt({0, -200});
  EXPECT_EQ(button->GetComponent<TapProbe>()->downs, 1);
  EXPECT_EQ(GuideClicks(), 0);
}

TEST_F(GuideOverlayCmdsTest, TheBanViewBlocksDrawingForItsTime) {
  std::vector<bool> bans;
  Orv::EventManager::Instance().AddEventListener(
      static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION),
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { bans.push_back(d.AsBool()); }, "test.ban"));
  auto data = std::make_shared<BanOperationData>();
  data->count = 5;
  ASSERT_NE(Orv::ViewManager::Instance().ShowView<BanOperationLogic>(data, Orv::ViewManager::ViewLayer::POP), nullptr);
  EXPECT_EQ(bans, (std::vector<bool>{true}));
  auto frames = [](int n) {  // the scene entry's scheduler step is the test's here
    for (int i = 0; i < n; ++i) {
      Step(1, 0.1f);
      Orv::TimeManager::Instance().Update(0.1f);
    }
  };
  frames(9);
  EXPECT_EQ(bans.size(), 1u) << "still banned after 0.9 s";
  frames(3);
  EXPECT_EQ(bans, (std::vector<bool>{true, false}));
  EXPECT_EQ(engine::GameObject::FindGlobal("BanOperation(Clone)"), nullptr);
}

TEST_F(GuideOverlayCmdsTest, OpeningAViewWithoutAnOpeningAnimationFinishesWhenItHasOpened) {
  Play("OpenWindowCmd:{\"WindowName\":\"BanOperation\"}\nAwaitTouchCmd\n");
  EXPECT_NE(engine::GameObject::FindGlobal("BanOperation(Clone)"), nullptr);
  EXPECT_EQ(Cmd(0).State(), Orv::CommandState::Execute);
  for (int i = 0; i < 3; ++i) {  // the view manager announces it on its scheduler, 0.1 s later
    Step(1, 0.1f);
    Orv::TimeManager::Instance().Update(0.1f);
  }
  EXPECT_EQ(Cmd(0).State(), Orv::CommandState::Finish);
}

TEST_F(GuideOverlayCmdsTest, SlotCommandsUseTheGuidesSlotForZero) {
  // Slot 8 (the guide's) with a camera point; slot 5 with a slot object that can glint.
  engine::GameObject& eight = engine::GameObject::Create("Slot_8");
  eight.transform().set_position({4, 2, 0});
  engine::GameObject::Create("CameraMovePos", &eight.transform()).transform().set_localPosition({1, 1, 0});
  PutSlotAnchor(8, eight);
  engine::GameObject& five = engine::GameObject::Create("Slot_5");
  engine::GameObject& look = engine::GameObject::Create("r2_cafe_1", &five.transform());
  look.AddComponent<engine::SpriteRenderer>();
  SlotTouchMono& touch = look.AddComponent<SlotTouchMono>();
  touch.slotID = 5;
  PutSlotAnchor(5, five);
  Guide().GuideSlotId = 8;
  Play("SetFocusSlotCmd:{\"slotId\":0}\nSetGlintingSlotCmd:{\"slotId\":5}\nAwaitTouchCmd\n");
  for (int i = 0; i < 8; ++i) Step(1, 0.1f);
  const engine::Vector3 cam = Guide().GuideCamera->transform().position();
  EXPECT_NEAR(cam.x, 5, 1e-4) << "the guide camera went to slot 8's camera point";
  EXPECT_NEAR(cam.y, 3, 1e-4);
  EXPECT_TRUE(touch.glinting) << "slot 5 glints";
  EXPECT_FALSE(Guide().townTouchVisible) << "the town's touch stays off while the guide looks at the slot";
}

// The finger is a canvas of its own, which a camera draws only when it takes the finger's layer: on a
// target under a canvas it goes on the layer of the canvas that draws the target (a layout names the
// layer on its root only, its objects stay on the default one), elsewhere on the target's own.
TEST_F(GuideOverlaysTest, AFingerGoesOnTheLayerItsTargetIsDrawnOn) {
  engine::GameObject& sorted = engine::GameObject::Create("Sorted", &panel->transform(), true);
  sorted.set_layer(HighlightViewLogic::kGuideLayer);
  sorted.AddComponent<engine::Canvas>().overrideSorting = true;
  Box("InSorted", sorted, {0, 0});
  engine::GameObject::Create("TownThing").set_layer(8);
  ASSERT_EQ(button->layer(), 0) << "made without a layer, as a layout's inner object";
  struct Case {
    const char* name;
    const char* target;
    int layer;
  } cases[] = {
      {"under the main canvas", "OkBtn", canvas->gameObject().layer()},
      {"under a canvas sorted on its own", "InSorted", HighlightViewLogic::kGuideLayer},
      {"outside every canvas", "TownThing", 8},
  };
  FingerViewLogic& view = *Guide().FingerView();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.ClearFingers();
    ASSERT_TRUE(view.ShowFinger(FingerData{}, Target(GuideObjectType::UI, c.target), {}, 0));
    EXPECT_EQ(view.FingerObj.back().FingerObject->layer(), c.layer);
  }
}

// Every finger a guide of the data pack shows on a UI object touches it with its tip (the picture's
// top-left corner), whatever its angle and distance: shown through the overlay on a small button (40 x 40,
// smaller than any the guides name) in place of the named one. A finger whose step moves it beside the
// button's middle (to leave its words readable) is checked at the middle with that move taken away, and the
// move stays within 30 units of the middle, or within the larger room a wide button named below leaves.
// A walking finger stands on its letters.
TEST_F(GuideOverlaysTest, EveryGuidesFingerTipIsOnItsTarget) {
  // The first task's start button is 220 x 86 with its price left of the middle: its finger stands right of
  // the price, 44 units from the middle, still well inside the button.
  const std::map<std::string, float> widerRoom = {{"taskItem/node/btn_starNode/starBtn", 44.0f}};
  engine::GameObject& small = Box("SmallBtn", *panel, {-100, 100});
  small.rectTransform()->set_sizeDelta({40, 40});
  FingerViewLogic& view = *Guide().FingerView();
  int fingers = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(YELVO_SOURCE_DIR) / "data" / "Guide")) {
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(file.path().string(), text));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const std::string cmd = "SetFingerCmd:";
      if (line.rfind(cmd, 0) != 0) continue;
      Orv::SetFingerData step;
      ASSERT_TRUE(engine::json::FromJsonOverwrite(line.substr(cmd.size()), step)) << file.path();
      for (size_t i = 0; i < step.ObjectDatas.size() && i < step.FingerDatas.size(); ++i) {
        FingerData data = step.FingerDatas[i];
        if (step.ObjectDatas[i].Type != static_cast<int>(GuideObjectType::UI) || data.IsPlayMoveAnim) continue;
        const auto room = widerRoom.find(step.ObjectDatas[i].Name);
        EXPECT_LE(std::max(std::fabs(data.offset.x), std::fabs(data.offset.y)), room == widerRoom.end() ? 30.0f : room->second)
            << file.path().filename().string() << " moves its finger off " << step.ObjectDatas[i].Name;
        data.offset = {};
        SCOPED_TRACE(file.path().filename().string() + " on " + step.ObjectDatas[i].Name);
        ++fingers;
        view.ClearFingers();
        ASSERT_TRUE(view.ShowFinger(data, Target(GuideObjectType::UI, "SmallBtn"), {}, 0));
        engine::Canvas::ForceUpdateCanvases();
        auto* finger = dynamic_cast<engine::RectTransform*>(&view.FingerObj.back().FingerObject->transform());
        ASSERT_NE(finger, nullptr);
        engine::Vector3 picture[4], target[4];
        finger->GetWorldCorners(picture);
        small.rectTransform()->GetWorldCorners(target);
        const engine::Vector3 tip = picture[1];
        EXPECT_TRUE(tip.x >= target[0].x && tip.x <= target[2].x && tip.y >= target[0].y && tip.y <= target[2].y)
            << "tip at (" << tip.x << "," << tip.y << "), the target (" << target[0].x << "," << target[0].y << ")-("
            << target[2].x << "," << target[2].y << ")";
      }
    }
  }
  EXPECT_GE(fingers, 7) << "the guides' fingers on buttons";
}

// A guide that lets the player tap one thing points its finger at that thing: while a finger is up, the
// objects a step allows under the touch mask are the ones its finger names.
TEST_F(GuideOverlaysTest, EveryGuidesFingerPointsAtWhatItLetsThePlayerTap) {
  int steps = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(YELVO_SOURCE_DIR) / "data" / "Guide")) {
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(file.path().string(), text));
    std::istringstream lines(text);
    std::vector<std::string> pointedAt;
    for (std::string line; std::getline(lines, line);) {
      const std::string finger = "SetFingerCmd:", touch = "SetTouchObjectCmd:";
      if (line.rfind("CloseFingerCmd", 0) == 0) pointedAt.clear();
      if (line.rfind(finger, 0) == 0) {
        Orv::SetFingerData step;
        ASSERT_TRUE(engine::json::FromJsonOverwrite(line.substr(finger.size()), step)) << file.path();
        pointedAt.clear();
        for (const GuideObjectData& o : step.ObjectDatas) pointedAt.push_back(o.Name);
      }
      if (line.rfind(touch, 0) != 0 || pointedAt.empty()) continue;
      Orv::SetTouchObjectData step;
      ASSERT_TRUE(engine::json::FromJsonOverwrite(line.substr(touch.size()), step)) << file.path();
      ++steps;
      for (const GuideObjectData& o : step.ObjectDatas)
        EXPECT_TRUE(std::find(pointedAt.begin(), pointedAt.end(), o.Name) != pointedAt.end())
            << file.path().filename().string() << " lets the player tap " << o.Name << " while its finger points elsewhere";
    }
  }
  EXPECT_GE(steps, 5) << "the guides' taps under a finger";
}

// A finger fades in over 0.2 s and tells its command when the fade is over; hidden alone it shrinks away
// over 0.2 s before it goes (a finger shown meanwhile stays), while several go at once.
TEST_F(GuideOverlaysTest, AFingerFadesInAndOneHiddenAloneShrinksAwayFirst) {
  FingerViewLogic& view = *Guide().FingerView();
  int shown = 0, hidden = 0;
  const auto count = [](int& n) { return engine::Action::Forever([&n] { ++n; }); };
  ASSERT_TRUE(view.ShowFinger(FingerData{}, Target(GuideObjectType::UI, "OkBtn"), count(shown), 0));
  engine::Handle<engine::GameObject> finger = view.FingerObj.back().FingerObject;
  const auto alpha = [&] { return engine::CanvasGroup::GroupAlpha(*finger.Get()); };
  EXPECT_FLOAT_EQ(alpha(), 0) << "it comes in unseen";
  Step(1, 0.1f);
  EXPECT_GT(alpha(), 0.1f);
  EXPECT_LT(alpha(), 0.99f);
  EXPECT_EQ(shown, 0);
  Step(1, 0.1f);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_EQ(shown, 1) << "its command hears of it once it has faded in";

  view.HideFinger(count(hidden));
  ASSERT_TRUE(finger.Get());
  EXPECT_EQ(hidden, 0);
  Step(1, 0.1f);
  ASSERT_TRUE(finger.Get()) << "still shrinking";
  EXPECT_GT(finger->transform().localScale().x, 0.05f);
  EXPECT_LT(finger->transform().localScale().x, 0.95f);
  EXPECT_EQ(hidden, 0);
  Step(1, 0.1f);
  EXPECT_FALSE(finger.Get());
  EXPECT_TRUE(view.FingerObj.empty());
  EXPECT_EQ(hidden, 1);

  ASSERT_TRUE(view.ShowFinger(FingerData{}, Target(GuideObjectType::UI, "OkBtn"), {}, 0));
  engine::Handle<engine::GameObject> old = view.FingerObj.back().FingerObject;
  view.HideFinger({});
  ASSERT_TRUE(view.ShowFinger(FingerData{}, Target(GuideObjectType::UI, "Other"), {}, 0));
  engine::Handle<engine::GameObject> next = view.FingerObj.back().FingerObject;
  Step(3, 0.1f);
  EXPECT_FALSE(old.Get());
  ASSERT_TRUE(next.Get()) << "the finger shown while the other shrank stays";
  ASSERT_EQ(view.FingerObj.size(), 1u);
  EXPECT_EQ(view.FingerObj.front().FingerObject.Get(), next.Get());

  ASSERT_TRUE(view.ShowFinger(FingerData{}, Target(GuideObjectType::UI, "OkBtn"), {}, 0));
  hidden = 0;
  view.HideFinger(count(hidden));
  EXPECT_EQ(hidden, 1) << "two fingers go at once";
  EXPECT_TRUE(view.FingerObj.empty());
  EXPECT_FALSE(next.Get());
}

// On a slot the finger points at the slot's camera anchor moved by its offset (in world units), turned by
// its angle as on any target; a slot the loaded map has no anchor data for keeps it on the slot's origin.
TEST_F(GuideOverlaysTest, AFingerOnASlotPointsAtItsCameraAnchorTurnedByItsAngle) {
  engine::GameObject& slot = engine::GameObject::Create("Slot_6");
  slot.transform().set_position({4, 2, 0});
  SlotMonoData anchor;
  anchor.slotID = 6;
  anchor.slotPosTran = &slot;
  anchor.cameraLocalPosition = {1, 1, 0};
  TownSlotManager::Instance().townMapPartsChangeDic.insert_or_assign(6, anchor);
  Guide().GuideSlotId = 6;
  FingerData data;
  data.Angle = 90;
  data.Distance = 100;  // not read on a slot
  data.offset = {0.5f, -0.25f, 0};
  FingerViewLogic& view = *Guide().FingerView();
  for (const GuideObjectData& target : {Target(GuideObjectType::GameObject, "6"), Target(GuideObjectType::BuildedSlot, "0")}) {
    SCOPED_TRACE(target.Type);
    view.ClearFingers();
    ASSERT_TRUE(view.ShowFinger(data, target, {}, 0));
    engine::Canvas::ForceUpdateCanvases();  // as every frame does: a canvas on the screen would move there
    const engine::Transform& finger = view.FingerObj.back().FingerObject->transform();
    EXPECT_EQ(finger.parent(), &slot.transform());
    EXPECT_EQ(finger.gameObject().GetComponent<engine::Canvas>()->renderMode, engine::RenderMode::WorldSpace)
        << "drawn in the town, where it points";
    EXPECT_NEAR(finger.position().x, 5.5f, 1e-4);
    EXPECT_NEAR(finger.position().y, 2.75f, 1e-4);
    EXPECT_NEAR(finger.position().z, 0, 1e-4);
    EXPECT_NEAR(finger.localEulerAngles().z, 270, 1e-3) << "turned by -90 degrees";
  }
  // Slot 7 has no anchor in the map; its object is up on the highlight, found by its table name.
  ITownSlotItem row;
  row.id = 7;
  row.name = "r7_kiosk";
  StoryDataManager::Instance().slotId_townSlotMap.insert_or_assign(7, &row);
  engine::GameObject& lifted = engine::GameObject::Create("r7_kiosk", &Guide().HighlightView()->transform());
  lifted.transform().set_position({-3, 1, 0});
  view.ClearFingers();
  ASSERT_TRUE(view.ShowFinger(data, Target(GuideObjectType::GameObject, "7"), {}, 0));
  const engine::Transform& finger = view.FingerObj.back().FingerObject->transform();
  EXPECT_NEAR(finger.position().x, -3, 1e-4) << "on the object's origin";
  EXPECT_NEAR(finger.position().y, 1, 1e-4);
  EXPECT_NEAR(finger.localEulerAngles().z, 270, 1e-3);
  StoryDataManager::Instance().slotId_townSlotMap.erase(7);
}

// A slot without an anchor in the loaded map may be up on the highlight: its table row's name is looked
// for among the highlight's own children (not deeper), and both steps are logged.
TEST_F(GuideOverlaysTest, ASlotWithoutAnchorIsFoundOnTheHighlightByItsTableName) {
  std::vector<ITownSlotItem> rows(2);
  rows[0].id = 31;
  rows[0].name = "r3_bakery";
  rows[1].id = 32;
  rows[1].name = "r3_mill";
  auto& slots = StoryDataManager::Instance().slotId_townSlotMap;
  for (ITownSlotItem& r : rows) slots.insert_or_assign(r.id, &r);
  engine::GameObject& highlight = Guide().HighlightView()->gameObject();
  engine::GameObject& bakery = engine::GameObject::Create("r3_bakery", &highlight.transform());
  engine::GameObject& holder = engine::GameObject::Create("Holder", &highlight.transform());
  engine::GameObject::Create("r3_mill", &holder.transform());
  engine::GameObject::Create("r3_mill");  // elsewhere in the scene
  Guide().GuideSlotId = 31;
  struct Case {
    const char* name;
    GuideObjectData target;
    engine::GameObject* want;
  } cases[] = {
      {"a slot by id", Target(GuideObjectType::GameObject, "31"), &bakery},
      {"the guide's slot", Target(GuideObjectType::BuildedSlot, "0"), &bakery},
      {"a slot whose object is deeper", Target(GuideObjectType::GameObject, "32"), nullptr},
      {"a slot without a row", Target(GuideObjectType::GameObject, "33"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCounter logs(engine::LogType::Log);
    const auto found = Guide().GetGuideGameObject(c.target);
    if (c.want) {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0], c.want);
    } else {
      EXPECT_TRUE(found.empty());
    }
    EXPECT_EQ(logs.count, c.target.Name == "33" ? 1 : 2) << "the look-up of the row, then of the object";
  }
  for (const ITownSlotItem& r : rows) slots.erase(r.id);
}

TEST_F(GuideOverlaysTest, AWalkingFingerWalksItsLegsAndStopsWhereItIsCleared) {
  FingerViewLogic& view = *Guide().FingerView();
  const std::vector<engine::GameObject*> letters = WheelLetters();
  auto show = [&](int pathLetters) -> FingerViewLogic::FingerObjData& {
    view.ClearFingers();
    FingerData d;
    d.IsPlayMoveAnim = true;
    view.ShowFinger(d, Target(GuideObjectType::UI, "OkBtn"), {}, 0);
    FingerViewLogic::FingerObjData& f = view.FingerObj.back();
    for (int i = 0; i < pathLetters; ++i) f.mPathGoList.emplace_back(letters[static_cast<size_t>(i)]);
    view.PlayMoveAnim(f);
    return f;
  };
  auto x = [&] { return view.FingerObj.back().FingerObject->transform().position().x; };
  struct Case {
    const char* name;
    int letters;
    float clearAt;  // seconds into the walk; negative: never
    float lookAt;
    float wantX;
  } cases[] = {
      {"on the first letter at first", 3, -1, 0.3f, 0},
      {"on the second after its first leg", 3, -1, 0.667f + 1.8f, 1},
      {"on the third after its second leg", 3, -1, 0.667f + 3.6f, 2},
      {"cleared while it waits", 3, 0.3f, 6, 0},
      {"cleared in its first leg it stays there", 3, 0.667f + 0.9f, 6, -1},
      {"two letters do not walk", 2, -1, 3, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FingerViewLogic::FingerObjData& f = show(c.letters);
    const float before = x();
    float t = 0;
    float clearedX = 0;
    while (t < c.lookAt) {
      Step(1, 0.1f);
      t += 0.1f;
      if (c.clearAt >= 0 && t >= c.clearAt && t < c.clearAt + 0.1f) {
        view.ClearMoveAnim(f);
        clearedX = x();
      }
    }
    if (c.wantX == -1) {
      EXPECT_GT(clearedX, 0.05f);
      EXPECT_LT(clearedX, 0.95f);
      EXPECT_FLOAT_EQ(x(), clearedX) << "the killed move does not complete into the next leg";
    } else if (c.wantX == -2) {
      EXPECT_FLOAT_EQ(x(), before);
    } else {
      EXPECT_NEAR(x(), c.wantX, 0.05) << "within a frame of the letter";
    }
  }
}

// The hand presses on the first letter, is held down while it moves along, lifts at the last and
// presses again: its animation follows the walk's legs. One letter is no path: no walk, no animation.
TEST_F(GuideOverlaysTest, TheWalkingHandPressesMovesAndLiftsLegByLeg) {
  auto walk = engine::skeletal::SkeletonData::FromJson(
      R"({"animations": [{"name": "bigen", "duration": 0.667}, {"name": "idle", "duration": 1},
                         {"name": "over", "duration": 0.333}]})",
      FingerViewLogic::kWalkSkeleton, "test");
  engine::skeletal::SkeletonData::Register(walk);
  FingerViewLogic& view = *Guide().FingerView();
  const std::vector<engine::GameObject*> letters = WheelLetters();
  struct Case {
    const char* name;
    int letters;
    std::vector<std::pair<float, const char*>> at;  // seconds into the walk, the animation then ("" none)
  } cases[] = {
      {"a word of three letters", 3,
       {{0.3f, "bigen"}, {1.0f, "idle"}, {3.0f, "idle"}, {4.5f, "over"}, {5.0f, "bigen"}, {6.0f, "idle"}}},
      {"a word of one letter", 1, {{0.3f, ""}, {3.0f, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.ClearFingers();
    FingerData d;
    d.IsPlayMoveAnim = true;
    ASSERT_TRUE(view.ShowFinger(d, Target(GuideObjectType::UI, "OkBtn"), {}, 0));
    FingerViewLogic::FingerObjData& f = view.FingerObj.back();
    for (int i = 0; i < c.letters; ++i) f.mPathGoList.emplace_back(letters[static_cast<size_t>(i)]);
    view.PlayMoveAnim(f);
    ASSERT_NE(f.mCurrenMoveSkeleton.Get(), nullptr) << "a walking finger carries the hand's animation";
    float t = 0;
    for (const auto& [when, want] : c.at) {
      while (t < when - 1e-4f) {
        Step(1, 0.1f);
        t += 0.1f;
      }
      SCOPED_TRACE(when);
      const auto current = f.mCurrenMoveSkeleton->state().GetCurrent(0);
      EXPECT_EQ(current ? current->AnimationName() : std::string(), want);
    }
  }
}

TEST_F(GuideOverlaysTest, BoostersUnlockAtTheirStagesWithTheirGuides) {
  SDKManager::Instance().gameConfig["LevelFunOpenCondition"] = "2001,8|2002,4|2003,6";
  auto booster = [](int id, const char* file) {
    GuideData r = Row(id, file, GuideStartType::NewFunction);
    r.SubType = id;
    return r;
  };
  Guide().mGuideList.list = {booster(2001, "Guide_Lightning"), booster(2002, "Guide_Hint"), booster(2003, "Guide_Finger")};
  scripts = {{"Guide_Lightning", "AwaitTouchCmd\n"}, {"Guide_Hint", "AwaitTouchCmd\n"}, {"Guide_Finger", "AwaitTouchCmd\n"}};
  engine::GameObject& tishi = engine::GameObject::Create("Tishi", &panel->transform(), true);
  struct Case {
    const char* name;
    int stage;
    std::vector<std::string> finished;
    std::vector<bool> open;  // 2001, 2002, 2003 asked in that order
  } cases[] = {
      {"stage 3: every button waits for its stage", 3, {}, {false, false, false}},
      {"stage 4: the hint's unlock is due", 4, {}, {false, false, false}},
      {"stage 4 with the hint's guide played", 4, {"Guide_Hint"}, {false, true, false}},
      {"stage 9: only the first due booster waits", 9, {}, {false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetStage(c.stage);
    Guide().mStageFunOpen.reset();
    Guide().mGuideModel.GuideVO.list = c.finished;
    tishi.SetActive(true);
    std::vector<bool> open;
    for (const char* key : {"2001", "2002", "2003"}) open.push_back(Guide().GetOpenState(key));
    EXPECT_EQ(open, c.open);
  }
  // Stage 4, hint due: its button is switched off; the next stage entry flies the badge to it, shows
  // it and starts the hint's guide.
  SetStage(4);
  Guide().mStageFunOpen.reset();
  Guide().mGuideModel.GuideVO.list.clear();
  tishi.SetActive(true);
  EXPECT_FALSE(Guide().GetOpenState("2002"));
  EXPECT_FALSE(tishi.activeSelf());
  Raise(UserEventType::ENTER_STAGE);
  EXPECT_TRUE(Guide().GuideView()->OpenBtnBg->activeSelf()) << "the badge flies";
  Step(26, 0.1f);
  EXPECT_TRUE(tishi.activeSelf());
  EXPECT_FALSE(Guide().mStageFunOpen.has_value());
  EXPECT_EQ(Guide().playCmdName, "Guide_Hint");
  EXPECT_FALSE(Guide().GuideView()->NewFuncBg->activeSelf());
}

TEST_F(GuideOverlaysTest, SpeechTextsTakeTheVariantOfTheBuildAndTheLevel) {
  const std::map<std::string, std::string> texts{{"Hi_A", "hi to all"},          {"Main_M", "main text"},
                                                 {"Word_S", "word text"},        {"Guide_6_008_M_S", "steps"},
                                                 {"Guide_6_008_M_T", "time"},    {"Guide_6_008_M", "plain"}};
  const auto lookup = [&](const std::string& k) {
    auto it = texts.find(k);
    return it == texts.end() ? k : it->second;
  };
  struct Case {
    const char* name;
    const char* key;
    GameConstType build;
    GameCSVType level;
    int group;
    const char* want;
  } cases[] = {
      {"the all-builds text first", "Hi", GameConstType::SUB, GameCSVType::MainLine, 0, "hi to all"},
      {"the main build's", "Main", GameConstType::MAIN, GameCSVType::MainLine, 0, "main text"},
      {"the word-game build's", "Word", GameConstType::SUB, GameCSVType::MainLine, 0, "word text"},
      {"a missing variant shows its key", "Word", GameConstType::MAIN, GameCSVType::MainLine, 0, "Word_M"},
      {"the challenge's step group", "Guide_6_008", GameConstType::MAIN, GameCSVType::Challenge, 1, "steps"},
      {"the challenge's time group", "Guide_6_008", GameConstType::MAIN, GameCSVType::Challenge, 2, "time"},
      {"the challenge key outside a challenge", "Guide_6_008", GameConstType::MAIN, GameCSVType::MainLine, 1, "plain"},
  };
  const GameConstType build = GameConst::GAME_TYPE;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameConst::GAME_TYPE = c.build;
    GameViewLogicData::Instance().SetGameCsvType(c.level);
    ABTestManager::SetChallengeABTestTag(c.group);
    EXPECT_EQ(GuideDialog::TextFor(c.key, lookup), c.want);
  }
  GameConst::GAME_TYPE = build;
  ABTestManager::SetChallengeABTestTag(0);
  GameViewLogicData::Instance().SetGameCsvType(GameCSVType::MainLine);
}

// The guide camera's canvas scales as the main canvas does and its guide layer is fitted as the main
// canvas's fitted layers are: what stands on the guide layer (the press ring during a guide, a speech box
// that changes layer) covers the same screen pixels as on the main canvas, on a tall phone and on a
// landscape screen.
class GuideCameraTest : public GuideTest {
 protected:
  void OnScreen(int width, int height) {
    engine::Screen::SetSize(width, height);
    Orv::Display::Init(640, 1136);
    const UiSpace space = CreateMainUiSpace();
    main = space.canvas;
    Orv::ViewManager::Instance().InitViewManager(space.canvas, &engine::GameObject::Create("GameRoot"));
    Start({}, {});
    Guide().GuideCamera->SetActive(true);  // as while a guide plays
  }
  // A box of 300 x 120 design pixels under `parent`, anchored at `anchor` of it.
  static engine::GameObject& Box(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 pos) {
    engine::GameObject& go = engine::GameObject::Create("Box", &parent.transform(), true);
    go.rectTransform()->set_anchorMin(anchor);
    go.rectTransform()->set_anchorMax(anchor);
    go.rectTransform()->set_sizeDelta({300, 120});
    go.rectTransform()->set_anchoredPosition(pos);
    return go;
  }
  // The screen pixels an object's rectangle covers (left, bottom, right, top), through its canvas's camera.
  static std::array<float, 4> OnScreenRect(const engine::GameObject& go) {
    const engine::Canvas* canvas = engine::Canvas::Of(go);
    const engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    engine::Vector3 corners[4];
    go.rectTransform()->GetWorldCorners(corners);
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[2]);
    return {a.x, a.y, b.x, b.y};
  }
  engine::Canvas* main = nullptr;
};

TEST_F(GuideCameraTest, WhatStandsOnTheGuideLayerCoversTheSameScreenPixelsAsOnTheMainCanvas) {
  for (const auto& [width, height] : {std::pair{1080, 2400}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    TearDown();
    SetUp();
    OnScreen(width, height);
    engine::GameObject& layer = *Guide().mGuideLayer.Get();
    engine::GameObject& pop = *Orv::ViewManager::Instance().pop.Get();
    const std::pair<engine::Vector2, engine::Vector2> places[] = {
        {{0.5f, 0.5f}, {0, -300}}, {{0.5f, 0}, {0, 100}}, {{0.5f, 1}, {0, -80}}, {{0, 0.5f}, {160, 0}}};
    std::vector<std::pair<engine::GameObject*, engine::GameObject*>> boxes;
    for (const auto& [anchor, pos] : places) boxes.push_back({&Box(layer, anchor, pos), &Box(pop, anchor, pos)});
    Step(2);
    engine::Canvas::ForceUpdateCanvases();

    engine::Camera& cam = *Guide().GuideCamera->GetComponent<engine::Camera>();
    EXPECT_EQ(cam.transparencySortMode, engine::TransparencySortMode::CustomAxis);
    EXPECT_EQ(cam.transparencySortAxis, (engine::Vector3{0, 1, 0}));
    EXPECT_FLOAT_EQ(cam.orthographicSize, Orv::Display::OrthographicSize()) << "fitted to the screen";
    engine::Canvas& canvas = *Guide().GuideUICanvas->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas.sortingOrder, 1);
    EXPECT_EQ(canvas.gameObject().layer(), HighlightViewLogic::kGuideLayer);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), main->scaleFactor()) << "scaled as the main canvas";
    EXPECT_EQ(layer.layer(), HighlightViewLogic::kGuideLayer);
    const Orv::FitScreen* fit = layer.GetComponent<Orv::FitScreen>();
    ASSERT_NE(fit, nullptr) << "the guide layer keeps to the safe area";
    EXPECT_TRUE(fit->DoUp && fit->DoBottom);

    const auto near = [](const std::array<float, 4>& got, const std::array<float, 4>& want) {
      for (size_t i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > 1.0f) return false;
      return true;
    };
    EXPECT_TRUE(near(OnScreenRect(layer), OnScreenRect(pop))) << "the guide layer covers the fitted layers' rectangle";
    for (const auto& [guide, popped] : boxes) {
      const auto g = OnScreenRect(*guide), p = OnScreenRect(*popped);
      EXPECT_TRUE(near(g, p)) << "guide layer (" << g[0] << ", " << g[1] << ") - (" << g[2] << ", " << g[3]
                              << "), main canvas (" << p[0] << ", " << p[1] << ") - (" << p[2] << ", " << p[3] << ")";
    }
    // A speech box that changes layer keeps its size.
    DialogueViewLogic& speech = *Guide().DialogueView();
    speech.ShowDialogue(0, {0, 100, 0}, "guide_hello", false, false, {});
    speech.ShowDialogue(0, {0, 100, 0}, "guide_hello", false, true, {});
    Step(10);
    engine::Canvas::ForceUpdateCanvases();
    ASSERT_EQ(speech.ChaDialog.size(), 2u);
    ASSERT_EQ(speech.ChaDialog[1]->parent(), &layer);
    const auto size = [](const engine::GameObject& box) {
      const engine::GameObject* shown = box.GetComponent<GuideChaDialog>()->Dialog.Get();
      const auto r = OnScreenRect(shown ? *shown : box);
      return engine::Vector2{r[2] - r[0], r[3] - r[1]};
    };
    const engine::Vector2 onMain = size(*speech.ChaDialog[0].Get()), onGuide = size(*speech.ChaDialog[1].Get());
    EXPECT_GT(onMain.x, 100.0f);
    EXPECT_NEAR(onGuide.x, onMain.x, 1.0f);
    EXPECT_NEAR(onGuide.y, onMain.y, 1.0f);
  }
}

TEST(FingerPlacementTest, AngleAndDistancePlaceTheFinger) {
  struct Case {
    float angle, distance;
    engine::Vector3 offset;
    bool ui;
    engine::Vector3 want;
  } cases[] = {
      {0, 100, {}, true, {0, -100, 0}},       // below the target
      {90, 100, {}, true, {-100, 0, 0}},      // to its left
      {180, 50, {}, true, {0, 50, 0}},        // above
      {0, 0, {30, 40, 0}, true, {30, 40, 0}},  // the offset as it stands on a UI target
      {0, 0, {30, 40, 0}, false, {0.3f, 0.4f, 0}},  // a hundredth on a board or town target
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " / " << c.distance);
    FingerData d;
    d.Angle = c.angle;
    d.Distance = c.distance;
    d.offset = c.offset;
    const engine::Vector3 p = FingerViewLogic::FingerLocalPosition(d, c.ui);
    EXPECT_NEAR(p.x, c.want.x, 1e-3);
    EXPECT_NEAR(p.y, c.want.y, 1e-3);
  }
}

TEST(SpotlightHoleTest, HolesFitWordsAcrossAndDownAndNeverDivideByZero) {
  auto row = [](int n, bool across) {
    std::vector<engine::Vector2> ui, local;
    for (int i = 0; i < n; ++i) {
      const engine::Vector2 p = across ? engine::Vector2{100.0f * i, 0} : engine::Vector2{0, -100.0f * i};
      ui.push_back(p);
      local.push_back(p);
    }
    return std::make_pair(ui, local);
  };
  struct Case {
    const char* name;
    int type;
    int cells;
    bool across;
    float ratio;
    engine::Vector2 start;
  } cases[] = {
      {"five letters across", 2, 5, true, 5, {4000, 800}},
      {"four letters down", 2, 4, false, 0.25f, {800, 3200}},
      {"one cell", 2, 1, true, 1, {800, 800}},
      {"a UI object with no ratio", 0, 1, true, 1, {800, 800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpotlightData e;
    e.Type = c.type;
    e.SpotType = 1;
    auto [ui, local] = row(c.cells, c.across);
    const SpotlightHole h = SpotlightViewLogic::HoleFor(e, ui, local);
    EXPECT_FLOAT_EQ(h.ratio, c.ratio);
    EXPECT_FLOAT_EQ(h.startSize.x, c.start.x);
    EXPECT_FLOAT_EQ(h.startSize.y, c.start.y);
    const engine::Vector2 end = h.SizeAt(1);
    EXPECT_NEAR(end.x, 0, 1e-3);
    EXPECT_NEAR(end.y, 0, 1e-3);
    const engine::Vector2 mid = h.SizeAt(0.5f);
    EXPECT_NEAR(mid.x / mid.y, c.ratio, 1e-3) << "the hole keeps its aspect while it closes";
  }
  SpotlightData circle;
  circle.IsSetRatio = true;
  circle.Ratio = 120.7f;
  const SpotlightHole h = SpotlightViewLogic::HoleFor(circle, {{10, 20}}, {{0, 0}});
  EXPECT_FALSE(h.rect);
  EXPECT_EQ(h.RadiusAt(0), 800);
  EXPECT_EQ(h.RadiusAt(1), 120);
  EXPECT_FALSE(SpotlightViewLogic::HoleFor(circle, {}, {}).found);
}

}  // namespace
}  // namespace yelvo::test
