/*
 * Fills a recipe screen from two sources: the player's record, looked up in the model again at
 * each use, and the static config row cached in cookbookConfig. OnEnter subscribes, builds the
 * view and reports the opening; model updates then go through UpdateView, which refreshes the
 * existing cells instead of rebuilding them. Leaving by buying or collecting hands CloseViewAin a
 * static continuation, because the steps after closing may not touch this object. These
 * continuations tell the book to close and schedule the last step on the recipe manager. What
 * OnEnter pushes and hooks to the buttons, OnExit takes back.
 */
#include "restaurant/cookbook/CookBookDetailsViewLogic.h"

#include <nlohmann/json.hpp>
#include <cctype>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/tween/Tweens.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/cookbook/CookBookFoodItemLogic.h"
#include "restaurant/cookbook/CookBookItemLogic.h"
#include "shop/ShopViewLogic.h"
#include "ui/AlertViewData.h"
#include "ui/AlertViewLogic.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

const std::vector<TopUIInfoType> CookBookDetailsViewLogic::TopSub{TopUIInfoType::COIN, TopUIInfoType::MONEY, TopUIInfoType::STAR};

namespace {

CookBookModel* CookBookDetailsModel() { return ObjectManager::GetInstance().cookBookModel.get(); }

void CookBookDetailsShow(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

// The text with its first "{#<digit>}" replaced.
std::string CookBookDetailsFirstPlaceholder(std::string text, const std::string& value) {
  // Comparing i + 4 with the size, rather than i with size - 4, keeps the unsigned arithmetic from
  // wrapping on texts shorter than four characters. With value "15", "Gives {#0} of {#1}" becomes
  // "Gives 15 of {#1}": the digit itself is not looked at and later placeholders stay.
  for (size_t i = 0; i + 4 <= text.size(); ++i)
    if (text[i] == '{' && text[i + 1] == '#' && std::isdigit(static_cast<unsigned char>(text[i + 2])) && text[i + 3] == '}')
      return text.replace(i, 4, value);
  return text;
}

// A follow-up of the screen that must run after it has gone: owned by the recipe manager.
void CookBookDetailsLater(const char* key, std::function<void()> step) {
  // The step runs when the screen may already be destroyed, so it must not capture the screen; the
  // callers capture nothing or a plain integer by value.
  Orv::TimeManager::Instance().Schedule(&CookBookManager::Instance(),
                                        Orv::ScheduleAction::Forever([step = std::move(step)](float) { step(); }, key),
                                        CookBookDetailsViewLogic::kFollowUp, 1, -1);
}

}  // namespace

// Gives a pointer into the model, not a copy, so status changes show up on the next call. It is
// null without a model, without Data or when the id is unknown, and callers have to test it.
CookBookVO* CookBookDetailsViewLogic::Record() const {
  CookBookModel* model = CookBookDetailsModel();
  return model && Data ? model->GetCookBookVOById(Data->cookBookVO.CookBookId) : nullptr;
}

int CookBookDetailsViewLogic::ComposeType(CookBookStatus status) {
  switch (status) {
    case CookBookStatus::NONE:
    case CookBookStatus::NONECANBUY: return 2;
    case CookBookStatus::OWN_NOT_LEARN: return 0;
    // Both learned states, NEW_LEARN and OWN_LEARN, end up here, as would a status added to the
    // enum later.
    default: return 1;
  }
}

void CookBookDetailsViewLogic::OnEnter() {
  Data = GetViewData<CookBookDetailsViewData>();
  // An empty data object stands in when the screen is opened without any, so the code below can
  // read Data without a test.
  if (!Data) Data = std::make_shared<CookBookDetailsViewData>();
  AddEventListener(UserEventType::COOK_BOOK_UPDATE, engine::Bind(this, &CookBookDetailsViewLogic::CookBookUpdateEvent));
  AddEventListener(UserEventType::START_STORY, engine::Bind(this, &CookBookDetailsViewLogic::StartStoryEvent));
  if (engine::Button* b = buyButton.Get()) b->onClick.AddListener(engine::Bind(this, &CookBookDetailsViewLogic::OnConfirmBuy));
  if (engine::Button* b = collectBigButton.Get())
    b->onClick.AddListener(engine::Bind(this, &CookBookDetailsViewLogic::OnCollectClick));
  if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Bind(this, &CookBookDetailsViewLogic::OnCloseClick));
  m_IsNew = Data->IsNew;
  InitView();
  // InitView starts closing the screen when the record is gone; reporting an opening or pushing
  // the top and main bars would then be wrong.
  if (IsClosed()) return;
  // Has to follow InitView, which sets the cookbookConfig that the ingredient list of the report
  // is read from.
  AnalyticDetails(true);
  // Also depends on InitView, since UpdateButton decides there whether the collect button is
  // active.
  PlayCollectAnim();
  // The game object is the key under which OnExit pops both bars again, so each push here needs
  // its pop there.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE,
                engine::EventData::List{engine::EventData::List{static_cast<int>(TopUIInfoType::COIN), 0},
                                        engine::EventData::List{static_cast<int>(TopUIInfoType::MONEY), 0}});
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
}

void CookBookDetailsViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = CollectText.Get()) t->text = LocalizedLang::GetUIValueByKey("ToCollect");
  if (engine::Text* t = BuyButtonText.Get()) t->text = LocalizedLang::GetUIValueByKey("Buy_Make");
}

// Builds the whole screen from the record and its config row. It can run again on a filled screen,
// because the old ingredient cells are destroyed before new ones are made.
void CookBookDetailsViewLogic::InitView() {
  const CookBookVO* record = Record();
  if (!record) {
    CloseViewAin();
    return;
  }
  cookbookConfig = CookBookModel::GetICookBookVOById(record->CookBookId);
  if (!cookbookConfig) return;
  const ICookBookVO& row = *cookbookConfig;
  if (engine::Text* t = nameTextQuality.Get()) t->text = LocalizedLang::GetUIValueByKey(row.EnName);
  if (engine::Text* t = sourceText.Get())
    t->text = LocalizedLang::GetUIValueByKey("RecipesSource") + ":" + ICookBookVO::GetSourceName(row.Source);
  // A recipe not owned shows how to unlock it, with SourceNumber put into the task or level text;
  // an owned one shows its description with Prosperity in the first placeholder.
  if (record->IsNotOwned()) {
    if (engine::Text* t = NoteText.Get()) t->text = LocalizedLang::GetUIValueByKey("Recipes_Unlock");
    if (engine::Text* t = describeText.Get()) {
      if (row.Source == 1)
        t->text = LocalizedLang::GetUIValueByKey("Recipes_Unlock_Task", {std::to_string(row.SourceNumber)});
      else if (row.Source == 2)
        t->text = LocalizedLang::GetUIValueByKey("Recipes_Unlock_Level", {std::to_string(row.SourceNumber)});
      // Other sources keep the text the description has.
    }
  } else {
    if (engine::Text* t = NoteText.Get()) t->text = LocalizedLang::GetUIValueByKey("Reci_Note");
    if (engine::Text* t = describeText.Get())
      t->text = CookBookDetailsFirstPlaceholder(LocalizedLang::GetUIValueByKey(row.Description), std::to_string(row.Prosperity));
  }
  if (CookBookItemLogic* cell = CookBookItem.Get()) {
    // Record, parent and IsOnlyShow must be set before the cell's InitView: it gives up without a
    // parent and reads IsOnlyShow to disable the click, which would otherwise open this screen
    // again from within itself.
    cell->set_data(*record);
    cell->set_parentLogic(engine::Handle<Orv::BaseViewLogic>(this));
    cell->IsOnlyShow = true;
    cell->InitView();
  }
  ClearFoodItemList();
  const auto& foods = row.FoodList();
  engine::GameObject* tpl = FoodItemGo.Get();
  engine::Transform* parent = foodListParent.Get();
  // Testing the template and the parent in the loop condition means that a layout lacking either
  // gets no ingredient cells, while the buttons below are still updated.
  for (size_t i = 0; tpl && parent && i < foods.size(); ++i) {
    engine::GameObject& go = engine::Instantiate(*tpl, parent);
    go.transform().set_localPosition({0, 0, 0});
    go.transform().set_localScale({1, 1, 1});
    go.SetActive(true);
    auto* cell = go.GetComponent<CookBookFoodItemLogic>();
    if (!cell) continue;
    cell->set_data(foods[i]);
    cell->set_parentLogic(engine::Handle<CookBookDetailsViewLogic>(this));
    cell->InitView();
    // The index picks the placement of the joining line; only the first three cells have one, and
    // further cells keep the line as the template has it.
    cell->SetHintLine(static_cast<int>(i));
    cell->IsShowUnknown(record->IsNotOwned());
    foodItemLogicList.emplace_back(cell);
  }
  UpdateButton();
}

// Runs on COOK_BOOK_UPDATE and right after a purchase. Only counts, marks, question marks and
// buttons are refreshed; name, source and description stay as InitView wrote them.
void CookBookDetailsViewLogic::UpdateView() {
  const CookBookVO* record = Record();
  if (!record) return;
  for (const auto& h : foodItemLogicList)
    if (CookBookFoodItemLogic* cell = h.Get()) {
      cell->UpdateView();
      cell->IsShowUnknown(record->IsNotOwned());
    }
  UpdateButton();
}

void CookBookDetailsViewLogic::UpdateButton() {
  // Both buttons start hidden and are switched on per case, so the early returns below leave a
  // learned or vanished recipe with no button.
  CookBookDetailsShow(buyButton.Get(), false);
  CookBookDetailsShow(collectBigButton.Get(), false);
  const CookBookVO* record = Record();
  if (!record || record->IsLearned()) return;
  // An ordinary recipe can only be collected, so its price is never asked for.
  if (!record->IsActivityCookBook) {
    CookBookDetailsShow(collectBigButton.Get(), true);
    return;
  }
  const int32_t price = CookBookManager::Instance().GetBuyAndMakeCookbookCost(record);
  // A price of zero or less hides the buy button. The collect button is decided separately, so a
  // special recipe can show both, one or neither.
  CookBookDetailsShow(buyButton.Get(), price > 0);
  if (engine::Text* t = moneyText.Get()) t->text = std::to_string(price);
  // Both comparisons are strict: a difference of exactly zero at the start or at the end keeps the
  // collect button hidden.
  if (cookbookConfig && TimeUtils::GetDifferenceWithTime(cookbookConfig->StartTimestamp()) > 0 &&
      TimeUtils::GetDifferenceWithTime(cookbookConfig->EndTimestamp()) < 0)
    CookBookDetailsShow(collectBigButton.Get(), true);
}

void CookBookDetailsViewLogic::PlayCollectAnim() {
  engine::Button* b = collectBigButton.Get();
  if (!b || !b->gameObject().activeSelf()) return;
  // The button swells to 1.05 in 0.6 seconds and shrinks back, without end; OnExit has to kill
  // this tween because it never finishes by itself.
  tw::DOScale(b->transform(), 1.05f, 0.6f).SetLoops(-1, tw::LoopType::Yoyo).SetEase(tw::Ease::Flash);
}

void CookBookDetailsViewLogic::OnConfirmBuy() {
  const CookBookVO* record = Record();
  if (!record || !CookBookManager::Instance().BuyAndMakeCookBook(record->CookBookId)) {
    OnMoneyNotEnoughLogic();
    return;
  }
  UpdateView();
  // The check marks take kCheckMarkLength to play, and a second press during that time would
  // attempt another purchase.
  if (engine::Button* b = buyButton.Get()) b->set_interactable(false);
  // The player can close the screen while the marks play, hence the test before closing it. The
  // action passed on calls a static method because it runs after the closing.
  auto finish = [this] {
    if (IsClosed()) return;
    CloseViewAin(engine::Action::Forever([] { CookBookDetailsViewLogic::OnBuyCompleteNow(); }, "CookBookDetailsViewLogic.Bought"),
                 false);
  };
  // With no cells there is no animation to wait for, so the closing starts at once.
  if (foodItemLogicList.empty()) {
    finish();
    return;
  }
  bool first = true;
  for (const auto& h : foodItemLogicList)
    if (CookBookFoodItemLogic* cell = h.Get()) {
      // All cells play their mark together, but only the first live one carries the callback;
      // otherwise three ingredients would close the screen three times.
      cell->ShowDuiGou(first ? engine::Action::Owned(this, "CookBookDetailsViewLogic.Marked", finish) : engine::Action{});
      first = false;
    }
}

void CookBookDetailsViewLogic::OnBuyComplete() { OnBuyCompleteNow(); }

void CookBookDetailsViewLogic::OnBuyCompleteNow() {
  // The number tells listeners why the book should close: 1 after a purchase, 2 after a collect.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::COOK_BOOK_CLOSE_VIEW, engine::EventData(1));
  CookBookDetailsLater("CookBookDetailsViewLogic.AfterBuy", [] { CookBookManager::Instance().CheckCookBookCollectComplete(); });
}

void CookBookDetailsViewLogic::OnCollectClick() {
  if (IsClosed()) return;
  // Must be set before AnalyticDetails, which sends it as g_close_type.
  m_CloseType = 2;
  AnalyticDetails(false);
  CookBookManager::Instance().ViewJumping = true;
  // The source is copied out now because OnDispose clears cookbookConfig and the continuation runs
  // after the closing; 0 stands for a missing config row.
  const int32_t source = cookbookConfig ? cookbookConfig->Source : 0;
  CloseViewAin(engine::Action::Forever([source] { CookBookDetailsViewLogic::OnCollectCompleteNow(source); },
                                       "CookBookDetailsViewLogic.Collect"),
               false);
}

void CookBookDetailsViewLogic::OnCollectComplete() {
  // The source has to be read before OnDispose sets cookbookConfig to null.
  OnCollectCompleteNow(cookbookConfig ? cookbookConfig->Source : 0);
  OnDispose();
}

void CookBookDetailsViewLogic::OnCollectCompleteNow(int32_t source) {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::COOK_BOOK_CLOSE_VIEW, engine::EventData(2));
  CookBookDetailsLater("CookBookDetailsViewLogic.AfterCollect", [source] { CookBookManager::Instance().JumpToCookBookSource(source); });
}

void CookBookDetailsViewLogic::Close(int closeType) {
  // The closing flag covers the time of the exit animation, so a second tap or a story starting
  // meanwhile neither changes the close type nor sends a second report. Types passed here are 1
  // for the close button and 3 for an empty tap or a story; 2 belongs to OnCollectClick.
  if (IsClosed() || closing) return;
  closing = true;
  m_CloseType = closeType;
  AnalyticDetails(false);
  CloseViewAin();
}

void CookBookDetailsViewLogic::OnCloseClick() { Close(1); }

void CookBookDetailsViewLogic::OnClickEmpty() { Close(3); }

void CookBookDetailsViewLogic::StartStoryEvent(int, const engine::EventData&) { Close(3); }

void CookBookDetailsViewLogic::OnMoneyNotEnoughLogic() {
  auto shop = std::make_shared<ShopViewData>();
  shop->enterWay = EnterShopViewWay::MoneyNotEnough;
  ShopViewLogic::Open(shop);
}

void CookBookDetailsViewLogic::ClearFoodItemList() {
  // Cells are held by handle, so one already destroyed reads as null and is skipped. The list must
  // be emptied too, since InitView appends to it.
  for (const auto& h : foodItemLogicList)
    if (CookBookFoodItemLogic* cell = h.Get()) engine::Destroy(&cell->gameObject());
  foodItemLogicList.clear();
}

void CookBookDetailsViewLogic::OnDispose() {
  ClearFoodItemList();
  // The config row is borrowed from the recipe model, so it is dropped here and not deleted.
  cookbookConfig = nullptr;
}

void CookBookDetailsViewLogic::OnExit() {
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  if (engine::Button* b = buyButton.Get()) b->onClick.RemoveListener(engine::Bind(this, &CookBookDetailsViewLogic::OnConfirmBuy));
  if (engine::Button* b = collectBigButton.Get()) {
    b->onClick.RemoveListener(engine::Bind(this, &CookBookDetailsViewLogic::OnCollectClick));
    tw::Kill(b->transform());
  }
  if (engine::Button* b = closeBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &CookBookDetailsViewLogic::OnCloseClick));
  Orv::BaseViewLogic::OnExit();
}

// Returns the clip's length in seconds, or -1 when the animation component or the clip is missing.
// A clip of length 0 still counts as played, which is why callers test for less than zero.
float CookBookDetailsViewLogic::PlayClip(const std::string& clip) {
  engine::Animation* anim = UIViewAnim.Get();
  engine::AnimationClip* c = anim ? anim->GetClip(clip) : nullptr;
  if (!c) return -1;
  anim->Play(clip);
  return c->length;
}

// Without a clip in the layout the common pop-up animation is used and calls onComplete; with one,
// a timer of the clip's length does.
void CookBookDetailsViewLogic::EnterAnimation(engine::Action onComplete) {
  const float length = PlayClip(ShowAnimClip);
  if (length < 0) {
    Orv::GlimmerixUITools::EnterPopUp(viewBg, GrayBg, std::move(onComplete));
    return;
  }
  Schedule(Orv::ScheduleAction::Owned(this, "CookBookDetailsViewLogic.Shown", [onComplete](float) { onComplete(); }), length, 1, -1);
}

// Mirrors EnterAnimation with the hide clip; the closing waits for onComplete, so both branches
// have to lead to it.
void CookBookDetailsViewLogic::ExitAnimation(engine::Action onComplete) {
  const float length = PlayClip(HideAnimClip);
  if (length < 0) {
    Orv::GlimmerixUITools::ExitPopUp(viewBg, GrayBg, std::move(onComplete));
    return;
  }
  Schedule(Orv::ScheduleAction::Owned(this, "CookBookDetailsViewLogic.Hidden", [onComplete](float) { onComplete(); }), length, 1, -1);
}

void CookBookDetailsViewLogic::ShowAlertView(const std::string& title, const std::string& content, int iconItemId,
                                             const std::string& btnStr, engine::Action callback) {
  auto alert = std::make_shared<Orv::AlertViewData>();
  alert->title = title;
  alert->content = content;
  alert->iconItemId = static_cast<EItemID>(iconItemId);
  alert->btnStr = btnStr;
  alert->callback = std::move(callback);
  Orv::ViewManager::Instance().ShowView<Orv::AlertViewLogic>(alert, Orv::ViewManager::ViewLayer::POP, true);
}

void CookBookDetailsViewLogic::OnConfirmRecharge() { engine::Debug::Log("点击确定充值"); }

void CookBookDetailsViewLogic::AnalyticDetails(bool open) {
  const CookBookVO* record = Record();
  // One branch is a temporary, so the whole expression yields a copy whose life the reference
  // extends. When the model no longer has the record, the one given at opening is reported.
  const CookBookVO& vo = record ? *record : (Data ? Data->cookBookVO : CookBookVO{});
  engine::json::Value params = engine::json::Value::object();
  params["g_recipe_id"] = vo.CookBookId;
  params["g_compose_type"] = ComposeType(vo.Status);
  if (open) {
    params["g_level_id"] = CookBookManager::MainStage();
    params["g_task_id_list"] = CookBookManager::ReceivedTaskIdsJson();
    engine::json::Value foods = engine::json::Value::array();
    ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
    if (cookbookConfig)
      for (const ItemVO& food : cookbookConfig->FoodList())
        foods.push_back(std::to_string(food.id) + ":" + std::to_string(items ? items->GetItemNum(food.id, false) : 0));
    params["g_food_list"] = engine::json::Dump(foods);
    params["g_open_new"] = m_IsNew;
    AnalyticInit::OnEvent("g_compose_open", engine::json::Dump(params));
  } else {
    params["g_close_type"] = m_CloseType;
    AnalyticInit::OnEvent("g_compose_close", engine::json::Dump(params));
  }
}
