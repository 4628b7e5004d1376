#pragma once
// Fixture for the recipe book: the player fixture's store and models with an item table of currencies,
// cook foods with prices and the recipe item, a recipe table of its own (both tabs, every state a new
// row can take, a period running and one ended before the player registered, ingredients from none to
// three, a story, a slot build, an album character), the recipe book's layouts from the data pack for
// the screens, and the bus events the book raises.
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Application.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "player/PlayerTest.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/ICookBookVO.h"

namespace yelvo::test {

class RecipeTest : public PlayerTest {
 protected:
  static constexpr int64_t kRegistered = kNowSeconds - 30 * 86400;  // 2023-10-15
  // 1 normal, two foods; 2 normal, no foods; 3 normal with a story and one food; 4 special of Type 2
  // (30 diamonds); 5 special in a running period; 6 special whose period ended before the player
  // registered; 7 hidden (made from the start); 8 shown 2 (no tab); 9 normal with a slot build and an
  // album character; 10 normal, three foods, high quality.
  static constexpr const char* kRecipes = R"(
    {"ID":1,"PicName":"pic_1","Quality":3,"Source":1,"SourceNumber":1003,"FoodID1":4101,"FoodNum1":2,"FoodID2":4102,"FoodNum2":1,"Type":1,"IsShow":1,"Description":"Desc_1","Prosperity":20,"EnName":"Name_1"},
    {"ID":2,"PicName":"pic_2","Quality":1,"Source":2,"SourceNumber":12,"Type":1,"IsShow":1},
    {"ID":3,"PicName":"pic_3","Quality":4,"Source":1,"FoodID1":4102,"FoodNum1":1,"Type":1,"StoryID":9001,"IsShow":1},
    {"ID":4,"PicName":"pic_4","Quality":2,"Source":4,"FoodID1":4101,"FoodNum1":2,"FoodID2":4102,"FoodNum2":1,"Type":2,"Price":30,"IsShow":1,"AddNPC":1},
    {"ID":5,"PicName":"pic_5","Quality":3,"Source":4,"Type":2,"StartTime":"20230101","EndTime":"20991231","Price":10,"IsShow":1},
    {"ID":6,"PicName":"pic_6","Quality":3,"Source":4,"Type":2,"StartTime":"20200101","EndTime":"20200201","Price":10,"IsShow":1},
    {"ID":7,"PicName":"pic_7","Quality":1,"Type":1,"IsShow":0},
    {"ID":8,"PicName":"pic_8","Quality":1,"Type":1,"IsShow":2},
    {"ID":9,"PicName":"pic_9","Quality":2,"Source":3,"FoodID1":4103,"FoodNum1":1,"Type":1,"BuildID":2050,"RoleID":3,"IsShow":1},
    {"ID":10,"PicName":"pic_10","Quality":4,"Source":2,"FoodID1":4101,"FoodNum1":1,"FoodID2":4102,"FoodNum2":1,"FoodID3":4103,"FoodNum3":1,"Type":1,"IsShow":1,"EnName":"Name_10"})";

  void SetUp() override {
    PlayerTest::SetUp();
    Table("Item", R"({"id":1001,"type":1},{"id":1002,"type":1},{"id":1004,"type":1},{"id":3000,"type":3},
      {"id":4101,"type":4,"icon":"icon_food_bread","price":5},{"id":4102,"type":4,"icon":"icon_food_lemonade","price":7},
      {"id":4103,"type":4,"icon":"icon_food_jam","price":9})");
    Table("CookBook", kRecipes);
    LoadTables();
    Items().InitModel();
    Profile().setRegisterTime(kRegistered);
    auto& bus = Orv::EventManager::Instance();
    for (auto tag : {UserEventType::COOK_BOOK_STATUS_UPDATE, UserEventType::COOK_BOOK_LEARNING_COMPLETE,
                     UserEventType::ALBUM_UPDATE_REDPOINT, UserEventType::COOK_BOOK_FUNCTION_OPEN,
                     UserEventType::COOK_BOOK_CLOSE_VIEW, UserEventType::FROM_MAINUI_TO_STAGE,
                     UserEventType::COOK_BOOK_UPDATE, UserEventType::MAIN_POP_CLOSE_SHOW})
      bus.AddEventListener(tag, Orv::EventListener::Forever(
                                    [this](int t, const engine::EventData& d) { events.push_back(std::to_string(t) + " " + Text(d)); },
                                    "RecipeTest." + std::to_string(static_cast<int>(tag))));
  }

  static CookBookModel& Book() { return *Models().cookBookModel; }
  static CookBookManager& Rules() { return CookBookManager::Instance(); }
  static CookBookVO& Record(int id) {
    CookBookVO* vo = Book().GetCookBookVOById(id);
    if (!vo) throw std::runtime_error("no record " + std::to_string(id));
    return *vo;
  }
  static int State(int id) {
    const CookBookVO* vo = Book().GetCookBookVOById(id);
    return vo ? static_cast<int>(vo->Status) : 0;
  }
  static std::vector<int> Ids(const std::vector<CookBookVO*>& list) {
    std::vector<int> out;
    for (const CookBookVO* vo : list) out.push_back(vo->CookBookId);
    return out;
  }
  static void Hold(int item, int count) {
    const int now = Items().GetItemNum(item);
    if (count != now) Items().ChangeItemNum(item, count - now, EItemChgReason::None, false);
  }
  static int Held(int item) { return Items().GetItemNum(item); }
  static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
  // Frames as the scene entry drives them: the scheduler, then the engine frame.
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      engine::Application::Get().Tick(dt);
    }
  }
  void Copy(const std::string& rel) {
    std::string bytes;
    ASSERT_TRUE(engine::Files::ReadAllBytes(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, bytes)) << rel;
    Write(rel, bytes);
  }
  // The book's layouts, clips and skeletons from the data pack, and the view manager on a canvas.
  void SetUpRecipeViews() {
    for (const char* dir : {"Prefab/CookBook", "Anim/CookBook"})
      for (const std::string& file : engine::Files::ListFiles(std::string(YELVO_SOURCE_DIR) + "/data/" + dir))
        Copy(std::string(dir) + "/" + file.substr(file.find_last_of('/') + 1));
    for (const char* rel : {"Spine/CookBook_book.json", "Spine/CookBook_duigou.json"}) Copy(rel);
    for (const std::string& file : engine::Files::ListFiles(std::string(YELVO_SOURCE_DIR) + "/data/Atlas/ui_cookbook"))
      Copy("Atlas/ui_cookbook/" + file.substr(file.find_last_of('/') + 1));
    SetUpViews();
  }

  // A payload as text; a list as its items joined by commas.
  static std::string Text(const engine::EventData& d) {
    if (d.kind() != engine::EventData::Kind::List) return d.ToString();
    std::string out;
    for (const auto& item : d.AsList()) out += (out.empty() ? "" : ",") + item.ToString();
    return out;
  }
  std::vector<std::string> events;
};

}  // namespace yelvo::test
