/*
 * Helpers that act directly on the scene objects passed in. The layer and search functions walk
 * the hierarchy recursively through two local helpers, while the placement functions change one
 * transform and hand it back. The capture and the two coordinate functions go through cameras, and
 * the capture also switches the render target for a moment. Null objects are checked at the entry
 * points, so the recursive helpers take references.
 */
#include "core/Tools.h"

#include <algorithm>
#include <cmath>

#include "core/LogHelper.h"
#include "engine/base/Log.h"
#include "engine/app/Screen.h"
#include "engine/render/LayerMask.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Orv {
namespace {
bool HasMesh(const engine::GameObject& go) {
  return go.GetComponent<engine::MeshRenderer>() || go.GetComponent<engine::SkinnedMeshRenderer>();
}

// With byMesh false, the whole tree gets `layer`. With byMesh true, each object is judged by its
// own renderers, not by its parent's, so a mesh below an empty group still gets `layer`. A
// negative otherLayer leaves objects without a mesh as they are, but their children are still
// visited.
void SetLayers(engine::GameObject& go, int layer, int otherLayer, bool byMesh) {
  if (!byMesh || HasMesh(go)) {
    go.set_layer(layer);
  } else if (otherLayer >= 0) {
    go.set_layer(otherLayer);
  }
  for (const auto& child : go.children()) SetLayers(*child, layer, otherLayer, byMesh);
}

engine::GameObject* FindBelow(const std::string& name, engine::GameObject& parent) {
  // The parent's own lookup runs before any descent, so a direct child wins over a deeper object
  // of the same name. Below that the order is depth first: with children A and B, a match at
  // A/C/name is found before one at B/name.
  if (engine::GameObject* hit = parent.Find(name)) return hit;
  for (const auto& child : parent.children())
    if (engine::GameObject* hit = FindBelow(name, *child)) return hit;
  return nullptr;
}
}  // namespace

void Tools::changeLayer(engine::Transform* t, const std::string& layerName) {
  if (!t) return;
  const int layer = engine::LayerMask::NameToLayer(layerName);
  // Layer 0 is a valid index, so only negative values count as unknown. Returning here leaves the
  // whole tree untouched.
  if (layer < 0) {
    LogHelper::LogError("Layer中不存在,请手动添加LayerName");
    return;
  }
  SetLayers(t->gameObject(), layer, -1, false);
}

void Tools::changeLayer(engine::Transform* t, const std::string& layerName, const std::string& otherLayerName) {
  if (!t) return;
  const int layer = engine::LayerMask::NameToLayer(layerName);
  if (layer < 0) {
    LogHelper::LogError("Layer中不存在,请手动添加LayerName");
    return;
  }
  const int other = engine::LayerMask::NameToLayer(otherLayerName);
  // An unknown second name cannot be a layer; those objects keep theirs.
  if (other < 0) engine::Debug::LogError("changeLayer: '" + otherLayerName + "' is no layer");
  SetLayers(t->gameObject(), layer, other, true);
}

engine::GameObject* Tools::find(const std::string& name, engine::GameObject* parent, bool includeParent) {
  engine::GameObject* hit = nullptr;
  if (parent) {
    // This test accepts a part of the name, unlike the search below: "Btn" returns a parent called
    // "BtnClose" at once.
    if (includeParent && parent->name().find(name) != std::string::npos) return parent;
    hit = FindBelow(name, *parent);
  }
  // A null parent also ends up here, so it gives the same warning as a failed search.
  if (!hit) LogHelper::LogWarning("UIUtil.find()" + name + " is not find");
  return hit;
}

float Tools::RotateDiffVTo360(engine::Transform* t, bool isRight) {
  if (!t) return 0;
  engine::Vector3 e = t->localEulerAngles();
  float z = std::fmod(e.z, 360.0f);
  // The upper half circle becomes negative: 270 turns into -90, while 180 stays 180.
  if (z > 180.0f && z < 360.0f) z -= 360.0f;
  t->set_localEulerAngles({e.x, e.y, z});
  // The answer is the turn from the new z to 360 (right) or to -360 (left). For z = 30 that is 330
  // or -390; for z = -90 it is 450 or -270.
  return isRight ? 360.0f - z : -360.0f - z;
}

engine::SortingGroup* Tools::AddSortingGroup(engine::GameObject* obj, const std::string& sortingLayerName, int order) {
  if (!obj) return nullptr;
  auto* group = obj->GetComponent<engine::SortingGroup>();
  // An existing group is reused, so repeated calls only update its layer and order. It is also
  // switched on again in case it was disabled.
  if (!group) group = &obj->AddComponent<engine::SortingGroup>();
  group->set_enabled(true);
  group->sortingLayerName = sortingLayerName;
  group->sortingOrder = order;
  return group;
}

// The offset is added to the local position, so it is measured in the parent's space; movePosition
// does the same with the world position. Returning t, null included, lets calls be nested.
engine::Transform* Tools::moveLocalPosition(engine::Transform* t, float x, float y, float z) {
  if (t) t->set_localPosition(t->localPosition() + engine::Vector3{x, y, z});
  return t;
}

engine::Transform* Tools::movePosition(engine::Transform* t, float x, float y, float z) {
  if (t) t->set_position(t->position() + engine::Vector3{x, y, z});
  return t;
}

engine::Transform* Tools::setLocalPosition(engine::Transform* t, float x, float y, float z) {
  if (t) t->set_localPosition({x, y, z});
  return t;
}

engine::Transform* Tools::setPosition(engine::Transform* t, float x, float y, float z) {
  if (t) t->set_position({x, y, z});
  return t;
}

engine::Transform* Tools::setScale(engine::Transform* t, float x, float y, float z) {
  if (t) t->set_localScale({x, y, z});
  return t;
}

engine::Vector3 Tools::GetVector3ByStr(const std::string& text, char separator) {
  std::vector<std::string> parts = engine::Strings::Split(text, separator);
  float v[3];
  // Further parts are ignored: "1,2,3,4" gives (1, 2, 3), while "1,2" gives zero. One unreadable
  // part makes the whole result zero, so callers cannot tell bad text from a real zero vector.
  if (parts.size() < 3) return {};
  for (int i = 0; i < 3; ++i)
    if (!engine::Strings::TryParse(parts[static_cast<size_t>(i)], v[i])) return {};
  return {v[0], v[1], v[2]};
}

engine::Vector2 Tools::GetVector2ByStr(const std::string& text, char separator) {
  std::vector<std::string> parts = engine::Strings::Split(text, separator);
  float v[2];
  if (parts.size() < 2) return {};
  for (int i = 0; i < 2; ++i)
    if (!engine::Strings::TryParse(parts[static_cast<size_t>(i)], v[i])) return {};
  return {v[0], v[1]};
}

std::shared_ptr<engine::Texture2D> Tools::CaptureScreen(engine::Camera* camera, engine::Rect rect,
                                                        const std::string& savePath) {
  const int w = static_cast<int>(rect.width);
  const int h = static_cast<int>(rect.height);
  // Negative sizes become 0. Without a camera this picture is returned unrendered, so the result
  // is never null.
  auto picture = std::make_shared<engine::Texture2D>(w > 0 ? w : 0, h > 0 ? h : 0);
  if (!camera) return picture;
  // The target has the size of the screen, not of rect, so rect picks its pixels in screen
  // coordinates.
  auto target = std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height(), 0);
  camera->targetTexture = target;
  camera->Render();
  // ReadPixels reads from the active target, so this has to come after Render and before the read.
  engine::RenderBackend::set_activeTarget(target);
  picture->ReadPixels(rect, 0, 0);
  picture->Apply();
  // Both references are cleared after the read; otherwise later rendering would still go into this
  // texture.
  camera->targetTexture = nullptr;
  engine::RenderBackend::set_activeTarget(nullptr);
  if (!savePath.empty() && engine::Texture2D::SavePNG(*picture, savePath)) engine::Debug::Log("截图成功:" + savePath);
  return picture;
}

engine::Vector3 Tools::ConvertUIPosition(engine::Camera* camera, engine::Vector3 worldPos) {
  if (!camera) return {};
  engine::GameObject* canvas = engine::GameObject::FindGlobal("Canvas");
  engine::GameObject* uiCamObj = engine::GameObject::FindGlobal("UICamera");
  engine::RectTransform* rt = canvas ? canvas->rectTransform() : nullptr;
  if (!rt) return {};
  const engine::Camera* uiCam = uiCamObj ? uiCamObj->GetComponent<engine::Camera>() : nullptr;
  engine::Vector2 local;
  // A missing camera, a missing canvas and a failed projection all give the zero vector, which is
  // also the answer for a point at the local origin. A missing UICamera is passed on as null.
  if (!engine::RectTransformUtility::WorldToLocalPointInRectangle(*rt, worldPos, camera, uiCam, local)) return {};
  return {local.x, local.y, 0};
}

engine::Rect Tools::ScreenRect(const engine::RectTransform& rt) {
  const engine::Canvas* canvas = engine::Canvas::Of(rt.gameObject());
  const engine::Camera* cam = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
  engine::Vector3 corners[4];
  rt.GetWorldCorners(corners);
  // The start values lie far outside any screen, so the first corner replaces them all. Taking the
  // minimum and maximum over all four corners keeps the size positive for rotated or mirrored
  // elements too: x from 100 to 300 and y from 50 to 90 give {100, 50, 200, 40}.
  engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const engine::Vector3& c : corners) {
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(cam, c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace Orv
