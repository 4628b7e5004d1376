#pragma once
// The album: one record for every photo row and every character row (id above 0) with its collection
// state, saved under "ALBUM_PHOTO_KEY" / "ALBUM_CHARACTER_KEY" with the tabs' seen flags, the collected
// ids mirrored to the server as "photos" and "characters". The first character row is collected from the
// first start (the default avatar). Main build only; main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/scene/EventData.h"
#include "engine/text/OrderedDict.h"
#include "tasks/album/AlbumCollectionVO.h"

class AlbumCollectionModel : public Orv::BaseModel {
 public:
  using Dic = engine::OrderedDict<int32_t, AlbumCollectionVO>;

  Dic photoDic;
  Dic characterDic;
  const std::string photoMapKey = "ALBUM_PHOTO_KEY";
  const std::string characterMapKey = "ALBUM_CHARACTER_KEY";
  const std::string photoOpenKey = "ALBUM_PHOTO_OPEN";
  const std::string characterOpenKey = "ALBUM_CHARACTER_OPEN";

  void InitModel() override;
  void InitData();
  std::vector<AlbumCollectionVO> GetAlbumPhotoList() const;
  std::vector<AlbumCollectionVO> GetAlbumCharacterList() const;
  // Any type but Album changes the character side; a missing or Checked record is left alone.
  void ChangeState(int32_t id, PhotoType type, PhotoState state);
  bool IsPhotoOpen();
  bool IsCharacterOpen();
  void SavePhotoOpen(bool isShowNew);
  void SaveCharacterOpen(bool isShowNew);
  std::vector<IAlbumCharacterVO> GetAllCollectionCharacter() const;

  // ---- server ("photos", "characters": JSON arrays of collected ids)
  void SyncServerPhotoData(const engine::EventData& data);
  void SyncServerCharacterData(const engine::EventData& data);
  void DataConflictChangePhoto(const engine::EventData& data);
  void DataConflictChangeCharacter(const engine::EventData& data);
  std::vector<int32_t> GetPhotoDataToServer() const;
  std::vector<int32_t> GetCharacterDataToServer() const;
  void SavePhotoToServer(int32_t id);
  void SaveCharacterToServer(int32_t id);

  void SavePhotoMap();
  void SaveCharacterMap();

  // The ALBUM_UPDATE_REDPOINT payload [type, id]: the item becomes New and its tab shows new items.
  void CollectFromEvent(const engine::EventData& data);

 private:
  void SyncServer(const engine::EventData& data, bool photos);
  void Conflict(bool photos);
};
