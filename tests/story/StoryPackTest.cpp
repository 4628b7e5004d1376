// The story files of the data pack: every "StoryList" row names a story file that loads, builds without
// an error or an unknown item type, names only characters, portraits and texts the tables have, and plays
// through to its end with a tap on every line.
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "boot/res/ResLoader.h"
#include "boot/res/ResMgr.h"
#include "characters/CharacterActionVo.h"
#include "characters/ICharacterAiActionItem.h"
#include "characters/ICharacterItem.h"
#include "core/IRandomStoryItemVo.h"
#include "core/GameConst.h"
#include "core/IStoryItem.h"
#include "core/StaticDataManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture2D.h"
#include "engine/store/Paths.h"
#include "player/LocalizedLang.h"
#include "story/IPotraitItem.h"
#include "story/StoryTest.h"
#include "support/CharacterRows.h"
#include "tasks/taskline/IAreaStoryItemVo.h"
#include "story/views/StoryScreenViews.h"
#include "support/UiCanvas.h"
#include "tasks/msgstory/MsgStoryViewLogic.h"
#include "tasks/MsgStoryModel.h"
#include "tasks/album/IAlbumCharacterVO.h"
#include "town/TownModel.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class StoryPackTest : public StoryTest {};

// Every character group, portrait id and text key a story names.
void ExpectReferencesExist(const engine::json::Value& node, const std::string& story) {
  StoryDataManager& tables = StoryDataManager::Instance();
  if (node.is_array()) {
    for (const auto& e : node) ExpectReferencesExist(e, story);
    return;
  }
  if (!node.is_object()) return;
  const std::string type = engine::json::GetString(node, "Type");
  if (type == "VxCharacterTrackGroup" || type == "VxSayDialogEvent") {
    EXPECT_NE(tables.GetCharacterById(engine::json::GetInt(node, "ChaId")), nullptr) << story << " " << node.dump();
  }
  if (node.contains("SayPotraitId")) {
    EXPECT_NE(tables.GetPotraitById(engine::json::GetInt(node, "SayPotraitId")), nullptr) << story << " " << node.dump();
  }
  if (node.contains("PotraitIdList")) {
    for (const auto& id : node["PotraitIdList"])
      if (id.get<int>() > 0) {
        EXPECT_NE(tables.GetPotraitById(id.get<int>()), nullptr) << story << " portrait " << id;
      }
  }
  if (node.contains("potraitImage")) {
    EXPECT_NE(tables.GetPotraitByName(engine::json::GetString(node, "potraitImage")), nullptr) << story;
  }
  if (node.contains("dialogId")) {
    const std::string key = engine::json::GetString(node, "dialogId");
    EXPECT_NE(LocalizedLang::GetStoryValueByKey(key), key) << story << ": no text for " << key;
  }
  if (node.contains("list")) ExpectReferencesExist(node["list"], story);
}

// Every slot a story reveals has the record its task's completion left (built, not yet skinned), as
// in the game, where the task completes before its story plays.
void SaveBuiltSlots(const engine::json::Value& node) {
  if (node.is_array()) {
    for (const auto& e : node) SaveBuiltSlots(e);
    return;
  }
  if (!node.is_object()) return;
  for (const char* key : {"slotID", "slotId"})
    if (node.contains(key)) {
      TownSlotVO vo;
      vo.BuildStatus = SlotBuildStatus::SBS_BUILDED;
      ObjectManager::GetInstance().townModel->SaveSlot(engine::json::GetInt(node, key), vo);
    }
  if (node.contains("list")) SaveBuiltSlots(node["list"]);
}

MsgStoryViewLogic* OpenChat() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* chat = dynamic_cast<MsgStoryViewLogic*>(h.Get()); chat && !chat->IsClosed()) return chat;
  return nullptr;
}

TEST_F(StoryPackTest, EveryListedStoryBuildsAndPlaysToItsEnd) {
  ResMgr::Instance().Init();
  GameConst::InitPackConfigData();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  LocalizedLang::InitLocalizationLang();
  // The curtain, animation and effect holders the story set-up places, so transitions and effects play.
  Orv::ViewManager::Instance().InitViewManager(CreateMainUiSpace().canvas, &engine::GameObject::Create("GameLayer"));
  PlaceStoryScreenViews();
  ASSERT_FALSE(tables.storyMap.list.empty());
  // The area replays play from the story list, where the story has only the characters it brings.
  std::set<int> replays;
  for (const IAreaStoryItemVo& area : StoryDataManager::Instance().areaStoryItemMap.list) replays.insert(area.StoryID);
  EXPECT_FALSE(replays.empty());
  for (const IStoryItem& row : tables.storyMap.list) {
    SCOPED_TRACE(row.filePath);
    VxStoryManager::Instance().SetStorySource(replays.count(row.id) ? StorySource::STORY : StorySource::TASK);
    ResLoader loader;
    const auto* text = loader.LoadSync<engine::TextAsset>(row.filePath);
    ASSERT_NE(text, nullptr);
    engine::json::Value root;
    ASSERT_TRUE(engine::json::TryParse(text->text(), root, row.filePath));
    ExpectReferencesExist(root, row.filePath);
    SaveBuiltSlots(root);
    const int errors = engine::Debug::ErrorCount(), warnings = engine::Debug::WarningCount();
    ASSERT_TRUE(engine_->InitData(root, true, row.filePath)) << engine_->lastBuildError;
    EXPECT_EQ(engine::Debug::WarningCount() - warnings, 0) << "an unknown item type";
    engine_->state = CutsceneState::Playing;
    VxStoryManager::Instance().curTaskID = row.id == 102 ? 1004 : -1;  // the task whose story has the chat
    int taps = 0;
    int sends = 0;
    for (int frame = 0; frame < 60 * 600 && engine_->state != CutsceneState::Inactive; ++frame) {
      Orv::TimeManager::Instance().Update(1.0f / 60);
      Step(1, 1.0f / 60);
      // A chat holds the story until it closes: send each of the player's lines when the button lights.
      if (MsgStoryViewLogic* chat = OpenChat()) {
        if (chat->BtnSend.Get() && chat->BtnSend->interactable()) {
          chat->onClickSend();
          ++sends;
        }
        continue;
      }
      if (engine_->state == CutsceneState::Paused && dialog_->GetProgress() == DialogProgress::WAIT) {
        dialog_->OnClickDialog();
        ++taps;
      }
    }
    if (row.id == 102) {
      EXPECT_EQ(sends, 2) << "the chat's one player line: type, then send";
    }
    EXPECT_EQ(engine_->state, CutsceneState::Inactive);
    EXPECT_EQ(engine::Debug::ErrorCount() - errors, 0) << engine::Debug::LastError();
    if (row.id == 1) {
      EXPECT_EQ(taps, 5);
      // The first story walks the heroine to the restaurant door, where she turns to Grandpa Oren.
      CharacterBase* heroine = characters_->GetCharacterById(89);
      ASSERT_NE(heroine, nullptr);
      EXPECT_EQ(MapPoint(heroine->GetPosition()), (engine::Vector2{17, 6.5f}));
      EXPECT_NEAR(heroine->GetAngle(), 90, 10);
    }
  }
  // Each row plays its own story: the area replays (201 to 203) once all played the first story again.
  std::set<std::string> files;
  for (const IStoryItem& row : tables.storyMap.list) files.insert(row.filePath);
  EXPECT_EQ(files.size(), tables.storyMap.list.size());
  EXPECT_EQ(dialog_->GetProgress(), DialogProgress::FINISHED);
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// Every AI file the game names (the heroine's two, every "RandomStory" row's and every one a story gives a
// character) reads into a graph that can be walked: points numbered by their place, links inside the graph,
// a character with a row, and action ids that are AI action rows of that character.
TEST_F(StoryPackTest, EveryCharacterAiFileReadsIntoAWalkableGraph) {
  ResMgr::Instance().Init();
  GameConst::InitPackConfigData();
  StaticDataManager::GetInstance().LoadAllStaticData();
  StoryDataManager& tables = StoryDataManager::Instance();
  std::vector<std::string> names = {"Alice_R1_Default", "Alice_R2_Default"};
  for (const IRandomStoryItemVo& row : tables.randomStoryItemMap.list) names.push_back(row.RandomStory);
  const size_t fromTables = names.size();
  std::function<void(const engine::json::Value&)> given = [&](const engine::json::Value& n) {
    if (n.is_array())
      for (const auto& e : n) given(e);
    if (!n.is_object()) return;
    if (n.contains("AIId")) names.push_back(engine::json::GetString(n, "AIId"));
    if (n.contains("list")) given(n["list"]);
  };
  for (const IStoryItem& row : StaticDataManager::GetInstance().storyMap.list) {
    ResLoader loader;
    const auto* text = loader.LoadSync<engine::TextAsset>(row.filePath);
    ASSERT_NE(text, nullptr) << row.filePath;
    engine::json::Value root;
    ASSERT_TRUE(engine::json::TryParse(text->text(), root, row.filePath));
    given(root);
  }
  EXPECT_GT(names.size(), fromTables) << "a story gives a character its walk";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::optional<CharacterActionVo> ai = VxStoryManager::Instance().GetCharacterAiData(name);
    ASSERT_TRUE(ai.has_value());
    ASSERT_FALSE(ai->Points.empty());
    EXPECT_NE(tables.GetCharacterById(ai->ChaID), nullptr);
    auto expectActions = [&](const std::vector<int32_t>& ids) {
      for (int32_t id : ids) {
        const ICharacterAiActionItem* action = tables.ChaAIActionMap.GetItem(id);
        ASSERT_NE(action, nullptr) << "AI action " << id;
        EXPECT_EQ(action->ChaID, ai->ChaID) << "AI action " << id;
      }
    };
    expectActions(ai->ClickAction);
    expectActions(ai->WelcomeAction);
    for (size_t i = 0; i < ai->Points.size(); ++i) {
      const CharacterPoint& p = ai->Points[i];
      EXPECT_EQ(p.PointID, static_cast<int32_t>(i));
      EXPECT_FALSE(p.x == 0 && p.y == 0) << "point " << i << " kept no position";
      for (int32_t to : p.ToPoint) EXPECT_TRUE(to >= 0 && to < static_cast<int32_t>(ai->Points.size())) << "link " << to;
      expectActions(p.ActionID);
    }
  }
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// Collects the text keys a story's lines show, in order.
void CollectDialogKeys(const engine::json::Value& node, std::vector<std::string>& keys) {
  if (node.is_array()) {
    for (const auto& e : node) CollectDialogKeys(e, keys);
    return;
  }
  if (!node.is_object()) return;
  if (node.contains("dialogId")) keys.push_back(engine::json::GetString(node, "dialogId"));
  if (node.contains("list")) CollectDialogKeys(node["list"], keys);
}

// The story that opens the flower task's chat announces the chat's own sender: its lines name the friend
// the chat's lines come from, and no other friend of the album.
TEST_F(StoryPackTest, TheStoryBeforeAChatNamesTheFriendTheChatIsFrom) {
  ResMgr::Instance().Init();
  GameConst::InitPackConfigData();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.LoadAllStaticData();
  LocalizedLang::InitLocalizationLang();
  const IAlbumCharacterVO* sender = MsgStoryModel().GetAlbumCharacterVO(1004);
  ASSERT_NE(sender, nullptr) << "the chat has no partner";
  const int partner = sender->CharacterID;
  const std::string senderName = LocalizedLang::GetUIValueByKey(sender->EnName);
  const std::string heroine = LocalizedLang::GetStoryValueByKey("Name_Heroine");
  ResLoader loader;
  const auto* text = loader.LoadSync<engine::TextAsset>("story_102");
  ASSERT_NE(text, nullptr);
  engine::json::Value root;
  ASSERT_TRUE(engine::json::TryParse(text->text(), root, "story_102"));
  std::vector<std::string> keys;
  CollectDialogKeys(root, keys);
  ASSERT_FALSE(keys.empty());
  bool named = false;
  for (const std::string& key : keys) {
    const std::string line = LocalizedLang::GetStoryValueByKey(key);
    named = named || line.find(senderName) != std::string::npos;
    for (const IAlbumCharacterVO& friendRow : tables.AlbumCharacterMap.list) {
      const std::string other = LocalizedLang::GetUIValueByKey(friendRow.EnName);
      if (friendRow.CharacterID == partner || other == heroine) continue;
      EXPECT_EQ(line.find(other), std::string::npos) << key << " \"" << line << "\" names " << other
                                                     << ", but the chat is from " << senderName;
    }
  }
  EXPECT_TRUE(named) << "no line of the story names " << senderName;
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

using Rgb = std::array<int, 3>;

std::shared_ptr<engine::Texture2D> PackPicture(const std::string& rel) {
  return engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/" + rel + ".png");
}

bool Near(const engine::Color32& c, const Rgb& rgb) {
  return std::max({std::abs(c.r - rgb[0]), std::abs(c.g - rgb[1]), std::abs(c.b - rgb[2])}) <= 8;
}

// The commonest opaque colour of a picture that is not near any of the colours left out.
Rgb CommonestBut(const engine::Texture2D& t, const std::vector<Rgb>& leftOut) {
  std::map<Rgb, int> counts;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      const engine::Color32 c = t.GetPixel32(x, y);
      if (c.a < 250 || std::any_of(leftOut.begin(), leftOut.end(), [&](const Rgb& o) { return Near(c, o); })) continue;
      ++counts[{c.r, c.g, c.b}];
    }
  Rgb best{};
  int most = 0;
  for (const auto& [rgb, n] : counts)
    if (n > most) best = rgb, most = n;
  return best;
}

// The share of a picture's opaque pixels near a colour.
double Share(const engine::Texture2D& t, const Rgb& rgb) {
  int near = 0, opaque = 0;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      const engine::Color32 c = t.GetPixel32(x, y);
      if (c.a < 250) continue;
      ++opaque;
      near += Near(c, rgb);
    }
  return opaque ? static_cast<double>(near) / opaque : 0;
}

// Long hair: pixels of the hair colour beside the lower half of the face (the rows between the middle
// and four fifths down the skin's extent), on the left and on the right, at least two per row each.
bool HairFallsPastTheCheeks(const engine::Texture2D& t, const Rgb& skin, const Rgb& hair) {
  int top = t.height, bottom = -1;
  for (int y = 0; y < t.height; ++y)  // rows counted from the top (the texture counts from the bottom)
    for (int x = 0; x < t.width; ++x) {
      const engine::Color32 c = t.GetPixel32(x, t.height - 1 - y);
      if (c.a >= 250 && Near(c, skin)) top = std::min(top, y), bottom = std::max(bottom, y);
    }
  if (bottom < top) return false;
  const int from = top + (bottom - top) / 2, to = top + (bottom - top) * 4 / 5;
  int left = 0, right = 0;
  for (int y = from; y <= to; ++y)
    for (int x = 0; x < t.width; ++x) {
      const engine::Color32 c = t.GetPixel32(x, t.height - 1 - y);
      if (c.a >= 250 && Near(c, hair)) (x < t.width / 2 ? left : right)++;
    }
  const int rows = to - from + 1;
  return left >= 2 * rows && right >= 2 * rows;
}

// One look a person: the friends card's face and drawing, the story's bust (and the heroine's tutorial
// guide) of the heroine and of Grandpa Oren wear the hair and the top of that person's figure in town (its head picture's colour
// beside the skin, its top's commonest colour).
// A table of the data pack as JSON (discarded when it does not read).
nlohmann::json PackTable(const std::filesystem::path& file) {
  std::ifstream in(std::filesystem::path(engine::Paths::DataDir()) / file);
  EXPECT_TRUE(in.good()) << file;
  return nlohmann::json::parse(in, nullptr, false);
}

// Every line a person says (a story's dialogue, a phone chat, a restaurant guest's talk, a townsperson's
// remark) is a whole sentence: it ends with a full stop, a question or an exclamation mark, or trails off.
TEST(StoryLinesTest, EveryLineAPersonSaysEndsWithAnEndMark) {
  namespace fs = std::filesystem;
  const fs::path data = engine::Paths::DataDir();
  const auto read = PackTable;
  std::map<std::string, std::string> texts;
  const nlohmann::json lang = read("Config/Lang/Language_Story_en.json"), chats = read("Config/Story/MsgStory.json"),
                       guests = read("Config/NpcStory.json"), remarks = read("Config/Story/ChaAIAction.json");
  for (const auto& row : lang["list"])
    texts[row.value("key", "")] = row.value("value", "");
  std::vector<std::pair<std::string, std::string>> keys;  // (where, key)
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& n, const std::string& where) {
    if (n.is_array())
      for (const auto& e : n) walk(e, where);
    if (!n.is_object()) return;
    if (n.contains("dialogId") && n["dialogId"].is_string()) keys.emplace_back(where, n["dialogId"]);
    if (n.contains("list")) walk(n["list"], where);
  };
  for (const auto& file : fs::directory_iterator(data / "Story"))
    if (file.path().extension() == ".json") walk(read(fs::relative(file.path(), data)), file.path().filename().string());
  for (const auto& row : chats["list"]) keys.emplace_back("MsgStory", row.value("ContentKey", ""));
  for (const auto& row : guests["list"]) keys.emplace_back("NpcStory", row.value("Story", ""));
  for (const auto& row : remarks["list"]) {
    std::stringstream list(row.value("TextKey", ""));
    for (std::string key; std::getline(list, key, '|');) keys.emplace_back("ChaAIAction", key);
  }
  ASSERT_GT(texts.size(), 100u);
  ASSERT_GT(keys.size(), 60u);
  for (const auto& [where, key] : keys) {
    if (key.empty()) continue;
    const auto it = texts.find(key);
    if (it == texts.end()) continue;  // a missing text is the story pack test's to report
    std::string line = it->second;
    while (!line.empty() && (line.back() == ' ' || line.back() == '"' || line.back() == '\'' || line.back() == ')')) line.pop_back();
    const bool ends = !line.empty() && (line.back() == '.' || line.back() == '!' || line.back() == '?' ||
                                        line.ends_with("\u2026"));
    EXPECT_TRUE(ends) << where << ": " << key << " \"" << it->second << "\" has no end mark";
  }
}

// Until the town has a menu board, every recipe made closes with the same applause (story 39). A town
// without a board whose tasks make more than one recipe plays it for each of them, so none of its lines
// may call the recipe the first.
TEST(StoryLinesTest, TheApplauseBeforeAMenuBoardFitsEveryRecipeItCloses) {
  const auto read = PackTable;
  const nlohmann::json tasks = read("Config/Task.json"), recipes = read("Config/CookBook.json"),
                       lang = read("Config/Lang/Language_Story_en.json"), applause = read("Story/story_39.json");
  std::map<int, std::string> taskMap;  // task id -> its town map
  for (const auto& row : tasks["list"]) taskMap[row.value("TaskID", 0)] = row.value("Map", "");
  std::map<std::string, std::vector<int>> recipesOfTown;
  for (const auto& row : recipes["list"]) {
    const auto task = taskMap.find(row.value("SourceNumber", 0));
    if (row.value("Source", 0) == 1 && task != taskMap.end()) recipesOfTown[task->second].push_back(row.value("ID", 0));
  }
  std::map<std::string, std::string> texts;
  for (const auto& row : lang["list"]) texts[row.value("key", "")] = row.value("value", "");
  std::vector<std::string> keys;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
    if (n.is_array())
      for (const auto& e : n) walk(e);
    if (!n.is_object()) return;
    if (n.contains("dialogId") && n["dialogId"].is_string()) keys.push_back(n["dialogId"]);
    if (n.contains("list")) walk(n["list"]);
  };
  walk(applause);
  ASSERT_FALSE(keys.empty());
  ASSERT_FALSE(recipesOfTown.empty()) << "no task makes a recipe";
  for (const auto& [town, made] : recipesOfTown) {
    const std::string number = town.substr(town.find_last_of('_') + 1);
    const nlohmann::json slots = read("Config/Story/TownSlotList" + number + ".json");
    bool board = false;
    for (const auto& slot : slots["list"])
      board = board || slot.value("specialLogic", 0) == 12;
    if (board || made.size() < 2) continue;
    for (const std::string& key : keys) {
      std::string line = texts[key];
      std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
      EXPECT_EQ(line.find("first"), std::string::npos)
          << key << " \"" << texts[key] << "\" closes each of the " << made.size() << " recipes of " << town;
    }
  }
}

TEST(OneLookAPersonTest, EveryPictureOfAPersonWearsTheHairAndTopOfTheirFigure) {
  struct Case {
    const char* who;
    const char* head;
    const char* top;
    std::vector<std::string> withTop, faceOnly;
    bool longHair;  // her hair falls past her cheeks, as on her figure and her story bust
  };
  const std::vector<Case> cases = {
      {"Alice", "character/cm_alice_Island_head_front", "character/cm_alice_Island_blouse_front",
       {"ui_common/ui_album_drawing_alice", "ui_story/heroine_smile", "ui_story/heroine_surprised", "ui_guide/ui_guide_head"},
       {"ui_common/ui_headPortrait_alice"}, true},
      {"Grandpa Oren", "character/cm_oren_head_front", "character/cm_oren_vest_front",
       {"ui_common/ui_album_drawing_oren", "ui_story/oren_smile"}, {"ui_common/ui_headPortrait_oren"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    auto head = PackPicture(c.head);
    auto top = PackPicture(c.top);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(top, nullptr);
    const Rgb skin = CommonestBut(*head, {});
    const Rgb hair = CommonestBut(*head, {skin});
    const Rgb shirt = CommonestBut(*top, {});
    const auto check = [&](const std::string& name, bool withTop) {
      auto picture = PackPicture(name);
      ASSERT_NE(picture, nullptr) << name;
      EXPECT_GE(Share(*picture, hair), 0.03) << name << " has not the hair (" << hair[0] << "," << hair[1] << ","
                                             << hair[2] << ") of the figure";
      if (withTop) {
        EXPECT_GE(Share(*picture, shirt), 0.03) << name << " has not the top (" << shirt[0] << "," << shirt[1] << ","
                                                << shirt[2] << ") of the figure";
      }
      if (c.longHair) {
        EXPECT_TRUE(HairFallsPastTheCheeks(*picture, skin, hair)) << name << " has short hair";
      }
    };
    for (const std::string& name : c.withTop) check(name, true);
    for (const std::string& name : c.faceOnly) check(name, false);
  }
}

}  // namespace
}  // namespace yelvo::test
