// The character layer's registries: creation, pooling, lookup and removal.
#include "characters/CharacterViewLogic.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharacterItem.h"
#include "characters/CharacterModel.h"
#include "characters/ICharacterItem.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/Tools.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "town/TownSlotHandles.h"

namespace {
// Turns a character id into an object on the town map and keeps track of it until it is closed or
// parked. Creation reads the id's table row, picks Character or CharacterItem by its type, builds
// the object under the view's root and files a handle for its use. Lookup and removal go back
// through the same registries. NPC bodies and NPC props go through the pool instead: removal parks
// them, and the next request for the same id takes them out again. A handle may outlive its
// character, so Get() is tested for null before the character is used.
constexpr const char* kLayerDoorName = "门";
constexpr int kLayerDoorSlot = 1001;
// Applying the redirect twice does no harm: 2 gives 89 and 89 stays 89. Methods can therefore map
// an id that their caller, or LayerRow after them, maps as well, and the registry keys still
// agree.
int32_t LayerHeroineId(int32_t id) { return id == 2 ? 89 : id; }
std::string LayerHeroineName(const std::string& name) { return name == "爱丽丝" ? "海岛爱丽丝" : name; }
// The caller's name (the heroine's redirected), else the row's.
std::string LayerResolvedName(const ICharacterItem& row, const std::string& name) {
  // An empty name passes the redirect unchanged, and that is what selects the row's own name.
  const std::string n = LayerHeroineName(name);
  return n.empty() ? row.chaName : n;
}
ICharacterItem* LayerRow(int32_t id) { return StoryDataManager::GetInstance().GetCharacterById(LayerHeroineId(id)); }
// Story files name props as "<id>_<name>" ("43_plate") as well as by their bare name.
bool LayerPropNamed(const CharacterBase& c, const std::string& name) {
  const std::string& object = c.gameObject().name();
  // With ChaId 43, an object called "plate" answers to "43_plate", and an object called "43_plate"
  // answers to "plate"; equal names match directly.
  const std::string id = std::to_string(c.ChaId) + "_";
  return object == name || id + object == name || object == id + name;
}
void LayerSetShowing(int32_t chaId, bool showing) {
  // Without a character model the flag is simply not recorded; the character itself is shown or
  // closed all the same.
  if (CharacterModel* model = ObjectManager::GetInstance().characterModel.get()) model->SetChaShowing(chaId, showing);
}
}  // namespace

CharacterViewLogic::CharacterViewLogic() = default;

std::vector<CharacterBase*> CharacterViewLogic::AllCharacters() const {
  std::vector<CharacterBase*> out;
  engine::GameObject& root = gameObject();
  // Looks at direct children only. Parked characters sit one level deeper, under the pool holder,
  // and the holder carries no CharacterBase, so neither turns up here.
  for (size_t i = 0; i < root.childCount(); ++i) {
    if (auto* c = root.GetChild(i)->GetComponent<CharacterBase>()) out.push_back(c);
  }
  return out;
}

size_t CharacterViewLogic::PoolCount(int32_t chaId) const {
  // Uses find, so that asking about an id does not add an empty stack for it. The count may
  // include handles whose character is gone, as these are dropped only when GetCharacterFromPool
  // pops them.
  auto it = m_CharacterPool.find(LayerHeroineId(chaId));
  return it == m_CharacterPool.end() ? 0 : it->second.size();
}

// ---- creation

template <class T>
T* CharacterViewLogic::MakeCharacter(const ICharacterItem& row, const std::string& objectName, int32_t chaId,
                                     engine::Vector3 point, float angle) {
  // The object starts out as a child of the view's root. Filing it and choosing its render layer
  // are left to the caller.
  engine::GameObject& go = engine::GameObject::Create(objectName, &transform());
  T& c = go.template AddComponent<T>();
  // Id and name are in place before InitCharacter runs, so whatever the set-up reads from the
  // object is already filled in.
  c.ChaId = chaId;
  c.chaName = row.chaName;
  c.InitCharacter(chaId, point, angle);
  return &c;
}

CharacterBase* CharacterViewLogic::CreateCharacter(int32_t chaId, engine::Vector3 point, float angle,
                                                   const std::string& chaName, CharacterUseType type) {
  chaId = LayerHeroineId(chaId);
  const ICharacterItem* row = LayerRow(chaId);
  if (!row) return nullptr;
  const std::string name = LayerResolvedName(*row, chaName);
  switch (row->chaType) {
    case CharacterType::Figure:
    // The caller's name is not passed on: figures and animals are named after their row and found
    // by id alone.
    case CharacterType::Animal: return CreateCharacter_Character<Character>(chaId, point, angle, type);
    case CharacterType::Prop: return CreateCharacter_Figure(chaId, point, angle, name, type);
    default: return nullptr;
  }
}

template <class T>
CharacterBase* CharacterViewLogic::CreateCharacter_Character(int32_t chaId, engine::Vector3 point, float angle,
                                                             CharacterUseType type) {
  // Only a town character is reused. A STORY request always builds a new object, so a story can
  // play its own copy while the town figure of the same id stays as it is.
  if (type == CharacterUseType::NONE) {
    LayerSetShowing(chaId, true);
    // An entry whose character is gone falls through to creation, and the new handle then
    // overwrites it.
    if (auto it = m_chaDic.find(chaId); it != m_chaDic.end())
      if (CharacterBase* old = it->second.Get()) {
        old->SetShow(true);
        old->ResetTransform(point, angle);
        old->PlayWait(false);
        return old;
      }
  }
  const ICharacterItem* row = LayerRow(chaId);
  if (!row) return nullptr;
  T* c = MakeCharacter<T>(*row, row->chaName, chaId, point, angle);
  c->useType = type;
  c->SetOpa(1);
  // Having "Character" among the layers is what gives figures and animals their projected shadow;
  // CreateCharacter_Figure passes "TownView" alone, so props cast none.
  Orv::Tools::changeLayer(&c->transform(), "Character", "TownView");
  if (type == CharacterUseType::STORY) {
    // Story characters stay out of m_chaDic, so the group operations on the town leave them alone,
    // and they get no dress icon here.
    FileStoryCharacter(chaId, c);
  } else {
    m_chaDic[chaId] = engine::Handle<CharacterBase>(c);
    c->ShowDressIcon_ClothesIcon();
  }
  return c;
}

CharacterBase* CharacterViewLogic::CreateCharacter_Figure(int32_t chaId, engine::Vector3 point, float angle,
                                                          const std::string& chaName, CharacterUseType type) {
  const ICharacterItem* row = LayerRow(chaId);
  // A prop is found and removed by its name, so one without a name is not made.
  if (!row || chaName.empty()) return nullptr;
  CharacterItem* c = MakeCharacter<CharacterItem>(*row, chaName, chaId, point, angle);
  // Replaces the row's name that MakeCharacter set with the one resolved for this prop.
  c->chaName = chaName;
  c->useType = type;
  c->SetOpa(1);
  Orv::Tools::changeLayer(&c->transform(), "TownView");
  if (type == CharacterUseType::STORY) {
    FileStoryCharacter(chaId, c);
  } else {
    // Appended without looking for an equal one, so several town props may share an id and a name.
    // Lookup and removal then take the one filed first.
    m_chaList_Prop.emplace_back(c);
  }
  return c;
}

void CharacterViewLogic::FileStoryCharacter(int32_t chaId, CharacterBase* character) {
  // For a new id this adds an empty handle, which DropReplaced passes over.
  engine::Handle<CharacterBase>& slot = m_StoryItemDic[chaId];
  // A story that makes the same character twice keeps the second; the first goes rather than being
  // left on the map with nothing to find or remove it.
  DropReplaced(slot.Get(), character, false);
  slot = engine::Handle<CharacterBase>(character);
}

void CharacterViewLogic::DropReplaced(CharacterBase* old, CharacterBase* replacement, bool park) {
  // Filing the same character again must not close or park it, or the registry would go on to
  // refer to a character that has just been put away.
  if (!old || old == replacement) return;
  if (park) {
    // Parks under the character's own id, since that is the id a later request to the pool will
    // ask for.
    CollectCharacterToPool(old->ChaId, old);
  } else {
    old->RemoveDressIcon();
    old->CloseSelf();
  }
}

CharacterBase* CharacterViewLogic::GetCharacterFromPool(int32_t chaId, engine::Vector3 point, float angle) {
  chaId = LayerHeroineId(chaId);
  if (auto it = m_CharacterPool.find(chaId); it != m_CharacterPool.end()) {
    auto& stack = it->second;
    // Handles of characters destroyed while parked are popped and skipped until a live one turns
    // up; if none does, a new character is made below.
    while (!stack.empty()) {
      // Last parked, first out: after A and then B are parked, the next request gets B.
      CharacterBase* c = stack.back().Get();
      stack.pop_back();
      if (!c) continue;
      engine::Transform& t = c->transform();
      // The pose left from the previous use is wiped before ResetTransform places the character,
      // so no old offset, turn or scale carries over.
      t.set_localPosition({0, 0, 0});
      t.set_localRotation(engine::Quaternion::identity());
      t.set_localScale({1, 1, 1});
      c->SetShow(true);
      c->SetOpa(1);
      c->ResetTransform(point, angle);
      // With false the local values are kept, so the pose just set now counts relative to the
      // view's root instead of the pool holder.
      t.SetParent(&transform(), false);
      // Undoes the deactivation done on parking, once the character is out from under the holder.
      c->gameObject().SetActive(true);
      c->PlayWait(false);
      return c;
    }
  }
  const ICharacterItem* row = LayerRow(chaId);
  if (!row) return nullptr;
  const std::string name = "Item(" + row->chaName + ")";
  CharacterBase* c = nullptr;
  // Any row that is not a Prop becomes a Character here, while CreateCharacter gives null for a
  // type it does not list.
  if (row->chaType == CharacterType::Prop) {
    c = MakeCharacter<CharacterItem>(*row, name, chaId, point, angle);
    Orv::Tools::changeLayer(&c->transform(), "TownView");
  } else {
    c = MakeCharacter<Character>(*row, name, chaId, point, angle);
    Orv::Tools::changeLayer(&c->transform(), "Character", "TownView");
  }
  return c;
}

void CharacterViewLogic::CollectCharacterToPool(int32_t chaId, CharacterBase* character) {
  engine::GameObject* holder = m_PoolGo.Get();
  // The holder exists from OnEnter until CloseView; outside that span the character is left as it
  // is, neither stripped nor hidden.
  if (!character || !holder) return;
  chaId = LayerHeroineId(chaId);
  auto& stack = m_CharacterPool[chaId];
  // From here the body loses what its last role gave it (NPC mark, icon, AI, turn, equipment), so
  // that the next user does not inherit it.
  character->SetIsNPC(false);
  character->RemoveDressIcon();
  character->RemoveAI();
  character->RemoveNpcAI();
  character->ResetRotation();
  // Culling may have switched the renderers off, and GetCharacterFromPool does not switch them on
  // again.
  character->SetRendererEnable(true);
  character->DestroyCharacterEquip();
  if (character->gameObject().activeSelf()) character->gameObject().SetActive(false);
  character->transform().SetParent(&holder->transform(), false);
  const engine::Handle<CharacterBase> h(character);
  // Parking the same character twice must not stack it twice, or two later requests would be
  // handed the same body.
  if (std::find(stack.begin(), stack.end(), h) == stack.end()) stack.push_back(h);
}

CharacterBase* CharacterViewLogic::CreateNpcCharacter(int32_t chaId, engine::Vector3 point, float angle) {
  chaId = LayerHeroineId(chaId);
  CharacterBase* c = nullptr;
  // A filed body that is gone counts as missing: a new one comes from the pool and replaces the
  // entry.
  if (auto it = m_NpcDic.find(chaId); it != m_NpcDic.end()) c = it->second.Get();
  if (c) {
    c->SetShow(true);
    c->SetOpa(1);
    c->ResetTransform(point, angle);
    c->PlayWait(false);
    // A body still in use keeps its equipment until this call; one from the pool already lost it
    // when it was parked.
    c->DestroyCharacterEquip();
  } else {
    c = GetCharacterFromPool(chaId, point, angle);
    if (!c) return nullptr;
    // The pool names new objects "Item(...)"; the new name marks the body as an NPC's in the scene
    // tree.
    if (const ICharacterItem* row = LayerRow(chaId)) c->gameObject().set_name("NPC(" + row->chaName + ")");
    m_NpcDic[chaId] = engine::Handle<CharacterBase>(c);
  }
  c->ShowDressIcon_ClothesIcon();
  return c;
}

CharacterBase* CharacterViewLogic::CreateItemCharacter(int32_t chaId, engine::Vector3 point, float angle,
                                                       int32_t gameobjectId) {
  CharacterBase* c = GetCharacterFromPool(chaId, point, angle);
  if (!c) return nullptr;
  // A live prop under the key keeps its place. The new one is returned but not filed, so
  // RemoveNpcItemCharacter and the culling passes do not reach it.
  if (auto it = m_NpcItemDic.find(gameobjectId); it == m_NpcItemDic.end() || !it->second.Get())
    m_NpcItemDic[gameobjectId] = engine::Handle<CharacterBase>(c);
  // Culls at once rather than at the next pass, which may not come until the camera moves. While
  // no frustum planes exist the prop stays undrawn.
  c->SetRendererEnable(IsPointInFrustum(c->GetModelRenderer()));
  return c;
}

// ---- lookup

CharacterBase* CharacterViewLogic::GetCharacterById(int32_t chaId, const std::string& chaName,
                                                    CharacterUseType type) const {
  const ICharacterItem* row = LayerRow(chaId);
  if (!row) return nullptr;
  const std::string name = LayerResolvedName(*row, chaName);
  chaId = LayerHeroineId(chaId);
  auto find = [](const std::map<int32_t, engine::Handle<CharacterBase>>& dic, int32_t id) -> CharacterBase* {
    auto it = dic.find(id);
    return it == dic.end() ? nullptr : it->second.Get();
  };
  switch (row->chaType) {
    case CharacterType::Figure:
    // The two registries are kept apart: a town figure is not found with STORY, nor a story figure
    // with NONE.
    case CharacterType::Animal: return find(type == CharacterUseType::STORY ? m_StoryItemDic : m_chaDic, chaId);
    case CharacterType::Prop:
      if (name.empty()) return nullptr;
      if (type == CharacterUseType::STORY) {
        // Story props are matched by name over the whole registry; the id it is keyed by plays no
        // part here.
        for (const auto& [id, h] : m_StoryItemDic)
          if (CharacterBase* c = h.Get(); c && LayerPropNamed(*c, name)) return c;
        return nullptr;
      }
      for (const auto& h : m_chaList_Prop)
        if (CharacterBase* c = h.Get(); c && LayerPropNamed(*c, name)) return c;
      return nullptr;
    default: return nullptr;
  }
}

CharacterBase* CharacterViewLogic::GetNpcCharacterById(int32_t chaId) const {
  auto it = m_NpcDic.find(LayerHeroineId(chaId));
  return it == m_NpcDic.end() ? nullptr : it->second.Get();
}

ICharacterItem* CharacterViewLogic::IsDoorCha(int32_t chaId) {
  chaId = LayerHeroineId(chaId);
  ICharacterItem* row = StoryDataManager::GetInstance().GetCharacterById(chaId);
  if (!row) {
    engine::Debug::LogError("IsDoorCha...chaId.." + std::to_string(chaId));
    return nullptr;
  }
  // rfind with position 0 tests the beginning only, so "门12" passes and a name with "门" further on
  // does not.
  const bool door = row->chaType == CharacterType::Prop && row->chaName.rfind(kLayerDoorName, 0) == 0;
  return door ? row : nullptr;
}

ICharacterItem* CharacterViewLogic::DynChangeCha(int32_t chaId, int32_t& newChaId) {
  chaId = LayerHeroineId(chaId);
  // Set before any return, so the caller has a usable id even when no door or no skinned row is
  // found.
  newChaId = chaId;
  ICharacterItem* door = IsDoorCha(chaId);
  // Covers ordinary characters and ids without a row alike; for the latter IsDoorCha has already
  // logged and the result is null.
  if (!door) return StoryDataManager::GetInstance().GetCharacterById(chaId);
  ICharacterItem* skinned =
      StoryDataManager::GetInstance().GetCharacter(kLayerDoorName + std::to_string(CurrentDoorSkin()));
  if (!skinned) return door;
  newChaId = skinned->id;
  return skinned;
}

int32_t CharacterViewLogic::DynChangeCha(int32_t chaId) {
  int32_t id = chaId;
  DynChangeCha(chaId, id);
  return id;
}

namespace {
// Gives the function a type of its own, so that the singleton holding it is not shared with other
// uses of the same function type.
struct LayerDoorSkinAnswer {
  std::function<int32_t()> answer;
};
}  // namespace

std::function<int32_t()>& CharacterViewLogic::DoorSkinSeam() {
  return engine::Singleton<LayerDoorSkinAnswer>::Instance().answer;  // reset with the other singletons
}

int32_t CharacterViewLogic::CurrentDoorSkin() {
  if (const auto& seam = DoorSkinSeam()) return seam();
  // A door slot without handler (no town loaded) shows no skin; asking it would only warn.
  if (!TownSlotSpecialHandle::HasHandle(kLayerDoorSlot)) return 0;
  const HandleArg skin =
      TownSlotSpecialHandle::ExecuteHandleRetT(kLayerDoorSlot, HandleKind::Int, {HandleArg(0), HandleArg(0)});
  // get_if gives null when the handler answered with something other than an int, and that counts
  // as skin 0.
  const int* n = std::get_if<int>(&skin);
  return n ? *n : 0;
}

// ---- removal

void CharacterViewLogic::RemoveCharacter(int32_t chaId, const std::string& chaName) {
  chaId = LayerHeroineId(chaId);
  const ICharacterItem* row = LayerRow(chaId);
  if (!row) return;
  const std::string name = chaName.empty() ? row->chaName : LayerHeroineName(chaName);
  switch (row->chaType) {
    case CharacterType::Figure:
    case CharacterType::Animal:
      LayerSetShowing(chaId, false);
      if (auto it = m_chaDic.find(chaId); it != m_chaDic.end()) {
        CharacterBase* c = it->second.Get();
        // The entry goes before the character closes, so the registry does not list a character
        // that is on its way out.
        m_chaDic.erase(it);
        if (c) c->CloseSelf();
      }
      return;
    case CharacterType::Prop:
      for (auto it = m_chaList_Prop.begin(); it != m_chaList_Prop.end(); ++it) {
        CharacterBase* c = it->Get();
        if (!c || !LayerPropNamed(*c, name)) continue;
        // Erasing invalidates the iterator, so the loop must end here. One call removes one prop,
        // even if others have the same name.
        m_chaList_Prop.erase(it);
        c->CloseSelf();
        return;
      }
      return;
    default: return;
  }
}

void CharacterViewLogic::RemoveAllProp_Character() {
  std::vector<engine::Handle<CharacterBase>> props;
  // Emptying the registry first lets the loop run over a private list, whatever closing a
  // character does to m_chaList_Prop.
  props.swap(m_chaList_Prop);
  for (const auto& h : props)
    if (CharacterBase* c = h.Get()) {
      c->RemoveDressIcon();
      c->CloseSelf();
    }
}

void CharacterViewLogic::RemoveAllStory_Character() {
  std::map<int32_t, engine::Handle<CharacterBase>> story;
  story.swap(m_StoryItemDic);
  for (const auto& [id, h] : story)
    if (CharacterBase* c = h.Get()) {
      c->RemoveDressIcon();
      c->CloseSelf();
    }
}

void CharacterViewLogic::RemoveAll_Character() {
  // Ids are collected first and looked up again one by one, so an entry that disappears while an
  // earlier character closes is skipped.
  std::vector<int32_t> keys;
  for (const auto& [id, h] : m_chaDic) keys.push_back(id);
  for (int32_t id : keys) {
    auto it = m_chaDic.find(id);
    if (it == m_chaDic.end()) continue;
    CharacterBase* c = it->second.Get();
    m_chaDic.erase(it);
    if (c) {
      c->RemoveDressIcon();
      c->CloseSelf();
    }
    // The showing flag is cleared even when the character itself was already gone.
    LayerSetShowing(id, false);
  }
}

void CharacterViewLogic::RemoveNpcCharacter(int32_t chaId) {
  chaId = LayerHeroineId(chaId);
  auto it = m_NpcDic.find(chaId);
  if (it == m_NpcDic.end()) return;
  CharacterBase* c = it->second.Get();
  // The handle may be empty by now; CollectCharacterToPool does nothing with null.
  m_NpcDic.erase(it);
  CollectCharacterToPool(chaId, c);
}

void CharacterViewLogic::RemoveAllNpcCharacter() {
  std::map<int32_t, engine::Handle<CharacterBase>> copy;
  copy.swap(m_NpcDic);
  for (const auto& [id, h] : copy) CollectCharacterToPool(id, h.Get());
}

void CharacterViewLogic::RemoveNpcItemCharacter(int32_t gameobjectID) {
  auto it = m_NpcItemDic.find(gameobjectID);
  if (it == m_NpcItemDic.end()) return;
  CharacterBase* c = it->second.Get();
  m_NpcItemDic.erase(it);
  // This registry is keyed by the object's id, not the character's, so the pool's key has to come
  // from ChaId.
  if (c) CollectCharacterToPool(c->ChaId, c);
}

void CharacterViewLogic::RemoveAllNpcItemCharacter() {
  std::map<int32_t, engine::Handle<CharacterBase>> copy;
  copy.swap(m_NpcItemDic);
  for (const auto& [key, h] : copy)
    if (CharacterBase* c = h.Get()) CollectCharacterToPool(c->ChaId, c);
}

// Only forgets the character: the object stays on the map, neither closed nor parked.
void CharacterViewLogic::RemoveCharacterInChaDic(int32_t chaId) { m_chaDic.erase(LayerHeroineId(chaId)); }

void CharacterViewLogic::AddCharacterToNpcDic(int32_t chaId, CharacterBase* character) {
  chaId = LayerHeroineId(chaId);
  engine::Handle<CharacterBase>& slot = m_NpcDic[chaId];
  // The body filed before came from the pool: it goes back there rather than standing orphaned.
  DropReplaced(slot.Get(), character, true);
  slot = engine::Handle<CharacterBase>(character);
}
