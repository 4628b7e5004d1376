#pragma once
// The character layer: the one view (layout "Prefab/Story/CharacterView", opened once by the story
// manager's set-up on the GAME layer, its root at local depth 30) that owns every character object on
// the town map. It creates characters by table id (figures and animals as Character, props as
// CharacterItem), files them in five registries, recycles released ones through one stack per
// character id under its "CharacterPool" holder, looks them up (id 2 is read as 89 and "爱丽丝" as
// "海岛爱丽丝" everywhere), shows and hides groups of them, swaps a story's door prop for the door of the
// door slot's current skin, switches their projected shadows and, in the late phase, switches off the
// renderers of NPC bodies and NPC props outside the town camera's view.
//
// Render layers: a character whose meshes are on "Character" casts the projected shadow (the shadow
// camera draws that layer); "TownView" for the whole hierarchy casts none.
//
// Every character made here is a child of the view's root (or, parked, of the pool holder), so the view
// takes them with it; the registries only refer to them. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "characters/CharacterBase.h"
#include "characters/CharacterUseType.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "ui/BaseViewLogic.h"

class ICharacterItem;

class CharacterViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/CharacterView")

  CharacterViewLogic();
  ~CharacterViewLogic() override;

  // ---- creation and pooling
  // A town (use NONE) or story (use STORY) character; figures and animals by id, props also by name
  // (the caller's, else the row's). A town figure that exists is shown and moved, not made again.
  CharacterBase* CreateCharacter(int32_t chaId, engine::Vector3 point, float angle, const std::string& chaName = "",
                                 CharacterUseType type = CharacterUseType::NONE);
  // The body of a restaurant NPC, reused from m_NpcDic or the pool, filed in m_NpcDic.
  CharacterBase* CreateNpcCharacter(int32_t chaId, engine::Vector3 point, float angle);
  // A prop for an NPC (a dish), filed under gameobjectId unless that key is taken (then unfiled).
  CharacterBase* CreateItemCharacter(int32_t chaId, engine::Vector3 point, float angle, int32_t gameobjectId);
  // A parked character of that id (the one parked last), or a new one; filed nowhere.
  CharacterBase* GetCharacterFromPool(int32_t chaId, engine::Vector3 point, float angle);
  // Parks the character (and what it holds) for reuse; nothing without character or pool holder.
  void CollectCharacterToPool(int32_t chaId, CharacterBase* character);

  // ---- lookup
  CharacterBase* GetCharacterById(int32_t chaId, const std::string& chaName = "",
                                  CharacterUseType type = CharacterUseType::NONE) const;
  CharacterBase* GetNpcCharacterById(int32_t chaId) const;
  // The row of a door prop (a Prop whose name begins with "门"), else null; an id without row logs
  // "IsDoorCha...chaId..<id>".
  static ICharacterItem* IsDoorCha(int32_t chaId);
  // The row a story plays for the id, with newChaId the id to use: a door prop becomes the character
  // "门<skin>" of the door slot's (1001) current skin when that character exists.
  static ICharacterItem* DynChangeCha(int32_t chaId, int32_t& newChaId);
  // The id alone.
  static int32_t DynChangeCha(int32_t chaId);
  // The skin the restaurant door (slot 1001) shows: its handler's int answer, 0 without handler or skin.
  static int32_t CurrentDoorSkin();
  // Answers the door skin instead of the slot handler when set (tests).
  static std::function<int32_t()>& DoorSkinSeam();

  // ---- removal and re-filing
  void RemoveCharacter(int32_t chaId, const std::string& chaName = "");
  void RemoveAllProp_Character();
  void RemoveAllStory_Character();
  void RemoveAll_Character();
  void RemoveNpcCharacter(int32_t chaId);
  void RemoveAllNpcCharacter();
  void RemoveNpcItemCharacter(int32_t gameobjectID);
  void RemoveAllNpcItemCharacter();
  void RemoveCharacterInChaDic(int32_t chaId);
  // Files the character as the NPC body of the id; a different body filed there before is parked.
  void AddCharacterToNpcDic(int32_t chaId, CharacterBase* character);

  // ---- groups over the town figures and animals (m_chaDic only)
  void RemoveAllAI();
  void StopAllAI();
  void PlayAllAI();
  void HideAllCharacter();
  void ShowAllCharacter();
  void SetCharacterOpa(float opa);
  void SetCharacterOpa_tween(float opa, float timer);
  void ResetAllCharacterOpa();
  void HideAllCharacterDressIcon();
  void ShowAllCharacterDressIcon();
  // NPC bodies and NPC props; the two flags are independent, a repeated hide or show is ignored.
  void HideAllNpcCharacter();
  void ShowAllNpcCharacter(bool isPlayOpaTween = false);
  void HideAllNpcItemCharacter();
  void ShowAllNpcItemCharacter(bool isPlayOpaTween = false);
  bool NpcIsShow() const { return m_NpcIsShow; }
  bool ItemIsShow() const { return m_ItemIsShow; }

  // ---- shadows: layers only, the saved showing flag is left alone
  void AddShadow(int32_t chaId);
  void RemoveShadow(int32_t chaId);
  // The "_Color" alpha of the shadow material (the layout's second renderer), at once or over timer.
  void SetCameraShadowOpa(float opa);
  void SetCameraShadowOpa_tween(float opa, float timer);

  // ---- culling of NPC bodies and NPC props
  bool IsPointInFrustum(const std::vector<engine::Renderer*>& renderers) const;
  void CalculteNpcIsRender();
  bool CheckTownCameraPos();
  void SetFrustumPlanes();

  // Opens the view from its layout on the GAME layer, its root at local depth 30; the object, or null.
  static engine::GameObject* OpenOnGameLayer();

  // The shadow set-up and the culling camera: the story camera (the one the story manager holds at
  // opening; the legacy player hands its own). Places the shadow camera under it.
  void SetUpCameras(engine::Camera* storyCamera);
  // The size of the shadow texture for a screen aspect (width / height): 1136 on the longer side.
  static std::pair<int, int> ShadowTextureSize(float aspect);

  // Every character directly under the view's root (parked ones excluded).
  std::vector<CharacterBase*> AllCharacters() const;
  engine::GameObject* PoolHolder() const { return m_PoolGo.Get(); }
  size_t PoolCount(int32_t chaId) const;
  int CullingPasses() const { return cullingPasses_; }
  engine::Camera* ShadowCamera() const { return m_shadowCamera.Get(); }
  engine::Projector* ShadowProjector() const { return m_shadowProjector.Get(); }
  const std::shared_ptr<engine::RenderTexture>& ShadowTexture() const { return shadowTexture_; }

  void OnEnter() override;
  void CloseView(bool isFromParent = false) override;

  // Set in the layout.
  engine::Handle<engine::Camera> m_shadowCamera;
  engine::Handle<engine::Projector> m_shadowProjector;
  engine::Handle<engine::Renderer> m_shadowObserver;

  YELVO_FIELDS(CharacterViewLogic, Orv::BaseViewLogic, m_shadowCamera, m_shadowProjector, m_shadowObserver)

 protected:
  void LateUpdate() override;

 private:
  template <class T>
  T* MakeCharacter(const ICharacterItem& row, const std::string& objectName, int32_t chaId, engine::Vector3 point,
                   float angle);
  template <class T>
  CharacterBase* CreateCharacter_Character(int32_t chaId, engine::Vector3 point, float angle, CharacterUseType type);
  CharacterBase* CreateCharacter_Figure(int32_t chaId, engine::Vector3 point, float angle, const std::string& chaName,
                                        CharacterUseType type);
  // Files a story character, parking or closing the one it replaces.
  void FileStoryCharacter(int32_t chaId, CharacterBase* character);
  // A character that leaves a registry because another took its place: parked when it came from the
  // pool (an NPC body), closed otherwise; nothing when it is the same one or gone.
  void DropReplaced(CharacterBase* old, CharacterBase* replacement, bool park);
  engine::Renderer* ShadowRenderer() const;
  void CullDictionary(const std::map<int32_t, engine::Handle<CharacterBase>>& dic);

  std::map<int32_t, engine::Handle<CharacterBase>> m_chaDic;
  std::vector<engine::Handle<CharacterBase>> m_chaList_Prop;
  std::map<int32_t, engine::Handle<CharacterBase>> m_NpcDic;
  std::map<int32_t, engine::Handle<CharacterBase>> m_NpcItemDic;
  std::map<int32_t, engine::Handle<CharacterBase>> m_StoryItemDic;
  std::map<int32_t, std::vector<engine::Handle<CharacterBase>>> m_CharacterPool;  // a stack per id, top last
  engine::Handle<engine::GameObject> m_PoolGo;
  bool m_NpcIsShow = true;
  bool m_ItemIsShow = true;
  engine::Handle<engine::Camera> m_TownCamera;
  std::array<engine::Plane, 6> planes{};
  bool planesMade_ = false;
  engine::Vector3 curTownCameraPos{0, 0, 0};
  std::string mouse_x = "Mouse ScrollWheel";
  std::vector<engine::Handle<CharacterBase>> m_TempNpcList;
  std::shared_ptr<engine::RenderTexture> shadowTexture_;
  int cullingPasses_ = 0;
};
