/*
 * Builds the photo reveal under a parent and hands back a closer that ends it. Closing takes two
 * steps: the end animation starts at once, then a scheduled action destroys the object, releases
 * the template and reports completion. The closer keeps the reveal by handle but the loader as a
 * plain pointer, so the loader has to live until the scheduled action has run.
 */
#include "tasks/album/AlbumCollectionLogic.h"

#include <vector>

#include "boot/res/ResLoader.h"
#include "core/TimeManager.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"

namespace {
constexpr const char* kTemplate = "task_zhaopian_spine";

std::vector<engine::skeletal::SkeletonGraphic*> Graphics(engine::GameObject& root) {
  std::vector<engine::skeletal::SkeletonGraphic*> out;
  root.GetComponentsInChildren(out, true);
  return out;
}
}  // namespace

std::optional<AlbumCollectionLogic::Closer> AlbumCollectionLogic::CreaePhotoShowSpine(engine::GameObject* parent,
                                                                                     const std::string& picName,
                                                                                     ResLoader* loader) {
  if (!parent || picName.empty() || !loader) return std::nullopt;
  const engine::GameObject* prefab = loader->LoadSync<engine::GameObject>(kTemplate);
  if (!prefab) {
    engine::Debug::LogError("task_zhaopian_spine....is null");
    return std::nullopt;
  }
  engine::GameObject& reveal = engine::Instantiate(*prefab, &parent->transform());
  // Position and scale are set after parenting, so the copy sits at the parent's origin at scale 1
  // whatever the prefab stores.
  reveal.transform().set_localPosition({0, 0, 0});
  reveal.transform().set_localScale({1, 1, 1});
  engine::Sprite* picture = loader->LoadSync<engine::Sprite>(picName);
  const auto graphics = Graphics(reveal);
  for (size_t i = 0; i < graphics.size(); ++i) {
    // Just the first graphic carries the photo; the others only play along. If the picture did not
    // load, the image keeps the template's own sprite.
    if (i == 0) {
      graphics[i]->overrideTexture = picName;
      graphics[i]->SetNativeSize();
      // The skeletal graphic draws nothing of its own: the photo is drawn by the image it carries.
      if (engine::Image* shown = graphics[i]->gameObject().GetComponentInChildren<engine::Image>(true); shown && picture)
        shown->sprite = *picture;
    }
    graphics[i]->state().SetAnimation(0, "begin", false);
  }
  const engine::Handle<engine::GameObject> handle(&reveal);
  return Closer([handle, loader](std::function<void()> done) {
    engine::GameObject* shown = handle.Get();
    // With the reveal already destroyed there is nothing to animate, so completion runs at once
    // inside this call.
    if (!shown) {
      if (done) done();
      return;
    }
    for (auto* g : Graphics(*shown)) g->state().SetAnimation(0, "over_1", false);
    Orv::TimeManager::Instance().Schedule(
        shown,
        Orv::ScheduleAction::Forever(
            [handle, loader, done](float) {
              // The completion comes last, so its code finds the reveal destroyed and the template
              // released.
              if (engine::GameObject* obj = handle.Get()) engine::DestroyImmediate(obj);
              loader->ReleaseRes(kTemplate);
              if (done) done();
            },
            "AlbumCollectionLogic.Close"),
        0.3f, 1, 0);
  });
}
