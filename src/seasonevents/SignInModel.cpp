/*
 * Keeps the sign-in claims: it groups the static table's rows by player segment, marks the rows
 * already claimed and writes new claims to local storage. InitModel has to run first, since
 * GetSignData has no rows to give before it. The row lists hold pointers into the table owned by
 * StaticDataManager, so a state set on a row is seen by everyone who reads that table. Claims are
 * keyed by a row's position in ID order, not by its ID.
 */
#include "seasonevents/SignInModel.h"

#include <algorithm>
#include <cmath>

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Time.h"
#include "engine/text/Strings.h"
#include "platform/UserTagModel.h"

namespace {
// Absent when there is no tag model or when the tag's name is not a known one; callers then fall
// back to UserTag::natural.
std::optional<UserTag> SignInPlayerTag() {
  ObjectManager& m = ObjectManager::GetInstance();
  return m.userTagModel ? UserTagModel::TagFromName(m.userTagModel->GetUserTag()) : std::nullopt;
}
}  // namespace

// Position after this sort is the claim key: IDs 3, 1, 2 become positions 2, 0, 1. The sort is
// stable, so rows with equal IDs keep their table order and their claims stay put between starts.
void SignInModel::SortById(std::vector<ISignInVO*>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const ISignInVO* a, const ISignInVO* b) { return a->ID < b->ID; });
}

void SignInModel::InitModel() {
  Orv::CallTrace::Record("SignInModel.InitModel");  // when it starts: only the view starts it
  BaseModel::InitModel();
  auto& table = StaticDataManager::GetInstance().SignInList.list;
  if (!table.empty()) {
    // The view starts the model on each opening, so the groups are emptied first; otherwise each
    // opening would append the same rows again.
    signInDic = {};
    for (ISignInVO& row : table) signInDic[static_cast<int>(row.UserTag)].push_back(&row);
    if (const std::optional<UserTag> tag = SignInPlayerTag()) {
      userTag = *tag;
      const std::vector<ISignInVO*>* rows = signInDic.get(static_cast<int>(userTag));
      // Copies the pointers, so the sort below leaves the group in signInDic in table order.
      // GetSignData therefore sorts again when it takes a group.
      curUserSignInVoList = rows ? std::optional(*rows) : std::nullopt;
    } else {
      userTag = UserTag::natural;
    }
  }
  if (!curUserSignInVoList) return;
  SortById(*curUserSignInVoList);
  const std::string stored = GetItem(SignInDayKey).value_or("");
  // Text that does not parse counts as no claims at all.
  if (!stored.empty()) signInRewardDic = DicFromJson<int, ISignInRewardVO>(stored).value_or(engine::OrderedDict<int, ISignInRewardVO>{});
  for (size_t i = 0; i < curUserSignInVoList->size(); ++i) {
    ISignInVO& row = *(*curUserSignInVoList)[i];
    if (ISignInRewardVO* claimed = signInRewardDic.get(static_cast<int>(i))) {
      row.SignInState = SignInState::YES;
      // The conversion edits the entry in signInRewardDic itself, so the next save also writes the
      // new id. The row gets its own copy.
      row.SignInReward = std::make_shared<ISignInRewardVO>(*ChangeDataToNew(claimed));
    } else {
      row.SignInState = SignInState::NO;
    }
  }
}

std::vector<ISignInVO*> SignInModel::GetSignData() {
  const std::optional<UserTag> parsed = SignInPlayerTag();
  // The tag is read afresh on each call, so a segment change is noticed here without a restart of
  // the model.
  if (parsed && *parsed == userTag) return curUserSignInVoList.value_or(std::vector<ISignInVO*>{});
  userTag = parsed.value_or(UserTag::natural);
  const std::vector<ISignInVO*>* found = signInDic.get(static_cast<int>(userTag));
  if (!found || !curUserSignInVoList) return {};
  std::vector<ISignInVO*> next = *found;
  SortById(next);
  // Claims move across by index, so both segments need the same number of rows; otherwise the
  // result is empty.
  if (next.size() != curUserSignInVoList->size()) return {};
  for (size_t i = 0; i < next.size(); ++i) {
    next[i]->SignInState = (*curUserSignInVoList)[i]->SignInState;
    // Old and new row now share one reward object.
    next[i]->SignInReward = (*curUserSignInVoList)[i]->SignInReward;
  }
  curUserSignInVoList = next;
  return next;
}

void SignInModel::SaveSignInMap(int day, const ISignInRewardVO& reward) {
  signInRewardDic.insert_or_assign(day, reward);
  // Index 6 is the seventh day and closes the cycle, so an empty dictionary is stored. The
  // last-claim text is still written, for example "6|1700000000000", and keeps the time of that
  // claim.
  if (day == Day7) signInRewardDic = {};
  SaveItem(SignInDayKey, DicToJson(signInRewardDic));
  SaveItem(SignInLastKey, std::to_string(day) + "|" + std::to_string(GetUTCMilliseconds()));
}

std::string SignInModel::GetLastSignMap() { return GetItem(SignInLastKey).value_or(""); }
void SignInModel::SaveTodayReward(const std::string& text) { SaveItem(TodaySignReward, text); }
std::string SignInModel::GetTodayReward() { return GetItem(TodaySignReward).value_or(""); }
void SignInModel::SaveEnterLevel() { SaveItem(EnterLevelKey, std::to_string(GetUTCMilliseconds())); }
void SignInModel::RemoveEnterLevel() { RemoveItem(EnterLevelKey); }

int64_t SignInModel::GetUTCMilliseconds() { return engine::Clock::UnixMillis(); }

Orv::DateTime SignInModel::startDateTime() { return Orv::DateTime::UnixEpoch(); }

Orv::DateTime SignInModel::GetLocalDateTime(int64_t nowTime) {
  return startDateTime().AddMilliseconds(nowTime).ToLocalTime();
}

// "1700000000123,5" gives 1700000000123 and "5." gives 5. ".5" has no whole part and "1.5E+12" has
// letters in its fraction, so both are absent.
std::optional<int64_t> SignInModel::ParseStoredMillis(const std::string& text) {
  const std::string t(engine::Strings::Trim(text));
  // Older versions wrote a double in the culture's form: the whole part is what counts, whichever
  // mark ("." or ",") begins the fraction.
  const size_t mark = t.find_first_of(".,");
  const std::string whole = t.substr(0, mark);
  if (mark != std::string::npos) {
    const std::string fraction = t.substr(mark + 1);
    if (!std::all_of(fraction.begin(), fraction.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) return std::nullopt;
  }
  int64_t ms = 0;
  if (whole.empty() || !engine::Strings::TryParse(whole, ms)) return std::nullopt;
  return ms;
}

// Changes the object in place and returns the same pointer, null for null. Id 3 becomes 2002; the
// new ids all lie above 5, so a second pass changes nothing.
ISignInRewardVO* SignInModel::ChangeDataToNew(ISignInRewardVO* vo) {
  if (!vo) return nullptr;
  static constexpr int32_t kNewIds[] = {1001, 2001, 2002, 2003, 1004};
  if (vo->ID >= 1 && vo->ID <= 5) vo->ID = kNewIds[vo->ID - 1];
  const int type = static_cast<int>(vo->Type);
  if (type < 0 || type > 2) vo->Type = SignInRewardType::ItemProp;
  return vo;
}

// Dropped pieces shift the later ones: "|5" gives just "5", so check the count before reading by
// index.
std::vector<std::string> SignInModel::SplitContent(const std::string& text, char sep) {
  return engine::Strings::Split(text, sep, engine::Strings::SplitOptions::RemoveEmptyEntries);
}
