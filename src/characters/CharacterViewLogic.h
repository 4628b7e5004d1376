#pragma once
// The view that holds the town's and the stories' characters. For now it is the least form the story
// engine needs: it creates characters as plain scene objects under its own object (layer "Character"),
// finds them by id, name and use, removes them, and notes each call in Orv::CallTrace
// ("CharacterViewLogic.CreateCharacter 89 海岛爱丽丝", "CharacterViewLogic.RemoveCharacter 8", …). The
// figures, the door props and the character table's classes come with the characters themselves.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/CharacterBase.h"
#include "characters/CharacterUseType.h"
#include "engine/scene/Component.h"

class ICharacterItem;
namespace engine {
class Renderer;
}

class CharacterViewLogic : public engine::Component {
 public:
  // The character of that id (2 stands for 89) and use; a non-empty name must match too, bare or as
  // "<id>_<name>". Null when none.
  CharacterBase* GetCharacterById(int32_t id, const std::string& name = "",
                                  CharacterUseType type = CharacterUseType::NONE) const;
  // Makes and shows a character (2 is read as 89). A story-use character is found only as such.
  CharacterBase* CreateCharacter(int32_t id, engine::Vector3 position, float angle, const std::string& name,
                                 CharacterUseType type = CharacterUseType::NONE);
  // Removes the character of that id (every use; a non-empty name must match).
  void RemoveCharacter(int32_t id, const std::string& name = "");
  // The character id a story plays: 2 is read as 89, and a door prop becomes the door of the current
  // door skin (the character "门<skin>") when that character has a row; otherwise the id is kept.
  static int32_t DynChangeCha(int32_t chaId);

  std::vector<CharacterBase*> AllCharacters() const;

  // The pool of released characters. For now a take makes a new character of a row (null without one)
  // and a return destroys it at once.
  CharacterBase* GetCharacterFromPool(int32_t chaId, engine::Vector3 point, float angle);
  void CollectCharacterToPool(int32_t chaId, CharacterBase* character);
  // Whether any of the renderers is inside the town camera's view; for now every point is.
  bool IsPointInFrustum(const std::vector<engine::Renderer*>&) const { return true; }
  // The projected shadow's opacity, set or tweened; the shadow comes with the layer.
  void SetCameraShadowOpa(float) {}
  void SetCameraShadowOpa_tween(float, float) {}

  // Over every town and story character. The AI and the props come with the characters; for now these
  // note their calls ("CharacterViewLogic.StopAllAI", …).
  void StopAllAI();
  void PlayAllAI();
  void HideAllCharacter();
  void ShowAllCharacter();
  void ResetAllCharacterOpa();
  void RemoveAllProp_Character();
  // Removes every story-use character (a replay's own).
  void RemoveAllStory_Character();

  // Sets every character's opacity at once; noted ("CharacterViewLogic.SetCharacterOpa(<opacity>)").
  void SetCharacterOpa(float opacity);

  YELVO_NO_FIELDS(CharacterViewLogic, engine::Component)

 public:
  // The character's shadow on or off (its layers change and it is marked not shown when the figures
  // come); noted ("CharacterViewLogic.AddShadow <id>", "CharacterViewLogic.RemoveShadow <id>").
  void AddShadow(int32_t id);
  void RemoveShadow(int32_t id);

  // The row of a door prop (a prop whose name begins with "门"), else null; an id without row logs
  // "IsDoorCha...chaId..<id>".
  static ICharacterItem* IsDoorCha(int32_t chaId);
  // The skin the restaurant door (slot 1001) shows: its handler's int answer, 0 without handler or skin.
  static int32_t CurrentDoorSkin();
  // Answers the door skin instead of the slot handler when set (tests).
  static std::function<int32_t()>& DoorSkinSeam();

 public:
  // The restaurant's NPC characters by id; the NPCs add themselves when they are placed. Null when none.
  CharacterBase* GetNpcCharacterById(int32_t id) const;
  void AddNpcCharacter(int32_t id, CharacterBase* npc);

 private:
  std::map<int32_t, engine::Handle<CharacterBase>> npcCharacters_;
};
