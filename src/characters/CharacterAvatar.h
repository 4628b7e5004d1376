#pragma once
// Builds a dressed figure: instantiates the character's skeleton (resName + "_bip"), loads its body,
// the bare-skin parts its clothes need and the clothes themselves, combines every part's skinned mesh into
// one skinned mesh renderer on the skeleton (a sub-mesh and a material per part sub-mesh, bones matched by
// name), hangs the adornments on their bones and releases the parts again. One avatar per build: the
// caller makes it, builds, sets the lighting switch and drops it; the figure is the caller's.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

class ClothConfigVO;
class ResLoader;
enum class EClothType : int32_t;
namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

class CharacterAvatar {
 public:
  static constexpr int COMBINE_TEXTURE_MAX = 256;
  static constexpr const char* COMBINE_DIFFUSE_TEXTURE = "_MainTex";
  using ClothMap = std::map<EClothType, int32_t>;

  CharacterAvatar();
  ~CharacterAvatar();
  CharacterAvatar(const CharacterAvatar&) = delete;
  CharacterAvatar& operator=(const CharacterAvatar&) = delete;

  // The new skeleton dressed in `clothes` (none: the worn clothes, else the row's defaults); null when the
  // character's content is missing, it has no row or no skeleton asset (each logged).
  engine::GameObject* BuildCharacter(ResLoader& loader, int32_t chaId, const ClothMap* clothes);
  // Dresses a skeleton that BuildCharacter made again. Without a loader the avatar uses one of its own
  // (it holds the adornments' assets while the avatar lives).
  void SwitchCloth(ResLoader* loader, engine::GameObject& skeleton, int32_t chaId, const ClothMap* clothes);
  // Sets the figure shader's "_NeedLight" (1 lit, 0 unlit) on the last dressed figure's renderers, each
  // through a new property block of its own. Nothing before a dress.
  void JudgeNeedLight(bool needLight);
  engine::GameObject* character() const;

  // Joins the renderers' meshes into one skinned mesh renderer on the skeleton's root (replacing one it
  // had): a sub-mesh per renderer sub-mesh, each renderer's bones looked up by name in the skeleton's
  // bone map, its materials after those before. A bone the skeleton lacks is logged and stands as the
  // skeleton's root, so the bones of the renderers after it keep their places. Merging materials makes
  // one unlit material over the materials' main textures packed into one picture (COMBINE_TEXTURE_MAX
  // square, enlarged when they do not fit), moves each sub-mesh's pictures of its entry's texture into
  // that entry's packed rectangle, and draws the sub-meshes as one group.
  static void CombineObject(engine::GameObject& skeleton, const std::vector<engine::SkinnedMeshRenderer*>& renderers,
                            bool combineMaterials);

 private:
  void LoadPrefab(ResLoader& loader, const std::string& name);
  void LoadConfigBarePrefab(ResLoader& loader, const std::string& resName, int32_t chaId, const ClothMap& clothes);
  static void GetCharacterBareSkin(int32_t chaId, const ClothMap& clothes, std::vector<int32_t>& top,
                                   std::vector<int32_t>& bottom, std::vector<int32_t>& shoes);
  static void LoadAdornPrefab(ResLoader& loader, const ClothConfigVO& row, engine::Transform* boneRoot);
  void ReleaseClothAssets(ResLoader& loader);

  engine::Handle<engine::GameObject> m_Character;
  std::vector<engine::Handle<engine::GameObject>> m_PartObjects;
  std::vector<engine::Handle<engine::SkinnedMeshRenderer>> m_PartRenderers;
  std::unique_ptr<ResLoader> ownLoader_;
};
