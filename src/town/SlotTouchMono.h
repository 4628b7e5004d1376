#pragma once
// The touch component of a building slot's display object (a child of the slot anchor, itself a child of
// a slot layer). A tap on a slot past SBS_UNBUILD punches the tapped part, the parts of linked slots
// riding along for the punch (they go back after 0.4 s, or when this component ends); a slot without
// click effect raises CLICK_SLOT_EVENT instead. A long press on a skinned slot shows the press ring after
// 0.1 s and opens the skin chooser when it is full 0.3 s later (a two-skin slot only when its special
// handler allows it; the handler also picks the chooser's preview). On request of TownSlotManager it glints
// (the shared "glintingMat", its "_MaxDark" pulsing between 1 and 1.3 by 0.017 a frame) and runs a scale
// show of all its parts. Its renderer lists serve the picker's culling.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "town/ITownSlotItem.h"
#include "town/PolygonTouchMono.h"

class CosplayPressViewLogic;
class TownSlotVO;

class SlotTouchMono : public PolygonTouchMono {
 public:
  static constexpr float PRESS_TIME = 0.6f;
  static constexpr float PRESS_START_TIME = 0.2f;
  static constexpr float scalNum = 0.07f;

  // A linked object moved under a tapped part, with its place before the move.
  struct LinkEntiy {
    explicit LinkEntiy(engine::GameObject* go);
    // Back under its parent (world position kept while re-parenting), then its local place restored.
    void Reset();
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> panret;
    engine::Vector3 postion{};
    engine::Vector3 scal{};
  };

  void initData() override;
  void UpdateView() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchCancel() override { ResetStatus(); }
  void OnTouchMove() override;
  void ScreenScalEvent(int, const engine::EventData&) override {}  // slots keep their size in the world
  void ResetStatus();
  // Gathers the look's renderers once (again while none was found). includeInactive also finds those
  // under a switched-off object: a culled slot's look is only there.
  void InitSpriteRender(bool includeInactive = false);
  void PlayAllScalAnim(const std::vector<engine::PolygonCollider2D*>& colliders);
  void PlayStopGlinting(bool play);
  void PlayAllGlinting(bool play);
  void ChangeMeshMat(const std::string& property, float value);
  static TownSlotVO* GetSlotDataById(int slotId);

  const std::vector<engine::Handle<engine::SpriteRenderer>>& curAllSR() const { return curAllSR_; }
  const std::vector<engine::Handle<engine::MeshRenderer>>& meshRenderers() const { return meshRenderers_; }

  bool isMoved = false;
  float m_time_interval = 0;
  ITownSlotItem* slot_item = nullptr;
  engine::Handle<CosplayPressViewLogic> m_pressViewLogic;  // the open ring; null once closed
  std::optional<std::map<std::vector<std::string>, std::vector<engine::GameObject*>>> linkActionDic;
  std::vector<std::shared_ptr<engine::Material>> meshMats;
  std::shared_ptr<engine::Material> defualSpriteMat;
  std::unique_ptr<std::vector<LinkEntiy>> LinkEntiys;
  // The glint value the routine last wrote, and its step (the sign flips at the bounds).
  float glintStep = 0.017f;
  bool glinting = false;

  YELVO_NO_FIELDS(SlotTouchMono, PolygonTouchMono)

 protected:
  void Update() override;
  void OnEnd() override;

 private:
  void CreatePressView();
  void CleanPressView();
  float UpdatePressView(float time);
  void OpenChoseViewLogic();
  void PlayLinkActionAnim();
  void SetLinkActionDic();
  void PlayScalByTransName(engine::GameObject* target, bool restore);
  void playSingleScalAnim();
  void PlayScalAnim(engine::GameObject* target, float amplitude, std::function<void()> end);
  void StartGlinting();
  void GlintStep();
  bool ModeAllowsTouch() const;
  std::vector<engine::Handle<engine::SpriteRenderer>> curAllSR_;
  std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers_;
  bool glintFirstStep_ = false;
  bool spriteMatGathered_ = false;
};
