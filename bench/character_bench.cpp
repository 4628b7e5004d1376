// The town cast's frame: 100 figures of the data pack's cast (the heroine, Grandpa Oren, Tilly, the cat
// Pip) built through the character layer and walking their paths with their walk clips, one headless
// frame at 60 a second (movement controllers, clip players writing the bones, bubble following); the
// same frame with the figures' pictures placed on their bones (what the window's renderer does before it
// draws); the build of one figure from its row (model layout, clips, controller, collider); and 30 figures
// with their speech bubbles followed.
#include <benchmark/benchmark.h>

#include "DataPackBench.h"

#include <memory>
#include <string>
#include <vector>

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "characters/BubbleViewLogic.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "story/VxStoryManager.h"
#include "core/ObjectManager.h"
#include "core/RegisterGame.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/RegisterEngine.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "story/VxStoryManager.h"
#include "ui/ViewManager.h"

namespace {

struct CastMember {
  int32_t id;
  const char* name;
};
const CastMember kCast[] = {{89, "海岛爱丽丝"}, {1, "Grandpa Oren"}, {3, "Tilly"}, {4, "Pip"}};

CharacterViewLogic& Setup() {
  StartOnTheDataPack();
  StaticDataManager::GetInstance().LoadAllStaticData();
  StoryDataManager::GetInstance();
  ObjectManager::GetInstance().characterModel->InitModel();
  // The scene's UI camera and canvas, which the figures' bubbles are placed on (found once, as in the game).
  engine::GameObject::Create("UICamera").AddComponent<engine::Camera>().orthographic = true;
  engine::GameObject::Create("Canvas", nullptr, true);
  return engine::GameObject::Create("CharacterView").AddComponent<CharacterViewLogic>();
}

void Frame() {
  Orv::TimeManager::Instance().Update(1.0f / 60);
  engine::Application::Get().Tick(1.0f / 60);
}

// Figures walking between two points for ever: an arrival marks the walker, which the next frame sends
// back (the figure's least form lands a walk at once, so the walk back never starts inside the call).
struct Walker {
  engine::Handle<CharacterBase> who;
  engine::Vector3 from, to;
  bool arrived = true;
};

void SendOff(std::vector<Walker>& walkers) {
  for (size_t i = 0; i < walkers.size(); ++i) {
    Walker& w = walkers[i];
    CharacterBase* c = w.who.Get();
    if (!w.arrived || !c) continue;
    w.arrived = false;
    std::swap(w.from, w.to);
    std::vector<Walker>* all = &walkers;
    c->MoveTo(std::vector<engine::Vector3>{w.to}, 0.03f, engine::Action::Forever([all, i] { (*all)[i].arrived = true; }));
  }
}

std::vector<Walker> WalkingCast(CharacterViewLogic& view, int count) {
  std::vector<Walker> out;
  for (int i = 0; i < count; ++i) {
    const CastMember& m = kCast[i % 4];
    const engine::Vector3 from{10.0f + static_cast<float>(i % 10), 4.0f + static_cast<float>(i / 10) * 0.8f, 0};
    // Through the pool: a new figure each time (a story keeps one character per id).
    CharacterBase* c = view.GetCharacterFromPool(m.id, from, 90);
    if (c) out.push_back({c, from + engine::Vector3{2.5f, 0.6f, 0}, from});
  }
  for (int i = 0; i < 30; ++i) {  // every walk under way
    SendOff(out);
    Frame();
  }
  return out;
}

void BM_HundredWalkingFigures(benchmark::State& state) {
  CharacterViewLogic& view = Setup();
  std::vector<Walker> cast = WalkingCast(view, 100);
  const bool place = state.range(0) != 0;
  std::vector<engine::MeshRenderer*> renderers;
  std::vector<engine::SkinnedMeshRenderer*> skinned;  // the heroine's avatars
  for (Walker& w : cast)
    if (CharacterBase* c = w.who.Get()) {
      c->gameObject().GetComponentsInChildren(renderers);
      c->gameObject().GetComponentsInChildren(skinned);
    }
  std::vector<engine::MeshQuad> quads;
  for (auto _ : state) {
    SendOff(cast);
    Frame();
    if (place) {
      quads.clear();
      for (engine::MeshRenderer* r : renderers) r->PlaceQuads(quads);
      for (engine::SkinnedMeshRenderer* r : skinned) r->PlaceQuads(quads);
      benchmark::DoNotOptimize(quads.data());
    }
  }
  state.counters["figures"] = static_cast<double>(cast.size());
  state.counters["renderers"] = static_cast<double>(renderers.size() + skinned.size());
  engine::ResetEngine();
}
BENCHMARK(BM_HundredWalkingFigures)->Arg(0)->Arg(1)->ArgName("placed")->Unit(benchmark::kMicrosecond);

void BM_OneFigureBuild(benchmark::State& state) {
  CharacterViewLogic& view = Setup();
  const CastMember& m = kCast[state.range(0)];
  for (auto _ : state) {
    CharacterBase* c = view.CreateCharacter(m.id, {12, 5, 0}, 180, m.name, CharacterUseType::STORY);
    benchmark::DoNotOptimize(c);
    if (c) engine::DestroyImmediate(&c->gameObject());
  }
  engine::ResetEngine();
}
BENCHMARK(BM_OneFigureBuild)->DenseRange(0, 3)->ArgName("cast")->Unit(benchmark::kMicrosecond);

// 30 walking figures each saying a line that stays (a speech bubble from the bubble layer's pool, laid
// out on its first frame), their bubbles followed onto the canvas every frame.
void BM_ThirtyFollowedBubbles(benchmark::State& state) {
  CharacterViewLogic& view = Setup();
  engine::GameObject* canvas = engine::GameObject::FindGlobal("Canvas");
  engine::GameObject* layer = Orv::ViewManager::Instance().ShowItem<BubbleViewLogic>(nullptr, canvas, nullptr);
  if (!layer) {
    state.SkipWithError("no bubble layer");
    return;
  }
  VxStoryManager::Instance().mBubble = layer;
  std::vector<Walker> cast = WalkingCast(view, 30);
  for (Walker& w : cast)
    if (CharacterBase* c = w.who.Get()) c->SayBubble("Fresh bread at the bakery this morning!", false, 0, false);
  Frame();
  for (auto _ : state) {
    SendOff(cast);
    Frame();
  }
  BubbleViewLogic* bubbles = layer->GetComponent<BubbleViewLogic>();
  state.counters["bubbles"] = bubbles && bubbles->TextParent.Get() ? static_cast<double>(bubbles->TextParent->childCount()) : 0;
  engine::ResetEngine();
}
BENCHMARK(BM_ThirtyFollowedBubbles)->Unit(benchmark::kMicrosecond);
// The late-phase culling after a camera move: 100 NPC bodies and 100 dishes, half of them outside the
// town camera's view, their renderers switched by the pass.
void BM_CullingPassAfterACameraMove(benchmark::State& state) {
  CharacterViewLogic& view = Setup();
  engine::GameObject& cam = engine::GameObject::Create("town_camera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 3.84f;
  cam.transform().set_position({12, 6, -20});
  VxStoryManager::Instance().mCamera = &camera;
  view.OnEnter();
  for (int i = 0; i < 100; ++i) {
    const engine::Vector3 at{6.0f + static_cast<float>(i % 20) * 0.6f, 3.0f + static_cast<float>(i / 20) * 1.2f, 0};
    if (CharacterBase* body = view.GetCharacterFromPool(kCast[i % 4].id, at, 180)) view.AddCharacterToNpcDic(1000 + i, body);
    view.CreateItemCharacter(43, at, 0, i);
  }
  float dx = 0.2f;
  for (auto _ : state) {
    cam.transform().set_position(cam.transform().position() + engine::Vector3{dx, 0, 0});
    dx = -dx;
    benchmark::DoNotOptimize(view.CheckTownCameraPos());
  }
  state.counters["characters"] = 200;
  engine::ResetEngine();
}
BENCHMARK(BM_CullingPassAfterACameraMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
