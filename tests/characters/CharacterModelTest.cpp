// The saved character state: what the first start writes, what each setter changes and when it is
// written, the dirty list, ClearAll, ids without rows, the heroine's 2 → 89, and the stored text itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/CharacterModel.h"
#include "characters/ICharacterItem.h"
#include "core/CoreTest.h"
#include "core/StoryDataManager.h"
#include "engine/store/PlayerPrefs.h"

namespace yelvo::test {
namespace {

using nlohmann::json;

// Runs the character model against the preference store and compares three things: the record in
// memory, the list of ids waiting to be written, and the stored JSON. InitModel must come first in
// each test, since it makes the records from the table's rows and reads the stored text. Setters
// then change a record and either save at once or leave the id on the dirty list for SaveDirty.
// The shared model is left unstarted by SetUp, so a test can put text into the store before a
// model reads it.
class CharacterModelTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    auto& rows = StoryDataManager::Instance().characterMap;
    rows.list.clear();
    // The order is deliberately unsorted, so tests can tell record order from numeric order. Id 2
    // has no row because it leads to 89, and id 3, used further down, has none and leads nowhere.
    for (int id : {7, 89, 8}) {
      ICharacterItem row;
      row.id = id;
      row.resName = "model_" + std::to_string(id);
      rows.list.push_back(row);
    }
    rows.InitMap();
  }
  static std::string Key(int id) { return "character_key_" + std::to_string(id); }
  // A missing key reads as the JSON value null instead of failing to parse.
  static json Stored(int id) { return json::parse(engine::PlayerPrefs::GetString(Key(id), "null")); }
  static bool Has(int id) { return engine::PlayerPrefs::HasKey(Key(id)); }
  // For tests that go through several cases in one run. It also deletes the key of 2, so that a
  // later check for its absence means something.
  static void Forget() {
    for (int id : {7, 89, 8, 2}) engine::PlayerPrefs::DeleteKey(Key(id));
  }
  CharacterModel model;
};

TEST_F(CharacterModelTest, AFirstStartWritesADefaultRecordForEveryRow) {
  model.InitModel();
  for (int id : {7, 89, 8}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(Has(id));
    EXPECT_EQ(Stored(id), json::parse(R"({"isLeading":true,"isShowing":false,"aiId":"","chaPos":{"x":0,"y":0,"z":0},
                                          "skinId":-1,"waitId":-1,"walkId":-1,"encourageAction":[]})"));
  }
  EXPECT_FALSE(Has(2)) << "the heroine's key ends in 89";
  EXPECT_EQ(model.GetChaVOById(3), nullptr) << "no row, no record";
}

// Compares the raw text, where the parsed comparisons elsewhere would not notice a changed member
// order or number form: the angle 180 is stored in chaPos.z as 180.0. The transform only marks the
// record dirty; the showing flag set after it writes both.
TEST_F(CharacterModelTest, TheGoldenRecord) {
  model.InitModel();
  model.SetChaTransform(89, 3.5f, -1.25f, 180);
  model.SetChaShowing(89, true);
  EXPECT_EQ(engine::PlayerPrefs::GetString(Key(89)),
            R"({"isLeading":true,"isShowing":true,"aiId":"","chaPos":{"x":3.5,"y":-1.25,"z":180.0},)"
            R"("skinId":-1,"waitId":-1,"walkId":-1,"encourageAction":[]})");
}

// Stored members replace the defaults one by one: {"waitId":4} changes that field and leaves the
// rest. Empty or unreadable text leaves the whole record at its defaults, and start-up still goes
// on.
TEST_F(CharacterModelTest, StartUpReadsTheStoredTextOverTheDefaults) {
  struct Case {
    const char* stored;
    bool isShowing;
    const char* aiId;
    float x, z;
    int waitId;
  } cases[] = {
      {R"({"isShowing":true,"aiId":"walk_7","chaPos":{"x":2,"y":1,"z":90},"waitId":4})", true, "walk_7", 2, 90, 4},
      {R"({"waitId":4})", false, "", 0, 0, 4},  // missing members keep their defaults
      {"", false, "", 0, 0, -1},
      {"not json", false, "", 0, 0, -1},  // logged, defaults kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Forget();
    engine::PlayerPrefs::SetString(Key(7), c.stored);
    CharacterModel fresh;
    ExpectErrors damaged;  // the text that is no JSON logs its error
    fresh.InitModel();
    const CharacterVO* vo = fresh.GetChaVOById(7);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->isShowing, c.isShowing);
    EXPECT_EQ(vo->aiId, c.aiId);
    EXPECT_FLOAT_EQ(vo->chaPos.x, c.x);
    EXPECT_FLOAT_EQ(vo->chaPos.z, c.z);
    EXPECT_EQ(vo->waitId, c.waitId);
    EXPECT_EQ(Stored(7)["waitId"], c.waitId) << "every record is written back at once";
  }
}

// Each setter is called with 2 and checked on 89, first in memory, then in the store, then after
// SaveDirty. SetChaWaitId(2, 5), for example, leaves -1 stored until SaveDirty writes 5.
TEST_F(CharacterModelTest, EachSetterChangesItsFieldAndSavesByItsRule) {
  struct Case {
    const char* name;
    void (*set)(CharacterModel&);
    const char* member;
    json value;
    bool savedAtOnce;
  } cases[] = {
      {"SetChaShowing", [](CharacterModel& m) { m.SetChaShowing(2, true); }, "isShowing", true, true},
      {"SetChaAiId", [](CharacterModel& m) { m.SetChaAiId(2, "walk"); }, "aiId", "walk", true},
      {"SetChaLeading", [](CharacterModel& m) { m.SetChaLeading(2, false); }, "isLeading", false, false},
      {"SetChaWalkId", [](CharacterModel& m) { m.SetChaWalkId(2, 6); }, "walkId", 6, false},
      {"SetChaWaitId", [](CharacterModel& m) { m.SetChaWaitId(2, 5); }, "waitId", 5, false},
      {"SetChaSkinId", [](CharacterModel& m) { m.SetChaSkinId(2, 3); }, "skinId", 3, false},
      {"SetChaAngle", [](CharacterModel& m) { m.SetChaAngle(2, 90); }, "chaPos", {{"x", 0}, {"y", 0}, {"z", 90}},
       false},
      {"SetChaPosition", [](CharacterModel& m) { m.SetChaPosition(2, 1, 2); }, "chaPos",
       {{"x", 1}, {"y", 2}, {"z", 0}}, false},
      {"SetChaTransform", [](CharacterModel& m) { m.SetChaTransform(2, 1, 2, 45); }, "chaPos",
       {{"x", 1}, {"y", 2}, {"z", 45}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    // A new model for each case, so no dirty id from the case before can be written along with
    // this one.
    CharacterModel m;
    m.InitModel();
    const json before = Stored(89);
    c.set(m);
    EXPECT_EQ(json::parse(m.GetChaVOById(89)->ToJson())[c.member], c.value) << "2 changes the record of 89";
    EXPECT_EQ(Stored(89)[c.member], c.savedAtOnce ? c.value : before[c.member]);
    m.SaveDirty();
    EXPECT_EQ(Stored(89)[c.member], c.value) << "written at the next SaveDirty";
    EXPECT_FALSE(Has(2));
  }
}

// chaPos holds x, y and the angle as z. Setting a position must change the first two alone, or a
// moved character would lose its direction.
TEST_F(CharacterModelTest, APositionKeepsTheSavedAngle) {
  model.InitModel();
  model.SetChaAngle(89, 90);
  model.SetChaPosition(89, 1, 2);
  model.SaveDirty();
  EXPECT_EQ(Stored(89)["chaPos"], json::parse(R"({"x":1,"y":2,"z":90})"));
}

// The id is redirected before it is listed, so three calls with 2 and one with 89 leave a single
// 89. Id 3 is listed even though it has no record, and the save has to cope with that.
TEST_F(CharacterModelTest, TheDirtyListHoldsEachIdOnceAndEmptiesOnSave) {
  model.InitModel();
  for (int i = 0; i < 3; ++i) model.SetChaWaitId(2, 5);
  model.SetChaWaitId(89, 5);
  model.SetChaWalkId(3, 1);  // no row: listed, nothing changed
  EXPECT_EQ(model.DirtyKeyList(), (std::vector<int32_t>{89, 3}));
  EXPECT_EQ(Stored(89)["waitId"], -1) << "nothing written before SaveDirty";
  model.SaveDirty();
  EXPECT_TRUE(model.DirtyKeyList().empty()) << "ids without a record are dropped too";
  EXPECT_EQ(Stored(89)["waitId"], 5);
  EXPECT_FALSE(Has(3));
}

// Two ways of saving at once: the showing flag goes through the dirty list and empties it, the AI
// id writes all records and does not touch the list beyond adding its own id.
TEST_F(CharacterModelTest, ShowingWritesEveryDirtyRecordAndAnAiIdWritesAll) {
  model.InitModel();
  model.SetChaWaitId(7, 4);
  model.SetChaShowing(8, true);
  EXPECT_EQ(Stored(7)["waitId"], 4) << "dirty before the showing: written with it";
  EXPECT_TRUE(model.DirtyKeyList().empty());

  model.SetChaSkinId(7, 2);
  model.SetChaAiId(8, "walk_8");
  EXPECT_EQ(Stored(7)["skinId"], 2) << "the AI id writes every record";
  EXPECT_EQ(Stored(8)["aiId"], "walk_8");
  // 7 is still listed although its skin is already stored, and 8 was added by the AI id; a later
  // SaveDirty would write both again.
  EXPECT_EQ(model.DirtyKeyList(), (std::vector<int32_t>{7, 8})) << "and leaves the dirty list as it is";
}

// The changes mix setters that save at once with ones that only mark the record, so both memory
// and store have to be reset.
TEST_F(CharacterModelTest, ClearAllTurnsEveryRecordBackAndWritesThem) {
  model.InitModel();
  model.SetChaTransform(89, 4, 5, 270);
  model.SetChaAiId(7, "walk_7");
  model.SetChaShowing(89, true);
  model.SetChaLeading(8, false);
  model.SetChaWaitId(8, 9);
  model.ClearAll();
  const json fresh = json::parse(CharacterVO{}.ToJson());
  for (int id : {7, 89, 8}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Stored(id), fresh);
    EXPECT_EQ(json::parse(model.GetChaVOById(id)->ToJson()), fresh);
  }
}

// The second model shares nothing with the first but the store, so what it returns must have gone
// through the stored text. Asking for 2 works there too, without anything stored under 2.
TEST_F(CharacterModelTest, TheRecordsSurviveARestart) {
  model.InitModel();
  model.SetChaTransform(2, 3, 4, 135);
  model.SetChaWalkId(2, 12);
  model.SaveDirty();
  CharacterModel again;
  again.InitModel();
  const CharacterVO* vo = again.GetChaVOById(2);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->chaPos, (engine::Vector3{3, 4, 135}));
  EXPECT_EQ(vo->walkId, 12);
}

// 8 is shown before 2, yet the result follows the rows 7, 89, 8: 7 is not shown and drops out, and
// 89 comes before 8.
TEST_F(CharacterModelTest, PreloadNamesTheShownCharactersInRecordOrder) {
  model.InitModel();
  model.SetChaShowing(8, true);
  model.SetChaShowing(2, true);
  EXPECT_EQ(model.GetPreloadResList(), (std::vector<std::string>{"model_89", "model_8"}));
}

// Both 7 and 8 are dirty, but just the named record is written, so 8 keeps -1 in the store. Id 3
// has no record, and saving it must not create a key.
TEST_F(CharacterModelTest, SaveCharacterWritesOneRecordAndIgnoresIdsWithoutRows) {
  model.InitModel();
  model.SetChaSkinId(7, 3);
  model.SetChaSkinId(8, 3);
  model.SaveCharacter(7);
  model.SaveCharacter(3);
  EXPECT_EQ(Stored(7)["skinId"], 3);
  EXPECT_EQ(Stored(8)["skinId"], -1);
  EXPECT_FALSE(Has(3));
}

}  // namespace
}  // namespace yelvo::test
