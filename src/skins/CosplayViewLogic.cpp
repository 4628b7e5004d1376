/*
 * Runs the decoration screen from opening to closing. OnEnter puts the town slots into skin mode,
 * fills the bar and boxes through _updateData, and only then looks for a box to claim; a data
 * change event runs _updateData again. Claims from a tap and from the opening both go through
 * ClaimBox, which hides the view until the chest ends. The box jump is split in two: a repeating
 * timer arms the switches, and Update plays the motion while one is set. OnExit undoes what
 * OnEnter set up, so a change to one usually needs its counterpart in the other.
 */
#include "skins/CosplayViewLogic.h"

#include <algorithm>
#include <string>

#include "characters/CharacterViewLogic.h"
#include "restaurant/NpcManager.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "home/CosplayRewardViewData.h"
#include "home/CosplayRewardViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/RedPointConditionType.h"
#include "home/TopUIViewLogic.h"
#include "player/LocalizedLang.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "town/TownMapCtrl.h"
#include "town/TownSlotManager.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

namespace {
CosplayDataModel& DecorationModel() { return *ObjectManager::GetInstance().cosplayDataModel; }

// May be null, so callers check the result before they use it.
CharacterViewLogic* DecorationCharacters() { return VxStoryManager::Instance().Character(); }
}  // namespace

const std::vector<TopUIInfoType> CosplayViewLogic::TopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY};
const std::vector<std::pair<TopUIInfoType, int>> CosplayViewLogic::topUIInfoTypeData = {{TopUIInfoType::COIN, 0},
                                                                                       {TopUIInfoType::MONEY, 0}};

void CosplayViewLogic::OnEnter() {
  Data = std::dynamic_pointer_cast<CosplayViewData>(viewData);
  // An opening without data gets an empty object, so Data is set from here on.
  if (!Data) Data = std::make_shared<CosplayViewData>();
  TownSlotManager& slots = TownSlotManager::Instance();
  slots.SetSlotCosplayBtnVisibleToTask(false, true);
  slots.SetCosplayMode(SlotManagerMode::SMM_COSPLAY);
  // The view carries the name of the buttons that open it.
  if (engine::Text* title = TitleText.Get()) title->set_text(LocalizedLang::GetUIValueByKey("Menu_Cosplay"));
  if (engine::Text* hint = HintText.Get()) {
    // The counts are read after the slots went into skin mode above. A shown skin button wins over
    // worn looks, and the "none" text is left for when both counts are zero.
    const char* key = slots.ShownCosplayBtnCount() > 0 ? "Decoration_hint"
                      : slots.WornLookOnlyCount() > 0 ? "Decoration_hint_worn"
                                                      : "Decoration_hint_none";
    hint->set_text(LocalizedLang::GetUIValueByKey(key));
  }
  _updateData();
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  engine::EventData::List added;
  // Each entry is itself a list of two numbers, the info type and the 0 from the table.
  for (const auto& [type, n] : topUIInfoTypeData) added.push_back(engine::EventData::List{static_cast<int>(type), n});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  AddEventListener(CustomEvent::EventTypeVal::COSPLAY_REWARD_DATA_CHANGE, engine::Bind(this, &CosplayViewLogic::OnDataChange));
  AddEventListener(CustomEvent::EventTypeVal::ShowCosplayView, engine::Bind(this, &CosplayViewLogic::updateVisibleView));
  AddEventListener(UserEventType::EXIT_SHOP_CLOSE_VIEW_EVENT, engine::Bind(this, &CosplayViewLogic::CloseViewNotice));
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  HideTownCharacters();
  // Stays last: it needs the row chosen by _updateData, and it may start a claim, a preview or a
  // guide step on top of the finished screen.
  AutoShowReward();
}

void CosplayViewLogic::_updateData() {
  CosplayDataModel& model = DecorationModel();
  m_dataVO = &model.cosplayRewardDataVO;
  m_rewardVO.reset();
  // Walks down from the current area to the nearest one that has a row. If the line stands at area
  // 6 and the table ends at 5, row 5 is shown as the finished area. The row is copied, so a later
  // tag switch cannot pull it away from the view.
  for (int area = m_dataVO->cAreaID; area >= 0 && !m_rewardVO; --area)
    if (const CosplayRewardVO* row = m_dataVO->GetCosplayRewardVOByAreaId(area)) m_rewardVO = *row;
  if (!m_rewardVO) {
    engine::Debug::LogError("找不到奖励数据 !!");
    for (engine::RectTransform* box : {rectRewardIcon1.Get(), rectRewardIcon2.Get()})
      if (box) box->gameObject().SetActive(false);
    if (engine::Image* track = ProgressBg.Get()) track->gameObject().SetActive(false);
    // Leaves before _updateBox and _updateProBar, which both use m_rewardVO without checking it.
    return;
  }
  _updateBox();
  _updateProBar();
  RaiseRedPoints();
}

bool CosplayViewLogic::IsBoxWaiting(int box) const {
  if (!m_rewardVO || !m_dataVO) return false;
  // The area test covers the fallback row: when row 5 is shown while the line is at 6, rewardPro
  // is about area 6, so IsGotted alone would report the boxes of area 5 as unclaimed.
  return !m_dataVO->IsGotted(box) && m_rewardVO->areaID >= m_dataVO->cAreaID;
}

void CosplayViewLogic::_updateBox() {
  engine::RectTransform* box1 = rectRewardIcon1.Get();
  engine::Image* track = ProgressBg.Get();
  // The check on needNumber2 also keeps the division below from dividing by zero; the box then
  // stays where it is.
  if (box1 && track && m_rewardVO->needNumber2 > 0) {
    const float w = track->rectTransform()->sizeDelta().x - kTrackInset;
    engine::Vector3 p = box1->localPosition();
    // Places box 1 at its share of the track, measured from the middle. A track 207 wide leaves w
    // = 200; with needs of 30 and 100, x is -100 + 200 * 30 / 100 = -40.
    p.x = -w / 2 + w * static_cast<float>(m_rewardVO->needNumber1) / static_cast<float>(m_rewardVO->needNumber2);
    box1->set_localPosition(p);
  }
  SetBoxSprite(rewardIcon1.Get(), IsBoxWaiting(1) ? "common_normalBaoXiang" : "common_normalBXDK");
  SetBoxSprite(rewardIcon2.Get(), IsBoxWaiting(2) ? "common_baoxiang" : "common_BXDK");
  PlayBox1JumpAnim();
  PlayBox2JumpAnim();
  Orv::TimeManager& timers = Orv::TimeManager::Instance();
  // This method runs again on each data change, so the earlier timer is cleared first; otherwise
  // the repeats would pile up.
  timers.ClearSchedule(this);
  timers.Schedule(this, Orv::ScheduleAction::Owned(this, "CosplayView.Jump", [this](float) {
                    PlayBox1JumpAnim();
                    PlayBox2JumpAnim();
                  }),
                  kJumpRepeatSeconds, -1, -1);
}

void CosplayViewLogic::SetBoxSprite(engine::Image* icon, const std::string& name) {
  // A picture already in place is not loaded again, and a failed load keeps the old one.
  if (!icon || icon->sprite.name() == name) return;
  if (const engine::Sprite* s = Load<engine::Sprite>(name)) {
    icon->sprite = *s;
    icon->SetNativeSize();
  }
}

// Needs m_rewardVO to be set, as _updateData makes sure.
void CosplayViewLogic::_updateProBar() {
  const int p = DecorationModel().getCurrPro(m_rewardVO->areaID);
  const int m = m_rewardVO->needNumber2;
  if (engine::Image* fill = ProgressBar.Get(); fill && ProgressBg.Get()) {
    engine::RectTransform& r = *fill->rectTransform();
    // The share is capped at 1, so progress beyond the need does not push the fill off the track;
    // a need of 0 counts as full. At 25 of 100 on a track 207 wide, the fill is 0.25 * 207.8 =
    // 51.95.
    const float share = m > 0 ? std::min(static_cast<float>(p) / static_cast<float>(m), 1.0f) : 1.0f;
    r.set_sizeDelta({share * (ProgressBg->rectTransform()->sizeDelta().x + kFillOverrun), r.sizeDelta().y});
  }
  // The number is capped like the fill: progress 120 of 100 reads "100/100".
  if (engine::Text* text = ProgressText.Get()) text->set_text(std::to_string(std::min(p, m)) + "/" + std::to_string(m));
  RaiseRedPoints();
}

void CosplayViewLogic::RaiseRedPoints() {
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::RED_POINT, static_cast<int>(RedPointConditionType::Condition_CosplayBtn));
  bus.DispatchEvent(UserEventType::RED_POINT, static_cast<int>(RedPointConditionType::Condition_TopMenuBtn));
}

// Looks for the first claimable box, box 1 before box 2. If there is none, it previews box 2 for a
// short time and goes on to the guide step at once.
void CosplayViewLogic::AutoShowReward() {
  if (!m_rewardVO) return;
  CosplayDataModel& model = DecorationModel();
  const int area = m_rewardVO->areaID;
  for (int box : {1, 2}) {
    if (!model.CheckCosplayRewardComplete(area, box)) continue;
    // Touches are blocked from here through the delay and the chest, so a tap cannot claim the
    // same box in between. The mask comes off in the chest's end callback, or right after a claim
    // that was refused.
    Orv::ViewManager::Instance().SetTouchMaskVisible(true);
    // The callbacks hold a handle instead of the bare pointer, because the view may be gone by the
    // time they run.
    const engine::Handle<CosplayViewLogic> self(this);
    // Area and box are captured by value, so the claim is for the pair that was checked even if
    // the shown row changes during the delay.
    tw::DelayedCall(kAutoClaimDelay, engine::Action::Owned(this, "CosplayView.AutoClaim", [self, area, box] {
                      CosplayViewLogic* view = self.Get();
                      if (!view) return;
                      const bool claimed = view->ClaimBox(area, box, [self] {
                        Orv::ViewManager::Instance().SetTouchMaskVisible(false);
                        if (CosplayViewLogic* v = self.Get()) v->GuideStep();
                      });
                      if (!claimed) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
                    }),
                    false)
        .SetLink(&gameObject());
    // Ends the loop after one box; a second claimable box is left for a tap or the next opening.
    return;
  }
  _preViewReward(2, kPreviewSeconds);
  GuideStep();
}

void CosplayViewLogic::GuideStep() {
  // The step is raised only on town map 1 and only until that guide is finished.
  if (GuideManager::Instance().mGuideModel.IsFinish("Guide_7_009") || TownMapCtrl::GetCurTownMapID() != 1) return;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                              static_cast<int>(GuideNewFunctionType::CosplayView));
}

void CosplayViewLogic::OnClickReward(int box) {
  if (!m_rewardVO) return;
  // The claim is tried first, and its refusal is what leads to the preview. No end callback is
  // passed, since a tap sets no touch mask and starts no guide step.
  if (!ClaimBox(m_rewardVO->areaID, box, {})) _preViewReward(box, -1);
}

// The caller's end callback runs after the view is shown again, and it runs even if the view no
// longer exists, which is how the touch mask can still be lifted.
bool CosplayViewLogic::ClaimBox(int area, int box, std::function<void()> end) {
  engine::RectTransform* at = box == 1 ? rectRewardIcon1.Get() : rectRewardIcon2.Get();
  const engine::Handle<CosplayViewLogic> self(this);
  // The bar steps aside while the box's chest is up, so that the chest's buttons never lie over its back
  // button and its progress, and comes back when the chest ends.
  const bool claimed = DecorationModel().judgeCosplayRewardComplete(area, box, at, [self, end = std::move(end)] {
    if (CosplayViewLogic* v = self.Get()) v->SetShown(true);
    if (end) end();
  });
  // A refused claim leaves the view visible, because no chest will come to bring it back.
  if (claimed) SetShown(false);
  return claimed;
}

void CosplayViewLogic::_preViewReward(int box, float autoClose) {
  if (!m_rewardVO) return;
  const std::vector<ItemVO> items = m_rewardVO->GetItemList(box);
  engine::Vector3 anchor{};
  if (box == 2 && rectRewardNode2.Get()) {
    anchor = rectRewardNode2->position();
  } else if (box == 1 && rectRewardNode1.Get()) {
    anchor = rectRewardNode1->position();
    anchor.y -= 0.08f;
  }
  // Moves the bubble right by 0.06 for each item, so three items shift it by 0.18. If the box's
  // node is missing, the shift starts from the origin.
  anchor.x += 0.06f * static_cast<float>(items.size());
  auto data = std::make_shared<CosplayRewardViewData>(items, anchor, true);
  data->autoClose = autoClose;
  // The handle is kept so that OnExit can close a bubble that is still open.
  previewBubble_ = Orv::ViewManager::Instance().ShowView<CosplayRewardViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
}

void CosplayViewLogic::PlayBox1JumpAnim() { PlayBoxJump(rectRewardIcon1.Get(), iconPos1Y, rewardJumpSwicth1, 1); }
void CosplayViewLogic::PlayBox2JumpAnim() { PlayBoxJump(rectRewardIcon2.Get(), iconPos2Y, rewardJumpSwicth2, 2); }

void CosplayViewLogic::PlayBoxJump(engine::RectTransform* box, float& restY, bool& jumpSwitch, int boxNumber) {
  if (!box) {
    engine::Debug::Log("CosplayViewLogic: box " + std::to_string(boxNumber) + " is missing");
    return;
  }
  // Stops running tweens and puts the box back at its resting height before the next jump, so an
  // interrupted jump cannot become the new starting point.
  tw::DOKill(*box);
  engine::Vector3 p = box->localPosition();
  // A restY of 0 stands for not recorded yet; the first call then stores the height the box has in
  // the layout.
  if (restY != 0) {
    p.y = restY;
    box->set_localPosition(p);
  } else {
    restY = p.y;
  }
  // Only arms the jump; Update moves the box. A claimed box gets false here and stays still.
  jumpSwitch = IsBoxWaiting(boxNumber);
}

void CosplayViewLogic::Update() {
  if (!rewardJumpSwicth1 && !rewardJumpSwicth2) {
    rewardTimer = 0;
    return;
  }
  if (rewardTimer <= 1) {
    rewardTimer += engine::Time::deltaTime();
    const auto jump = [this](engine::RectTransform* box, float restY) {
      if (!box) return;
      engine::Vector3 p = box->localPosition();
      // The curve value is scaled by half the box's height: a value of 0.5 on a box 80 high lifts
      // it 20 above its resting height.
      p.y = rewardCurve2.Evaluate(rewardTimer) * box->sizeDelta().y / 2 + restY;
      box->set_localPosition(p);
      engine::Vector3 s = box->localScale();
      s.y = rewardCurveAni2.Evaluate(rewardTimer);
      box->set_localScale(s);
    };
    if (rewardJumpSwicth1) jump(rectRewardIcon1.Get(), iconPos1Y);
    if (rewardJumpSwicth2) jump(rectRewardIcon2.Get(), iconPos2Y);
  }
  if (rewardTimer > 1) {
    rewardTimer = 0;
    rewardJumpSwicth1 = rewardJumpSwicth2 = false;
  }
}

void CosplayViewLogic::OnDataChange(int, const engine::EventData&) { _updateData(); }

void CosplayViewLogic::updateVisibleView(int, const engine::EventData& data) { SetShown(data.AsBool(true)); }

void CosplayViewLogic::SetShown(bool show) {
  // Hidden as a view, not only as an object: any window that opens or closes meanwhile (a toast over the
  // chest) reshuffles the view stack, which switches every uncovered view back on unless it is hidden so.
  SetViewVisible(show);
  // Hides the characters on every return, as they may have been shown again while the view was
  // away.
  if (show) HideTownCharacters();
}

void CosplayViewLogic::HideTownCharacters() {
  CharacterViewLogic* characters = DecorationCharacters();
  if (!characters) return;
  characters->HideAllCharacter();
  characters->HideAllNpcCharacter();
}

void CosplayViewLogic::CloseViewNotice(int, const engine::EventData&) { DoColse(); }

void CosplayViewLogic::DoColse() { CloseView(); }

void CosplayViewLogic::OnExit() {
  // The jump timer's callback uses this view, so it is cleared before the rest is taken down.
  Orv::TimeManager::Instance().ClearSchedule(this);
  // A preview still up belongs to this view's boxes.
  if (engine::GameObject* bubble = previewBubble_.Get())
    if (auto* logic = bubble->GetComponent<CosplayRewardViewLogic>()) logic->CloseView();
  // The restaurant NPCs and their props come back (without fading) only while their simulation runs.
  if (CharacterViewLogic* characters = DecorationCharacters()) {
    if (NpcManager::Instance().IsOpenNpcAI()) {
      characters->ShowAllNpcCharacter(false);
      characters->ShowAllNpcItemCharacter(false);
    }
    characters->ShowAllCharacter();
  }
  TownSlotManager& slots = TownSlotManager::Instance();
  // Puts back the two slot settings made in OnEnter, in reverse order.
  slots.SetCosplayMode(SlotManagerMode::SMM_NORMAL);
  slots.SetSlotCosplayBtnVisibleToTask(true, true);
  RemoveEventListener(CustomEvent::EventTypeVal::COSPLAY_REWARD_DATA_CHANGE);
  RemoveEventListener(CustomEvent::EventTypeVal::ShowCosplayView);
  RemoveEventListener(UserEventType::EXIT_SHOP_CLOSE_VIEW_EVENT);
  // Takes this view's entries off the top bar and the main UI; both are found by the same game
  // object that OnEnter pushed.
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

void CosplayViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
