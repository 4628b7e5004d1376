#pragma once
// A chat on a phone inside a task story: a full-screen pop-up with the partner's portrait, name and motto,
// the phone's network and battery, the conversation as a scrolling list of bubbles and an input field
// with a send button. The partner's lines appear after a typing indicator; the player's lines type
// themselves into the input field and are sent with the send button (a press during typing completes the
// text, the next one sends it), the sent bubble flying from the input into the list. 2.3 s after the
// last line the view closes and raises MSG_EXIT_EVENT, which resumes the paused story; a task without
// lines closes after 0.5 s. Nothing is saved: each opening plays the whole chat. Main thread only; every
// wait is a timer of the view, so closing it drops the pending steps.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tasks/msgstory/MsgStoryItemLogic.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class MsgStoryVO;

enum class MsgStorySendState : int { DEFAULT = 0, ANIM_PLAY = 1, ANIM_END = 2, SEND_TEXT = 3 };

class MsgStoryViewData : public Orv::ViewData {
 public:
  int32_t TaskID = 0;
};

class MsgStoryViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Task/MsgStoryView")

  static constexpr const char* kOpenClip = "ui_MsgStoryView_open_ani";
  static constexpr const char* kOverClip = "ui_MsgStoryView_over_ani";
  static constexpr const char* kIdleClip = "ui_MsgStoryView_idle_ani";
  static constexpr float kEmptyClose = 0.5f;
  static constexpr float kLastLineClose = 2.3f;
  static constexpr float kFlight = 0.166f;

  engine::Handle<engine::Animation> Anim;
  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::RectTransform> ContentNode;
  engine::Handle<engine::RectTransform> Content;
  engine::Handle<engine::Image> ImgHeadBg;
  engine::Handle<engine::Image> ImgHead;
  engine::Handle<engine::Text> TextHeadName;
  engine::Handle<engine::GameObject> ImgTopLeft;
  engine::Handle<engine::Text> TextBattery;
  engine::Handle<engine::Image> ImgTopRightIcon;
  engine::Handle<engine::Button> BtnSend;
  // Space between the typed reply and its box's edges.
  static constexpr float kReplyMargin = 12;
  engine::Handle<engine::RectTransform> TextSendContent;
  engine::Handle<engine::Text> TextProSend;
  engine::Handle<engine::Image> SendImg;
  engine::Handle<MsgStoryItemLogic> ItemTemplate;

  std::vector<engine::Handle<MsgStoryItemLogic>> msgItemList;
  std::vector<MsgStoryVO> msgVoList;
  size_t curMsgIdx = 0;
  int32_t taskId = 0;
  MsgStorySendState sendState = MsgStorySendState::DEFAULT;
  float contentHeight = 0;

  void OnEnter() override;
  void OnExit() override;
  void EnterAnimation(engine::Action done) override;
  void ExitAnimation(engine::Action done) override;
  void onClickSend();
  void onClickClose() {}

  YELVO_FIELDS(MsgStoryViewLogic, Orv::BaseViewLogic, Anim, GrayBg, ContentNode, Content, ImgHeadBg, ImgHead, TextHeadName,
               ImgTopLeft, TextBattery, ImgTopRightIcon, BtnSend, TextSendContent, TextProSend, SendImg, ItemTemplate)

 protected:
  void Update() override;

 private:
  void initView();
  void StartChat();
  MsgStoryItemLogic* addItem(const MsgStoryItemData& data);
  void UpdateScorllContent(float height, bool isAdd);
  void MoveContent(bool isAction, float time);
  MsgStoryItemLogic* SetTalkContent(const MsgStoryVO& line, bool isSend);
  void PlayMsgWait();
  void PlayMsg(bool isNext, float delay);
  void PlayMsgAnim();
  void UpdateSendText(const std::string& text);
  void SetSend(bool enabled);
  void ClearInput();
  void After(float seconds, const char* key, std::function<void()> step);
  void AskAutoRun();
  float PlayClip(const char* clip);

  // The input field's typing: the full text, the seconds typed so far and the typing time.
  std::string typingText_;
  float typed_ = -1;
  float typingTime_ = 0;
};
