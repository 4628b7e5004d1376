#pragma once
// The view that holds the town's and the stories' characters. For now it is the least form the story
// engine needs: it creates characters as plain scene objects under its own object (layer "Character"),
// finds them by id, name and use, removes them, and notes each call in Orv::CallTrace
// ("CharacterViewLogic.CreateCharacter 89 海岛爱丽丝", "CharacterViewLogic.RemoveCharacter 8", …). The
// figures, the door props and the character table's classes come with the characters themselves.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "characters/CharacterBase.h"
#include "characters/CharacterUseType.h"
#include "engine/scene/Component.h"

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
  // The character id a story plays: 2 is read as 89, a door prop the character of the door's current skin.
  static int32_t DynChangeCha(int32_t chaId);

  std::vector<CharacterBase*> AllCharacters() const;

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

 public:
  // The restaurant's NPC characters by id; the NPCs add themselves when they are placed. Null when none.
  CharacterBase* GetNpcCharacterById(int32_t id) const;
  void AddNpcCharacter(int32_t id, CharacterBase* npc);
  // A door prop character (its row's name begins with "门") stands for the door's current look: the
  // character "门<skin>" of door slot 1001's skin, when the table has it; any other id is kept.
  static int32_t DoorCharacterFor(int32_t chaId);

 private:
  std::map<int32_t, engine::Handle<CharacterBase>> npcCharacters_;
};
