#pragma once
// The login stand-in's accounts and its signing key, in a folder of its own (owner-only: the folder
// 0700, the key 0600). The key is made at the first start; a key file that others can read is refused.
//
// An account is a name and a password: the first login of a name sets its password (kept as a salted
// PBKDF2-HMAC-SHA256 digest, never in clear) and gives it an id nobody can work out; every later login
// of the name must prove that password. A first password is at least kMinPassword characters. After
// kFreeFailures wrong passwords in a row a name is locked (kFirstLockSeconds, doubling with each further
// failure up to kMaxLockSeconds): while locked every login of it is refused before any digest is
// worked out; a proved login clears its count. A proved login gets a token: "<Base64 of the claims>.<Base64 of
// their Ed25519 signature>", the claims being the compact JSON {"id","kind","device","expires"} (the
// account's id, the login kind the game binds it under, the game device it was asked for, and the Unix
// second it stops being good). The game server holds only the public half (kPublicKeyFile).
#include <cstdint>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Database.h"
#include "StoreReceipt.h"

namespace loginserver {

class LoginAccounts {
 public:
  static constexpr const char* kKeyFile = "login_key.pem";
  static constexpr const char* kPublicKeyFile = "login_public.pem";
  static constexpr int kDefaultTokenSeconds = 3600;
  static constexpr size_t kMinPassword = 8;
  static constexpr int kFreeFailures = 5;
  static constexpr int64_t kFirstLockSeconds = 30;
  static constexpr int64_t kMaxLockSeconds = 3600;

  // Makes or reads the folder, the key and the account table; false with a message when the stand-in
  // cannot run (a key readable by others, an unreadable key, a folder it cannot use).
  bool Open(const std::string& dir, std::string& error);

  enum class Result { Issued, BadRequest, TooShort, WrongPassword, Locked, Failed };
  struct Issued {
    std::string id;
    std::string token;
    int64_t expires = 0;
  };
  // A token for the account `name` proved by `password`, for `kind` ("facebook" or "ios") and `device`,
  // good for tokenSeconds from `now`. TooShort: a first login whose password is shorter than kMinPassword;
  // Locked: the name is locked after failed logins (until a moment after `now`).
  Result Issue(const std::string& name, const std::string& password, const std::string& kind, const std::string& device,
               int64_t now, Issued& out);

  int tokenSeconds = kDefaultTokenSeconds;

 private:
  // Failed logins per account name (names of existing accounts only: a name without an account cannot fail).
  struct Failures {
    int count = 0;
    int64_t lockedUntil = 0;
    int inFlight = 0;  // attempts of the name being worked out now
  };
  bool LockedOut(const std::string& name, int64_t now);
  // Counts a check of `name`'s password in before its digest is worked out, waiting while the checks in
  // flight would pass its free failures; false (refused as locked) once the name is locked.
  bool BeginAttempt(const std::string& name, int64_t now);
  void EndAttempt(const std::string& name);
  void Failed(const std::string& name, int64_t now);
  void Proved(const std::string& name);
  struct Stored {
    std::string id, salt;
    int iterations = 0;
    std::string digest;
  };
  std::optional<Stored> Find(const std::string& name);
  // `password` against the stored account of `name`: Issued when it proves it, WrongPassword (counted as a
  // failure) or Locked.
  Result Check(const std::string& name, const std::string& password, const Stored& stored, int64_t now);

  std::mutex failuresMutex_;
  std::condition_variable attemptEnded_;
  std::map<std::string, Failures> failures_;
  gameserver::Database db_;
  gameserver::KeyPtr key_;
};

}  // namespace loginserver
