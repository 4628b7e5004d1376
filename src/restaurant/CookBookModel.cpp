/*
 * Loads the recipe records from local storage, adds records for table rows that have none, and
 * passes later state changes on to storage, the server and listeners. The dictionary owns the
 * records while both caches hold raw pointers into it, so the caches are dropped whenever this
 * code clears the dictionary or adds rows. AddCookBook settles the book's flags first and then
 * goes through ChangeCookBookStatus, which keeps a finished recipe from changing. The flag setters
 * save the whole flags record at once.
 */
#include "restaurant/CookBookModel.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "player/UserDataModel.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/ICookBookVO.h"
#include "server/ServerManager.h"

void CookBookModel::InitModel() {
  Orv::CallTrace::Record("CookBookModel.InitModel");  // the registry's start order
  InitData();
  // Starts from default flags, so a player with no saved text does not keep values from an earlier
  // run of this method.
  cookbookDataVo = CookBookDataVO{};
  if (auto text = GetItem(cookBookDataVoKey); text && !text->empty()) cookbookDataVo.FromJsonOverwrite(*text);
  CookBookManager::Instance().Init();
}

void CookBookModel::DropCaches() {
  cookBookList_.reset();
  cookBookTypeDic_.reset();
}

void CookBookModel::InitData() {
  // The caches must go before the clear below destroys the records they point to.
  DropCaches();
  cookBookDic.clear();
  if (auto text = GetItem(cookBookMapKey); text && !text->empty())
    if (auto saved = DicFromJson<int32_t, CookBookVO>(*text))
      for (auto& [id, vo] : *saved) cookBookDic.try_emplace(id, std::make_unique<CookBookVO>(vo));
  // Fills the gaps after loading: with nothing saved or readable, the dictionary is empty here and
  // every record comes from the table.
  UpdateCookBookData();
  // The rules' lists refer to the records just replaced (the debug reload runs this alone).
  CookBookManager::Instance().CheckCookBookStatus();
}

// A hidden row (IsShow 0) starts at state 5, a shown special one at 2 and any other shown one at
// 1.
std::unique_ptr<CookBookVO> CookBookModel::NewRecord(const ICookBookVO& row) {
  auto vo = std::make_unique<CookBookVO>();
  vo->CookBookId = row.ID;
  vo->IsActivityCookBook = row.IsSpecial();
  if (row.IsShow != 0)
    vo->Status = vo->IsActivityCookBook ? CookBookStatus::NONECANBUY : CookBookStatus::NONE;
  else
    vo->Status = CookBookStatus::OWN_LEARN;  // a hidden recipe counts as made from the start
  return vo;
}

void CookBookModel::UpdateCookBookData() {
  bool added = false;
  for (const ICookBookVO& row : StaticDataManager::GetInstance().CookBookMap.list) {
    // Skipping known ids keeps the player's saved state; a row whose ID is 0 gets no record.
    if (row.ID == 0 || cookBookDic.contains(row.ID)) continue;
    // Only rows with a start or end text are tested against the period; a row with neither is
    // added at once.
    if (IsActivityCookBook(row.StartTime, row.EndTime) && !IsEffectiveCookbook(row.StartTimestamp(), row.EndTimestamp()))
      continue;
    cookBookDic.try_emplace(row.ID, NewRecord(row));
    added = true;
  }
  // Without new rows nothing is written and the cached lists stay valid.
  if (added) {
    DropCaches();
    SaveCookBookMap();
  }
}

bool CookBookModel::IsEffectiveCookbook(int64_t startSeconds, int64_t endSeconds) {
  // With a registration time of 1000, a period ending at 1000 is refused and one ending at 1001
  // goes on to the start test. Without a user model only the start counts.
  if (UserDataModel* user = ObjectManager::GetInstance().userDataModel.get())
    if (endSeconds <= user->getRegisterTime()) return false;
  return startSeconds < Orv::TimeManager::GetTimeStamp(true);
}

const ICookBookVO* CookBookModel::GetICookBookVOById(int32_t id) {
  return StaticDataManager::GetInstance().GetICookBookVOByCookBookId(id);
}

CookBookVO* CookBookModel::GetCookBookVOById(int32_t id) {
  auto* slot = cookBookDic.get(id);
  return slot ? slot->get() : nullptr;
}

const std::vector<CookBookVO*>& CookBookModel::GetCookBookList() {
  // The optional separates a list not built yet from one built empty, so an empty book is not
  // walked again on each call.
  if (!cookBookList_) {
    cookBookList_.emplace();
    for (auto& [id, vo] : cookBookDic) cookBookList_->push_back(vo.get());
  }
  return *cookBookList_;
}

std::vector<CookBookVO*> CookBookModel::GetCookBookListByType(int32_t type) {
  // One pass groups the shown records of all types, so later calls for another type need only a
  // lookup. Records without a table row are left out.
  if (!cookBookTypeDic_) {
    cookBookTypeDic_.emplace();
    for (CookBookVO* vo : GetCookBookList()) {
      const ICookBookVO* row = vo ? GetICookBookVOById(vo->CookBookId) : nullptr;
      if (!row || row->IsShow != 1) continue;
      if (auto* list = cookBookTypeDic_->get(row->Type))
        list->push_back(vo);
      else
        cookBookTypeDic_->try_emplace(row->Type, std::vector<CookBookVO*>{vo});
    }
  }
  // The caller gets its own copy of the list, but its pointers still lead to the model's records.
  if (auto* list = cookBookTypeDic_->get(type)) return *list;
  return {};
}

void CookBookModel::AddCookBook(int32_t id, bool needNotice) {
  CookBookVO* vo = GetCookBookVOById(id);
  // Collecting a recipe twice does nothing, as from state 3 on it is no longer unowned.
  if (!vo || !vo->IsNotOwned()) return;
  if (!cookbookDataVo.isOpenCookBook) {
    SetCookBookOpenState(true);
    needNotice = false;
  }
  // Tested apart from the book's opening: a special recipe collected first of all opens both the
  // book and the special tab, and is still stored as state 3, just without the event.
  if (vo->IsActivityCookBook && !cookbookDataVo.isActiveSpecial) {
    SetActiveSpecial(true);
    needNotice = false;
  }
  ChangeCookBookStatus(id, CookBookStatus::OWN_NOT_LEARN, needNotice);
}

void CookBookModel::ChangeCookBookStatus(int32_t id, CookBookStatus status, bool needNotice) {
  CookBookVO* vo = GetCookBookVOById(id);
  // State 5 is final here, so a late call cannot take a finished recipe back.
  if (!vo || vo->Status == CookBookStatus::OWN_LEARN) return;
  vo->Status = status;
  if (status == CookBookStatus::NEW_LEARN) SetRedPoint(true);
  SaveCookBookMap();
  SaveRecipeToServer(id, status);
  // Raised last, so listeners that read the record or the saved data already find the new state.
  if (needNotice) Orv::EventManager::Instance().DispatchEvent(UserEventType::COOK_BOOK_STATUS_UPDATE, engine::EventData(id));
}

void CookBookModel::SetLatestCookBook(int32_t id) {
  CookBookVO* vo = GetCookBookVOById(id);
  if (!vo) return;
  // Stores a copy, so later state changes of the record do not show in it until this is called
  // again.
  cookbookDataVo.LatestCookBook = *vo;
  SaveCookBookDataVo();
}

void CookBookModel::SetCookBookOpenState(bool open) {
  cookbookDataVo.isOpenCookBook = open;
  SaveCookBookDataVo();
}

void CookBookModel::SetFinishOpen(bool finished) {
  cookbookDataVo.isFinishOpen = finished;
  SaveCookBookDataVo();
}

void CookBookModel::SetActiveSpecial(bool active) {
  cookbookDataVo.isActiveSpecial = active;
  SaveCookBookDataVo();
}

void CookBookModel::SetRedPoint(bool shown) {
  cookbookDataVo.isShowRedPoint = shown;
  SaveCookBookDataVo();
}

void CookBookModel::SaveCookBookMap() {
  // The records are copied by value because the dictionary holds them through unique_ptr; the copy
  // keeps book order.
  engine::OrderedDict<int32_t, CookBookVO> copy;
  for (auto& [id, vo] : cookBookDic)
    if (vo) copy.try_emplace(id, *vo);
  SaveItem(cookBookMapKey, DicToJson(copy));
}

void CookBookModel::SaveCookBookDataVo() { SaveItem(cookBookDataVoKey, cookbookDataVo.ToJson()); }

// Sends just the changed recipe: id 12 at state 3 becomes {"12":3}.
void CookBookModel::SaveRecipeToServer(int32_t bookId, CookBookStatus status) {
  ServerManager::Instance().UpdateDataToServer(
      "menu", "{\"" + std::to_string(bookId) + "\":" + std::to_string(static_cast<int32_t>(status)) + "}", true);
}

std::optional<std::string> CookBookModel::GetMenuCard() { return GetItem(std::string(menuCardCreateKey)); }

// The key serves as its own value, so what GetMenuCard returns tells only that the card was saved.
void CookBookModel::SaveMenuCard() { SaveItem(std::string(menuCardCreateKey), std::string(menuCardCreateKey)); }

// Written to both places, as GetMenuCardSprite falls back to the server's value when the local one
// is missing or empty.
void CookBookModel::SaveMenuCardSprite(int cookBookId) {
  SaveItem(std::string(menuCardSpriteKey), std::to_string(cookBookId));
  ServerManager::Instance().SaveServerItem(menuCardSpriteKey, std::to_string(cookBookId));
}

std::string CookBookModel::GetMenuCardSprite() {
  if (auto local = GetItem(std::string(menuCardSpriteKey)); local && !local->empty()) return *local;
  if (auto server = ServerManager::Instance().GetServerItem(menuCardSpriteKey); server && !server->empty()) return *server;
  return "1";
}
