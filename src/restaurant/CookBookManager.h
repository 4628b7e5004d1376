#pragma once
// The recipe book's rules, one per game: the lists derived from the model's records (made, shown on the
// menu board, by quality), the book's page order, whether a collected recipe can be made, making it
// (ingredients spent, its town slot built, its album character unlocked, the NPC side told), selling
// special recipes for diamonds, the completion flow (the recipe's story, then the completion screen)
// under one lock, random recipes for the restaurant, and sending the player to where a recipe is
// obtained. CookBookModel::InitModel calls Init once the records are loaded. Main thread only.
//
// The lists hold the model's record objects.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/EventData.h"
#include "restaurant/CookBookVO.h"

class ICookBookVO;
class CookBookModel;

class CookBookManager {
 public:
  static CookBookManager& Instance();

  // A completion flow runs (from its start until the story after the completion screen ends): no other
  // completion starts and the restaurant spawns no guests.
  bool MakeCookbookOngoing = false;
  // The details screen sent the player to a recipe's source; the level screen and the task panel clear it.
  bool ViewJumping = false;

  std::vector<CookBookVO*> currentLearnedList;  // states 4 and 5
  std::vector<CookBookVO*> displayList;         // learned, shown, quality 3 or 4; plus those made since
  std::vector<CookBookVO*> highQualityList;
  std::vector<CookBookVO*> lowQualityList;
  std::vector<CookBookVO*> notLearnList, newLearnList, ownList, noneList;

  void Init();
  void Dispose();
  void CookBookEventCallBack(int tag, const engine::EventData& data);
  void CheckCookBookStatus();
  // The shown recipes of one book tab: collected, new, made, not owned; ids ascending in each group.
  // The list object is reused by the next call.
  const std::vector<CookBookVO*>& GetCookBookListByType(int32_t type);
  static int SortList(const CookBookVO* vo1, const CookBookVO* vo2);
  const std::vector<CookBookVO*>& GetLearnedCookbooks() const { return currentLearnedList; }
  const std::vector<CookBookVO*>& GetDisplayCookbooks() const { return displayList; }
  static int GetRecipeByRandom() { return 1; }
  // A made recipe's row: type 2 high quality, 1 low quality, 0 any; recipe 1's row otherwise.
  const ICookBookVO* GetCookbookVoByRandom(int32_t type);

  bool IsLearned(int32_t id);
  bool IsCookBookActive(int32_t id) { return IsLearned(id); }
  static bool CheckItemEnough(int32_t id, int32_t num);
  bool CheckCanMakeById(int32_t id);
  bool IsHaveCompleteCookBook();
  bool HasCookbookCanMake();
  // Makes a collected recipe whose ingredients are held: it becomes the latest recipe and NEW_LEARN,
  // its ingredients are spent, its slot built and its album character unlocked.
  void MakeCookBookById(int32_t id);
  // Buys a special recipe not yet made and tops up its missing ingredients with diamonds; false (nothing
  // spent) when it is not special, made, without a row or the diamonds do not suffice.
  bool BuyAndMakeCookBook(int32_t id);
  // Diamonds for a record: the price for a recipe not owned plus the missing ingredients; -1 without
  // a record or row.
  int32_t GetBuyAndMakeCookbookCost(const CookBookVO* vo);
  static int32_t GetBuyFoodCostTotal(const ICookBookVO* row);
  static int32_t GetBuyItemCost(int32_t itemId, int32_t needNum);
  static void AddFoodItem(int32_t itemId, int32_t needNum, bool needNotice);
  static void DeductFoodItem(int32_t itemId, int32_t num, bool needNotice);
  static void BuildSlotByCookbook(const ICookBookVO* row);
  static void AddCompleteAward(const ICookBookVO* row);
  // Starts the completion of the first collected recipe (book order) that can be made: its story when it
  // has one, then the completion screen. False when there is none or a completion runs.
  bool CheckCookBookCollectComplete();
  // Opens the completion screen of a recipe (the flow's last step).
  void OpenCompleteView(int32_t id);
  void CookBookFunctionOpen();
  void JumpToCookBookSource(int32_t source);
  std::vector<int32_t> GetUnLockList();
  std::vector<int32_t> GetNewLearList();
  int32_t GetRecipeProsperityReward();

  // What the recipe book's analytics events share: a JSON list of ids (empty text for none), the main
  // line's current stage and the received task ids.
  static std::string IdsJson(const std::vector<int32_t>& ids);
  static int32_t MainStage();
  static std::string ReceivedTaskIdsJson();

 private:
  static CookBookModel* Model();
  std::vector<CookBookVO*> pageList_;
};
