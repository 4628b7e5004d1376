#pragma once
// Scene utilities without state: layers over a hierarchy, search by name, rotation and placement
// helpers, sorting groups, vectors from text, camera captures and world-to-canvas points. Missing
// objects give the documented neutral answer (the argument back, null, the zero vector); an unknown
// layer and a failed search are logged.
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Orv {

class Tools {
 public:
  // The object and all its descendants go on the named render layer.
  static void changeLayer(engine::Transform* t, const std::string& layerName);
  // As above, but objects with neither a mesh renderer nor a skinned mesh renderer get the other layer.
  static void changeLayer(engine::Transform* t, const std::string& layerName, const std::string& otherLayerName);
  // The parent itself when included and its name contains `name`; else a child or path of exactly that
  // name below it; else the same search in each child, depth first. Null (and a warning) when none.
  static engine::GameObject* find(const std::string& name, engine::GameObject* parent, bool includeParent);
  // Normalises the local z angle into (-180, 180] and answers the turn left to a full circle.
  static float RotateDiffVTo360(engine::Transform* t, bool isRight);
  static engine::SortingGroup* AddSortingGroup(engine::GameObject* obj, const std::string& sortingLayerName,
                                               int order);
  static engine::Transform* moveLocalPosition(engine::Transform* t, float x, float y, float z);
  static engine::Transform* movePosition(engine::Transform* t, float x, float y, float z);
  static engine::Transform* setLocalPosition(engine::Transform* t, float x, float y, float z);
  static engine::Transform* setPosition(engine::Transform* t, float x, float y, float z);
  static engine::Transform* setScale(engine::Transform* t, float x, float y, float z);
  // The first three (two) parts of the text when they all read as numbers; otherwise zero.
  static engine::Vector3 GetVector3ByStr(const std::string& text, char separator);
  static engine::Vector2 GetVector2ByStr(const std::string& text, char separator);
  // Renders the camera once and reads the rectangle (pixels) into a picture; saved as PNG when the path
  // is not empty.
  static std::shared_ptr<engine::Texture2D> CaptureScreen(engine::Camera* camera, engine::Rect rect,
                                                          const std::string& savePath);
  // The world point, seen by the camera, as a point local to the object "Canvas" seen by "UICamera".
  static engine::Vector3 ConvertUIPosition(engine::Camera* camera, engine::Vector3 worldPos);
  // Where a UI element's rectangle is drawn on the screen (pixels, y up), through its canvas's camera.
  static engine::Rect ScreenRect(const engine::RectTransform& rt);
};

}  // namespace Orv
