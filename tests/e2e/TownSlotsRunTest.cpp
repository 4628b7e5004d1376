// The special slots in the whole game, on a prepared home: a door a story left closed, a cleaned spot and
// the lobby wall with its vase owned, the menu board with a saved recipe and a broken pier. At load the door
// shows its "_on" skin, the spot stays cleaned, the wall hides its spare part, the board shows the saved
// recipe, the pier its broken state, and the stored slot records do not change over further starts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "boot/StartUpTest.h"
#include "core/ObjectManager.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/anim/Animation.h"
#include "player/GameDataModel.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "skins/CosplayDataModel.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "town/TownViewLogic.h"
#include "town/UICloudFlipEffectViewLogic.h"
#include "town/handles/SlotMenuCard.h"

namespace yelvo::test {
namespace {

class TownSlotsRunTest : public StartUpTest {
 protected:
  static TownModel& Town() { return *ObjectManager::GetInstance().townModel; }
  static bool ViewOpen(bool (*is)(Orv::BaseViewLogic*)) {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get() && is(h.Get())) return true;
    return false;
  }
  static bool CloudsOpen() {
    return ViewOpen([](Orv::BaseViewLogic* v) { return dynamic_cast<UICloudFlipEffectViewLogic*>(v) != nullptr; });
  }
  void StartToTown() {
    Start();
    FramesUntil([] { return TitleScreen() && TitleScreen()->loginBtn->activeSelf(); }, 60 * 20);
    ASSERT_NE(TitleScreen(), nullptr);
  }
  void Restart() {
    engine::PlayerPrefs::Save();
    RestartEngine();
    StartToTown();
  }
  static std::vector<std::string> Children(int slot) {
    std::vector<std::string> out;
    if (engine::GameObject* a = TownSlotManager::Instance().GetSlotTransformBySlotID(slot))
      for (const auto& c : a->children()) out.push_back(c->name());
    return out;
  }
  // Every stored slot record, by key.
  static std::map<std::string, std::string> Records() {
    std::map<std::string, std::string> out;
    for (const auto& [id, vo] : Town().slotVOdic)
      out[TownModel::_getSlotKey(id)] = engine::PlayerPrefs::GetString(TownModel::_getSlotKey(id));
    return out;
  }
  static void WritePreparedHome() {
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/tests/e2e/town_home.json", text));
    auto home = nlohmann::json::parse(text);
    const auto rec = [](int id, const char* cmds, int taskId, int cmd, int status, int skin) {
      return nlohmann::json{{"id", id}, {"cmdData", nlohmann::json::parse(cmds)}, {"CompleteTimestamp", 0},
                            {"timerTaskId", 0}, {"buildTaskId", taskId}, {"slotAtionCmd", cmd}, {"BuildStatus", status},
                            {"curCosplayId", skin}}
          .dump();
    };
    home[TownModel::_getSlotKey(1001)] = rec(1001, R"([{"key":"r1_door_1_off","value":"","actionCmd":10000}])", 7, 0, 3, 1);
    home[TownModel::_getSlotKey(2901)] = rec(2901, R"([{"key":"r2_clean1_1","value":"","actionCmd":9997}])", 1, 9997, 0, 1);
    home[TownModel::_getSlotKey(2013)] = rec(2013, R"([{"key":"r2_lobbywall_1","value":"","actionCmd":10000}])", 3, 0, 3, 1);
    home[TownModel::_getSlotKey(2014)] = rec(2014, R"([{"key":"r2_vase_1","value":"","actionCmd":10000}])", 3, 0, 3, 1);
    home[TownModel::_getSlotKey(1010)] = rec(1010, R"([{"key":"r1_menu_1","value":"","actionCmd":10000}])", 5, 0, 3, 1);
    // The skinned slots own their skins (the skin model's saved ownership).
    home["COSPLAY_MAP_DATA"] = R"({"keys":[2001,2002,1002,1001,2013,2014,1010],"values":["1","2","1","1","1","1","1"]})";
    home["MENU_CARD_Sprite_KEY"] = "2";
    home["R2_Matou_Status_Key"] = "play";
    home["first_enter_r1_map_key"] = "1";
    for (auto it = home.begin(); it != home.end(); ++it) engine::PlayerPrefs::SetString(it.key(), it->get<std::string>());
  }
};

TEST_F(TownSlotsRunTest, SpecialSlotsKeepTheirStoredStatesOverRestarts) {
  engine::PlayerPrefs::UseMemory(false);
  WritePreparedHome();
  StartToTown();
  EXPECT_TRUE(Children(2901).empty()) << "the cleaned spot shows no dirt and no plot";
  const std::vector<std::string> wall = Children(2013);
  ASSERT_EQ(wall, std::vector<std::string>{"r2_lobbywall_1"});
  engine::GameObject* spare = TownSlotManager::Instance().GetSlotTransformBySlotID(2013)->GetChild(0)->Find("Spare");
  ASSERT_NE(spare, nullptr);
  EXPECT_FALSE(spare->activeSelf()) << "the vase owns a skin: the spare part is hidden";
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<TownViewLogic*>(h.Get())) v->SetTownViewVisible(true);
  Frames(2);
  engine::GameObject* pier = TownMapCtrl::Instance().GetCurTownMapGameObjectByTownID()->Find("R2_Matou");
  ASSERT_NE(pier, nullptr);
  auto* breaking = pier->GetComponent<engine::Animation>();
  ASSERT_NE(breaking, nullptr);
  EXPECT_TRUE(breaking->IsPlaying("juqing_2_sence_matou_posui_ani")) << "a broken pier shows its broken state";
  EXPECT_FALSE(pier->Find("GoodFloor")->activeSelf());

  // Into town 1, where the door a story left closed is opened at load.
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  if (!progress.gameDataVO) progress.gameDataVO = std::make_shared<Orv::GameDataVO>();
  progress.gameDataVO->stage = 6;
  progress.gameDataVO->level_id = 6;
  Town().IsCanOpenTownMapFunByCondition();
  CookBookModel& book = *ObjectManager::GetInstance().cookBookModel;
  CookBookManager::Instance().displayList = {book.GetCookBookVOById(1), book.GetCookBookVOById(2), book.GetCookBookVOById(3)};
  Town().OpenTownMapByTownID(1, {}, SwitchMapSource::OnClick);
  FramesUntil([] { return !CloudsOpen() && TownMapCtrl::GetCurTownMapID() == 1; }, 60 * 10);
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
  EXPECT_EQ(Children(1001), std::vector<std::string>{"r1_door_1_on"});
  EXPECT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(1001)))["cmdData"][0]["key"],
            "r1_door_1_on");
  // The menu board shows the saved recipe on its first card; the second waits below the mask.
  engine::GameObject* board = TownSlotManager::Instance().GetSlotTransformBySlotID(1010);
  ASSERT_NE(board, nullptr);
  engine::GameObject* cardObj = board->FindDeep("r1_menu_slot_openar_caipu");
  ASSERT_NE(cardObj, nullptr);
  SlotMenuCard* card = cardObj->GetComponent<SlotMenuCard>();
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->srs.size(), 2u);
  EXPECT_EQ(card->srs[0]->sprite.name(), "recipe_fish_bun_caipu");
  EXPECT_FALSE(card->isRoll);

  // Every start begins in town 2; the door is looked at in town 1 again.
  const auto toTownOne = [] {
    Town().OpenTownMapByTownID(1, {}, SwitchMapSource::OnClick);
    FramesUntil([] { return !CloudsOpen() && TownMapCtrl::GetCurTownMapID() == 1; }, 60 * 10);
  };
  Restart();
  const auto second = Records();
  toTownOne();
  EXPECT_EQ(Children(1001), std::vector<std::string>{"r1_door_1_on"});
  Restart();
  EXPECT_EQ(Records(), second) << "a third start stores the same slot records";
  toTownOne();
  EXPECT_EQ(Children(1001), std::vector<std::string>{"r1_door_1_on"});
  EXPECT_EQ(nlohmann::json::parse(second.at(TownModel::_getSlotKey(2901)))["cmdData"][0]["key"], "r2_clean1_1");
  engine::PlayerPrefs::UseMemory(true);
}

}  // namespace
}  // namespace yelvo::test
