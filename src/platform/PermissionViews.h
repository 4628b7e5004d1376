#pragma once
// The two permission pop-ups of the home pop-up queue.
//
// PushNoticeViewLogic asks the player to switch notifications on. Yes asks the platform and leaves the
// view open; the answer is read when the app next comes back to the foreground: granted pays the
// notification reward once in the life of the save (the profile's flag) and closes the view, refused
// only closes it. NOTICE_SET_UPDATE_EVENT goes out on every return while it is open.
//
// PrivacyTrackViewLogic asks for the tracking permission; the native answer comes back through
// "SDKMessenger" (PRIVACY_SET_UPDATE_EVENT): only the text "true" pays the tracking reward. Every step
// is reported as one "g_jurisdiction" event.
//
// Opened by the queue (isAutoPop), both raise MAIN_AUTO_POP_SHOW when they close.
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class PushNoticeViewData : public Orv::ViewData {
 public:
  int state = 0;
  bool isAutoPop = false;
};

class PrivacyTrackViewData : public Orv::ViewData {
 public:
  int state = 0;
  bool isAutoPop = false;
};

// What the two pop-ups share: the elements, the texts, the enter and exit and the queue's hooks.
class PermissionViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
 public:
  engine::Handle<engine::Image> GrayBg, ContentNode, CommonBgUI1, ImgIconReward, ImgTipBg, ImgTipIcon;
  engine::Handle<engine::Text> TitleTxt, LaterBtnText, YesBtnText, InfoText, TextTip;
  engine::Handle<engine::Button> CloseBtn, LaterBtn, YesBtn;
  engine::Handle<engine::GameObject> TipNode;

  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  virtual void OnClickYes() = 0;
  virtual void OnClickLater() = 0;
  virtual void OnClickClose() = 0;

 protected:
  void SetTexts(const char* title, const char* info);
  // Raised on exit when the queue opened the view.
  static void NextPopUp(bool isAutoPop);
};

class PushNoticeViewLogic : public PermissionViewLogic {
  YELVO_PREFAB_PATH("Prefab/Platform/PushNoticeView")

 public:
  std::shared_ptr<PushNoticeViewData> Data;
  engine::Handle<engine::Button> NoticeBtn;
  engine::Handle<engine::Text> RewardText;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  // The app is back in the foreground.
  void OnForeground();
  // A focus hook for variants; nothing here.
  virtual void OnFocusChanged(bool focus) { (void)focus; }

  void OnClickYes() override;
  void OnClickLater() override { CloseViewAin(); }
  void OnClickClose() override { CloseViewAin(); }

  YELVO_FIELDS(PushNoticeViewLogic, Orv::BaseViewLogic, GrayBg, ContentNode, CommonBgUI1, TitleTxt, CloseBtn, ImgIconReward,
               LaterBtn, LaterBtnText, YesBtn, YesBtnText, NoticeBtn, RewardText, InfoText, TipNode, ImgTipBg, ImgTipIcon,
               TextTip)

 private:
  // The tip row names what saying yes pays: the configured reward's picture and its count.
  void ShowRewardTip();
  bool closing_ = false;
};

class PrivacyTrackViewLogic : public PermissionViewLogic {
  YELVO_PREFAB_PATH("Prefab/Platform/PrivacyTrackView")

 public:
  std::shared_ptr<PrivacyTrackViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnPrivacyAnswer(int tag, const engine::EventData& data);

  void OnClickYes() override;
  void OnClickLater() override;
  void OnClickClose() override;

  // One "g_jurisdiction" event: {key: value}.
  static void Report(const char* key, int value);

  YELVO_FIELDS(PrivacyTrackViewLogic, Orv::BaseViewLogic, GrayBg, ContentNode, CommonBgUI1, TitleTxt, CloseBtn, ImgIconReward,
               LaterBtn, LaterBtnText, YesBtn, YesBtnText, InfoText, TipNode, ImgTipBg, ImgTipIcon, TextTip)

 private:
  bool answered_ = false;
};
