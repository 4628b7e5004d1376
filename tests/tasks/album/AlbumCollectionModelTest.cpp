// The album: records per table row, collecting, the tab flags, the server lists and the avatar list.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "player/PlayerTest.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "tasks/album/PhotoRespond.h"

namespace yelvo::test {
namespace {

// Checks the album's record keeping from table rows through saved preferences to the upload queue,
// then the tab and cells that show those records. Each test starts from small tables written in
// the set-up; a test that changes a table must load the tables again and rebuild the records
// before the change shows. State changes enter by direct calls, by bus events or by server lists,
// and the tests compare whole dictionaries afterwards, so an unwanted change to a neighbouring
// record fails too. In those comparisons 0 is not open, 1 is new and 2 is checked.
class AlbumCollectionModelTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Table("AlbumPhoto", R"({"PhotoID":5,"PicName":"ui_photo22"},{"PhotoID":7,"PicName":"photo_pier"},{"PhotoID":9,"PicName":"photo_market"})");
    // The row with id 0 stands between valid rows on purpose: it must be skipped without ending
    // the reading, so characters 2 and 3 still get records.
    Table("AlbumCharacter", R"({"CharacterID":1,"PicDrawing":"draw_alice"},{"CharacterID":0},{"CharacterID":2,"PicDrawing":"draw_oren"},
                               {"CharacterID":3,"PicDrawing":"draw_Luna_2"})");
    LoadTables();
  }
  static AlbumCollectionModel& Album() { return *Models().albumCollectionModel; }
  // Reduces a dictionary to pairs of id and state in its own iteration order, so an expectation
  // covers the set of ids, their order and their states at once.
  static std::vector<std::pair<int, int>> States(const AlbumCollectionModel::Dic& dic) {
    std::vector<std::pair<int, int>> out;
    for (const auto& [id, vo] : dic) out.emplace_back(id, static_cast<int>(vo.state));
    return out;
  }
  using P = std::vector<std::pair<int, int>>;
};

TEST_F(AlbumCollectionModelTest, AFreshSaveHasARecordPerRowAndTheFirstCharacter) {
  Album().InitModel();
  EXPECT_EQ(States(Album().photoDic), (P{{5, 0}, {7, 0}, {9, 0}}));
  // Character 1 starts as checked, not new, so a fresh save has a default avatar without flagging
  // the tab.
  EXPECT_EQ(States(Album().characterDic), (P{{1, 2}, {2, 0}, {3, 0}})) << "id 0 takes no part";
  EXPECT_FALSE(engine::PlayerPrefs::GetString("ALBUM_PHOTO_KEY").empty());
  EXPECT_FALSE(engine::PlayerPrefs::GetString("ALBUM_CHARACTER_KEY").empty());
  // No flag has been written yet, and the missing key reads as open: a fresh save has nothing new
  // to announce.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ALBUM_PHOTO_OPEN"));
  EXPECT_TRUE(Album().IsPhotoOpen());
  ASSERT_EQ(Album().GetAllCollectionCharacter().size(), 1u);
  EXPECT_EQ(Album().GetAllCollectionCharacter()[0].CharacterID, 1) << "the default avatar";

  // Saved records read back with their rows from the tables.
  Album().ChangeState(7, PhotoType::Album, PhotoState::New);
  // A second model knows just what was saved. Finding photo 7 at state 1 here proves that
  // ChangeState wrote its change at once, with no separate save call.
  AlbumCollectionModel again;
  again.InitData();
  EXPECT_EQ(States(again.photoDic), (P{{5, 0}, {7, 1}, {9, 0}}));
  EXPECT_EQ(again.photoDic.get(7)->photoVO.PicName, "photo_pier");

  // A save from before a photo's picture was renamed keeps the photo collected and shows the new picture.
  Table("AlbumPhoto", R"({"PhotoID":5,"PicName":"ui_photo22"},{"PhotoID":7,"PicName":"photo_pier_lamps"},{"PhotoID":9,"PicName":"photo_market"})");
  LoadTables();
  // Records are matched to rows by id, so the state survives while the picture name is taken from
  // the table. InitData also writes the merged result back, which the last check reads from the
  // preferences.
  AlbumCollectionModel renamed;
  renamed.InitData();
  EXPECT_EQ(States(renamed.photoDic), (P{{5, 0}, {7, 1}, {9, 0}}));
  EXPECT_EQ(renamed.photoDic.get(7)->photoVO.PicName, "photo_pier_lamps");
  EXPECT_NE(engine::PlayerPrefs::GetString("ALBUM_PHOTO_KEY").find("photo_pier_lamps"), std::string::npos) << "saved so";
}

TEST_F(AlbumCollectionModelTest, ChangingStates) {
  Album().InitModel();
  // The cases build on one another: each starts from the states and upload counts that the one
  // before it left, so they cannot be reordered or run alone.
  struct Case {
    const char* name;
    int id;
    PhotoType type;
    PhotoState to;
    P photos, characters;
    size_t photoUploads, characterUploads;
  } cases[] = {
      {"photo collected", 7, PhotoType::Album, PhotoState::New, {{5, 0}, {7, 1}, {9, 0}}, {{1, 2}, {2, 0}, {3, 0}}, 1, 0},
      {"photo seen", 7, PhotoType::Album, PhotoState::Checked, {{5, 0}, {7, 2}, {9, 0}}, {{1, 2}, {2, 0}, {3, 0}}, 2, 0},
      {"a seen photo stays", 7, PhotoType::Album, PhotoState::New, {{5, 0}, {7, 2}, {9, 0}}, {{1, 2}, {2, 0}, {3, 0}}, 2, 0},
      {"story type takes the character side", 2, PhotoType::Story, PhotoState::New, {{5, 0}, {7, 2}, {9, 0}},
       {{1, 2}, {2, 1}, {3, 0}}, 2, 1},
      {"back to not open, nothing sent", 2, PhotoType::Character, PhotoState::NotOpen, {{5, 0}, {7, 2}, {9, 0}},
       {{1, 2}, {2, 0}, {3, 0}}, 2, 1},
      {"unknown id", 99, PhotoType::Album, PhotoState::New, {{5, 0}, {7, 2}, {9, 0}}, {{1, 2}, {2, 0}, {3, 0}}, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Photo 7 goes to new and then checked with one upload each; the step back from checked to new
    // is refused and the count stays at 2. Character 2 may return from new to not open, but that
    // uploads nothing. An unknown id changes no record and creates none.
    Album().ChangeState(c.id, c.type, c.to);
    EXPECT_EQ(States(Album().photoDic), c.photos);
    EXPECT_EQ(States(Album().characterDic), c.characters);
    EXPECT_EQ(Queued("photos").size(), c.photoUploads);
    EXPECT_EQ(Queued("characters").size(), c.characterUploads);
  }
  // The first upload was made when photo 7 was the one collected photo; the body is a JSON array
  // of ids.
  EXPECT_EQ(Queued("photos").front(), "[7]");
}

TEST_F(AlbumCollectionModelTest, TheBusCollectsAndTheTabShowsNewItems) {
  Album().InitModel();
  auto& bus = Orv::EventManager::Instance();
  // The payload is a pair: 0 for a photo or 1 for a character, then the id. The model listens by
  // itself after InitModel, as no other call connects it here.
  bus.DispatchEvent(UserEventType::ALBUM_UPDATE_REDPOINT, engine::EventData::List{0, 9});
  EXPECT_EQ(Album().photoDic.get(9)->state, PhotoState::New);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("ALBUM_PHOTO_OPEN"));
  // The fallback "x" would come back if the key were absent, so this checks a value that was
  // really stored.
  EXPECT_EQ(engine::PlayerPrefs::GetString("ALBUM_PHOTO_OPEN", "x"), "");
  EXPECT_FALSE(Album().IsPhotoOpen());
  Album().ChangeState(9, PhotoType::Album, PhotoState::Checked);
  // Photo 9 was the one new photo; once it is checked the flag turns back without a separate call.
  EXPECT_TRUE(Album().IsPhotoOpen());
  Album().SavePhotoOpen(false);
  EXPECT_EQ(engine::PlayerPrefs::GetString("ALBUM_PHOTO_OPEN"), "1");

  bus.DispatchEvent(UserEventType::ALBUM_UPDATE_REDPOINT, engine::EventData::List{1, 3});
  EXPECT_EQ(Album().characterDic.get(3)->state, PhotoState::New);
  EXPECT_FALSE(Album().IsCharacterOpen());
  // Two: character 1 from the start and character 3 from the event. A new character counts as
  // collected, seen or not.
  EXPECT_EQ(Album().GetAllCollectionCharacter().size(), 2u);
  // One payload lacks the id and the next is a bare number, not a list. Both must be dropped
  // before an id is read; photo 5 would be collected if the bare 5 were taken as one.
  bus.DispatchEvent(UserEventType::ALBUM_UPDATE_REDPOINT, engine::EventData::List{1});
  bus.DispatchEvent(UserEventType::ALBUM_UPDATE_REDPOINT, 5);
  EXPECT_EQ(Album().photoDic.get(5)->state, PhotoState::NotOpen) << "short payloads are ignored";
}

TEST_F(AlbumCollectionModelTest, ServerListsAreAUnionIntoTheLocalMap) {
  Album().InitModel();
  Album().ChangeState(5, PhotoType::Album, PhotoState::New);
  Album().ChangeState(7, PhotoType::Album, PhotoState::Checked);
  // Taken after the two local changes, which upload on their own, so that a later difference could
  // come from the server list alone.
  const size_t uploads = Queued("photos").size();
  PhotoRespond photos;
  // Photo 5 goes from new to checked and photo 9 from not open to checked, because the server
  // already knows them. Photo 7 is missing from the list and keeps its state: the server can add
  // to the collection, not take from it.
  photos.Process(std::string("[5,9]"));
  EXPECT_EQ(States(Album().photoDic), (P{{5, 2}, {7, 2}, {9, 2}}));
  EXPECT_EQ(Queued("photos").size(), uploads) << "adopting uploads nothing";

  // Ids without rows are dropped at the save that follows, also when the map then has as many records as
  // the table has rows (a row of id 0 takes no part); empty lists change nothing.
  CharacterRespond characters;
  characters.Process("[2,44,-1]");
  EXPECT_EQ(States(Album().characterDic), (P{{1, 2}, {2, 2}, {3, 0}}));
  // Blank text, an empty array, broken JSON and a JSON null must each leave the earlier states as
  // they were; an unreadable answer must not wipe the collection.
  for (const std::string& nothing : {std::string(), std::string("[]"), std::string("{bad"), std::string("null")}) {
    ExpectErrors quiet;
    characters.Process(nothing);
  }
  EXPECT_EQ(States(Album().characterDic), (P{{1, 2}, {2, 2}, {3, 0}}));

  // Conflict and full upload send the collected ids.
  photos.SpecialProcess(std::string("[1]"));
  // After a conflict the collected local ids are queued for upload, while the id 1 in the server's
  // text is not adopted. Toobtain returns the same kind of list to its caller.
  EXPECT_EQ(Queued("photos").back(), "[5,7,9]");
  EXPECT_EQ(photos.Toobtain(), std::optional<std::string>("[5,7,9]"));
  EXPECT_EQ(characters.Toobtain(), std::optional<std::string>("[1,2]"));
}

TEST_F(AlbumCollectionModelTest, AConflictWithNothingCollectedSendsNothingAndAFullUploadTheEmptyList) {
  // With id 0 as the sole row there is no first character to give away, which is the way to get a
  // character side with nothing collected.
  Table("AlbumCharacter", R"({"CharacterID":0})");
  LoadTables();
  Album().InitModel();
  CharacterRespond().SpecialProcess("");
  PhotoRespond().SpecialProcess("");
  EXPECT_TRUE(Queued("photos").empty());
  EXPECT_TRUE(Queued("characters").empty());
  // The two paths differ on an empty collection: a conflict queues no upload, while a full upload
  // still returns a value holding the empty array, not an empty optional.
  EXPECT_EQ(PhotoRespond().Toobtain(), std::optional<std::string>("[]"));
  EXPECT_EQ(CharacterRespond().Toobtain(), std::optional<std::string>("[]"));
}

TEST_F(AlbumCollectionModelTest, RowsRemovedFromATableLeaveAtTheNextSave) {
  Album().InitModel();
  Table("AlbumPhoto", R"({"PhotoID":5,"PicName":"ui_photo22"},{"PhotoID":9,"PicName":"photo_market"})");
  LoadTables();
  // The save still lists photo 7, but InitData keeps just the records that have a row, so it
  // disappears although it was stored a moment ago.
  Album().InitData();
  EXPECT_EQ(States(Album().photoDic), (P{{5, 0}, {9, 0}}));
}

TEST_F(AlbumCollectionModelTest, PicturesThatLoadBeforeTheAssetPack) {
  // A few pictures, matched by their exact name, can be shown before the pack is complete:
  // "draw_Luna_2" passes where "draw_LUNA" does not. Other photo and character pictures wait for
  // the pack, and the story type is refused even when it is complete.
  struct Case {
    PhotoType type;
    const char* pic;
    bool packComplete, can;
  } cases[] = {
      {PhotoType::Album, "ui_photo22", false, true},      {PhotoType::Album, "ui_photo7", false, false},
      {PhotoType::Album, "ui_photo7", true, true},        {PhotoType::Character, "draw_Luna_2", false, true},
      {PhotoType::Character, "draw_LUNA", false, false},  {PhotoType::Character, "draw_oren", true, true},
      {PhotoType::Story, "ui_photo22", true, false},
  };
  auto& tables = StaticDataManager::GetInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pic);
    tables.needCheck = false;  // the cached answer of the asset pack check
    tables.isLoadFinish = c.packComplete;
    AlbumCollectionVO vo;
    vo.type = c.type;
    // Both picture fields get the same name, so the result depends on the type choosing the field
    // and its rule, not on one field being blank.
    vo.photoVO.PicName = c.pic;
    vo.characterVO.PicDrawing = c.pic;
    EXPECT_EQ(vo.IsCanLoadImage(), c.can);
  }
}

}  // namespace
}  // namespace yelvo::test

#include "core/TimeManager.h"
#include "engine/store/Files.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tasks/album/AlbumNodeLogic.h"
#include "tasks/album/PhotoItem.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/ListView.h"

namespace yelvo::test {
namespace {

TEST_F(AlbumCollectionModelTest, TheAlbumTabSortsAndSelectionMarksSeen) {
  Album().InitModel();
  // The states run against the ids, 9 checked, 7 new and 5 not open, so the expected order cannot
  // come from sorting by id.
  Album().ChangeState(9, PhotoType::Album, PhotoState::Checked);
  Album().ChangeState(7, PhotoType::Album, PhotoState::New);
  auto& tables = StaticDataManager::GetInstance();
  tables.needCheck = false;
  // Sorts afresh at each call, because the order depends on the pack flag that is changed between
  // calls.
  auto order = [&] {
    std::vector<int> ids;
    for (const auto& vo : AlbumNodeLogic::SortedList(Album().GetAlbumPhotoList())) ids.push_back(vo.ID);
    return ids;
  };
  tables.isLoadFinish = true;
  EXPECT_EQ(order(), (std::vector<int>{9, 7, 5})) << "Checked, New, NotOpen";
  tables.isLoadFinish = false;  // only "ui_photo22" (photo 5) can be shown before the asset pack
  // Being able to show the picture outranks the state: photo 5 moves to the front although it is
  // not collected, and 9 and 7 keep their order behind it.
  EXPECT_EQ(order(), (std::vector<int>{5, 9, 7}));
  tables.isLoadFinish = true;

  auto& panel = engine::GameObject::Create("TaskView").AddComponent<TaskViewLogic>();
  auto& node = engine::GameObject::Create("albumNode").AddComponent<AlbumNodeLogic>();
  // The node reports to the panel through this link; the red point check after the selection
  // depends on it.
  node.prentLogic = &panel;
  // A bare list of bare cells: a scroll view with a content row and a PhotoItem template.
  auto& list = engine::GameObject::Create("scrollView", nullptr, true);
  list.AddComponent<engine::ScrollRect>();
  engine::GameObject::Create("content", &list.transform(), true).AddComponent<engine::HorizontalLayoutGroup>();
  auto& cell = engine::GameObject::Create("PhotoItem", nullptr, true);
  cell.AddComponent<PhotoItem>();
  cell.SetActive(false);
  node.scrollView = &list.AddComponent<Orv::ListView>();
  node.scrollView->itemTemplate = &cell;
  auto& placeholder = engine::GameObject::Create("NotOpenObj", nullptr, true);
  node.NotOpenObj = &placeholder;
  auto& title = engine::GameObject::Create("albumBigPicTitle", nullptr, true).AddComponent<engine::Text>();
  node.albumBigPicTitle = &title;
  node.InitData(PhotoType::Album);
  EXPECT_EQ(node.selected, 0);
  EXPECT_EQ(node.scrollView->ItemCount(), 3);
  EXPECT_FALSE(placeholder.activeSelf()) << "photo 9 is collected";
  panel.InitRedPoint();
  EXPECT_FALSE(panel.isOpenedPhotoRed) << "photo 7 is still new";
  // The argument is a position in the sorted list, here 9, 7, 5, so 1 selects photo 7 and 2,
  // further down, selects photo 5.
  node.SelectPhoto(1);
  EXPECT_EQ(Album().photoDic.get(7)->state, PhotoState::Checked);
  EXPECT_TRUE(panel.isOpenedPhotoRed) << "the red point follows the selection";
  // Five steps of 0.2 s make 1 s, past the 0.8 s after which the title is shown.
  for (int i = 0; i < 5; ++i) Orv::TimeManager::Instance().Update(0.2f);
  ASSERT_TRUE(title.gameObject().activeSelf()) << "photo 7's title is up";
  // Written by hand so that the next selection has some text to clear; an already blank title
  // would prove nothing.
  title.text = "photo 7";
  node.SelectPhoto(2);
  EXPECT_EQ(Album().photoDic.get(5)->state, PhotoState::NotOpen) << "a photo not collected opens nothing";
  EXPECT_TRUE(placeholder.activeSelf()) << "but shows the placeholder";
  EXPECT_EQ(title.text, "") << "without a title";
  EXPECT_TRUE(title.gameObject().activeSelf()) << "the title is emptied, not hidden";

  // Two quick selections of collected photos leave exactly one reveal.
  Album().ChangeState(5, PhotoType::Album, PhotoState::New);
  // Copies the reveal's prefab and skeleton from the source data into the test's own data, so that
  // selections can build a real reveal. Index must run after the writes for the new files to be
  // found.
  for (const char* rel : {"Prefab/Task/task_zhaopian_spine.json", "Spine/task_zhaopian_photo.json"}) {
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
    Write(rel, text);
  }
  Index();
  node.albumBigPicNode = &engine::GameObject::Create("albumBigPicNode", nullptr, true);
  // The list is sorted again: photos 7 and 9 are both checked now and take positions 0 and 1 ahead
  // of the new photo 5, so both quick selections below hit collected photos.
  node.InitData(PhotoType::Album);
  node.SelectPhoto(1);
  // No time passes between the two selections, so the first reveal is still opening when the
  // second begins. The single child counted after 1 s shows that the first one was dropped and not
  // stacked.
  node.SelectPhoto(0);
  EXPECT_FALSE(title.gameObject().activeSelf()) << "the title waits for the reveal";
  for (int i = 0; i < 5; ++i) Orv::TimeManager::Instance().Update(0.2f);
  EXPECT_EQ(node.albumBigPicNode->transform().childCount(), 1u);
  EXPECT_TRUE(title.gameObject().activeSelf()) << "shown 0.8 s after the reveal began";
  EXPECT_TRUE(node.action);

  auto& card = engine::GameObject::Create("albumCharacterDetails", nullptr, true).AddComponent<AlbumCharacterDetails>();
  node.albumCharacterDetails = &card;
  node.InitData(PhotoType::Story);
  // The story type is folded into the character type, as in the model, so the tab lists the three
  // characters.
  EXPECT_EQ(node.shownType, PhotoType::Character);
  EXPECT_EQ(card.drawing, "draw_alice") << "the first character, collected from the start, shows its card";
  EXPECT_EQ(node.items.size(), 3u);
}

// A cell's refresh starts from a clean big-picture area: the placeholder of an uncollected photo left by
// the last selection goes with the badges and parts. Selecting an uncollected photo touches the title only
// where the placeholder exists that stands in for it.
TEST_F(AlbumCollectionModelTest, ARefreshHidesThePlaceholderAndTheTitleGoesOnlyWithAPlaceholder) {
  Album().InitModel();
  StaticDataManager::GetInstance().needCheck = false;
  StaticDataManager::GetInstance().isLoadFinish = true;
  auto& node = engine::GameObject::Create("albumNode").AddComponent<AlbumNodeLogic>();
  auto& title = engine::GameObject::Create("albumBigPicTitle", nullptr, true).AddComponent<engine::Text>();
  node.albumBigPicTitle = &title;
  auto& cell = engine::GameObject::Create("PhotoItem", nullptr, true).AddComponent<PhotoItem>();
  // A copy of the record: the cell works on its own data, and the model's entry is left alone by
  // this assignment.
  AlbumCollectionVO uncollected = *Album().photoDic.get(5);
  ASSERT_EQ(uncollected.state, PhotoState::NotOpen);
  cell.set_data(uncollected);
  cell.set_parentLogic(engine::Handle<AlbumNodeLogic>(&node));

  // Without a placeholder the title stays as the last photo left it.
  title.text = "photo 7";
  cell.UpdataView();
  // The node has no placeholder yet, so selecting the uncollected photo must leave both the
  // title's text and its visibility untouched.
  cell.SetSelectSelf(true);
  EXPECT_EQ(title.text, "photo 7");
  EXPECT_TRUE(title.gameObject().activeSelf());

  auto& placeholder = engine::GameObject::Create("NotOpenObj", nullptr, true);
  node.NotOpenObj = &placeholder;
  // The same cell and record as before; the placeholder is the one thing that changed, so it alone
  // decides whether the title is emptied.
  cell.SetSelectSelf(true);
  EXPECT_TRUE(placeholder.activeSelf());
  EXPECT_EQ(title.text, "");
  // The next refresh (another tab, the pack complete) hides it again.
  cell.UpdataView();
  EXPECT_FALSE(placeholder.activeSelf());
}

}  // namespace
}  // namespace yelvo::test
