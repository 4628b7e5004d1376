#include "restaurant/CookBookManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/tween/Tweens.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/NpcManager.h"
#include "restaurant/cookbook/CookBookCompleteViewLogic.h"
#include "story/VxStoryManager.h"
#include "tasks/album/PhotoType.h"
#include "tasks/panel/TaskViewData.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "town/TownSlotVO.h"
#include "ui/ViewManager.h"

namespace {

const char* const kCookBookManagerListenerKey = "CookBookManager.CookBookEventCallBack";

ItemDataModel* CookBookItems() { return ObjectManager::GetInstance().itemDataModel.get(); }

Orv::EventListener CookBookManagerListener() {
  return Orv::EventListener::Forever([](int tag, const engine::EventData& d) { CookBookManager::Instance().CookBookEventCallBack(tag, d); },
                                     kCookBookManagerListenerKey);
}

}  // namespace

CookBookManager& CookBookManager::Instance() { return engine::Singleton<CookBookManager>::Instance(); }

CookBookModel* CookBookManager::Model() { return ObjectManager::GetInstance().cookBookModel.get(); }

void CookBookManager::Init() {
  auto& bus = Orv::EventManager::Instance();
  bus.AddEventListener(UserEventType::FOOD_ITEM_UPDATE, CookBookManagerListener());
  bus.AddEventListener(UserEventType::COOK_BOOK_STATUS_UPDATE, CookBookManagerListener());
  CheckCookBookStatus();
}

void CookBookManager::Dispose() {
  auto& bus = Orv::EventManager::Instance();
  bus.RemoveEventListener(UserEventType::FOOD_ITEM_UPDATE, CookBookManagerListener());
  bus.RemoveEventListener(UserEventType::COOK_BOOK_STATUS_UPDATE, CookBookManagerListener());
}

void CookBookManager::CookBookEventCallBack(int, const engine::EventData&) {}

void CookBookManager::CheckCookBookStatus() {
  currentLearnedList.clear();
  displayList.clear();
  highQualityList.clear();
  lowQualityList.clear();
  CookBookModel* model = Model();
  if (!model) return;
  for (CookBookVO* vo : model->GetCookBookList()) {
    if (!vo || !vo->IsLearned()) continue;
    currentLearnedList.push_back(vo);
    const ICookBookVO* row = CookBookModel::GetICookBookVOById(vo->CookBookId);
    if (row && row->IsHighQuality()) {
      highQualityList.push_back(vo);
      if (row->IsShow == 1) displayList.push_back(vo);
    } else {
      lowQualityList.push_back(vo);
    }
  }
}

int CookBookManager::SortList(const CookBookVO* vo1, const CookBookVO* vo2) { return vo2->CookBookId < vo1->CookBookId ? 1 : -1; }

const std::vector<CookBookVO*>& CookBookManager::GetCookBookListByType(int32_t type) {
  notLearnList.clear();
  newLearnList.clear();
  ownList.clear();
  noneList.clear();
  pageList_.clear();
  CookBookModel* model = Model();
  if (!model) return notLearnList;
  for (CookBookVO* vo : model->GetCookBookListByType(type)) {
    switch (vo->Status) {
      case CookBookStatus::OWN_NOT_LEARN: ownList.push_back(vo); break;
      case CookBookStatus::NEW_LEARN: newLearnList.push_back(vo); break;
      case CookBookStatus::NONE:
      case CookBookStatus::NONECANBUY: noneList.push_back(vo); break;
      default: pageList_.push_back(vo); break;  // made and seen
    }
  }
  auto byId = [](const CookBookVO* a, const CookBookVO* b) { return SortList(a, b) < 0; };
  for (auto* list : {&ownList, &newLearnList, &pageList_, &noneList}) std::stable_sort(list->begin(), list->end(), byId);
  std::vector<CookBookVO*> made = std::move(pageList_);
  pageList_.clear();
  notLearnList = ownList;
  notLearnList.insert(notLearnList.end(), newLearnList.begin(), newLearnList.end());
  notLearnList.insert(notLearnList.end(), made.begin(), made.end());
  notLearnList.insert(notLearnList.end(), noneList.begin(), noneList.end());
  return notLearnList;
}

const ICookBookVO* CookBookManager::GetCookbookVoByRandom(int32_t type) {
  const std::vector<CookBookVO*>* list = type == 2   ? &highQualityList
                                         : type == 1 ? &lowQualityList
                                         : type == 0 ? &currentLearnedList
                                                     : nullptr;
  if (list && !list->empty()) {
    const CookBookVO* vo = (*list)[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(list->size())))];
    return CookBookModel::GetICookBookVOById(vo->CookBookId);
  }
  return CookBookModel::GetICookBookVOById(1);
}

bool CookBookManager::IsLearned(int32_t id) {
  CookBookModel* model = Model();
  const CookBookVO* vo = model ? model->GetCookBookVOById(id) : nullptr;
  return vo && vo->IsLearned();
}

bool CookBookManager::CheckItemEnough(int32_t id, int32_t num) {
  if (id < 1) return true;
  ItemDataModel* items = CookBookItems();
  return items && items->GetItemNum(id, false) >= num;
}

bool CookBookManager::CheckCanMakeById(int32_t id) {
  CookBookModel* model = Model();
  const CookBookVO* vo = model ? model->GetCookBookVOById(id) : nullptr;
  if (!vo || vo->Status != CookBookStatus::OWN_NOT_LEARN) return false;
  const ICookBookVO* row = CookBookModel::GetICookBookVOById(id);
  if (!row) return false;
  for (const ItemVO& food : row->FoodList())
    if (!CheckItemEnough(food.id, food.num)) return false;
  return true;
}

bool CookBookManager::HasCookbookCanMake() {
  CookBookModel* model = Model();
  if (!model) return false;
  for (const CookBookVO* vo : model->GetCookBookList())
    if (vo && vo->Status == CookBookStatus::OWN_NOT_LEARN && CheckCanMakeById(vo->CookBookId)) return true;
  return false;
}

bool CookBookManager::IsHaveCompleteCookBook() {
  CookBookModel* model = Model();
  if (!model) return false;
  for (const CookBookVO* vo : model->GetCookBookList())
    if (vo && vo->Status == CookBookStatus::OWN_NOT_LEARN && CheckCanMakeById(vo->CookBookId)) return vo->CookBookId > 0;
  return false;
}

void CookBookManager::MakeCookBookById(int32_t id) {
  if (!CheckCanMakeById(id)) return;
  CookBookModel* model = Model();
  const ICookBookVO* row = CookBookModel::GetICookBookVOById(id);
  model->SetLatestCookBook(id);
  model->ChangeCookBookStatus(id, CookBookStatus::NEW_LEARN, true);
  CookBookVO* vo = model->GetCookBookVOById(id);
  currentLearnedList.push_back(vo);
  displayList.push_back(vo);
  (row->IsHighQuality() ? highQualityList : lowQualityList).push_back(vo);
  ItemDataModel* items = CookBookItems();
  for (const ItemVO& food : row->FoodList()) {
    const int32_t held = items ? items->GetItemNum(food.id, false) : 0;
    DeductFoodItem(food.id, std::min(held, food.num), false);
  }
  BuildSlotByCookbook(row);
  AddCompleteAward(row);
}

bool CookBookManager::BuyAndMakeCookBook(int32_t id) {
  CookBookModel* model = Model();
  const CookBookVO* vo = model ? model->GetCookBookVOById(id) : nullptr;
  if (!vo || !vo->IsActivityCookBook || vo->IsLearned()) return false;
  const ICookBookVO* row = CookBookModel::GetICookBookVOById(id);
  ItemDataModel* items = CookBookItems();
  if (!row || !items) return false;
  const int32_t cost = GetBuyAndMakeCookbookCost(vo);
  if (items->ChangeItemNum(static_cast<int>(EItemID::Money), -cost, EItemChgReason::None, true) < 0) return false;
  model->AddCookBook(id, false);
  for (const ItemVO& food : row->FoodList()) AddFoodItem(food.id, food.num, false);
  return true;
}

int32_t CookBookManager::GetBuyAndMakeCookbookCost(const CookBookVO* vo) {
  if (!vo) return -1;
  const ICookBookVO* row = CookBookModel::GetICookBookVOById(vo->CookBookId);
  if (!row) return -1;
  const int32_t food = GetBuyFoodCostTotal(row);
  return vo->IsNotOwned() ? row->Price + food : food;
}

int32_t CookBookManager::GetBuyFoodCostTotal(const ICookBookVO* row) {
  if (!row) return -1;
  int32_t total = 0;
  for (const ItemVO& food : row->FoodList()) total += GetBuyItemCost(food.id, food.num);
  return total;
}

int32_t CookBookManager::GetBuyItemCost(int32_t itemId, int32_t needNum) {
  ItemDataModel* items = CookBookItems();
  if (itemId <= 0 || !items) return 0;
  const int32_t held = items->GetItemNum(itemId, false);
  if (held >= needNum) return 0;
  const IItemVO* row = items->GetIItemVOById(itemId);
  if (!row) return 0;
  return row->price * (needNum - held);
}

void CookBookManager::AddFoodItem(int32_t itemId, int32_t needNum, bool needNotice) {
  ItemDataModel* items = CookBookItems();
  if (itemId < 1 || !items) return;
  const int32_t held = items->GetItemNum(itemId, false);
  if (held < needNum) items->ChangeItemNum(itemId, needNum - held, EItemChgReason::None, needNotice);
}

void CookBookManager::DeductFoodItem(int32_t itemId, int32_t num, bool needNotice) {
  ItemDataModel* items = CookBookItems();
  if (itemId < 1 || !items) return;
  items->ChangeItemNum(itemId, -num, EItemChgReason::None, needNotice);
}

void CookBookManager::BuildSlotByCookbook(const ICookBookVO* row) {
  if (!row || row->BuildID <= 0) return;
  TownModel* town = ObjectManager::GetInstance().townModel.get();
  const TownSlotVO* slot = town ? town->GetSlotVOById(row->BuildID) : nullptr;
  if (!slot || slot->BuildStatus != SlotBuildStatus::SBS_UNBUILD) return;
  TownSlotManager::Instance().BuildSlotLogic(row->BuildID, 0, BuildSlotOpenSource::TASK);
}

void CookBookManager::AddCompleteAward(const ICookBookVO* row) {
  if (!row) return;
  auto& bus = Orv::EventManager::Instance();
  if (row->RoleID > 0)
    bus.DispatchEvent(UserEventType::ALBUM_UPDATE_REDPOINT,
                      engine::EventData(engine::EventData::List{static_cast<int>(PhotoType::Character), row->RoleID}));
  bus.DispatchEvent(UserEventType::COOK_BOOK_LEARNING_COMPLETE, engine::EventData(row->ID));
}

bool CookBookManager::CheckCookBookCollectComplete() {
  Orv::CallTrace::Record("CookBookManager.CheckCookBookCollectComplete");  // the order of the callers' steps
  CookBookModel* model = Model();
  if (!model) return false;
  const CookBookVO* first = nullptr;
  for (const CookBookVO* vo : model->GetCookBookList())
    if (vo && vo->Status == CookBookStatus::OWN_NOT_LEARN && CheckCanMakeById(vo->CookBookId)) {
      first = vo;
      break;
    }
  if (!first || first->CookBookId < 1 || MakeCookbookOngoing) return false;
  const int32_t id = first->CookBookId;
  const ICookBookVO* row = CookBookModel::GetICookBookVOById(id);
  MakeCookbookOngoing = true;
  if (row->StoryID < 1) {
    OpenCompleteView(id);
    return true;
  }
  const int32_t story = row->StoryID;
  engine::Debug::Log("开始播放菜谱剧情:" + std::to_string(story));
  engine::tween::DelayedCall(0.01f, [id, story] {
    VxStoryManager& stories = VxStoryManager::Instance();
    if (stories.IsBusy()) {
      // A story that plays refuses the recipe's: the lock would otherwise never be released.
      engine::Debug::LogWarning("CookBookManager: story " + std::to_string(story) + " of recipe " + std::to_string(id) +
                                " cannot start while another story plays; the recipe completes on the next trigger");
      CookBookManager::Instance().MakeCookbookOngoing = false;
      return;
    }
    stories.StartStoryById(story, engine::Action::Forever([id, story] {
                                     engine::Debug::Log("菜谱剧情播放完毕:" + std::to_string(story));
                                     CookBookManager::Instance().OpenCompleteView(id);
                                   }, "CookBookManager.RecipeStory"),
                           -1, StorySource::TASK);
  });
  return true;
}

void CookBookManager::OpenCompleteView(int32_t id) {
  CookBookModel* model = Model();
  CookBookVO* vo = model ? model->GetCookBookVOById(id) : nullptr;
  auto data = std::make_shared<CookBookCompleteViewData>();
  if (vo) data->cookBookVO = *vo;
  if (!Orv::ViewManager::Instance().ShowView<CookBookCompleteViewLogic>(data, Orv::ViewManager::ViewLayer::POP, false)) {
    engine::Debug::LogWarning("CookBookManager: the completion screen of recipe " + std::to_string(id) + " did not open");
    MakeCookbookOngoing = false;
  }
}

void CookBookManager::CookBookFunctionOpen() {
  Orv::CallTrace::Record("CookBookManager.CookBookFunctionOpen");
  CookBookModel* model = Model();
  if (!model || !model->IsOpenCookBook()) return;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::COOK_BOOK_FUNCTION_OPEN, engine::EventData(model->IsFinishOpen()));
}

void CookBookManager::JumpToCookBookSource(int32_t source) {
  switch (static_cast<CookBookSource>(source)) {
    case CookBookSource::SOURCE_TASK: TaskViewLogic::Show(std::make_shared<TaskViewData>()); break;
    case CookBookSource::SOURCE_MAIN_LEVEL:
    case CookBookSource::SOURCE_CHALLENGE_LEVEL: Orv::EventManager::Instance().DispatchEvent(UserEventType::FROM_MAINUI_TO_STAGE); break;
    case CookBookSource::SOURCE_ACTIVITY: engine::Debug::Log("跳转活动"); break;
    default: break;
  }
}

std::vector<int32_t> CookBookManager::GetUnLockList() {
  std::vector<int32_t> ids;
  if (CookBookModel* model = Model())
    for (const CookBookVO* vo : model->GetCookBookList())
      if (vo && vo->IsOwned()) ids.push_back(vo->CookBookId);
  return ids;
}

std::vector<int32_t> CookBookManager::GetNewLearList() {
  std::vector<int32_t> ids;
  if (CookBookModel* model = Model())
    for (const CookBookVO* vo : model->GetCookBookList())
      if (vo && vo->Status == CookBookStatus::NEW_LEARN) ids.push_back(vo->CookBookId);
  return ids;
}

int32_t CookBookManager::GetRecipeProsperityReward() {
  int32_t total = 0;
  for (const CookBookVO* vo : currentLearnedList)
    if (const ICookBookVO* row = vo ? CookBookModel::GetICookBookVOById(vo->CookBookId) : nullptr) total += row->ProsperityReward;
  return total;
}

std::string CookBookManager::IdsJson(const std::vector<int32_t>& ids) {
  return ids.empty() ? std::string() : engine::json::Dump(engine::json::Value(ids));
}

int32_t CookBookManager::MainStage() {
  GameDataModel* progress = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* line = progress ? progress->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return line ? line->stage : 0;
}

std::string CookBookManager::ReceivedTaskIdsJson() {
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  return IdsJson(tasks ? tasks->GetReceiveTaskIDList() : std::vector<int32_t>{});
}
