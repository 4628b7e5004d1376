/*
 * Decides from the entry's type, its picture name and the asset pack's state whether the picture
 * may be loaded.
 */
#include "tasks/album/AlbumCollectionVO.h"

#include "core/StaticDataManager.h"

bool AlbumCollectionVO::IsCanLoadImage() const {
  const bool packComplete = StaticDataManager::GetInstance().IsLoadFinish(false);
  switch (type) {
    case PhotoType::Character:
      // The name may stand anywhere in PicDrawing; the search is case-sensitive, hence both
      // spellings.
      for (const char* name : {"alice", "Alice", "grace", "Grace", "Julian", "julian", "Luna", "luna", "Mason", "mason",
                               "Thomas", "thomas"})
        if (characterVO.PicDrawing.find(name) != std::string::npos) return true;
      return packComplete;
    case PhotoType::Album:
      return photoVO.PicName == "ui_photo18" || photoVO.PicName == "ui_photo22" || packComplete;
    default:
      return false;
  }
}
