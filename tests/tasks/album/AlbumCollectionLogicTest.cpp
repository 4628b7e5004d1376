// The photo reveal over the data pack's skeletal template.
#include <gtest/gtest.h>

#include <algorithm>

#include "boot/res/ResLoader.h"
#include "boot/res/ResMgr.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Application.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tasks/album/AlbumCollectionLogic.h"
#include "restaurant/employ/SilhouetteItem.h"
#include "tasks/album/AlbumNodeLogic.h"
#include "tasks/album/PhotoItem.h"
#include "tasks/panel/TaskViewLogic.h"

namespace yelvo::test {
namespace {

// Drives the album screen's reveal, paging, back key, silhouette and tips on objects built by
// hand, with no scene loaded. The resource manager is initialised before each test, because
// reveals, sprites and default cells are looked up through it. Time stands still unless a test
// steps it: reveals move with TimeManager updates, tips with Application ticks, so each
// expectation sits between known steps. The paged tests share one rig that joins a scroll view, a
// slider and the album, fill the album's lists directly and then inspect which pages and cells are
// active.
class AlbumCollectionLogicTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResMgr::Instance().Init();
  }
  // The order of the result matters to the caller: the reveal test takes element 0 as the graphic
  // that carries the photo and element 1 as the one that must keep no override.
  static std::vector<engine::skeletal::SkeletonGraphic*> Graphics(engine::GameObject& root) {
    std::vector<engine::skeletal::SkeletonGraphic*> out;
    root.GetComponentsInChildren(out, true);
    return out;
  }
  // Reads track 0. With nothing playing it gives an empty string, so a comparison with an
  // animation name fails cleanly where a null entry would otherwise be dereferenced.
  static std::string Playing(engine::skeletal::SkeletonGraphic* g) {
    auto entry = g->state().GetCurrent(0);
    return entry ? entry->AnimationName() : "";
  }
};

TEST_F(AlbumCollectionLogicTest, TheRevealOpensOverThePictureAndItsCloserRemovesIt) {
  ResLoader loader;
  engine::GameObject& parent = engine::GameObject::Create("albumBigPicNode", nullptr, true);
  // A null parent, an empty picture name and a null loader are each refused with an empty result.
  // They run before the valid call, so the child count of one further down also proves that the
  // refusals left nothing under the parent.
  EXPECT_FALSE(AlbumCollectionLogic::CreaePhotoShowSpine(nullptr, "photo_kiosk", &loader));
  EXPECT_FALSE(AlbumCollectionLogic::CreaePhotoShowSpine(&parent, "", &loader));
  EXPECT_FALSE(AlbumCollectionLogic::CreaePhotoShowSpine(&parent, "photo_kiosk", nullptr));

  auto closer = AlbumCollectionLogic::CreaePhotoShowSpine(&parent, "photo_kiosk", &loader);
  ASSERT_TRUE(closer);
  ASSERT_EQ(parent.transform().childCount(), 1u);
  engine::GameObject& reveal = parent.transform().GetChild(0)->gameObject();
  const auto graphics = Graphics(reveal);
  ASSERT_EQ(graphics.size(), 2u);
  EXPECT_EQ(graphics[0]->overrideTexture, "photo_kiosk") << "the first graphic shows the photo";
  EXPECT_EQ(graphics[1]->overrideTexture, "");
  // A skeletal graphic draws nothing itself: the photo is drawn by the first graphic's image.
  auto* picture = graphics[0]->gameObject().GetComponentInChildren<engine::Image>(true);
  ASSERT_NE(picture, nullptr) << "nothing draws the photo";
  EXPECT_TRUE(picture->gameObject().activeInHierarchy());
  EXPECT_EQ(picture->sprite.name(), "photo_kiosk");
  for (auto* g : graphics) EXPECT_EQ(Playing(g), "begin");

  int closed = 0;
  (*closer)([&] { ++closed; });
  // Closing switches both graphics to the closing animation at once, while the callback is held
  // back: the counter must still be 0 until time is stepped.
  for (auto* g : graphics) EXPECT_EQ(Playing(g), "over_1");
  EXPECT_EQ(closed, 0);
  // Three steps of 0.2 s give 0.6 s, enough for the closing animation to end. The exact count of 1
  // also catches a callback that fires again on a later step.
  for (int i = 0; i < 3; ++i) Orv::TimeManager::Instance().Update(0.2f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(parent.transform().childCount(), 0u);
}

TEST_F(AlbumCollectionLogicTest, PagesOfNineOverTheLargerList) {
  struct Case {
    size_t photos, characters;
    int pages, initial;
  };
  // Pages are the larger of the two counts divided by nine, rounded up: 9 photos fit one page, 10
  // need two, and 19 characters beside 4 photos need three. The initial number is capped at two,
  // yet an empty album still asks for two, not zero.
  for (const Case& c : {Case{0, 0, 0, 2}, Case{9, 3, 1, 1}, Case{10, 3, 2, 2}, Case{4, 19, 3, 2}}) {
    SCOPED_TRACE(std::to_string(c.photos) + "/" + std::to_string(c.characters));
    const int pages = AlbumCollectionLogic::PageCount(c.photos, c.characters);
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(AlbumCollectionLogic::InitialPages(pages), c.initial);
  }
  // The arguments are the page index and the record count. Of 12 records page 0 takes nine,
  // leaving three for page 1, and these fill cells 0 to 2 from the front, so cell 3 is the first
  // hidden one.
  const auto page1 = AlbumCollectionLogic::VisibleCells(1, 12);
  EXPECT_EQ(std::count(page1.begin(), page1.end(), true), 3);
  EXPECT_TRUE(page1[2]);
  EXPECT_FALSE(page1[3]);
  const auto page0 = AlbumCollectionLogic::VisibleCells(0, 12);
  EXPECT_EQ(std::count(page0.begin(), page0.end(), true), 9);
}

TEST_F(AlbumCollectionLogicTest, OneDetailAtATimeAndTheBackKeyClosesItFirst) {
  engine::GameObject& root = engine::GameObject::Create("Album", nullptr, true);
  auto& album = root.AddComponent<AlbumCollectionLogic>();
  album.albumBigPicParent = &engine::GameObject::Create("albumBigPicParent", &root.transform(), true);
  // The picture node sits inside the parent that is hidden on closing. The test checks both
  // afterwards: the parent inactive and the node emptied of its reveal.
  album.albumBigPicNode = &engine::GameObject::Create("albumBigPicNode", &album.albumBigPicParent->transform(), true);
  album.UpdateData(PhotoType::Album);
  AlbumCollectionVO photo;
  photo.ID = 3;
  photo.type = PhotoType::Album;
  photo.state = PhotoState::New;
  photo.photoVO.PicName = "photo_kiosk";
  AlbumCollectionVO other = photo;
  other.ID = 4;

  EXPECT_TRUE(album.OpenDetail(photo));
  // No time has passed since the first call, so the first detail is still opening and the second
  // request must be turned down, not queued.
  EXPECT_FALSE(album.OpenDetail(other)) << "one opening at a time";
  EXPECT_FALSE(album.CanBackPress()) << "refused while it opens";
  // Checked after the refused back press: a press during the opening must not close the detail
  // either.
  EXPECT_TRUE(album.IsDetailOpen());
  for (int i = 0; i < 3; ++i) Orv::TimeManager::Instance().Update(0.2f);  // the reveal's 0.3 s
  EXPECT_FALSE(album.IsOpening());
  int bigPicEvents = 0;
  // Registered after the opening has finished, so events sent while opening stay out of the count.
  // Events whose payload reads as true are skipped; a closing sends false.
  Orv::EventManager::Instance().AddEventListener(UserEventType::ALBUM_PHOTO_SHOWBIGPIC,
                                                 Orv::EventListener::Forever([&](int, const engine::EventData& d) {
                                                   if (!d.AsBool(true)) ++bigPicEvents;
                                                 }, "test.bigPic"));
  // This query has a side effect: with a detail open it answers false and starts the closing. The
  // event is already counted before time is stepped again, while the removal needs the 0.6 s that
  // follow.
  EXPECT_FALSE(album.CanBackPress()) << "the back key closes the detail first";
  EXPECT_EQ(bigPicEvents, 1);
  for (int i = 0; i < 3; ++i) Orv::TimeManager::Instance().Update(0.2f);
  EXPECT_FALSE(album.IsDetailOpen());
  EXPECT_FALSE(album.albumBigPicParent->activeSelf());
  EXPECT_EQ(album.albumBigPicNode->transform().childCount(), 0u);
  EXPECT_TRUE(album.CanBackPress());
  // Opening the second record, refused earlier, now succeeds, which shows that closing clears the
  // state that blocked it.
  EXPECT_TRUE(album.OpenDetail(other));
}

TEST_F(AlbumCollectionLogicTest, AnUncollectedCharactersSilhouetteIsCutAtThePanelsWindowAboutZero) {
  engine::GameObject& panelGo = engine::GameObject::Create("Panel", nullptr, true);
  auto& panel = panelGo.AddComponent<TaskViewLogic>();
  engine::GameObject& edge = engine::GameObject::Create("rightPt", nullptr, true);
  // The edge's x of 3 is the one input of the expected numbers: its mirror is -3, and the limits
  // lie half a unit further out on both sides, at 3.5 and -3.5.
  edge.transform().set_position({3, 0, 0});
  panel.rightPt = &edge.transform();
  engine::GameObject& albumGo = engine::GameObject::Create("AlbumNode", nullptr, true);
  auto& node = albumGo.AddComponent<AlbumNodeLogic>();
  // The cell is handed the album node, not the panel, so the panel's edge is reached through this
  // link. Without it the cell would have no window to cut at.
  node.prentLogic = &panel;
  engine::GameObject& cell = engine::GameObject::Create("PhotoItem", nullptr, true);
  auto& item = cell.AddComponent<PhotoItem>();
  engine::GameObject& shape = engine::GameObject::Create("silhouetteImg", &cell.transform(), true);
  shape.AddComponent<engine::Image>();
  item.silhouetteItem = &shape.AddComponent<SilhouetteItem>();
  item.photoType = PhotoType::Character;
  AlbumCollectionVO vo;
  vo.type = PhotoType::Character;
  vo.state = PhotoState::NotOpen;
  vo.characterVO.PicPortrait = "draw_oren";
  item.set_data(vo);
  item.set_parentLogic(engine::Handle<AlbumNodeLogic>(&node));
  // Comes last, once the cell has both its record and its parent; the silhouette's sprite and
  // limits are read after it.
  item.Init();
  EXPECT_TRUE(shape.activeSelf());
  EXPECT_EQ(item.silhouetteItem->curSpriteName, "draw_oren");
  EXPECT_FLOAT_EQ(item.silhouetteItem->hide_XY_2, -3) << "one point given twice";
  EXPECT_FLOAT_EQ(item.silhouetteItem->XY_Max, 3.5f);
  EXPECT_FLOAT_EQ(item.silhouetteItem->XY_Min, -3.5f);
}

TEST_F(AlbumCollectionLogicTest, UncollectedCellsFloatTheirTipAndFinishedTipsAreReused) {
  engine::GameObject& root = engine::GameObject::Create("Album", nullptr, true);
  auto& album = root.AddComponent<AlbumCollectionLogic>();
  AlbumCollectionVO locked;
  // The state is left at its default, which counts as not collected, so a click floats a tip and
  // opens no detail.
  locked.type = PhotoType::Character;
  album.ClickCell(locked);
  ASSERT_EQ(album.tips.size(), 1u);
  // Kept as a plain pointer to compare identity later: reuse means the same object comes back, not
  // merely an equal one.
  engine::GameObject* first = album.tips[0].Get();
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(album.IsDetailOpen());
  album.ClickCell(locked);  // the first is still floating: a second tip
  EXPECT_EQ(album.tips.size(), 2u);
  // Twelve ticks of 0.1 s make 1.2 s, past the end of the float. The tip is then switched off
  // where it stopped, at height 2.5, and stays in the list for reuse.
  for (int i = 0; i < 12; ++i) engine::Application::Get().Tick(0.1f);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_NEAR(first->transform().position().y, 2.5f, 1e-3);
  EXPECT_EQ(album.ShowTip(PhotoType::Album), first) << "a finished tip is reused";
  // Still two: a finished tip was taken from the list, where the second click had to add one
  // because the first was in use.
  EXPECT_EQ(album.tips.size(), 2u);
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// Both anchors are set to the same point, so the size given is the rectangle's real size and does
// not depend on the parent's. A null parent makes a root object.
engine::GameObject& Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                         engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 pivot = {0.5f, 0.5f}) {
  engine::GameObject& go = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr, true);
  engine::RectTransform* rt = go.rectTransform();
  rt->set_anchorMin(anchor);
  rt->set_anchorMax(anchor);
  rt->set_pivot(pivot);
  rt->set_sizeDelta(size);
  return go;
}

// A 100-wide window over pages 100 wide (one page in view at a time), the page slider, and the album
// over them with the given cell template (the data's "PhotoItem" when none).
struct PagedAlbumRig {
  explicit PagedAlbumRig(engine::GameObject* cellTemplate) {
    engine::GameObject& root = Rect("AlbumCollection", nullptr, {100, 100});
    area = &root.AddComponent<engine::ScrollRect>();
    // Sideways scrolling without inertia: a position set by a test stays put, with no drift in
    // later frames that could bring another page into view.
    area->vertical = false;
    area->inertia = false;
    engine::GameObject& content = Rect("content", &root, {0, 0}, {0, 1}, {0, 1});
    area->content = content.rectTransform();
    engine::GameObject& pageTemplate = Rect("Page", &root, {100, 100});
    // The template is switched off so that it cannot be taken for a page itself; PageInView counts
    // active pages alone.
    pageTemplate.SetActive(false);
    pages = &root.AddComponent<Orv::UICircularScrollView>();
    pages->m_CellGameObject = &pageTemplate;

    engine::GameObject& dots = Rect("Dots", &root, {100, 20});
    auto& group = dots.AddComponent<engine::ToggleGroup>();
    engine::GameObject& dot = Rect("Dot", &dots, {10, 10});
    auto& dotToggle = dot.AddComponent<engine::Toggle>();
    slider = &root.AddComponent<Orv::SliderControl>();
    slider->toggleGroup = &group;
    slider->toggleTemplate = &dotToggle;

    album = &root.AddComponent<AlbumCollectionLogic>();
    album->pageScroll = pages;
    album->pageSlider = slider;
    // With a null argument the album's own cell template stays in place, which the tap test needs,
    // since it looks for PhotoItem and Button on the cells.
    if (cellTemplate) album->cellTemplate = cellTemplate;
  }
  // Finds a page by its name, which is its index as text, and skips dead handles and inactive
  // pages. Page objects are recycled, so a pointer kept across a scroll may stand for another
  // index; ask again after each ScrollTo. Null means the page is out of view.
  engine::GameObject* PageInView(int index) const {
    for (const auto& h : pages->GetItemList())
      if (h.Get() && h->activeSelf() && h->name() == std::to_string(index)) return h.Get();
    return nullptr;
  }
  // Runs from 0 for the first page to 1 for the last. The listener is called by hand so that the
  // pages are rearranged at once, without waiting for a frame.
  void ScrollTo(float x) {
    area->set_horizontalNormalizedPosition(x);
    pages->ScrollRectListener({x, 0});
  }
  engine::ScrollRect* area = nullptr;
  Orv::UICircularScrollView* pages = nullptr;
  Orv::SliderControl* slider = nullptr;
  AlbumCollectionLogic* album = nullptr;
};

TEST_F(AlbumCollectionLogicTest, ThePagedAlbumRecyclesItsPagesOfNineAndSizesItsSlider) {
  // A bare cell without a PhotoItem is enough here, as the test counts cells and does not read
  // their records.
  engine::GameObject& cell = Rect("Cell", nullptr, {30, 30});
  cell.SetActive(false);
  PagedAlbumRig rig(&cell);
  Orv::UICircularScrollView& pages = *rig.pages;
  Orv::SliderControl& slider = *rig.slider;
  AlbumCollectionLogic& album = *rig.album;
  album.isSetUp = true;  // the lists below stand for the model's
  for (int id = 1; id <= 20; ++id) {
    AlbumCollectionVO vo;
    vo.ID = id;
    vo.type = PhotoType::Album;
    album.photoList.push_back(vo);
  }
  album.characterList.resize(4);
  album.ShowPages(PhotoType::Album);
  EXPECT_EQ(album.pageCount, 3) << "twenty photos make three pages of nine";
  EXPECT_EQ(slider.toggles.size(), 3u) << "one slider dot per page";

  // Counts active cells, as opposed to childCount: a page holds nine cells throughout and hides
  // the surplus ones, so the two numbers differ on a partly filled page.
  auto shownCells = [](engine::GameObject* page) {
    int n = 0;
    for (size_t i = 0; i < page->childCount(); ++i) n += page->GetChild(i)->activeSelf() ? 1 : 0;
    return n;
  };
  auto pageInView = [&](int index) { return rig.PageInView(index); };
  ASSERT_NE(pageInView(0), nullptr);
  EXPECT_EQ(pageInView(0)->childCount(), 9u);
  EXPECT_EQ(shownCells(pageInView(0)), 9);
  EXPECT_EQ(pageInView(2), nullptr) << "the last page is out of view";

  rig.ScrollTo(1);
  ASSERT_NE(pageInView(2), nullptr);
  EXPECT_EQ(pageInView(2)->childCount(), 9u) << "a recycled page keeps its nine cells";
  EXPECT_EQ(shownCells(pageInView(2)), 2) << "pages 0 and 1 hold 18, so two are left";
  EXPECT_GE(pages.IdleCount() + static_cast<int>(pages.GetItemList().size()), 1);

  album.ShowPages(PhotoType::Character);
  // The view was left at the last page by the earlier scroll, so it goes back to the start before
  // page 0 is looked for.
  rig.ScrollTo(0);
  ASSERT_NE(pageInView(0), nullptr);
  EXPECT_EQ(shownCells(pageInView(0)), 4) << "the character list has four";
}

TEST_F(AlbumCollectionLogicTest, ThePagedAlbumsCellsShowTheirRecordsInAlbumOrderAndSendTheirTapsToIt) {
  PagedAlbumRig rig(nullptr);  // the data's "PhotoItem" cells
  AlbumCollectionLogic& album = *rig.album;
  album.isSetUp = true;
  for (int id = 1; id <= 11; ++id) {
    AlbumCollectionVO vo;
    vo.ID = id;
    vo.type = PhotoType::Album;
    // Photo 3 is checked, 5 is new and the other nine are locked. These ids are not at the front
    // of the list, so the order expected below can come from sorting alone.
    vo.state = id == 3 ? PhotoState::Checked : id == 5 ? PhotoState::New : PhotoState::NotOpen;
    album.photoList.push_back(vo);
  }
  album.ShowPages(PhotoType::Album);
  // Turns a page into one number per cell: the record's ID, 0 for a hidden cell, -1 for a shown
  // cell without a PhotoItem. A null page gives an empty list, so the comparison fails without a
  // crash.
  auto ids = [](engine::GameObject* page) {
    std::vector<int> out;
    for (size_t i = 0; page && i < page->childCount(); ++i) {
      engine::GameObject* cell = page->GetChild(i);
      auto* item = cell->GetComponent<PhotoItem>();
      out.push_back(!cell->activeSelf() ? 0 : item ? item->data().ID : -1);
    }
    return out;
  };
  engine::GameObject* first = rig.PageInView(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ids(first), (std::vector<int>{3, 5, 1, 2, 4, 6, 7, 8, 9})) << "checked, new, then locked by id";
  rig.ScrollTo(1);
  EXPECT_EQ(ids(rig.PageInView(1)), (std::vector<int>{10, 11, 0, 0, 0, 0, 0, 0, 0})) << "0: hidden";

  rig.ScrollTo(0);
  // Fetched again because the scroll to the other page may have recycled the object found earlier.
  first = rig.PageInView(0);
  ASSERT_NE(first, nullptr);
  // Takes a cell position, not a photo ID: in the order 3, 5, 1, 2 and so on, position 2 is photo
  // 1 and position 1 is photo 5. The assertion inside leaves just this lambda, so a missing button
  // fails the test but does not stop it.
  auto tap = [&](size_t cell) {
    auto* button = first->GetChild(cell)->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
  };
  tap(2);  // photo 1, not collected
  EXPECT_EQ(album.tips.size(), 1u) << "a locked cell floats its tip";
  EXPECT_FALSE(album.IsDetailOpen());
  tap(1);  // photo 5, new
  EXPECT_TRUE(album.IsDetailOpen()) << "a collected cell opens its detail";
  EXPECT_EQ(first->GetChild(1)->GetComponent<PhotoItem>()->photoState, PhotoState::Checked) << "its badge is cleared";
  // Looked up by ID, so the check does not depend on how the album orders its list. Cell and
  // record hold the state separately, and both must change.
  const auto five = std::find_if(album.photoList.begin(), album.photoList.end(), [](const AlbumCollectionVO& vo) { return vo.ID == 5; });
  ASSERT_NE(five, album.photoList.end());
  EXPECT_EQ(five->state, PhotoState::Checked) << "and its record is checked";
  EXPECT_EQ(album.tips.size(), 1u);
}

}  // namespace
}  // namespace yelvo::test
