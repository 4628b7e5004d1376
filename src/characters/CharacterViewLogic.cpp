#include "characters/CharacterViewLogic.h"

#include "characters/Character.h"
#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/NumberFormat.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "town/TownSlotHandle.h"

namespace {
constexpr const char* kDoorName = "门";
constexpr int kDoorSlot = 1001;
int32_t HeroineId(int32_t id) { return id == 2 ? 89 : id; }
// Story files name characters as "<id>_<name>" ("89_海岛爱丽丝"), the town by their bare name.
bool NameMatches(const CharacterBase& c, const std::string& name) {
  return name.empty() || c.chaName == name || std::to_string(c.ChaId) + "_" + c.chaName == name ||
         c.chaName == std::to_string(c.ChaId) + "_" + name;
}
}  // namespace

std::vector<CharacterBase*> CharacterViewLogic::AllCharacters() const {
  std::vector<CharacterBase*> out;
  engine::GameObject& root = gameObject();
  for (size_t i = 0; i < root.childCount(); ++i) {
    if (auto* c = root.GetChild(i)->GetComponent<CharacterBase>()) out.push_back(c);
  }
  return out;
}

CharacterBase* CharacterViewLogic::GetCharacterById(int32_t id, const std::string& name,
                                                    CharacterUseType type) const {
  id = HeroineId(id);
  for (CharacterBase* c : AllCharacters()) {
    if (c->ChaId == id && c->useType == type && NameMatches(*c, name)) return c;
  }
  return nullptr;
}

CharacterBase* CharacterViewLogic::CreateCharacter(int32_t id, engine::Vector3 position, float angle,
                                                   const std::string& name, CharacterUseType type) {
  id = HeroineId(id);
  Orv::CallTrace::Record("CharacterViewLogic.CreateCharacter " + std::to_string(id) + " " + name);
  engine::GameObject& go = engine::GameObject::Create("Character_" + std::to_string(id), &transform());
  go.set_layer(engine::LayerMask::NameToLayer("Character"));
  const ICharacterItem* row = StoryDataManager::GetInstance().GetCharacterById(id);
  // Figures and animals are built from their rows; props stay plain objects placed where they stand.
  const bool figure = row && row->chaType != CharacterType::Prop;
  CharacterBase& c = figure ? static_cast<CharacterBase&>(go.AddComponent<Character>()) : go.AddComponent<CharacterBase>();
  c.ChaId = id;
  c.chaName = name;
  c.useType = type;
  if (figure) {
    c.InitCharacter(id, position, angle);
  } else {
    go.transform().set_localPosition(position);
  }
  return &c;
}

void CharacterViewLogic::RemoveCharacter(int32_t id, const std::string& name) {
  id = HeroineId(id);
  Orv::CallTrace::Record("CharacterViewLogic.RemoveCharacter " + std::to_string(id));
  for (CharacterBase* c : AllCharacters()) {
    if (c->ChaId == id && NameMatches(*c, name)) engine::DestroyImmediate(&c->gameObject());
  }
}

int32_t CharacterViewLogic::DynChangeCha(int32_t chaId) {
  chaId = HeroineId(chaId);
  if (!IsDoorCha(chaId)) return chaId;
  const ICharacterItem* door = StoryDataManager::GetInstance().GetCharacter(kDoorName + std::to_string(CurrentDoorSkin()));
  return door ? door->id : chaId;
}

ICharacterItem* CharacterViewLogic::IsDoorCha(int32_t chaId) {
  chaId = HeroineId(chaId);
  ICharacterItem* row = StoryDataManager::GetInstance().GetCharacterById(chaId);
  if (!row) {
    engine::Debug::LogError("IsDoorCha...chaId.." + std::to_string(chaId));
    return nullptr;
  }
  const bool door = row->chaType == CharacterType::Prop && row->chaName.rfind(kDoorName, 0) == 0;
  return door ? row : nullptr;
}

namespace {
struct DoorSkinAnswer {
  std::function<int32_t()> answer;
};
}  // namespace

std::function<int32_t()>& CharacterViewLogic::DoorSkinSeam() {
  return engine::Singleton<DoorSkinAnswer>::Instance().answer;  // reset with the other singletons
}

int32_t CharacterViewLogic::CurrentDoorSkin() {
  if (const auto& seam = DoorSkinSeam()) return seam();
  const HandleArg skin = TownSlotHandle::ExecuteHandleRetT(kDoorSlot, HandleKind::Int, {HandleArg(0), HandleArg(0)});
  const int* n = std::get_if<int>(&skin);
  return n ? *n : 0;
}

void CharacterViewLogic::StopAllAI() { Orv::CallTrace::Record("CharacterViewLogic.StopAllAI"); }

void CharacterViewLogic::PlayAllAI() { Orv::CallTrace::Record("CharacterViewLogic.PlayAllAI"); }

void CharacterViewLogic::HideAllCharacter() {
  for (CharacterBase* c : AllCharacters()) c->SetShow(false);
}

void CharacterViewLogic::ShowAllCharacter() {
  for (CharacterBase* c : AllCharacters()) c->SetShow(true);
}

void CharacterViewLogic::ResetAllCharacterOpa() {
  for (CharacterBase* c : AllCharacters()) c->SetOpa(1);
}

void CharacterViewLogic::RemoveAllProp_Character() { Orv::CallTrace::Record("CharacterViewLogic.RemoveAllProp_Character"); }

void CharacterViewLogic::RemoveAllStory_Character() {
  for (CharacterBase* c : AllCharacters()) {
    if (c->useType == CharacterUseType::STORY) engine::DestroyImmediate(&c->gameObject());
  }
}

void CharacterViewLogic::SetCharacterOpa(float opacity) {
  for (CharacterBase* c : AllCharacters()) c->SetOpa(opacity);
  Orv::CallTrace::Record("CharacterViewLogic.SetCharacterOpa(" + engine::NumberFormat::ToString(opacity) + ")");
}

CharacterBase* CharacterViewLogic::GetCharacterFromPool(int32_t chaId, engine::Vector3 point, float angle) {
  chaId = HeroineId(chaId);
  const ICharacterItem* row = StoryDataManager::GetInstance().GetCharacterById(chaId);
  return row ? CreateCharacter(chaId, point, angle, row->chaName) : nullptr;
}

void CharacterViewLogic::CollectCharacterToPool(int32_t, CharacterBase* character) {
  if (character) engine::DestroyImmediate(&character->gameObject());
}
