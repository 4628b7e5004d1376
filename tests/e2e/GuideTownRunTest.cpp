// A new player led by the guides from the return home to the first built slot, headless: on a home just
// after the first level (tests/e2e/task_line_home.json with the first level's guides finished), level 2
// from the home's play button, the return home where the touch mask lets only the task button through,
// the finger on the first task row's start button, the task started, its story tapped through, the slot
// built, then the slot focused and glinting under a speech box that a tap puts away. Taps outside the
// mask do nothing while a guide holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/WheelSwipe.h"
#include "boot/LoadingMainViewLogic.h"
#include "boot/StartUpTest.h"
#include "core/ObjectManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "home/MainUIViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "player/ItemDataModel.h"
#include "results/SuccessViewLogic.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "story/tutorial/GuideOverlays.h"
#include "story/views/DialogViewLogic.h"
#include "tasks/panel/EventTaskItemLogic.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "town/SlotTouchMono.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"

namespace yelvo::test {
namespace {

class GuideTownRunTest : public StartUpTest {
 protected:
  template <class T>
  static T* Shown() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<T*>(h.Get()); v && !v->IsClosed() && v->gameObject().activeInHierarchy() &&
                                               v->gameObject().parent() != TaskViewLogic::cacheObjectParent.Get())
        return v;
    return nullptr;
  }
  static GuideManager& Guide() { return GuideManager::Instance(); }
  // From the start through the title's button to the home screen.
  MainUIViewLogic* ToHome() {
    Start();
    FramesUntil([] { return TitleScreen() && TitleScreen()->loginBtn->activeSelf(); }, 60 * 20);
    if (!TitleScreen()) return nullptr;
    Tap(*TitleScreen()->loginBtn);
    FramesUntil([] { return Shown<MainUIViewLogic>() && !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 30);
    Frames(60);
    return Shown<MainUIViewLogic>();
  }
  static engine::Vector2 ScreenOf(const engine::GameObject& obj) {
    engine::GameObject* cam = engine::GameObject::FindGlobal("UICamera");
    return engine::RectTransformUtility::WorldToScreenPoint(cam ? cam->GetComponent<engine::Camera>() : nullptr,
                                                            obj.transform().position());
  }
  static void TapAt(engine::Vector2 p) {
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    Frames(1);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Frames(1);
  }
  static void Tap(const engine::GameObject& obj) { TapAt(ScreenOf(obj)); }
  // The speech box over a slot the guide shows leaves the slot's look in sight: neither the middle of its
  // picture nor its top lies inside the box.
  static void ExpectTheBoxClearOfTheLook(const engine::GameObject& anchor) {
    const engine::Camera* town = VxStoryManager::Instance().GetCameraSelf();
    ASSERT_NE(town, nullptr);
    std::vector<std::pair<std::string, engine::Vector2>> spots;
    for (const auto& look : anchor.children()) {
      if (look->name() == "CosplayPosImage" || look->name() == "CosplayBuildInfo") continue;
      for (engine::SpriteRenderer* r : look->GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const engine::Bounds b = r->bounds();
        const engine::Vector3 mid = town->WorldToScreenPoint(b.center);
        const engine::Vector3 top = town->WorldToScreenPoint({b.center.x, b.max().y, b.center.z});
        spots.emplace_back(look->name() + " middle", engine::Vector2{mid.x, mid.y});
        spots.emplace_back(look->name() + " top", engine::Vector2{top.x, top.y});
      }
    }
    ASSERT_FALSE(spots.empty()) << "the slot shows its look";
    engine::GameObject* cam = engine::GameObject::FindGlobal("UICamera");
    const engine::Camera* ui = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    int boxes = 0;
    for (const auto& shown : Guide().DialogueView()->ChaDialog) {
      if (!shown.Get()) continue;
      for (engine::RectTransform* box : shown->GetComponentsInChildren<engine::RectTransform>()) {
        if (!box->gameObject().activeInHierarchy() || !box->gameObject().GetComponent<engine::Image>()) continue;
        engine::Vector3 corners[4];
        box->GetWorldCorners(corners);
        const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(ui, corners[0]);
        const engine::Vector2 c = engine::RectTransformUtility::WorldToScreenPoint(ui, corners[2]);
        ++boxes;
        for (const auto& [what, p] : spots)
          EXPECT_FALSE(p.x > std::min(a.x, c.x) && p.x < std::max(a.x, c.x) && p.y > std::min(a.y, c.y) && p.y < std::max(a.y, c.y))
              << box->gameObject().name() << " (" << a.x << "," << a.y << ")-(" << c.x << "," << c.y << ") hides " << what
              << " at " << p.x << "," << p.y;
      }
    }
    EXPECT_GT(boxes, 0) << "the guide's words show";
  }
  // Screen rectangle (min corner, max corner) of a UI rect.
  static std::pair<engine::Vector2, engine::Vector2> ScreenRect(engine::RectTransform& r) {
    engine::GameObject* cam = engine::GameObject::FindGlobal("UICamera");
    const engine::Camera* ui = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    engine::Vector3 corners[4];
    r.GetWorldCorners(corners);
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(ui, corners[0]);
    const engine::Vector2 c = engine::RectTransformUtility::WorldToScreenPoint(ui, corners[2]);
    return {{std::min(a.x, c.x), std::min(a.y, c.y)}, {std::max(a.x, c.x), std::max(a.y, c.y)}};
  }
  // The guide's finger on a button leaves the button's words readable: the hand's picture keeps clear of
  // the button's non-empty labels where their letters are drawn, by a third of a label's line at least, so
  // no letter or number seems to sit under the fingertip.
  static void ExpectTheFingerClearOfTheLabels(const engine::GameObject& button) {
    FingerViewLogic* view = Guide().FingerView();
    ASSERT_TRUE(view && !view->FingerObj.empty() && view->FingerObj[0].FingerObject.Get());
    engine::RectTransform* hand = view->FingerObj[0].FingerObject->rectTransform();
    ASSERT_NE(hand, nullptr);
    const auto [hlo, hhi] = ScreenRect(*hand);
    int labels = 0;
    for (engine::Text* t : button.GetComponentsInChildren<engine::Text>()) {
      if (!t->gameObject().activeInHierarchy() || t->text.empty() || !t->gameObject().rectTransform()) continue;
      auto [lo, hi] = ScreenRect(*t->gameObject().rectTransform());
      // The letters take the label's preferred width, centred in its box.
      const float boxW = hi.x - lo.x, scale = boxW / std::max(1.0f, t->gameObject().rectTransform()->rect().width);
      const float drawn = std::min(boxW, t->preferredWidth() * scale), mid = (lo.x + hi.x) / 2;
      lo.x = mid - drawn / 2, hi.x = mid + drawn / 2;
      const float margin = (hi.y - lo.y) / 3;
      lo.x -= margin, lo.y -= margin, hi.x += margin, hi.y += margin;
      ++labels;
      EXPECT_FALSE(hlo.x < hi.x && hhi.x > lo.x && hlo.y < hi.y && hhi.y > lo.y)
          << "the finger (" << hlo.x << "," << hlo.y << ")-(" << hhi.x << "," << hhi.y << ") covers \"" << t->text << "\" ("
          << lo.x << "," << lo.y << ")-(" << hi.x << "," << hi.y << ")";
    }
    EXPECT_GT(labels, 0) << "the button shows its words";
  }
  // A speech box on the home screen covers none of its buttons, neither their pictures nor their labels
  // (the left column's icons and their day counts, the foot buttons and their names).
  static void ExpectTheBoxClearOfTheHomesButtons(MainUIViewLogic& home) {
    std::vector<std::pair<std::string, std::pair<engine::Vector2, engine::Vector2>>> buttons;
    for (engine::Button* b : home.gameObject().GetComponentsInChildren<engine::Button>()) {
      if (!b->gameObject().activeInHierarchy() || !b->gameObject().GetComponent<engine::Image>()) continue;
      if (b->gameObject().rectTransform())
        buttons.emplace_back(b->gameObject().name(), ScreenRect(*b->gameObject().rectTransform()));
      for (engine::Text* t : b->gameObject().GetComponentsInChildren<engine::Text>())
        if (t->gameObject().activeInHierarchy() && !t->text.empty() && t->gameObject().rectTransform())
          buttons.emplace_back(b->gameObject().name() + " label \"" + t->text + "\"", ScreenRect(*t->gameObject().rectTransform()));
    }
    ASSERT_GT(buttons.size(), 5u) << "the home shows its buttons";
    // The left column's icons come and go with the events, their day counts hanging a little past them:
    // the box keeps off the column's whole place.
    ASSERT_NE(home.LeftLayouParent.Get(), nullptr);
    ASSERT_NE(home.LeftLayouParent->rectTransform(), nullptr);
    auto column = ScreenRect(*home.LeftLayouParent->rectTransform());
    column.first.x -= 8;
    column.second.x += 8;
    buttons.emplace_back("the left column's place", column);
    int boxes = 0;
    for (const auto& shown : Guide().DialogueView()->ChaDialog) {
      if (!shown.Get()) continue;
      for (engine::RectTransform* box : shown->GetComponentsInChildren<engine::RectTransform>()) {
        if (!box->gameObject().activeInHierarchy() || !box->gameObject().GetComponent<engine::Image>() ||
            box->gameObject().name() == "GotitBtn")
          continue;
        const auto [lo, hi] = ScreenRect(*box);
        if (hi.x - lo.x < 1 || hi.y - lo.y < 1) continue;  // the arrow before it pops in
        ++boxes;
        for (const auto& [what, r] : buttons)
          EXPECT_FALSE(r.first.x < hi.x && r.second.x > lo.x && r.first.y < hi.y && r.second.y > lo.y)
              << box->gameObject().name() << " (" << lo.x << "," << lo.y << ")-(" << hi.x << "," << hi.y << ") covers "
              << what << " (" << r.first.x << "," << r.first.y << ")-(" << r.second.x << "," << r.second.y << ")";
      }
    }
    EXPECT_GT(boxes, 0) << "the guide's words show";
  }
  // The home of tests/e2e/task_line_home.json (back from the first level with its star), whose player
  // has also been through the first level's guides.
  static void WriteHomeAfterTheFirstLevel() {
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/tests/e2e/task_line_home.json", text));
    const auto home = nlohmann::json::parse(text);
    for (auto it = home.begin(); it != home.end(); ++it) engine::PlayerPrefs::SetString(it.key(), it->get<std::string>());
    engine::PlayerPrefs::SetString("GUIDE_VO", R"({"list":["Guide_1_001_1","Guide_1_001_2"]})");
  }
  static bool Allows(const char* name) {
    InterceptViewLogic* mask = Guide().InterceptView();
    if (!mask || !mask->gameObject().activeSelf()) return false;
    return std::any_of(mask->TouchGameObject.begin(), mask->TouchGameObject.end(),
                       [name](const auto& h) { return h.Get() && h->name() == name; });
  }
  static std::vector<std::string> FingerTargets() {
    std::vector<std::string> out;
    if (FingerViewLogic* f = Guide().FingerView())
      for (const auto& shown : f->FingerObj)
        if (shown.Object.Get()) out.push_back(shown.Object->name());
    return out;
  }
  static void SwipeWord(GameUIViewLogic& ui, const std::string& word) {
    SwipeWordOnWheel(ui, word, [] { Frames(1); });
  }
  // Plays the running story to its end, tapping each dialog line once it waits; the taps made.
  static int TapThroughStory() {
    int taps = 0;
    for (int frame = 0; frame < 60 * 120 && VxStoryManager::Instance().isStorying; ++frame) {
      Frames(1);
      DialogViewLogic* dialog = VxStoryManager::Instance().Dialog();
      if (!dialog || dialog->GetProgress() != DialogProgress::WAIT) continue;
      engine::GameObject* area = dialog->gameObject().FindDeep("ClickArea");
      if (!area || !area->activeInHierarchy()) continue;
      Tap(*area);
      ++taps;
      FramesUntil([dialog] { return dialog->GetProgress() != DialogProgress::WAIT || !VxStoryManager::Instance().isStorying; },
                  120);
    }
    return taps;
  }
  static std::vector<std::string> Finished() {
    const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString("GUIDE_VO", R"({"list":[]})"));
    return saved.value("list", std::vector<std::string>{});
  }
  static bool HasFinished(const std::string& guide) {
    const auto list = Finished();
    return std::find(list.begin(), list.end(), guide) != list.end();
  }
  // Every input works: no guide, no mask, no ban, the back key and the town's touch on.
  static void ExpectInputBack() {
    EXPECT_FALSE(Guide().IsPlayGuide());
    EXPECT_FALSE(Guide().InterceptView() && Guide().InterceptView()->gameObject().activeSelf()) << "the touch mask is down";
    EXPECT_TRUE(Orv::ViewManager::Instance().backPressedActive) << "the back key works";
    EXPECT_TRUE(Guide().townTouchVisible) << "the town takes touches";
    EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  }
};

TEST_F(GuideTownRunTest, ANewPlayerIsLedFromTheReturnHomeToTheFirstBuiltSlot) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHomeAfterTheFirstLevel();
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(Guide().IsPlayGuide()) << "no guide on a home reached from the title";
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;

  // Level 2 from the home's play button, played to its results, and home again.
  ASSERT_NE(home->PlayGameBtn.Get(), nullptr);
  Tap(home->PlayGameBtn->gameObject());
  FramesUntil([] {
    GameViewLogic* v = Shown<GameViewLogic>();
    return v && v->m_stateMachine && v->m_stateMachine->GetCurStateType() == StateType::DrawingWords;
  }, 60 * 20);
  GameViewLogic* level = Shown<GameViewLogic>();
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->stage, 2);
  EXPECT_FALSE(Guide().IsPlayGuide()) << "level 2 has no guide";
  for (const std::string& w : level->csvData->RightWordsList) {
    SwipeWord(*Shown<GameUIViewLogic>(), w);
    Frames(150);
  }
  FramesUntil([] { return Shown<SuccessViewLogic>() != nullptr; }, 60 * 15);
  SuccessViewLogic* results = Shown<SuccessViewLogic>();
  ASSERT_NE(results, nullptr);
  FramesUntil([&] { return results->CommonButton->gameObject().activeInHierarchy(); }, 60 * 10);
  Tap(results->CommonButton->gameObject());
  const int stars = items.GetItemNum(TaskItemLogic::kStar);
  ASSERT_GE(stars, 1);

  // Home: only the task button gets through, with the finger on it.
  FramesUntil([] { return Guide().playCmdName == "Guide_2_001" && Allows("TaskBtn"); }, 60 * 20);
  ASSERT_EQ(Guide().playCmdName, "Guide_2_001");
  Frames(90);  // the buttons' show motion
  EXPECT_EQ(FingerTargets(), std::vector<std::string>{"TaskBtn"});
  home = Shown<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  ExpectTheBoxClearOfTheHomesButtons(*home);
  Tap(home->PlayGameBtn->gameObject());
  Frames(60);
  EXPECT_EQ(Guide().playCmdName, "Guide_2_001") << "a tap outside the mask leaves the guide where it is";
  EXPECT_EQ(Shown<GameViewLogic>(), nullptr) << "the play button did not get the tap";
  Tap(home->TaskBtn->gameObject());
  FramesUntil([] { return Shown<TaskViewLogic>() != nullptr; }, 60 * 5);
  TaskViewLogic* panel = Shown<TaskViewLogic>();
  ASSERT_NE(panel, nullptr) << "the task button opened the task panel";

  // The panel: the finger on the first task row's start button, the only thing a tap reaches.
  FramesUntil([] { return Guide().playCmdName == "Guide_2_002" && Allows("starBtn"); }, 60 * 5);
  ASSERT_EQ(Guide().playCmdName, "Guide_2_002") << "finished: " << engine::PlayerPrefs::GetString("GUIDE_VO");
  EXPECT_TRUE(HasFinished("Guide_2_001"));
  Frames(90);  // the panel's entry
  auto* row = panel->scrollView->GetItem(0)->GetComponent<EventTaskItemLogic>();
  ASSERT_NE(row, nullptr);
  TaskItemLogic* task = row->taskItem->GetComponent<TaskItemLogic>();
  ASSERT_NE(task, nullptr);
  ASSERT_EQ(task->taskId, 1001);
  ASSERT_EQ(FingerTargets(), std::vector<std::string>{"starBtn"});
  EXPECT_EQ(Guide().FingerView()->FingerObj[0].Object.Get(), task->startNode_starBtn.Get())
      << "the finger is on the first row's start button";
  ExpectTheFingerClearOfTheLabels(*task->startNode_starBtn);
  TapAt({320, 1136 - 60});  // the top of the panel
  Frames(30);
  EXPECT_EQ(Guide().playCmdName, "Guide_2_002") << "a tap outside the mask leaves the guide where it is";
  EXPECT_EQ(items.GetItemNum(TaskItemLogic::kStar), stars);
  EXPECT_NE(Shown<TaskViewLogic>(), nullptr);
  Tap(*task->startNode_starBtn);
  EXPECT_EQ(items.GetItemNum(TaskItemLogic::kStar), stars - 1) << "the star is paid";
  FramesUntil([] { return VxStoryManager::Instance().isStorying; }, 60 * 5);
  ASSERT_TRUE(VxStoryManager::Instance().isStorying) << "the task's story plays";
  EXPECT_TRUE(HasFinished("Guide_2_002"));
  EXPECT_FALSE(Guide().InterceptView()->gameObject().activeSelf()) << "no mask over the story";
  EXPECT_GE(TapThroughStory(), 1);
  ASSERT_FALSE(VxStoryManager::Instance().isStorying) << "the story ends";
  const auto slot = nlohmann::json::parse(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(2001)));
  EXPECT_EQ(slot["BuildStatus"], 3) << "the slot is built";
  EXPECT_NE(engine::GameObject::FindGlobal("TownView(Clone)"), nullptr)
      << "the town shows again: the panel kept aside for the story covers nothing";

  // After the build: the slot focused and glinting under a speech box; a tap puts it away.
  FramesUntil([] { return Guide().playCmdName == "Guide_3_001" && Guide().DialogueView() &&
                          !Guide().DialogueView()->shownKey.empty(); }, 60 * 5);
  ASSERT_EQ(Guide().playCmdName, "Guide_3_001");
  Frames(60);
  EXPECT_EQ(Guide().DialogueView()->shownKey, "guide_first_build_done");
  {
    // Once the box has popped in, its got-it button stands whole in it.
    int buttons = 0;
    for (const auto& shown : Guide().DialogueView()->ChaDialog)
      if (shown.Get())
        for (engine::Transform* t : shown->GetComponentsInChildren<engine::Transform>())
          if (t->gameObject().activeInHierarchy() && t->gameObject().name() == "GotitBtn") {
            ++buttons;
            EXPECT_NEAR(t->localScale().x, 1.0f, 0.01f) << "the got-it button popped in";
          }
    EXPECT_EQ(buttons, 1);
  }
  engine::GameObject* anchor = TownSlotManager::Instance().GetSlotTransformBySlotID(2001);
  ASSERT_NE(anchor, nullptr);
  SlotTouchMono* glint = anchor->GetComponentInChildren<SlotTouchMono>();
  ASSERT_NE(glint, nullptr);
  EXPECT_TRUE(glint->glinting) << "the built slot glints";
  const engine::Vector3 cam = Guide().GuideCamera->transform().position();
  EXPECT_NEAR(cam.x, anchor->transform().position().x, 0.5f) << "the guide camera looks at the slot";
  EXPECT_FALSE(Guide().townTouchVisible) << "the town holds still while the guide shows the slot";
  ExpectTheBoxClearOfTheLook(*anchor);
  ASSERT_NE(Shown<MainUIViewLogic>(), nullptr);
  ExpectTheBoxClearOfTheHomesButtons(*Shown<MainUIViewLogic>());
  TapAt({320, 568});
  FramesUntil([] { return !Guide().IsPlayGuide(); }, 60 * 5);
  EXPECT_TRUE(HasFinished("Guide_3_001")) << engine::PlayerPrefs::GetString("GUIDE_VO");
  EXPECT_EQ(Guide().DialogueView()->shownKey, "");
  ExpectInputBack();

  // A restart on that home: the finished guides stay finished, the panel opens without one.
  const std::vector<std::string> finished = Finished();
  EXPECT_EQ(finished, (std::vector<std::string>{"Guide_1_001_1", "Guide_1_001_2", "Guide_2_001", "Guide_2_002",
                                                "Guide_3_001"}))
      << "in the order finished";
  engine::PlayerPrefs::Save();
  RestartEngine();
  home = ToHome();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(Finished(), finished);
  home->showTaskView();
  FramesUntil([] { return Shown<TaskViewLogic>() != nullptr; }, 60 * 5);
  Frames(90);
  EXPECT_NE(Shown<TaskViewLogic>(), nullptr);
  EXPECT_FALSE(Guide().IsPlayGuide()) << "no finished guide plays again";
  engine::PlayerPrefs::UseMemory(true);
}

}  // namespace
}  // namespace yelvo::test
