// The story page: its values, the posters' states and a replay, and on its layout the area pages, their
// entrance and the slider's focus.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/scene/RectTransform.h"
#include "player/LocalizedLang.h"
#include "ui/ListView.h"
#include "ui/SliderControl.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

#include "tasks/TaskLineTest.h"
#include "tasks/panel/AreaStoryViewLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/IAreaStoryVo.h"

namespace yelvo::test {
namespace {

using S = TownTaskState;

// The tests build a page through this fixture, let InitData fill it from the story tables and the
// held tasks, then read the resulting objects directly. Time moves only through Step, and layout
// positions are read after a forced canvas update. The story tables belong to a shared singleton,
// so a test sets the rows it needs before it calls InitData. Tests that build several pages
// destroy each one before making the next.
class AreaStoryViewLogicTest : public TaskLineTest {
 protected:
  // The "Area" table with `pages` rows (areas 1, 2, …) and the page on its own layout.
  AreaStoryViewLogic& PageWithAreas(int pages) {
    // Loops call this helper once per case, but the layouts need to be written and indexed only
    // once. GoogleTest makes a new fixture object for each test, so the flag starts false again in
    // the next one.
    if (!layoutsCopied_) {
      layoutsCopied_ = true;
      for (const char* rel : {"Prefab/Task/AreaStoryPage.json", "Prefab/Task/AreaStoryPanelItem.json",
                              "Prefab/Task/AreaStoryItem.json"}) {
        std::string text;
        // EXPECT is used because ASSERT returns without a value and can't stand in a function that
        // returns a reference. A layout that can't be read is reported by name and the loop goes
        // on.
        EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
        Write(rel, text);
      }
      Index();
    }
    auto& areas = StoryDataManager::GetInstance().areaStoryMap;
    // resize also shrinks, so a case with 2 pages after one with 5 drops the extra rows. The IDs
    // are written again for each row that remains, and InitMap must follow the edits so that the
    // map matches the list.
    areas.list.resize(static_cast<size_t>(pages));
    for (int i = 0; i < pages; ++i) areas.list[static_cast<size_t>(i)].AreaID = i + 1;
    areas.InitMap();
    return engine::GameObject::Create("areaStoryNode").AddComponent<AreaStoryViewLogic>();
  }
  // Only for pages made from the layout: the "Panel" child is dereferenced without a check.
  static float PanelX(AreaStoryPanelItemLogic* page) { return page->transform().Find("Panel")->localPosition().x; }
  static bool Masked(AreaStoryPanelItemLogic* page) { return page->mask->activeSelf(); }
  bool layoutsCopied_ = false;
};

TEST_F(AreaStoryViewLogicTest, PageValuesForSeveralPageCounts) {
  // A page's value is its index over the last index, so page 2 of 5 gives 2 / 4 = 0.5 and page 1
  // of 2 gives 1. One page or none leaves nothing to divide by, and the expected value there is 0.
  struct Case {
    int index, pages;
    float value;
  } cases[] = {{0, 1, 0}, {0, 2, 0}, {1, 2, 1}, {2, 5, 0.5f}, {4, 5, 1}, {0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.pages));
    const float v = AreaStoryViewLogic::PageValue(c.index, c.pages);
    // With a single page a plain division would be 0 / 0. NaN is unequal to everything, so the
    // comparison below would fail as well, but this line names the cause.
    EXPECT_FALSE(std::isnan(v));
    EXPECT_EQ(v, c.value);
  }
}

// The page here has no layout under it, so the results are read from its plain fields. This shows
// that InitData works out the progress and the area list without any widgets.
TEST_F(AreaStoryViewLogicTest, ProgressAndPages) {
  auto& areas = StoryDataManager::GetInstance().areaStoryMap;
  areas.list.resize(3);
  for (int i = 0; i < 3; ++i) areas.list[static_cast<size_t>(i)].AreaID = i + 1;
  areas.InitMap();
  Hold({{101, S::COMPLETE}, {102, S::COMPLETE}, {103, S::STOP}});
  auto& page = engine::GameObject::Create("AreaStoryNode").AddComponent<AreaStoryViewLogic>();
  page.InitData();
  EXPECT_TRUE(page.progressShown);
  EXPECT_EQ(page.progressText, "1/2");
  EXPECT_FLOAT_EQ(page.progressValue, 0.5f);
  EXPECT_EQ(page.pageAreas, (std::vector<int>{1, 2, 3}));
  // The same page is filled again, so InitData must take back the progress it showed the first
  // time and not merely leave it unset.
  Stories().LastCollectStoryTaskID = 202;
  page.InitData();
  EXPECT_FALSE(page.progressShown) << "no story after the last collecting task";
}

TEST_F(AreaStoryViewLogicTest, PostersPerStateAndAReplayMarksTheStoryWatched) {
  auto& obj = engine::GameObject::Create("AreaStoryItem");
  auto& poster = obj.AddComponent<AreaStoryItem>();
  // The poster is put together by hand, so its four parts must be assigned before Init switches
  // them on and off.
  for (auto* h : {&poster.Mask, &poster.Lock, &poster.RedPointl, &poster.PlayBtn}) *h = &engine::GameObject::Create("part", &obj.transform());
  const IAreaStoryItemVo row = AreaStory(1, 1, 3005);
  {
    // The inner scope gives this first Init its own error count: exactly one, for the picture that
    // can't be found. No task is held and no story added yet, so the poster must come out locked.
    ExpectErrors missingPoster;
    poster.Init(row);
    EXPECT_EQ(missingPoster.Count(), 1);
  }
  EXPECT_TRUE(poster.Lock->activeSelf());
  EXPECT_FALSE(poster.PlayBtn->activeSelf());
  EXPECT_FALSE(poster.RedPointl->activeSelf());

  Hold({{101, S::STOP}});
  // Once story 3005 is in the store as New, the same row gives an unlocked poster with the play
  // button and the red point. Init must therefore undo the locked look it set before.
  Stories().AddStory(3005, 103, StoryState::New);
  ExpectErrors quiet;
  poster.Init(row);
  EXPECT_FALSE(poster.Lock->activeSelf());
  EXPECT_TRUE(poster.PlayBtn->activeSelf());
  EXPECT_TRUE(poster.RedPointl->activeSelf());
  EXPECT_FALSE(Stories().IsAreaStoryOpen());

  auto& panel = engine::GameObject::Create("TaskView").AddComponent<TaskViewLogic>();
  Orv::CallTrace::Clear();
  // The second Init may already have logged its missing picture into this counter, so the replay's
  // errors are counted from here.
  const int errorsBefore = quiet.Count();
  // The replay has to change three things: the stored state goes from New to Checked, the area
  // story counts as open, and the red point goes out without another call to Init from the test.
  poster.PlayStory(&panel);
  EXPECT_EQ(Stories().GetStory(3005)->state, StoryState::Checked);
  EXPECT_TRUE(Stories().IsAreaStoryOpen());
  EXPECT_FALSE(poster.RedPointl->activeSelf());
  // The replay goes to the story manager: story 3005 has no "StoryList" row here, so it logs and ends at
  // once; the poster shown again has no picture in this test's data (the second error).
  EXPECT_EQ(quiet.Count() - errorsBefore, 2);
  EXPECT_FALSE(VxStoryManager::Instance().IsBusy());
}

TEST_F(AreaStoryViewLogicTest, TheEntranceSlidesInTheFirstTwoPages) {
  for (int pages : {1, 2, 3}) {
    SCOPED_TRACE(std::to_string(pages) + " pages");
    AreaStoryViewLogic& page = PageWithAreas(pages);
    ExpectErrors posters;  // the fixture's stories have no poster pictures
    page.InitData();
    ASSERT_NE(page.scrollView.Get(), nullptr) << "the page list comes from the page layout";
    ASSERT_EQ(page.scrollView->ItemCount(), pages);
    EXPECT_EQ(page.Page(0)->PosterCount(), 1) << "area 1 lists its one story";
    // The first page starts at 1190 and the second at half of that, 595. Both start at the resting
    // scale and masked.
    EXPECT_FLOAT_EQ(PanelX(page.Page(0)), 1190);
    EXPECT_FLOAT_EQ(page.Page(0)->transform().localScale().x, AreaStoryPanelItemLogic::kRestScale);
    if (pages > 1) {
      EXPECT_FLOAT_EQ(PanelX(page.Page(1)), 595);
    }
    if (pages > 2) {
      EXPECT_FLOAT_EQ(PanelX(page.Page(2)), 0) << "later pages take no part";
    }
    for (int i = 0; i < pages; ++i) EXPECT_TRUE(Masked(page.Page(i)));
    // Seven steps of 0.1 make 0.7 seconds, by which time both slides must have ended.
    Step(7, 0.1f);
    // With one page only index 0 exists, hence the min. The tolerance is absolute because
    // EXPECT_FLOAT_EQ allows almost no error around zero.
    for (int i = 0; i < std::min(pages, 2); ++i) EXPECT_NEAR(PanelX(page.Page(i)), 0, 1e-3);
    EXPECT_FLOAT_EQ(page.Page(0)->transform().localScale().x, 1);
    EXPECT_FALSE(Masked(page.Page(0))) << "the first page arrives unmasked";
    if (pages > 1) {
      // The second page slides in too but stays masked and at the resting scale: the entrance
      // brings only the first page into focus.
      EXPECT_TRUE(Masked(page.Page(1)));
    }
    if (pages > 1) {
      EXPECT_FLOAT_EQ(page.Page(1)->transform().localScale().x, AreaStoryPanelItemLogic::kRestScale);
    }
    // The page must be gone before the next case builds its own, or two pages would live side by
    // side in one test.
    engine::DestroyImmediate(&page.gameObject());
  }
}

TEST_F(AreaStoryViewLogicTest, TheSliderRestingOnAPageUnmasksOnlyThatPage) {
  // Five pages rest at 0, 0.25, 0.5, 0.75 and 1. So 0.5 is page 2 and 1 is page 4, while 0.3 lies
  // between two rests and focuses none.
  struct Case {
    int pages;
    float value;
    int shown;  // -1: none
  } cases[] = {{5, 0.5f, 2}, {5, 1, 4}, {5, 0.3f, -1}, {2, 0, 0}, {1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pages) + " pages at " + std::to_string(c.value));
    AreaStoryViewLogic& page = PageWithAreas(c.pages);
    ExpectErrors posters;
    page.InitData();
    // The entrance must finish first, since it unmasks page 0 itself. The cases that expect
    // another page, or none, then also prove that the event masks page 0 again.
    Step(7, 0.1f);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::SLIDER_CONTROL_SCROLLBAR_MOVE_END, c.value);
    // The change of scale gets 0.4 seconds to settle before it is compared.
    Step(4, 0.1f);
    for (int i = 0; i < c.pages; ++i) {
      SCOPED_TRACE(i);
      // With shown at -1 no index matches, so every page must be masked and at the resting scale.
      EXPECT_EQ(Masked(page.Page(i)), i != c.shown);
      EXPECT_FLOAT_EQ(page.Page(i)->transform().localScale().x, i == c.shown ? 1 : AreaStoryPanelItemLogic::kRestScale);
    }
    engine::DestroyImmediate(&page.gameObject());
  }
  // Every page made above has been destroyed, so this event must pass without reaching one of
  // them.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SLIDER_CONTROL_SCROLLBAR_MOVE_END, 0.0f);  // no page left
}

TEST_F(AreaStoryViewLogicTest, ThePageLayoutShowsTheProgressAndTheDataPackHasEveryPoster) {
  AreaStoryViewLogic& page = PageWithAreas(3);
  // The tasks must be held before InitData, which works out the progress from them: 1 of 2 gives
  // the text "1/2", a bar value of 0.5 and a fill that ends at half the width.
  Hold({{101, S::COMPLETE}, {102, S::COMPLETE}, {103, S::STOP}});
  ExpectErrors posters;
  page.InitData();
  ASSERT_NE(page.progressNode.Get(), nullptr);
  EXPECT_TRUE(page.progressNode->activeSelf());
  ASSERT_NE(page.ProgressaText.Get(), nullptr);
  EXPECT_EQ(page.ProgressaText->text, "1/2");
  ASSERT_NE(page.ProgressBarNode.Get(), nullptr) << "the bar is a slider";
  EXPECT_FLOAT_EQ(page.ProgressBarNode->value(), 0.5f);
  auto* fill = dynamic_cast<engine::RectTransform*>(&page.FillArea->transform());
  ASSERT_NE(fill, nullptr);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f) << "the fill covers the done half of the bar";
  ASSERT_NE(page.AreaStoryPanelItem.Get(), nullptr);
  ASSERT_NE(page.Content.Get(), nullptr);
  EXPECT_EQ(page.scrollView->itemTemplate.Get(), page.AreaStoryPanelItem.Get()) << "pages are made from the template";
  ASSERT_NE(page.Page(2), nullptr);
  EXPECT_EQ(page.Page(2)->transform().parent(), page.Content.Get()) << "the pages sit under Content";
  Stories().LastCollectStoryTaskID = 202;
  // Filling the page again must switch off the progress node that the first call left active.
  page.InitData();
  EXPECT_FALSE(page.progressNode->activeSelf());

}

// The page dots under the area pages stand in one centred row, one dot per area page, the shown page's lit
// (they were all made at one place, so three pages showed a single dot, and the layout's own dot stood
// outside the dots' group, so two were lit).
TEST_F(AreaStoryViewLogicTest, ThePageDotsStandInACentredRowOneDotPerPage) {
  AreaStoryViewLogic& page = PageWithAreas(3);
  ExpectErrors posters;  // the fixture's stories have no poster pictures
  page.InitData();
  // A second InitData must not add a second set of dots; the count of three below would catch it.
  page.InitData();  // the tab opened a second time
  Step(10, 0.05f);   // the marks' fades
  ASSERT_NE(page.SliderContorl.Get(), nullptr);
  engine::ToggleGroup* group = page.SliderContorl->toggleGroup.Get();
  ASSERT_NE(group, nullptr);
  // Corners are only meaningful once the layout has placed the dots, so the canvases are brought
  // up to date before any position is read.
  engine::Canvas::ForceUpdateCanvases();
  std::vector<float> centres;
  std::vector<bool> lit;
  for (size_t i = 0; i < group->gameObject().childCount(); ++i) {
    engine::GameObject* dot = group->gameObject().GetChild(i);
    // Hidden children of the group take no place in the row, so they count neither as dots nor as
    // lit.
    if (!dot->activeSelf()) continue;
    engine::Toggle* toggle = dot->GetComponent<engine::Toggle>();
    lit.push_back(toggle->isOn());
    ASSERT_NE(toggle->graphic.Get(), nullptr);
    // The toggle's graphic must be the "On" child of this same dot. A copied dot that still
    // pointed at another dot's mark would light the wrong one.
    EXPECT_EQ(&toggle->graphic->gameObject(), dot->transform().Find("On") ? &dot->transform().Find("On")->gameObject() : nullptr)
        << "each dot lights its own mark";
    // isOn alone doesn't prove what is seen, so the mark's drawn alpha is checked too: 1 for the
    // lit dot and 0 for the others.
    EXPECT_FLOAT_EQ(toggle->graphic->canvasRendererColor().a, toggle->isOn() ? 1.0f : 0.0f) << "dot " << i;
    engine::Vector3 c[4];
    dot->rectTransform()->GetWorldCorners(c);
    // Corner 0 is at the left edge and corner 2 at the right, so their mean is the dot's centre.
    centres.push_back((c[0].x + c[2].x) / 2);
  }
  // This stops the test on a wrong count, because the lines below index three centres.
  ASSERT_EQ(centres.size(), 3u) << "one dot per area page";
  EXPECT_EQ(lit, (std::vector<bool>{true, false, false})) << "the first page's dot alone is lit";
  EXPECT_GT(centres[1] - centres[0], 20.0f) << "the dots stand apart";
  EXPECT_NEAR(centres[2] - centres[1], centres[1] - centres[0], 0.5f) << "evenly";
  engine::Vector3 row[4];
  group->gameObject().rectTransform()->GetWorldCorners(row);
  EXPECT_NEAR(centres[1], (row[0].x + row[2].x) / 2, 0.5f) << "the row is centred under the pages";
  engine::DestroyImmediate(&page.gameObject());
}

// An area page with fewer posters than its frame holds shows them as one row in the frame's middle, not
// against its left edge.
TEST_F(AreaStoryViewLogicTest, AFewPostersStandInTheMiddleOfTheirPage) {
  for (int posters : {1, 2}) {
    SCOPED_TRACE(std::to_string(posters) + " posters");
    AreaStoryViewLogic& page = PageWithAreas(1);
    auto& stories = StoryDataManager::GetInstance().areaStoryItemMap;
    // The fixture's own stories are dropped so that area 1 holds exactly the number of posters the
    // case asks for.
    stories.list.clear();
    for (int i = 0; i < posters; ++i) stories.list.push_back(AreaStory(i + 1, 1, 3005 + i));
    stories.InitMap();
    Hold({{101, S::STOP}});
    ExpectErrors noPosterPictures;
    page.InitData();
    AreaStoryPanelItemLogic* area = page.Page(0);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->scrollView->ItemCount(), posters);
    auto* window = area->scrollView->gameObject().rectTransform();
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector3 frame[4];
    window->GetWorldCorners(frame);
    // The bounds start beyond any real position, so the first poster replaces both and the rest
    // can only widen them.
    float left = 1e9f, right = -1e9f;
    for (int i = 0; i < posters; ++i) {
      engine::Vector3 c[4];
      area->scrollView->GetItem(i)->rectTransform()->GetWorldCorners(c);
      left = std::min(left, c[0].x);
      right = std::max(right, c[2].x);
    }
    const float width = frame[2].x - frame[0].x;
    // The tolerance is one hundredth of the frame: in a frame 1000 wide, the row's middle may be
    // off by 10.
    EXPECT_NEAR((left + right) / 2, (frame[0].x + frame[2].x) / 2, width * 0.01f) << "the row's middle";
    // A row too wide for the frame could still be centred, so both ends are checked as well.
    EXPECT_GE(left, frame[0].x);
    EXPECT_LE(right, frame[2].x);
    engine::DestroyImmediate(&page.gameObject());
  }
}

// A tap on a locked poster (its dimming takes it) answers with a toast that names the task unlocking the
// story, or town tasks when no task row names the story; an open poster shows no dimming to tap.
TEST_F(AreaStoryViewLogicTest, ATapOnALockedPosterSaysWhatUnlocksIt) {
  // The {#0} in the text is filled with the task's description, which is itself a key into the
  // story language table. The expected toast therefore depends on both tables.
  Table("Lang_UI_en", R"({"key":"AreaStory_Locked_Task","value":"Finish the task \"{#0}\" to unlock this story."},
                         {"key":"AreaStory_Locked","value":"Finish town tasks to unlock this story."})");
  Table("Language_Story_en", R"({"key":"Task_103_Desc","value":"Mend the old fountain"})");
  for (const char* rel : {"Prefab/Common/TipView.json"}) {
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
    Write(rel, text);
  }
  SetUpViews();
  AreaStoryViewLogic& page = PageWithAreas(2);
  LoadTables();
  LocalizedLang::InitLocalizationLang();
  // The row is changed only after LoadTables, when the map holds task 103 to look up.
  StaticDataManager::GetInstance().TaskMap.GetItem(103)->Description = "Task_103_Desc";
  auto& stories = StoryDataManager::GetInstance().areaStoryItemMap;
  // Area 2 already lists a story from the fixture, so this one becomes its second poster: page 1,
  // poster 1 in the cases below.
  stories.list.push_back(AreaStory(9, 2, 3009));  // no task unlocks it
  stories.InitMap();
  // Only task 101 is held and story 3005 hasn't been added, so its poster is still locked.
  Hold({{101, S::STOP}});
  ExpectErrors posters;
  page.InitData();
  const struct {
    int page, poster;
    const char* tip;
  } cases[] = {{0, 0, "Finish the task \"Mend the old fountain\" to unlock this story."},
               {1, 1, "Finish town tasks to unlock this story."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip);
    ASSERT_NE(page.Page(c.page), nullptr);
    engine::GameObject* cell = page.Page(c.page)->scrollView->GetItem(c.poster);
    ASSERT_NE(cell, nullptr);
    auto* poster = cell->GetComponent<AreaStoryItem>();
    ASSERT_NE(poster, nullptr);
    ASSERT_TRUE(poster->Mask->activeSelf()) << "locked";
    auto* tap = poster->Mask->GetComponent<engine::Button>();
    ASSERT_NE(tap, nullptr) << "the dimming takes the tap";
    tap->onClick.Invoke();
    // The search starts from null for each case and keeps the last toast in the list, so a tap
    // that opens none fails the check below.
    const Orv::TipViewLogic* tip = nullptr;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* t = dynamic_cast<const Orv::TipViewLogic*>(h.Get())) tip = t;
    ASSERT_NE(tip, nullptr) << "a toast answers";
    EXPECT_EQ(tip->TipLb->text, c.tip);
    // The toast is closed so that the next case can't find this one's and pass or fail on old
    // text.
    Orv::ViewManager::Instance().CloseAllView();
  }
  // With story 3005 added, the same page is filled again. The poster is fetched anew from the list
  // instead of reusing a pointer from before the refill.
  Stories().AddStory(3005, 103, StoryState::New);
  page.InitData();
  auto* open = page.Page(0)->scrollView->GetItem(0)->GetComponent<AreaStoryItem>();
  EXPECT_FALSE(open->Mask->activeSelf()) << "an open poster has nothing over it to tap";
}

// A sideways swipe that starts on a page's posters turns the page while the posters fit their row; only a
// row wider than its frame keeps the swipe to scroll itself (a fitting row took every swipe across the
// card, and the page never turned).
TEST_F(AreaStoryViewLogicTest, ASwipeAcrossThePostersTurnsThePageUnlessTheirRowOverflows) {
  // Three posters are the most these cases expect to fit; the fourth makes the row overflow.
  const struct {
    int posters;
    bool rowScrolls;
  } cases[] = {{1, false}, {3, false}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.posters) + " posters");
    AreaStoryViewLogic& page = PageWithAreas(2);
    auto& stories = StoryDataManager::GetInstance().areaStoryItemMap;
    stories.list.clear();
    for (int i = 0; i < c.posters; ++i) stories.list.push_back(AreaStory(i + 1, 1, 3005 + i));
    stories.InitMap();
    Hold({{101, S::STOP}});
    ExpectErrors noPosterPictures;
    page.InitData();
    // Whether the row overflows depends on laid-out widths, so the layout is settled before the
    // drag's taker is looked up.
    engine::Canvas::ForceUpdateCanvases();
    AreaStoryPanelItemLogic* area = page.Page(0);
    ASSERT_NE(area, nullptr);
    engine::GameObject* poster = area->scrollView->GetItem(0);
    ASSERT_NE(poster, nullptr);
    // The lookup starts at the poster and climbs its parents to the first object that takes a
    // drag. The poster's own row comes before the page list, so a fitting row must decline for the
    // swipe to reach the pages.
    engine::GameObject* taker = engine::ExecuteEvents::GetEventHandler<engine::IBeginDragHandler>(poster);
    ASSERT_NE(taker, nullptr);
    EXPECT_EQ(taker, c.rowScrolls ? &area->scrollView->gameObject() : &page.scrollView->gameObject());
    engine::DestroyImmediate(&page.gameObject());
  }
}

// The pages' strip is as wide as its pages, so the slider's scroll position runs over them page by page:
// a page's width of scrolling moves one page on (a strip as wide as one page put every swipe at the end).
TEST_F(AreaStoryViewLogicTest, ThePagesStripSpansEveryPage) {
  // In a window one page wide, three pages leave two page widths of travel. One page of scrolling
  // then moves the position by 0.5, the same step as between neighbouring page values.
  for (int pages : {2, 3}) {
    SCOPED_TRACE(std::to_string(pages) + " pages");
    AreaStoryViewLogic& page = PageWithAreas(pages);
    Hold({{101, S::STOP}});
    ExpectErrors noPosterPictures;
    page.InitData();
    engine::Canvas::ForceUpdateCanvases();
    ASSERT_NE(page.Content.Get(), nullptr);
    // The width is measured on a real page, so the check holds whatever size the layout gives it.
    const float pageWidth = page.Page(0)->gameObject().rectTransform()->rect().width;
    EXPECT_NEAR(page.Content->rect().width, pageWidth * static_cast<float>(pages), 0.5f);
    engine::DestroyImmediate(&page.gameObject());
  }
}

// A plain TEST without the fixture: it reads the project's own data files, not the rows that the
// other tests make up.
TEST(AreaStoryDataPack, EveryAreaStoryHasItsPoster) {
  const std::string data = std::string(YELVO_SOURCE_DIR) + "/data/";
  std::string rows, table;
  ASSERT_TRUE(engine::Files::ReadAllText(data + "Config/Story/AreaStory.json", rows));
  ASSERT_TRUE(engine::Files::ReadAllText(data + "resourcesWrap.json", table));
  engine::json::Value parsed;
  ASSERT_TRUE(engine::json::TryParse(rows, parsed));
  const auto& list = parsed["list"];
  // An empty list would let the loop below pass without checking anything.
  ASSERT_GT(list.size(), 0u);
  for (const auto& row : list) {
    // A row without a "Picture" field gives an empty string, which the next check reports instead
    // of throwing.
    const std::string picture = row.value("Picture", std::string());
    SCOPED_TRACE(picture);
    EXPECT_FALSE(picture.empty());
    // The table is searched as text, so the key must be written exactly like this, with no space
    // after the colon. The closing quote keeps a name from matching a longer one that merely
    // begins with it.
    EXPECT_NE(table.find("\"mAssetName\":\"" + picture + "\""), std::string::npos) << "a poster in the data pack";
  }
}

}  // namespace
}  // namespace yelvo::test
