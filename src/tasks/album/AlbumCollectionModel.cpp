/*
 * Keeps the photo and character dictionaries in step with the static tables, local storage and the
 * server. InitData loads the saved records, attaches the table rows and saves the result; later
 * changes arrive through ChangeState or SyncServer. Both end in SaveMap, which drops ids without a
 * row before it writes. ChangeState sends one collected id up, Conflict sends the whole collected
 * list, and SyncServer takes ids in without sending them back.
 */
#include "tasks/album/AlbumCollectionModel.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "platform/AnalyticInit.h"
#include "server/ServerManager.h"

namespace {

StaticDataManager& Tables() { return StaticDataManager::GetInstance(); }
std::string IdsJson(const std::vector<int32_t>& ids) { return engine::json::Dump(engine::json::Value(ids)); }

// New and Checked both count as collected, so the server list does not tell them apart: an id sent
// as New comes back through SyncServer as Checked.
std::vector<int32_t> Collected(const AlbumCollectionModel::Dic& dic) {
  std::vector<int32_t> ids;
  for (const auto& [id, vo] : dic)
    if (vo.state == PhotoState::New || vo.state == PhotoState::Checked) ids.push_back(id);
  return ids;
}

// Drops the records of ids the table does not have, then writes the map. Always, not only when the counts
// differ: a table with a row of id 0 would otherwise keep an unknown server id as a collected entry
// without a row.
template <class Row>
void SaveMap(AlbumCollectionModel& model, AlbumCollectionModel::Dic& dic, Orv::SerializableDataMap<int, Row>& table,
             const std::string& key) {
  // The loop walks a copy of the keys, because erasing from the dictionary while iterating over it
  // would disturb the iteration.
  const auto ids = dic.Keys();
  for (auto it = ids.rbegin(); it != ids.rend(); ++it)
    if (!table.GetItem(*it)) dic.erase(*it);
  model.SaveItem(key, model.DicToJson(dic));
}

}  // namespace

void AlbumCollectionModel::InitModel() {
  Orv::CallTrace::Record("AlbumCollectionModel.InitModel");
  // The records are loaded before the listener is added, so a collect event finds them in place.
  // The lambda holds this, so the model must outlive the registration.
  InitData();
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::ALBUM_UPDATE_REDPOINT,
      Orv::EventListener::Forever([this](int, const engine::EventData& d) { CollectFromEvent(d); },
                                  "AlbumCollectionModel.CollectFromEvent"));
}

void AlbumCollectionModel::InitData() {
  // Clearing first lets a repeated call start again from storage. A missing or unreadable save
  // leaves the dictionary empty, and the table loops below then build fresh records.
  photoDic.clear();
  characterDic.clear();
  if (auto text = GetItem(photoMapKey); text && !text->empty())
    if (auto dic = DicFromJson<int32_t, AlbumCollectionVO>(*text)) photoDic = std::move(*dic);
  if (auto text = GetItem(characterMapKey); text && !text->empty())
    if (auto dic = DicFromJson<int32_t, AlbumCollectionVO>(*text)) characterDic = std::move(*dic);

  auto& photos = Tables().AlbumPhotoMap;
  // An empty table skips the whole step: SaveMap would find no row for the saved ids and erase the
  // player's collection.
  if (!photos.list.empty()) {
    for (const IAlbumPhotoVO& row : photos.list) {
      // A saved record keeps its state, while its row and type are renewed from the table, so
      // changed table data reaches old saves. If two rows share a PhotoID, the later one ends up
      // in the record.
      if (AlbumCollectionVO* vo = photoDic.get(row.PhotoID)) {
        vo->photoVO = row;
        vo->type = PhotoType::Album;
        continue;
      }
      AlbumCollectionVO vo;
      vo.ID = row.PhotoID;
      vo.photoVO = row;
      vo.type = PhotoType::Album;
      photoDic.try_emplace(row.PhotoID, vo);
    }
    SavePhotoMap();
  }
  auto& characters = Tables().AlbumCharacterMap;
  if (!characters.list.empty()) {
    for (size_t p = 0; p < characters.list.size(); ++p) {
      const IAlbumCharacterVO& row = characters.list[p];
      if (row.CharacterID <= 0) continue;
      if (AlbumCollectionVO* vo = characterDic.get(row.CharacterID)) {
        vo->characterVO = row;
        vo->type = PhotoType::Character;
        continue;
      }
      AlbumCollectionVO vo;
      vo.ID = row.CharacterID;
      // p is the row's place in the table, not its id. On a first start the row at place 0 becomes
      // Checked and the row at place 1 NotOpen. If place 0 was skipped for its id, no other row
      // takes over its role.
      vo.state = p == 0 ? PhotoState::Checked : PhotoState::NotOpen;
      vo.characterVO = row;
      vo.type = PhotoType::Character;
      characterDic.try_emplace(row.CharacterID, vo);
    }
    SaveCharacterMap();
  }
}

std::vector<AlbumCollectionVO> AlbumCollectionModel::GetAlbumPhotoList() const {
  std::vector<AlbumCollectionVO> out;
  for (const auto& [id, vo] : photoDic) out.push_back(vo);
  return out;
}

std::vector<AlbumCollectionVO> AlbumCollectionModel::GetAlbumCharacterList() const {
  std::vector<AlbumCollectionVO> out;
  for (const auto& [id, vo] : characterDic) out.push_back(vo);
  return out;
}

void AlbumCollectionModel::ChangeState(int32_t id, PhotoType type, PhotoState state) {
  const bool photo = type == PhotoType::Album;
  AlbumCollectionVO* vo = (photo ? photoDic : characterDic).get(id);
  // Checked is final, so a repeated collect event cannot turn a seen item back to New. New set
  // again to New does pass, and is saved and sent once more.
  if (!vo || vo->state == PhotoState::Checked) return;
  vo->state = state;
  photo ? SavePhotoMap() : SaveCharacterMap();
  // NotOpen stays local. An item going from New to Checked sends its id at both steps. The id is
  // used here rather than vo, since the save above may have erased the record.
  if (state == PhotoState::New || state == PhotoState::Checked) photo ? SavePhotoToServer(id) : SaveCharacterToServer(id);
}

namespace {
// A stored non-empty flag answers true at once. Without one the records decide: states Checked,
// New and NotOpen give false because of the one New, while Checked and NotOpen alone give true.
bool TabOpen(AlbumCollectionModel& model, const std::string& key, const AlbumCollectionModel::Dic& dic) {
  if (auto text = model.GetItem(key); text && !text->empty()) return true;
  for (const auto& [id, vo] : dic)
    if (vo.state == PhotoState::New) return false;
  return true;
}
}  // namespace

bool AlbumCollectionModel::IsPhotoOpen() { return TabOpen(*this, photoOpenKey, photoDic); }
bool AlbumCollectionModel::IsCharacterOpen() { return TabOpen(*this, characterOpenKey, characterDic); }
// The flag is the inverse of the argument: false stores "1", after which TabOpen answers true even
// while records are still New.
void AlbumCollectionModel::SavePhotoOpen(bool isShowNew) { SaveItem(photoOpenKey, std::string(isShowNew ? "" : "1")); }
void AlbumCollectionModel::SaveCharacterOpen(bool isShowNew) { SaveItem(characterOpenKey, std::string(isShowNew ? "" : "1")); }

std::vector<IAlbumCharacterVO> AlbumCollectionModel::GetAllCollectionCharacter() const {
  std::vector<IAlbumCharacterVO> out;
  for (const auto& [id, vo] : characterDic)
    if (vo.state != PhotoState::NotOpen) out.push_back(vo.characterVO);
  return out;
}

void AlbumCollectionModel::SyncServerPhotoData(const engine::EventData& data) { SyncServer(data, true); }
void AlbumCollectionModel::SyncServerCharacterData(const engine::EventData& data) { SyncServer(data, false); }

// Takes either a list of ids or a JSON text and brings both to one text, so that parsing, checks
// and the log line are shared. Other payload kinds leave the text empty and end the call.
void AlbumCollectionModel::SyncServer(const engine::EventData& data, bool photos) {
  const auto started = std::chrono::steady_clock::now();
  std::string text;
  if (data.kind() == engine::EventData::Kind::List) {
    std::vector<int32_t> ids;
    for (const auto& e : data.AsList()) ids.push_back(e.AsInt());
    text = IdsJson(ids);
  } else if (data.kind() == engine::EventData::Kind::String) {
    text = data.AsString();
  }
  if (text.empty()) return;
  engine::json::Value v;
  // An empty array changes nothing, and ids absent from a filled one keep their local state: the
  // server can add to the collection here but not take from it.
  if (!engine::json::TryParse(text, v, photos ? "server photos" : "server characters") || !v.is_array() || v.empty()) return;
  Dic& dic = photos ? photoDic : characterDic;
  for (const auto& e : v) {
    if (!e.is_number_integer()) continue;
    const int32_t id = e.get<int32_t>();
    // The same rule as in InitData, which gives no record to character ids of 0 or below.
    if (!photos && id <= 0) continue;
    AlbumCollectionVO* vo = dic.get(id);
    // An id without a record gets one first and is judged later. For [3, 999] with no table row
    // for 999, both become Checked here, and SaveMap then erases 999.
    if (!vo) {
      AlbumCollectionVO fresh;
      fresh.ID = id;
      fresh.type = photos ? PhotoType::Album : PhotoType::Character;
      vo = &dic.try_emplace(id, fresh).first->second;
    }
    // Ids from the server skip New, so restored items are not announced as new ones.
    vo->state = PhotoState::Checked;
    if (photos) {
      if (const IAlbumPhotoVO* row = Tables().AlbumPhotoMap.GetItem(id)) vo->photoVO = *row;
    } else if (const IAlbumCharacterVO* row = Tables().AlbumCharacterMap.GetItem(id)) {
      vo->characterVO = *row;
    }
  }
  // One save after the loop covers the whole array.
  photos ? SavePhotoMap() : SaveCharacterMap();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  engine::Debug::Log(std::string("AlbumCollectionModel: server ") + (photos ? "photos " : "characters ") + text + " in " +
                     std::to_string(ms) + " ms");
}

void AlbumCollectionModel::DataConflictChangePhoto(const engine::EventData&) { Conflict(true); }
void AlbumCollectionModel::DataConflictChangeCharacter(const engine::EventData&) { Conflict(false); }

// The event's payload is not used: the local collection is sent in full, or nothing at all when it
// is empty.
void AlbumCollectionModel::Conflict(bool photos) {
  const auto ids = Collected(photos ? photoDic : characterDic);
  if (ids.empty()) return;
  ServerManager::Instance().UpdateDataToServer(photos ? "photos" : "characters", IdsJson(ids), true);
}

// Reading the list through this method also makes an analytics call; Conflict avoids that by using
// Collected directly.
std::vector<int32_t> AlbumCollectionModel::GetPhotoDataToServer() const {
  AnalyticInit::GetLocalDataAnalytic(4);
  return Collected(photoDic);
}

std::vector<int32_t> AlbumCollectionModel::GetCharacterDataToServer() const {
  AnalyticInit::GetLocalDataAnalytic(5);
  return Collected(characterDic);
}

void AlbumCollectionModel::SavePhotoToServer(int32_t id) { ServerManager::Instance().UpdateDataToServer("photos", IdsJson({id}), true); }
void AlbumCollectionModel::SaveCharacterToServer(int32_t id) {
  ServerManager::Instance().UpdateDataToServer("characters", IdsJson({id}), true);
}

void AlbumCollectionModel::SavePhotoMap() { SaveMap(*this, photoDic, Tables().AlbumPhotoMap, photoMapKey); }
void AlbumCollectionModel::SaveCharacterMap() { SaveMap(*this, characterDic, Tables().AlbumCharacterMap, characterMapKey); }

void AlbumCollectionModel::CollectFromEvent(const engine::EventData& data) {
  // A payload that is not a list, or has fewer than two entries, is ignored.
  if (data.kind() != engine::EventData::Kind::List || data.AsList().size() < 2) return;
  const auto& list = data.AsList();
  const int32_t id = list[1].AsInt();
  if (static_cast<PhotoType>(list[0].AsInt()) == PhotoType::Album) {
    ChangeState(id, PhotoType::Album, PhotoState::New);
    // The flag is reset even if ChangeState left the record alone; TabOpen then goes by the
    // records, so an item already Checked does not make the tab show news.
    SavePhotoOpen(true);
  } else {
    ChangeState(id, PhotoType::Character, PhotoState::New);
    SaveCharacterOpen(true);
  }
}
