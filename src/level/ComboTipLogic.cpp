/*
 * Each UpdateView call redraws the badge for one combo number and restarts its animation, and
 * Update then counts the time until the badge switches itself off. Pictures and the animation come
 * from the ComboTipsComponent on the same object, looked up by OnEnter or, failing that, by the
 * first UpdateView. Numbers below 6 use one ready picture, larger ones are put together digit by
 * digit through Digits and SetNumber.
 */
#include "level/ComboTipLogic.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"
#include "ui/AudioManager.h"

// Highest digit first, without leading zeros: 7 gives {7}, 42 gives {4, 2}, 128 gives {1, 2, 8}.
std::vector<int> ComboTipLogic::Digits(int n) {
  if (n < 10) return {n};
  if (n < 100) return {n / 10, n % 10};
  return {n / 100, n / 10 % 10, n % 10};
}

void ComboTipLogic::Play(const std::string& s) {
  if (playSound) {
    playSound(s);
  } else {
    Orv::AudioManager::Instance().PlayEffect(s);
  }
}

void ComboTipLogic::SetSprite(engine::Image* img, const std::string& name) {
  if (!img) return;
  // The tip is a part of the level screen's layout, opened by no view manager: its own loader is made
  // on first use.
  if (const engine::Sprite* s = Load<engine::Sprite>(name)) img->sprite = *s;
  // Pictures differ in size, so the image is resized after each swap. If the name does not load,
  // the earlier picture stays.
  img->SetNativeSize();
  img->color = engine::Color{1, 1, 1, 1};
}

void ComboTipLogic::OnEnter() {
  Data = GetViewData<ComboTipData>();
  if (!Data) Data = std::make_shared<ComboTipData>();
  particleHelper = engine::Handle<Orv::ParticlePlayHelper>(gameObject().GetComponent<Orv::ParticlePlayHelper>());
  uiComponent = engine::Handle<ComboTipsComponent>(gameObject().GetComponent<ComboTipsComponent>());
}

void ComboTipLogic::UpdateView(int number) {
  // Stops the running countdown; it starts again from zero only if there is an animation to play.
  canAnimHide = false;
  if (!particleHelper.Get() || !uiComponent.Get()) OnEnter();
  number = std::max(number, 1);
  if (Orv::ParticlePlayHelper* p = particleHelper.Get()) p->PlayEffect(transform());
  ComboTipsComponent* ui = uiComponent.Get();
  if (engine::Animation* anim = ui ? ui->TipsAnimation.Get() : nullptr) {
    anim->gameObject().SetActive(true);
    anim->Stop();
    anim->gameObject().SetActive(true);
    anim->Play("conbotip_ani", engine::PlayMode::StopAll);
    curTime = 0;
    canAnimHide = true;
  }
  // The sounds stop at step 7 and the word image at 6, so a combo of 12 plays "sound_combo_7" and
  // uses entry 6.
  Play("sound_combo_" + engine::NumberFormat::ToString(std::min(number, 7)));
  Play("sound_combo_settlement");
  if (!ui) return;
  const size_t j = static_cast<size_t>(std::min(number, 6));
  if (j < ui->ShortComboLeft.size()) SetSprite(ComboImage.Get(), ui->ShortComboLeft[j]);
  // All slots go dark first, because a shorter number fills fewer of them than the one before.
  if (number >= 6) {
    for (const auto& slot : LongComboNumList)
      if (engine::Image* img = slot.Get()) img->gameObject().SetActive(false);
    const std::vector<int> digits = Digits(number);
    for (size_t i = 0; i < digits.size(); ++i) SetNumber(static_cast<int>(i), digits[i]);
  } else if (static_cast<size_t>(number) < ui->ShortCombo.size()) {
    if (engine::Image* mul = LongComboMulLogo.Get()) mul->gameObject().SetActive(false);
    if (engine::Image* img = ShortComboNum.Get()) {
      img->gameObject().SetActive(true);
      SetSprite(img, ui->ShortCombo[static_cast<size_t>(number)]);
      if (img->transform().childCount() > 0 && static_cast<size_t>(number) < ui->ShortComboBg.size())
        SetSprite(img->transform().GetChild(0)->gameObject().GetComponent<engine::Image>(),
                  ui->ShortComboBg[static_cast<size_t>(number)]);
    }
  }
}

// A digit without both a picture and a background changes nothing, not even the switch from the
// short picture to the long form.
void ComboTipLogic::SetNumber(int slot, int digit) {
  ComboTipsComponent* ui = uiComponent.Get();
  if (!ui || digit < 0 || static_cast<size_t>(digit) >= ui->LongCombo.size() ||
      static_cast<size_t>(digit) >= ui->LongComboBg.size())
    return;
  if (engine::Image* img = ShortComboNum.Get()) img->gameObject().SetActive(false);
  if (engine::Image* mul = LongComboMulLogo.Get()) mul->gameObject().SetActive(true);
  if (slot < 0 || static_cast<size_t>(slot) >= LongComboNumList.size()) return;
  engine::Image* img = LongComboNumList[static_cast<size_t>(slot)].Get();
  if (!img) return;
  img->gameObject().SetActive(true);
  SetSprite(img, ui->LongCombo[static_cast<size_t>(digit)]);
  if (img->transform().childCount() > 0)
    SetSprite(img->transform().GetChild(0)->gameObject().GetComponent<engine::Image>(),
              ui->LongComboBg[static_cast<size_t>(digit)]);
}

void ComboTipLogic::Update() {
  if (!canAnimHide) return;
  curTime += engine::Time::deltaTime();
  if (curTime >= hideTime) {
    canAnimHide = false;
    gameObject().SetActive(false);
  }
}
