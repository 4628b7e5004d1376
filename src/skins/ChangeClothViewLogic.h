#pragma once
// The dress-up screen. For now it answers whether a character's clothes are on the device and keeps
// the requests to open it (the last one in `lastShow`, each noted in Orv::CallTrace as
// "ChangeClothViewLogic.ShowChangeClothView(<character>,<source>)"); the screen comes with the dress-up.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

enum class EClothType : int32_t;

class ChangeClothViewLogic {
 public:
  // True for the heroine 89, else whether the downloadable assets are complete. No side effect.
  static bool HaveHotClothRes(int32_t chaId);

  struct ShowRequest {
    int32_t chaId = 0;
    int32_t source = 0;
    std::vector<int32_t> previewOnlyClothes;
    std::map<EClothType, int32_t> shownPreviewClothes;
    bool showSaveButton = true;
  };
  // Asks for the dress-up screen of the character, opened from `source`.
  static void ShowChangeClothView(int32_t chaId, int32_t source, const std::vector<int32_t>& previewOnlyClothes = {},
                                  const std::map<EClothType, int32_t>& shownPreviewClothes = {},
                                  bool showSaveButton = true);
  static std::optional<ShowRequest>& lastShow();
  // The character the debug console opens the screen for.
  static inline int32_t DebugChangeClothChaID = 136;
};
