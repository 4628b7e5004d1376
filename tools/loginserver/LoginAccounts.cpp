#include "LoginAccounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "SecretFile.h"
#include "engine/crypto/SecureRandom.h"

namespace loginserver {
namespace {

namespace fs = std::filesystem;

constexpr int kIterations = 100000;
constexpr size_t kDigestBytes = 32;
constexpr size_t kMaxName = 64;
constexpr size_t kMaxPassword = 256;

std::string HexOf(const unsigned char* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 15]);
  }
  return out;
}

// PBKDF2-HMAC-SHA256 of the password with the salt, as hexadecimal; empty when OpenSSL fails.
std::string PasswordDigest(const std::string& password, const std::string& salt, int iterations) {
  unsigned char digest[kDigestBytes];
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
                        EVP_sha256(), sizeof digest, digest) != 1)
    return {};
  return HexOf(digest, sizeof digest);
}

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The SHA-256 of a text, as hexadecimal: the form a device id is remembered in (the game's device id holds
// its guest account at the game server, so the login keeps no copy of it); empty when OpenSSL fails.
std::string Sha256Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &n, EVP_sha256(), nullptr) != 1) return {};
  return HexOf(digest, n);
}

// Characters of UTF-8 text: its bytes that do not continue a character.
size_t Characters(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

bool LoginAccounts::Open(const std::string& dirText, std::string& error) {
  const fs::path dir = dirText;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (::chmod(dir.c_str(), 0700) != 0) {
    error = "cannot make the login folder " + dir.string() + " owner-only";
    return false;
  }
  const fs::path keyPath = dir / kKeyFile;
  std::error_code exists;
  if (fs::exists(keyPath, exists)) {
    // A key that others may read signs nothing: whoever read it could log in as anyone.
    error = gameserver::SecretFile::Exposure(keyPath.string(), "the login key");
    if (!error.empty()) return false;
    key_ = gameserver::StoreReceipt::ReadPrivatePem(gameserver::SecretFile::Read(keyPath.string()));
    if (!key_) {
      error = "the login key " + keyPath.string() + " is unreadable";
      return false;
    }
  } else {
    key_ = gameserver::StoreReceipt::NewKey();
    if (!key_ || !gameserver::SecretFile::Write(keyPath.string(), gameserver::StoreReceipt::PrivatePem(key_.get()), 0600)) {
      key_.reset();
      error = "cannot make the login key in " + dir.string();
      return false;
    }
  }
  if (!gameserver::SecretFile::Write((dir / kPublicKeyFile).string(), gameserver::StoreReceipt::PublicPem(key_.get()), 0644)) {
    error = "cannot write the login's public key in " + dir.string();
    return false;
  }
  const fs::path dbPath = dir / "accounts.sqlite";
  if (!db_.Open(dbPath.string(), error)) return false;
  ::chmod(dbPath.c_str(), 0600);
  auto lock = db_.Lock();
  return db_.Exec("CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, id TEXT UNIQUE NOT NULL,"
                  " salt TEXT NOT NULL, iterations INTEGER NOT NULL, digest TEXT NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS known_devices (name TEXT NOT NULL, device TEXT NOT NULL,"
                  " proved INTEGER NOT NULL, PRIMARY KEY (name, device));",
                  error);
}

// The account's stored row, when the name has one; the caller holds the lock.
std::optional<LoginAccounts::Stored> LoginAccounts::Find(const std::string& name) {
  std::optional<Stored> found;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db_.Handle(), "SELECT id, salt, iterations, digest FROM accounts WHERE name = ?", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  if (s && sqlite3_step(s) == SQLITE_ROW) {
    const auto text = [s](int column) {
      const unsigned char* t = sqlite3_column_text(s, column);
      return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    found = Stored{text(0), text(1), sqlite3_column_int(s, 2), text(3)};
  }
  sqlite3_finalize(s);
  return found;
}

LoginAccounts::Result LoginAccounts::Issue(const std::string& name, const std::string& password, const std::string& kind,
                                           const std::string& device, const std::string& client, int64_t now,
                                           Issued& out) {
  if (name.empty() || name.size() > kMaxName || password.empty() || password.size() > kMaxPassword ||
      (kind != "facebook" && kind != "ios") || device.empty() || device.size() > 128)
    return Result::BadRequest;
  if (!key_) return Result::Failed;
  const std::string deviceDigest = Sha256Hex(device);
  if (deviceDigest.empty()) return Result::Failed;
  // A device that proved the name before is counted on its own: the name's lock does not keep it out.
  std::optional<Stored> stored;
  bool known = false;
  {
    auto lock = db_.Lock();
    stored = Find(name);
    known = stored && KnownDevice(name, deviceDigest);
  }
  // A stranger's failures lock the name for the stranger's address only.
  const std::string key = FailureKey(name, known ? deviceDigest : "@" + client);
  if (const int64_t locked = LockedFor(key, now); locked > 0) {
    // A refused check still takes its turn: polling a lock from one address runs out that address's checks.
    if (!known) checks_.Take(client);
    out.retryAfter = locked;
    return Result::Locked;
  }
  // The digest takes tens of milliseconds on purpose: it is worked out with the database unlocked, so
  // that one login (a wrong password too) never holds up the others.
  std::string id;
  std::string proofKey = key;
  if (stored) {
    if (const Result proved = Check(key, !known, client, password, *stored, now, out); proved != Result::Issued)
      return proved;
    id = stored->id;
  } else {
    // The first login of a name makes the account and sets its password, within the bounds on new accounts.
    if (Characters(password) < kMinPassword) return Result::TooShort;
    if (auto lock = db_.Lock(); db_.Bytes() > maxDatabaseBytes) return Result::Full;
    if (!newAccounts_.Take(client)) {
      out.retryAfter = std::max(1, newAccounts_.SecondsToWait(client));
      return Result::TooManyAccounts;
    }
    id = "yl-" + engine::SecureRandom::Hex(16);
    const std::string salt = engine::SecureRandom::Hex(16);
    const std::string digest = PasswordDigest(password, salt, kIterations);
    if (id.size() <= 3 || salt.empty() || digest.empty()) return Result::Failed;
    auto lock = db_.Lock();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_.Handle(),
                       "INSERT INTO accounts (name, id, salt, iterations, digest) VALUES (?, ?, ?, ?, ?)"
                       " ON CONFLICT (name) DO NOTHING",
                       -1, &s, nullptr);
    sqlite3_bind_text(s, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, id.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 3, salt.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 4, kIterations);
    sqlite3_bind_text(s, 5, digest.c_str(), -1, SQLITE_TRANSIENT);
    const bool stepped = s && sqlite3_step(s) == SQLITE_DONE;
    const bool inserted = stepped && sqlite3_changes(db_.Handle()) == 1;
    sqlite3_finalize(s);
    if (!stepped) return Result::Failed;
    if (!inserted) {
      // Another first login of the name came in between: its password is the account's now.
      stored = Find(name);
      lock.unlock();
      if (!stored) return Result::Failed;
      newAccounts_.Give(client);
      proofKey = FailureKey(name, "@" + client);
      if (const Result proved = Check(proofKey, true, client, password, *stored, now, out); proved != Result::Issued)
        return proved;
      id = stored->id;
    }
  }
  Proved(proofKey);
  {
    auto lock = db_.Lock();
    RememberDevice(name, deviceDigest, now);
  }
  out.id = id;
  out.expires = now + tokenSeconds;
  const nlohmann::ordered_json claims = {{"id", id}, {"kind", kind}, {"device", device}, {"expires", out.expires}};
  out.token = gameserver::StoreReceipt::Sign(key_.get(), claims);
  return out.token.empty() ? Result::Failed : Result::Issued;
}

bool LoginAccounts::KnownDevice(const std::string& name, const std::string& deviceDigest) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db_.Handle(), "SELECT 1 FROM known_devices WHERE name = ? AND device = ?", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(s, 2, deviceDigest.c_str(), -1, SQLITE_TRANSIENT);
  const bool found = s && sqlite3_step(s) == SQLITE_ROW;
  sqlite3_finalize(s);
  return found;
}

void LoginAccounts::RememberDevice(const std::string& name, const std::string& deviceDigest, int64_t now) {
  // The newest kKnownDevicesPerName of a name: a device that proved it long ago and many devices since
  // is a stranger again.
  for (const char* sql : {"INSERT INTO known_devices (name, device, proved) VALUES (?1, ?2, ?3)"
                          " ON CONFLICT (name, device) DO UPDATE SET proved = excluded.proved",
                          "DELETE FROM known_devices WHERE name = ?1 AND device NOT IN (SELECT device FROM known_devices"
                          " WHERE name = ?1 ORDER BY proved DESC, rowid DESC LIMIT ?4)"}) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_.Handle(), sql, -1, &s, nullptr);
    sqlite3_bind_text(s, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    if (sqlite3_bind_parameter_index(s, "?2") > 0) sqlite3_bind_text(s, 2, deviceDigest.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_bind_parameter_index(s, "?3") > 0) sqlite3_bind_int64(s, 3, now);
    if (sqlite3_bind_parameter_index(s, "?4") > 0) sqlite3_bind_int(s, 4, kKnownDevicesPerName);
    sqlite3_step(s);
    sqlite3_finalize(s);
  }
}

LoginAccounts::Result LoginAccounts::Check(const std::string& key, bool acrossNames, const std::string& client,
                                           const std::string& password, const Stored& stored, int64_t now,
                                           Issued& out) {
  // Counted before its digest is worked out, so that guesses sent together cannot all pass the lock
  // while the first ones are still being hashed.
  if (!BeginAttempt(key, now)) {
    out.retryAfter = std::max<int64_t>(1, LockedFor(key, now));
    return Result::Locked;
  }
  struct Attempt {
    LoginAccounts* self;
    const std::string& key;
    ~Attempt() { self->EndAttempt(key); }
  } const attempt{this, key};
  if (acrossNames && !checks_.Take(client)) {
    out.retryAfter = std::max(1, checks_.SecondsToWait(client));
    return Result::Locked;
  }
  if (SameText(PasswordDigest(password, stored.salt, stored.iterations), stored.digest)) {
    // A proved login does not count against the others.
    if (acrossNames) checks_.Give(client);
    return Result::Issued;
  }
  Failed(key, now);
  return Result::WrongPassword;
}

std::string LoginAccounts::FailureKey(const std::string& name, const std::string& who) {
  // A name holds no NUL as the game sends it: the two cannot run together.
  return name + std::string(1, '\0') + who;
}

void LoginAccounts::Age(Failures& f, int64_t now) {
  while (!f.times.empty() && f.times.front() <= now - kFailureSeconds) f.times.pop_front();
}

int64_t LoginAccounts::LockedFor(const std::string& key, int64_t now) {
  std::lock_guard<std::mutex> lock(failuresMutex_);
  auto it = failures_.find(key);
  return it != failures_.end() && it->second.lockedUntil > now ? it->second.lockedUntil - now : 0;
}

bool LoginAccounts::BeginAttempt(const std::string& key, int64_t now) {
  std::unique_lock<std::mutex> lock(failuresMutex_);
  for (;;) {
    Failures& f = failures_[key];
    if (f.lockedUntil > now) return false;
    Age(f, now);
    // Within the free failures, as many checks at once as failures are left; after a lock, one at a
    // time. A check beyond them waits for one in flight to end (and is then refused if that one locked
    // the key), so honest logins arriving together still go through.
    const int count = static_cast<int>(f.times.size());
    const int allowed = count < kFreeFailures ? kFreeFailures - count : 1;
    if (f.inFlight < allowed) {
      ++f.inFlight;
      return true;
    }
    attemptEnded_.wait(lock);
  }
}

void LoginAccounts::EndAttempt(const std::string& key) {
  {
    std::lock_guard<std::mutex> lock(failuresMutex_);
    auto it = failures_.find(key);
    if (it != failures_.end()) {
      if (it->second.inFlight > 0) --it->second.inFlight;
      if (it->second.times.empty() && it->second.inFlight == 0) failures_.erase(it);
    }
  }
  attemptEnded_.notify_all();
}

void LoginAccounts::Failed(const std::string& key, int64_t now) {
  std::lock_guard<std::mutex> lock(failuresMutex_);
  // Keys whose failures all aged out and that are not locked or checked go, so that the map holds only
  // the keys failing lately.
  for (auto it = failures_.begin(); it != failures_.end();) {
    Age(it->second, now);
    if (it->first != key && it->second.times.empty() && it->second.inFlight == 0 && it->second.lockedUntil <= now)
      it = failures_.erase(it);
    else
      ++it;
  }
  Failures& f = failures_[key];
  f.times.push_back(now);
  const int count = static_cast<int>(f.times.size());
  if (count < kFreeFailures) return;
  const int doublings = std::min(count - kFreeFailures, 20);
  f.lockedUntil = now + std::min(kFirstLockSeconds << doublings, kMaxLockSeconds);
}

void LoginAccounts::Proved(const std::string& key) {
  std::lock_guard<std::mutex> lock(failuresMutex_);
  auto it = failures_.find(key);
  if (it == failures_.end()) return;
  it->second.times.clear();
  it->second.lockedUntil = 0;
}

}  // namespace loginserver
