// The town cast in the whole game: story 1 played as `--story 1` plays it, headless, with its lines
// answered by the automatic play-through: the heroine walks her path with her walk clip, lands on its
// last point and turns, Grandpa Oren fades in; the heroine's saved record holds where she ended and
// reads back the same after a restart; the figures are drawn where they stand and a walking figure's
// picture changes from frame to frame; the heroine is drawn as her dressed avatar (the colours of her
// blouse and skirt where she wears them); from a fresh home the first task's story still plays to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "characters/BubbleItemLogic.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/RectTransform.h"
#include "story/engine/StoryCommandLine.h"
#include "e2e/TownRunTestFixture.h"

namespace yelvo::test {
namespace {

constexpr const char* kHeroine = "海岛爱丽丝";

class CharacterRunTest : public TownRunTestFixture {
 protected:
  void TearDown() override {
    renderer_.reset();
    TownRunTestFixture::TearDown();
  }
  std::unique_ptr<engine::SdlRenderer> renderer_;

  // Starts the game as `--story <id> --autorun` does, up to the story's start.
  static void StartStoryAsTheSwitchDoes(int id) {
    StoryCommandLine::Start(id);
    StoryCommandLine::StartAutoRun();
  }
  static CharacterBase* Cast(int id, const std::string& name) {
    CharacterViewLogic* view = VxStoryManager::Instance().Character();
    return view ? view->GetCharacterById(id, name, CharacterUseType::NONE) : nullptr;  // a task's story keeps its cast
  }
  // The alpha a figure is drawn with (its first mesh renderer's; a dressed avatar without adornments has
  // only its combined skinned one).
  static float DrawnAlpha(CharacterBase& c) {
    if (auto* r = c.gameObject().GetComponentInChildren<engine::MeshRenderer>()) return r->DrawColor().a;
    auto* skin = c.gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
    return skin ? skin->DrawColor().a : -1.0f;
  }
  // Where a figure's bone is on screen.
  // A dressed avatar's skeleton names the same bones in its own way.
  static engine::Vector2 BoneOnScreen(CharacterBase& c, std::string bone) {
    if (c.gameObject().FindDeep("Bip001")) {
      static const std::map<std::string, std::string> kSkeleton{
          {"Hips", "Bip001 Pelvis"}, {"Body", "Bip001 Spine"}, {"Head", "Bip001 Head"}};
      bone = kSkeleton.at(bone);
    }
    engine::GameObject* b = c.gameObject().FindDeep(bone);
    EXPECT_NE(b, nullptr) << bone;
    return b ? ScreenOf(b->transform().position()) : engine::Vector2{};
  }
  // The frame drawn offscreen (kept in YELVO_SCREENSHOT_DIR under `name` when given); null where this
  // machine cannot render.
  // One renderer for the whole test, drawing twice, so that pictures of render textures (the town's
  // captures) show what their cameras drew rather than a fresh target's leftovers.
  std::shared_ptr<engine::Texture2D> Draw(const char* name = nullptr) {
    if (!renderer_) renderer_ = engine::SdlRenderer::Offscreen(640, 1136);
    if (!renderer_) return nullptr;
    engine::SdlRenderer* renderer = renderer_.get();
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    renderer->RenderFrame();
    std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
    if (const char* dir = std::getenv("YELVO_SCREENSHOT_DIR"); frame && dir && name)
      engine::Files::WriteAllBytes((std::filesystem::path(dir) / name).string(), frame->EncodeToPNG());
    return frame;
  }
  // Pixels that differ between two frames in a box of `half` pixels around each frame's own centre.
  static int Changed(const engine::Texture2D& a, engine::Vector2 ca, const engine::Texture2D& b, engine::Vector2 cb,
                     int half) {
    int n = 0;
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) {
        const engine::Color32 pa = a.GetPixel32(static_cast<int>(ca.x) + dx, static_cast<int>(ca.y) + dy);
        const engine::Color32 pb = b.GetPixel32(static_cast<int>(cb.x) + dx, static_cast<int>(cb.y) + dy);
        if (std::abs(pa.r - pb.r) + std::abs(pa.g - pb.g) + std::abs(pa.b - pb.b) > 30) ++n;
      }
    return n;
  }
};

TEST_F(CharacterRunTest, StoryOneWalksTheHeroineFadesInGrandpaAndKeepsHerPlace) {
  engine::PlayerPrefs::UseMemory(false);  // the store on disk: a second start reads it
  StartStoryAsTheSwitchDoes(1);
  Start();
  FramesUntil([] { return VxStoryManager::Instance().isStorying; }, 60 * 60);
  ASSERT_TRUE(VxStoryManager::Instance().isStorying) << "story 1 starts once the town is entered";
  FramesUntil([] { return Cast(1, "Grandpa Oren") != nullptr; }, 10);
  CharacterBase* heroine = Cast(89, kHeroine);
  CharacterBase* oren = Cast(1, "Grandpa Oren");
  ASSERT_NE(heroine, nullptr);
  ASSERT_NE(oren, nullptr);
  engine::Animation* heroineClips = heroine->gameObject().GetComponentInChildren<engine::Animation>();
  ASSERT_NE(heroineClips, nullptr) << "her model came with its clip player";

  bool walked = false, walkClip = false;
  float orenAlpha = DrawnAlpha(*oren), orenLeast = orenAlpha;
  std::shared_ptr<engine::Texture2D> walking;
  engine::Vector2 walkingAt;
  int changedWhileWalking = -1;
  for (int frame = 0; frame < 60 * 60 && VxStoryManager::Instance().isStorying; ++frame) {
    Frames(1);
    if (heroine->GetAniState() == ChaAniState::WALK) {
      walked = true;
      walkClip = walkClip || heroineClips->IsPlaying("cm_alice_Island_walk");
      // Two pictures of her walk, 12 frames apart.
      if (!walking) {
        walking = Draw("story-1-walk.png");
        walkingAt = BoneOnScreen(*heroine, "Hips");
      } else if (changedWhileWalking < 0 && frame % 12 == 0) {
        if (auto later = Draw()) changedWhileWalking = Changed(*walking, walkingAt, *later, BoneOnScreen(*heroine, "Hips"), 40);
      }
    }
    orenLeast = std::min(orenLeast, DrawnAlpha(*oren));
    orenAlpha = DrawnAlpha(*oren);
  }
  EXPECT_FALSE(VxStoryManager::Instance().isStorying) << "the story plays to its end";
  EXPECT_TRUE(walked) << "she walked";
  EXPECT_TRUE(walkClip) << "with her walk clip";
  if (walking) {
    EXPECT_GT(changedWhileWalking, 50) << "a walking figure's picture changes between frames";
  }
  EXPECT_LT(orenLeast, 0.2f) << "Grandpa Oren starts faded out";
  EXPECT_NEAR(orenAlpha, 1.0f, 1e-3f) << "and fades in";
  // She stands on the path's last point, turned to the story's end angle.
  heroine = Cast(89, kHeroine);
  ASSERT_NE(heroine, nullptr);
  EXPECT_NEAR(heroine->GetPosition().x, 17.0f, 0.05f);
  EXPECT_NEAR(heroine->GetPosition().y, 6.5f, 0.05f);
  // Her patrol resumes as the story ends and she starts turning towards her next point (8 degrees a
  // frame): at most two frames of that turn.
  EXPECT_NEAR(heroine->GetAngle(), 90.0f, 16.0f);

  // Drawn where they stand: hiding a figure changes the pixels at its body.
  if (auto frame = Draw("story-1-end.png")) {
    for (CharacterBase* c : {heroine, oren}) {
      SCOPED_TRACE(c->gameObject().name());
      const engine::Vector2 body = BoneOnScreen(*c, "Body");
      const engine::Vector2 head = BoneOnScreen(*c, "Head");
      const engine::Vector2 at{body.x, (body.y + head.y) / 2};
      c->gameObject().SetActive(false);
      auto without = Draw(c == heroine ? "story-1-no-heroine.png" : "story-1-no-oren.png");
      c->gameObject().SetActive(true);
      ASSERT_NE(without, nullptr);
      EXPECT_GT(Changed(*frame, at, *without, at, 4), 20) << "the figure's picture is at its point";
    }
    // She is her dressed avatar: one combined renderer on her skeleton, the coral blouse on her chest and
    // the sea-blue skirt below it.
    const auto skinned = heroine->gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_EQ(skinned.size(), 1u);
    EXPECT_EQ(skinned.front()->gameObject().name(), "cm_alice_Island_bip");
    const engine::Transform& spine = heroine->gameObject().FindDeep("Bip001 Spine")->transform();
    const struct Cloth {
      const char* what;
      float y;
      engine::Color32 colour;
    } cloths[] = {{"blouse", 0.2f, {238, 108, 96, 255}}, {"skirt", 0.0f, {66, 96, 176, 255}}};
    for (const Cloth& cloth : cloths) {
      SCOPED_TRACE(cloth.what);
      const engine::Vector2 at = ScreenOf(spine.TransformPoint({0, cloth.y, 0}));
      int near = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const engine::Color32 p = frame->GetPixel32(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
          if (std::abs(p.r - cloth.colour.r) + std::abs(p.g - cloth.colour.g) + std::abs(p.b - cloth.colour.b) < 40) ++near;
        }
      EXPECT_GT(near, 12) << "her cloth's colour where it is worn";
    }
  }

  // Her record holds where she ended and which way she faces, and reads back the same after a restart.
  const std::string saved = engine::PlayerPrefs::GetString("character_key_89");
  const auto record = nlohmann::json::parse(saved);
  EXPECT_NEAR(record["chaPos"]["x"].get<float>(), 17.0f, 0.05f) << saved;
  EXPECT_NEAR(record["chaPos"]["y"].get<float>(), 6.5f, 0.05f) << saved;
  EXPECT_NEAR(record["chaPos"]["z"].get<float>(), 90.0f, 1.0f) << saved;
  engine::PlayerPrefs::Save();
  RestartEngine();
  StartToTitle();
  EXPECT_EQ(engine::PlayerPrefs::GetString("character_key_89"), saved);
  const CharacterVO* vo = ObjectManager::GetInstance().characterModel->GetChaVOById(2);
  ASSERT_NE(vo, nullptr);
  EXPECT_FLOAT_EQ(vo->chaPos.x, record["chaPos"]["x"].get<float>());
  EXPECT_FLOAT_EQ(vo->chaPos.z, record["chaPos"]["z"].get<float>());
  engine::PlayerPrefs::UseMemory(true);
}

TEST_F(CharacterRunTest, FromAFreshHomeTheFirstTasksStoryPlaysToItsEnd) {
  StartStoryAsTheSwitchDoes(101);
  Start();
  FramesUntil([] { return VxStoryManager::Instance().isStorying; }, 60 * 60);
  ASSERT_TRUE(VxStoryManager::Instance().isStorying);
  FramesUntil([] { return !VxStoryManager::Instance().isStorying; }, 60 * 60);
  EXPECT_FALSE(VxStoryManager::Instance().isStorying) << "the story waits on something that never ends";
}

// A story's speech bubble over its speaker (the story manager's CreateBubble): drawn in its paper white
// above Grandpa Oren's head, and gone, its pixels back to the town, after its time.
TEST_F(CharacterRunTest, AStoryBubbleIsDrawnAboveItsSpeakerAndGoesOnTime) {
  StartStoryAsTheSwitchDoes(1);
  Start();
  FramesUntil([] { return VxStoryManager::Instance().isStorying; }, 60 * 60);
  FramesUntil([] { return Cast(1, "Grandpa Oren") != nullptr; }, 60 * 10);
  CharacterBase* oren = Cast(1, "Grandpa Oren");
  ASSERT_NE(oren, nullptr);
  Frames(60);
  VxStoryManager::Instance().CreateBubble(1, "story_1_002", true, 3);  // he stands on the right: a left-hand bubble
  Frames(30);
  engine::GameObject* shown = oren->GetSayBubble();
  ASSERT_NE(shown, nullptr);
  BubbleItemLogic* bubble = shown->GetComponent<BubbleItemLogic>();
  ASSERT_TRUE(bubble && bubble->bubble_bg.Get());
  engine::GameObject* uiCamera = engine::GameObject::FindGlobal("UICamera");
  ASSERT_NE(uiCamera, nullptr);
  engine::Vector3 corners[4];
  bubble->bubble_bg->rectTransform()->GetWorldCorners(corners);
  const engine::Camera& ui = *uiCamera->GetComponent<engine::Camera>();
  // A left-hand bubble is mirrored: its corners come in another order.
  engine::Vector3 low = ui.WorldToScreenPoint(corners[0]), high = low;
  for (const engine::Vector3& c : corners) {
    const engine::Vector3 p = ui.WorldToScreenPoint(c);
    low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
  }
  EXPECT_GE(low.x, 0) << "on screen";
  EXPECT_LE(high.x, 640) << "on screen";
  EXPECT_GT(high.x - low.x, 100) << "a line of text";
  EXPECT_GT(low.y, BoneOnScreen(*oren, "Head").y) << "above the speaker's head";
  // Inside the outline, in the left padding, half-way up: paper.
  const int px = static_cast<int>(low.x) + 12, py = static_cast<int>((low.y + high.y) / 2);
  std::shared_ptr<engine::Texture2D> with = Draw("story-1-bubble.png");
  if (!with) GTEST_SKIP() << "this machine cannot render";
  const engine::Color32 paper = with->GetPixel32(px, py);
  EXPECT_GT(paper.r, 235);
  EXPECT_GT(paper.g, 235);
  EXPECT_GT(paper.b, 235);
  Frames(60 * 3);
  EXPECT_EQ(oren->GetSayBubble(), nullptr) << "gone after its time";
  std::shared_ptr<engine::Texture2D> without = Draw();
  ASSERT_NE(without, nullptr);
  const engine::Color32 town = without->GetPixel32(px, py);
  EXPECT_GT(std::abs(town.r - paper.r) + std::abs(town.g - paper.g) + std::abs(town.b - paper.b), 30);
}

}  // namespace
}  // namespace yelvo::test
