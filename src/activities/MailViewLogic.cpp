/*
 * Shows a single mail and settles it when the player leaves. OnEnter copies the mail, removes
 * skins that cannot be shown, builds the cells and takes over the top bars; SetLocalization fills
 * in the texts from that copy. Claim button, close button and back key all end in RunClaim, which
 * either opens the reward screen or shows the timeout toast, then closes the view and reports the
 * mail to MailModel. Two flags carry the rules: claimed_ lets a mail be settled once per view, and
 * listening_ pairs the bars and timer listener set up on entry with their removal in OnExit.
 */
#include "activities/MailViewLogic.h"

#include <algorithm>

#include "activities/GiftViewSupport.h"
#include "activities/MailModel.h"
#include "activities/MailRewardBaseLogic.h"
#include "core/EventManager.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/ItemRewardVO.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "home/TopViewSubCell.h"
#include "platform/AnalyticInit.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "shop/ShopViewLogic.h"
#include "ui/TipViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "ui/AudioManager.h"
#include "ui/HyperlinkText.h"
#include "ui/ViewManager.h"

namespace {

// The search resumes behind the inserted text, so a replacement containing the pattern cannot
// loop. The pattern itself must not be empty, since an empty one is found at every position and
// the loop would not end.
void MailReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

// Does nothing when there is no view manager, so timers and OnExit can call it without checking
// first.
void MailTouchMask(bool on) {
  if (Orv::ViewManager::Exists()) Orv::ViewManager::Instance().SetTouchMaskVisible(on);
}

// Writes the table row to *row even when the answer is false, and that row may be null; it can be
// read without a check only after a true result.
bool MailIsLimitedItem(int itemId, const IItemVO** row) {
  *row = StaticDataManager::GetInstance().GetIItemVOByItemId(itemId);
  return *row && (*row)->lifetime > 0;
}

}  // namespace

void MailViewLogic::ShowTimeoutToast() {
  if (!Orv::ViewManager::Exists()) return;
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
      std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey(std::string("Tip_MailTimeout")), 2.0f),
      Orv::ViewManager::ViewLayer::POP);
}

const std::vector<TopUIInfoType> MailViewLogic::TopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY, TopUIInfoType::STAR};

const char* MailViewLogic::ItemIconName(int itemId) {
  switch (itemId) {
    case 1001: return "ui_common_BigGoldMore";
    case 1002: return "bigShell";
    case 1004: return "ui_common_BigGemMore";
    case 2000: return "ui_combo";
    case 2001: return "ui_common_BigLightning";
    case 2002: return "ui_common_BigHint";
    case 2003: return "ui_common_BigRocket";
    default: return "";
  }
}

// The order of the replacements matters. The longer "&nbsp; " goes first, so "a&nbsp; b" becomes
// "a b" with one space; handling "&nbsp;" first would leave two. "&amp;" goes last, so that within
// one pass an escaped "&amp;nbsp;" ends as the visible text "&nbsp;" and not as a space.
std::string MailViewLogic::CleanContent(const std::string& content) {
  std::string text = content;
  MailReplaceAll(text, "<p>", "");
  MailReplaceAll(text, "</p>", "\n");
  MailReplaceAll(text, "&nbsp; ", " ");
  MailReplaceAll(text, "&nbsp;", " ");
  MailReplaceAll(text, "<br>", "\n");
  MailReplaceAll(text, "&amp;", "&");
  return text;
}

// The getter's result is unused here; it is called ahead of the erase, which works on rewardList
// directly. Only the view's own copy of the mail is shortened, not the list in Data.
void MailViewLogic::DropUnknownSkins() {
  mailVO.getRewardList();
  std::erase_if(mailVO.rewardList, [this](const AMoreRewardData& r) {
    // For a skin entry reward_id holds the slot and reward_num the skin, not a count. The same
    // reading applies wherever this view handles skins.
    if (r.reward_Type != EMoreRewardType::CosPlay ||
        StoryDataManager::GetInstance().GetCosplayItemByCoplayId(r.reward_id, r.reward_num))
      return false;
    engine::Debug::LogError("MailViewLogic: mail " + std::to_string(mailVO.MailID) + " gives skin " +
                            std::to_string(r.reward_num) + " of slot " + std::to_string(r.reward_id) +
                            ", which no town has; the entry is left out");
    return true;
  });
}

void MailViewLogic::OnEnter() {
  Data = GetViewData<MailViewLogicData>();
  // With no data or an empty list, mailVO keeps its default state and the view still opens.
  if (Data && !Data->mailVOList.empty()) mailVO = Data->mailVOList.front();
  // Has to run before the delay and the cells are worked out, so that a dropped skin affects
  // neither.
  DropUnknownSkins();
  closeDelay = 0.5f;
  // The slowest reward decides the delay. A skin together with coins (1001) gives max(0.5, 0.6,
  // 0.9) = 0.9 s, adding a booster such as 2001 raises it to 1.1 s, and a mail without rewards
  // stays at 0.5 s.
  for (const AMoreRewardData& r : mailVO.getRewardList()) {
    if (r.reward_Type == EMoreRewardType::CosPlay)
      closeDelay = std::max(closeDelay, 0.6f);
    else if (r.reward_Type == EMoreRewardType::Item)
      closeDelay = std::max(closeDelay, r.reward_id == 1001 || r.reward_id == 1004 ? 0.9f : 1.1f);
  }
  slotDic.clear();
  // A mail without a positive source keeps the member's default, UIMail.
  if (mailVO.rewardSource > 0) rewardSource = static_cast<InfoReportSource>(mailVO.rewardSource);
  Orv::AudioManager::Instance().PlayEffect("sound_main_xinfeng");
  MailTouchMask(true);
  OfferViewSupport::After(*this, 1.2f, "MailView.OpenMask", [] { MailTouchMask(false); });
  BuildRewardCells();
  // The view's game object is the key under which both bars are pushed; OnExit pops them with the
  // same pointer.
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), true);
  // The add buttons follow the shop's shared data: coins and gems.
  engine::EventData::List added;
  for (const auto& [type, state] : ShopViewLogic::topUIInfoTypeData)
    added.push_back(engine::EventData::List{static_cast<int>(type), state});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &MailViewLogic::OnUpdateTimer));
  listening_ = true;
  if (mailVO.isTimeType()) {
    endTime = mailVO.getEndTimeStamp();
    // Called directly so that the clock is right at once and does not wait for the next timer
    // event.
    UpdateClock();
  } else {
    // A negative end time makes UpdateClock return early, so the timer listener can stay
    // registered for mails without a limit.
    endTime = -1;
    if (engine::GameObject* clock = clockNode.Get()) clock->SetActive(false);
  }
  AnalyticInit::OnEvent("g_mail_open", MailModel::MailDotParams(mailVO));
}

// Clones the template once per shown reward. If the template, the parent or the cell's logic
// component is missing, the helper returns null and that reward is left without a filled cell,
// while the rest of the view still works.
void MailViewLogic::BuildRewardCells() {
  engine::GameObject* tpl = baseRewardNode.Get();
  engine::Transform* parent = rewardNodeParent.Get();
  if (tpl) tpl->SetActive(false);
  auto cell = [&]() -> MailRewardBaseLogic* {
    if (!tpl || !parent) return nullptr;
    engine::GameObject& go = engine::Instantiate(*tpl, parent, false);
    go.SetActive(true);
    go.transform().set_localPosition({0, 0, 0});
    go.transform().set_localScale({1, 1, 1});
    auto* logic = go.GetComponent<MailRewardBaseLogic>();
    if (logic) rewardNodeList.push_back(engine::Handle<MailRewardBaseLogic>(logic));
    return logic;
  };
  const auto& rewards = mailVO.getRewardList();
  // Tested before the empty check, so a replacement order shows its one gift box whatever its
  // reward list holds, even nothing.
  if (mailVO.isReplacementOrder) {
    if (MailRewardBaseLogic* one = cell()) one->OnlyShowSingleGift(nullptr);
    return;
  }
  if (rewards.empty()) {
    if (engine::GameObject* line = lineNode.Get()) line->SetActive(false);
    if (parent) parent->gameObject().SetActive(false);
    if (engine::Text* from = lbFrom.Get())
      if (engine::RectTransform* rt = from->rectTransform()) {
        engine::Vector2 p = rt->anchoredPosition();
        // The shift is relative to the current position, so a footer at y 40 ends at -70 and a
        // second build would move it again. It relies on the cells being built once per view.
        rt->set_anchoredPosition({p.x, p.y - 110});
      }
    // Without rewards only the close button and the back key remain, and they still settle the
    // mail.
    if (engine::GameObject* claim = btnCliam.Get()) claim->SetActive(false);
    return;
  }
  for (const AMoreRewardData& r : rewards) {
    MailRewardBaseData data;
    data.resLoader = nullptr;  // each cell loads through itself
    if (r.reward_Type == EMoreRewardType::CosPlay) {
      data.isCosplay = true;
      data.cosplayName = StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(r.reward_id, r.reward_num).value_or("");
    } else if (r.reward_Type == EMoreRewardType::Item) {
      const IItemVO* row = nullptr;
      if (MailIsLimitedItem(r.reward_id, &row)) {
        data.isLimitedItem = true;
        data.iconName = row->icon;
        data.limitedHour = row->lifetime;
      } else {
        data.iconName = ItemIconName(r.reward_id);
      }
      data.itemNum = r.reward_num;
      const bool stars = r.reward_id == 1002;
      data.iconScale = stars ? 1.1f : 0.6f;
      data.iconVec3 = stars ? engine::Vector3{0, -1, 0} : engine::Vector3{0, 1, 0};
    } else {
      // Other reward types get no cell here, and HandOutRewards passes over them as well.
      continue;
    }
    if (MailRewardBaseLogic* c = cell()) c->Init(data);
  }
}

void MailViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = lbClaim.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Claim_sign);
  if (engine::Text* t = lbTitle.Get()) t->text = LocalizedLang::GetUIValueByKey(std::string("Mail_Title"));
  if (engine::Text* t = lbFrom.Get()) t->text = LocalizedLang::GetUIValueByKey(mailVO.Content_from);
  const std::string body = CleanContent(mailVO.Content);
  // The timer fires after this method has returned, so the body is captured by value. It is used
  // as a text key in the callback.
  OfferViewSupport::After(*this, 0.05f, "MailView.Body", [this, body] {
    Orv::HyperlinkText* content = lbContent.Get();
    if (!content) return;
    // A text key's value may carry the same simple HTML as a plain body: it is cleaned as well.
    content->SetHyperlinkText(CleanContent(LocalizedLang::GetUIValueByKey(body)));
    // Localization may run again while the view is open; without this, listeners would pile up and
    // one tap would open the link several times.
    content->onHrefClick.RemoveAllListeners();
    content->onHrefClick.AddListener([this](const std::string& link) { OnClickHyperlink(link); });
    // Switched off and on so that the link areas are measured on the new text.
    content->gameObject().SetActive(false);
    content->gameObject().SetActive(true);
  });
}

// Only web links leave the game; any other scheme in a mail body is ignored.
void MailViewLogic::OnClickHyperlink(const std::string& link) {
  // rfind with position 0 can match only at the start, which makes this a prefix test. It is
  // case-sensitive.
  if (link.rfind("http://", 0) != 0 && link.rfind("https://", 0) != 0) return;
  if (NativeManager* native = SDKManager::Instance().nativeManager.get()) native->OpenURL(link);
}

void MailViewLogic::OnUpdateTimer(int, const engine::EventData&) { UpdateClock(); }

// Reaching the end only freezes the text at zero; the view stays open, and RunClaim checks the
// time again for itself.
void MailViewLogic::UpdateClock() {
  if (endTime < 0) return;
  engine::Text* t = lbTime.Get();
  if (!t) return;
  const int64_t left = endTime - Orv::TimeManager::GetTimeStamp(true);
  t->text = left < 0 ? "00:00:00" : Orv::TimeManager::GetSecondString(left, true);
}

void MailViewLogic::onClickClaim() { RunClaim(); }
void MailViewLogic::onClickClose() { RunClaim(); }

void MailViewLogic::RunClaim() {
  if (claimed_) return;
  // Set before anything else and not reset, so a second tap or the back key during the closing
  // animation cannot hand out the rewards twice.
  claimed_ = true;
  const float clip = GiftViewSupport::ClipLength(gameObject(), kOverClip);
  // A negative length skips the closing clip together with its mask.
  if (clip >= 0) {
    MailTouchMask(true);
    GiftViewSupport::PlayClip(gameObject(), kOverClip);
    OfferViewSupport::After(*this, closeDelay, "MailView.CloseMask", [] { MailTouchMask(false); });
  }
  // For a mail without a limit endTime is -1 and this value is negative, hence the isTimeType test
  // below. A timed mail with exactly 0 seconds left counts as expired.
  const int64_t remaining = endTime - Orv::TimeManager::GetTimeStamp(true);
  // A local copy, because FinishClaim runs after CloseView and should not depend on the view's
  // members by then.
  const IMailVO claimedMail = mailVO;
  if (remaining > 0 || !mailVO.isTimeType()) {
    HandOutRewards();
    CloseView();
  } else {
    ShowTimeoutToast();
    // An expired mail lets the closing clip play out first; with no clip, or one of length 0, the
    // view closes immediately.
    if (clip > 0)
      OfferViewSupport::After(*this, clip, "MailView.TimeoutClose", [this] { CloseView(); });
    else
      CloseView();
  }
  // Runs for both outcomes, so an expired mail is recorded as claimed too, although it paid
  // nothing.
  if (MailModel* mails = ObjectManager::GetInstance().mailModel.get()) mails->FinishClaim(claimedMail);
}

// Changes no balance itself: it sorts the rewards into skins and items and gives both lists to the
// reward screen.
void MailViewLogic::HandOutRewards() {
  auto data = std::make_shared<CommonReceiveRewardsViewData>();
  for (const AMoreRewardData& r : mailVO.getRewardList()) {
    if (r.reward_Type == EMoreRewardType::CosPlay)
      data->itemRewardList.emplace_back(r.reward_id, r.reward_num, ItemRewardType::Cosplay, r.reward_num);
    else if (r.reward_Type == EMoreRewardType::Item)
      data->rewardList.emplace_back(r.reward_id, r.reward_num);
  }
  // With nothing to give, the reward screen is not opened at all.
  if (data->rewardList.empty() && data->itemRewardList.empty()) return;
  data->from = rewardSource;
  data->isAddExtendReward = true;
  data->isCreateSlotCmd = true;
  data->isGOUnLockSlot = true;
  data->changeReward = !mailVO.isReplacementOrder;
  Orv::ViewManager::Instance().ShowView<CommonReceiveRewardsViewLogic>(data, Orv::ViewManager::ViewLayer::POP);
}

void MailViewLogic::PlayFlyAnim() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get();
  for (const AMoreRewardData& r : mailVO.getRewardList()) {
    if (r.reward_Type == EMoreRewardType::Item) {
      const IItemVO* row = nullptr;
      const bool booster = r.reward_id >= 2000 && r.reward_id <= 2003;
      if ((MailIsLimitedItem(r.reward_id, &row) || booster) && items) {
        items->ChangeItemNum(r.reward_id, r.reward_num);
        Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_COLLECT_ANI, engine::EventData::List{r.reward_id, r.reward_num});
      }
    } else if (r.reward_Type == EMoreRewardType::CosPlay && skins) {
      if (mailVO.cosplayCanUnlockSlot)
        slotDic[r.reward_id] = r.reward_num;
      else
        skins->SaveCosplaySlot(r.reward_id, r.reward_num, false);
    }
  }
  for (const auto& [slot, skin] : slotDic)
    if (skins) skins->SaveCosplaySlot(slot, skin, false);
  OfferViewSupport::After(*this, closeDelay, "MailView.FlyClose", [this] { CloseView(); });
}

void MailViewLogic::PlayCollectAnimFinish() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items) return;
  for (const AMoreRewardData& r : mailVO.getRewardList()) {
    if (r.reward_Type != EMoreRewardType::Item) continue;
    const char* target = r.reward_id == 1001 ? "GoldIcon" : r.reward_id == 1002 ? "StarIcon" : r.reward_id == 1004 ? "MoneyIcon" : nullptr;
    if (!target) continue;
    items->ChangeItemNum(r.reward_id, r.reward_num);
    Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_COLLECT_ANI, engine::EventData::List{r.reward_id, std::string(target)});
  }
}

void MailViewLogic::OnExit() {
  Orv::AudioManager::Instance().PlayEffect("sound_UI_on");
  // The mask's timers die with the view: a view closed within 1.2 s must not leave the screen locked.
  MailTouchMask(false);
  // Keeps a repeated exit, or one without a completed entry, from popping bars this view did not
  // push.
  if (listening_) {
    MainUIViewLogic::PopSub(&gameObject());
    TopUIViewLogic::PopSub(&gameObject());
    RemoveEventListener(UserEventType::UPDATE_TIMER);
    listening_ = false;
  }
  Orv::BaseViewLogic::OnExit();
}

void MailViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
