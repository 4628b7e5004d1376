// The chat-message story on its layout, stepped at 0.1 s: the partner's typing indicator and bubble,
// the player's line waiting, typing into the input and sent in two presses, a picture line, the close
// 2.3 s after the last line with MSG_EXIT_EVENT, a chat without lines, the bubble sizes, and the bubbles
// as drawn (their text's margins read off a frame).
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>

#include "boot/res/ResMgr.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "player/LocalizedLang.h"
#include "support/UiCanvas.h"
#include "tasks/MsgStoryModel.h"
#include "tasks/album/IAlbumCharacterVO.h"
#include "tasks/msgstory/MsgStoryViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

constexpr int kTask = 901;
constexpr int kPartner = 2;

MsgStoryVO Line(int player, const std::string& key, float time, int type = 0) {
  MsgStoryVO vo;
  vo.TaskID = kTask;
  vo.DialogPlayer = player;
  vo.ContentKey = key;
  vo.DialogTime = time;
  vo.DialogType = type;
  return vo;
}

class MsgStoryViewTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Screen::SetSize(640, 1136);
    ResMgr::Instance().Init();
    GameConst::InitPackConfigData();
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
    Orv::ViewManager::Instance().InitViewManager(CreateMainUiSpace().canvas, nullptr);
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::MSG_EXIT_EVENT, Orv::EventListener::Forever([this](int, const engine::EventData&) { ++exits_; }, "test"));
  }
  void Lines(std::vector<MsgStoryVO> lines) { StoryDataManager::Instance().MsgStoryDataList.list = std::move(lines); }
  // Opens the chat and, unless told otherwise, steps through its opening clip, after which the
  // conversation begins.
  MsgStoryViewLogic* Open(int task = kTask, bool throughEntrance = true) {
    auto data = std::make_shared<MsgStoryViewData>();
    data->TaskID = task;
    engine::GameObject* go =
        Orv::ViewManager::Instance().ShowView<MsgStoryViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
    EXPECT_NE(go, nullptr);
    view_ = go ? engine::Handle<MsgStoryViewLogic>(go->GetComponent<MsgStoryViewLogic>()) : nullptr;
    if (view_.Get() && throughEntrance) {
      const int opening = ClipFrames(MsgStoryViewLogic::kOpenClip);
      EXPECT_LE(FramesUntil([&] { return !V().msgItemList.empty(); }, opening + 2), opening + 2)
          << "the conversation starts once the opening clip has played";
    }
    return view_.Get();
  }
  // Whole frames of 0.1 s covering a clip of the chat's layout (0 when the layout lacks it).
  int ClipFrames(const char* name) {
    engine::Animation* anim = view_.Get() ? V().Anim.Get() : nullptr;
    engine::AnimationClip* clip = anim ? anim->GetClip(name) : nullptr;
    return clip ? static_cast<int>(std::ceil(clip->length / 0.1f - 1e-4f)) : 0;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(0.1f);
      Step(1, 0.1f);
    }
  }
  // Frames of 0.1 s until the condition holds (at most `limit`; limit + 1 when it never did).
  template <class F>
  static int FramesUntil(F done, int limit = 100) {
    for (int n = 0; n <= limit; ++n) {
      if (done()) return n;
      Frames(1);
    }
    return limit + 1;
  }
  MsgStoryViewLogic& V() { return *view_.Get(); }
  std::vector<MsgStoryType> Bubbles() {
    std::vector<MsgStoryType> out;
    for (const auto& h : V().msgItemList) out.push_back(h.Get() ? h->nowType : MsgStoryType::DEFAULT);
    return out;
  }
  bool SendOn() { return V().BtnSend->interactable(); }

  // A case of the bubble tests: one line of text and its speaker.
  struct SpokenLine {
    const char* name;
    int player;
    std::string text;
  };
  // One text bubble of the speaker built from the chat's template in the conversation content.
  MsgStoryItemLogic* Bubble(int player, const std::string& text) {
    engine::GameObject& go = engine::Instantiate(V().ItemTemplate->gameObject(), &V().Content->gameObject().transform());
    go.SetActive(true);
    auto* item = go.GetComponent<MsgStoryItemLogic>();
    MsgStoryItemData data;
    data.msgData = Line(player, text, 1);
    item->init(&data);
    return item;
  }
  // The drawn part of a bubble in world units: the rectangle of the image that draws it (the bubble's own,
  // or the first drawn image inside it) less that picture's clear rows at the foot.
  struct Drawn {
    float top, bottom;
  };
  static Drawn DrawnPart(const MsgStoryItemLogic& item) {
    const engine::Image* shown = nullptr;
    for (const engine::Image* im : {item.ImgLeft.Get(), item.ImgRight.Get(), item.TaklDot.Get()})
      if (im && im->gameObject().activeSelf()) shown = im;
    EXPECT_NE(shown, nullptr);
    if (shown && !shown->enabled()) {
      std::vector<engine::Image*> inside;
      shown->gameObject().GetComponentsInChildren(inside);
      const auto drawn = std::find_if(inside.begin(), inside.end(), [](const engine::Image* im) { return im->enabled(); });
      shown = drawn == inside.end() ? nullptr : *drawn;
      EXPECT_NE(shown, nullptr) << "the bubble is drawn";
    }
    if (!shown) return {0, 0};
    engine::Vector3 c[4];
    dynamic_cast<const engine::RectTransform&>(shown->transform()).GetWorldCorners(c);
    float clear = 0;
    if (const engine::SpriteInfo* info = shown->sprite.info()) {
      auto picture = engine::Texture2D::FromFile(info->texture);
      EXPECT_NE(picture, nullptr) << info->texture;
      int rows = 0;
      for (int y = 0; picture && y < picture->height; ++y, ++rows) {  // rows from the foot up
        bool opaque = false;
        for (int x = 0; x < picture->width && !opaque; ++x) opaque = picture->GetPixel32(x, y).a > 0;
        if (opaque) break;
      }
      clear = picture ? static_cast<float>(rows) / picture->height : 0;
    }
    return {c[1].y, c[0].y + (c[1].y - c[0].y) * clear};
  }

  engine::Handle<MsgStoryViewLogic> view_;
  int exits_ = 0;
};

TEST_F(MsgStoryViewTest, AConversationPlaysLineByLineAndClosesBackIntoTheStory) {
  Lines({Line(kPartner, "Hi! Are you new on the island?", 1.0f), Line(0, "Yes, I just came in on the ferry.", 0.5f),
         Line(kPartner, "Welcome!", 0.3f)});
  ASSERT_NE(Open(), nullptr);
  using T = MsgStoryType;
  EXPECT_EQ(Bubbles(), (std::vector<T>{T::WAIT})) << "the partner types first";
  // Each wait in frames of 0.1 s: the indicator shows for the line's 1 s.
  EXPECT_NEAR(FramesUntil([&] { return Bubbles() == std::vector<T>{T::TEXT}; }), 10, 1);
  EXPECT_NE(V().msgItemList[0]->talkPlayer, 0);
  EXPECT_TRUE(V().msgItemList[0]->ImgLeft->gameObject().activeSelf()) << "the partner's bubble is on the left";
  EXPECT_FALSE(SendOn());

  EXPECT_NEAR(FramesUntil([&] { return SendOn(); }), 5, 1) << "the player's line waits its own time";
  EXPECT_EQ(V().sendState, MsgStorySendState::ANIM_PLAY);
  Frames(2);
  const std::string typing = V().TextProSend->text;
  EXPECT_FALSE(typing.empty());
  EXPECT_LT(typing.size(), std::string("Yes, I just came in on the ferry.").size()) << "typing over its time";

  V().onClickSend();
  EXPECT_EQ(V().TextProSend->text, "Yes, I just came in on the ferry.") << "a press during typing completes the text";
  EXPECT_EQ(V().sendState, MsgStorySendState::ANIM_END);
  EXPECT_EQ(V().msgItemList.size(), 1u) << "and sends nothing";
  V().onClickSend();
  ASSERT_EQ(V().msgItemList.size(), 2u) << "the second press sends";
  EXPECT_EQ(V().msgItemList[1]->talkPlayer, 0);
  EXPECT_TRUE(V().TextProSend->text.empty());
  EXPECT_FALSE(SendOn());
  EXPECT_FLOAT_EQ(V().msgItemList[1]->ImgRight->color.a, 0) << "hidden while its copy flies in";
  EXPECT_NEAR(FramesUntil([&] { return V().msgItemList[1]->ImgRight->color.a == 1; }), 2, 1);

  EXPECT_NEAR(FramesUntil([&] { return Bubbles().back() == T::WAIT; }), 5, 1)
      << "after the sent line's time the partner types";
  EXPECT_NEAR(FramesUntil([&] { return Bubbles() == std::vector<T>{T::TEXT, T::TEXT, T::TEXT}; }), 3, 1);
  EXPECT_EQ(exits_, 0);
  const int closing = ClipFrames(MsgStoryViewLogic::kOverClip);
  EXPECT_NEAR(FramesUntil([&] { return exits_ == 1; }), 23 + closing, 1)
      << "2.3 s pass after the last line, then the closing clip plays";
  EXPECT_EQ(view_.Get() == nullptr || V().IsClosed(), true);
}

// The copy of a sent bubble flies from the input to its place on the backdrop's coordinates; halfway it
// is drawn over the phone, not hidden behind it.
TEST_F(MsgStoryViewTest, ASentBubblesFlyingCopyIsDrawnOverThePhone) {
  Lines({Line(kPartner, "Hi!", 0.2f), Line(0, "Hello there.", 0.2f)});
  ASSERT_NE(Open(), nullptr);
  ASSERT_LE(FramesUntil([&] { return V().sendState == MsgStorySendState::ANIM_END; }, 30), 30);
  V().onClickSend();
  ASSERT_EQ(V().msgItemList.size(), 2u);
  Orv::TimeManager::Instance().Update(0.05f);
  Step(1, 0.05f);
  engine::Canvas::ForceUpdateCanvases();
  const engine::Transform* phone = V().transform().Find("Phone");
  ASSERT_NE(phone, nullptr);
  MsgStoryItemLogic* copy = nullptr;
  const engine::Transform& backdrop = V().GrayBg->transform();
  for (size_t i = 0; i < backdrop.childCount(); ++i)
    if (auto* item = backdrop.GetChild(i)->gameObject().GetComponent<MsgStoryItemLogic>()) copy = item;
  ASSERT_NE(copy, nullptr) << "the copy is in flight";
  // The bubble's frame may leave its drawing to a child (its body); the copy's face is what draws.
  const engine::Image* face = copy->ImgRight.Get();
  if (face && !face->enabled()) {
    std::vector<engine::Image*> inside;
    face->gameObject().GetComponentsInChildren(inside);
    const auto drawn = std::find_if(inside.begin(), inside.end(), [](const engine::Image* im) { return im->enabled(); });
    face = drawn == inside.end() ? nullptr : *drawn;
  }
  ASSERT_TRUE(face && face->isActiveAndEnabled());
  EXPECT_GT(face->color.a, 0) << "fading in";
  std::vector<engine::Graphic*> drawn;
  for (engine::Canvas* root : engine::Canvas::SortingRoots()) root->GetGraphicsInDrawOrder(drawn);
  size_t lastOfPhone = 0, copyAt = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i]->transform().IsChildOf(*phone)) lastOfPhone = i;
    if (drawn[i] == face) copyAt = i;
  }
  ASSERT_GT(lastOfPhone, 0u);
  EXPECT_GT(copyAt, lastOfPhone) << "the copy is drawn after every part of the phone";
}

TEST_F(MsgStoryViewTest, APlayersFirstLineShowsAtOnceAndAPictureWaitsInTheInput) {
  Lines({Line(0, "Look at this!", 0.2f), Line(0, "pic_photo_missing", 0.4f, MsgStoryVO::kPicture)});
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(V().msgItemList.size(), 1u) << "a first line of the player's needs no send";
  EXPECT_TRUE(V().msgItemList[0]->ImgRight->gameObject().activeSelf());
  Frames(3);
  EXPECT_FALSE(SendOn()) << "the picture waits its own time (the first line's is not waited again)";
  Frames(2);
  EXPECT_TRUE(SendOn());
  EXPECT_TRUE(V().SendImg->gameObject().activeSelf());
  EXPECT_EQ(V().sendState, MsgStorySendState::ANIM_END);
  V().onClickSend();
  ASSERT_EQ(V().msgItemList.size(), 2u);
  EXPECT_EQ(V().msgItemList[1]->nowType, MsgStoryType::IMAGE);
  EXPECT_FALSE(V().SendImg->gameObject().activeSelf());
}

TEST_F(MsgStoryViewTest, TwoPlayerLinesInARowEachWaitTheirOwnTimeAndAReopenedChatStartsOver) {
  constexpr int kNoAlbumRow = 5;  // a partner the album does not know: the header stays as laid out
  Lines({Line(kNoAlbumRow, "Hello?", 0.2f), Line(0, "One.", 0.3f), Line(0, "Two.", 0.6f)});
  ASSERT_NE(Open(), nullptr);
  ASSERT_LE(FramesUntil([&] { return SendOn(); }, 20), 20) << "the chat plays without a partner in the album";
  ASSERT_LE(FramesUntil([&] { return V().sendState == MsgStorySendState::ANIM_END; }, 10), 10);
  V().onClickSend();
  ASSERT_EQ(V().msgItemList.size(), 2u) << "a typed-out line goes with one press";
  // The sent bubble lands after 0.166 s, then the second line waits its own 0.6 s, not the first one's
  // 0.3 s again.
  EXPECT_NEAR(FramesUntil([&] { return V().msgItemList[1]->ImgRight->color.a == 1; }), 2, 1);
  EXPECT_NEAR(FramesUntil([&] { return SendOn(); }), 6, 1);
  EXPECT_EQ(V().curMsgIdx, 2u);

  // Closed in the middle of the typing: its pending steps go with it, and the story gets its exit.
  Orv::ViewManager::Instance().CloseView(&V().gameObject(), false);
  Frames(20);
  EXPECT_EQ(exits_, 1);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Bubbles(), (std::vector<MsgStoryType>{MsgStoryType::WAIT})) << "a second opening plays from the start";
  EXPECT_EQ(V().curMsgIdx, 0u);
}

TEST_F(MsgStoryViewTest, AChatWithoutLinesClosesAndGivesTheStoryBack) {
  Lines({Line(kPartner, "for another task", 1.0f)});
  ASSERT_NE(Open(kTask + 1, false), nullptr);
  const int closing = ClipFrames(MsgStoryViewLogic::kOverClip);
  Frames(4);
  EXPECT_EQ(exits_, 0);
  // Closed 0.5 s after opening; the exit is raised once the closing clip has played.
  Frames(1);
  EXPECT_NEAR(FramesUntil([&] { return exits_ == 1; }), closing, 1);
  EXPECT_EQ(exits_, 1);
  EXPECT_FALSE(Orv::ViewManager::Instance().touchMask->activeSelf());
}

TEST_F(MsgStoryViewTest, TheClipsOpenTheChatLightTheSendButtonAndCloseIt) {
  Lines({Line(kPartner, "Morning!", 0.3f), Line(0, "Morning.", 0.2f)});
  ASSERT_NE(Open(kTask, false), nullptr);
  engine::Animation* anim = V().Anim.Get();
  ASSERT_NE(anim, nullptr);
  for (const char* clip : {MsgStoryViewLogic::kOpenClip, MsgStoryViewLogic::kOverClip, MsgStoryViewLogic::kIdleClip}) {
    SCOPED_TRACE(clip);
    ASSERT_NE(anim->GetClip(clip), nullptr) << "the chat's layout carries the clip";
    EXPECT_GT(anim->GetClip(clip)->length, 0);
  }
  const int opening = ClipFrames(MsgStoryViewLogic::kOpenClip);
  ASSERT_GT(opening, 1);
  EXPECT_TRUE(anim->IsPlaying(MsgStoryViewLogic::kOpenClip));
  EXPECT_TRUE(Orv::ViewManager::Instance().touchMask->activeSelf()) << "touches wait for the opening";
  Frames(opening - 1);
  EXPECT_TRUE(V().msgItemList.empty()) << "the conversation waits for the opening clip";
  EXPECT_LE(FramesUntil([&] { return !V().msgItemList.empty(); }, 3), 2);
  EXPECT_EQ(Bubbles(), (std::vector<MsgStoryType>{MsgStoryType::WAIT}));
  EXPECT_FALSE(Orv::ViewManager::Instance().touchMask->activeSelf());

  // The pulse swells the button about its own middle: it does not seem to slide toward the input field.
  const auto middle = [&] {
    engine::Vector3 c[4];
    dynamic_cast<const engine::RectTransform&>(V().BtnSend->transform()).GetWorldCorners(c);
    return (c[0] + c[2]) * 0.5f;
  };
  const engine::Vector3 atRest = middle();
  ASSERT_LE(FramesUntil([&] { return SendOn(); }), 20);
  EXPECT_TRUE(anim->IsPlaying(MsgStoryViewLogic::kIdleClip)) << "the lit send button pulses";
  Frames(5);
  EXPECT_NE(V().BtnSend->transform().localScale().x, 1.0f);
  EXPECT_NEAR(middle().x, atRest.x, 1e-3f);
  EXPECT_NEAR(middle().y, atRest.y, 1e-3f);
  V().onClickSend();
  V().onClickSend();
  EXPECT_FALSE(anim->IsPlaying(MsgStoryViewLogic::kIdleClip)) << "a sent line stops the pulse";
  EXPECT_FLOAT_EQ(V().BtnSend->transform().localScale().x, 1.0f);

  ASSERT_LE(FramesUntil([&] { return anim->IsPlaying(MsgStoryViewLogic::kOverClip); }, 40), 40);
  EXPECT_EQ(exits_, 0) << "the story waits for the closing clip";
  EXPECT_NEAR(FramesUntil([&] { return exits_ == 1; }), ClipFrames(MsgStoryViewLogic::kOverClip), 1);
}

TEST_F(MsgStoryViewTest, BubblesFitTheirMeasuredTextWithinTheirLimits) {
  Lines({Line(kPartner, "x", 5.0f)});
  ASSERT_NE(Open(), nullptr);
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {{"one word", "Hi"},
               {"long", "The ferry runs twice a day from the mainland, once in the morning and once in the late "
                        "afternoon, and it is always late when it rains."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MsgStoryItemLogic* item = Bubble(kPartner, c.text);
    const engine::Vector2 size = dynamic_cast<engine::RectTransform&>(item->ImgLeft->transform()).sizeDelta();
    EXPECT_GE(size.x, 125);
    EXPECT_GE(size.y, 100);
    EXPECT_LE(size.x, 524 + 50);
    EXPECT_FLOAT_EQ(item->GetItemHeight(), size.y);
    EXPECT_EQ(size.x, std::floor(size.x)) << "whole units";
    if (c.text.size() > 40) {
      EXPECT_GT(size.y, 100) << "a long text wraps onto several rows";
    }
  }
}

// A bubble grown to its least height keeps its text in the middle of the drawn part, not at the top:
// both sides, a one-row line and a line of several rows.
TEST_F(MsgStoryViewTest, ABubblesTextSitsInTheMiddleOfItsDrawnPart) {
  Lines({Line(kPartner, "x", 5.0f)});
  ASSERT_NE(Open(), nullptr);
  const SpokenLine cases[] = {{"partner, one row", kPartner, "Hi!"},
               {"player, one row", 0, "Of course! I'll plant one right away."},
               {"player, several rows", 0,
                "The ferry runs twice a day from the mainland, once in the morning and once in the late "
                "afternoon, and it is always late when it rains."}};
  for (const SpokenLine& c : cases) {
    SCOPED_TRACE(c.name);
    MsgStoryItemLogic* item = Bubble(c.player, c.text);
    const engine::Text& text = *(c.player == 0 ? item->TextProRight.Get() : item->TextProLeft.Get());
    const engine::TextLayout& layout = text.GetLayout();
    ASSERT_FALSE(layout.lines.empty());
    engine::Vector3 corners[4];
    dynamic_cast<const engine::RectTransform&>(text.transform()).GetWorldCorners(corners);
    const float unit = (corners[1].y - corners[0].y) / dynamic_cast<const engine::RectTransform&>(text.transform()).rect().height;
    const float pivotY = (corners[0].y + corners[1].y) / 2;  // the text's pivot is its centre
    const float rowsTop = pivotY + layout.lines.front().top * unit;
    const float rowsBottom = pivotY + (layout.lines.back().top - layout.lines.back().height) * unit;
    const Drawn drawn = DrawnPart(*item);
    const float above = (drawn.top - rowsTop) / unit, below = (rowsBottom - drawn.bottom) / unit;
    EXPECT_GE(above, 8) << "a margin over the text";
    EXPECT_GE(below, 8) << "a margin under the text";
    EXPECT_NEAR(above, below, 8) << "the text sits in the middle, not high in the bubble";
    engine::Destroy(&item->gameObject());
  }
}

TEST_F(MsgStoryViewTest, TheHeaderShowsThePartnersFaceOnItsBackdrop) {
  Lines({Line(kPartner, "Hello", 1.0f)});
  ASSERT_NE(Open(), nullptr);
  engine::Image& face = *V().ImgHead.Get();
  engine::Image& backdrop = *V().ImgHeadBg.Get();
  EXPECT_EQ(face.sprite.name(), "ui_headPortrait_oren");
  EXPECT_EQ(backdrop.sprite.name(), "ui_headPortrait_oren_bg");
  EXPECT_TRUE(face.sprite.IsKnown());
  EXPECT_TRUE(face.isActiveAndEnabled());
  EXPECT_FLOAT_EQ(face.color.a, 1) << "the face is drawn, not only its backdrop";
  engine::Vector3 f[4], b[4];
  dynamic_cast<engine::RectTransform&>(face.transform()).GetWorldCorners(f);
  dynamic_cast<engine::RectTransform&>(backdrop.transform()).GetWorldCorners(b);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(f[i].x, b[i].x, 0.01f) << "corner " << i;
    EXPECT_NEAR(f[i].y, b[i].y, 0.01f) << "corner " << i;
  }
}

// The bubbles stack edge to edge; what keeps them apart is the clear strip at the foot of each bubble's
// picture. Measured on a played conversation: the partner's bubble, the player's, and the typing indicator.
TEST_F(MsgStoryViewTest, StackedBubblesStandApart) {
  Lines({Line(kPartner, "Hi! The square looks so bare.", 0.3f), Line(0, "On my way.", 0.2f),
         Line(kPartner, "You're the best!", 1.0f)});
  ASSERT_NE(Open(), nullptr);
  ASSERT_LE(FramesUntil([&] { return SendOn(); }), 20);
  V().onClickSend();
  V().onClickSend();
  using T = MsgStoryType;
  ASSERT_LE(FramesUntil([&] { return Bubbles() == std::vector<T>{T::TEXT, T::TEXT, T::WAIT}; }), 20);
  const float unit = [&] {
    engine::Vector3 c[4];
    auto& rt = dynamic_cast<engine::RectTransform&>(V().msgItemList[0]->ImgLeft->transform());
    rt.GetWorldCorners(c);
    return (c[1].y - c[0].y) / rt.sizeDelta().y;
  }();
  for (size_t i = 0; i + 1 < V().msgItemList.size(); ++i) {
    SCOPED_TRACE(i);
    const Drawn above = DrawnPart(*V().msgItemList[i].Get()), below = DrawnPart(*V().msgItemList[i + 1].Get());
    EXPECT_GE((above.bottom - below.top) / unit, 8) << "a clear gap between one bubble and the next";
    EXPECT_LE((above.bottom - below.top) / unit, 30) << "but the conversation still reads as one";
  }
}

TEST_F(MsgStoryViewTest, TheModelFindsTheTasksLinesAndItsPartner) {
  Lines({Line(0, "a", 1), Line(kPartner, "b", 1), Line(5, "c", 1)});
  StoryDataManager::Instance().MsgStoryDataList.list[2].TaskID = kTask + 1;
  MsgStoryModel& model = *ObjectManager::Instance().msgStoryModel;
  EXPECT_EQ(model.GetMsgStroyVOListById(kTask).size(), 2u);
  EXPECT_TRUE(model.GetMsgStroyVOListById(7).empty());
  const IAlbumCharacterVO* partner = model.GetAlbumCharacterVO(kTask);
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->CharacterID, kPartner) << "the first line that is not the player's names the partner";
  EXPECT_EQ(model.GetAlbumCharacterVO(kTask + 1), nullptr) << "no album row for that partner";
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// The reply box reads like a text field: its typed line keeps a margin from the box's top, and a reply
// longer than the box keeps the same margin under its last line as it scrolls.
TEST_F(MsgStoryViewTest, TheTypedReplyKeepsAMarginInsideItsBox) {
  auto box = [](const engine::Transform& t) {
    engine::Vector3 c[4];
    dynamic_cast<const engine::RectTransform&>(t).GetWorldCorners(c);
    return std::pair<float, float>{c[0].y, c[1].y};  // bottom, top
  };
  struct Case {
    const char* text;
    bool overflows;
  };
  for (const Case& c : {Case{"Of course! I'll plant some right away.", false},
                        Case{"One line, and a second line, and a third one, and a fourth, and a fifth that runs "
                             "on past the box's foot so the box must scroll to show the end of it.",
                             true}}) {
    SCOPED_TRACE(c.text);
    Lines({Line(kPartner, "Hello?", 0.2f), Line(0, c.text, 0.3f)});
    ASSERT_NE(Open(), nullptr);
    ASSERT_LE(FramesUntil([&] { return V().sendState == MsgStorySendState::ANIM_END; }, 600), 600);
    const auto& window = *V().TextSendContent->parent();
    const auto [windowBottom, windowTop] = box(window);
    const float unit = (windowTop - windowBottom) / dynamic_cast<const engine::RectTransform&>(window).rect().height;
    const auto [textBottom, textTop] = box(V().TextProSend->transform());
    if (!c.overflows) {
      EXPECT_GE((windowTop - textTop) / unit, 8) << "the line touches the box's top";
    } else {
      EXPECT_GE((textBottom - windowBottom) / unit, 8) << "the last line touches the box's foot";
      EXPECT_GT(textTop, windowTop) << "the reply scrolls up";
    }
    Orv::ViewManager::Instance().CloseView(&V().gameObject(), false);
    Frames(20);
  }
}


// Drawn and read back: a bubble's text stands in its drawn bubble with the same margins whatever its
// height: a one-row line in a bubble of the least height, a bubble of two rows, and tall bubbles of the
// widest width on both sides. The margins are counted in pixels from the bubble's drawn edge to the ink
// of its text (the frame is drawn at the design size, one pixel a unit).
TEST_F(MsgStoryViewTest, ABubblesTextKeepsEvenMarginsAtEveryHeight) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  Lines({Line(kPartner, "x", 50.0f)});
  ASSERT_NE(Open(), nullptr);
  for (size_t i = 0; i < V().Content->childCount(); ++i) V().Content->GetChild(i)->gameObject().SetActive(false);
  const SpokenLine cases[] = {{"partner, one row", kPartner, "Hey, glad you're here!"},
               {"player, two rows", 0, "Of course! I'll plant one right away, and a big one by the gate."},
               {"player, six rows", 0,
                "Of course! I'll plant one right away, and a second one beside it, and a third one by the fountain "
                "so the whole square gets shade, and a hedge along the quay, and a pear tree for the gulls."},
               {"partner, four rows", kPartner,
                "Wonderful, the square is going to be lovely: the benches get shade, the children get a tree to "
                "climb, and the gulls get a perch away from the fish stall."}};
  std::vector<MsgStoryItemLogic*> items;
  float y = 0;
  for (const SpokenLine& c : cases) {
    MsgStoryItemLogic* item = Bubble(c.player, c.text);
    dynamic_cast<engine::RectTransform&>(item->transform()).set_anchoredPosition({0, -y});
    y += item->GetItemHeight();
    items.push_back(item);
  }
  engine::Canvas::ForceUpdateCanvases();
  renderer->RenderFrame();
  std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  engine::Camera* camera = engine::GameObject::FindGlobal("UICamera")->GetComponent<engine::Camera>();
  auto pixels = [&](const engine::RectTransform& rt) {  // the pixel box of a rectangle: x0, y0, x1, y1
    engine::Vector3 c[4];
    rt.GetWorldCorners(c);
    const engine::Vector2 lo = engine::RectTransformUtility::WorldToScreenPoint(camera, c[0]);
    const engine::Vector2 hi = engine::RectTransformUtility::WorldToScreenPoint(camera, c[2]);
    return std::array<int, 4>{static_cast<int>(std::lround(lo.x)), static_cast<int>(std::lround(lo.y)),
                              static_cast<int>(std::lround(hi.x)) - 1, static_cast<int>(std::lround(hi.y)) - 1};
  };
  const std::array<int, 4> window = pixels(*V().ContentNode);
  struct Margins {
    int left, right, top, bottom;
  };
  std::vector<Margins> found;
  for (size_t k = 0; k < items.size(); ++k) {
    SCOPED_TRACE(cases[k].name);
    const MsgStoryItemLogic& item = *items[k];
    std::array<int, 4> box = pixels(dynamic_cast<const engine::RectTransform&>(
        (cases[k].player == 0 ? item.ImgRight.Get() : item.ImgLeft.Get())->transform()));
    ASSERT_GE(box[1], window[1]) << "the fixture's bubbles all fit the window";
    EXPECT_GE(box[0], window[0]) << "the window shows the whole bubble";
    EXPECT_LE(box[2], window[2]) << "the window shows the whole bubble";
    box[0] = std::max(box[0], window[0]), box[2] = std::min(box[2], window[2]);  // what the window shows
    // The bubble's colour is read near its top right corner; the text's ink is its dark pixels.
    const engine::Color32 body = frame->GetPixel32(box[2] - 2, box[3] - 2);
    int bx0 = INT_MAX, bx1 = INT_MIN, by0 = INT_MAX, by1 = INT_MIN, ix0 = INT_MAX, ix1 = INT_MIN, iy0 = INT_MAX,
        iy1 = INT_MIN;
    for (int py = box[1]; py <= box[3]; ++py)
      for (int px = box[0]; px <= box[2]; ++px) {
        const engine::Color32 p = frame->GetPixel32(px, py);
        if (std::abs(p.r - body.r) + std::abs(p.g - body.g) + std::abs(p.b - body.b) < 12) {
          bx0 = std::min(bx0, px), bx1 = std::max(bx1, px), by0 = std::min(by0, py), by1 = std::max(by1, py);
        } else if (0.299f * p.r + 0.587f * p.g + 0.114f * p.b < 110) {
          ix0 = std::min(ix0, px), ix1 = std::max(ix1, px), iy0 = std::min(iy0, py), iy1 = std::max(iy1, py);
        }
      }
    ASSERT_LT(ix0, ix1) << "the text is drawn";
    const Margins m{ix0 - bx0, bx1 - ix1, by1 - iy1, iy0 - by0};
    EXPECT_GE(m.left, 20);
    EXPECT_GE(m.right, 20);
    EXPECT_GE(m.top, 15);
    EXPECT_GE(m.bottom, 15);
    // Ink is not the text's line box: a row's capitals and its descenders leave a few pixels either way.
    EXPECT_NEAR(m.top, m.bottom, 6) << "the text stands in the middle of its bubble";
    found.push_back(m);
  }
  for (size_t k = 1; k < found.size(); ++k) {
    SCOPED_TRACE(cases[k].name);
    EXPECT_NEAR(found[k].left, found[0].left, 3) << "every bubble keeps the same side margin";
    if (k > 1) {
      EXPECT_NEAR(found[k].top, found[1].top, 2) << "a tall bubble keeps the margin of a short one";
    }
  }
}

}  // namespace
}  // namespace yelvo::test
