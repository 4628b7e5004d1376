// The task panel on its layout: rows bound to the list per task, the gift bar's fill and reward icons,
// the tab looks and red points, the bar's animation on a later entry, and the entry slide of the rows;
// the album tab's cells and their slide.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/PastACorner.h"
#include "support/SpritePixels.h"
#include "support/UiCanvas.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/Files.h"
#include "tasks/TaskLineTest.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "tasks/album/AlbumCharacterDetails.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "tasks/album/AlbumNodeLogic.h"
#include "player/SetTextLang.h"
#include "tasks/album/PhotoItem.h"
#include "tasks/panel/EventTaskItemLogic.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskSmallAwardItem.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/StarFlyData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

using S = TownTaskState;

class TaskViewLayoutTest : public TaskLineTest {
 protected:
  void SetUp() override {
    TaskLineTest::SetUp();
    for (const char* name : {"TaskView", "EventTaskItem", "TaskSmallAwardItem", "PhotoItem"}) Copy(std::string("Prefab/Task/") + name + ".json");
    Copy("Prefab/Common/TipView.json");  // the toast of a locked cell
    Copy("Spine/CookBook_duigou.json");  // the task row's completion stamp
    if (onScreen_) {
      // The panel's art and the design screen with its scaled canvas, for pictures of the panel.
      for (const std::string& file : engine::Files::ListFiles(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_task"))
        Copy("Atlas/ui_task/" + file.substr(file.find_last_of('/') + 1));
      for (const char* name : {"ui_pop_panel", "icon_star", "ui_common_close", "uimain_redpoint", "ui_common_video"})
        Copy(std::string("Atlas/ui_common/") + name + ".png");
      for (const char* rel : {"Prefab/UserTivra/PanelStretchStretch.json", "Prefab/UserTivra/BackImage.json",
                              "Prefab/UserTivra/TouchMaskPanel.json"})
        Copy(rel);
      Copy("Anim/Task/TaskItem_starMoveUp_ani.json");  // the rising star price
      Index();
      engine::Screen::SetSize(640, 1136);
      const UiSpace space = CreateMainUiSpace();
      uiCamera_ = space.camera;
      Orv::ViewManager::Instance().InitViewManager(space.canvas, &engine::GameObject::Create("GameRoot"));
    } else {
      SetUpViews();
    }
    Table("AlbumPhoto", R"({"PhotoID":7,"PicName":"photo_market"},{"PhotoID":8,"PicName":"photo_pier"},
                           {"PhotoID":9,"PicName":"photo_bakery"})");
    Table("AlbumCharacter", R"({"CharacterID":1,"EnName":"Album_Name_Alice","PicPortrait":"ui_headPortrait_alice",
                               "PicDrawing":"ui_headPortrait_alice","Signature":"Album_Sign_Alice"},
                              {"CharacterID":2,"EnName":"Album_Name_Oren","PicPortrait":"ui_headPortrait_oren"})");
    LoadTables();
    Models().albumCollectionModel->InitModel();
  }
  void Copy(const std::string& rel) {
    std::string bytes;
    ASSERT_TRUE(engine::Files::ReadAllBytes(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, bytes)) << rel;
    Write(rel, bytes);
  }
  static void Step(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      engine::Application::Get().Tick(dt);
    }
  }
  TaskViewLogic* Open() {
    ExpectErrors quiet;  // the layouts' sprites are not in this test's data
    TaskViewLogic::Show();
    return TaskViewLogic::taskLogic.Get();
  }
  // Opens the panel on its friends' or photos' tab and lets the cells' entry run out.
  AlbumNodeLogic* OpenAlbumTab(bool friends) {
    TaskViewLogic* panel = Open();
    if (!panel) return nullptr;
    Step(2);
    friends ? panel->OnShowFriendNode() : panel->OnShowPhotoNode();
    Step(10);
    return panel->albumNode.Get();
  }
  static engine::GameObject* Find(engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
  }
  static float Width(engine::GameObject* obj) { return obj->rectTransform()->sizeDelta().x; }
  bool onScreen_ = false;
  engine::Camera* uiCamera_ = nullptr;
};

class TaskViewPictureTest : public TaskViewLayoutTest {
 protected:
  void SetUp() override {
    onScreen_ = true;
    TaskViewLayoutTest::SetUp();
  }
};

// A prepared home: area 1 with one task done (the bar a third full), two open task rows with their
// star prices, and a new photo (the photo tab's red point). Pixels are read at the design size.
TEST_F(TaskViewPictureTest, ThePanelShowsItsBarRowsAndRedPoint) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  Hold({{101, S::COMPLETE}, {102, S::STOP}, {103, S::STOP}});
  Models().albumCollectionModel->CollectFromEvent(engine::EventData::List{0, 7});
  TaskViewLogic* panel = Open();
  ASSERT_NE(panel, nullptr);
  Step(15);
  engine::Canvas::ForceUpdateCanvases();
  renderer->RenderFrame();
  std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  auto pixel = [&](engine::GameObject* obj, float dx) {
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(uiCamera_, obj->transform().position());
    return frame->GetPixel32(static_cast<int>(p.x + dx), static_cast<int>(p.y));
  };
  // The fill's pivot is its left end; the bar is 520 wide at 0.6: 312 pixels, a third filled.
  const engine::Color32 filled = pixel(panel->FillArea.Get(), 40);
  EXPECT_GT(filled.g, 150);
  EXPECT_GT(filled.g, filled.r);
  const engine::Color32 empty = pixel(panel->FillArea.Get(), 250);  // the bar's empty part: brown
  EXPECT_GT(empty.r, empty.g);
  EXPECT_LT(empty.g, 120);
  // The price buttons of the two rows (green) at the rows' right ends.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* btn = panel->scrollView->GetItem(i)->GetComponent<EventTaskItemLogic>()->taskItem->GetComponent<TaskItemLogic>()->startNode_starBtn.Get();
    const engine::Vector3 p = btn->transform().position();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(uiCamera_, p);
    const engine::Color32 c = frame->GetPixel32(static_cast<int>(screen.x) - 60, static_cast<int>(screen.y));
    SCOPED_TRACE(i);
    EXPECT_GT(c.g, 150);
    EXPECT_GT(c.g, c.b);
  }
  const engine::GameObject* red = panel->photoRed.Get();
  ASSERT_TRUE(red->activeInHierarchy());
  const engine::Vector2 dot = engine::RectTransformUtility::WorldToScreenPoint(uiCamera_, red->transform().position());
  const engine::Color32 r = frame->GetPixel32(static_cast<int>(dot.x), static_cast<int>(dot.y));
  EXPECT_GT(r.r, 180);
  EXPECT_LT(r.g, 120);
  renderer.reset();
}

// The album's big locked card (a photo not yet collected) shows its question mark large on the grey
// card, not as a speck in its middle.
TEST_F(TaskViewPictureTest, TheLockedPhotosQuestionMarkFillsItsCard) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  TaskViewLogic* panel = Open();
  ASSERT_NE(panel, nullptr);
  Step(2);
  panel->OnShowPhotoNode();
  Step(10);
  engine::Transform* card = panel->albumNode->NotOpenObj->transform().Find("lockedPicture");
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->gameObject().activeInHierarchy());
  engine::Canvas::ForceUpdateCanvases();
  renderer->RenderFrame();
  std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  engine::Vector3 c[4];
  card->gameObject().rectTransform()->GetWorldCorners(c);
  const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(uiCamera_, c[0]);
  const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(uiCamera_, c[2]);
  int light = 0, all = 0;
  for (int y = static_cast<int>(std::min(a.y, b.y)) + 4; y < static_cast<int>(std::max(a.y, b.y)) - 4; ++y)
    for (int x = static_cast<int>(std::min(a.x, b.x)) + 4; x < static_cast<int>(std::max(a.x, b.x)) - 4; ++x) {
      const engine::Color32 p = frame->GetPixel32(x, y);
      ++all;
      if (p.r > 215 && p.g > 215 && p.b > 215) ++light;  // the mark; the card is a mid grey
    }
  ASSERT_GT(all, 1000) << "the card is in sight";
  EXPECT_GT(light, all / 20) << light << " light pixels of " << all;
  renderer.reset();
}

// A friend already met stays a light card while another friend is picked: the dimming over the cells
// that are not picked turned the met friend's card as grey as the card of a friend not yet met.
TEST_F(TaskViewPictureTest, AMetFriendsCardStaysLightWhileAnotherIsPicked) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  for (const char* name : {"alice", "oren", "tilly"})
    for (const char* end : {"", "_bg"})
      Copy(std::string("Atlas/ui_common/ui_headPortrait_") + name + end + ".png");
  Index();
  Table("AlbumCharacter", R"({"CharacterID":1,"EnName":"Album_Name_Alice","PicPortrait":"ui_headPortrait_alice",
                             "PicDrawing":"ui_headPortrait_alice"},
                            {"CharacterID":2,"EnName":"Album_Name_Oren","PicPortrait":"ui_headPortrait_oren",
                             "PicDrawing":"ui_headPortrait_alice"},
                            {"CharacterID":3,"EnName":"Album_Name_Tilly","PicPortrait":"ui_headPortrait_tilly",
                             "PicDrawing":"ui_headPortrait_alice"})");
  LoadTables();
  Models().albumCollectionModel->InitModel();
  Models().albumCollectionModel->CollectFromEvent(engine::EventData::List{1, 1});
  Models().albumCollectionModel->CollectFromEvent(engine::EventData::List{1, 2});
  AlbumNodeLogic* album = OpenAlbumTab(true);
  ASSERT_NE(album, nullptr);
  // The colour just inside the top left corner of a cell's card (a met friend's: clear of the portrait and
  // its frame) or of the grey card behind a silhouette.
  const auto card = [&](int index, bool silhouette = false) {
    PhotoItem* cell = album->Cell(index);
    EXPECT_NE(cell, nullptr);
    if (!cell) return engine::Color32{};
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
    engine::Vector3 c[4];
    (silhouette ? cell->silhouetteBg->rectTransform() : cell->character->rectTransform())->GetWorldCorners(c);
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(uiCamera_, c[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(uiCamera_, c[2]);
    const float dx = b.x > a.x ? 9.f : -9.f, dy = b.y > a.y ? -9.f : 9.f;
    return frame->GetPixel32(static_cast<int>(a.x + dx), static_cast<int>(b.y + dy));
  };
  const auto far = [](engine::Color32 p, engine::Color32 q) {
    return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
  };
  ASSERT_EQ(album->Cell(0)->data().characterVO.CharacterID, 1);
  const engine::Color32 met = card(0);  // picked on opening the tab
  const engine::Color32 locked = card(2, true);
  album->SelectPhoto(1);
  Step(2);
  const engine::Color32 dimmed = card(0);
  EXPECT_LT(far(dimmed, met), far(dimmed, locked))
      << "met " << int(met.r) << "," << int(met.g) << "," << int(met.b) << "; dimmed " << int(dimmed.r) << ","
      << int(dimmed.g) << "," << int(dimmed.b) << "; not met " << int(locked.r) << "," << int(locked.g) << ","
      << int(locked.b);
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, met.r + met.g + met.b) << "the card not picked is still dimmed";
  renderer.reset();
}

TEST_F(TaskViewLayoutTest, OpenTasksBecomeBoundRowsWithTheirPricesAndTheGiftBarShowsTheArea) {
  Hold({{101, S::COMPLETE}, {102, S::STOP}, {103, S::STOP}});
  TaskViewLogic* panel = Open();
  ASSERT_NE(panel, nullptr);
  Orv::ListView* list = panel->scrollView.Get();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ItemCount(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* row = list->GetItem(i)->GetComponent<EventTaskItemLogic>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->taskItem->activeSelf());
    EXPECT_FALSE(row->HotUpdateItem->activeSelf());
    auto* task = row->taskItem->GetComponent<TaskItemLogic>();
    EXPECT_EQ(task->taskId, 102 + i);
    EXPECT_EQ(task->parentLogic.Get(), panel);
    auto* num = Find(task->startNode_starBtn.Get(), "Num")->GetComponent<engine::Text>();
    EXPECT_EQ(num->text, "10");
  }
  EXPECT_EQ(panel->progressLabel->text, "1/3");
  EXPECT_NEAR(Width(panel->FillArea.Get()), TaskViewLogic::kFillWidth / 3, 1e-3);
  // Area 1's gift: coins and stars, two icons in the holder at its rest geometry.
  ASSERT_EQ(panel->awardNode->transform().childCount(), 2u);
  auto* first = panel->awardNode->transform().GetChild(0)->gameObject().GetComponent<TaskSmallAwardItem>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->num->text, "+50");
  EXPECT_FLOAT_EQ(Width(panel->awardNode.Get()), 218);
  EXPECT_TRUE(Find(panel->downBar.Get(), "taskBtn/select")->activeSelf());
  EXPECT_FALSE(Find(panel->downBar.Get(), "photoBtn/select")->activeSelf());
}

// The star price that flies up from the start button when a task starts reads on the green button it
// leaves and on the row's plate it crosses (pale yellow, it vanished on the green).
TEST_F(TaskViewPictureTest, TheFlyingStarPriceReadsOnTheButtonAndTheRow) {
  Hold({{101, S::COMPLETE}, {102, S::STOP}});
  TaskViewLogic* panel = Open();
  ASSERT_NE(panel, nullptr);
  auto* row = panel->scrollView->GetItem(0)->GetComponent<EventTaskItemLogic>();
  ASSERT_NE(row, nullptr);
  auto* task = row->taskItem->GetComponent<TaskItemLogic>();
  ASSERT_TRUE(task && task->StarMoveUpMode.Get());
  const engine::Text* price = task->StarMoveUpMode->GetComponentInChildren<engine::Text>(true);
  ASSERT_NE(price, nullptr);
  for (const char* ground : {"task_btn_green", "task_row_bg"}) {
    SCOPED_TRACE(ground);
    ASSERT_NE(engine::SpriteCatalog::Find(ground), nullptr);
    EXPECT_GE(ContrastRatio(price->color, SpriteMeanColour(ground)), 3.0f);
  }
}

// A paid start flies a star from the top bar onto the button's star and then raises the price over the
// row: the row hands the top bar a star to fly (without one nothing flew and the row sat out its wait),
// and the landed star's "-N" is drawn in dark ink, rising clear of the button onto the light ground and
// staying in sight for most of a second (it stood still on the button's own words for 0.4 s).
// It rests above the row, right of the gift bar's chest: not across the row's top edge nor on the chest
// (it stopped on the edge, under the chest's foot).
TEST_F(TaskViewPictureTest, AStartFliesAStarOntoTheButtonAndRaisesThePriceInSight) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  Hold({{101, S::COMPLETE}, {102, S::STOP}});
  Items().ChangeItemNum(1002, 30);
  auto& here = ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID;
  here = 1;  // the task's town: no switch first
  std::vector<Orv::StarFlyData> flights;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::TOPUI_STAR_FLY, Orv::EventListener::Forever([&flights](int, const engine::EventData& d) {
        flights.push_back(Orv::StarFlyData::FromEventData(d));
      }, "test.StarFly"));
  TaskViewLogic* panel = Open();
  ASSERT_NE(panel, nullptr);
  Step(15);
  auto* task = panel->scrollView->GetItem(0)->GetComponent<EventTaskItemLogic>()->taskItem->GetComponent<TaskItemLogic>();
  engine::GameObject* button = task->startNode_starBtn.Get();
  ASSERT_NE(button, nullptr);
  const auto render = [&] {
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    return renderer->CaptureFrame();
  };
  const auto screenRect = [&](engine::GameObject* obj, engine::Vector2& lo, engine::Vector2& hi) {
    engine::Vector3 c[4];
    obj->rectTransform()->GetWorldCorners(c);
    lo = engine::RectTransformUtility::WorldToScreenPoint(uiCamera_, c[0]);
    hi = engine::RectTransformUtility::WorldToScreenPoint(uiCamera_, c[2]);
  };
  engine::Vector2 btnLo, btnHi;
  screenRect(button, btnLo, btnHi);
  // Where the risen price rests: not across the row's top edge, nor on the gift bar's chest above it.
  engine::Vector2 plateLo, plateHi, chestLo, chestHi;
  screenRect(&task->node->gameObject(), plateLo, plateHi);
  ASSERT_NE(panel->GiftBtnIcon.Get(), nullptr);
  screenRect(panel->GiftBtnIcon.Get(), chestLo, chestHi);
  const float plateTop = std::max(plateLo.y, plateHi.y);  // screen rows grow upward
  const std::shared_ptr<engine::Texture2D> before = render();
  ASSERT_NE(before, nullptr);

  task->OnStartTaskClick_Star();
  ASSERT_EQ(flights.size(), 1u);
  engine::GameObject* flown = flights[0].effect_task_star_tuowei_1.Get();
  EXPECT_NE(flown, nullptr) << "the top bar is given a star to fly";
  auto* look = flown ? flown->GetComponentInChildren<engine::Image>(true) : nullptr;
  EXPECT_TRUE(look && look->sprite) << "the flying star has a picture";
  engine::Transform* star = button->transform().Find("star");
  EXPECT_NE(star, nullptr) << "the button has its star icon";
  if (star) {
    EXPECT_EQ(flights[0].EndPos, star->position()) << "the star lands on the button's star";
  }
  flights[0].OnCompleteCallback.TryInvoke(true);  // the top bar's star arrives

  // The price label under the UI canvas, the newest of its children.
  engine::Transform& canvas = Orv::ViewManager::Instance().canvas->transform();
  engine::GameObject* label = &canvas.GetChild(canvas.childCount() - 1)->gameObject();
  engine::Text* price = label->GetComponentInChildren<engine::Text>(true);
  ASSERT_NE(price, nullptr);
  ASSERT_EQ(price->text, "-10");
  const engine::Handle<engine::GameObject> kept(&price->gameObject());
  Step(3);  // shown after 0.3 s
  int inSight = 0, clearOfTheButton = 0, restingClear = 0, resting = 0;
  for (int frame = 0; frame < 10; ++frame) {
    Step(1);
    SCOPED_TRACE(frame);
    if (!kept.Get() || !kept->activeInHierarchy()) continue;
    const std::shared_ptr<engine::Texture2D> now = render();
    ASSERT_NE(now, nullptr);
    engine::Vector2 lo, hi;
    screenRect(kept.Get(), lo, hi);
    int ink = 0;
    int inkTop = 1 << 20, inkBottom = -1, inkLeft = 1 << 20, inkRight = -1;
    for (int y = static_cast<int>(std::min(lo.y, hi.y)); y < static_cast<int>(std::max(lo.y, hi.y)); ++y)
      for (int x = static_cast<int>(std::min(lo.x, hi.x)); x < static_cast<int>(std::max(lo.x, hi.x)); ++x) {
        if (x < 0 || y < 0 || x >= 640 || y >= 1136) continue;
        const engine::Color32 p = now->GetPixel32(x, y), q = before->GetPixel32(x, y);
        if (p.r + p.g + p.b < 330 && q.r + q.g + q.b >= 330) {  // dark ink where the ground was light
          ++ink;
          inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
          inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
        }
      }
    if (ink > 40) ++inSight;
    if (ink > 40 && frame >= 3) {  // risen (0.35 s)
      ++resting;
      const bool acrossTheEdge = inkTop < plateTop && inkBottom > plateTop;
      const bool onTheChest = inkLeft < std::max(chestLo.x, chestHi.x) && inkRight > std::min(chestLo.x, chestHi.x) &&
                              inkTop < std::max(chestLo.y, chestHi.y) && inkBottom > std::min(chestLo.y, chestHi.y);
      if (!acrossTheEdge && !onTheChest) ++restingClear;
      else
        ADD_FAILURE() << "the price's ink (" << inkLeft << "," << inkTop << ")-(" << inkRight << "," << inkBottom
                      << ") lies " << (acrossTheEdge ? "across the row's top edge" : "on the gift chest") << " (edge at "
                      << plateTop << ", chest (" << chestLo.x << "," << chestLo.y << ")-(" << chestHi.x << "," << chestHi.y << "))";
    }
    const bool apart = std::min(lo.y, hi.y) >= std::max(btnLo.y, btnHi.y) ||
                       std::max(lo.y, hi.y) <= std::min(btnLo.y, btnHi.y);
    if (ink > 40 && apart) ++clearOfTheButton;
  }
  EXPECT_GE(inSight, 7) << "frames of 0.1 s with the price drawn";
  EXPECT_GE(clearOfTheButton, 4) << "frames with the price risen clear of the button";
  EXPECT_GE(resting, 3) << "frames with the risen price drawn";
  EXPECT_EQ(restingClear, resting);
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::TOPUI_STAR_FLY,
                                                    Orv::EventListener::Forever(nullptr, "test.StarFly"));
  here = -1;
  renderer.reset();
}

// Once the entry slide has ended a task row lies inside the list and spans it (a row used to end its
// slide with its middle on the list's left edge), and each tab has both its labels (their texts:
// TaskLineDataTest, this fixture has no text table).
TEST_F(TaskViewLayoutTest, ARowFillsTheListsWidthAndEveryTabHasItsLabels) {
  Hold({{101, S::STOP}});
  TaskViewLogic* panel = Open();
  ASSERT_NE(panel, nullptr);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(TaskViewLogic::kTabNames[i]);
    for (const char* look : {TaskViewLogic::kTabLabels[i], "normal"}) {
      engine::GameObject* obj = Find(Find(panel->downBar.Get(), TaskViewLogic::kTabNames[i]), look);
      ASSERT_NE(obj, nullptr) << look;
      EXPECT_NE(obj->GetComponent<engine::Text>(), nullptr) << look;
    }
  }
  Step(15);
  engine::GameObject* list = &panel->scrollView->gameObject();
  engine::Vector3 l[4], r[4];
  list->rectTransform()->GetWorldCorners(l);
  // The row's body is what the player sees; the row's own rect keeps the task row's fixed size.
  engine::GameObject* row = panel->scrollView->GetItem(0)->GetComponent<EventTaskItemLogic>()->taskItem.Get();
  ASSERT_NE(row, nullptr);
  row->GetComponent<TaskItemLogic>()->node->GetWorldCorners(r);
  const float listWidth = l[2].x - l[0].x;
  EXPECT_GE(r[0].x, l[0].x - 1e-3f) << "the row starts inside the list";
  EXPECT_LE(r[2].x, l[2].x + 1e-3f) << "the row ends inside the list";
  EXPECT_GT(r[2].x - r[0].x, 0.9f * listWidth) << "the row spans the list";
}

// The photo tab on a fresh save selects the first photo, which is not collected: the big picture shows
// the locked card with what collects it (not an empty area), and no title.
TEST_F(TaskViewLayoutTest, AnUncollectedPhotoShowsItsLockedCardAndWhatCollectsIt) {
  AlbumNodeLogic* album = OpenAlbumTab(false);
  ASSERT_NE(album, nullptr);
  engine::GameObject* placeholder = album->NotOpenObj.Get();
  ASSERT_NE(placeholder, nullptr) << "the layout has the placeholder";
  EXPECT_TRUE(placeholder->activeInHierarchy());
  engine::Text* words = nullptr;
  for (engine::Text* t : placeholder->GetComponentsInChildren<engine::Text>()) words = t;
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->text, LocalizedLang::GetUIValueByKey("Album_Photo_NotYet"));
  EXPECT_FALSE(album->albumBigPicTitle->gameObject().activeSelf());
}

// The row's entrance and leave on the row's layout: the body grows from half size and half opacity,
// the guide hears of the row and the task is marked shown; the leave stamps the row, sways the body
// and fades it out with input held, collapses the row and gives input back.
TEST_F(TaskViewLayoutTest, ARowEntersFromHalfSizeAndLeavesUnderItsStamp) {
  Hold({{101, S::STOP}});
  TaskViewLogic* panel = Open();
  ASSERT_NE(panel, nullptr);
  Step(15);
  auto& es = engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  engine::Handle<engine::EventSystem> events(&es);
  engine::Handle<TaskItemLogic> row(
      panel->scrollView->GetItem(0)->GetComponent<EventTaskItemLogic>()->taskItem->GetComponent<TaskItemLogic>());
  ASSERT_NE(row.Get(), nullptr);
  ASSERT_NE(row->node.Get(), nullptr);
  ASSERT_NE(row->canvasGroup.Get(), nullptr) << "the body's group is found on every refresh";
  ASSERT_NE(row->skeletonGraphic.Get(), nullptr);
  ASSERT_NE(row->btn_CompleteNode.Get(), nullptr);
  EXPECT_EQ(row->rectTransform()->sizeDelta(), (engine::Vector2{516, 166}));
  EXPECT_FALSE(row->skeletonGraphic->gameObject().activeSelf());

  const engine::Object* guided = nullptr;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::GUIDE_START_TASK,
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { guided = d.AsObject(); }, "test"));
  int entered = 0;
  row->EnterAnimation(engine::Action::Forever([&] { ++entered; }));
  EXPECT_FLOAT_EQ(row->node->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(row->canvasGroup->alpha, 0.5f);
  EXPECT_EQ(guided, row.Get()) << "the guide is told which row appears";
  Step(4);
  EXPECT_FLOAT_EQ(row->node->localScale().x, 1);
  EXPECT_FLOAT_EQ(row->canvasGroup->alpha, 1);
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(Models().townTaskModel->GetTownTaskVO(101)->isShow) << "the task is marked shown";

  int left = 0;
  row->ExitAnimation(engine::Action::Forever([&] { ++left; }));
  auto held = [&] { return !Orv::ViewManager::Instance().backPressedActive && !events->enabled(); };
  EXPECT_TRUE(held()) << "input and the back key wait for the leave";
  Step(4);  // 0.3 s: the stamp appears at no size, and reaches full size 0.1 s later
  EXPECT_TRUE(row->skeletonGraphic->gameObject().activeSelf());
  Step(2);
  EXPECT_FLOAT_EQ(row->skeletonGraphic->transform().localScale().x, 1);
  // Then the body sways 25 to the right and goes 50 to the left while the row fades out.
  float right = 0, leftmost = 0;
  int frames = 6;
  for (; frames < 30 && left == 0 && row.Get(); ++frames) {
    if (row->canvasGroup->alpha > 1e-3f) {
      right = std::max(right, row->node->localPosition().x);
      EXPECT_TRUE(row->skeletonGraphic->gameObject().activeSelf()) << "the stamp stays while the row fades";
    } else {
      leftmost = row->node->localPosition().x;
      EXPECT_FALSE(row->skeletonGraphic->gameObject().activeSelf()) << "the faded row drops its stamp";
    }
    Step(1);
  }
  EXPECT_NEAR(right, 25, 1);
  EXPECT_NEAR(leftmost, -25, 1);
  EXPECT_EQ(left, 1);
  EXPECT_NEAR(frames, 18, 1) << "0.4 s after the fade the panel refreshes";
  EXPECT_FALSE(held());
  // The refresh re-binds the rows: a refreshed row is whole again.
  if (TaskItemLogic* again = row.Get()) {
    EXPECT_FLOAT_EQ(again->canvasGroup->alpha, 1);
    EXPECT_EQ(again->node->localPosition().x, 0);
  }
}

TEST_F(TaskViewLayoutTest, ANoticeReplacesTheRowsAndARowReboundToIt) {
  Hold({{101, S::STOP}});
  TaskViewLogic* panel = Open();
  ASSERT_EQ(panel->scrollView->ItemCount(), 1);
  panel->OnExit();
  Hold({{301, S::COMPLETE}, {302, S::COMPLETE}});  // the line's last tasks done: the all-done notice
  TownTaskManager::Instance().TaskGift_Area = 0;
  Open();
  ASSERT_EQ(panel->scrollView->ItemCount(), 1);
  auto* row = panel->scrollView->GetItem(0)->GetComponent<EventTaskItemLogic>();
  EXPECT_EQ(row->data.type, EventTaskType::ALL_TASK_COMPLETE);
  EXPECT_TRUE(row->AllTaskCompleteItem->activeSelf());
  EXPECT_FALSE(row->taskItem->activeSelf());
  EXPECT_FALSE(panel->giftNode->activeSelf());
}

TEST_F(TaskViewLayoutTest, RowsAreStackedFromTheContentsTopByTheirKindAndTheContentFitsThem) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, TownTaskState>> held;
    std::vector<float> tops, heights;  // each row's top edge and height in the content
    float content;
  };
  const Case cases[] = {
      {"two open tasks", {{101, S::COMPLETE}, {102, S::STOP}, {103, S::STOP}}, {0, -166}, {161, 161}, 332},
      {"the all-done notice alone", {{301, S::COMPLETE}, {302, S::COMPLETE}}, {0}, {190}, 195},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.held);
    TownTaskManager::Instance().TaskGift_Area = 0;
    TaskViewLogic* panel = Open();
    ASSERT_NE(panel, nullptr);
    Step(15);  // the entry animation has ended
    engine::Canvas::ForceUpdateCanvases();
    Orv::ListView* list = panel->scrollView.Get();
    ASSERT_EQ(list->ItemCount(), static_cast<int>(c.tops.size()));
    engine::RectTransform* content = list->_content->rectTransform();
    EXPECT_FLOAT_EQ(content->sizeDelta().y, c.content) << "the content is as high as its rows";
    // Bottom and top of a rectangle in the world.
    auto span = [](const engine::RectTransform& rt) {
      engine::Vector3 corners[4];
      rt.GetWorldCorners(corners);
      return std::pair<float, float>{corners[0].y, corners[1].y};
    };
    const auto viewport = span(*content->transform().parent()->gameObject().rectTransform());
    for (size_t i = 0; i < c.tops.size(); ++i) {
      SCOPED_TRACE(i);
      engine::RectTransform* row = list->GetItem(static_cast<int>(i))->rectTransform();
      EXPECT_FLOAT_EQ(row->sizeDelta().y, c.heights[i]);
      EXPECT_NEAR(row->anchoredPosition().y + (1 - row->pivot().y) * row->sizeDelta().y, c.tops[i], 1e-3);
      // On screen the row lies inside the list's visible area, top to bottom.
      const auto r = span(*row);
      EXPECT_LE(r.second, viewport.second + 1e-3f);
      EXPECT_GE(r.first, viewport.first - 1e-3f);
    }
    panel->OnExit();
  }
}

TEST_F(TaskViewLayoutTest, TheBarAnimatesOnALaterEntryAndTheRowsSlideIn) {
  Hold({{101, S::COMPLETE}, {102, S::STOP}, {103, S::STOP}});
  TaskViewLogic* panel = Open();
  Step(12);
  engine::RectTransform* row = panel->scrollView->GetItem(0)->rectTransform();
  const float restX = row->anchoredPosition().x;
  ASSERT_NE(panel->ProParticleObj.Get(), nullptr);
  ASSERT_NE(panel->GIftParticleObj.Get(), nullptr);
  ASSERT_NE(panel->arrowTask.Get(), nullptr);
  engine::ParticleSystem& sparks = *panel->ProParticleObj.Get();
  panel->GIftParticleObj->SetActive(true);
  panel->OnExit();
  EXPECT_FALSE(panel->GIftParticleObj->activeSelf()) << "the close hides the gift's glow";
  Tasks().SetTaskState(*Tasks().GetTownTaskVO(102), S::COMPLETE);
  panel->GIftParticleObj->SetActive(true);
  panel->arrowTask->SetActive(true);
  sparks.gameObject().SetActive(true);
  sparks.Play();
  Open();
  EXPECT_FALSE(sparks.isPlaying()) << "the entry stops the bar's sparks";
  EXPECT_FALSE(panel->GIftParticleObj->activeSelf());
  EXPECT_FALSE(panel->arrowTask->activeSelf());
  // The entry animation starts the rows to the left of their place.
  EXPECT_LT(panel->scrollView->GetItem(0)->rectTransform()->anchoredPosition().x, restX - 400);
  EXPECT_EQ(panel->progressLabel->text, "1/3") << "the bar still shows what it showed";
  Step(5);
  EXPECT_EQ(panel->progressLabel->text, "1/3");
  Step(12);
  EXPECT_EQ(panel->progressLabel->text, "2/3");
  EXPECT_TRUE(sparks.gameObject().activeSelf() && sparks.isPlaying()) << "sparks from 1 s into the bar's fill";
  EXPECT_NEAR(Width(panel->FillArea.Get()), TaskViewLogic::kFillWidth * 2 / 3, 1e-3);
  EXPECT_NEAR(panel->scrollView->GetItem(0)->rectTransform()->anchoredPosition().x, restX, 1e-3);
  Step(6);
  EXPECT_FALSE(sparks.gameObject().activeSelf()) << "and hidden 1.2 s later";
}

// Until its turn (0.3 s, 0.1 s apart) every part of a row stays transparent: no picture or label of it
// shows at the row's place before it slides in. So on the first entry and on a later one.
TEST_F(TaskViewLayoutTest, EveryPartOfARowWaitsForItsTurnToFadeIn) {
  Hold({{101, S::COMPLETE}, {102, S::STOP}, {103, S::STOP}});
  auto opacities = [](engine::GameObject* row) {
    std::vector<float> out;
    for (engine::Graphic* g : row->GetComponentsInChildren<engine::Graphic>(true)) out.push_back(g->color.a);
    return out;
  };
  for (const char* entry : {"first", "later"}) {
    SCOPED_TRACE(entry);
    TaskViewLogic* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->scrollView->ItemCount(), 2);
    std::vector<float> xs;
    Step(2);  // 0.2 s
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* row = panel->scrollView->GetItem(i);
      xs.push_back(row->rectTransform()->anchoredPosition().x);
      const std::vector<float> alpha = opacities(row);
      ASSERT_GT(alpha.size(), 1u);
      for (size_t g = 0; g < alpha.size(); ++g) EXPECT_FLOAT_EQ(alpha[g], 0.0f) << "row " << i << " part " << g;
    }
    Step(15);
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* row = panel->scrollView->GetItem(i);
      for (float a : opacities(row)) EXPECT_FLOAT_EQ(a, 1.0f) << "row " << i;
      EXPECT_LT(xs[i], row->rectTransform()->anchoredPosition().x - 400) << "row " << i << " waits left of its place";
    }
    panel->OnExit();
    Step(2);
  }
}

// The tab looks rise into the bar from 0.4 s, 0.1 s apart, 0.3 s each, the task tab from further down;
// an entry started again halfway (the task tab's button) brings them back to the same rest.
TEST_F(TaskViewLayoutTest, TheTabsRiseInOneAfterAnother) {
  Hold({{101, S::STOP}});
  TaskViewLogic* panel = Open();
  auto y = [&](int i) { return Find(panel->downBar.Get(), TaskViewLogic::kTabNames[i])->rectTransform()->anchoredPosition().y; };
  const float rest = 0;  // where the layout puts them
  EXPECT_NEAR(y(0), rest - 158.7f, 1e-3);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(y(i), rest - 92.4f, 1e-3) << i;
  Step(6);  // 0.6 s: the first two are on their way, the last two still wait
  EXPECT_GT(y(0), rest - 158.7f);
  EXPECT_GT(y(1), rest - 92.4f);
  EXPECT_NEAR(y(2), rest - 92.4f, 1.0f);
  EXPECT_NEAR(y(3), rest - 92.4f, 1e-3);
  panel->EnterAnimation({});
  Step(12);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(y(i), rest, 1e-3) << i;
  panel->OnExit();
}

// While the tabs rise into the bar, every look of every tab shows only inside the panel's frame: what of
// it stands below the frame's lower edge is clipped away, on the first entry and on one from the task tab.
TEST_F(TaskViewLayoutTest, TheRisingTabsShowOnlyInsideThePanelsFrame) {
  Hold({{101, S::STOP}});
  TaskViewLogic* panel = Open();
  ASSERT_NE(panel, nullptr);
  engine::GameObject* frame = Find(&panel->gameObject(), "Panel");
  ASSERT_NE(frame, nullptr);
  engine::Vector3 f[4];
  frame->rectTransform()->GetWorldCorners(f);
  // The shown part of a graphic: its rectangle cut by every clip above it (world space, y up).
  auto shownBottomTop = [](engine::Graphic* g) {
    engine::Vector3 c[4];
    g->rectTransform()->GetWorldCorners(c);
    float bottom = c[0].y, top = c[1].y;
    std::vector<const engine::RectTransform*> clips;
    g->GetClippers(clips);
    for (const engine::RectTransform* clip : clips) {
      engine::Vector3 k[4];
      clip->GetWorldCorners(k);
      bottom = std::max(bottom, k[0].y);
      top = std::min(top, k[1].y);
    }
    return std::pair{bottom, top};
  };
  for (const char* entry : {"first", "task tab"}) {
    SCOPED_TRACE(entry);
    if (std::string(entry) == "task tab") panel->EnterAnimation({});
    for (int step = 0; step <= 22; ++step) {
      for (int i = 0; i < 4; ++i) {
        engine::GameObject* tab = Find(panel->downBar.Get(), TaskViewLogic::kTabNames[i]);
        ASSERT_NE(tab, nullptr);
        for (engine::Graphic* g : tab->GetComponentsInChildren<engine::Graphic>(false)) {
          const auto [bottom, top] = shownBottomTop(g);
          if (top <= bottom) continue;  // nothing of it shows
          EXPECT_GE(bottom, f[0].y - 1e-3f) << "at " << step * 0.05f << " s, " << TaskViewLogic::kTabNames[i] << "/"
                                           << g->gameObject().name() << " shows below the frame";
        }
      }
      Step(1, 0.05f);
    }
  }
  panel->OnExit();
}

TEST_F(TaskViewLayoutTest, TheGiftIconJumpsThreeTimesLowerEachTimeAndStopsWithTheClose) {
  Hold({{101, S::STOP}});
  TaskViewLogic* panel = Open();
  Step(12);
  engine::Transform& icon = panel->GiftBtnIcon->transform();
  const float h = 0.18f * panel->GiftBtnIcon->rectTransform()->sizeDelta().y;
  panel->OnPointerUp();
  struct Sample {
    int frames;  // of 0.05 s from the release
    float y;
  };
  int done = 0;
  for (const Sample& s : {Sample{3, h}, Sample{6, 0}, Sample{9, h / 2}, Sample{12, 0}, Sample{14, h / 5}, Sample{16, 0}}) {
    Step(s.frames - done, 0.05f);
    done = s.frames;
    SCOPED_TRACE(s.frames);
    EXPECT_NEAR(icon.localPosition().y, s.y, 0.05f);
  }
  panel->OnPointerUp();
  Step(2, 0.05f);
  EXPECT_GT(icon.localPosition().y, 0);
  panel->OnExit();
  EXPECT_FLOAT_EQ(icon.localPosition().y, 0) << "the close puts the icon back";
  Step(5, 0.05f);
  EXPECT_FLOAT_EQ(icon.localPosition().y, 0) << "and stops the jump";
}

// The chest stands at the gift bar's end at every opening, whatever the bar shows: the panel puts it back
// at its rest (local zero) after a jump, on the reward list's toggle and at each close, and that rest is
// the place the layout gives it.
TEST_F(TaskViewLayoutTest, TheChestRestsAtTheBarsEndAtEveryOpeningAndAfterItsJumps) {
  Hold({{101, S::STOP}});
  TaskViewLogic* panel = Open();
  Step(12);
  engine::GameObject& chest = *panel->GiftBtnIcon;
  engine::RectTransform& bar = *Find(panel->giftNode.Get(), "ProgressBarNode")->rectTransform();
  const float barEnd = bar.localPosition().x + bar.rect().width / 2;
  auto centreX = [&] { return panel->giftNode->transform().InverseTransformPoint(chest.transform().position()).x; };
  const float rest = centreX();
  EXPECT_GT(rest - chest.rectTransform()->rect().width / 2, barEnd - 1) << "right of the bar, not over it";
  panel->OnPointerUp();
  Step(20, 0.05f);
  EXPECT_NEAR(centreX(), rest, 0.01f) << "after its jump";
  panel->OnShowAwardNode();
  EXPECT_NEAR(centreX(), rest, 0.01f) << "on the reward list's toggle";
  panel->OnExit();
  Hold({{101, S::COMPLETE}, {102, S::STOP}});
  Open();
  Step(12);
  EXPECT_NEAR(centreX(), rest, 0.01f) << "at the next opening";
}

TEST_F(TaskViewLayoutTest, TheGiftIconsReleaseAndTheNoticeButtonsAreWiredInTheLayouts) {
  Hold({{101, S::STOP}});
  TaskViewLogic* panel = Open();
  Step(12);
  engine::GameObject& icon = *panel->GiftBtnIcon;
  engine::PointerEventData up(engine::EventSystem::current());
  EXPECT_TRUE(engine::ExecuteEvents::Execute(&icon, up, engine::ExecuteEvents::pointerUpHandler));
  Step(3, 0.05f);
  EXPECT_GT(icon.transform().localPosition().y, 0) << "the release makes the icon jump";
  panel->OnExit();
  Hold({{301, S::COMPLETE}, {302, S::COMPLETE}});
  TownTaskManager::Instance().TaskGift_Area = 0;
  Open();
  auto* row = panel->scrollView->GetItem(0)->GetComponent<EventTaskItemLogic>();
  ASSERT_EQ(row->data.type, EventTaskType::ALL_TASK_COMPLETE);
  ASSERT_NE(row->completeBtn.Get(), nullptr) << "the all-done notice has its button";
  EXPECT_EQ(row->completeBtn->onClick.GetPersistentEventCount(), 1);
  engine::GameObject* update = row->HotUpdateItem->FindDeep("Btn");
  ASSERT_NE(update, nullptr);
  ASSERT_NE(update->GetComponent<engine::Button>(), nullptr) << "the asset-update notice's button";
  EXPECT_EQ(update->GetComponent<engine::Button>()->onClick.GetPersistentEventCount(), 1);
}

TEST_F(TaskViewLayoutTest, TabRedPointsShowOnTheSelectedLookToo) {
  Hold({{101, S::STOP}});
  // Two new photos: opening the tab sees the first, the second keeps the dot.
  Models().albumCollectionModel->CollectFromEvent(engine::EventData::List{0, 7});
  Models().albumCollectionModel->CollectFromEvent(engine::EventData::List{0, 8});
  TaskViewLogic* panel = Open();
  EXPECT_TRUE(panel->photoRed->activeSelf());
  panel->OnShowPhotoNode();
  EXPECT_TRUE(Find(panel->downBar.Get(), "photoBtn/select")->activeSelf());
  EXPECT_TRUE(Find(panel->downBar.Get(), "photoBtn/select/red")->activeSelf());
  EXPECT_FALSE(panel->TaskNode->activeSelf());
  EXPECT_TRUE(panel->albumNode->gameObject().activeSelf());
}

// Opening a tab selects its first cell, which marks a new item seen: the tab's dot goes from both of its
// looks at once, the selected one included, and does not come back on the next opening.
TEST_F(TaskViewLayoutTest, SeeingTheNewPhotoPutsOutTheAlbumTabsDot) {
  Hold({{101, S::STOP}});
  StaticDataManager::GetInstance().needCheck = false;
  StaticDataManager::GetInstance().isLoadFinish = true;  // every photo can be drawn
  Models().albumCollectionModel->CollectFromEvent(engine::EventData::List{0, 7});
  TaskViewLogic* panel = Open();
  ASSERT_TRUE(panel->photoRed->activeSelf()) << "a new photo";
  panel->OnShowPhotoNode();
  EXPECT_EQ(Models().albumCollectionModel->photoDic.get(7)->state, PhotoState::Checked) << "selected, so seen";
  EXPECT_FALSE(Find(panel->downBar.Get(), "photoBtn/select/red")->activeSelf()) << "the selected look's dot";
  EXPECT_FALSE(panel->photoRed->activeSelf()) << "the plain look's dot";
  panel->OnShowTaskNode();
  EXPECT_FALSE(panel->photoRed->activeSelf());
  EXPECT_FALSE(Find(panel->downBar.Get(), "photoBtn/select/red")->activeSelf());
}

// The friends tab lists the characters and opens the first one's card; its cells and card draw through
// the panel's loader (a cell without it showed a blank white card). The album tab then lists the photos
// with the card hidden: the two tabs do not show the same panel.
TEST_F(TaskViewLayoutTest, TheFriendsTabShowsTheFirstCharactersCardAndTheAlbumTabThePhotos) {
  Hold({{101, S::STOP}});
  TaskViewLogic* panel = Open();
  AlbumNodeLogic* album = panel->albumNode.Get();
  ASSERT_NE(album, nullptr);
  EXPECT_EQ(album->prentLogic.Get(), panel) << "the album draws through the panel's loader";
  panel->OnShowFriendNode();
  ASSERT_EQ(album->scrollView->ItemCount(), 2);
  PhotoItem* alice = album->Cell(0);
  ASSERT_NE(alice, nullptr);
  EXPECT_EQ(alice->data().ID, 1);
  EXPECT_TRUE(alice->character->activeSelf());
  EXPECT_FALSE(alice->story->activeSelf());
  ASSERT_TRUE(alice->characterImg.Get() && alice->characterImgBg.Get());
  EXPECT_GT(alice->characterImg->transform().GetSiblingIndex(), alice->characterImgBg->transform().GetSiblingIndex())
      << "the portrait draws over its background";
  for (engine::GameObject* badge : {alice->photoNew.Get(), alice->characterNew.Get()}) {
    ASSERT_NE(badge, nullptr);
    SCOPED_TRACE(badge->name());
    engine::GameObject* word = Find(badge, "Text");
    ASSERT_NE(word, nullptr) << "a new badge carries its word, not a bare pill";
    EXPECT_NE(word->GetComponent<engine::Text>(), nullptr);
    ASSERT_NE(word->GetComponent<Orv::SetTextLang>(), nullptr);
    EXPECT_EQ(word->GetComponent<Orv::SetTextLang>()->key, "UI_Common_New");
  }
  AlbumCharacterDetails* card = album->albumCharacterDetails.Get();
  ASSERT_NE(card, nullptr) << "the layout's character card";
  EXPECT_TRUE(card->gameObject().activeInHierarchy()) << "the first character's card";
  ASSERT_TRUE(card->characterImg.Get() && card->characterNameTxt.Get() && card->signatureTxt.Get());
  EXPECT_EQ(card->drawing, "ui_headPortrait_alice");
  EXPECT_EQ(card->characterNameTxt->text, LocalizedLang::GetUIValueByKey("Album_Name_Alice"));
  EXPECT_EQ(card->signatureTxt->text, LocalizedLang::GetUIValueByKey("Album_Sign_Alice"));
  panel->OnShowPhotoNode();
  EXPECT_FALSE(card->gameObject().activeInHierarchy()) << "the album tab shows no character card";
  ASSERT_EQ(album->scrollView->ItemCount(), 3);
  EXPECT_TRUE(album->Cell(0)->story->activeSelf());
  EXPECT_FALSE(album->Cell(0)->character->activeSelf());
}

// A tap on a friend or photo not collected yet floats its toast up from the cells' row: all the way it
// stays clear of the friend's card, so neither text is drawn over the other.
TEST_F(TaskViewPictureTest, TheToastOfALockedCellRisesClearOfTheFriendsCard) {
  Hold({{101, S::STOP}});
  TaskViewLogic* panel = Open();
  AlbumNodeLogic* album = panel->albumNode.Get();
  ASSERT_NE(album, nullptr);
  panel->OnShowFriendNode();
  Step(10);
  AlbumCharacterDetails* card = album->albumCharacterDetails.Get();
  ASSERT_TRUE(card && card->gameObject().activeInHierarchy());
  PhotoItem* locked = album->Cell(1);
  ASSERT_NE(locked, nullptr);
  locked->photoState = PhotoState::NotOpen;
  const auto worldRect = [](const engine::RectTransform& rt) {
    engine::Vector3 c[4];
    rt.GetWorldCorners(c);
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  const engine::Rect cardAt = worldRect(*card->gameObject().rectTransform());
  locked->ClickAlbum();
  Orv::TipViewLogic* tip = nullptr;
  for (const auto& v : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* t = dynamic_cast<Orv::TipViewLogic*>(v.Get())) tip = t;
  ASSERT_NE(tip, nullptr) << "the toast opened";
  // A friend's words from the texts table (it said "Photos Not Available" over a friend).
  EXPECT_EQ(tip->TipLb->text, LocalizedLang::GetUIValueByKey(LangTypeKey::RolesNotAvailable));
  const engine::Handle<Orv::TipViewLogic> alive(tip);
  int seen = 0;
  for (; alive.Get() && seen < 30; ++seen) {
    const engine::Rect at = worldRect(*tip->TipBg->rectTransform());
    EXPECT_LT(at.yMax(), cardAt.yMin()) << "the toast crosses the card after " << seen << " steps";
    Step(1);
  }
  EXPECT_GE(seen, 15) << "the toast floats for its two seconds";
}

TEST_F(TaskViewLayoutTest, AlbumCellsShowTheirStateAndTheFirstFiveSlideInFromTheRight) {
  Hold({{101, S::STOP}});
  Models().albumCollectionModel->CollectFromEvent(engine::EventData::List{0, 8});
  TaskViewLogic* panel = Open();
  panel->OnShowPhotoNode();
  AlbumNodeLogic* album = panel->albumNode.Get();
  ASSERT_EQ(album->scrollView->ItemCount(), 3);
  PhotoItem* collected = album->Cell(0);
  ASSERT_NE(collected, nullptr);
  EXPECT_EQ(collected->data().ID, 8);  // collected first
  const bool loadable = collected->data().IsCanLoadImage();
  EXPECT_EQ(collected->albumImg->gameObject().activeSelf(), loadable);
  EXPECT_EQ(collected->unlockbg->activeSelf(), !loadable);
  PhotoItem* locked = album->Cell(1);
  EXPECT_FALSE(locked->albumImg->gameObject().activeSelf());
  EXPECT_TRUE(locked->unlockbg->activeSelf());
  EXPECT_EQ(album->IndexOf(locked), 1);
  locked->ClickAlbum();
  const Orv::TipViewLogic* tip = nullptr;
  for (const auto& v : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* t = dynamic_cast<Orv::TipViewLogic*>(v.Get())) tip = t;
  ASSERT_NE(tip, nullptr) << "a locked photo's toast";
  EXPECT_EQ(tip->TipLb->text, LocalizedLang::GetUIValueByKey(LangTypeKey::PhotosNotAvailable));
  // The slide: each part starts 150 further right than the next and comes back to 0.
  EXPECT_EQ(AlbumNodeLogic::EntryOffsets(3), (std::vector<float>{750, 600, 450}));
  EXPECT_EQ(AlbumNodeLogic::EntryOffsets(8).size(), 5u);
  EXPECT_FLOAT_EQ(locked->story->rectTransform()->anchoredPosition().x, 600);
  Step(12);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(album->Cell(i)->story->rectTransform()->anchoredPosition().x, 0, 1e-3) << i;
}


// The close cross stands on the panel's cream face, inside its rim: a little past the cross's round edge
// to the right, above and towards the corner the panel is still cream, not its tan rim or the backdrop.
TEST_F(TaskViewPictureTest, TheCloseCrossStandsInsideThePanelsRim) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  Hold({{101, S::STOP}});
  TaskViewLogic* panel = Open();
  ASSERT_NE(panel, nullptr);
  Step(15);
  engine::GameObject* cross = Find(&panel->gameObject(), "Panel/CloseBtn");
  ASSERT_NE(cross, nullptr);
  engine::Canvas::ForceUpdateCanvases();
  renderer->RenderFrame();
  std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  engine::Vector3 c[4];
  cross->rectTransform()->GetWorldCorners(c);
  const engine::Vector2 lo = engine::RectTransformUtility::WorldToScreenPoint(uiCamera_, c[0]);
  const engine::Vector2 hi = engine::RectTransformUtility::WorldToScreenPoint(uiCamera_, c[2]);
  const float cx = (lo.x + hi.x) / 2, cy = (lo.y + hi.y) / 2, r = std::abs(hi.x - lo.x) / 2;
  const float past = r + 6;  // a few pixels beyond the cross's white ring
  for (const PastACorner& p : kPastATopRightCorner) {
    SCOPED_TRACE(p.where);
    const engine::Color32 at = frame->GetPixel32(static_cast<int>(cx + p.dx * past), static_cast<int>(cy + p.dy * past));
    EXPECT_GT(at.r, 235);
    EXPECT_GT(at.g, 215) << "cream face, not the tan rim";
    EXPECT_GT(at.b, 170);
    EXPECT_EQ(at.a, 255);
  }
  renderer.reset();
}
}  // namespace
}  // namespace yelvo::test
