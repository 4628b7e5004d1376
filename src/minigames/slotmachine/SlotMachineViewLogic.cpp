/*
 * Runs the slot machine screen, from taking the price to handing over to the reward panel. A
 * button handler leads to StarSpin, which has the model draw the result and gives the reels their
 * targets before any of them moves. FixedUpdate then steps the reels, the third one's stop reaches
 * UpdateReward, and the panel, driven by Update, presents the reward. Its hooks lead back here:
 * ResetEffectData lifts isPlayAnimation, which locks the spin buttons, and TenSpine starts the
 * next spin of a series. The free-spin wait in ts comes from the model's FreeSpin and feeds both
 * the clock and the open and close reports.
 */
#include "minigames/slotmachine/SlotMachineViewLogic.h"

#include <algorithm>
#include <memory>

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/QuitGameAlertViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachinePreviewItem.h"
#include "minigames/slotmachine/SlotMachineReawrdEntity.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineTurnItem.h"
#include "platform/InfoReport.h"
#include "platform/InfoReportSource.h"
#include "player/EItemChgReason.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "shop/ShopViewLogic.h"
#include "ui/AudioManager.h"
#include "ui/GlimmerixUITools.h"
#include "ui/MoveLightControl3.h"
#include "ui/ViewManager.h"
#include "ui/ViewRegistry.h"

namespace {

// Parts of the machine are shown and hidden by moving them out of sight, as the layout expects.
void SlotViewPlace(const engine::Handle<engine::GameObject>& node, const engine::Vector3& at) {
  // These helpers skip a handle that does not resolve, so callers can name a part of the layout
  // without checking it first.
  if (engine::GameObject* g = node.Get()) g->transform().set_localPosition(at);
}

void SlotViewText(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->text = text;
}

void SlotViewUiText(const engine::Handle<engine::Text>& label, const std::string& key) {
  if (engine::Text* t = label.Get()) LocalizedLang::SetUITextLocalization(t, key);
}

ItemDataModel* SlotViewItems() { return ObjectManager::GetInstance().itemDataModel.get(); }

}  // namespace

const std::vector<TopUIInfoType> SlotMachineViewLogic::TopSub = {TopUIInfoType::MONEY, TopUIInfoType::COIN};

// Reels are numbered from 1, the same number a reel gets in Init and passes to UpdateReward; any
// other number gives null.
SlotMachineTurnItem* SlotMachineViewLogic::Reel(int index) const {
  switch (index) {
    case 1: return turn1.Get();
    case 2: return turn2.Get();
    case 3: return turn3.Get();
    default: return nullptr;
  }
}

// ---- opening and closing

void SlotMachineViewLogic::OnEnter() {
  // The order matters: the report at the end reads the preview counts that InitCenterArea builds
  // and the wait that InitDownArea puts into ts. Without a model the screen still opens, but its
  // reels, preview row and buttons are left as the layout has them.
  model = ObjectManager::GetInstance().slotMachineModel.get();
  InitTopUI();
  if (model) {
    InitCenterArea();
    InitDownArea();
  }
  PlayMusic();
  ReportOpenOrClose(true);
}

void SlotMachineViewLogic::InitTopUI() {
  // The entries pushed here are keyed by this game object, and OnExit pops them with the same key.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  engine::EventData::List added;
  for (TopUIInfoType type : {TopUIInfoType::COIN, TopUIInfoType::MONEY})
    added.push_back(engine::EventData::List{static_cast<int>(type), 0});
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
}

void SlotMachineViewLogic::InitCenterArea() {
  // The panel's hooks capture a handle instead of this, so a hook called after the screen is gone
  // does nothing.
  const engine::Handle<SlotMachineViewLogic> self(this);
  std::vector<SlotMachineRewardVO*>* arrays[3] = {&turnArray1, &turnArray2, &turnArray3};
  for (int i = 1; i <= 3; ++i) {
    *arrays[i - 1] = model->GetRandomVoArry(i);
    if (SlotMachineTurnItem* reel = Reel(i)) {
      reel->Init(this, *arrays[i - 1], i);
    }
  }
  previewlist.clear();
  if (SlotMachinePreviewItem* first = previewItem.Get()) {
    engine::Transform* row = content.Get();
    const std::vector<SlotMachineRewardVO*> prizes = model->GetType2_3VoArry();
    for (size_t i = 0; i < prizes.size(); ++i) {
      // The layout's own cell serves the first prize and is the template for the rest, so n prizes
      // need n - 1 copies.
      SlotMachinePreviewItem* cell = first;
      if (i > 0) {
        engine::GameObject& copy = engine::Instantiate(first->gameObject(), row ? row : &first->transform());
        cell = copy.GetComponent<SlotMachinePreviewItem>();
        if (!cell) continue;
      }
      cell->Init(this, row, prizes[i]);
      previewlist.push_back(cell);
    }
    // The template is part of the layout and would stay visible without a prize to show, so it is
    // moved away.
    if (prizes.empty()) first->gameObject().transform().set_localPosition(disablePos);
  }
  if (SlotMachineReawrdEntity* panel = reawrdEntity.Get()) {
    panel->updatePreviewNum = [self] {
      if (SlotMachineViewLogic* v = self.Get()) v->UpdatePreviewNum();
    };
    panel->onClickClose = [self] {
      if (SlotMachineViewLogic* v = self.Get()) v->OnClickClose();
    };
    panel->resetEffectData = [self] {
      if (SlotMachineViewLogic* v = self.Get()) v->ResetEffectData();
    };
    panel->Init();
    panel->Hide();
  }
  SlotViewPlace(bigRewardEffect, disablePos);
  PlayLight(idelAnim);
}

void SlotMachineViewLogic::InitDownArea() {
  SlotViewText(tenNum, model->s2c.GetNumByKey(SlotMachineS2C::tenCoinKey));
  // FreeSpin does two jobs: it answers whether a free spin is ready and writes the remaining
  // milliseconds into ts, which SetFreeTime prints below. This method is run again after a free
  // spin to bring back the paid button and the clock.
  if (model->FreeSpin(ts)) {
    SlotViewPlace(onceBtn, disablePos);
    SlotViewPlace(onceBubble, disablePos);
    SlotViewPlace(spinfreeBtn, kButtonPos);
    showFreeTime = false;
    return;
  }
  SlotViewPlace(onceBtn, kButtonPos);
  SlotViewPlace(onceBubble, {0, 0, 0});
  SlotViewPlace(spinfreeBtn, disablePos);
  SlotViewText(onceNum, model->s2c.GetNumByKey(SlotMachineS2C::freeCoinKey));
  showFreeTime = true;
  SetFreeTime();
}

std::string SlotMachineViewLogic::FreeTimeText(int64_t millis) {
  // The wait right after a free spin is a whole day to the millisecond: its hours taken modulo 24 would
  // read "0:0:0" as if the next spin were free already, so a full day reads as its last second.
  constexpr int64_t kLastSecondOfADay = 24 * 3600 - 1;
  // A negative wait reads as zero. Parts are not padded: 3725000 ms are 3725 seconds and read
  // "1:2:5", while 86400000 ms are cut to 86399 seconds and read "23:59:59".
  const int64_t total = millis < 0 ? 0 : std::min(millis / 1000, kLastSecondOfADay);
  return std::to_string(total / 3600) + ":" + std::to_string((total / 60) % 60) + ":" +
         std::to_string(total % 60);
}

void SlotMachineViewLogic::SetFreeTime() { SlotViewText(time, FreeTimeText(ts)); }

void SlotMachineViewLogic::ShowFreeTime(float dt) {
  if (!showFreeTime || !model) return;
  delyTime += dt;
  if (delyTime < 1) return;
  // Taking off one second instead of resetting keeps the remainder: 1.02 leaves 0.02 for the next
  // tick, so the clock does not drift with the frame rate.
  delyTime -= 1;
  if (!model->FreeSpin(ts)) {
    SetFreeTime();
    return;
  }
  // The wait ended while the screen was open. The buttons change places as in InitDownArea, and
  // clearing showFreeTime stops the ticking until a free spin is used.
  SlotViewPlace(onceBtn, disablePos);
  SlotViewPlace(onceBubble, disablePos);
  SlotViewPlace(spinfreeBtn, kButtonPos);
  delyTime = 0;
  showFreeTime = false;
}

void SlotMachineViewLogic::SetLocalization(int, const engine::EventData&) {
  SlotViewUiText(titleText, "SlotMachine_title");
  SlotViewUiText(freeText, "SlotMachine_free");
  SlotViewUiText(freeInText, "SlotMachine_freeIn");
  SlotViewUiText(onceText, "SlotMachine_once");
  SlotViewUiText(tenText, "SlotMachine_ten");
  SlotViewUiText(prizesText, "SlotMachine_prizes");
}

void SlotMachineViewLogic::OnExit() {
  // Undoes what OnEnter set up, with the report sent while the model and the preview cells can
  // still be read. The base class comes last.
  StopMusic();
  ReportOpenOrClose(false);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

void SlotMachineViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get(), GrayBg.Get(), nullptr, std::move(onComplete));
}

void SlotMachineViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get(), GrayBg.Get(), std::move(onComplete), true);
}

void SlotMachineViewLogic::CloseCountCallBack() { DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

void SlotMachineViewLogic::OnClickClose() {
  // Several paths end here, among them the panel's hook, the closed shop and a declined series.
  // The flag lets only the first one start the closing clip and its timer.
  if (closing) return;
  closing = true;
  for (Orv::MoveLightControl3* sweep : gameObject().GetComponentsInChildren<Orv::MoveLightControl3>(true))
    if (engine::Image* img = sweep->image.Get()) img->set_material(nullptr);
  engine::Animation* clips = animation.Get();
  engine::AnimationClip* clip = clips ? clips->GetClip(overAnim) : nullptr;
  // With no closing clip there is no length to wait for, so the view starts closing right away.
  if (!clip) {
    CloseViewAin();
    return;
  }
  clips->Play(overAnim);
  // The view stays open for the length of the clip so that it can play out.
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, "SlotMachineView.Closed", [this](float) { CloseView(); }), clip->length, 1,
      -1);
}

void SlotMachineViewLogic::OnClickHelp() {
  const Orv::ViewTypeInfo* help = Orv::ViewRegistry::Find("SlotMachineHelpViewLogic");
  if (!help || help->prefabName.empty()) {
    engine::Debug::LogError("SlotMachineViewLogic: the help view is not registered");
    return;
  }
  Orv::ViewManager::Instance().ShowView(help->prefabName, nullptr, Orv::ViewManager::ViewLayer::POP, true, {});
}

// ---- frames and fixed steps

void SlotMachineViewLogic::Update() {
  // The panel, the clock and the volume follow frame time here, whereas the reels move in
  // FixedUpdate because their speeds are counted per fixed step.
  const float dt = engine::Time::deltaTime();
  VolumeChange(dt);
  TenContiuneJudge();
  ShowFreeTime(dt);
  if (SlotMachineReawrdEntity* panel = reawrdEntity.Get()) panel->FerUpdate(dt);
}

void SlotMachineViewLogic::FixedUpdate() {
  bool* flags[3] = {&startSpinTurn1, &startSpinTurn2, &startSpinTurn3};
  for (int i = 1; i <= 3; ++i) {
    // A raised flag means the reel is still turning. It drops when FerUpdate returns false or the
    // reel is missing, and the reel then rests until StarSpin raises it again.
    if (!*flags[i - 1]) continue;
    SlotMachineTurnItem* reel = Reel(i);
    *flags[i - 1] = reel && reel->FerUpdate();
  }
}

void SlotMachineViewLogic::TenContiuneJudge() {
  if (tenContiuneNum <= 0) return;
  // Fires once, on the frame that takes the count from 1 to 0: a count of 3 asks on the third
  // frame. After that the check above ends the method early.
  if (tenContiuneNum-- == 1) TenContiune();
}

// ---- spins

bool SlotMachineViewLogic::CheckIsEnoughLogic(int moneyId, int moneyNum) {
  ItemDataModel* items = SlotViewItems();
  // Amounts are signed, so a price of 50 arrives as -50. Zero succeeds without touching the
  // inventory, provided the item model exists.
  if (!items || moneyNum == 0) return items != nullptr;
  // A negative answer means the coins do not cover the price, and nothing is used. UseItem takes a
  // positive amount, hence the changed sign.
  if (items->ChangeItemNum(moneyId, moneyNum, EItemChgReason::None, true) < 0) return false;
  items->UseItem(moneyId, -moneyNum, EItemChgReason::None, InfoReportSource::None, 0);
  return true;
}

void SlotMachineViewLogic::OnCoinNotEnoughLogic() {
  // The machine hides behind the shop and does not come back: closing the shop closes the machine
  // as well.
  SetViewVisible(false);
  auto data = std::make_shared<ShopViewData>();
  data->enterWay = EnterShopViewWay::CoinNotEnough;
  data->fromViewLogic = engine::Handle<Orv::BaseViewLogic>(this);
  const engine::Handle<SlotMachineViewLogic> self(this);
  data->closeViewParamsCallback = [self](int) {
    if (SlotMachineViewLogic* v = self.Get()) v->OnClickClose();
  };
  ShopViewLogic::Open(data);
}

void SlotMachineViewLogic::OnClickSpinFree() {
  if (!model || isPlayAnimation) return;
  int64_t left = 0;
  if (!model->FreeSpin(left)) return;  // the button is only shown while the free spin waits
  if (SlotMachineReawrdEntity* panel = reawrdEntity.Get()) panel->MaskClick();
  StarSpin();
  // Saving comes before InitDownArea, which asks FreeSpin again; in the other order the free
  // button could stay on show. The report needs the result drawn in StarSpin, so it also has to
  // follow it.
  model->SaveFreeSpinTime();
  InitDownArea();
  ReportDraw(0, false);
}

void SlotMachineViewLogic::OnClickOnceSpin(bool tenContiune) {
  // A spin that belongs to a series may start while isPlayAnimation is still set; a plain click
  // may not.
  if (!model || (isPlayAnimation && !tenContiune)) return;
  const int32_t price = model->s2c.GetIntNumByKey(SlotMachineS2C::freeCoinKey);
  if (!CheckIsEnoughLogic(static_cast<int>(EItemID::Coin), -price)) {
    OnCoinNotEnoughLogic();
    return;
  }
  Spin(price, tenContiune);
}

void SlotMachineViewLogic::Spin(int32_t cost, bool tenContiune) {
  if (SlotMachineReawrdEntity* panel = reawrdEntity.Get()) panel->MaskClick();
  StarSpin();
  // The totals are saved before ReportDraw, which reads them back from the model and so includes
  // this spin.
  model->SaveTotalValue(cost, 0, false);
  model->SaveSpinTimes(false);
  ReportDraw(cost, tenContiune);
}

void SlotMachineViewLogic::OnClickTenSpin() {
  if (!model || isPlayAnimation) return;
  // The series' one price, shown on its button, is taken here; its ten spins cost nothing more.
  const int32_t price = model->s2c.GetIntNumByKey(SlotMachineS2C::tenCoinKey);
  if (!CheckIsEnoughLogic(static_cast<int>(EItemID::Coin), -price)) {
    OnCoinNotEnoughLogic();
    return;
  }
  model->SaveTotalValue(price, 0, true);
  // Holds the price for the report of the first spin only. A refused payment has returned above,
  // so no series starts without its coins.
  seriesCharge = price;
  if (SlotMachineReawrdEntity* panel = reawrdEntity.Get()) {
    const engine::Handle<SlotMachineViewLogic> self(this);
    // The action must be set before the first spin, because the panel uses it to ask for the next
    // spin once a reward has been shown.
    panel->SetTenAction([self] {
      if (SlotMachineViewLogic* v = self.Get()) v->TenSpine();
    });
  }
  TenSpine();
}

void SlotMachineViewLogic::TenSpine() {
  if (!model) return;
  // SaveTenTimes answers true when the series has no spin left. The action is then removed, so
  // that a later single spin does not lead into another step.
  if (model->SaveTenTimes(false)) {
    if (SlotMachineReawrdEntity* panel = reawrdEntity.Get()) panel->SetTenAction({});
    return;
  }
  // Read and cleared in one go, so the price is reported once: at 450 coins the first spin reports
  // 450 and the following ones 0.
  const int32_t reported = seriesCharge;
  seriesCharge = 0;
  if (SlotMachineReawrdEntity* panel = reawrdEntity.Get()) panel->MaskClick();
  StarSpin();
  model->SaveSpinTimes(false);
  ReportDraw(reported, true);
}

void SlotMachineViewLogic::TenContiune() {
  // Without spins left over from an earlier series there is nothing to ask.
  if (!model || model->modelDataVO.tenTimes < 1) return;
  auto data = std::make_shared<QuitGameAlertViewData>();
  data->content = LocalizedLang::GetUIValueByKey(std::string("tenContiune_Context"));
  data->SureBtnStr = LocalizedLang::GetUIValueByKey(LangTypeKey::Facebook_Confirm_Button);
  data->CancelBtnStr = LocalizedLang::GetUIValueByKey(LangTypeKey::Facebook_Cancel_Button);
  const engine::Handle<SlotMachineViewLogic> self(this);
  data->SureCallback = engine::Action::Forever([self] {
    if (SlotMachineViewLogic* v = self.Get()) v->TenContiuneConfirm();
  }, "SlotMachineView.SeriesGoesOn");
  data->CancelCallback = engine::Action::Forever([self] {
    if (SlotMachineViewLogic* v = self.Get()) v->TenContiuneCancel();
  }, "SlotMachineView.SeriesDropped");
  Orv::ViewManager::Instance().ShowView<QuitGameAlertViewLogic>(data, Orv::ViewManager::ViewLayer::MESSAGE, true);
}

void SlotMachineViewLogic::TenContiuneConfirm() {
  // The series was paid when it started.
  if (SlotMachineReawrdEntity* panel = reawrdEntity.Get()) {
    const engine::Handle<SlotMachineViewLogic> self(this);
    // The action lives in the panel and not in the saved data, so a resumed series has to set it
    // again before its first spin.
    panel->SetTenAction([self] {
      if (SlotMachineViewLogic* v = self.Get()) v->TenSpine();
    });
  }
  TenSpine();
}

void SlotMachineViewLogic::TenContiuneCancel() {
  if (model) model->SaveTenTimes(true);
  // Declining the rest of the series also leaves the machine.
  OnClickClose();
}

void SlotMachineViewLogic::StarSpin() {
  // Targets and reel state must be in place before the flags go up, or the reels would run with
  // the values of the spin before. The callers have checked the model, which is used unchecked
  // from here on. isPlayAnimation stays set until the panel calls ResetEffectData.
  ResetCalculationProb();
  PlayLight(reelAnim);
  isPlayAnimation = true;
  startSpinTurn1 = startSpinTurn2 = startSpinTurn3 = true;
}

void SlotMachineViewLogic::ResetCalculationProb() {
  model->GetCalculationProbVO();
  const std::vector<SlotMachineRewardVO*>& result = model->resultRewardlist;
  if (result.empty()) return;
  rewardLevel = model->resultLevel;
  // The payout is worked out while the reels still stand; they merely act out a result that is
  // already settled.
  if (SlotMachineReawrdEntity* panel = reawrdEntity.Get()) panel->CalculationReward();
  switch (rewardLevel) {
    case SlotMachineRewardLevel::ONE: {
      // A short draw (fewer than three rewards keep weight) repeats its last reward on the other reels.
      const SlotMachineRewardVO* last = result.back();
      ResetRewardData(result[0], result.size() > 1 ? result[1] : last, result.size() > 2 ? result[2] : last);
      break;
    }
    case SlotMachineRewardLevel::TWO: {
      std::vector<const SlotMachineRewardVO*> reels(result.begin(), result.begin() + 2);
      // The first reward is the doubled one. For the result A, B an insertion at 0 or 1 gives A A
      // B and at 2 gives A B A, so the first reel shows A either way.
      reels.insert(reels.begin() + engine::Random::Range(0, 3), result[0]);
      ResetRewardData(reels[0], reels[1], reels[2]);
      break;
    }
    case SlotMachineRewardLevel::THERR: ResetRewardData(result[0], result[0], result[0]); break;
  }
  if (rewardLevel != SlotMachineRewardLevel::ONE) model->SaveSpinTimes(true);
}

void SlotMachineViewLogic::ResetRewardData(const SlotMachineRewardVO* vo1, const SlotMachineRewardVO* vo2,
                                           const SlotMachineRewardVO* vo3) {
  const SlotMachineRewardVO* targets[3] = {vo1, vo2, vo3};
  for (int i = 1; i <= 3; ++i)
    if (SlotMachineTurnItem* reel = Reel(i)) {
      // The reel keeps this pointer, not a copy. ShowGlow later compares it with the entries of
      // resultRewardlist, so both must point to the same row object.
      reel->curRewardVo = targets[i - 1];
      reel->ResetStatus();
    }
}

void SlotMachineViewLogic::UpdateReward(int32_t typeIndex) {
  Orv::CallTrace::Record("SlotMachineViewLogic.UpdateReward(" + std::to_string(typeIndex) + ")");
  // The first two stops only change the lights. The third one settles the spin, which is why reel
  // 3 has to be the last to stop.
  if (typeIndex == 1 || typeIndex == 2) {
    PlayLight(rewardAnim);
    return;
  }
  if (typeIndex != 3 || !model) return;
  Orv::AudioManager& audio = Orv::AudioManager::Instance();
  const std::vector<SlotMachineRewardVO*>& result = model->resultRewardlist;
  // The front entry is the repeated symbol, and a reel with another target ignores the call: A B A
  // lights reels 1 and 3. Three different symbols light none.
  if (rewardLevel != SlotMachineRewardLevel::ONE && !result.empty())
    for (int i = 1; i <= 3; ++i)
      if (SlotMachineTurnItem* reel = Reel(i)) reel->ShowGlow(result.front());
  switch (rewardLevel) {
    case SlotMachineRewardLevel::THERR:
      SlotViewPlace(bigRewardEffect, {0, 0, 0});
      audio.PlayEffect(audioNameBigReward);
      audio.PlayEffect(audioNameBigReward_Coin);
      break;
    case SlotMachineRewardLevel::TWO: audio.PlayEffect(audioNameTowReward); break;
    case SlotMachineRewardLevel::ONE: audio.PlayEffect(audioNameOneReward); break;
  }
  // Show only raises a flag in the panel, so its work begins in a later Update and not inside this
  // reel step.
  if (SlotMachineReawrdEntity* panel = reawrdEntity.Get()) panel->Show();
}

void SlotMachineViewLogic::UpdatePreviewNum() {
  for (SlotMachinePreviewItem* cell : previewlist) cell->UpdateNum();
}

void SlotMachineViewLogic::ResetEffectData() {
  SlotViewPlace(bigRewardEffect, disablePos);
  PlayLight(idelAnim);
  // From here on the spin buttons react again.
  isPlayAnimation = false;
}

void SlotMachineViewLogic::PlayLight(const char* clip) {
  engine::Animation* lights = lightAnimation.Get();
  // If the layout lacks the clip, the lights go on with what they were playing.
  if (lights && lights->GetClip(clip)) lights->Play(clip);
}

// ---- sound

void SlotMachineViewLogic::PlayMusic() {
  Orv::AudioManager& audio = Orv::AudioManager::Instance();
  // The machine's tune plays through the effect channel, starts silent and is faded in by
  // VolumeChange. The ordinary music is switched off even when effects are unavailable.
  if (audio.IsEffectAvailable()) {
    audioSource = audio.PlayEffectRetrun(audioNameBg, true);
    audioVolume = 0;
    if (audioSource) audioSource->set_volume(0);
  }
  audio.SetMusicSwitch(false);
}

void SlotMachineViewLogic::VolumeChange(float dt) {
  if (volumeInitCompelte || !audioSource) return;
  audioVolume += volumeChangeSpeed * dt;
  // The cap at 1 also ends the fade: a speed of 0.5 reaches full volume after two seconds, and
  // later frames leave the source alone.
  if (audioVolume >= 1) {
    audioVolume = 1;
    volumeInitCompelte = true;
  }
  audioSource->set_volume(audioVolume);
}

void SlotMachineViewLogic::StopMusic() {
  if (audioSource) {
    audioSource->set_loop(false);
    audioSource->Stop();
    // Dropping the pointer keeps VolumeChange from touching a stopped source.
    audioSource = nullptr;
  }
  Orv::AudioManager::Instance().SetMusicSwitch(true);
}

// ---- analytics

void SlotMachineViewLogic::ReportOpenOrClose(bool open) {
  if (!model) return;
  // The wait is reported in whole seconds, and as 0 while a series has spins left.
  const int free = model->modelDataVO.tenTimes == 0 ? static_cast<int>(ts / 1000) : 0;
  int rewards[6] = {0, 0, 0, 0, 0, 0};
  // The report has six fixed places: with four preview cells the last two stay 0, and a seventh
  // cell is left out.
  for (size_t i = 0; i < 6 && i < previewlist.size(); ++i) rewards[i] = previewlist[i]->nowNum;
  if (open)
    InfoReport::OpenSlotMachine(free, rewards);
  else
    InfoReport::CloseSlotMachine(free, rewards);
}

void SlotMachineViewLogic::ReportPreview(int32_t id, int32_t cosplayId, bool slot) {
  // A preview fills one pair of arguments and marks the other with -1: ids 12 and 3 go out as 12,
  // 3, -1, -1 for a building slot and as -1, -1, 12, 3 for clothing.
  if (slot)
    InfoReport::PreviewSlotMachine(id, cosplayId, -1, -1);
  else
    InfoReport::PreviewSlotMachine(-1, -1, id, cosplayId);
}

void SlotMachineViewLogic::ReportDraw(int32_t cost, bool tenContiune) {
  const std::vector<SlotMachineRewardVO*>& result = model->resultRewardlist;
  if (result.empty()) return;
  rewardIds.clear();
  // As many rewards as the level stands for, or fewer after a short draw. Amounts are the table's
  // own, before any squaring or cubing: 50 of item 1001 and 3 of item 7 read "1001:50|7:3".
  const size_t shown = rewardLevel == SlotMachineRewardLevel::ONE ? 3 : rewardLevel == SlotMachineRewardLevel::TWO ? 2 : 1;
  for (size_t i = 0; i < shown && i < result.size(); ++i) {
    if (i > 0) rewardIds += "|";
    rewardIds += std::to_string(result[i]->itemId) + ":" + std::to_string(result[i]->num);
  }
  // The gear rises with the luck of the draw, 1 for three different symbols and 3 for three equal
  // ones. It runs opposite to the enum's values, so a cast would not do.
  const int gear = rewardLevel == SlotMachineRewardLevel::ONE ? 1 : rewardLevel == SlotMachineRewardLevel::TWO ? 2 : 3;
  const SlotMachineModelData& d = model->modelDataVO;
  InfoReport::DrawSlotMachine(tenContiune ? 1 : 0, d.tenTimes, cost, d.totalTimes, rewardIds, gear, d.totalMoney,
                              d.totalReward);
}
