// The data pack's task line: reachable from the first task, and everything its rows name exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "boot/res/AssetDatas.h"
#include "core/CoreTest.h"
#include "core/IRandomStoryItemVo.h"
#include "core/IStoryItem.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/store/Files.h"
#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Strings.h"
#include "player/CsvDataCached.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LanguageModel.h"
#include "player/LocalizedLang.h"
#include "restaurant/ICookBookVO.h"
#include "tasks/taskline/TownTaskVO.h"
#include "town/IAreaComplete.h"
#include "support/WordGameModels.h"
#include "tasks/album/IAlbumCharacterVO.h"
#include "tasks/album/IAlbumPhotoVO.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/IAreaStoryItemVo.h"
#include "tasks/taskline/IAreaStoryVo.h"
#include "tasks/taskline/ITaskGiftItem.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "town/ITownCosplayItem.h"
#include "town/ITownSlotItem.h"
#include "town/handles/TownClearHandles.h"
#include "wordpuzzle/GameCsvData.h"

namespace yelvo::test {
namespace {

class TaskLineDataTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    StartWordGameModels();
    StoryDataManager::GetInstance().LoadSlotCosplayData(2);
    StoryDataManager::GetInstance().LoadSlotCosplayData(1);
  }
  static std::vector<ITownTaskVO>& Rows() { return StaticDataManager::GetInstance().TaskMap.list; }
};

// The "Area complete!" picture comes at the end of the story of an area's last task; a build with a count-down
// only puts up its scaffold then, so that task's building would come after the picture, and the story's words
// about the new building would be said over a scaffold. An area's last task builds at once.
TEST_F(TaskLineDataTest, AnAreasLastTaskBuildsWithoutACountDown) {
  const auto& areas = StaticDataManager::GetInstance().areaCompleteMap.list;
  ASSERT_FALSE(areas.empty());
  for (const IAreaComplete& area : areas) {
    SCOPED_TRACE(area.taskId);
    const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(area.taskId);
    ASSERT_NE(row, nullptr) << "the picture's task is in the task line";
    if (row->BuildID <= 0) continue;
    EXPECT_LE(row->Timer, 0) << "builds slot " << row->BuildID << " with a count-down";
    EXPECT_NE(row->TaskType, static_cast<int>(TownTaskType::PROP_TIMER)) << "its scaffold would wait for a tap";
  }
}

// "Area complete!" says the area's list is done, so every other task of the area has to come before the
// picture's task: a task the line can still hand out after it would stand open in the list under the picture.
TEST_F(TaskLineDataTest, AnAreasPictureComesAfterEveryTaskOfItsArea) {
  StaticDataManager& tables = StaticDataManager::GetInstance();
  const auto& areas = tables.areaCompleteMap.list;
  ASSERT_FALSE(areas.empty());
  for (const IAreaComplete& area : areas) {
    SCOPED_TRACE("picture of task " + std::to_string(area.taskId));
    const ITownTaskVO* last = tables.TaskMap.GetItem(area.taskId);
    ASSERT_NE(last, nullptr);
    std::set<int> before;
    std::vector<int> open{last->TaskID};
    while (!open.empty()) {
      const ITownTaskVO* row = tables.TaskMap.GetItem(open.back());
      open.pop_back();
      if (!row) continue;
      for (int pre : row->PreposeTaskList)
        if (before.insert(pre).second) open.push_back(pre);
    }
    for (const ITownTaskVO* row : tables.GetAreaTask(last->Area)) {
      if (row->TaskID == last->TaskID) continue;
      EXPECT_TRUE(before.count(row->TaskID)) << "task " << row->TaskID << " of area " << last->Area
                                             << " can still be open after the picture";
    }
  }
}

TEST_F(TaskLineDataTest, EveryRowIsReachableFromTheFirstTask) {
  const auto& rows = Rows();
  ASSERT_GE(rows.size(), 2u);
  std::set<int> reached{rows.front().TaskID};
  EXPECT_TRUE(rows.front().PreposeTaskList.empty());
  std::set<int> areas;
  for (size_t i = 1; i < rows.size(); ++i) {
    const ITownTaskVO& row = rows[i];
    SCOPED_TRACE(row.TaskID);
    EXPECT_FALSE(row.PreposeTaskList.empty()) << "a row without prerequisites is never received";
    for (int pre : row.PreposeTaskList) {
      EXPECT_TRUE(reached.count(pre)) << "prerequisite " << pre << " comes earlier in the line";
      const ITownTaskVO* preRow = StaticDataManager::GetInstance().TaskMap.GetItem(pre);
      ASSERT_NE(preRow, nullptr);
      EXPECT_LE(preRow->Area, row.Area);
    }
    reached.insert(row.TaskID);
  }
  // The game starts in town 2, so the line does; a later row may play in the other town (its row switches
  // the map first), and a row that builds builds a slot of the town it plays in.
  EXPECT_EQ(rows.front().Map, "TownMap_2");
  std::set<int> towns;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.TaskID);
    areas.insert(row.Area);
    EXPECT_GE(row.Area, 1);
    int town = 0;
    ASSERT_EQ(std::sscanf(row.Map.c_str(), "TownMap_%d", &town), 1) << row.Map;
    EXPECT_EQ(row.Map, "TownMap_" + std::to_string(town));
    EXPECT_TRUE(StoryDataManager::GetInstance().townMapDic.contains(town)) << "a town of the pack";
    if (row.BuildID > 0) {
      EXPECT_EQ(row.BuildID / 1000, town) << "slot " << row.BuildID;
    }
    towns.insert(town);
  }
  EXPECT_EQ(towns, (std::set<int>{1, 2}));
  EXPECT_GE(areas.size(), 3u);
  // Areas run in order without gaps, so the line moves from one area to the next.
  EXPECT_EQ(*areas.begin(), 1);
  EXPECT_EQ(*areas.rbegin(), static_cast<int>(areas.size()));
}

TEST_F(TaskLineDataTest, TheFirstTaskIsAffordableAfterTheFirstLevel) {
  const ITownTaskVO& first = Rows().front();
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  auto stage = CsvDataCached::GetCsvLineData<GameCsvData>(progress.stageFileName() + "_1", 1);
  ASSERT_TRUE(stage);
  const int stars = ObjectManager::GetInstance().itemDataModel->GetItemNum(1002) + stage->star;
  EXPECT_LE(first.PropNum, stars);
  EXPECT_EQ(first.Version, "1.0");
}

TEST_F(TaskLineDataTest, EverythingTheRowsNameExists) {
  auto& tables = StaticDataManager::GetInstance();
  auto& story = StoryDataManager::GetInstance();
  std::set<std::string> kinds;
  for (const auto& row : Rows()) {
    SCOPED_TRACE(row.TaskID);
    // The task row shows a start button only for a star price or a star-or-advert price.
    EXPECT_TRUE(row.Props == 1002 || row.Props == 1050) << "price item " << row.Props;
    if (row.BuildID > 0) {
      EXPECT_NE(story.GetSlotById(row.BuildID), nullptr) << "slot " << row.BuildID;
      kinds.insert("build" + std::to_string(row.TaskType));
      if (row.Timer > 0) kinds.insert("timed build");
      kinds.insert((row.Timer > 0 ? "timed build in " : "build in ") + row.Map);
    }
    for (int id : {row.StoryID, row.RestStoryID})
      if (id > 0) {
        EXPECT_NE(tables.storyMap.GetItem(id), nullptr) << "story " << id;
      }
    if (row.AreaStoryID > 0) {
      const IAreaStoryItemVo* area = story.areaStoryItemMap.GetItem(row.AreaStoryID);
      ASSERT_NE(area, nullptr) << "area story " << row.AreaStoryID;
      EXPECT_NE(tables.storyMap.GetItem(area->StoryID), nullptr);
      kinds.insert("area story");
    }
    if (row.PhotoID > 0) {
      EXPECT_NE(tables.AlbumPhotoMap.GetItem(row.PhotoID), nullptr);
      kinds.insert("photo");
    }
    if (row.CharacterID > 0) {
      EXPECT_NE(tables.AlbumCharacterMap.GetItem(row.CharacterID), nullptr);
      EXPECT_NE(row.CharacterID, tables.AlbumCharacterMap.list.front().CharacterID) << "the default avatar is owned already";
      kinds.insert("character");
    }
    for (int recipe : row.RecipeID) {
      EXPECT_NE(tables.CookBookMap.GetItem(recipe), nullptr) << "recipe " << recipe;
      kinds.insert("recipe");
    }
    for (const auto& food : row.GetFoodDataList()) {
      ASSERT_EQ(food.size(), 2u);
      EXPECT_NE(ObjectManager::GetInstance().itemDataModel->GetIItemVOById(food[0]), nullptr) << "food " << food[0];
      EXPECT_GT(food[1], 0);
      kinds.insert("food");
    }
    for (int random : row.RandomStory) {
      EXPECT_NE(story.randomStoryItemMap.GetItem(random), nullptr) << "random story " << random;
      kinds.insert("random story");
    }
    EXPECT_FALSE(row.Icon.empty());
  }
  for (const char* kind : {"build2", "build3", "build4", "timed build", "area story", "photo", "character", "recipe", "food",
                           "random story", "build in TownMap_1", "timed build in TownMap_1", "build in TownMap_2",
                           "timed build in TownMap_2"})
    EXPECT_TRUE(kinds.count(kind)) << kind;

  std::set<int> areas;
  for (const auto& row : Rows()) areas.insert(row.Area);
  for (int area : areas) {
    SCOPED_TRACE("area " + std::to_string(area));
    int gifts = 0;
    for (const auto& gift : tables.TaskGiftMap.list)
      if (gift.TheXDay == area) {
        ++gifts;
        EXPECT_FALSE(gift.GetAwardList().empty());
        for (const ItemVO& award : gift.GetAwardList())
          EXPECT_NE(ObjectManager::GetInstance().itemDataModel->GetIItemVOById(award.id), nullptr) << award.id;
      }
    EXPECT_EQ(gifts, 1);
    bool page = false;
    for (const auto& row : story.areaStoryMap.list) page = page || row.AreaID == area;
    EXPECT_TRUE(page) << "a story page for the area";
  }
  for (const auto& row : story.areaStoryItemMap.list) EXPECT_FALSE(row.Picture.empty()) << row.AreaStoryID;
}

// A cleaning task of the line cleans the spot its place in the cleaning list names (task i: spot 2901 + i),
// so the spot's stored cleaning and its replay at load agree.
TEST_F(TaskLineDataTest, CleaningTasksBuildTheirOwnSpots) {
  auto& story = StoryDataManager::GetInstance();
  int cleaning = 0;
  for (size_t i = 0; i < SpecialHandle_TownClear::clearTasks.size(); ++i) {
    const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(SpecialHandle_TownClear::clearTasks[i]);
    if (!row) continue;
    SCOPED_TRACE(row->TaskID);
    ++cleaning;
    EXPECT_EQ(row->BuildID, 2901 + static_cast<int>(i));
    const ITownSlotItem* spot = story.GetSlotById(row->BuildID);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->specialLogic, 300) << "the spot is the cleaning handler's";
  }
  // The line has cleaning tasks for the spots of areas 1 and 2 (the pack's other spots lie in areas the
  // line does not reach yet).
  EXPECT_GE(cleaning, 2);
}

// The panel's tabs, the story tab's tip and the locked posters' toasts take their texts from the text table.
TEST_F(TaskLineDataTest, ThePanelsTabsAndTipHaveTheirTexts) {
  std::vector<std::string> keys(std::begin(TaskViewLogic::kTabKeys), std::end(TaskViewLogic::kTabKeys));
  for (const char* key : {"TaskView_Story_Tips", "AreaStory_Locked_Task", "AreaStory_Locked"}) keys.push_back(key);
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    EXPECT_NE(LocalizedLang::GetUIValueByKey(key), key);
    EXPECT_FALSE(LocalizedLang::GetUIValueByKey(key).empty());
  }
}

// The story tab's tip stands over its bar, which counts the tasks done towards the next story to unlock
// (done/needed), not the stories on the cards: the tip says so, so "1/4" beside one locked card reads right.
TEST_F(TaskLineDataTest, TheStoryTabsTipSaysItsBarCountsTasksTowardsTheNextStory) {
  std::string tip = LocalizedLang::GetUIValueByKey("TaskView_Story_Tips");
  std::transform(tip.begin(), tip.end(), tip.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  EXPECT_NE(tip.find("task"), std::string::npos) << tip;
  EXPECT_NE(tip.find("next story"), std::string::npos) << tip;
  EXPECT_EQ(tip.find("every story"), std::string::npos) << tip;
}

TEST_F(TaskLineDataTest, TaskDescriptionsAreInBothTextTables) {
  // The rows read raw: the language start-up replaces the description keys by their texts.
  std::string text;
  ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Config/Task.json", text));
  engine::json::Value table;
  ASSERT_TRUE(engine::json::TryParse(text, table));
  LanguageModel* lang = LocalizedLang::GetLangModel();
  ASSERT_NE(lang, nullptr);
  for (const auto& row : table["list"]) {
    const std::string key = row.value("Description", "");
    SCOPED_TRACE(key);
    ASSERT_FALSE(key.empty());
    EXPECT_NE(LocalizedLang::GetUIValueByKey(key), key);
    EXPECT_FALSE(LocalizedLang::GetUIValueByKey(key).empty());
    EXPECT_NE(lang->GetStoryValueByKey(key), key);
  }
}

// A task whose line bakes or cooks something makes that dish: its result reads "Recipe made!" and the recipe's
// name, which the line names (the bread task once made a fish bun), and the recipe book gives this task as
// where the recipe comes from.
TEST_F(TaskLineDataTest, ABakeOrCookTaskMakesTheRecipeItsLineNames) {
  const auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  int checked = 0;
  for (const ITownTaskVO& row : Rows()) {
    const std::string line = lower(LocalizedLang::GetUIValueByKey("Task_" + std::to_string(row.TaskID) + "_Desc"));
    if (line.rfind("bake ", 0) != 0 && line.rfind("cook ", 0) != 0) continue;
    SCOPED_TRACE(std::to_string(row.TaskID) + " \"" + line + "\"");
    for (int id : row.RecipeID) {
      const ICookBookVO* recipe = StaticDataManager::GetInstance().CookBookMap.GetItem(id);
      ASSERT_NE(recipe, nullptr) << "recipe " << id;
      const std::string dish = lower(LocalizedLang::GetUIValueByKey(recipe->EnName));
      EXPECT_NE(line.find(dish), std::string::npos) << "makes recipe " << id << " \"" << dish << "\"";
      EXPECT_EQ(recipe->Source, 1) << "recipe " << id << " comes from a task";
      EXPECT_EQ(recipe->SourceNumber, row.TaskID) << "recipe " << id;
      ++checked;
    }
  }
  EXPECT_GE(checked, 2) << "the line's baking tasks make recipes";
}

// A task that builds no slot shows its result as a recipe ("Recipe made!") or the foods it pays, never as
// something put up in the town, so its line in the panel does not promise one; nor do the town people's
// chats speak of a stall, sign or anything else standing ready in the town, where nothing of it is built.
TEST_F(TaskLineDataTest, ATaskThatBuildsNoSlotAndTheTownsChatsPromiseNothingPutUpInTheTown) {
  const auto promises = [](std::string line, std::initializer_list<const char*> words) {
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string found;
    for (const char* word : words)
      if (line.find(word) != std::string::npos) found += std::string(found.empty() ? "" : ", ") + word;
    return found;
  };
  int tasks = 0;
  for (const ITownTaskVO& row : Rows()) {
    if (row.BuildID > 0) continue;
    ++tasks;
    const std::string line = LocalizedLang::GetUIValueByKey("Task_" + std::to_string(row.TaskID) + "_Desc");
    EXPECT_EQ(promises(line, {"build", "hang up", "put up", "set up", "paint", "plant", "light the", "mend", "sign", "stall"}), "")
        << row.TaskID << " \"" << line << "\"";
  }
  EXPECT_GE(tasks, 4);
  std::string text;
  ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Config/NpcStory.json", text));
  engine::json::Value table;
  ASSERT_TRUE(engine::json::TryParse(text, table));
  LanguageModel* lang = LocalizedLang::GetLangModel();
  ASSERT_NE(lang, nullptr);
  int chats = 0;
  for (const auto& row : table["list"])
    for (const char* field : {"Story", "Button1", "Button2", "Button3"}) {
      const std::string key = row.value(field, "");
      if (key.empty()) continue;
      ++chats;
      const std::string line = lang->GetStoryValueByKey(key);
      EXPECT_EQ(promises(line, {"is ready", "sign", "paint", "built"}), "") << key << " \"" << line << "\"";
    }
  EXPECT_GE(chats, 10);
}

// A build task's words name what its slot's looks show once built: every look of the slot is drawn as the
// thing the words name (the garden slot's look is a tree: a task asking for flower beds left the player
// looking for beds that never came; a reading bench, flowers and lamps were drawn as trees and a crate; the
// café, the kiosk and the bakeries were one plain house). Each kind of drawing carries a colour of its own
// in the town pictures (tools/townart/make_town.py); a shop's slot is named as the shop, too.
TEST_F(TaskLineDataTest, ABuildTasksWordsNameWhatItsSlotShows) {
  LanguageModel* lang = LocalizedLang::GetLangModel();
  ASSERT_NE(lang, nullptr);
  struct Kind {
    const char* name;
    engine::Color32 mark;
    const char* slotName = "";  // a word of the slot's name
  };
  const Kind tree{"a tree (its trunk)", {120, 84, 50, 255}}, flowers{"flowers (their hearts)", {250, 206, 64, 255}},
      bench{"a bench (its paving slab)", {178, 170, 156, 255}}, lamps{"lamps (their lit globes)", {255, 236, 150, 255}},
      cafe{"a café (its terrace's tables)", {244, 236, 216, 255}, "cafe"},
      kiosk{"a kiosk (its striped awning)", {230, 80, 80, 255}, "kiosk"},
      bakery{"a bakery (its loaves)", {222, 158, 70, 255}, "bakery"};
  const struct {
    int task;
    int slot;
    const char* key;  // a story or chat line of the task; empty: its panel line only
    const char* word;
    const Kind& drawn;
  } cases[] = {{1001, 2001, "", "café", cafe},
               {1001, 2001, "story_101_001", "café terrace", cafe},
               {1002, 2002, "", "kiosk", kiosk},
               {1004, 2003, "", "tree", tree},
               {1004, 2003, "msg_1004_01", "tree", tree},
               {1004, 2003, "story_2_002", "tree", tree},
               {1004, 2003, "story_102_001", "tree", tree},
               {1101, 2040, "", "bakery", bakery},
               {1103, 2041, "", "lamps", lamps},
               {1103, 2041, "story_107_002", "lamps", lamps},
               {1201, 2060, "", "bench", bench},
               {1201, 2060, "story_105_002", "bench", bench},
               {1204, 1002, "", "Bake", bakery},
               {1205, 1003, "", "flowers", flowers}};
  // How many pixels of a town picture have the colour (within a step or two of rounding).
  const auto marked = [](const std::string& picture, engine::Color32 mark) {
    std::shared_ptr<engine::Texture2D> pic =
        engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/town/" + picture + ".png");
    if (!pic) return -1;
    int n = 0;
    for (int y = 0; y < pic->height; ++y)
      for (int x = 0; x < pic->width; ++x) {
        const engine::Color32 c = pic->GetPixel32(x, y);
        n += std::abs(c.r - mark.r) <= 2 && std::abs(c.g - mark.g) <= 2 && std::abs(c.b - mark.b) <= 2 && c.a > 240;
      }
    return n;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.task) + " " + c.key);
    const auto row =
        std::find_if(Rows().begin(), Rows().end(), [&](const ITownTaskVO& r) { return r.TaskID == c.task; });
    ASSERT_NE(row, Rows().end());
    EXPECT_EQ(row->BuildID, c.slot);
    const std::string line = *c.key ? lang->GetStoryValueByKey(c.key)
                                    : LocalizedLang::GetUIValueByKey("Task_" + std::to_string(c.task) + "_Desc");
    EXPECT_NE(line.find(c.word), std::string::npos) << "\"" << line << "\"";
    const ITownSlotItem* slot = StoryDataManager::GetInstance().GetSlotById(c.slot);
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->name.find(c.drawn.slotName), std::string::npos) << "slot " << c.slot << " \"" << slot->name << "\"";
    const std::vector<ITownCosplayItem*>* looks = StoryDataManager::GetInstance().GetCosplayListBySlotId(c.slot);
    ASSERT_TRUE(looks && !looks->empty()) << "slot " << c.slot << " has looks";
    for (const ITownCosplayItem* look : *looks)
      EXPECT_GE(marked(look->fileName, c.drawn.mark), 20)
          << "\"" << line << "\": " << look->fileName << " is not drawn as " << c.drawn.name;
  }
}

// A task's row icon and the album photo it pays name what its words say: the kiosk's task showed a fountain's
// icon and paid the photo "The fountain mended", though no task of the line mends a fountain.
TEST_F(TaskLineDataTest, ATasksIconAndPhotoNameWhatItsWordsSay) {
  const struct {
    int task;
    const char* word;  // in the task's panel line, its icon's name, its photo's picture and title
  } cases[] = {{1002, "kiosk"}, {1103, "lamps"}};
  const auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.task);
    const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(c.task);
    ASSERT_NE(row, nullptr);
    const std::string line = lower(LocalizedLang::GetUIValueByKey("Task_" + std::to_string(c.task) + "_Desc"));
    EXPECT_NE(line.find(c.word), std::string::npos) << "\"" << line << "\"";
    EXPECT_NE(row->Icon.find(c.word), std::string::npos) << row->Icon;
    EXPECT_NE(AssetDatas::GetInstance().GetAssetData(row->Icon), nullptr) << row->Icon;
    const IAlbumPhotoVO* photo = StaticDataManager::GetInstance().AlbumPhotoMap.GetItem(row->PhotoID);
    ASSERT_NE(photo, nullptr) << "the task pays a photo";
    EXPECT_NE(photo->PicName.find(c.word), std::string::npos) << photo->PicName;
    const std::string title = lower(LocalizedLang::GetUIValueByKey(photo->EnName));
    EXPECT_NE(title.find(c.word), std::string::npos) << "\"" << title << "\"";
  }
  // No task of the line speaks of a fountain in town 2, so no icon or photo of it shows one.
  for (const ITownTaskVO& row : Rows()) {
    SCOPED_TRACE(row.TaskID);
    const std::string line = lower(LocalizedLang::GetUIValueByKey("Task_" + std::to_string(row.TaskID) + "_Desc"));
    if (line.find("fountain") != std::string::npos) continue;
    EXPECT_EQ(row.Icon.find("fountain"), std::string::npos) << row.Icon;
    if (const IAlbumPhotoVO* photo = StaticDataManager::GetInstance().AlbumPhotoMap.GetItem(row.PhotoID)) {
      EXPECT_EQ(photo->PicName.find("fountain"), std::string::npos) << photo->PicName;
    }
  }
}

// Every task icon draws a picture of its own, apart from every other icon of the line: the rows once all
// showed one plain house told apart only by its colour (first the terrace's and the bakeries', then the
// bench's, the bread's, the flowers', the guests', the lamps', the party's, the sign's and the stall's).
TEST_F(TaskLineDataTest, EveryTaskIconDrawsAPictureOfItsOwn) {
  const struct {
    int task;
    const char* icon;
  } own[] = {{1001, "task_icon_terrace"}, {1, "task_icon_terrace"},  {78, "task_icon_bakery"},
             {1101, "task_icon_bakery"},  {1204, "task_icon_bakery"}, {1002, "task_icon_kiosk"},
             {1201, "task_icon_bench"},   {1102, "task_icon_bread"},  {1004, "task_icon_flowers"},
             {1205, "task_icon_flowers"}, {1104, "task_icon_guests"}, {1103, "task_icon_lamps"},
             {1203, "task_icon_party"},   {1003, "task_icon_sign"},   {1202, "task_icon_stall"}};
  // An icon's emblem: the pixels inside its ring that are not the disc's own colour.
  const auto emblem = [](const std::string& icon) {
    std::vector<bool> mask;
    std::shared_ptr<engine::Texture2D> pic =
        engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_task/" + icon + ".png");
    if (!pic || pic->width != 120 || pic->height != 120) return mask;
    const engine::Color32 disc = pic->GetPixel32(14, 60);
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x) {
        const engine::Color32 c = pic->GetPixel32(x, y);
        const bool inside = (x - 60) * (x - 60) + (y - 60) * (y - 60) < 48 * 48;
        mask.push_back(inside && std::abs(c.r - disc.r) + std::abs(c.g - disc.g) + std::abs(c.b - disc.b) > 24);
      }
    return mask;
  };
  // How much two emblems differ: the pixels in one only, over the pixels in either.
  const auto apart = [](const std::vector<bool>& a, const std::vector<bool>& b) {
    int either = 0, one = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      either += a[i] || b[i];
      one += a[i] != b[i];
    }
    return either ? static_cast<double>(one) / either : 0.0;
  };
  std::set<std::string> icons;
  for (const ITownTaskVO& row : Rows()) icons.insert(row.Icon);
  for (const std::string& icon : icons)
    EXPECT_TRUE(std::any_of(std::begin(own), std::end(own), [&](const auto& c) { return icon == c.icon; }))
        << icon << " is not yet told apart from the others here";
  for (const auto& c : own) {
    SCOPED_TRACE(c.task);
    const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(c.task);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Icon, c.icon);
    const std::vector<bool> mine = emblem(c.icon);
    ASSERT_EQ(mine.size(), 120u * 120u) << c.icon << " is a 120 x 120 picture";
    for (const std::string& other : icons) {
      if (other == c.icon) continue;
      const std::vector<bool> theirs = emblem(other);
      ASSERT_EQ(theirs.size(), mine.size()) << other;
      EXPECT_GT(apart(mine, theirs), 0.3) << c.icon << " draws the same emblem as " << other;
    }
  }
}

// A mail's new look for a slot makes the slot built and shows it on the map, so a mail of the pack that
// carries one comes only once the task line has built that slot: its trigger is the completion of the
// slot's build task (when that builds at once) or of a later task of the line (the kiosk's look came at
// stage 3, before "Build the kiosk", and the town drew the kiosk before the player built it).
TEST_F(TaskLineDataTest, AMailsNewLookForASlotComesOnceTheLineHasBuiltIt) {
  std::string text;
  ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Config/Mail.json", text));
  const nlohmann::json mails = nlohmann::json::parse(text)["list"];
  // The tasks that follow a task in the line, through the successor lists.
  const auto later = [](int from) {
    std::set<int> seen;
    std::vector<int> next{from};
    while (!next.empty()) {
      const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(next.back());
      next.pop_back();
      if (!row) continue;
      for (int s : row->SuccessorTaskList)
        if (seen.insert(s).second) next.push_back(s);
    }
    return seen;
  };
  int looks = 0;
  for (const nlohmann::json& mail : mails) {
    const int64_t id = mail.value("MailID", int64_t{0});
    const int trigger = mail.value("TriggerType", 0), task = mail.value("TriggerTaskID", 0);
    for (const std::string& entry : engine::Strings::Split(mail.value("RewardObtain", ""), '|')) {
      const std::vector<std::string> f = engine::Strings::Split(entry, ';');
      if (f.size() < 3 || f[0] != "2") continue;
      const int slot = std::stoi(f[1]);
      const auto builder =
          std::find_if(Rows().begin(), Rows().end(), [&](const ITownTaskVO& r) { return r.BuildID == slot; });
      if (builder == Rows().end()) continue;  // a slot no task builds
      ++looks;
      SCOPED_TRACE("mail " + std::to_string(id) + ", slot " + std::to_string(slot));
      EXPECT_TRUE(trigger >= 3 && trigger <= 6) << "shown by stage or time alone, whether the slot stands or not";
      const bool atOnce = task == builder->TaskID && builder->Timer <= 0;
      EXPECT_TRUE(atOnce || later(builder->TaskID).count(task))
          << "its task " << task << " does not follow the slot's build task " << builder->TaskID;
    }
  }
  EXPECT_GE(looks, 1) << "the pack's mails carry a new look";
}

// Each album character has its portrait and the portrait's backdrop in the pack, and a name in the UI texts
// (the table held ids only, so the album and the profile showed blank faces).
TEST_F(TaskLineDataTest, EveryAlbumCharacterHasAPortraitAndAName) {
  const auto& rows = StaticDataManager::GetInstance().AlbumCharacterMap.list;
  ASSERT_FALSE(rows.empty());
  for (const IAlbumCharacterVO& row : rows) {
    SCOPED_TRACE(row.CharacterID);
    ASSERT_FALSE(row.PicPortrait.empty());
    for (const std::string& sprite : {row.PicPortrait, row.PicPortrait + "_bg"})
      EXPECT_NE(AssetDatas::GetInstance().GetAssetData(sprite), nullptr) << sprite;
    EXPECT_NE(LocalizedLang::GetUIValueByKey(row.EnName), row.EnName) << "a UI text names the character";
  }
}

// Each album photo's picture is in the pack (a collected photo without one showed a blank white card and
// an empty frame).
// Every photo has its picture and a title, which the big frame shows over the revealed photo.
TEST_F(TaskLineDataTest, EveryAlbumPhotoHasItsPictureAndTitle) {
  const auto& rows = StaticDataManager::GetInstance().AlbumPhotoMap.list;
  ASSERT_FALSE(rows.empty());
  for (const IAlbumPhotoVO& row : rows) {
    SCOPED_TRACE(row.PhotoID);
    EXPECT_NE(AssetDatas::GetInstance().GetAssetData(row.PicName), nullptr) << row.PicName;
    ASSERT_FALSE(row.EnName.empty()) << "no title";
    const std::string title = LocalizedLang::GetUIValueByKey(row.EnName);
    EXPECT_FALSE(title.empty());
    EXPECT_NE(title, row.EnName) << "a text of the pack, not its key";
  }
}

// The friends card shows a character's drawing at the picture's own size, in the picture place of the
// task panel's card: each drawing fills that place (the cells' 96-pixel portrait there was a small face
// at the top of an empty card).
TEST_F(TaskLineDataTest, EveryFriendsCardDrawingFillsItsPlaceOnTheCard) {
  const std::string data = std::string(YELVO_SOURCE_DIR) + "/data/";
  std::string text;
  ASSERT_TRUE(engine::Files::ReadAllText(data + "Prefab/Task/TaskView.json", text));
  const nlohmann::json panel = nlohmann::json::parse(text);
  std::function<const nlohmann::json*(const nlohmann::json&, const std::string&)> find =
      [&](const nlohmann::json& node, const std::string& name) -> const nlohmann::json* {
    if (!node.is_object()) return nullptr;
    if (node.value("name", "") == name) return &node;
    if (!node.contains("children") || !node["children"].is_array()) return nullptr;
    for (const auto& child : node["children"])
      if (const nlohmann::json* hit = find(child, name)) return hit;
    return nullptr;
  };
  const nlohmann::json* card = find(panel, "albumCharacterDetails");
  ASSERT_NE(card, nullptr);
  const nlohmann::json* place = find(*card, "characterImg");
  ASSERT_NE(place, nullptr);
  const int placeW = (*place)["rect"]["size"][0], placeH = (*place)["rect"]["size"][1];
  const auto& rows = StaticDataManager::GetInstance().AlbumCharacterMap.list;
  ASSERT_FALSE(rows.empty());
  for (const IAlbumCharacterVO& row : rows) {
    SCOPED_TRACE(row.PicDrawing);
    const AssetData* asset = AssetDatas::GetInstance().GetAssetData(row.PicDrawing);
    ASSERT_NE(asset, nullptr) << "the drawing is in the pack";
    std::string png;
    ASSERT_TRUE(engine::Files::ReadAllBytes(data + asset->mAssetPath, png));
    ASSERT_GE(png.size(), 24u);
    const auto be32 = [&](size_t at) {
      return (static_cast<uint8_t>(png[at]) << 24) | (static_cast<uint8_t>(png[at + 1]) << 16) |
             (static_cast<uint8_t>(png[at + 2]) << 8) | static_cast<uint8_t>(png[at + 3]);
    };
    const int w = static_cast<int>(be32(16)), h = static_cast<int>(be32(20));  // the header's size
    EXPECT_GE(w, placeW * 9 / 10);
    EXPECT_GE(h, placeH * 9 / 10);
    EXPECT_LE(w, placeW);
    EXPECT_LE(h, placeH);
  }
}

}  // namespace
}  // namespace yelvo::test
