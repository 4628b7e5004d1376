// The automatic play-through plays the data pack's whole task line headless from a fresh home: every
// task of the "Task" table is started and completed, every task story ends, the chat of a task story
// closes after its last line, and the save holds the line's end: the last area's tasks complete, every
// task's slot built or building on its timer, every photo and character collected, every area story
// unlocked. The line is read from the data, so rows added to the tables are covered too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "support/ProgramRun.h"

namespace {

nlohmann::ordered_json ReadJson(const std::string& text) {
  engine::json::Value v;
  engine::json::TryParse(text, v, "record");
  return v;
}

nlohmann::ordered_json DataTable(const std::string& rel) {
  std::string text;
  EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
  return ReadJson(text)["list"];
}

int Int(const nlohmann::ordered_json& row, const char* key) {
  const auto it = row.find(key);
  return it != row.end() && it->is_number() ? it->get<int>() : 0;
}

// A saved dictionary {"keys": [...], "values": [...]} as key → value.
std::map<int, nlohmann::ordered_json> SavedDict(const std::string& key) {
  std::map<int, nlohmann::ordered_json> out;
  const auto saved = ReadJson(engine::PlayerPrefs::GetString(key));
  if (!saved.is_object() || !saved.contains("keys") || !saved.contains("values")) return out;
  for (size_t i = 0; i < saved["keys"].size() && i < saved["values"].size(); ++i)
    out[saved["keys"][i].get<int>()] = saved["values"][i];
  return out;
}

// The slots a story file's build items reveal.
std::vector<int> RevealedSlots(const std::string& file) {
  std::string text;
  EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Story/" + file + ".json", text)) << file;
  std::vector<int> slots;
  std::function<void(const nlohmann::ordered_json&)> walk = [&](const nlohmann::ordered_json& node) {
    if (node.is_array())
      for (const auto& e : node) walk(e);
    if (!node.is_object()) return;
    const std::string type = node.value("Type", "");
    if (type == "VxPlayBuildActionEvent" && Int(node, "slotID") >= 1000) slots.push_back(Int(node, "slotID"));
    if (type == "VxBuildActionEvent") slots.push_back(Int(node, "slotId"));
    if (node.contains("list")) walk(node["list"]);
  };
  walk(ReadJson(text));
  return slots;
}

class TaskLineAutoRun : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::temp_directory_path() / ("yelvo-taskline-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
  }
  void TearDown() override {
    engine::PlayerPrefs::Reset();
    std::filesystem::remove_all(home_);
  }
  std::filesystem::path home_;
};

TEST_F(TaskLineAutoRun, TheWholeTaskLinePlaysThroughAndIsSaved) {
  std::string out;
  ASSERT_EQ(testsupport::RunProgram("YELVO_HOME='" + home_.string() + "'",
                                    "--headless --pack-mode debug --autorun --frames 40000", &out),
            0)
      << out;
  const auto tasks = DataTable("Config/Task.json");
  ASSERT_GT(tasks.size(), 0u);
  int lastArea = 0;
  for (const auto& row : tasks) lastArea = std::max(lastArea, Int(row, "Area"));

  std::map<int, std::string> storyFiles;
  for (const auto& row : DataTable("Config/StoryList.json")) storyFiles[Int(row, "id")] = row.value("filePath", "");
  size_t lastEnd = 0;
  for (const auto& row : tasks) {
    const int id = Int(row, "TaskID");
    SCOPED_TRACE("task " + std::to_string(id));
    EXPECT_NE(out.find("TownTaskManager.CompleteToTask: " + std::to_string(id) + "\n"), std::string::npos)
        << "the play-through started it";
    if (const int story = Int(row, "StoryID"); story > 0) {
      const size_t end = out.find("剧情结束" + std::to_string(story) + "-");
      EXPECT_NE(end, std::string::npos) << "its story " << story << " ended";
      if (end != std::string::npos) lastEnd = std::max(lastEnd, end);
      // A story's slot reveals are its own task's slot, shown while it plays: between its file's load
      // and its end.
      const size_t load = out.find("====load file:" + storyFiles[story] + "\n");
      EXPECT_NE(load, std::string::npos) << "story " << story << " loaded its own file";
      for (const int slot : RevealedSlots(storyFiles[story])) {
        EXPECT_EQ(slot, Int(row, "BuildID")) << "story " << story << " reveals its task's slot";
        const size_t reveal = load == std::string::npos ? load : out.find("剧情建造:" + std::to_string(slot) + "\n", load);
        EXPECT_LT(reveal, end) << "slot " << slot << " revealed by story " << story;
      }
    }
  }
  // Every chat of a task story closes after its last line, giving the story back.
  std::set<int> chatTasks;
  for (const auto& line : DataTable("Config/Story/MsgStory.json")) chatTasks.insert(Int(line, "TaskID"));
  for (int task : chatTasks) {
    SCOPED_TRACE("chat of task " + std::to_string(task));
    const size_t closed = out.find("MsgStoryView: the chat of task " + std::to_string(task) + " closes after ");
    ASSERT_NE(closed, std::string::npos) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    std::istringstream rest(out.substr(closed + std::string("MsgStoryView: the chat of task ").size()));
    int id = 0, shown = 0, of = 0;
    std::string closes, after, ofWord;
    rest >> id >> closes >> after >> shown >> ofWord >> of;
    EXPECT_EQ(shown, of) << "every line was shown";
  }
  // Nothing waits after the last story: no story refused or stuck, no guide holding the line.
  EXPECT_EQ(out.find("cannot play"), std::string::npos);
  EXPECT_EQ(out.find("refused: another story plays"), std::string::npos);

  ASSERT_TRUE(engine::PlayerPrefs::Open((home_ / "prefs.sqlite").string()));
  const auto saved = SavedDict("TOWN_TASK_KEY");
  for (const auto& row : tasks) {
    if (Int(row, "Area") != lastArea) continue;
    const int id = Int(row, "TaskID");
    SCOPED_TRACE("stored task " + std::to_string(id));
    ASSERT_TRUE(saved.count(id)) << "the last area's tasks are held";
    EXPECT_EQ(saved.at(id).value("TaskStatus", -1), 1) << "complete";
  }
  for (const auto& row : tasks) {
    const int slot = Int(row, "BuildID");
    if (slot < 1) continue;
    SCOPED_TRACE("slot " + std::to_string(slot));
    const auto vo = ReadJson(engine::PlayerPrefs::GetString("town_slot_key_1_" + std::to_string(slot)));
    ASSERT_TRUE(vo.is_object());
    EXPECT_EQ(vo.value("buildTaskId", 0), Int(row, "TaskID"));
    // Untimed builds are done and dressed; timed ones run their timer (the driver does not speed them up).
    EXPECT_EQ(vo.value("BuildStatus", -1), Int(row, "Timer") > 0 ? 1 : 3);
  }
  const auto photos = SavedDict("ALBUM_PHOTO_KEY");
  const auto characters = SavedDict("ALBUM_CHARACTER_KEY");
  const auto stories = SavedDict("AREA_STROY_KEY");
  std::map<int, int> areaStoryIds;
  for (const auto& row : DataTable("Config/Story/AreaStory.json")) areaStoryIds[Int(row, "AreaStoryID")] = Int(row, "StoryID");
  for (const auto& row : tasks) {
    SCOPED_TRACE("collections of task " + std::to_string(Int(row, "TaskID")));
    if (const int photo = Int(row, "PhotoID"); photo > 0) {
      ASSERT_TRUE(photos.count(photo));
      EXPECT_GE(photos.at(photo).value("state", 0), 1) << "photo " << photo << " collected";
    }
    if (const int cha = Int(row, "CharacterID"); cha > 0) {
      ASSERT_TRUE(characters.count(cha));
      EXPECT_GE(characters.at(cha).value("state", 0), 1) << "character " << cha << " collected";
    }
    if (const int area = Int(row, "AreaStoryID"); area > 0) {
      ASSERT_TRUE(areaStoryIds.count(area));
      EXPECT_TRUE(stories.count(areaStoryIds[area])) << "area story " << areaStoryIds[area] << " unlocked";
    }
  }
  engine::PlayerPrefs::Close();
}

}  // namespace
