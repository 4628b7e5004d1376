/*
 * Ties a story's track group to one figure: Init settles which character it is, builds the tracks
 * and then shows or creates the figure, and the story-end handler hands the final pose to the
 * character model. ChaId and ChaName connect the two ends, and ChaId may still change while the
 * tracks are built. Listening starts before anything is parsed and stops at story end or
 * destruction, whichever comes first.
 */
#include "story/engine/VxCharacterTrackGroup.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "characters/CharacterBase.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"
#include "engine/text/Strings.h"
#include "story/VxStoryManager.h"

namespace {

// Adding and removing both build their listener here, so owner and key agree on both sides.
Orv::EventListener EndListener(VxCharacterTrackGroup* group) {
  return Orv::EventListener::Owned(group, "VxCharacterTrackGroup.onStoryEnd",
                                   [group](int type, const engine::EventData& data) { group->onStoryEnd(type, data); });
}

// "ChaId" as a JSON integer or as the text of one.
bool ReadChaId(const engine::json::Value& data, int32_t& out) {
  auto it = data.find("ChaId");
  if (it == data.end()) return false;
  if (it->is_number_integer()) {
    // Read as 64 bits first, so 3000000000 is refused instead of wrapping to a negative id.
    const int64_t v = it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  if (it->is_string()) return engine::Strings::TryParse(it->get<std::string>(), out);
  return false;
}

}  // namespace

VxCharacterTrackGroup::~VxCharacterTrackGroup() { StopListening(); }

// Runs at story end and again from the destructor; the flag turns the second call into a no-op.
void VxCharacterTrackGroup::StopListening() {
  if (!listening_) return;
  listening_ = false;
  if (engine::Singleton<Orv::EventManager>::Exists())
    Orv::EventManager::Instance().RemoveEventListener(UserEventType::END_STORY, EndListener(this));
}

bool VxCharacterTrackGroup::Init(const engine::json::Value& data, StoryBuild& build) {
  if (!listening_) {
    Orv::EventManager::Instance().AddEventListener(UserEventType::END_STORY, EndListener(this));
    listening_ = true;
  }
  if (!ReadChaId(data, ChaId)) return build.Fail("a character group has no integer \"ChaId\"");
  if (ChaId == 2) ChaId = 89;
  ChaName = engine::json::GetString(data, "ChaName");
  if (ChaName == "2_爱丽丝") ChaName = "89_海岛爱丽丝";
  // Must follow the remaps and precede the lookup below: the items built here receive this group,
  // and a door cross-fade may replace its ChaId.
  if (!InitTimelineTrack(data, this, build)) return false;
  if (!build.isUse) return true;

  VxStoryManager& manager = VxStoryManager::Instance();
  if (CharacterBase* character = manager.GetCharacter(ChaId, ChaName, CharacterUseType::NONE)) {
    character->SetOpa(1);
    character->SetShow(true);
    return true;
  }
  // The changed id is stored, so the lookup at story end asks for the figure that was created.
  ChaId = CharacterViewLogic::DynChangeCha(ChaId);
  manager.CreateCharacter(ChaId, {0, 0, 0}, 0, ChaName);
  // A parsed 2 has already become 89, so 2 gets here only through a later change of ChaId.
  if (ChaId == 2 && manager.GetCharacter(8, "", CharacterUseType::NONE)) {
    if (CharacterViewLogic* view = manager.Character()) view->RemoveCharacter(8);
  }
  return true;
}

void VxCharacterTrackGroup::onStoryEnd(int eventType, const engine::EventData& data) {
  (void)eventType;
  (void)data;
  StopListening();
  if (CharacterBase* character = VxStoryManager::Instance().GetCharacter(ChaId, ChaName, CharacterUseType::NONE)) {
    const engine::Vector3 p = character->GetPosition();
    ObjectManager::Instance().characterModel->SetChaTransform(ChaId, p.x, p.y, character->GetAngle());
  }
}
