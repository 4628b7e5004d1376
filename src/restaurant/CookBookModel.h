#pragma once
// The recipe book's records: for every row of the "CookBook" table the player's state of that recipe,
// the book's flags and the last made recipe. Saved under "COOK_BOOK_DATA" (the records in book order,
// the dictionary form) and "COOK_BOOK_DATA_VO" (the flags); every state change is queued to the server
// under "menu" as {id: state}; the server's copy is merged when server sync hands it over. Also keeps
// which recipe the town's menu board shows. Started in the main build after the task model and before
// the album and NPC models; main thread only.
//
// Book order is the order of first insertion (saved records, then new table rows in table order, then
// ids first seen from the server); every list keeps it. The model owns the records; lists and caches
// refer to the same objects, so a state change is seen everywhere at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/text/OrderedDict.h"
#include "restaurant/CookBookDataVO.h"
#include "restaurant/CookBookVO.h"

class ICookBookVO;

class CookBookModel : public Orv::BaseModel {
 public:
  using Dic = engine::OrderedDict<int32_t, std::unique_ptr<CookBookVO>>;

  const std::string cookBookMapKey = "COOK_BOOK_DATA";
  const std::string cookBookDataVoKey = "COOK_BOOK_DATA_VO";
  static constexpr const char* menuCardCreateKey = "MENU_CARD_CREATE_KEY";
  static constexpr const char* menuCardSpriteKey = "MENU_CARD_Sprite_KEY";

  CookBookDataVO cookbookDataVo;
  Dic cookBookDic;

  void InitModel() override;
  // Reloads the saved records (they are not cleared) and adds records for new table rows.
  void InitData();
  void UpdateCookBookData();
  // False when the period ended at or before the player registered; else whether it has started.
  static bool IsEffectiveCookbook(int64_t startSeconds, int64_t endSeconds);
  static bool IsActivityCookBook(const std::string& startTime, const std::string& endTime) {
    return !startTime.empty() || !endTime.empty();
  }

  static const ICookBookVO* GetICookBookVOById(int32_t id);
  CookBookVO* GetCookBookVOById(int32_t id);
  // All records in book order; cached at first use (records the server adds later join at the next start).
  const std::vector<CookBookVO*>& GetCookBookList();
  // The shown records (row IsShow 1) of one row Type in book order; cached. A type without records
  // gives a new empty list each time.
  std::vector<CookBookVO*> GetCookBookListByType(int32_t type);

  // Collects a recipe not owned yet (state 1 or 2 → 3). The first collection opens the book, the first
  // special one the special tab; either keeps the notice back.
  void AddCookBook(int32_t id, bool needNotice);
  // Sets a state unless the recipe is unknown or already final (5); saves, queues it for the server and
  // with needNotice raises COOK_BOOK_STATUS_UPDATE with the id.
  void ChangeCookBookStatus(int32_t id, CookBookStatus status, bool needNotice);
  void SetLatestCookBook(int32_t id);
  const CookBookVO& LatestCookBookVo() const { return cookbookDataVo.LatestCookBook; }

  bool IsOpenCookBook() const { return cookbookDataVo.isOpenCookBook; }
  void SetCookBookOpenState(bool open);
  bool IsFinishOpen() const { return cookbookDataVo.isFinishOpen; }
  void SetFinishOpen(bool finished);
  bool IsActiveSpecial() const { return cookbookDataVo.isActiveSpecial; }
  void SetActiveSpecial(bool active);
  bool IsShowRedPoint() const { return cookbookDataVo.isShowRedPoint; }
  void SetRedPoint(bool shown);

  void SaveCookBookMap();
  void SaveCookBookDataVo();
  void SaveRecipeToServer(int32_t bookId, CookBookStatus status);

  // ---- server ("menu": {"<id>": state, ...})
  // Adopts the server's states: unknown ids get a record, states outside 1 to 5 and unreadable texts are
  // skipped with a warning; the book and its special tab open when the server shows them collected.
  void SyncRecipeServerData(const std::string& dataJson);
  // The local copy wins: all local states are queued under "menu".
  void DataConflictChange(const std::string& dataJson);
  // {id: state} of every record for a full upload.
  std::string GetRecipeDataToServer();
  std::string AllStatesJson() const;

  // ---- the town's menu board
  std::optional<std::string> GetMenuCard();
  void SaveMenuCard();
  void SaveMenuCardSprite(int cookBookId);
  // The local value, else the server prefs value, else "1".
  std::string GetMenuCardSprite();

 private:
  // A record for a row: special as the row says, its first state by IsShow and specialness.
  static std::unique_ptr<CookBookVO> NewRecord(const ICookBookVO& row);
  void DropCaches();

  std::optional<std::vector<CookBookVO*>> cookBookList_;
  std::optional<engine::OrderedDict<int32_t, std::vector<CookBookVO*>>> cookBookTypeDic_;
};
