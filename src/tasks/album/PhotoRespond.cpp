#include "tasks/album/PhotoRespond.h"

#include "core/ObjectManager.h"
#include "tasks/album/AlbumCollectionModel.h"

namespace {
AlbumCollectionModel* Album() { return ObjectManager::GetInstance().albumCollectionModel.get(); }
}  // namespace

void PhotoRespond::Process(const engine::EventData& data) {
  if (auto* m = Album()) m->SyncServerPhotoData(data);
}
void PhotoRespond::SpecialProcess(const engine::EventData& data) {
  if (auto* m = Album()) m->DataConflictChangePhoto(data);
}
std::vector<int32_t> PhotoRespond::Toobtain() const { return Album() ? Album()->GetPhotoDataToServer() : std::vector<int32_t>{}; }

void CharacterRespond::Process(const engine::EventData& data) {
  if (auto* m = Album()) m->SyncServerCharacterData(data);
}
void CharacterRespond::SpecialProcess(const engine::EventData& data) {
  if (auto* m = Album()) m->DataConflictChangeCharacter(data);
}
std::vector<int32_t> CharacterRespond::Toobtain() const {
  return Album() ? Album()->GetCharacterDataToServer() : std::vector<int32_t>{};
}
