/*
 * Both calls write their name and the received JSON, unchanged, to the trace; nothing is parsed or
 * kept.
 */
#include "core/CallTrace.h"
#include "tasks/AlbumCollectionModel.h"

void AlbumCollectionModel::SyncServerCharacterData(const std::string& dataJson) {
  Orv::CallTrace::Record("AlbumCollectionModel.SyncServerCharacterData(" + dataJson + ")");
}
void AlbumCollectionModel::DataConflictChangeCharacter(const std::string& dataJson) {
  Orv::CallTrace::Record("AlbumCollectionModel.DataConflictChangeCharacter(" + dataJson + ")");
}
