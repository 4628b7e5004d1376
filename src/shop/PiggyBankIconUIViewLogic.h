#pragma once
// The piggy bank's icon, on the home screen (parameter unset) and on the results screen (parameter 1):
// the bank's coins or its full state and its count-down. At home it first shows the coins before the last
// won level, then plays the coins that level added and the new total. Hides itself when the bank closes or
// its time runs out; a tap opens the offer.
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"
#include "ui/AniButton.h"

class PiggyBankIconUIViewLogic : public MainUIButtonLogic {
 public:
  static constexpr const char* kShakeClip = "ui_PiggyBankIconUIView_shake_ani";
  static constexpr const char* kFullClip = "ui_PiggyBankIconUIView_full_ani";

  engine::Handle<engine::Image> GoldImgIcon;
  engine::Handle<engine::GameObject> PigCollect, PigFull, CoinNumGroup;
  engine::Handle<engine::Text> CurPBCoinNumText, FullNumText, AddCoinText, CountTimeText;
  engine::Handle<engine::Animation> addAnim, FullAnim;
  engine::Handle<Orv::AniButton> Btn;
  bool isPlayCollect = false;

  void init() override;
  void InitPigShow();
  void UpdateUserCurPBCoinShow();
  void PlayAddCoinText();
  void UpdateSurplusTime();
  void OnClickUI();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  YELVO_FIELDS(PiggyBankIconUIViewLogic, MainUIButtonLogic, GoldImgIcon, PigCollect, PigFull, CoinNumGroup,
               CurPBCoinNumText, FullNumText, AddCoinText, CountTimeText, addAnim, FullAnim, Btn)

 private:
  bool counting_ = false;  // shown once (`init`): the count-down has a bank to follow
  // The shake clip at its last frame, stopped: the icon's resting pose.
  void RestOnShakeEnd();
  void OnTimer(int tag, const engine::EventData& data);
  void OnBankClosed(int tag, const engine::EventData& data);
};
