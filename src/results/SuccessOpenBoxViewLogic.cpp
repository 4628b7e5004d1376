/*
 * Drives the box opening panel: InitDataView stores the callbacks, picks one of two button groups
 * and wires the buttons, and the other methods then play clips and fill in the picture and count.
 * The test group and the video-ready flag together choose the clip variant, so VideoNotReadyGood
 * has to run after InitDataView and before PlayOpenBoxAnim. A click is reported first, then locks
 * the buttons and hands over to the stored callback. The box landing runs on two chained timers
 * registered under this object.
 */
#include "results/SuccessOpenBoxViewLogic.h"

#include "core/TimeManager.h"
#include "platform/ABTestManager.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "ui/AudioManager.h"

namespace {
void SetText(const engine::Handle<engine::Text>& h, const std::string& key) {
  if (engine::Text* t = h.Get()) t->text = LocalizedLang::GetUIValueByKey(key);
}
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
}  // namespace

void SuccessOpenBoxViewLogic::InitDataView(std::shared_ptr<SuccessOpenBoxViewData> data) {
  // A null argument becomes an empty object, whose callbacks the click handlers test before use.
  Data = data ? std::move(data) : std::make_shared<SuccessOpenBoxViewData>();
  m_GroupIdx = ABTestManager::IncentivesADABTestTag();
  SetText(ADLab, "AD");
  SetText(ADLabNew, "AD");
  SetText(ConfirmBtnLab, "Claim_sign");
  SetText(ConfirmBtnLabSmallNew, "Claim_sign");
  SetText(DoubleBtnLab, "Spin_Doublereward");
  SetText(DoubleBtnLabNew, "Spin_Doublereward");
  // Exactly one group is shown: tag 1 gets the new one, any other tag the old one.
  Show(BtnGroupOld, m_GroupIdx != 1);
  Show(BtnGroupNew, m_GroupIdx == 1);
  // Undoes an earlier Lock, covering the hidden group too because VideoNotReadyGood can swap the
  // groups later.
  for (auto* b : {DoubleBtn.Get(), ConfirmBtn.Get(), DoubleBtnNew.Get(), ConfirmBtnSmallNew.Get(), ConfirmBtnNew.Get()})
    if (b) b->set_interactable(true);
  if (engine::Button* b = DoubleBtn.Get()) b->onClick.AddListener(engine::Action::Owned(this, "OpenBox.Double", [this] { OnClickDouble(0); }));
  if (engine::Button* b = DoubleBtnNew.Get()) b->onClick.AddListener(engine::Action::Owned(this, "OpenBox.Double", [this] { OnClickDouble(0); }));
  for (auto* b : {ConfirmBtn.Get(), ConfirmBtnSmallNew.Get(), ConfirmBtnNew.Get()})
    if (b) b->onClick.AddListener(engine::Action::Owned(this, "OpenBox.Confirm", [this] { OnClickConfirm(0); }));
}

// The key goes into the JSON unescaped, so it must hold no quotes or backslashes. A claim press
// sends {"g_IncentivesAD_click":2}.
void SuccessOpenBoxViewLogic::Report(const std::string& key, int value) {
  AnalyticInit::OnEvent("g_coin_IncentivesAD", "{\"" + key + "\":" + std::to_string(value) + "}");
}

void SuccessOpenBoxViewLogic::PlayOpenBoxAnim(int type) {
  // Only the begin clip reports the state, so playing the end clip does not count the opening
  // twice.
  if (type == 0) Report("g_IncentivesAD_State", m_VideoReady ? 1 : 2);
  // The second clip pair needs both group 1 and a ready video. Without the video, group 1 falls
  // back to the old buttons and so to the plain clips.
  const bool alt = m_VideoReady && m_GroupIdx == 1;
  const std::string begin = alt ? "SuccessView_OpenBoxNode_begin_ani2" : "SuccessView_OpenBoxNode_begin_ani";
  const std::string end = alt ? "SuccessView_OpenBoxNode_over_ani2" : "SuccessView_OpenBoxNode_over_ani";
  if (engine::Animation* a = OpenViewAnim.Get()) a->Play(type == 1 ? end : begin);
}

void SuccessOpenBoxViewLogic::VideoNotReadyGood() {
  m_VideoReady = false;
  Show(BtnGroupNew, false);
  Show(BtnGroupOld, true);
  engine::Button* d = DoubleBtn.Get();
  engine::Button* c = ConfirmBtn.Get();
  if (!d || !c) return;
  d->gameObject().SetActive(false);
  // Centres the claim button in the gap left by the hidden one: with x at -150 and 150 it moves to
  // 0. The double button keeps its position, so a second call would shift the claim button again,
  // to -75.
  c->transform().set_localPosition((d->transform().localPosition() + c->transform().localPosition()) * 0.5f);
}

void SuccessOpenBoxViewLogic::SetContentBg(const engine::Sprite& sprite) {
  if (engine::Image* bg = ContentBg.Get()) bg->sprite = sprite;
}

void SuccessOpenBoxViewLogic::SetBoxRewardCount(std::optional<engine::Color> color, int count) {
  engine::Text* t = BoxRewardCount.Get();
  if (!t) return;
  // Without a colour the text keeps its present one.
  if (color) t->color = *color;
  t->text = "X" + std::to_string(count);
}

// Without a box icon nothing is scheduled, so the opening clip, sound and effects are skipped as
// well.
void SuccessOpenBoxViewLogic::SetBoxMoveAnim(engine::Vector3 target) {
  engine::GameObject* icon = BoxIcon.Get();
  if (!icon) return;
  icon->SetActive(true);
  icon->transform().set_localScale(engine::Vector3::one() * 0.2f);
  // The timer keeps a handle and resolves it again on landing, as the icon may be gone by then.
  const engine::Handle<engine::GameObject> h(icon);
  Orv::TimeManager::Instance().Schedule(
      this,
      Orv::ScheduleAction::Owned(this, "OpenBox.Landed",
                                 [this, h, target](float) {
                                   if (engine::GameObject* g = h.Get()) {
                                     g->transform().set_position(target);
                                     engine::Destroy(g);
                                   }
                                   if (engine::Animation* a = OpenBoxAnim.Get()) {
                                     a->gameObject().SetActive(true);
                                     a->Play();
                                   }
                                   // Started from the landing callback, so the effects come 0.5 s
                                   // after it, about 0.967 s after the call.
                                   Orv::TimeManager::Instance().Schedule(
                                       this,
                                       Orv::ScheduleAction::Owned(this, "OpenBox.Boom",
                                                                  [this](float) {
                                                                    // Sound and effects go together: if either effect
                                                                    // object is missing, none of them plays.
                                                                    if (!BoxBoomFxBig.Get() || !BoxBoomFxSmall.Get()) return;
                                                                    Orv::AudioManager::Instance().PlayEffect("sound_level_gold");
                                                                    Show(BoxBoomFxBig, true);
                                                                    Show(BoxBoomFxSmall, true);
                                                                  }),
                                       0.5f, 1, -1);
                                 }),
      0.467f, 1, -1);
}

void SuccessOpenBoxViewLogic::Lock() {
  for (auto* b : {DoubleBtn.Get(), ConfirmBtn.Get(), DoubleBtnNew.Get(), ConfirmBtnNew.Get(), ConfirmBtnSmallNew.Get()})
    if (b) b->set_interactable(false);
}

void SuccessOpenBoxViewLogic::OnClickDouble(int) {
  Report("g_IncentivesAD_click", 1);
  // The press is already reported here. With no callback the buttons stay enabled, since nothing
  // would follow the lock.
  if (!Data || !Data->doubleCallBack) return;
  Lock();
  Data->doubleCallBack();
}

void SuccessOpenBoxViewLogic::OnClickConfirm(int) {
  Report("g_IncentivesAD_click", 2);
  if (!Data || !Data->confirmCallBack) return;
  // Locking before the callback keeps a second press, on this or the double button, from claiming
  // again.
  Lock();
  Data->confirmCallBack();
}

// Drops whichever timer is pending: before the landing the icon stays where it is, after it only
// the sound and effects are lost.
void SuccessOpenBoxViewLogic::Clear() { Orv::TimeManager::Instance().ClearSchedule(this); }
