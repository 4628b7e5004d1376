#pragma once
// The combo tip: the big badge with the combo number shown for each step of a run (short pictures for
// 1 to 5, a multiplication sign and up to three digits from 6 on), its particles, sound and animation;
// it hides itself `hideTime` seconds after its last tip. A sub-view inside the level screen's layout.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "level/ComboTipsComponent.h"
#include "ui/BaseViewLogic.h"
#include "ui/ParticlePlayHelper.h"
#include "ui/ViewData.h"

class ComboTipData : public Orv::ViewData {};

class ComboTipLogic : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::Image> ComboImage;
  engine::Handle<engine::Image> ShortComboNum;
  engine::Handle<engine::Image> LongComboMulLogo;
  std::vector<engine::Handle<engine::Image>> LongComboNumList;
  std::shared_ptr<ComboTipData> Data;
  engine::Handle<Orv::ParticlePlayHelper> particleHelper;
  engine::Handle<ComboTipsComponent> uiComponent;
  bool canAnimHide = false;
  float curTime = 0;
  float hideTime = 3;

  void OnEnter() override;
  void Update() override;
  void UpdateView(int number);
  void SetNumber(int slot, int digit);
  // The digits a long number writes, slot by slot.
  static std::vector<int> Digits(int number);

  std::function<void(const std::string&)> playSound;

  YELVO_FIELDS(ComboTipLogic, Orv::BaseViewLogic, ComboImage, ShortComboNum, LongComboMulLogo, LongComboNumList, hideTime)

 private:
  void Play(const std::string& s);
  void SetSprite(engine::Image* img, const std::string& name);
};
