/*
 * Turns a character id and a clothes map into one dressed figure. BuildCharacter prepares the
 * skeleton and hands it to SwitchCloth, which can also dress the same skeleton again. During a
 * dress, LoadPrefab gathers temporary part objects and their skinned renderers in two member
 * lists, CombineObject reads them to make the single skin, and ReleaseClothAssets empties them.
 * That order matters: the combine needs live parts, and the bone map must be filled before it.
 * Adornments bypass the lists and stay as children of the bones. The last dressed skeleton is
 * remembered for the lighting switch.
 */
#include "characters/CharacterAvatar.h"

#include <cmath>
#include <string>

#include "boot/res/ResLoader.h"
#include "characters/ICharacterItem.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/Tools.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/CharacterChangeClothData.h"
#include "skins/ClothConfigVO.h"
#include "skins/ClothConst.h"
#include "skins/EClothType.h"
#include "skins/RoleClothModel.h"

namespace {
const ClothConfigVO* AvatarClothRow(int32_t chaId, int32_t clothId) {
  // Without a cloth model the answer is null, the same as for an unknown garment, so callers log
  // it and skip that garment.
  RoleClothModel* model = ObjectManager::GetInstance().roleClothModel.get();
  return model ? model->GetClothBy_ChaID_ClothID(chaId, clothId) : nullptr;
}

// A scoped enum has no implicit conversion to a number, hence the cast; logs show the numeric
// type.
std::string AvatarTypeText(EClothType type) { return std::to_string(static_cast<int32_t>(type)); }
}  // namespace

// Constructor and destructor are defined here because the header merely forward-declares
// ResLoader, and the unique_ptr member needs the complete type to delete it.
CharacterAvatar::CharacterAvatar() = default;
CharacterAvatar::~CharacterAvatar() = default;

engine::GameObject* CharacterAvatar::character() const { return m_Character.Get(); }

// Each check that can refuse runs before Instantiate, so a null return leaves no half-built object
// in the scene. Missing garments do not fail the build; they are logged and left out.
engine::GameObject* CharacterAvatar::BuildCharacter(ResLoader& loader, int32_t chaId, const ClothMap* clothes) {
  if (!ChangeClothViewLogic::HaveHotClothRes(chaId)) {
    engine::Debug::LogError("qvo--热更未完成-不应该出现该角色[创建角色]:" + std::to_string(chaId));
    return nullptr;
  }
  const ICharacterItem* row = StoryDataManager::GetInstance().GetCharacterById(chaId);
  if (!row) {
    engine::Debug::LogError("No ICharacterItem error:" + std::to_string(chaId));
    return nullptr;
  }
  const std::string bipName = row->resName + "_bip";
  engine::GameObject* bip = loader.LoadSync<engine::GameObject>(bipName);
  if (!bip) {
    engine::Debug::LogError("Load bone error:" + bipName);
    return nullptr;
  }
  engine::GameObject& skeleton = engine::Instantiate(*bip);
  // CombineObject names the combined mesh and the merged material after the skeleton, so the name
  // must be set before dressing.
  skeleton.set_name(bipName);
  // CombineObject resolves bones through this component. It has to be attached and filled before
  // SwitchCloth, or each bone would fall back to the skeleton's root.
  CharacterChangeClothData& bones = skeleton.AddComponent<CharacterChangeClothData>();
  bones.CollectBones();  // an inactive template's copy has not woken yet
  bones.ChaID = chaId;
  if (!skeleton.GetComponent<engine::Animation>()) skeleton.AddComponent<engine::Animation>();
  // Removed at once, so the figure enters the dressing with an Animation component and without
  // this Animator.
  if (engine::Animator* animator = skeleton.GetComponent<engine::Animator>()) engine::DestroyImmediate(animator);
  SwitchCloth(&loader, skeleton, chaId, clothes);
  return &skeleton;
}

// Works in phases: choose the clothes, load body, bare skin and garments as parts, combine them,
// hang the adornments, then drop the parts. The loading order is also the order of sub-meshes and
// materials in the result.
void CharacterAvatar::SwitchCloth(ResLoader* loader, engine::GameObject& skeleton, int32_t chaId,
                                  const ClothMap* clothes) {
  const ICharacterItem* row = StoryDataManager::GetInstance().GetCharacterById(chaId);
  if (!row) {
    engine::Debug::LogError("No ICharacterItem error:" + std::to_string(chaId));
    return;
  }
  // Stored after the row check, so a call for an unknown character keeps the previously dressed
  // figure.
  m_Character = engine::Handle<engine::GameObject>(&skeleton);
  if (!loader) {
    // Made on the first call without a loader and reused by later ones.
    if (!ownLoader_) ownLoader_ = std::make_unique<ResLoader>();
    loader = ownLoader_.get();
  }
  ClothMap wear;
  // A map that is passed in is taken as it stands, even when empty: an empty map means no
  // garments, while a null pointer asks for the worn clothes or the defaults.
  if (clothes) {
    wear = *clothes;
  } else {
    if (RoleClothModel* model = ObjectManager::GetInstance().roleClothModel.get()) wear = model->GetRoleClothData(chaId);
    // Covers both a missing cloth model and a character with no stored clothes.
    if (wear.empty()) wear = row->GetClothData();
  }
  m_PartObjects.clear();
  m_PartRenderers.clear();
  LoadPrefab(*loader, row->resName + "_1");
  // Gets the whole map, adornments included, since any entry with a row may ask for bare skin
  // parts.
  LoadConfigBarePrefab(*loader, row->resName, chaId, wear);
  for (const auto& [type, clothId] : wear) {
    // Adornments are not skinned into the body; the second pass below attaches them to bones.
    if (ClothConst::IsAdorn(type)) continue;
    const ClothConfigVO* cloth = AvatarClothRow(chaId, clothId);
    if (!cloth) {
      engine::Debug::LogError("Cloth Config Null Id:" + AvatarTypeText(type) + " cloth Id:" + std::to_string(clothId));
      continue;
    }
    LoadPrefab(*loader, cloth->prefabName);
  }
  std::vector<engine::SkinnedMeshRenderer*> renderers;
  for (const auto& r : m_PartRenderers) renderers.push_back(r.Get());
  // With false the parts keep their own materials and the texture packing is not run.
  CombineObject(skeleton, renderers, false);
  // A null root is accepted: LoadAdornPrefab then logs the attach point and leaves the adornment
  // out.
  engine::Transform* boneRoot = skeleton.transform().Find("Bip001");
  for (const auto& [type, clothId] : wear) {
    if (!ClothConst::IsAdorn(type)) continue;
    const ClothConfigVO* cloth = AvatarClothRow(chaId, clothId);
    if (!cloth) {
      engine::Debug::LogError("adorn Config Null Id:" + AvatarTypeText(type) + " adorn Id:" + std::to_string(clothId));
      continue;
    }
    LoadAdornPrefab(*loader, *cloth, boneRoot);
  }
  // Must come after CombineObject, which reads meshes, bones and materials from the parts
  // destroyed here. Adornments are not in the part list and so survive.
  ReleaseClothAssets(*loader);
}

// Adds one part to the lists. A missing prefab adds nothing; a prefab without a skinned mesh is
// still listed as an object, so it is released with the others, but gives no renderer.
void CharacterAvatar::LoadPrefab(ResLoader& loader, const std::string& name) {
  engine::GameObject* tpl = loader.LoadSync<engine::GameObject>(name);
  if (!tpl) {
    engine::Debug::LogError("Cloth Config Error: prefab " + name);
    return;
  }
  engine::GameObject& part = engine::Instantiate(*tpl);
  // ReleaseClothAssets hands this name back to the loader, so it must be exactly the name the
  // prefab was loaded by.
  part.set_name(name);
  m_PartObjects.emplace_back(&part);
  std::vector<engine::SkinnedMeshRenderer*> skins = part.GetComponentsInChildren<engine::SkinnedMeshRenderer>();
  if (skins.empty()) {
    engine::Debug::LogError("mesh is null:" + name);
    return;
  }
  // One renderer per prefab: if it holds several skinned meshes, the first one found is used.
  m_PartRenderers.emplace_back(skins.front());
}

// Appends to the three lists without clearing them, so they must arrive empty if the result is to
// cover these clothes alone. A garment without a row is logged and passed over.
void CharacterAvatar::GetCharacterBareSkin(int32_t chaId, const ClothMap& clothes, std::vector<int32_t>& top,
                                           std::vector<int32_t>& bottom, std::vector<int32_t>& shoes) {
  for (const auto& [type, clothId] : clothes) {
    const ClothConfigVO* cloth = AvatarClothRow(chaId, clothId);
    if (!cloth) {
      engine::Debug::LogError("Cloth data not find: id：" + std::to_string(clothId));
      continue;
    }
    std::vector<int32_t> t, b, s;
    cloth->GetBareSkinList(t, b, s);
    top.insert(top.end(), t.begin(), t.end());
    bottom.insert(bottom.end(), b.begin(), b.end());
    shoes.insert(shoes.end(), s.begin(), s.end());
  }
}

// Part numbers become prefab names. With resName "hero", top {3}, no bottom and shoes {3, 7}, it
// loads hero_3, hero_3 and hero_7, in that order.
void CharacterAvatar::LoadConfigBarePrefab(ResLoader& loader, const std::string& resName, int32_t chaId,
                                           const ClothMap& clothes) {
  std::vector<int32_t> top, bottom, shoes;
  GetCharacterBareSkin(chaId, clothes, top, bottom, shoes);
  // Repeats stay: a part two clothes ask for is loaded twice.
  for (const std::vector<int32_t>* list : {&top, &bottom, &shoes})
    for (int32_t part : *list) LoadPrefab(loader, resName + "_" + std::to_string(part));
}

void CharacterAvatar::CombineObject(engine::GameObject& skeleton,
                                    const std::vector<engine::SkinnedMeshRenderer*>& renderers, bool combineMaterials) {
  std::vector<engine::CombineInstance> combines;
  // One flat list holding a run of bones for each combine entry, in the same order as the entries'
  // bone names.
  std::vector<engine::Handle<engine::Transform>> bones;
  std::vector<std::shared_ptr<engine::Material>> materials;
  const CharacterChangeClothData* bipData = skeleton.GetComponent<CharacterChangeClothData>();
  for (engine::SkinnedMeshRenderer* r : renderers) {
    if (!r) continue;
    if (!r->sharedMesh.empty()) {
      std::vector<std::string> boneNames;
      // A null bone keeps its slot as an empty name, so the positions of the bones after it do not
      // change.
      for (const auto& b : r->bones) boneNames.push_back(b ? b->gameObject().name() : std::string());
      // The bone run is repeated for each sub-mesh: a renderer with 2 sub-meshes and 3 bones adds
      // 2 entries and 6 bones.
      for (size_t sub = 0; sub < r->sharedMesh.subMeshes.size(); ++sub) {
        // The entry points into the renderer's mesh, so the renderers must stay alive until
        // CombineMeshes has run.
        combines.push_back({&r->sharedMesh, static_cast<int>(sub), boneNames});
        for (const std::string& name : boneNames) {
          engine::Transform* bone = bipData ? bipData->FindBone(name) : nullptr;
          if (!bone) {
            engine::Debug::LogError("qvo--模型:[<color=#00ff00>" + r->sharedMesh.name +
                                    "</color>]皮肤用到的骨骼在bip中没找到:<color=#FF00A3>[" + name + "]</color>");
            // The root keeps the place of the missing bone: leaving it out would shift every later
            // sub-mesh onto the bone of its neighbour.
            bone = &skeleton.transform();
          }
          bones.emplace_back(bone);
        }
      }
    }
    for (const auto& m : r->sharedMaterials()) materials.push_back(m);
  }
  // Dressing a skeleton again finds the skin of the previous dress here. It goes at once, before
  // the new renderer is added, so the two do not coexist.
  if (engine::SkinnedMeshRenderer* old = skeleton.GetComponent<engine::SkinnedMeshRenderer>())
    engine::DestroyImmediate(old);
  engine::SkinnedMeshRenderer& combined = skeleton.AddComponent<engine::SkinnedMeshRenderer>();
  combined.sharedMesh = engine::CombineMeshes(combines, combineMaterials);
  combined.sharedMesh.name = skeleton.name();
  combined.bones = bones;
  if (!combineMaterials) {
    combined.set_sharedMaterials(materials);
    return;
  }
  // One unlit material over one picture: the listed materials' main textures packed without padding, and
  // each combined sub-mesh's pictures moved into the packed rectangle of its entry's index. The parts'
  // own meshes keep their pictures (the combined mesh holds copies).
  auto merged = std::make_shared<engine::Material>(engine::Shader::Register("Unlit/TextureColor"));
  merged->name = skeleton.name() + "_combined";
  // These three lists run parallel to the materials. A material without a texture still takes a
  // slot, which keeps the indexes aligned, and held keeps the textures alive while sources points
  // at them.
  std::vector<std::string> names;
  std::vector<std::shared_ptr<engine::Texture2D>> held;
  std::vector<const engine::Texture2D*> sources;
  for (const auto& m : materials) {
    names.push_back(m ? m->GetTexture(COMBINE_DIFFUSE_TEXTURE) : std::string());
    held.push_back(names.back().empty() ? nullptr : engine::Pictures::Acquire(names.back()));
    sources.push_back(held.back().get());
  }
  auto atlas = std::make_shared<engine::Texture2D>(COMBINE_TEXTURE_MAX, COMBINE_TEXTURE_MAX, merged->name);
  const std::vector<engine::Rect> rects = atlas->PackTextures(sources, 0);
  engine::Pictures::Adopt(atlas->name, atlas);
  merged->SetTexture(COMBINE_DIFFUSE_TEXTURE, atlas->name);
  merged->SetTexture(COMBINE_DIFFUSE_TEXTURE, std::shared_ptr<engine::Texture>(atlas));  // the material holds it
  // Sub-mesh i is matched with material i and its packed rectangle.
  for (size_t i = 0; i < combined.sharedMesh.subMeshes.size() && i < rects.size(); ++i) {
    const engine::Texture2D* source = sources[i];
    // With no source picture or an empty rectangle, the sub-mesh keeps its sprites.
    if (!source || rects[i].width <= 0) continue;
    engine::SubMesh& part = combined.sharedMesh.subMeshes[i];
    int view = 0;
    for (engine::Sprite* s : {&part.sprite, &part.backSprite, &part.sideSprite}) {
      const engine::SpriteInfo* info = s->info();
      // Counted before the skip below, so a number stays with its view: the side sprite is 3 even
      // if the back sprite was skipped.
      ++view;
      // The rectangle describes where this entry's texture went, so a sprite cut from another
      // texture cannot be mapped through it.
      if (!info || info->texture != names[i]) continue;
      engine::SpriteInfo moved = *info;
      moved.texture = atlas->name;
      // u' = x + u * width, v' = y + v * height, in the packed picture's pixels.
      const auto u = [&](float px) { return std::round((rects[i].x + px / source->width * rects[i].width) * atlas->width); };
      const auto v = [&](float py) { return std::round((rects[i].y + py / source->height * rects[i].height) * atlas->height); };
      // Sizes are differences of rounded edges, so neighbouring cuts still share an edge. For a
      // source 64 wide packed at x 0.5, width 0.25 of a 256-wide atlas, the edges 16 and 48 land
      // on 144 and 176, giving width 32.
      moved.textureRect = {u(info->textureRect.x), v(info->textureRect.y), u(info->textureRect.xMax()) - u(info->textureRect.x),
                           v(info->textureRect.yMax()) - v(info->textureRect.y)};
      // Sub-mesh 0 of hero_bip registers its back view as hero_bip_combined_0_2.
      const std::string name = merged->name + "_" + std::to_string(i) + "_" + std::to_string(view);
      engine::SpriteCatalog::Register(name, moved);
      *s = engine::Sprite(name);
    }
  }
  combined.set_sharedMaterials({merged});
}

// Attach point and prefab are both resolved before the old children are destroyed, so a failed
// lookup leaves the present adornment in place.
void CharacterAvatar::LoadAdornPrefab(ResLoader& loader, const ClothConfigVO& row, engine::Transform* boneRoot) {
  const std::string path = ClothConst::GetAdornAttachPoint(static_cast<EClothType>(row.clothType), row.partType);
  if (path.empty()) {
    engine::Debug::Log("Adorn attach point null attachPoint: ");
    return;
  }
  engine::Transform* attach = boneRoot ? boneRoot->Find(path) : nullptr;
  if (!attach) {
    engine::Debug::LogError("Adorn attach point transform null attachPoint: " + path);
    return;
  }
  engine::GameObject* tpl = loader.LoadSync<engine::GameObject>(row.prefabName);
  if (!tpl) {
    engine::Debug::LogError("Adorn Config Error: prefab " + row.prefabName);
    return;
  }
  // Copied first because destroying a child changes the list being walked.
  std::vector<engine::GameObject*> old;
  for (const auto& child : attach->gameObject().children()) old.push_back(child.get());
  for (engine::GameObject* o : old) engine::DestroyImmediate(o);
  engine::GameObject& adorn = engine::Instantiate(*tpl, attach, false);
  adorn.transform().set_localPosition({0, 0, 0});
  adorn.transform().set_localRotation(engine::Quaternion::identity());
  adorn.transform().set_localScale({1, 1, 1});
  Orv::Tools::changeLayer(&adorn.transform(), "TownView");
}

// Gives back one load per listed part, so a part loaded twice is also released twice. Parts
// already gone are skipped.
void CharacterAvatar::ReleaseClothAssets(ResLoader& loader) {
  for (const auto& part : m_PartObjects) {
    engine::GameObject* go = part.Get();
    if (!go) continue;
    // The name is read from the object, so this has to precede its destruction.
    loader.ReleaseRes(go->name());
    engine::DestroyImmediate(go);
  }
  m_PartObjects.clear();
  m_PartRenderers.clear();
  // Runs after the parts are destroyed, when they no longer hold on to their assets.
  engine::Assets::UnloadUnused();
}

void CharacterAvatar::JudgeNeedLight(bool needLight) {
  engine::GameObject* figure = m_Character.Get();
  if (!figure) return;
  std::vector<engine::Renderer*> renderers;
  // Both renderer kinds are gathered, so rigid pieces hung under the figure follow the same switch
  // as the combined skin.
  for (auto* r : figure->GetComponentsInChildren<engine::MeshRenderer>()) renderers.push_back(r);
  for (auto* r : figure->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) renderers.push_back(r);
  for (engine::Renderer* r : renderers) {
    engine::MaterialPropertyBlock block;
    block.SetFloat("_NeedLight", needLight ? 1.0f : 0.0f);
    r->SetPropertyBlock(block);
  }
}
