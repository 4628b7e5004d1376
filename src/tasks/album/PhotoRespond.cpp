/*
 * Connects the server sync to the album model for photos and characters. Process hands over the
 * data of an ordinary sync, SpecialProcess that of a data conflict, and Toobtain turns the model's
 * ids into JSON text for the upload. Incoming data is ignored while there is no album model.
 */
#include "tasks/album/PhotoRespond.h"

#include <vector>

#include "core/ObjectManager.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/scene/EventData.h"
#include "tasks/album/AlbumCollectionModel.h"

namespace {
AlbumCollectionModel* Album() { return ObjectManager::GetInstance().albumCollectionModel.get(); }

// The id list of a full upload: "[]" when the album holds none, so the key is still reported.
std::string Ids(const std::vector<int32_t>& ids) { return engine::json::Dump(engine::json::Value(ids)); }
}  // namespace

void PhotoRespond::Process(const std::string& data) {
  if (auto* m = Album()) m->SyncServerPhotoData(engine::EventData(data));
}
void PhotoRespond::SpecialProcess(const std::string& data) {
  if (auto* m = Album()) m->DataConflictChangePhoto(engine::EventData(data));
}
// An absent value means that there is no album model at all, which differs from the "[]" of an
// empty album.
std::optional<std::string> PhotoRespond::Toobtain() {
  if (!Album()) return std::nullopt;
  return Ids(Album()->GetPhotoDataToServer());
}

void CharacterRespond::Process(const std::string& data) {
  if (auto* m = Album()) m->SyncServerCharacterData(engine::EventData(data));
}
void CharacterRespond::SpecialProcess(const std::string& data) {
  if (auto* m = Album()) m->DataConflictChangeCharacter(engine::EventData(data));
}
std::optional<std::string> CharacterRespond::Toobtain() {
  if (!Album()) return std::nullopt;
  return Ids(Album()->GetCharacterDataToServer());
}
