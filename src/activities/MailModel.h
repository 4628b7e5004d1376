#pragma once
// The mail box. Mails come from the "Mail" table, from other features on this device (activity mails,
// saved under "USER_MAIL", at most 10) and from the server's login reply (this run only). A mail is
// visible while its trigger rule holds and its id is not claimed; claiming records the id for good and,
// for a server mail, keeps the claim pending in the save until the server answers it, so that a claim
// lost on the way is sent again after the next login instead of being paid a second time.
//
// One instance in ObjectManager; main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/IMailVO.h"
#include "activities/UserMailVO.h"
#include "core/BaseModel.h"
#include "engine/scene/MathTypes.h"

// Kinds of local activity mails; a kind's value is the base of its mail ids.
enum class MailType : int64_t { Activity_Battle = 20000 };

class MailModel : public Orv::BaseModel {
 public:
  static constexpr size_t kMaxActivityMails = 10;

  const std::string userMailKey = "USER_MAIL";
  UserMailVO userMailVO;
  // The visible mails: one list, rebuilt in place (the icon holds it by reference).
  std::vector<IMailVO> iMailVOList;
  std::vector<IMailVO> gmMailVOList;
  // Where claimed mail rewards fly to; handed to the view's data.
  engine::Vector3 Animation_TargetPosition{};

  // Reads the save; a saved list above the cap is cut back as a new mail would cut it.
  void InitModel() override;

  // With updateList the list is emptied first; then the table rows, the activity mails and the server
  // mails that are visible are appended, in that order.
  std::vector<IMailVO>& getIMailVOList(bool updateList);
  bool isMailOK(const IMailVO& mail) const;
  bool isCompletedMail(int64_t id) const;
  // Records the id once and saves.
  void recordClaimMailID(int64_t id);
  // Writes "USER_MAIL".
  void SaveUserData();
  // Saves a mail another feature made. An id already used by a listed or claimed mail moves to the next
  // unused one; past 10 saved mails a claimed one leaves first, the oldest only when none is claimed.
  void AddMailVOToSqlite_activity(IMailVO mail);
  void removeMailVOFromSqlite_activity(const IMailVO& mail);
  // The server mails of a login reply's data object ("mails").
  void addMailGMList(const std::string& dataJson);
  // After a server save replaced the local data: every table mail visible now counts as claimed.
  void ReInstallRecordMailID();
  static int64_t GetActivityMailID(MailType type, int64_t add) { return static_cast<int64_t>(type) + add; }
  void addMailVoReward_Test();

  // ---- claims (the view's claim sequence ends here)
  // "g_mail_close", the claim recorded, the saved copy removed and, for a server mail, the server claim.
  void FinishClaim(const IMailVO& mail);
  // A server mail's claim: kept pending in the save and sent.
  void ClaimServerMail(int64_t id);
  // The server answered a claim with 200: it is no longer pending.
  void OnServerClaimAnswered(int64_t id);
  // Sends every pending claim again (after a login).
  void ResendPendingClaims();
  // The analytics parameters of "g_mail_open" and "g_mail_close".
  static std::string MailDotParams(const IMailVO& mail);

 private:
  // Drops saved activity mails until at most `keep` are left: claimed ones first, then the oldest.
  void TrimActivityMails(size_t keep);
  bool IsMailIdUsed(int64_t id) const;
};
