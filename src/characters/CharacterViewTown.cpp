// The character layer over the town: opening with its shadow set-up, the group operations, the NPC
// groups and the culling of NPC bodies and props.
#include <algorithm>

#include "characters/CharacterViewLogic.h"
#include "boot/res/ResLoader.h"
#include "core/CallTrace.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererCulling.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/assets/Assets.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "sceneevents/SceneEventManager.h"
#include "story/VxStoryManager.h"
#include "ui/ViewManager.h"

namespace {
// Opens the character layer over the town, sets up its projected shadows and runs its group
// switches and NPC culling. OnEnter makes the pool holder and then hands the story camera to
// SetUpCameras, which ends with the first frustum planes. After that LateUpdate watches the camera
// and renews the planes when it moves or the scroll axis turns, and each renewal runs a culling
// pass over NPC bodies and NPC props. The group operations walk a copy of a registry and skip
// characters that are gone.
constexpr int kShadowLongSide = 1136;
// Used for both the shadow camera and the projector: the shadow has to be thrown over an area of
// the same size as the one it was drawn from.
constexpr float kShadowOrthoSize = 20;
constexpr const char* kShadowShader = "TovelShadowCast";
}  // namespace

CharacterViewLogic::~CharacterViewLogic() = default;

std::pair<int, int> CharacterViewLogic::ShadowTextureSize(float aspect) {
  // Aspect 0.5 gives 568 x 1136, aspect 2 gives 1136 x 568, and a square screen 1136 x 1136.
  // Fractions are cut off.
  if (aspect < 1) return {static_cast<int>(aspect * kShadowLongSide), kShadowLongSide};
  return {kShadowLongSide, static_cast<int>(kShadowLongSide / aspect)};
}

engine::GameObject* CharacterViewLogic::OpenOnGameLayer() {
  engine::GameObject* view =
      Orv::ViewManager::Instance().ShowView<CharacterViewLogic>(nullptr, Orv::ViewManager::ViewLayer::GAME);
  if (view) view->transform().set_localPosition({0, 0, 30});
  return view;
}

void CharacterViewLogic::OnEnter() {
  engine::GameObject& pool = engine::GameObject::Create("CharacterPool", &transform());
  pool.transform().set_localPosition({0, 0, 0});
  pool.transform().set_localRotation(engine::Quaternion::identity());
  pool.transform().set_localScale({1, 1, 1});
  // From here on CollectCharacterToPool works; without this handle it returns at once.
  m_PoolGo = &pool;
  // Without a story manager the layer still opens, with no town camera; the planes are then not
  // made and NPC renderers stay off.
  SetUpCameras(VxStoryManager::Exists() ? VxStoryManager::Instance().GetCameraSelf() : nullptr);
}

void CharacterViewLogic::SetUpCameras(engine::Camera* storyCamera) {
  m_TownCamera = storyCamera;
  // Planes taken from an earlier camera must not decide visibility for the new one.
  planesMade_ = false;
  // The division is done in float, since whole numbers would cut 1136 / 640 down to 1. The lower
  // bound of 1 prevents a division by zero.
  const float a = static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(1, engine::Screen::height()));
  engine::Camera* shadow = m_shadowCamera.Get();
  engine::Projector* projector = m_shadowProjector.Get();
  if (shadow) {
    shadow->transparencySortMode = engine::TransparencySortMode::CustomAxis;
    shadow->transparencySortAxis = {0, 1, 0};
    // The pose under the story camera is the layout's: it aims the light at the town's own ground.
    if (storyCamera) shadow->transform().SetParent(&storyCamera->transform(), false);
    const engine::Shader* cast = nullptr;
    // The loaded asset only proves that the shader is there; the shader itself is registered by
    // name. If it is missing, the set-up goes on with a null replacement.
    if (Load<engine::TextAsset>(kShadowShader)) {
      cast = &engine::Shader::Register(kShadowShader);
    } else {
      engine::Debug::LogError(std::string("CharacterView: no shader asset ") + kShadowShader + "; no projected shadows");
    }
    shadow->SetReplacementShader(cast, "");
    const auto [w, h] = ShadowTextureSize(a);
    // One texture joins the two halves: the shadow camera draws into it here, and the projector's
    // material reads it below as "_ShadowTex".
    shadowTexture_ = std::make_shared<engine::RenderTexture>(w, h, 0);
    shadowTexture_->format = engine::RenderTextureFormat::R8;
    shadowTexture_->useMipMap = true;
    shadowTexture_->autoGenerateMips = true;
    shadowTexture_->wrapMode = engine::TextureWrapMode::Clamp;
    shadowTexture_->filterMode = engine::FilterMode::Bilinear;
    shadowTexture_->anisoLevel = 0;
    shadow->gameObject().set_name("shadowCamera");
    shadow->targetTexture = shadowTexture_;
    shadow->orthographic = true;
    shadow->orthographicSize = kShadowOrthoSize;
  }
  if (projector) {
    // One material for the projector and the observer: the observer's "_Color" alpha (the layout's
    // second renderer) is the shadow's, so shadows fade with the characters.
    if (!projector->material) {
      projector->material = engine::Material::Create("Standard");
      projector->material->name = "TovelShadow";
      // "_Color" alpha follows the characters' opacity (1 when they are opaque); the strength keeps
      // an opaque character's shadow a soft one.
      projector->material->SetColor("_Color", {0.05f, 0.08f, 0.12f, 1});
      projector->material->SetFloat("_ShadowStrength", 0.38f);
    }
    if (engine::Renderer* observer = m_shadowObserver.Get()) observer->sharedMaterial = projector->material;
    projector->material->SetTexture("_ShadowTex", shadowTexture_);
    // The same ratio that sized the texture, so the shadow is not stretched when it is thrown back
    // onto the ground.
    projector->aspectRatio = a;
    projector->orthographicSize = kShadowOrthoSize;
  }
  if (engine::Renderer* observer = m_shadowObserver.Get()) observer->sortingOrder = -1;
  // Must come after m_TownCamera is set. Even without a camera it runs a culling pass.
  SetFrustumPlanes();
}

void CharacterViewLogic::CloseView(bool isFromParent) {
  // Parked characters are children of the holder and go with it.
  if (engine::GameObject* pool = m_PoolGo.Get()) engine::DestroyImmediate(pool);
  // With the handle empty, a character released from now on is no longer parked.
  m_PoolGo = {};
  m_chaDic.clear();
  m_chaList_Prop.clear();
  m_NpcDic.clear();
  m_NpcItemDic.clear();
  m_CharacterPool.clear();
  BaseViewLogic::CloseView(isFromParent);
}

// ---- groups over the town figures and animals

namespace {
template <class F>
void LayerEach(const std::map<int32_t, engine::Handle<CharacterBase>>& dic, F f) {
  // The copy lets f change the registry without upsetting the loop. Each handle is read only when
  // its turn comes, so a character that an earlier call destroyed is skipped.
  std::vector<engine::Handle<CharacterBase>> copy;
  for (const auto& [id, h] : dic) copy.push_back(h);
  for (const auto& h : copy)
    if (CharacterBase* c = h.Get()) f(*c);
}
void LayerShow(CharacterBase& c, bool show) { c.SetShow(show); }
}  // namespace

void CharacterViewLogic::RemoveAllAI() {
  LayerEach(m_chaDic, [](CharacterBase& c) { c.RemoveAI(); });
}

void CharacterViewLogic::StopAllAI() {
  LayerEach(m_chaDic, [](CharacterBase& c) {
    // Stops the walking logic and the animation both; PlayAllAI resumes only the AI.
    c.StopAI();
    c.StopAni();
  });
}

void CharacterViewLogic::PlayAllAI() {
  LayerEach(m_chaDic, [](CharacterBase& c) { c.PlayAI(); });
}

void CharacterViewLogic::HideAllCharacter() {
  LayerEach(m_chaDic, [](CharacterBase& c) {
    LayerShow(c, false);
    // The dress icon is switched separately from the character, here and in the matching show.
    c.HideDressIcon();
  });
}

void CharacterViewLogic::ShowAllCharacter() {
  LayerEach(m_chaDic, [](CharacterBase& c) {
    LayerShow(c, true);
    c.ShowDressIcon();
  });
}

void CharacterViewLogic::SetCharacterOpa(float opa) {
  LayerEach(m_chaDic, [opa](CharacterBase& c) { c.SetOpa(opa); });
}

void CharacterViewLogic::SetCharacterOpa_tween(float opa, float timer) {
  LayerEach(m_chaDic, [opa, timer](CharacterBase& c) { c.SetOpa_Tween(opa, timer); });
}

void CharacterViewLogic::ResetAllCharacterOpa() {
  LayerEach(m_chaDic, [](CharacterBase& c) { c.SetOpa(1); });
}

void CharacterViewLogic::HideAllCharacterDressIcon() {
  LayerEach(m_chaDic, [](CharacterBase& c) { c.HideDressIcon(); });
  // Reaches the NPC bodies as well, unlike the other operations of this group.
  LayerEach(m_NpcDic, [](CharacterBase& c) { c.HideDressIcon(); });
}

void CharacterViewLogic::ShowAllCharacterDressIcon() {
  LayerEach(m_chaDic, [](CharacterBase& c) { c.ShowDressIcon(); });
  LayerEach(m_NpcDic, [](CharacterBase& c) { c.ShowDressIcon(); });
}

// ---- NPC groups

void CharacterViewLogic::HideAllNpcCharacter() {
  // A second hide changes nothing, so an NPC body created while the group is hidden is not hidden
  // by calling this again.
  if (!m_NpcIsShow) return;
  m_NpcIsShow = false;
  // NpcManager keeps its own copy of the flag, so both have to change together.
  NpcManager::Instance().m_IsShowNpc = false;
  LayerEach(m_NpcDic, [](CharacterBase& c) {
    LayerShow(c, false);
    // Bubbles are hidden one by one, as each kind has its own switch; the award bubble belongs to
    // the NPC's AI, which a body may lack.
    c.HideBubble();
    c.HideAIBubble();
    c.HideEmojiBubble();
    c.SetEventBubbleActive(false);
    c.HideDressIcon();
    if (NpcAiBase* ai = c.GetNpcAi()) ai->HideAwardBubble();
  });
  // NPC props go with their NPCs, but m_ItemIsShow stays as it was, so HideAllNpcItemCharacter can
  // still run afterwards.
  LayerEach(m_NpcItemDic, [](CharacterBase& c) { LayerShow(c, false); });
  SceneEventManager::Instance().SetEventBubbleActive(false);
}

void CharacterViewLogic::ShowAllNpcCharacter(bool) {
  if (m_NpcIsShow) return;
  m_NpcIsShow = true;
  NpcManager::Instance().m_IsShowNpc = true;
  LayerEach(m_NpcDic, [this](CharacterBase& c) {
    LayerShow(c, true);
    c.ShowDressIcon();
    c.SetEventBubbleActive(true);
    if (NpcAiBase* ai = c.GetNpcAi()) {
      // Award and resident bubbles are set again by the AI. The AI and emoji bubbles hidden
      // earlier are not brought back here.
      ai->SetAwardBubble();
      ai->SetResidentBubble();
    }
    // Shown does not mean drawn: a body outside the view keeps its renderers off. Testing now
    // matters because the next culling pass waits for the camera to move or zoom.
    c.SetRendererEnable(IsPointInFrustum(c.GetModelRenderer()));
    c.SetOpa(1);
  });
  LayerEach(m_NpcItemDic, [this](CharacterBase& c) {
    LayerShow(c, true);
    c.ShowDressIcon();
    c.SetRendererEnable(IsPointInFrustum(c.GetModelRenderer()));
    c.SetOpa(1);
  });
  SceneEventManager::Instance().SetEventBubbleActive(true);
}

void CharacterViewLogic::HideAllNpcItemCharacter() {
  if (!m_ItemIsShow) return;
  // Own flag, so dishes can be hidden while their NPCs stay visible.
  m_ItemIsShow = false;
  LayerEach(m_NpcItemDic, [](CharacterBase& c) {
    LayerShow(c, false);
    c.HideDressIcon();
  });
}

void CharacterViewLogic::ShowAllNpcItemCharacter(bool) {
  if (m_ItemIsShow) return;
  m_ItemIsShow = true;
  LayerEach(m_NpcItemDic, [this](CharacterBase& c) {
    LayerShow(c, true);
    c.ShowDressIcon();
    c.SetRendererEnable(IsPointInFrustum(c.GetModelRenderer()));
    c.SetOpa(1);
  });
}

// ---- culling

bool CharacterViewLogic::IsPointInFrustum(const std::vector<engine::Renderer*>& renderers) const {
  // Until a camera has supplied planes nothing counts as visible, so callers switch the renderers
  // off.
  if (!planesMade_) return false;
  // One renderer in view is enough to draw the whole character; a character without renderers
  // counts as out of view.
  for (engine::Renderer* r : renderers)
    if (r && engine::TestPlanesRendererBounds(planes.data(), *r)) return true;
  return false;
}

void CharacterViewLogic::CullDictionary(const std::map<int32_t, engine::Handle<CharacterBase>>& dic) {
  if (dic.empty()) return;
  // The list is a member, so its storage is reused from pass to pass; it holds handles, which are
  // checked again as each turn comes.
  m_TempNpcList.clear();
  for (const auto& [key, h] : dic) m_TempNpcList.push_back(h);
  for (const auto& h : m_TempNpcList)
    if (CharacterBase* c = h.Get()) c->SetRendererEnable(IsPointInFrustum(c->GetModelRenderer()));
}

void CharacterViewLogic::CalculteNpcIsRender() {
  // Counts every pass, including one that finds both registries empty.
  ++cullingPasses_;
  CullDictionary(m_NpcDic);
  CullDictionary(m_NpcItemDic);
}

void CharacterViewLogic::SetFrustumPlanes() {
  // If the camera is gone, the previous planes stay in force and the pass below still runs with
  // them.
  if (engine::Camera* camera = m_TownCamera.Get()) {
    engine::GeometryUtility::CalculateFrustumPlanes(*camera, planes.data());
    planesMade_ = true;
  }
  CalculteNpcIsRender();
}

bool CharacterViewLogic::CheckTownCameraPos() {
  engine::Camera* camera = m_TownCamera.Get();
  if (!camera) return false;
  const engine::Vector3 p = camera->transform().position();
  // The limit is on the squared distance, so moves under 0.1 units are ignored. They add up,
  // because the comparison is with the position of the last update: two steps of 0.06 give 0.12,
  // squared 0.0144, and trigger one.
  if (p == curTownCameraPos || (p - curTownCameraPos).SqrMagnitude() < 0.01f) return false;
  curTownCameraPos = p;
  SetFrustumPlanes();
  return true;
}

void CharacterViewLogic::LateUpdate() {
  // The characters' ground passes through the view's root (local depth 30 on the GAME layer).
  if (engine::Projector* projector = m_shadowProjector.Get()) projector->groundPoint = transform().position();
  // A move has already renewed the planes and run the pass, so the scroll test would only repeat
  // both in the same frame.
  if (CheckTownCameraPos()) return;
  // Zooming can change what the camera sees without moving it, which the position check would
  // miss. Despite its name, mouse_x holds the scroll wheel's axis.
  if (engine::Input::GetAxis(mouse_x.c_str()) != 0 && m_TownCamera.Get()) SetFrustumPlanes();
}
