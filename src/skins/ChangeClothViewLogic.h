#pragma once
// The dress-up screen's entry points: the one way to open it (ShowChangeClothView, with its refusals and
// a one-second debounce), whether a character's clothes are on the device, and the "g_changeCloth"
// analytics shared with the clothes model and the dialogs. A request that passes is kept in
// `lastShow` (the screen itself is opened from there by the view once it is built).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

enum class EClothType : int32_t;

// The open request of the dress-up screen. Pairs are [character id, cloth id]; others are ignored.
class ChangeClothViewData {
 public:
  int32_t CharacterID = 89;
  int32_t ClickFrom = 0;  // 0 debug, 1 home button, 2 bubble, 3 staff book, 4 slot preview, 5 slot reward
  std::vector<std::vector<int32_t>> OnlyPreviewClothList;
  std::vector<std::vector<int32_t>> ShowPreviewClothList;
  bool ShowSaveBtn = false;
};

class ChangeClothViewLogic {
 public:
  // The debug tools' choice of character.
  enum class DebugChangeClothChaID : int32_t {
    Emma_81 = 81, Jackson_82 = 82, Noah_84 = 84, Olivia_86 = 86, Alice_89 = 89, Liam_96 = 96, Ezra_136 = 136,
  };

  // True for the heroine 89, else whether the downloadable assets are complete. No side effect.
  static bool HaveHotClothRes(int32_t chaId);

  // Opens the screen for the character. Refused (logged) for a character other than 89 that is no
  // unlocked restaurant character and for one whose clothes are not downloaded; silently for one
  // without default clothes and for a request within a second of the last opening.
  static void ShowChangeClothView(int32_t chaID, int32_t ClickFrom,
                                  const std::vector<std::vector<int32_t>>& onlyPreviewClothList = {},
                                  const std::vector<std::vector<int32_t>>& showPreviewClothList = {},
                                  bool showSaveBtn = false);
  static std::optional<ChangeClothViewData>& lastShow();
  static void ResetStatics();

  // "g_changeCloth" for the cloth unlocks: "g_unlock" (character, cloth, how) and "g_preUnlock"
  // (character, cloth); any other action sends the event with no member.
  static void AnalyEvent_2(const std::string& action, int32_t int1, int32_t int2, int32_t int3);
  // "g_changeCloth" with the members of the screen's own actions; `outfit` fills the outfit members.
  static std::string AnalyEventParams(const std::string& action, int32_t int1, int32_t int2, int32_t int3,
                                      const std::map<EClothType, int32_t>* outfit);

  // Last opening, whole seconds of the game clock.
  static inline int64_t ShowTime = 0;
  // The character the debug console opens the screen for.
  static inline int32_t DebugChangeClothChaID = 136;
};
