// The daily lucky wheel's screen at 60 frames a second: the turn, the stop window, the landing on the drawn
// slot, the pointer's ticks, the grants, the cached slot of a cut spin and closing once.
#include "minigames/wheel/WheelViewLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/AnalyticsModel.h"
#include "platform/NativeBridge.h"
#include "player/LocalizedLang.h"
#include "player/PlayerTest.h"
#include "skins/CosplayDataModel.h"
#include "support/EventCounter.h"
#include "support/FilmMark.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

constexpr float kFrame = 1.0f / 60;

class WheelViewLogicTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Prefab/Wheel/WheelView.json", text));
    Write("Prefab/Wheel/WheelView.json", text);
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Prefab/Common/TipView.json", text));
    Write("Prefab/Common/TipView.json", text);  // the no-video toast
    Constants({{"SpinType", "1"}});
    LoadTables();
    SetUpViews();
    engine::Random::Inject([this] {
      if (draws_.empty()) return 0u;
      const uint32_t r = draws_.front();
      draws_.erase(draws_.begin());
      return r;
    });
    Models().cosplayDataModel->SaveCosplaySlot(301, 1, true);  // building slot 301 unlocked: its skin 7 can be won
    WheelModel& m = Model();
    m.activityDataVo.activitySoleId = "9001";
    m.wheelDataVo.wheelTimeStamp = kNowSeconds * 1000;  // today: no day reset
    m.wheelItemVOList = {WheelVO("1;1001;50"), WheelVO("1;2002;1"), WheelVO("1;1004;5"), WheelVO("2;301;7"),
                         WheelVO("1;1001;10"), WheelVO("1;2001;1"), WheelVO("1;1004;2"), WheelVO("1;2003;1")};
    m.maxWheelNumEveryDay = 50;
    m.priceItemVOList = {ItemVO(1001, 0)};
    m.allRateList.assign(50, {1, 1, 1, 1, 1, 1, 1, 1});  // one group per spin of the day
  }
  static WheelModel& Model() { return *Models().wheelModel; }
  static GameDataModel& Progress() { return *Models().gameDataModel; }
  WheelViewLogic* Open() {
    Model().showWheelView();
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<WheelViewLogic*>(h.Get())) return v;
    return nullptr;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(kFrame);
      Step(1, kFrame);
    }
  }
  // The wheel's panel ("ContentNode"): its world corners into p; one layout unit in world units (0 with no
  // panel).
  static float PanelCorners(WheelViewLogic& v, engine::Vector3 (&p)[4]) {
    engine::Transform* panel = v.transform().Find("ContentNode");
    EXPECT_NE(panel, nullptr);
    if (!panel) return 0;
    panel->gameObject().rectTransform()->GetWorldCorners(p);
    return panel->lossyScale().x;
  }
  // Runs the frames of a spin until the wheel stops.
  static int SpinToStop(WheelViewLogic& v) {
    int frames = 0;
    while (v.Spining && frames < 2000) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
  std::vector<uint32_t> draws_;
};

// Every button the screen can show (spin, stop, claim, claim beside the video's double, the shop's) lies
// whole inside the panel's cream, clear of its frame (50 px at the bottom), with a margin of 24 units to the
// cream's sides (the panel's art is a 96-pixel square stretched over the panel, its frame 6 pixels deep).
TEST_F(WheelViewLogicTest, EveryButtonStandsWholeInsideThePanel) {
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  engine::Vector3 p[4];
  const float px = PanelCorners(*v, p);  // one layout unit in world units
  ASSERT_GT(px, 0);
  const float frameX = (p[2].x - p[0].x) * 6 / 96;
  const float left = p[0].x + frameX + 24 * px, right = p[2].x - frameX - 24 * px, bottom = p[0].y + 50 * px;
  for (auto& node : v->btnNodeList) {
    ASSERT_NE(node.Get(), nullptr);
    node->SetActive(true);
    for (engine::Button* b : node->GetComponentsInChildren<engine::Button>(true)) {
      b->gameObject().SetActive(true);
      engine::Vector3 c[4];
      b->gameObject().rectTransform()->GetWorldCorners(c);
      SCOPED_TRACE(b->gameObject().name());
      EXPECT_GE(c[0].x, left - 0.5f);
      EXPECT_LE(c[2].x, right + 0.5f);
      EXPECT_GE(c[0].y, bottom - 0.5f);
    }
  }
}

// The title's words stand on the panel's cream, not on its orange frame (the panel's art is a 96-pixel
// square stretched over the panel, its frame 6 pixels deep on every side), and the video double's film mark
// and words sit in the middle of its face (as far from its left end as from its right).
TEST_F(WheelViewLogicTest, TheTitleStandsOnTheCreamAndTheDoublesWordsInTheMiddleOfItsFace) {
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  engine::Vector3 p[4];
  const float px = PanelCorners(*v, p);  // one layout unit in world units
  ASSERT_GT(px, 0);
  const float frameX = (p[2].x - p[0].x) * 6 / 96, frameY = (p[1].y - p[0].y) * 6 / 96;
  const float left = p[0].x + frameX, right = p[2].x - frameX, bottom = p[0].y + frameY, top = p[1].y - frameY;
  // The drawn words of a centred text: its middle, half its preferred size either side.
  struct Words {
    float left, right, bottom, top;
  };
  const auto words = [](engine::Text& t) {
    engine::Vector3 c[4];
    t.rectTransform()->GetWorldCorners(c);
    const float scale = (c[2].x - c[0].x) / t.rectTransform()->rect().width;
    const float mx = (c[0].x + c[2].x) / 2, my = (c[0].y + c[1].y) / 2;
    const float hw = t.preferredWidth() * scale / 2, hh = t.preferredHeight() * scale / 2;
    return Words{mx - hw, mx + hw, my - hh, my + hh};
  };
  ASSERT_NE(v->lbTitle.Get(), nullptr);
  v->lbTitle->set_text("Lucky Wheel");
  const Words title = words(*v->lbTitle);
  EXPECT_GE(title.left, left);
  EXPECT_LE(title.right, right);
  EXPECT_LE(title.top, top + 0.5f * px) << "the title's top is on the frame";
  EXPECT_GE(title.bottom, bottom);
  ASSERT_NE(v->btnVideoClaim.Get(), nullptr);
  ASSERT_NE(v->lbRewardVideo.Get(), nullptr);
  v->lbRewardVideo->set_text("Double it!");
  engine::Vector3 face[4], film[4];
  v->btnVideoClaim->rectTransform()->GetWorldCorners(face);
  engine::Transform* mark = v->btnVideoClaim->transform().Find("Video");
  ASSERT_NE(mark, nullptr);
  mark->gameObject().rectTransform()->GetWorldCorners(film);
  const Words dbl = words(*v->lbRewardVideo);
  EXPECT_NEAR(film[0].x - face[0].x, face[2].x - dbl.right, 10 * px) << "the mark and words lean to one end";
}

// Every caption of a button (the spin's word and its price, the video buttons' two lines) reads on the
// button's face, above the 12-unit shadow strip along its foot.
TEST_F(WheelViewLogicTest, EveryButtonsCaptionsStandOnItsFaceAboveTheShadowStrip) {
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  v->RefreshSpinCondition();
  for (auto& node : v->btnNodeList) {
    ASSERT_NE(node.Get(), nullptr);
    node->SetActive(true);
    for (engine::Button* b : node->GetComponentsInChildren<engine::Button>(true)) {
      b->gameObject().SetActive(true);
      engine::RectTransform& face = *b->gameObject().rectTransform();
      const float scale = face.lossyScale().y;
      engine::Vector3 f[4];
      face.GetWorldCorners(f);
      const float stripTop = f[0].y + 12 * scale;
      for (engine::Text* t : b->gameObject().GetComponentsInChildren<engine::Text>(true)) {
        SCOPED_TRACE(b->gameObject().name() + "/" + t->gameObject().name());
        if (t->text.empty()) t->text = "100";
        engine::Vector3 c[4];
        t->rectTransform()->GetWorldCorners(c);
        const float middle = (c[0].y + c[1].y) / 2, half = t->preferredHeight() / 2 * scale;
        EXPECT_GE(middle - half, stripTop - 0.5f * scale) << "the caption's foot is on the strip";
        EXPECT_LE(middle + half, f[1].y + 0.5f * scale) << "the caption's top is off the button";
      }
    }
  }
  // A free spin shows no price: its word stands in the middle of the face.
  ASSERT_EQ(Model().getPriceItemVO().num, 0);
  engine::Vector3 face[4], word[4];
  v->lbSpine->rectTransform()->parent()->gameObject().rectTransform()->GetWorldCorners(face);
  v->lbSpine->rectTransform()->GetWorldCorners(word);
  const float unit = v->lbSpine->rectTransform()->lossyScale().y;
  EXPECT_FALSE(v->spinNode->activeSelf());
  EXPECT_NEAR((word[0].y + word[1].y) / 2, (face[0].y + 12 * unit + face[1].y) / 2, 1.0f * unit);
}

// Each button that plays a video (the double claim, the video spin) carries the pack's film mark on its
// face, left of its two lines' words, which stay on the face.
TEST_F(WheelViewLogicTest, EveryVideoButtonShowsTheFilmMarkBesideItsWords) {
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  int videoButtons = 0;
  for (auto& node : v->btnNodeList) {
    ASSERT_NE(node.Get(), nullptr);
    node->SetActive(true);
    for (engine::Button* b : node->GetComponentsInChildren<engine::Button>(true)) {
      const auto* face = b->gameObject().GetComponent<engine::Image>();
      const std::string name = b->gameObject().name();
      if (!face || (name != "btnVideoClaim" && name != "btnVideoSpin")) continue;
      ++videoButtons;
      b->gameObject().SetActive(true);
      SCOPED_TRACE(b->gameObject().name());
      const engine::Image* mark = nullptr;
      for (const engine::Image* image : b->gameObject().GetComponentsInChildren<engine::Image>())
        if (image != face && image->sprite.name() == "ui_common_video") mark = image;
      ASSERT_NE(mark, nullptr) << "no film mark on the video button";
      engine::Vector3 f[4], film[4];
      b->gameObject().rectTransform()->GetWorldCorners(f);
      mark->rectTransform()->GetWorldCorners(film);
      ExpectFilmMarkInsideFace(film, f);
      for (engine::Text* t : b->gameObject().GetComponentsInChildren<engine::Text>(true)) {
        // The English pack's words; the in-level wheel's video spin reads "Rewardx2".
        const std::map<std::string, std::string> words = {
            {"lbRewardVideo", "Double it!"}, {"lbAd", "Watch"}, {"lbVideoSpinAd", "Watch"}, {"lbVideoSpin", "Rewardx2"}};
        ASSERT_TRUE(words.count(t->gameObject().name())) << t->gameObject().name();
        t->set_text(words.at(t->gameObject().name()));
        SCOPED_TRACE(t->gameObject().name() + " \"" + t->text + "\"");
        ExpectWordsRightOfFilmMark(*t, film, f);
      }
    }
  }
  EXPECT_EQ(videoButtons, 2);
}

TEST_F(WheelViewLogicTest, TheTurnSpeedsUpHoldsAndTheStopButtonWorksFromItsWindow) {
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->btnState, BtnState::Spin);
  EXPECT_EQ(v->itemList.size(), 8u);
  draws_ = {2};
  v->onClickSpin();
  EXPECT_EQ(v->btnState, BtnState::Stop);
  EXPECT_EQ(Model().getCurSpinNum(), 1) << "counted when it starts";
  ASSERT_TRUE(Model().getLastWheelReward().has_value());
  EXPECT_EQ(Model().getLastWheelReward()->RewardObtain, "1;1004;5");
  std::vector<float> turns;
  float last = 0;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    turns.push_back(last - v->wheelRotation);
    last = v->wheelRotation;
  }
  EXPECT_EQ(turns, (std::vector<float>{3, 8, 13, 12, 12}));
  // Five top-speed frames so far (the third frame reached it); pressing now only notes the press.
  Frames(20);
  v->onClickStop();
  EXPECT_TRUE(v->clickStop);
  EXPECT_EQ(v->speedState, SpeedState::Speed_flat);
  Frames(10);  // 27 top-speed frames
  EXPECT_EQ(v->speedState, SpeedState::Speed_flat);
  Frames(5);
  v->onClickStop();
  Frames(1);
  EXPECT_EQ(v->speedState, SpeedState::Speed_down) << "the slowing down starts on the next frame";
  EXPECT_EQ(v->btnState, BtnState::None);
  SpinToStop(*v);
  EXPECT_EQ(v->btnState, BtnState::VideoClaim);
  ASSERT_NE(v->rewardNode.Get(), nullptr);
  EXPECT_TRUE(v->rewardNode->activeSelf());
}

TEST_F(WheelViewLogicTest, TheWonCellComesToRestUnderThePointerForEverySlotAndOffset) {
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  for (uint32_t slot = 0; slot < 8; ++slot) {
    for (const uint32_t offsetRaw : {0u, 10u, 19u}) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << " offset " << (static_cast<int>(offsetRaw) - 10));
      draws_ = {slot, offsetRaw};
      const int ticksBefore = v->pointerTicks;
      const float start = v->wheelRotation;
      v->btnState = BtnState::Spin;
      v->onClickSpin();
      ASSERT_TRUE(v->Spining);
      SpinToStop(*v);
      ASSERT_FALSE(v->Spining);
      EXPECT_EQ(v->wheelIndex, static_cast<int>(slot));
      const float cellAngle = std::fmod(v->WheelAngle() + WheelItemLogic::getIndexRotation(v->wheelIndex) + 720.0f, 360.0f);
      const float fromZero = cellAngle > 180 ? cellAngle - 360 : cellAngle;
      EXPECT_GE(fromZero, -10.5f);
      EXPECT_LE(fromZero, 10.5f);
      const float turned = start - v->wheelRotation;
      // The tick window is 8 of every 45 degrees: at top speed (12 a frame) some passes step over it.
      const int ticks = v->pointerTicks - ticksBefore;
      EXPECT_LE(ticks, turned / 45.0f + 1);
      EXPECT_GE(ticks, turned / 45.0f / 2);
      v->rewardNode->SetActive(false);
    }
  }
}

// The won slot pops up in the wheel's middle, on the hub's plate: its picture and count stand inside the
// plate once settled, and the plate and the won slot stay clear of every slot's picture and count on the
// wheel, whichever slot was won and wherever the wheel came to rest.
TEST_F(WheelViewLogicTest, TheWonSlotInTheMiddleStaysClearOfTheSlotsOnTheWheel) {
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  // What a cell's picture or count covers on the screen, as a quadrilateral (a count by its drawn text).
  const auto drawn = [](const engine::GameObject& go, std::vector<std::array<engine::Vector2, 4>>& out) {
    if (!go.activeInHierarchy()) return;
    engine::RectTransform* r = go.rectTransform();
    engine::Rect local = r->rect();
    if (const auto* t = go.GetComponent<engine::Text>()) {
      if (t->text.empty()) return;
      const engine::Vector2 c = local.center();
      local = {c.x - t->preferredWidth() / 2, c.y - t->preferredHeight() / 2, t->preferredWidth(), t->preferredHeight()};
    }
    std::array<engine::Vector2, 4> q;
    const engine::Vector2 corner[4] = {local.min(), {local.xMax(), local.yMin()}, local.max(), {local.xMin(), local.yMax()}};
    for (int i = 0; i < 4; ++i) {
      const engine::Vector3 w = r->TransformPoint({corner[i].x, corner[i].y, 0});
      q[static_cast<size_t>(i)] = {w.x, w.y};
    }
    out.push_back(q);
  };
  const auto parts = [&](const engine::Transform& cell) {
    std::vector<std::array<engine::Vector2, 4>> out;
    for (const char* name : {"icon", "iconSkin", "lbNum"})
      if (const engine::Transform* t = cell.Find(name)) drawn(t->gameObject(), out);
    return out;
  };
  // Two convex quadrilaterals overlap unless some edge's normal separates them (by more than a hair).
  const auto overlap = [](const std::array<engine::Vector2, 4>& a, const std::array<engine::Vector2, 4>& b) {
    for (const auto* q : {&a, &b})
      for (size_t i = 0; i < 4; ++i) {
        const engine::Vector2 e{(*q)[(i + 1) % 4].x - (*q)[i].x, (*q)[(i + 1) % 4].y - (*q)[i].y};
        const engine::Vector2 n{-e.y, e.x};
        float amin = 1e9f, amax = -1e9f, bmin = 1e9f, bmax = -1e9f;
        for (const auto& p : a) amin = std::min(amin, n.x * p.x + n.y * p.y), amax = std::max(amax, n.x * p.x + n.y * p.y);
        for (const auto& p : b) bmin = std::min(bmin, n.x * p.x + n.y * p.y), bmax = std::max(bmax, n.x * p.x + n.y * p.y);
        const float hair = 0.01f * std::hypot(n.x, n.y);
        if (amax < bmin + hair || bmax < amin + hair) return false;
      }
    return true;
  };
  const engine::Transform* won = v->rewardNode->transform().Find("rewardWheelNode/WheelItem");
  ASSERT_NE(won, nullptr);
  // The hub's plate as a circle on the screen: its middle and the radius of its round picture.
  const auto hub = [&v](engine::Vector2& centre, float& radius) {
    const engine::Transform* plate = v->rewardNode->transform().Find("rewardWheelNode/hub");
    ASSERT_NE(plate, nullptr) << "no hub plate under the won slot";
    ASSERT_TRUE(plate->gameObject().activeInHierarchy());
    engine::Vector3 c[4];
    plate->gameObject().rectTransform()->GetWorldCorners(c);
    centre = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    radius = (c[2].x - c[0].x) / 2;
  };
  // How near a quadrilateral's outline comes to a point.
  const auto nearest = [](const std::array<engine::Vector2, 4>& q, engine::Vector2 p) {
    float best = 1e9f;
    for (size_t i = 0; i < 4; ++i) {
      const engine::Vector2 a = q[i], b = q[(i + 1) % 4];
      const engine::Vector2 e{b.x - a.x, b.y - a.y};
      const float len2 = e.x * e.x + e.y * e.y;
      const float t = len2 > 0 ? std::clamp(((p.x - a.x) * e.x + (p.y - a.y) * e.y) / len2, 0.0f, 1.0f) : 0.0f;
      best = std::min(best, std::hypot(a.x + e.x * t - p.x, a.y + e.y * t - p.y));
    }
    return best;
  };
  // The set of the screen's fixture (counts x50, x5, a skin, x10) and a set with wider counts and two skin
  // cards, one of them under the middle when the top slot is won (as the stand-in server's second day has).
  Models().cosplayDataModel->SaveCosplaySlot(1003, 1, true);
  const std::vector<WheelVO> fixture = Model().wheelItemVOList;
  const std::vector<WheelVO> wide = {WheelVO("1;1001;150"), WheelVO("2;1003;3"), WheelVO("1;2002;2"), WheelVO("1;1004;10"),
                                     WheelVO("2;1003;5"),   WheelVO("1;2001;2"), WheelVO("1;1001;500"), WheelVO("1;2003;2")};
  struct Case {
    const std::vector<WheelVO>* slots;
    uint32_t slot;
  };
  const Case cases[] = {{&fixture, 0}, {&fixture, 2}, {&fixture, 3}, {&fixture, 4},
                        {&wide, 0},    {&wide, 4},    {&wide, 6}};
  const std::vector<WheelVO>* shown = &fixture;
  for (const Case& c : cases) {
    const uint32_t slot = c.slot;
    SCOPED_TRACE(testing::Message() << (c.slots == &wide ? "wide set" : "fixture set") << " slot " << slot);
    if (c.slots != shown) {  // the cells take their slots when the screen opens
      shown = c.slots;
      Model().wheelItemVOList = *shown;
      v->CloseView();
      Frames(30);
      v = Open();
      ASSERT_NE(v, nullptr);
      won = v->rewardNode->transform().Find("rewardWheelNode/WheelItem");
      ASSERT_NE(won, nullptr);
    }
    for (const uint32_t offsetRaw : {0u, 10u, 19u}) {
      SCOPED_TRACE(testing::Message() << "offset " << (static_cast<int>(offsetRaw) - 10));
      draws_ = {slot, offsetRaw};
      v->btnState = BtnState::Spin;
      v->onClickSpin();
      SpinToStop(*v);
      // At the top of the pop (its largest, 0.3 s after the stop) and once it has settled.
      for (const int frames : {18, 42}) {
        SCOPED_TRACE(frames == 18 ? "the pop at its largest" : "the pop settled");
        Frames(frames);
        ASSERT_TRUE(v->rewardNode->activeSelf());
        const auto middle = parts(*won);
        ASSERT_FALSE(middle.empty());
        // The won count stands under its own picture, not across its foot.
        std::vector<std::array<engine::Vector2, 4>> picture, count;
        for (const char* name : {"icon", "iconSkin"})
          if (const engine::Transform* t = won->Find(name)) drawn(t->gameObject(), picture);
        if (const engine::Transform* t = won->Find("lbNum")) drawn(t->gameObject(), count);
        for (const auto& c : count)
          for (const auto& p : picture) EXPECT_FALSE(overlap(p, c)) << "the won count over the won picture";
        engine::Vector2 centre;
        float radius = 0;
        hub(centre, radius);
        if (HasFatalFailure()) return;
        if (frames != 18) {
          for (const auto& m : middle) {
            for (const auto& corner : m) {
              EXPECT_LE(std::hypot(corner.x - centre.x, corner.y - centre.y), radius + 0.5f)
                  << "the won slot's picture or count stands off the hub";
            }
          }
        }
        size_t checked = 0;
        for (const auto& h : v->itemList) {
          ASSERT_NE(h.Get(), nullptr);
          for (const auto& q : parts(h->transform())) {
            ++checked;
            for (const auto& m : middle) EXPECT_FALSE(overlap(q, m)) << h->gameObject().name() << " slot " << h->index;
            EXPECT_GE(nearest(q, centre), radius) << "the hub over " << h->gameObject().name() << " slot " << h->index;
          }
        }
        EXPECT_GE(checked, 8u);
      }
      v->rewardNode->SetActive(false);
    }
  }
}

TEST_F(WheelViewLogicTest, GrantsPerButtonAndTheSkinIsGrantedWithoutTheHomeScreensAnswer) {
  const int coins = Items().GetItemNum(1001);
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  int collectFlights = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::PLAY_COLLECT_ANIM,
      engine::Callback<void(int, const engine::EventData&)>::Forever([&](int, const engine::EventData&) { ++collectFlights; },
                                                                       "WheelViewLogicTest.Collect"));
  draws_ = {0};
  v->onClickSpin();
  SpinToStop(*v);
  const int claims = Models().analyticsModel->analyticsVO.WheelClaimNum;
  v->onClickClaim();
  EXPECT_EQ(Items().GetItemNum(1001), coins + 50);
  EXPECT_EQ(Models().analyticsModel->analyticsVO.WheelClaimNum, claims + 1) << "the claim is counted";
  EXPECT_EQ(collectFlights, 1);
  EXPECT_FALSE(Model().getLastWheelReward().has_value()) << "the cache is cleared by the grant";
  EXPECT_EQ(v->btnState, BtnState::None);
  Frames(80);  // 1.2 s later the spin button is back
  EXPECT_EQ(v->btnState, BtnState::Spin);

  // The home screen's answer to SIGNIN_PROP_FLY flies a copy of the reward cell (MAIN_COLLECT_ANI).
  int flown = -1;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::SIGNIN_PROP_FLY,
      engine::Callback<void(int, const engine::EventData&)>::Forever(
          [](int, const engine::EventData& d) {
            if (const engine::Action* answer = d.AsAction()) (*answer)();
          },
          "WheelViewLogicTest.Home"));
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::MAIN_COLLECT_ANI,
      engine::Callback<void(int, const engine::EventData&)>::Forever(
          [&flown](int, const engine::EventData& d) { flown = static_cast<int>(d.AsList().size()); },
          "WheelViewLogicTest.Fly"));
  const int hints = Items().GetItemNum(2002);
  draws_ = {1};  // one hint
  v->onClickSpin();
  SpinToStop(*v);
  v->onClickClaim();
  EXPECT_EQ(Items().GetItemNum(2002), hints + 1);
  EXPECT_EQ(flown, 1) << "the booster's copy flies";
  Frames(80);
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::SIGNIN_PROP_FLY,
                                                    engine::Callback<void(int, const engine::EventData&)>::Forever(
                                                        [](int, const engine::EventData&) {}, "WheelViewLogicTest.Home"));

  draws_ = {3};  // the skin slot; nobody answers SIGNIN_PROP_FLY here
  v->onClickSpin();
  SpinToStop(*v);
  EXPECT_EQ(v->btnState, BtnState::Claim) << "skins are claimed without a video";
  v->onClickClaim();
  EXPECT_FALSE(Models().cosplayDataModel->isCosplayLock(301, 7));
}

// A doubled booster flies as a copy of its cell: the copy's count is what was paid, twice the cell's.
TEST_F(WheelViewLogicTest, ADoubledBoostersFlyingCopyShowsWhatWasPaid) {
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  const engine::Callback<void(int, const engine::EventData&)> answer = engine::Callback<void(int, const engine::EventData&)>::Forever(
      [](int, const engine::EventData& d) {
        if (const engine::Action* a = d.AsAction()) (*a)();
      },
      "WheelViewLogicTest.Home");
  Orv::EventManager::Instance().AddEventListener(UserEventType::SIGNIN_PROP_FLY, answer);
  std::string shown;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::MAIN_COLLECT_ANI,
      engine::Callback<void(int, const engine::EventData&)>::Forever(
          [&shown](int, const engine::EventData& d) {
            const engine::EventData::List& list = d.AsList();
            auto* copy = list.empty() ? nullptr : list[0].As<engine::GameObject>();
            auto* cell = copy ? copy->GetComponent<WheelItemLogic>() : nullptr;
            if (engine::Text* text = cell ? cell->lbNum.Get() : nullptr) shown = text->text;
          },
          "WheelViewLogicTest.Fly"));
  const int hints = Items().GetItemNum(2002);
  draws_ = {1};  // one hint
  v->onClickSpin();
  SpinToStop(*v);
  v->GiveReward(true, false);
  EXPECT_EQ(Items().GetItemNum(2002), hints + 2);
  EXPECT_EQ(shown, "x2");
  Frames(80);
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::SIGNIN_PROP_FLY, answer);
}

// "Double it!" on the desktop with no video (the test advert network's default): the no-video toast shows
// for 2 s, nothing is paid, and claim and double stay for the player to use.
TEST_F(WheelViewLogicTest, TheDoubleClaimWithNoVideoShowsTheToastAndKeepsTheButtons) {
  const auto toast = [] {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* t = dynamic_cast<Orv::TipViewLogic*>(h.Get()); t && t->gameObject().activeInHierarchy()) return t;
    return static_cast<Orv::TipViewLogic*>(nullptr);
  };
  Orv::NativeBridge::Instance().ads.rewardReady = false;
  const int coins = Items().GetItemNum(1001);
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  draws_ = {0};  // 50 coins
  v->onClickSpin();
  SpinToStop(*v);
  ASSERT_EQ(v->btnState, BtnState::VideoClaim);
  v->onClickVideo();
  Frames(30);
  Orv::TipViewLogic* tip = toast();
  ASSERT_NE(tip, nullptr) << "the press answers with the no-video toast";
  EXPECT_EQ(tip->TipLb->text, LocalizedLang::GetUIValueByKey(LangTypeKey::Tip_NoADFill));
  EXPECT_EQ(v->btnState, BtnState::VideoClaim) << "claim and double stay";
  EXPECT_EQ(Items().GetItemNum(1001), coins);
  Frames(150);
  EXPECT_EQ(toast(), nullptr) << "the toast leaves after 2 s";
  v->onClickClaim();
  EXPECT_EQ(Items().GetItemNum(1001), coins + 50);
}

// "Double it!" comes up a second after every stop, not only the first of the screen's life, and the claim
// stands in its place left of the double from the stop on: the double's coming moves nothing under a finger
// already on its way to the claim.
TEST_F(WheelViewLogicTest, TheDoubleComesUpAfterEveryStopBesideAClaimThatStaysPut) {
  const auto claimX = [](WheelViewLogic& v) {
    engine::GameObject* both = v.btnNodeList[static_cast<size_t>(BtnState::VideoClaim)].Get();
    engine::Transform* claim = both ? both->transform().Find("btnClaim2") : nullptr;
    return claim ? claim->localPosition().x : -1000.0f;
  };
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening == 0 ? "first opening" : "second opening");
    WheelViewLogic* v = Open();
    ASSERT_NE(v, nullptr);
    for (int spin = 0; spin < 3; ++spin) {
      SCOPED_TRACE("spin " + std::to_string(spin + 1));
      draws_ = {0};  // 50 coins
      v->onClickSpin();
      SpinToStop(*v);
      ASSERT_EQ(v->btnState, BtnState::VideoClaim);
      EXPECT_FALSE(v->btnVideoClaim->activeSelf()) << "the double waits a second";
      const float lone = claimX(*v);
      EXPECT_LT(lone, -100.0f) << "the claim stands where it stays, left of the double's place";
      Frames(65);
      EXPECT_TRUE(v->btnVideoClaim->activeSelf()) << "the double is up";
      EXPECT_FLOAT_EQ(claimX(*v), lone) << "the claim did not move when the double came";
      v->onClickClaim();
      Frames(80);
      ASSERT_EQ(v->btnState, BtnState::Spin);
    }
    v->onClickClose();
    Frames(60);
  }
}

TEST_F(WheelViewLogicTest, ACutSpinIsClaimedAtTheNextOpeningAndCountedOnce) {
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  draws_ = {2};
  v->onClickSpin();
  Frames(10);
  v->CloseView();
  Frames(2);
  EXPECT_EQ(Model().getCurSpinNum(), 1);
  WheelViewLogic* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->rewardNode->activeSelf());
  EXPECT_EQ(again->btnState, BtnState::VideoClaim);
  EXPECT_TRUE(again->OnBackPressed()) << "used up";
  EXPECT_FALSE(again->Closing) << "the back key does nothing while the reward shows";
  const int diamonds = Items().GetItemNum(1004);
  again->onClickClaim();
  EXPECT_EQ(Items().GetItemNum(1004), diamonds + 5);
  EXPECT_EQ(Model().getCurSpinNum(), 1);
  again->onClickClose();
  EXPECT_TRUE(again->Closing);
  again->CloseAin(true);  // a second close changes nothing
  Frames(2);
}

// A server record may carry more weights than the day's set has slots: those weigh nothing, and every
// spin pays the slot it landed on, never the one of the spin before.
TEST_F(WheelViewLogicTest, WeightsPastTheSlotsNeverMakeASpinPayAnotherSlot) {
  Model().allRateList = {{0, 0, 1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 100}};
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  const int diamonds = Items().GetItemNum(1004), hints = Items().GetItemNum(2002);
  v->onClickSpin();
  SpinToStop(*v);
  v->onClickClaim();
  ASSERT_EQ(Items().GetItemNum(1004), diamonds + 5);
  Frames(80);
  draws_ = {5};  // r 5 of a sum of 101 would fall on the ninth weight; of the slots' sum 1 it is slot 1
  v->onClickSpin();
  SpinToStop(*v);
  EXPECT_EQ(v->wheelIndex, 1);
  v->onClickClaim();
  EXPECT_EQ(Items().GetItemNum(1004), diamonds + 5) << "the earlier slot is not paid again";
  EXPECT_EQ(Items().GetItemNum(2002), hints + 1);
  Frames(80);
  v->CloseView();
  Frames(2);

  // A day without slots has nothing to win: the spin does not start and costs nothing.
  Model().wheelItemVOList.clear();
  Model().priceItemVOList = {ItemVO(1001, 0), ItemVO(1001, 0), ItemVO(1001, 30)};
  const int coins = Items().GetItemNum(1001), spun = Model().getCurSpinNum();
  WheelViewLogic* empty = Open();
  ASSERT_NE(empty, nullptr);
  empty->onClickSpin();
  EXPECT_FALSE(empty->Spining);
  EXPECT_EQ(Model().getCurSpinNum(), spun);
  EXPECT_EQ(Items().GetItemNum(1001), coins);
}

// The optional level-button reminder: moved aside showing the main-line stage, its clip played, back after 2 s;
// the top bar is asked for coins and diamonds as the shop shows them.
TEST_F(WheelViewLogicTest, TheLevelButtonReminderShowsTheStageAndComesBackAfterTwoSeconds) {
  std::string text;
  ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Prefab/Wheel/WheelView.json", text));
  nlohmann::json prefab = nlohmann::json::parse(text);
  prefab["components"][0]["fields"]["itemCliamAni"] = {{"ref", "claimRoot/claim"}, {"comp", "Animation"}};
  prefab["children"].push_back(
      {{"name", "claimRoot"},
       {"children",
        {{{"name", "claim"},
          {"components", {{{"type", "Animation"}, {"fields", nlohmann::json::object()}}}},
          {"children",
           {{{"name", "PlayGameBtn"},
             {"children", {{{"name", "PlayBtnText"}, {"components", {{{"type", "Text"}, {"fields", nlohmann::json::object()}}}}}}}}}}}}}});
  Write("Prefab/Wheel/WheelView.json", prefab.dump());
  Progress().InitGameVO();
  Progress().gameDataVO->stage = 37;
  EventCounter topAdds(static_cast<int>(UserEventType::TOP_ADD_SUB_UPDATE));
  WheelViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->itemCliamAni.Get(), nullptr);
  EXPECT_EQ(topAdds.count, 1) << "the shop's top-bar data";
  engine::Transform* root = v->itemCliamAni->transform().parent();
  ASSERT_NE(root, nullptr);
  EXPECT_FLOAT_EQ(root->localPosition().x, 200);
  engine::Transform* label = v->itemCliamAni->transform().Find("PlayGameBtn/PlayBtnText");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->text, "37");
  Frames(110);
  EXPECT_FLOAT_EQ(root->localPosition().x, 200) << "still aside before 2 s";
  Frames(15);
  EXPECT_FLOAT_EQ(root->localPosition().x, 0) << "back after 2 s";
}

// The faces of the buttons on the wheel's screens (the daily one, the in-level one and the advert prompt)
// are the pack's rounded buttons: each corner of the face's picture is clear a little way in from the
// corner, while the top edge's middle at the same depth is filled.
TEST(WheelButtonFacesTest, EveryButtonOfTheWheelsScreensHasRoundedCorners) {
  const std::string data = std::string(YELVO_SOURCE_DIR) + "/data/";
  const auto picture = [&data](const std::string& sprite) -> std::string {
    for (const auto& folder : std::filesystem::directory_iterator(data + "Atlas"))
      if (std::filesystem::exists(folder.path() / (sprite + ".png"))) return (folder.path() / (sprite + ".png")).string();
    return {};
  };
  for (const char* layout : {"Prefab/Wheel/WheelView.json", "Prefab/Wheel/UIGameWheelView.json", "Prefab/Wheel/WheelADAlertView.json"}) {
    SCOPED_TRACE(layout);
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(data + layout, text));
    const nlohmann::json root = nlohmann::json::parse(text);
    int faces = 0;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
      std::string sprite;
      bool pressed = false;
      for (const auto& c : node.value("components", nlohmann::json::array())) {
        const std::string type = c.value("type", "");
        if (type == "Button" || type == "AniButton") pressed = true;
        if (type == "Image" && c.contains("fields") && c["fields"].value("sprite", nlohmann::json()).is_string())
          sprite = c["fields"]["sprite"].get<std::string>();
      }
      const auto& box = node.value("rect", nlohmann::json::object());
      const bool wide = box.contains("size") && box["size"][0].get<float>() > box["size"][1].get<float>();
      if (pressed && wide && !sprite.empty()) {
        SCOPED_TRACE(node.value("name", "") + " (" + sprite + ")");
        ++faces;
        const std::string file = picture(sprite);
        ASSERT_FALSE(file.empty()) << "no picture for the face";
        const auto png = engine::Texture2D::FromFile(file);
        ASSERT_NE(png, nullptr);
        const int w = png->width, h = png->height, in = std::max(2, static_cast<int>(std::lround(0.06 * std::min(w, h))));
        for (const auto& [x, y] : {std::pair{in, in}, {w - 1 - in, in}, {in, h - 1 - in}, {w - 1 - in, h - 1 - in}})
          EXPECT_EQ(static_cast<int>(png->GetPixel32(x, y).a), 0) << "a square corner at " << x << "," << y;
        EXPECT_EQ(static_cast<int>(png->GetPixel32(w / 2, in).a), 255) << "the face's top edge is not filled";
      }
      for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
    };
    walk(root);
    EXPECT_GE(faces, 1);
  }
}

}  // namespace
}  // namespace yelvo::test
