/*
 * Plays a task's message chat line by line. A partner's line runs through PlayMsgWait (typing
 * dots) and PlayMsg (the bubble); a player's line is typed into the input box by Update, waits for
 * the send button and then flies into the chat. sendState tells PlayMsg which step of a player's
 * line is due, and curMsgIdx names the next line to show, advancing only in SetTalkContent.
 * PlayMsg(true, ...) moves on to the next line, PlayMsg(false, ...) carries out the current one.
 * After the last line the view closes itself.
 */
#include "tasks/msgstory/MsgStoryViewLogic.h"

#include <algorithm>
#include <cmath>

#include "boot/res/SpriteSearch.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/tween/Tweens.h"
#include "home/TopUIViewLogic.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "story/VxStoryAutoRun.h"
#include "story/views/StoryTools.h"
#include "tasks/MsgStoryModel.h"
#include "tasks/MsgStoryVO.h"
#include "tasks/album/IAlbumCharacterVO.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

namespace {

constexpr const char* kOpenSound = "sound_plot_Msg_kaiqi";
constexpr const char* kSendSound = "sound_plot_Msg_fasong";

engine::RectTransform* RectOf(const engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(&c->transform()) : nullptr;
}

// Gives the graphics under root the same alpha, replacing whatever each had before.
void SetAlpha(engine::GameObject& root, float a) {
  std::vector<engine::Graphic*> graphics;
  root.GetComponentsInChildren(graphics, true);
  for (engine::Graphic* g : graphics) {
    engine::Color c = g->color;
    c.a = a;
    g->color = c;
  }
}

}  // namespace

// The chat's timed steps are scheduled here as actions owned by this view; only the exit delay
// uses a tween instead.
void MsgStoryViewLogic::After(float seconds, const char* key, std::function<void()> step) {
  Schedule(Orv::ScheduleAction::Owned(this, key, [step = std::move(step)](float) { step(); }), seconds, 1, -1);
}

void MsgStoryViewLogic::OnEnter() {
  const auto data = GetViewData<MsgStoryViewData>();
  taskId = data ? data->TaskID : 0;
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), false);
  // Resets the content height to zero, as addItem places each row by the height gathered so far.
  UpdateScorllContent(0, false);
  ClearInput();
  msgVoList.clear();
  // The lines are copied, so the chat works on its own list from here on.
  for (const MsgStoryVO* line : ObjectManager::Instance().msgStoryModel->GetMsgStroyVOListById(taskId))
    msgVoList.push_back(*line);
  curMsgIdx = 0;
  if (msgVoList.empty()) {
    // A task without lines has nothing to play: touches are blocked and the view closes after a
    // short wait, with initView skipped.
    Orv::ViewManager::Instance().SetTouchMaskVisible(true);
    After(kEmptyClose, "MsgStoryViewLogic.Empty", [this] { CloseViewAin(); });
    return;
  }
  initView();
}

void MsgStoryViewLogic::initView() {
  NativeManager* native = SDKManager::Instance().nativeManager.get();
  if (engine::GameObject* net = ImgTopLeft.Get()) net->SetActive(native && native->GetNetWorkStatus() != 0);
  const int battery = native ? native->GetBatteryLevel() : 0;
  if (engine::Text* t = TextBattery.Get()) t->text = std::to_string(battery) + "%";
  if (engine::Image* bar = ImgTopRightIcon.Get()) {
    engine::Vector3 s = bar->transform().localScale();
    // The bar's x scale is the charge as a share of 1, so 75 percent gives 0.75. Without the
    // native manager the charge reads 0.
    s.x = static_cast<float>(battery) / 100.0f;
    bar->transform().set_localScale(s);
  }
  if (const IAlbumCharacterVO* partner = ObjectManager::Instance().msgStoryModel->GetAlbumCharacterVO(taskId)) {
    auto setSprite = [this](engine::Image* image, const std::string& name) {
      if (!image || name.empty()) return;
      if (const auto atlas = SpriteSearch::GetSpriteDepend(name)) SetImageSprite(image, name, *atlas);
    };
    setSprite(ImgHeadBg.Get(), partner->PicPortrait + "_bg");
    setSprite(ImgHead.Get(), partner->PicPortrait);
    if (engine::Text* t = TextHeadName.Get(); t && !partner->EnName.empty())
      t->text = LocalizedLang::GetUIValueByKey(partner->EnName) + "\n<size=20>" +
                LocalizedLang::GetUIValueByKey(partner->Signature) + "</size>";
  }
  SetSend(false);
}

// Returns the clip's length in seconds, or 0 when the animation or the clip is missing. Callers
// take 0 to mean that there is nothing to wait for.
float MsgStoryViewLogic::PlayClip(const char* clip) {
  engine::Animation* anim = Anim.Get();
  engine::AnimationClip* c = anim ? anim->GetClip(clip) : nullptr;
  if (!c) return 0;
  anim->Play(clip);
  return c->length;
}

void MsgStoryViewLogic::EnterAnimation(engine::Action done) {
  Orv::AudioManager::Instance().PlayEffect(kOpenSound);
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  // The chat starts only once the opening clip is over, and touches stay blocked until then.
  auto opened = [this, done] {
    done();
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    StartChat();
  };
  const float length = PlayClip(kOpenClip);
  if (length <= 0) {
    opened();
    return;
  }
  After(length, "MsgStoryViewLogic.Opened", opened);
}

// A partner's first line begins with the typing dots. A player's first line goes straight to
// PlayMsg, which shows it without typing or sending.
void MsgStoryViewLogic::StartChat() {
  if (msgVoList.empty()) return;
  if (!msgVoList.front().IsPlayer()) {
    sendState = MsgStorySendState::DEFAULT;
    PlayMsgWait();
  } else {
    sendState = MsgStorySendState::ANIM_PLAY;
    PlayMsg(false, 0);
  }
}

void MsgStoryViewLogic::ExitAnimation(engine::Action done) {
  Orv::AudioManager::Instance().PlayEffect(kOpenSound);
  const float length = PlayClip(kOverClip);
  // Without a closing clip done is called at once, so the view can still finish closing.
  if (length <= 0) {
    done();
    return;
  }
  tw::DelayedCall(length, done, true);
}

void MsgStoryViewLogic::OnExit() {
  TopUIViewLogic::PopSub(&gameObject());
  engine::Debug::Log("MsgStoryView: the chat of task " + std::to_string(taskId) + " closes after " +
                     std::to_string(curMsgIdx) + " of " + std::to_string(msgVoList.size()) + " lines");
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MSG_EXIT_EVENT);
  BaseViewLogic::OnExit();
}

// Returns null when the template or the content is missing; callers have to check.
MsgStoryItemLogic* MsgStoryViewLogic::addItem(const MsgStoryItemData& data) {
  MsgStoryItemLogic* tpl = ItemTemplate.Get();
  engine::RectTransform* content = Content.Get();
  if (!tpl || !content) return nullptr;
  engine::GameObject& go = engine::Instantiate(tpl->gameObject(), content);
  go.SetActive(true);
  auto* item = go.GetComponent<MsgStoryItemLogic>();
  item->init(&data);
  // The position is set after init, which resets it to zero, and before the height grows: with 300
  // units of rows so far, the new row's top lies at -300.
  if (auto* rect = RectOf(item)) rect->set_anchoredPosition({0, -contentHeight});
  UpdateScorllContent(item->GetItemHeight(), true);
  return item;
}

// With isAdd the height is a change and may be negative, which is how the typing dots are taken
// out again; without it, the height replaces the total.
void MsgStoryViewLogic::UpdateScorllContent(float height, bool isAdd) {
  contentHeight = isAdd ? contentHeight + height : height;
  if (engine::RectTransform* content = Content.Get()) {
    engine::Vector2 size = content->sizeDelta();
    size.y = contentHeight;
    content->set_sizeDelta(size);
  }
}

// Scrolls so that the last row meets the window's foot: content 900 high in a window of 700 moves
// to y = 200. Content that fits is not moved.
void MsgStoryViewLogic::MoveContent(bool isAction, float time) {
  engine::RectTransform* content = Content.Get();
  engine::RectTransform* window = ContentNode.Get();
  if (!content || !window) return;
  const float windowHeight = window->rect().height;
  if (contentHeight <= windowHeight) return;
  const float y = contentHeight - windowHeight;
  // An earlier scroll that is still running would pull the content back to its old target.
  tw::Kill(*content);
  if (isAction) {
    tw::DOAnchorPosY(*content, y, time).SetEase(tw::Ease::OutCubic);
  } else {
    content->set_anchoredPosition({content->anchoredPosition().x, y});
  }
}

// Adds the current line's bubble and advances curMsgIdx, so after this call the index already
// names the next line. The index advances even if no bubble could be made, which keeps the chat
// from stalling.
MsgStoryItemLogic* MsgStoryViewLogic::SetTalkContent(const MsgStoryVO& line, bool isSend) {
  ++curMsgIdx;
  MsgStoryItemData data;
  data.msgType = MsgStoryType::DEFAULT;
  data.msgData = line;
  MsgStoryItemLogic* item = addItem(data);
  if (item) msgItemList.push_back(item);
  // A sent line is scrolled by the caller instead, at once, because its flight needs the bubble's
  // final position.
  if (!isSend) MoveContent(true, 0.5f);
  Orv::AudioManager::Instance().PlayEffect(kSendSound);
  return item;
}

// Shows the dots for the line's DialogTime, then replaces them with the line's bubble. curMsgIdx
// does not move here, so PlayMsg finds the same line.
void MsgStoryViewLogic::PlayMsgWait() {
  sendState = MsgStorySendState::DEFAULT;
  SetSend(false);
  if (curMsgIdx >= msgVoList.size()) return;
  const MsgStoryVO line = msgVoList[curMsgIdx];
  MsgStoryItemData data;
  data.msgType = MsgStoryType::WAIT;
  data.msgData = line;
  MsgStoryItemLogic* dots = addItem(data);
  if (dots) msgItemList.push_back(dots);
  ClearInput();
  MoveContent(true, 0.1f);
  After(line.DialogTime, "MsgStoryViewLogic.Typed", [this] {
    if (!msgItemList.empty()) {
      MsgStoryItemLogic* last = msgItemList.back().Get();
      if (last) {
        // The dots' height is taken off before they are destroyed, so the real bubble takes the
        // very place where they stood.
        UpdateScorllContent(-last->GetItemHeight(), true);
        engine::DestroyImmediate(&last->gameObject());
      }
      msgItemList.pop_back();
    }
    PlayMsg(false, 0);
  });
}

void MsgStoryViewLogic::PlayMsg(bool isNext, float delay) {
  // Reached after the last line has been shown. The wait before closing is kLastLineClose, not
  // that line's DialogTime.
  if (curMsgIdx >= msgVoList.size()) {
    ClearInput();
    After(kLastLineClose, "MsgStoryViewLogic.Done", [this] { CloseViewAin(); });
    return;
  }
  const MsgStoryVO line = msgVoList[curMsgIdx];
  // Only picks the next step: a player's line is started by a second call at once, a partner's
  // line gets its dots after the delay.
  if (isNext) {
    if (line.IsPlayer()) {
      sendState = MsgStorySendState::ANIM_PLAY;
      PlayMsg(false, 0);
    } else {
      sendState = MsgStorySendState::DEFAULT;
      After(delay, "MsgStoryViewLogic.Next", [this] { PlayMsgWait(); });
    }
    return;
  }
  if (engine::Image* img = SendImg.Get()) img->gameObject().SetActive(false);
  // Partner lines, and the very first line whoever speaks it, appear directly without the input
  // box. Their DialogTime then becomes the pause before what follows.
  if (curMsgIdx == 0 || !line.IsPlayer()) {
    SetSend(false);
    ClearInput();
    SetTalkContent(line, false);
    PlayMsg(true, line.DialogTime);
  } else if (sendState == MsgStorySendState::SEND_TEXT) {
    sendState = MsgStorySendState::DEFAULT;
    SetSend(false);
    ClearInput();
    // The flight starts where the reply stood in the input box.
    engine::RectTransform* from = TextProSend.Get() ? RectOf(TextProSend.Get()) : nullptr;
    const engine::Vector3 start = from ? from->position() : engine::Vector3{};
    MsgStoryItemLogic* real = SetTalkContent(line, true);
    // Scrolls without a tween, so that the bubble's position read below as the flight's target is
    // already final.
    MoveContent(false, 0);
    engine::RectTransform* realBubble = real ? real->BubbleRect() : nullptr;
    // The real bubble takes up its place unseen while the copy flies there.
    if (real) SetAlpha(real->gameObject(), 0);
    MsgStoryItemLogic* tpl = ItemTemplate.Get();
    engine::Image* back = GrayBg.Get();
    if (real && realBubble && tpl && back) {
      // The layout has to be brought up to date before positions are read from it.
      engine::Canvas::ForceUpdateCanvases();
      engine::GameObject& copyGo = engine::Instantiate(tpl->gameObject(), &back->transform());
      copyGo.SetActive(true);
      // The backdrop is drawn before the phone; the copy keeps the backdrop's coordinates but sorts just
      // above this view so that it flies over the phone.
      if (const engine::Canvas* own = engine::Canvas::Of(gameObject())) {
        const engine::Canvas* root = own->sortingRoot();
        engine::Canvas& above = copyGo.AddComponent<engine::Canvas>();
        above.overrideSorting = true;
        above.sortingLayerName = root->sortingLayerName;
        above.sortingOrder = root->sortingOrder + 1;
      }
      auto* copy = copyGo.GetComponent<MsgStoryItemLogic>();
      MsgStoryItemData data;
      // The type is left at DEFAULT, since init works out text or picture from the line.
      data.msgData = line;
      copy->init(&data);
      engine::RectTransform* flying = copy->BubbleRect();
      const engine::Vector3 target = realBubble->position();
      if (flying) {
        flying->set_position(start);
        SetAlpha(copyGo, 0);
        tw::DOMove(*flying, target, kFlight).SetEase(tw::Ease::OutCubic);
        tw::DOFadeGraphicsUnder(copyGo, 1, kFlight);
      }
      // Both objects may be gone when the flight ends, so the step holds them by handle.
      engine::Handle<engine::GameObject> copyHandle(&copyGo);
      engine::Handle<MsgStoryItemLogic> realHandle(real);
      const float time = line.DialogTime;
      After(kFlight, "MsgStoryViewLogic.Sent", [this, copyHandle, realHandle, time] {
        // The copy has landed on the real bubble, which now becomes visible in its place.
        if (MsgStoryItemLogic* r = realHandle.Get()) SetAlpha(r->gameObject(), 1);
        if (engine::GameObject* c = copyHandle.Get()) engine::DestroyImmediate(c);
        PlayMsg(true, time);
      });
    } else {
      // No flight is possible, so the hidden bubble is shown at once and the chat goes on.
      if (real) SetAlpha(real->gameObject(), 1);
      PlayMsg(true, line.DialogTime);
    }
  } else if (sendState == MsgStorySendState::ANIM_END && !line.IsPicture()) {
    // Reached when send is pressed during typing: typing stops and the whole text appears. It
    // takes another press to send it.
    typed_ = -1;
    UpdateSendText(StoryTools::ParseDialogText(line.ContentKey));
    AskAutoRun();
  } else if (line.IsPicture()) {
    // A picture is not typed: after the pause it appears in the input box, ready to send, hence
    // ANIM_END straight away.
    After(line.DialogTime, "MsgStoryViewLogic.Picture", [this, line] {
      SetSend(true);
      if (engine::Image* img = SendImg.Get()) {
        const auto atlas = SpriteSearch::GetSpriteDepend(line.ContentKey);
        if (atlas && SetImageSprite(img, line.ContentKey, *atlas)) img->SetNativeSize();
        img->gameObject().SetActive(true);
        if (auto* rect = RectOf(img)) rect->set_anchoredPosition({10, 10});
      }
      sendState = MsgStorySendState::ANIM_END;
      AskAutoRun();
    });
  } else {
    After(line.DialogTime, "MsgStoryViewLogic.Type", [this] {
      // The button is enabled while the text is still being typed, so that a press can complete it
      // early.
      SetSend(true);
      sendState = MsgStorySendState::ANIM_PLAY;
      PlayMsgAnim();
    });
  }
}

// Only prepares the typing; setting typed_ to 0 makes Update advance it frame by frame.
void MsgStoryViewLogic::PlayMsgAnim() {
  if (curMsgIdx >= msgVoList.size()) return;
  const MsgStoryVO& line = msgVoList[curMsgIdx];
  typingText_ = StoryTools::ParseDialogText(line.ContentKey);
  typingTime_ = line.DialogTime;
  typed_ = 0;
  if (engine::Text* t = TextProSend.Get()) t->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  UpdateSendText("");
}

void MsgStoryViewLogic::Update() {
  // typed_ is the time spent typing in seconds, and a negative value means that nothing is being
  // typed.
  if (typed_ < 0) return;
  typed_ += engine::Time::deltaTime();
  const size_t length = StoryTools::VisibleLength(typingText_);
  // The share of time passed gives the share of visible characters: 0.5 of 2 seconds with 20
  // characters gives 5. A typing time of zero completes the text on the first update.
  const float share = typingTime_ > 0 ? typed_ / typingTime_ : 1.0f;
  // The small addition keeps float rounding from dropping a character when the product falls just
  // under a whole number.
  const auto count = static_cast<size_t>(std::floor(share * static_cast<float>(length) + 1e-4f));
  if (count >= length) {
    typed_ = -1;
    UpdateSendText(typingText_);
    // This must be set before auto run is asked: its press sends the reply only from ANIM_END, and
    // from another state it would merely complete the text.
    sendState = MsgStorySendState::ANIM_END;
    AskAutoRun();
    return;
  }
  UpdateSendText(StoryTools::TypedPrefix(typingText_, count));
}

void MsgStoryViewLogic::UpdateSendText(const std::string& text) {
  engine::Text* t = TextProSend.Get();
  if (!t) return;
  t->text = text;
  engine::RectTransform* rect = RectOf(t);
  engine::RectTransform* content = TextSendContent.Get();
  if (!rect || !content) return;
  const float height = t->GetPreferredSize(rect->rect().width).y;
  rect->set_sizeDelta({rect->sizeDelta().x, height});
  content->set_sizeDelta({content->sizeDelta().x, height});
  // The line keeps a margin from the box's top; a longer reply scrolls up until its last line keeps the
  // same margin from the box's foot.
  const auto* window = dynamic_cast<const engine::RectTransform*>(content->parent());
  // With a window 100 high and a margin of 10, a reply 95 high exceeds the free 80 by 15 and moves
  // to y = 5, leaving 10 below it; one 80 high or less stays at -10.
  const float over = window ? height - (window->rect().height - 2 * kReplyMargin) : 0;
  content->set_anchoredPosition({content->anchoredPosition().x, over > 0 ? over - kReplyMargin : -kReplyMargin});
}

void MsgStoryViewLogic::onClickSend() {
  if (msgVoList.empty()) return;
  engine::Button* btn = BtnSend.Get();
  // SetSend(false) disables the button as a reply leaves, so further presses do nothing until the
  // next reply is in the box.
  if (btn && !btn->interactable()) return;
  // The first press during typing completes the text; a press on a complete reply sends it.
  // PlayMsg acts on the state chosen here.
  sendState = sendState == MsgStorySendState::ANIM_END ? MsgStorySendState::SEND_TEXT : MsgStorySendState::ANIM_END;
  PlayMsg(false, 0);
}

void MsgStoryViewLogic::SetSend(bool enabled) {
  engine::Button* btn = BtnSend.Get();
  if (btn) btn->set_interactable(enabled);
  if (enabled) {
    PlayClip(kIdleClip);
  } else {
    // Stopping the clip can leave the button in the middle of a pulse, so its scale is put back by
    // hand.
    if (engine::Animation* anim = Anim.Get()) anim->Stop();
    if (btn) btn->transform().set_localScale({1, 1, 1});
  }
}

// Ends any typing as well; otherwise Update would write the old text back into the box.
void MsgStoryViewLogic::ClearInput() {
  typed_ = -1;
  UpdateSendText("");
  if (engine::Image* img = SendImg.Get()) img->gameObject().SetActive(false);
}

// Offers the send press to the story's auto run. The view may be closed or destroyed by the time
// the command runs, so both are checked before the press.
void MsgStoryViewLogic::AskAutoRun() {
  engine::Handle<MsgStoryViewLogic> self(this);
  VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::MSG_EVENT, [self] {
    if (MsgStoryViewLogic* v = self.Get(); v && !v->IsClosed()) v->onClickSend();
  });
}
