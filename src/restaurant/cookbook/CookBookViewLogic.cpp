/*
 * Runs the recipe book from opening to closing. OnEnter reports the opening, puts its entries on
 * the top bar and home screen, arms the reveal delay and fills the list; tab presses and update
 * events go through InitView again, which cuts the current tab's recipes into pages. Every close
 * reason passes through Close, which reports once and starts the closing, and OnExit takes back
 * what OnEnter put up. The enter and exit motions are chains of delayed steps, each of which has
 * to end in onComplete.
 */
#include "restaurant/cookbook/CookBookViewLogic.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/json/Json.h"
#include "engine/tween/Tweens.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/cookbook/CookBookPageItemLogic.h"
#include "shop/ShopViewLogic.h"
#include "ui/AudioManager.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

const std::vector<TopUIInfoType> CookBookViewLogic::TopSub{TopUIInfoType::COIN, TopUIInfoType::MONEY, TopUIInfoType::STAR};
float CookBookViewLogic::ShowListDelay = 0;

namespace {

// May be null, so callers check it before use.
CookBookModel* CookBookViewModel() { return ObjectManager::GetInstance().cookBookModel.get(); }

void CookBookViewShow(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
void CookBookViewShow(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Runs a step once after the delay, as a schedule owned by this view; the animation chains are
// built from it.
void CookBookViewLogic::After(float seconds, const char* key, std::function<void()> step) {
  Schedule(Orv::ScheduleAction::Owned(this, key, [step = std::move(step)](float) { step(); }), seconds, 1, -1);
}

void CookBookViewLogic::OnEnter() {
  Data = GetViewData<CookBookViewData>();
  if (!Data) Data = std::make_shared<CookBookViewData>();
  CookBookModel* model = CookBookViewModel();
  // The red dot is read first, then reported, then cleared: AnalyticCookMain sends m_RedpointType,
  // and clearing earlier would always report 0.
  m_RedpointType = model && model->IsShowRedPoint() ? 1 : 0;
  AnalyticCookMain(true);
  if (model) model->SetRedPoint(false);
  AddEventListener(UserEventType::COOK_BOOK_UPDATE, engine::Bind(this, &CookBookViewLogic::UpdateList));
  AddEventListener(UserEventType::COOK_BOOK_CLOSE_VIEW, engine::Bind(this, &CookBookViewLogic::CloseCookBookView));
  AddEventListener(UserEventType::START_STORY, engine::Bind(this, &CookBookViewLogic::CloseCookBookView));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  // The shop's add buttons on the coin and diamond counters.
  engine::EventData::List added;
  for (const auto& [type, count] : ShopViewLogic::topUIInfoTypeData)
    added.push_back(engine::EventData::List{static_cast<int>(type), count});
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  if (engine::Button* b = BtnNormal.Get()) b->onClick.AddListener(engine::Bind(this, &CookBookViewLogic::OnBtnNormalClick));
  if (engine::Button* b = BtnSpecial.Get()) b->onClick.AddListener(engine::Bind(this, &CookBookViewLogic::OnBtnSpecialClick));
  // Armed before InitView, because the first page bound by that fill uses up the delay.
  ShowListDelay = kRevealDelay;
  InitView();
  UpdateBtnState();
}

// Pages are counted by position in the list: 20 entries give pages of 9, 9 and 2. A null entry is
// skipped but still takes its position, so its page comes out shorter and later pages do not
// shift. Index 0 opens the first page, so out.back() is valid from the start, and an empty list
// gives no pages.
std::vector<std::vector<CookBookVO>> CookBookViewLogic::CutPages(const std::vector<CookBookVO*>& list) {
  std::vector<std::vector<CookBookVO>> out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i % kPageSize == 0) out.emplace_back();
    if (list[i]) out.back().push_back(*list[i]);
  }
  return out;
}

void CookBookViewLogic::InitView() {
  pages = CutPages(CookBookManager::Instance().GetCookBookListByType(m_CurTabType));
  // The list's own refill starts on the first page; a refill here keeps the page the player is on.
  if (Orv::FlipPageListView* list = PageItemScrollView.Get()) {
    // The page is clamped to the new fill: on page index 3 with only two pages left, the list goes
    // to index 1. With no pages the result is 0, not -1.
    const int keep = pages.empty() ? 0 : std::min(list->GetCurPageIndex(), static_cast<int>(pages.size()) - 1);
    list->UpdateList(pages, engine::Handle<CookBookViewLogic>(this), keep);
  }
}

// Each tab is a pair, a button to press and a marker for the selected state, and at most one of
// the two is shown. While the special recipes are not active, both halves of the special pair stay
// hidden.
void CookBookViewLogic::UpdateBtnState() {
  const bool normal = m_CurTabType == 1;
  CookBookModel* model = CookBookViewModel();
  const bool special = model && model->IsActiveSpecial();
  CookBookViewShow(BtnNormal.Get(), !normal);
  CookBookViewShow(BtnNormalSelect.Get(), normal);
  CookBookViewShow(BtnSpecial.Get(), normal && special);
  CookBookViewShow(BtnSpecialSelect.Get(), !normal && special);
  CookBookViewShow(decorateNode.Get(), !normal);
  if (engine::Text* t = titleText.Get()) t->text = LocalizedLang::GetUIValueByKey(normal ? "Recipes" : "Reci_special");
}

void CookBookViewLogic::OnBtnNormalClick() {
  // A press on the current tab does nothing, which spares a refill.
  if (m_CurTabType == 1) return;
  m_CurTabType = 1;
  InitView();
  UpdateBtnState();
}

void CookBookViewLogic::OnBtnSpecialClick() {
  if (m_CurTabType == 2) return;
  m_CurTabType = 2;
  InitView();
  UpdateBtnState();
}

void CookBookViewLogic::UpdateList(int, const engine::EventData&) { InitView(); }

// Turns the event's number into the reported close type: 1 becomes 4, 2 becomes 3, and any other
// payload gives 1. Close type 2 comes from OnClickEmpty.
void CookBookViewLogic::CloseCookBookView(int, const engine::EventData& data) {
  int type = 1;
  if (data.kind() == engine::EventData::Kind::Int) {
    if (data.AsInt() == 1) type = 4;
    if (data.AsInt() == 2) type = 3;
  }
  Close(type);
}

void CookBookViewLogic::Close(int closeType) {
  // Several reasons can arrive during the exit motion; the first one wins, so the close is
  // reported once and with its own type. m_CloseType has to be set before the report reads it.
  if (IsClosed() || closing) return;
  closing = true;
  m_CloseType = closeType;
  AnalyticCookMain(false);
  CloseViewAin();
}

void CookBookViewLogic::OnCloseClick() { Close(1); }

void CookBookViewLogic::OnClickEmpty() { Close(2); }

void CookBookViewLogic::OnExit() {
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  // The listeners are removed with the same object and method pairs that OnEnter added.
  if (engine::Button* b = BtnNormal.Get()) b->onClick.RemoveListener(engine::Bind(this, &CookBookViewLogic::OnBtnNormalClick));
  if (engine::Button* b = BtnSpecial.Get()) b->onClick.RemoveListener(engine::Bind(this, &CookBookViewLogic::OnBtnSpecialClick));
  ClearUp();
  Orv::BaseViewLogic::OnExit();
  // The book holds no home pop-up back while it is open, but one may have been put off by the press that
  // opened it (a press during the queue's wait goes to the button): the home queue goes on now.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

// Puts the tab back to normal, so that a later OnEnter on this object would start there.
void CookBookViewLogic::ClearUp() {
  Data.reset();
  m_CurTabType = 1;
  pages.clear();
}

void CookBookViewLogic::EnterAnimation(engine::Action onComplete) {
  engine::Animation* anim = UIViewAnim.Get();
  // Without the opening clip the common pop-up motion takes over, and the touch mask is not used.
  if (!anim || !anim->GetClip(ShowAnimClip)) {
    Orv::GlimmerixUITools::EnterPopUp(viewBg, GrayBg, std::move(onComplete));
    return;
  }
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // Touches are blocked until the book lies open, about 1 s: 0.5 s for the view's clip, then 0.5 s
  // for the book. Each path from here must both lift the mask and call onComplete, also the one
  // without a book, or the screen would stay blocked.
  views.SetTouchMaskVisible(true);
  anim->Play(ShowAnimClip);
  if (engine::skeletal::SkeletonGraphic* book = TarvoBook.Get()) book->state().SetAnimation(0, "book_idle", true);
  After(0.5f, "CookBookViewLogic.Open", [this, onComplete] {
    if (engine::Image* bg = GrayBg.Get()) tw::DOFade(*bg, 0.6f, 0.2f).SetEase(tw::Ease::InSine);
    engine::skeletal::SkeletonGraphic* book = TarvoBook.Get();
    if (!book) {
      Orv::ViewManager::Instance().SetTouchMaskVisible(false);
      onComplete();
      return;
    }
    book->state().SetAnimation(0, "book_open", false);
    Orv::AudioManager::Instance().PlayEffect("sound_main_caipuchuxian");
    After(0.5f, "CookBookViewLogic.Opened", [onComplete] {
      Orv::ViewManager::Instance().SetTouchMaskVisible(false);
      onComplete();
    });
  });
}

void CookBookViewLogic::ExitAnimation(engine::Action onComplete) {
  engine::skeletal::SkeletonGraphic* book = TarvoBook.Get();
  if (!book) {
    Orv::GlimmerixUITools::ExitPopUp(viewBg, GrayBg, std::move(onComplete));
    return;
  }
  book->state().SetAnimation(0, "book_close", false);
  if (engine::Image* bg = GrayBg.Get()) tw::DOFade(*bg, 0, 0.5f).SetEase(tw::Ease::InSine);
  After(0.5f, "CookBookViewLogic.Closed", [this, onComplete] {
    engine::Animation* anim = UIViewAnim.Get();
    engine::AnimationClip* clip = anim ? anim->GetClip(HideAnimClip) : nullptr;
    if (!clip) {
      onComplete();
      return;
    }
    anim->Play(HideAnimClip);
    After(clip->length, "CookBookViewLogic.Hidden", [onComplete] { onComplete(); });
  });
}

void CookBookViewLogic::AnalyticCookMain(bool open) {
  engine::json::Value params = engine::json::Value::object();
  if (open) {
    CookBookManager& manager = CookBookManager::Instance();
    params["g_recipe_unclocked"] = CookBookManager::IdsJson(manager.GetUnLockList());
    params["g_recipe_new"] = CookBookManager::IdsJson(manager.GetNewLearList());
    params["g_level_id"] = CookBookManager::MainStage();
    params["g_task_id_list"] = CookBookManager::ReceivedTaskIdsJson();
    params["g_has_redpoint"] = m_RedpointType;
    AnalyticInit::OnEvent("g_recipe_open", engine::json::Dump(params));
  } else {
    params["g_close_type"] = m_CloseType;
    AnalyticInit::OnEvent("g_recipe_close", engine::json::Dump(params));
  }
}
