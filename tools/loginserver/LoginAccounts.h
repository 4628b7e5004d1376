#pragma once
// The login stand-in's accounts and its signing key, in a folder of its own (owner-only: the folder
// 0700, the key 0600). The key is made at the first start; a key file that others can read is refused.
//
// An account is a name and a password: the first login of a name sets its password (kept as a salted
// PBKDF2-HMAC-SHA256 digest, never in clear) and gives it an id nobody can work out; every later login
// of the name must prove that password. A first password is at least kMinPassword characters.
//
// Wrong passwords are bounded three ways, so that guessing is slow and a stranger cannot keep the owner out.
// Every bound of a device the name has not seen is kept per client address: what a stranger spends is the
// stranger's own, and the owner logging in from another address meets none of it.
//   - per name and client address: kFreeFailures wrong passwords within kFailureSeconds lock the name for
//     that address for kFirstLockSeconds, doubling with each further failure up to kMaxLockSeconds; a
//     failure ages out after kFailureSeconds, a proved login clears the count. While locked every login of
//     it from that address is refused before any digest is worked out. So one address tries one name at
//     most kFreeFailures times at once and then once a lock: 32 times an hour at the most.
//   - per device that proved the name before (kept as a digest, the newest kKnownDevicesPerName per
//     name): its logins are counted on their own under the same rules, so that a lock never keeps that
//     device out.
//   - across names: checks from devices not known to the name take turns of a bucket of kCheckBurst per
//     client address, refilled at kChecksPerSecond (a proved login gives its turn back; a check refused
//     while locked costs a turn too), so one password tried over many names runs no faster than that from
//     one address.
// New accounts are bounded too: a client address makes kNewAccountBurst at once, then one each
// 1/kNewAccountsPerSecond seconds, and none once the account database is past maxDatabaseBytes (the
// names that have an account log in as ever).
//
// A proved login gets a token: "<Base64 of the claims>.<Base64 of
// their Ed25519 signature>", the claims being the compact JSON {"id","kind","device","expires"} (the
// account's id, the login kind the game binds it under, the game device it was asked for, and the Unix
// second it stops being good). The game server holds only the public half (kPublicKeyFile).
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Database.h"
#include "RateBound.h"
#include "StoreReceipt.h"

namespace loginserver {

class LoginAccounts {
 public:
  static constexpr const char* kKeyFile = "login_key.pem";
  static constexpr const char* kPublicKeyFile = "login_public.pem";
  static constexpr int kDefaultTokenSeconds = 3600;
  static constexpr size_t kMinPassword = 8;
  static constexpr int kFreeFailures = 5;
  static constexpr int64_t kFailureSeconds = 15 * 60;
  static constexpr int64_t kFirstLockSeconds = 30;
  static constexpr int64_t kMaxLockSeconds = 5 * 60;
  static constexpr int kKnownDevicesPerName = 16;
  static constexpr double kCheckBurst = 30;
  static constexpr double kChecksPerSecond = 2;
  static constexpr double kNewAccountBurst = 60;
  static constexpr double kNewAccountsPerSecond = 0.5;
  static constexpr int64_t kDefaultMaxDatabaseBytes = int64_t{64} << 20;

  // Makes or reads the folder, the key and the account table; false with a message when the stand-in
  // cannot run (a key readable by others, an unreadable key, a folder it cannot use).
  bool Open(const std::string& dir, std::string& error);

  enum class Result { Issued, BadRequest, TooShort, WrongPassword, Locked, TooManyAccounts, Full, Failed };
  struct Issued {
    std::string id;
    std::string token;
    int64_t expires = 0;
    int64_t retryAfter = 0;  // Locked, TooManyAccounts: the seconds until a check may come again
  };
  // A token for the account `name` proved by `password`, for `kind` ("facebook" or "ios") and `device`,
  // asked from the client address `client`, good for tokenSeconds from `now`. TooShort: a first login
  // whose password is shorter than kMinPassword; Locked: the name (for this address, or this device's
  // logins of it) is locked after failed logins, or this address's checks across names are used up for
  // now; TooManyAccounts: this address made its new accounts for now; Full: the database is past
  // maxDatabaseBytes, so a name without an account gets none.
  Result Issue(const std::string& name, const std::string& password, const std::string& kind, const std::string& device,
               const std::string& client, int64_t now, Issued& out);

  int tokenSeconds = kDefaultTokenSeconds;
  int64_t maxDatabaseBytes = kDefaultMaxDatabaseBytes;

 private:
  // Failed logins of one key: a name with a client address, or a name with a device that proved it
  // (FailureKey).
  // Only names of existing accounts are counted: a name without an account cannot fail.
  struct Failures {
    std::deque<int64_t> times;  // the failures of the last kFailureSeconds, oldest first
    int64_t lockedUntil = 0;
    int inFlight = 0;  // checks of the key being worked out now
  };
  // `who` is a device digest (hexadecimal) or "@" and a client address: the two cannot meet.
  static std::string FailureKey(const std::string& name, const std::string& who);

  // Seconds the key is still locked at `now` (0 when it is not).
  int64_t LockedFor(const std::string& key, int64_t now);
  // Counts a check of the key in before its digest is worked out, waiting while the checks in flight
  // would pass its free failures; false (refused as locked) once the key is locked.
  bool BeginAttempt(const std::string& key, int64_t now);
  void EndAttempt(const std::string& key);
  void Failed(const std::string& key, int64_t now);
  void Proved(const std::string& key);
  // Drops the failures older than kFailureSeconds; the caller holds failuresMutex_.
  static void Age(Failures& f, int64_t now);
  struct Stored {
    std::string id, salt;
    int iterations = 0;
    std::string digest;
  };
  std::optional<Stored> Find(const std::string& name);
  // Whether the device (its digest) proved the name before; the caller holds the database lock.
  bool KnownDevice(const std::string& name, const std::string& deviceDigest);
  void RememberDevice(const std::string& name, const std::string& deviceDigest, int64_t now);
  // `password` against the stored account of `name`, counted under `key`: Issued when it proves it,
  // WrongPassword (counted as a failure) or Locked. `acrossNames`: the check takes a turn of the client's
  // bucket of checks_.
  Result Check(const std::string& key, bool acrossNames, const std::string& client, const std::string& password,
               const Stored& stored, int64_t now, Issued& out);

  std::mutex failuresMutex_;
  std::condition_variable attemptEnded_;
  std::map<std::string, Failures> failures_;
  gameserver::RateBound checks_{kCheckBurst, kChecksPerSecond};
  gameserver::RateBound newAccounts_{kNewAccountBurst, kNewAccountsPerSecond};
  gameserver::Database db_;
  gameserver::KeyPtr key_;
};

}  // namespace loginserver
