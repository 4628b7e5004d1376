/*
 * Resolves and draws the player's portrait and fills gaps in the profile. A portrait id becomes a
 * sprite name through the static album row, and that name gives both pictures. The profile check
 * writes through the user model's setters.
 */
#include "home/PlayerPortrait.h"

#include "boot/res/ResLoader.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "player/UserDataModel.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "tasks/album/IAlbumCharacterVO.h"

std::string PlayerPortrait::Name(int characterId, const std::string& fallback) {
  if (characterId < 1) return fallback;
  const IAlbumCharacterVO* row = StaticDataManager::GetInstance().GetAlbumCharacterVoById(characterId);
  // A missing row and a row with an empty PicPortrait both give the fallback.
  return row && !row->PicPortrait.empty() ? row->PicPortrait : fallback;
}

void PlayerPortrait::Show(ResLoader& loader, const std::string& name, engine::Image* icon, engine::Image* bg, bool nativeSize) {
  if (name.empty()) return;
  const auto set = [&](engine::Image* img, const std::string& sprite) {
    if (!img) return;
    // A failed load skips the resize too, so the old picture keeps its size.
    if (const engine::Sprite* s = loader.LoadSync<engine::Sprite>(sprite)) {
      img->sprite = *s;
      if (nativeSize) img->SetNativeSize();
    }
  };
  set(icon, name);
  set(bg, name + "_bg");
}

void PlayerPortrait::FillMissingProfile() {
  ObjectManager& m = ObjectManager::GetInstance();
  UserDataModel* user = m.userDataModel.get();
  if (!user) return;
  if (user->CharacterID() < 1)
    if (const AlbumCollectionModel* album = m.albumCollectionModel.get()) {
      const std::vector<IAlbumCharacterVO> collected = album->GetAllCollectionCharacter();
      // With nothing collected yet the id stays below 1, and the next call tries again.
      if (!collected.empty()) user->set_CharacterID(collected.front().CharacterID);
    }
  if (user->UserName().empty()) user->set_UserName(StaticDataManager::GetInstance().GetUserNameByRandom(true, 0));
}
