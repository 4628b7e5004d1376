#pragma once
// The title screen of the main build. While the loading queue runs it shows the background, the logo,
// the bar and rotating tips; when loading has finished it scrolls the background up to the town,
// reveals the play, notice and Facebook buttons and the update and notice pop-ups. Play enters the
// game: the intro video on the first run, then the first level behind the scene-switch overlay while
// the first story is due, else the town (ENTER_TOWN). The screen closes itself then and is not opened
// again in the run.
#include <memory>
#include <string>

#include "boot/LoadingViewLogic.h"
#include "engine/anim/Animation.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/AniButton.h"

class LoadingMainViewLogic : public LoadingViewLogic {
  YELVO_PREFAB_PATH("Prefab/Loading/LoadingMainView")

 public:
  // ---- set in the layout
  engine::Handle<engine::RectTransform> BgSizeIos;
  engine::Handle<engine::skeletal::SkeletonGraphic> BgSpine;
  engine::Handle<engine::skeletal::SkeletonGraphic> LogoSpine;
  engine::Handle<engine::RectTransform> BgPanelNode;
  engine::Handle<engine::Text> Version;
  engine::Handle<engine::GameObject> loginBtn;
  engine::Handle<engine::GameObject> facebookBtn;
  engine::Handle<engine::Text> lbFacebookLogin;
  engine::Handle<engine::Animation> BgCloudAni;
  engine::Handle<engine::Animation> LogoAni;
  engine::Handle<engine::RectTransform> SetNodePos;
  engine::Handle<Orv::AniButton> SetBtnNode;
  engine::Handle<engine::RectTransform> NoticeNodePos;
  engine::Handle<Orv::AniButton> NoticeBtnNode;
  engine::Handle<engine::Text> playBtnText;
  engine::Handle<engine::GameObject> BackScreen;
  engine::Handle<engine::GameObject> SpineNode;
  engine::Handle<engine::Text> TipsRandomLab;
  engine::Handle<engine::RectTransform> shatan;

  // ---- state
  float scale_ = 1;
  bool mIsIos = false;
  float m_MoveY = 0;
  float m_BaseY = 0;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override {
    (void)tag;
    (void)data;
  }
  bool OnBackPressed() override;
  void LoadFinish() override;
  void UpdateLocalized(int tag, const engine::EventData& data) override;

  // ---- bound in the layout
  void EnterGame();
  void OnClickNoticeBack();
  void OnClickFacebook();

  // ---- event listeners
  void EventRandomTips(int tag, const engine::EventData& data);
  void OnCGExit(int tag, const engine::EventData& data);
  void UpdateFacebookBtn(int tag, const engine::EventData& data);
  void EventVersionUpdate(int tag, const engine::EventData& data);

  void EnterLogic();
  // "g_loading_enter" with the step.
  static void EnterLogEvent(int step);
  // The tip number drawn from the "Loadingtips" constant ("a|b", both ends included); 1 without one.
  static int DrawTipNumber();
  // The margin sum of the native display margins ("top/left/bottom/right"): first plus third.
  static float MarginSum(const std::string& margins);
  // The scroll's travel for the current panel and screen.
  float ScrollTravel(float marginSum) const;

  YELVO_FIELDS(LoadingMainViewLogic, LoadingViewLogic, BgSizeIos, BgSpine, LogoSpine, BgPanelNode, Version, loginBtn,
               facebookBtn, lbFacebookLogin, BgCloudAni, LogoAni, SetNodePos, SetBtnNode, NoticeNodePos,
               NoticeBtnNode, playBtnText, BackScreen, SpineNode, TipsRandomLab, shatan)

 private:
  void ShowRandomTip();
  void StopTips();
  void Reveal();
  void FadeIn(engine::GameObject* obj, float seconds);

  bool entering_ = false;  // the play path has started (the Facebook answer and a play click both lead here)
  bool entered_ = false;   // EnterLogic ran
};
