#pragma once
// The data keys of the server save: their server type, how two values of a key combine, and the
// merge of one value into another. The stand-in server (tools/gameserver) builds this file too, so
// the client's mirror and the server's save apply the same rules; it therefore uses nothing but the
// standard library and the JSON library.
//
// Values are held as compact JSON text ("null" or "" for none).
#include <cstddef>
#include <string>
#include <string_view>

namespace ServerKey {

inline constexpr const char* Archive = "increment";
inline constexpr const char* Commit = "commit";
inline constexpr const char* GoodsData = "items";
inline constexpr const char* UnlockSlotData = "slots";
inline constexpr const char* Skins = "skins";
inline constexpr const char* PhotoData = "photos";
inline constexpr const char* UnlockCharacterData = "characters";
inline constexpr const char* RecipeData = "menu";
inline constexpr const char* HeadIconID = "avatar";
inline constexpr const char* NickName = "name";
inline constexpr const char* GuideData = "guides";
inline constexpr const char* GameStageData = "stage";
inline constexpr const char* CurrentTownID = "area";
inline constexpr const char* CurrentTownReward = "rewards";
inline constexpr const char* BuildingTask = "tasks";
inline constexpr const char* ChapterId = "chapter";
inline constexpr const char* SigninDays = "signin";
inline constexpr const char* SigninTime = "signinTime";
inline constexpr const char* OnlineDays = "online";
inline constexpr const char* MailsId = "mails";
inline constexpr const char* openarea = "openarea";
inline constexpr const char* FirstBind = "firstBind";
inline constexpr const char* ProsperityLevel = "prosperity";
inline constexpr const char* ServerPrefs = "prefs";
inline constexpr const char* UserAmount = "amount";
inline constexpr const char* UserTagLabels = "labels";
inline constexpr const char* AreaStory = "areaStory";
inline constexpr const char* LevelId = "levelid";
inline constexpr const char* MaxLevelId = "max_level_id";

// A value nested deeper than this is not a value of any key; a list key ("photos", "characters",
// "guides") holds at most kMaxListLength ids, an object key ("items", "skins", "slots") as many members.
inline constexpr int kMaxValueDepth = 32;
inline constexpr size_t kMaxListLength = 4096;
// "slots" holds texts whose unions grow with every new item: a merge that would make the value longer
// than this keeps the older value (and says it was clipped).
inline constexpr size_t kMaxMergedBytes = size_t{1} << 20;

inline constexpr int kReplace = 1;
inline constexpr int kAccumulate = 2;

// The server type of a key; -1 for a key that is never queued.
int GetServerType(std::string_view key);
// kAccumulate or kReplace; a key outside the catalogue replaces.
int GetChangeType(std::string_view key);

// The accumulate rule: the newer value folded into the older one. Either value "null" (or empty)
// gives the other; a value that does not have its key's form keeps the older value. Counts add up to
// the ends of the 64-bit range and stay there; a list union, or an object's new members, stop at
// kMaxListLength; a "slots" value stops growing at kMaxMergedBytes; `clipped` (when given) is set when
// any of these happened.
std::string GetIncrementalData(std::string_view key, const std::string& older, const std::string& newer,
                               bool* clipped = nullptr);
// The value a key takes when `newer` arrives on top of `older`: the accumulate rule for accumulate
// keys, `newer` for the others. (Both are one step of MergedValue, which folds many newer values into a
// value read once.)
std::string MergeValue(std::string_view key, const std::string& older, const std::string& newer,
                       bool* clipped = nullptr);

// Whether a value has its key's form (the server refuses an entry that has not): "items" and "skins"
// an object of at most kMaxListLength integer-named integers (each within the 64-bit signed range),
// "slots" an object of as many integer-named texts, "photos", "characters" and "guides" an array of at most kMaxListLength
// integers, "stage", "avatar", "area", "chapter" an integer, "name" a text, "menu", "tasks", "openarea" an object, "prefs" an object of texts, "rewards" and
// "labels" an array.
bool HasKeyForm(std::string_view key, const std::string& value);

}  // namespace ServerKey
