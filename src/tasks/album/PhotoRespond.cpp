#include "tasks/album/PhotoRespond.h"

#include <vector>

#include "core/ObjectManager.h"
#include "engine/scene/EventData.h"
#include "tasks/album/AlbumCollectionModel.h"

namespace {
AlbumCollectionModel* Album() { return ObjectManager::GetInstance().albumCollectionModel.get(); }

std::optional<std::string> Ids(const std::vector<int32_t>& ids) {
  if (ids.empty()) return std::nullopt;
  std::string out = "[";
  for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
  return out + "]";
}
}  // namespace

void PhotoRespond::Process(const std::string& data) {
  if (auto* m = Album()) m->SyncServerPhotoData(engine::EventData(data));
}
void PhotoRespond::SpecialProcess(const std::string& data) {
  if (auto* m = Album()) m->DataConflictChangePhoto(engine::EventData(data));
}
std::optional<std::string> PhotoRespond::Toobtain() { return Album() ? Ids(Album()->GetPhotoDataToServer()) : std::nullopt; }

void CharacterRespond::Process(const std::string& data) {
  if (auto* m = Album()) m->SyncServerCharacterData(engine::EventData(data));
}
void CharacterRespond::SpecialProcess(const std::string& data) {
  if (auto* m = Album()) m->DataConflictChangeCharacter(engine::EventData(data));
}
std::optional<std::string> CharacterRespond::Toobtain() {
  return Album() ? Ids(Album()->GetCharacterDataToServer()) : std::nullopt;
}
