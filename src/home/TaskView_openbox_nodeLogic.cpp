/*
 * Pays a list of rewards and shows them as cells that jump into place, then lets the claim send
 * them flying to their counters. OnEnter sorts the entries and pays, or leaves paying to Update
 * for a chest that pays once seen; StarAnim then builds the cells, measures their places and
 * throws them there. ClickClose is the claim, and OnExit settles a chest closed without one. paid_
 * and endCalled_ keep payment and end callback to one each across these paths, and the static
 * awardList carries the cells past the closing of the view.
 */
#include "home/TaskView_openbox_nodeLogic.h"

#include <algorithm>
#include <string>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "home/HomeViewParts.h"
#include "home/MainPopFirstMoment.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/RewardMotion.h"
#include "home/TopUIViewLogic.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "story/VxStoryAutoRun.h"
#include "town/TownSlotManager.h"
#include "ui/AudioManager.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

// Static, as the flight still needs the cells once the chest is closed. The next OnEnter clears
// the list, so it holds one chest's cells at a time.
TaskView_openbox_nodeLogic::AwardList TaskView_openbox_nodeLogic::awardList;
bool TaskView_openbox_nodeLogic::isUseOutData = false;
InfoReportSource TaskView_openbox_nodeLogic::reportTagStatic = InfoReportSource::None;
EItemChgReason TaskView_openbox_nodeLogic::reasonTagStatic = EItemChgReason::None;
engine::Handle<engine::GameObject> TaskView_openbox_nodeLogic::goldIcon;
engine::Handle<engine::GameObject> TaskView_openbox_nodeLogic::moneyIcon;
engine::Handle<engine::GameObject> TaskView_openbox_nodeLogic::boomingGameIcon;
engine::Handle<engine::GameObject> TaskView_openbox_nodeLogic::playGameIcon;

namespace {
constexpr int kDiamond = 1004;
constexpr float kComeAgainPoll = 0.2f;  // how often a withdrawn chest looks whether the home is free

const ItemRewardVO* AsReward(const std::shared_ptr<ItemVO>& item) { return dynamic_cast<const ItemRewardVO*>(item.get()); }
ItemRewardType KindOf(const std::shared_ptr<ItemVO>& item) {
  // A plain ItemVO fails the cast and counts as None, which the code below takes as an ordinary
  // item with a count.
  const ItemRewardVO* r = AsReward(item);
  return r ? r->itemType : ItemRewardType::None;
}
// The entry's kind for the layout: a skin entry of an extended chest counts as CosPlay.
EItemType TypeOf(const std::shared_ptr<ItemVO>& item) {
  if (const ItemRewardVO* r = AsReward(item)) return ItemVO::GetItemType(*r);
  return ItemVO::GetItemType(item->id);
}
ItemDataModel* Items() { return ObjectManager::GetInstance().itemDataModel.get(); }
// num x multiple, truncated toward zero (1.5 x 3 = 4.5 gives 4).
int Times(int num, float multiple) { return static_cast<int>(static_cast<float>(num) * multiple); }
}  // namespace

void TaskView_openbox_nodeLogic::ResetStatics() {
  awardList.clear();
  isUseOutData = false;
  reportTagStatic = InfoReportSource::None;
  reasonTagStatic = EItemChgReason::None;
  goldIcon = moneyIcon = boomingGameIcon = playGameIcon = {};
}

void TaskView_openbox_nodeLogic::OnEnter() {
  Data = GetViewData<TaskView_openbox_nodeData>();
  if (!Data) Data = std::make_shared<TaskView_openbox_nodeData>();
  std::string items;
  for (const auto& item : Data->RewardList)
    if (item) items += "," + std::to_string(item->id) + "x" + std::to_string(item->num);
  Orv::CallTrace::Record("TaskView_openbox_nodeLogic.OnEnter(" + std::to_string(Data->boxType) + "," +
                         std::to_string(static_cast<int>(Data->reportTag)) + items + ")");
  // Sort and ChangeItem use the entries without a null check, so the empty ones go before either
  // runs.
  std::erase(Data->RewardList, nullptr);

  awardList.clear();
  textType = Data->textType;
  animType = Data->animType;
  isExtendReward = Data->isExtendReward;
  isUseOutData = Data->isUseOutData;
  LoadBanner();
  reasonTagStatic = Data->reasonTag;
  reportTagStatic = Data->reportTag;
  if (Data->boxType > 0) {
    boxType = Data->boxType;
    if (engine::Animation* a = Animation.Get())
      a->clip = animType == 1 ? "TaskView_openbox_node_Ranking_ani" : "TaskView_openbox_node_2_ani";
    SetBoxPictures();
    if (animType == 0)
      if (engine::GameObject* box = openBoxNode.Get()) box->transform().set_position(Data->starItem);
  }
  ShowButtons();
  // Needs isExtendReward set and the nulls gone, since it counts the entries and looks into the
  // first.
  if (Data->checkVideoDouble) _CheckVideoDoubleState();
  Sort(Data->RewardList, isExtendReward);
  if (!Data->payOnceSeen) Pay();
  StartRoutine(StarAnim());
  InitTopUI();
  LocalizedLang::SetUITextLocalization(ButtonLab.Get(), "Claim_sign");
  LocalizedLang::SetUITextLocalization(ClaimBlueBtnLab.Get(), "Claim_sign");
  LocalizedLang::SetUITextLocalization(VideoDoubleBtnLab.Get(), "Spin_Doublereward");
  LocalizedLang::SetUITextLocalization(videoAdLab.Get(), "AD");
}

void TaskView_openbox_nodeLogic::LoadBanner() {
  const std::string lang = GameConst::LanguageName(GameConst::GetLanguage());
  const bool ranking = textType == 1;
  // textType 1 with "en" loads "UIRanking_openbox_node _text_en", another textType
  // "TaskView_reward_en". The blanks here and in textAnimOver belong to the names as they are
  // looked up.
  const std::string name = ranking ? "UIRanking_openbox_node _text_" + lang : "TaskView_reward_" + lang;
  const bool english = lang == "en";
  if (ranking || !english) {
    textAnimIdle = "UIRanking_openbox_text_begin";
    textAnimOver = "UIRanking_openbox _text_over";
  } else {
    textAnimIdle = "ui_SettlementView_goodjob_idle_ani";
    textAnimOver = "ui_SettlementView_goodjob_over_ani";
  }
  const engine::GameObject* prefab = Load<engine::GameObject>(name);
  engine::GameObject* light = beijing_light.Get();
  // Without prefab or light the chest goes on without a banner: the animation handles aren't set
  // here, and StarAnim and ClickClose check them before playing.
  if (!prefab || !light) {
    engine::Debug::LogError("load error: " + name);
    return;
  }
  engine::GameObject& banner = engine::Instantiate(*prefab, &light->transform());
  banner.transform().set_localPosition(engine::Vector3::zero());
  banner.transform().set_localScale(engine::Vector3::one());
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&banner.transform()))
    rect->set_anchoredPosition({0, ranking ? -380.0f : -214.0f});
  banner.SetActive(true);
  std::vector<engine::Text*> texts;
  banner.GetComponentsInChildren(texts, true);
  engine::Text* text = texts.empty() ? nullptr : texts.front();
  if (ranking) {
    LocalizedLang::SetUITextLocalization(text, "Bonus_gift");
  } else if (!english && text) {
    LocalizedLang::SetUITextLocalization(text, "Reward_sign_normal");
    // White with alpha 0 hides the text until StarAnim sets the alpha to 1, just before the
    // banner's clip plays.
    text->color = engine::Color(1, 1, 1, 0);
  }
  (ranking ? AnimRankingText : TaskView_rewardAnim) = banner.GetComponent<engine::Animation>();
}

void TaskView_openbox_nodeLogic::SetBoxPictures() {
  if (boxType <= 1 || boxType >= 8) return;
  std::string first, second;
  if (boxType == 2) {
    first = "baoxiang_di_zi_1";
    second = "baoxiang_gai_zi_1";
  } else if (boxType == 7) {
    first = "christmas_reward_box1";
    second = "christmas_reward_box2";
  } else {
    // Types 3 to 6 map to boxes 1 to 4: type 4 gives "ui_reward_box2_2" for OpenBoxImg1 and
    // "ui_reward_box2_1" for OpenBoxImg2.
    const std::string n = std::to_string(boxType - 2);
    first = "ui_reward_box" + n + "_2";
    second = "ui_reward_box" + n + "_1";
  }
  for (auto [image, name] : {std::pair{OpenBoxImg1.Get(), first}, std::pair{OpenBoxImg2.Get(), second}}) {
    if (!image) continue;
    if (const engine::Sprite* s = Load<engine::Sprite>(name)) image->sprite = *s;
    image->SetNativeSize();
  }
}

void TaskView_openbox_nodeLogic::ShowButtons() {
  // Either the video pair or the single claim button shows. MoveToTarget later reads this choice
  // from VideoDoubleBtn's active state.
  const bool video = Data->haveVideoDouble > 0;
  HomeViewParts::Show(VideoDoubleBtn.Get(), video);
  HomeViewParts::Show(ClaimBlueBtnCanvasGroup, video);
  HomeViewParts::Show(ButtonCanvasGroup, !video);
}

void TaskView_openbox_nodeLogic::_CheckVideoDoubleState() {
  if (!SDKManager::Instance().IsRewardVideoReady() || Data->RewardList.size() != 1) return;
  const auto& only = Data->RewardList.front();
  if (isExtendReward && KindOf(only) != ItemRewardType::None) return;
  if (only->id != kDiamond) return;
  // A value of 1 means the count once more: 5 diamonds pay 5 extra and the cell shows 10. The
  // buttons were laid out before this, so they are set again.
  Data->haveVideoDouble = 1;
  ShowButtons();
}

void TaskView_openbox_nodeLogic::Sort(TaskView_openbox_nodeData::Rewards& rewards, bool extended) {
  if (extended) {
    std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) {
      const ItemRewardType ka = KindOf(a), kb = KindOf(b);
      // Skins come first, then diamonds, then the rest by rising id. Two skins, or two entries of
      // other kinds, fall through to the id rules.
      if (ka != kb && (ka == ItemRewardType::Cosplay || kb == ItemRewardType::Cosplay)) return ka == ItemRewardType::Cosplay;
      if (a->id != b->id && (a->id == kDiamond || b->id == kDiamond)) return a->id == kDiamond;
      return a->id < b->id;
    });
    return;
  }
  if (rewards.empty()) return;
  std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
  int front = 0;
  // Each diamond swaps with the entry at `front`, which takes its old place: 1001, 1002, 1004,
  // 2001 becomes 1004, 1002, 1001, 2001. The loop stops at `front`, so diamonds already moved
  // aren't touched again.
  for (int i = static_cast<int>(rewards.size()) - 1; i >= front; --i) {
    if (rewards[i]->id != kDiamond) continue;
    std::swap(rewards[i], rewards[front]);
    ++front;
  }
}

void TaskView_openbox_nodeLogic::Pay() {
  if (paid_ || !Data) return;
  // Set before anything is paid, so a call of Pay from within the callback returns at once.
  paid_ = true;
  ChangeItem();
  if (const engine::Action paidCallback = Data->PaidCallback) paidCallback();
}

void TaskView_openbox_nodeLogic::Update() {
  // Other chests were paid in OnEnter, so paid_ stops this for them; a payOnceSeen chest is paid
  // here as soon as OpenedUnseen turns false.
  if (!paid_ && Data && !IsClosed() && !MainPopFirstMoment::OpenedUnseen(gameObject())) Pay();
}

void TaskView_openbox_nodeLogic::ChangeItem() {
  if (!Data->isAddElement) return;
  ItemDataModel* items = Items();
  for (const auto& r : Data->RewardList) {
    // Typed entries go to the town's save with their itemValue; the rest change a count. A kind
    // other than None proves the entry is an ItemRewardVO, so AsReward can't be null here.
    if (isExtendReward && KindOf(r) != ItemRewardType::None) {
      TownSlotManager::Instance().CreateCmdAndSaveStatuSaveCosplay(r->id, AsReward(r)->itemValue, -1, false);
    } else if (items) {
      // Granted silently: the counters follow when the cells land, or through OnExit if the chest
      // is closed unclaimed.
      items->ChangeItemNum(r->id, r->num, EItemChgReason::None, false);
    }
  }
}

void TaskView_openbox_nodeLogic::InitTopUI() {
  // The entries pushed here are keyed by this game object; OnExit pops both with the same key.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {TopUIInfoType::COIN, TopUIInfoType::STAR, TopUIInfoType::MONEY}),
                          false);
  engine::EventData::List added{engine::EventData::List{static_cast<int>(TopUIInfoType::COIN), 0},
                                engine::EventData::List{static_cast<int>(TopUIInfoType::MONEY), 0}};
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
}

TaskView_openbox_nodeLogic::GridPlan TaskView_openbox_nodeLogic::PlanGrids(const TaskView_openbox_nodeData::Rewards& rewards,
                                                                         bool extended, int upperCapacity) {
  GridPlan plan;
  const int n = static_cast<int>(rewards.size());
  if (extended) {
    // Seven entries give a count of 3 for the upper grid and 4 for the lower, and at most 3
    // entries go up.
    if (n > 5) {
      plan.upperCount = 3;
      plan.lowerCount = n - 3;
      upperCapacity = 3;
    }
    int up = 0;
    for (const auto& r : rewards) {
      const EItemType t = TypeOf(r);
      // Currencies and skins go up in list order until the upper grid is full; with a capacity of
      // 2, a third currency goes below.
      const bool upper = (t == EItemType::Currency || t == EItemType::CosPlay) && up < upperCapacity;
      up += upper;
      plan.upper.push_back(upper);
    }
    return plan;
  }
  int currencies = 0;
  for (const auto& r : rewards) currencies += ItemVO::GetItemType(r->id) == EItemType::Currency;
  // Two currencies go up; a chest with more keeps two up and puts the rest below with the props.
  const int up = std::min(currencies, 2);
  // Goes by position, not type, so the order made by Sort decides who goes up. One currency among
  // three entries gives true, false, false; two currencies alone fill the upper grid and hide the
  // lower.
  for (int i = 0; i < n; ++i) plan.upper.push_back(i < up);
  plan.hideUpper = up == 0;
  plan.hideLower = up >= n;
  return plan;
}

void TaskView_openbox_nodeLogic::CreateReward() {
  engine::GridLayoutGroup* upper = rewardList_coin.Get();
  engine::GridLayoutGroup* lower = rewardList_prop.Get();
  const GridPlan plan = PlanGrids(Data->RewardList, isExtendReward, upper ? upper->constraintCount : 0);
  if (upper && plan.upperCount >= 0) upper->constraintCount = plan.upperCount;
  if (lower && plan.lowerCount >= 0) lower->constraintCount = plan.lowerCount;
  if (upper && plan.hideUpper) upper->gameObject().SetActive(false);
  if (lower && plan.hideLower) lower->gameObject().SetActive(false);
  const engine::GameObject* cellTemplate = AwardItem.Get();
  if (!cellTemplate) return;
  for (size_t i = 0; i < Data->RewardList.size(); ++i) {
    engine::GridLayoutGroup* grid = plan.upper[i] ? upper : lower;
    if (!grid) continue;
    engine::GameObject& cell = engine::Instantiate(*cellTemplate, &grid->transform());
    cell.SetActive(true);
    // Size 0 keeps the cell unseen while it is laid out and moved to the start; MoveToTarget grows
    // it.
    cell.transform().set_localScale(engine::Vector3::zero());
    auto* logic = cell.GetComponent<AwardItemLogic>();
    if (!logic) logic = &cell.AddComponent<AwardItemLogic>();
    logic->InitView(Data->RewardList[i], this, isExtendReward);
    // This position is provisional, as the grid has not laid the cell out yet; GridDisable
    // replaces it.
    awardList.emplace_back(logic, cell.transform().position());
  }
}

void TaskView_openbox_nodeLogic::GridDisable() {
  // The grids are switched off before the cells move, as a later layout pass would put them back
  // in their slots. Reading each position before moving the cell keeps the slot as the target of
  // its jump.
  if (engine::GridLayoutGroup* g = rewardList_coin.Get()) g->set_enabled(false);
  if (engine::GridLayoutGroup* g = rewardList_prop.Get()) g->set_enabled(false);
  const engine::Vector3 start = startList.Get() ? startList->position() : transform().position();
  for (auto& [cell, target] : awardList) {
    if (!cell.Get()) continue;
    target = cell->transform().position();
    cell->transform().set_position(start);
  }
}

void TaskView_openbox_nodeLogic::MoveToTarget() {
  const bool video = VideoDoubleBtn.Get() && VideoDoubleBtn->activeSelf();
  for (auto& [cell, target] : awardList) {
    AwardItemLogic* c = cell.Get();
    if (!c) continue;
    RewardMotion::Jump(c->transform(), target, 2, 0.5f).SetEase(tw::Ease::InOutSine);
    // Each cell that finishes growing starts the same button fade, and the end of the fade lifts
    // the touch mask: 0.3 + 0.5, so 0.8 s after the cells set off. Repeats from further cells aim
    // at the same alpha and the same mask state.
    tw::DOScale(c->transform(), engine::Vector3::one(), 0.3f)
        .OnComplete(engine::Action::Owned(this, "TaskView_openbox_node.CellGrown", [this, video] {
          auto hideMask = engine::Action::Owned(this, "TaskView_openbox_node.ButtonShown",
                                                [] { Orv::ViewManager::Instance().SetTouchMaskVisible(false); });
          if (video) {
            if (engine::CanvasGroup* g = VideoDoubleBtnCanvasGroup.Get()) tw::DOFade(*g, 1, 0.5f);
            if (engine::CanvasGroup* g = ClaimBlueBtnCanvasGroup.Get()) tw::DOFade(*g, 1, 0.5f).OnComplete(hideMask);
          } else if (engine::CanvasGroup* g = ButtonCanvasGroup.Get()) {
            tw::DOFade(*g, 1, 0.5f).OnComplete(hideMask);
          }
        }));
  }
}

engine::Routine TaskView_openbox_nodeLogic::StarAnim() {
  CreateReward();
  // Gives the grids a frame to lay out the new cells; without it GridDisable would measure places
  // that aren't settled.
  co_await engine::NextFrame{};
  GridDisable();
  co_await engine::WaitForSeconds(0.1f);
  if (boxType > 0) {
    if (engine::GameObject* box = openBoxNode.Get()) {
      const engine::Vector3 to = transform().TransformPoint({0, -200, 0});
      // Jump wants its height in world units, so 250 local units are measured as the difference of
      // two transformed points: at a scale of 0.01 that is 2.5.
      const float height = transform().TransformPoint({0, 250, 0}).y - transform().TransformPoint({0, 0, 0}).y;
      RewardMotion::Jump(box->transform(), to, height, 0.5f);
    }
    Orv::AudioManager::Instance().PlayEffect("sound_main_renwu_baoxiangkaiqi");
    if (engine::Animation* a = Animation.Get()) a->Play();
  }
  // Longer than the box's jump of 0.5 s, so the box has landed before the cells come out.
  co_await engine::WaitForSeconds(0.8f);
  HomeViewParts::Show(beijing_light.Get(), true);
  MoveToTarget();
  co_await engine::WaitForSeconds(0.2f);
  if (textType != 1) {
    if (engine::Animation* banner = TaskView_rewardAnim.Get()) {
      const bool english = std::string(GameConst::LanguageName(GameConst::GetLanguage())) == "en";
      if (english) {
        banner->wrapMode = engine::WrapMode::Loop;
      } else {
        std::vector<engine::Text*> texts;
        banner->gameObject().GetComponentsInChildren(texts, true);
        for (engine::Text* t : texts) t->color = engine::Color(1, 1, 1, 1);
        banner->wrapMode = engine::WrapMode::Once;
      }
      banner->Play(textAnimIdle);
    }
  }
  // Claims count from here, 0.2 s after the cells set off. The story auto run may answer later,
  // hence the handle and the closed check.
  isEnableClick = true;
  engine::Handle<TaskView_openbox_nodeLogic> self(this);
  VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::CLICK_RECEIVE_AWARD, [self] {
    if (TaskView_openbox_nodeLogic* v = self.Get(); v && !v->IsClosed()) v->ClickClose();
  });
}

void TaskView_openbox_nodeLogic::ClickClose() {
  if (!isEnableClick) return;
  // Cleared at once, so a second tap, or the auto run after a tap, can't claim again.
  isEnableClick = false;
  Pay();
  if (engine::Animation* banner = (textType == 1 ? AnimRankingText : TaskView_rewardAnim).Get()) banner->Play(textAnimOver);
  // Holds the data through the callback and the closing; endCalled_ is set before both so that
  // OnExit doesn't end the chest a second time.
  const std::shared_ptr<TaskView_openbox_nodeData> data = Data;
  endCalled_ = true;
  if (data->EndCallback) data->EndCallback();
  // Keeps the home queue from popping while the cells fly; the flight lets it go after the last
  // one.
  MainPopManager::Instance().CanPop = false;
  const bool closeShow = data->JudgeCloseShowViewCount;
  const int box = boxType;
  CloseView();
  if (box < 1)
    ResetData(closeShow);
  else
    PlayFlyRwardData(closeShow);
}

void TaskView_openbox_nodeLogic::OnClickVideoDouble() {
  if (!isEnableClick) return;
  SDKManager& sdk = SDKManager::Instance();
  if (!sdk.IsRewardVideoReady()) {
    Orv::TipViewLogic::ShowNoAdFill();
    if (ItemDataModel* items = Items()) items->SaveSignInNoReady();
    return;
  }
  const std::string scene = Data->videoScene < 1 ? "15" : std::to_string(Data->videoScene);
  sdk.ShowRewardVdeo(scene, engine::Action::Owned(this, "TaskView_openbox_node.VideoDone", [this] {
                       const float extra = Data->haveVideoDouble;
                       // The extra goes out before the shown counts change, because the cells
                       // share their records with RewardList: the other way round 10 diamonds at a
                       // value of 1 would pay 20 extra instead of 10. With 3 items at 1.5 the
                       // extra is 4 and the cell shows 7, so paid and shown agree.
                       ChangeDoubleRewardData(extra);
                       UpdateUIRewardNum(extra + 1);
                       ClickClose();
                     }),
                     engine::Action{});
}

void TaskView_openbox_nodeLogic::ChangeDoubleRewardData(float multiple) {
  ItemDataModel* items = Items();
  if (!items) return;
  for (const auto& r : Data->RewardList) {
    // Typed entries aren't multiplied; UpdateUIRewardNum skips typed cells too.
    if (isExtendReward && KindOf(r) != ItemRewardType::None) continue;
    items->ChangeItemNum(r->id, Times(r->num, multiple), EItemChgReason::None, false);
  }
}

void TaskView_openbox_nodeLogic::UpdateUIRewardNum(float multiple) {
  for (auto& [cell, target] : awardList) {
    AwardItemLogic* c = cell.Get();
    if (!c || !c->ItemVo || c->IsTyped()) continue;
    c->ItemVo->num = Times(c->ItemVo->num, multiple);
    c->UpdateNum();
  }
  reasonTagStatic = EItemChgReason::WatchAD;
}

void TaskView_openbox_nodeLogic::OnExit() {
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  // A chest closed without its claim (by its opener or a scene change) still pays and ends for its
  // opener, and the counters learn the silently granted items at once. One that pays once seen and has
  // not been seen yet (it pays in its first frame past its first moment) pays nothing: the game closed
  // or the scene changed under it, and its opener keeps the gift owed, to be claimed in sight.
  if (!endCalled_ && Data && Data->payOnceSeen && !paid_) {
    endCalled_ = true;
    if (const engine::Action unpaid = Data->UnpaidCallback) unpaid();
    if (const engine::Action done = Data->EndCallback) done();
  } else if (!endCalled_ && Data) {
    endCalled_ = true;
    // Returns at once for a chest paid at its opening. It stands before the events so that the
    // counters read amounts that include the gift.
    Pay();
    if (Data->isAddElement)
      for (const auto& r : Data->RewardList)
        if (!(isExtendReward && KindOf(r) != ItemRewardType::None)) DispatchEvent(UserEventType::ITEM_UPDATE, r->id);
    const engine::Action done = Data->EndCallback;
    if (done) done();
  }
  Orv::BaseViewLogic::OnExit();
}

engine::GameObject* TaskView_openbox_nodeLogic::OpenByItself(std::shared_ptr<TaskView_openbox_nodeData> data,
                                                            Orv::ViewManager::ViewLayer layer) {
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<TaskView_openbox_nodeLogic>(std::move(data), layer, false);
  auto* chest = go ? go->GetComponent<TaskView_openbox_nodeLogic>() : nullptr;
  if (!chest) return go;
  const engine::Handle<TaskView_openbox_nodeLogic> handle(chest);
  MainPopFirstMoment::Start({engine::Handle<Orv::BaseViewLogic>(chest)}, [handle, layer] {
    if (TaskView_openbox_nodeLogic* c = handle.Get()) c->WithdrawUnseen(layer);
  });
  return go;
}

void TaskView_openbox_nodeLogic::WithdrawUnseen(Orv::ViewManager::ViewLayer layer) {
  if (IsClosed() || !Data) return;
  // Copied before the flags below change, so the next showing keeps the opener's
  // JudgeCloseShowViewCount and callbacks. The reward records themselves stay shared.
  auto again = std::make_shared<TaskView_openbox_nodeData>(*Data);
  if (paid_) {  // it pays nothing more
    again->isAddElement = false;
    again->PaidCallback = {};
  }
  endCalled_ = true;            // the opener hears of the end from the chest's next showing
  // Nor is the home queue asked on: the chest is still to come.
  Data->JudgeCloseShowViewCount = false;
  CloseView();
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  views.SetTouchMaskVisible(false);  // its opener's run held it for the chest
  // The list is taken after CloseView, so it names the windows still open without the chest.
  ComeAgain(std::move(again), layer, views.GetViewLogicList(), false);
}

void TaskView_openbox_nodeLogic::ComeAgain(std::shared_ptr<TaskView_openbox_nodeData> data, Orv::ViewManager::ViewLayer layer,
                                           std::vector<engine::Handle<Orv::BaseViewLogic>> under, bool leftHome) {
  // No owner is given, as the chest that asked is closed and the poll must outlive it. leftHome is
  // the lambda's own copy, and `mutable` lets it carry over from one look to the next.
  Orv::TimeManager::Instance().PollUntil(nullptr, "TaskView_openbox_node.ComeAgain", kComeAgainPoll, kComeAgainPoll,
                                         [data, layer, under, leftHome]() mutable {
    const MainPopManager& queue = MainPopManager::Instance();
    const Orv::ViewManager& views = Orv::ViewManager::Instance();
    const bool home = queue.GetCurrentSceneType() == CurrentSceneType::MAIN;
    // Back where it was withdrawn with nothing more over it: the window the tap opened has closed (its
    // opener's own screen may have closed meanwhile). After a level (the tap was Play) the home is built
    // anew: back on it with no window open. And no wait or flight holding the blocker, no pop-up coming in.
    const std::vector<engine::Handle<Orv::BaseViewLogic>> open = views.GetViewLogicList();
    const bool nothingNew = std::all_of(open.begin(), open.end(), [&under](const engine::Handle<Orv::BaseViewLogic>& h) {
      return !h.Get() || h->IsClosed() || std::find(under.begin(), under.end(), h) != under.end();
    });
    const bool clear = leftHome ? views.GetOpenViewIdx() == 0 : nothingNew;
    if (!(home && clear && queue.CanPop && !views.GetTouchMaskVisible() && !MainPopFirstMoment::PopUpUnseen())) {
      leftHome = leftHome || !home;  // once gone from the home, it waits for the home built anew
      return false;
    }
    // Opens with the same watch, so a chest withdrawn again comes back again.
    OpenByItself(data, layer);
    return true;
  });
}

void TaskView_openbox_nodeLogic::CloseCountCallBack() {
  if (Data && Data->JudgeCloseShowViewCount) Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
