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
                  " salt TEXT NOT NULL, iterations INTEGER NOT NULL, digest TEXT NOT NULL)",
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
                                           const std::string& device, int64_t now, Issued& out) {
  if (name.empty() || name.size() > kMaxName || password.empty() || password.size() > kMaxPassword ||
      (kind != "facebook" && kind != "ios") || device.empty() || device.size() > 128)
    return Result::BadRequest;
  if (!key_) return Result::Failed;
  if (LockedOut(name, now)) return Result::Locked;
  // The digest takes tens of milliseconds on purpose: it is worked out with the database unlocked, so
  // that one login (a wrong password too) never holds up the others.
  std::optional<Stored> stored;
  {
    auto lock = db_.Lock();
    stored = Find(name);
  }
  std::string id;
  if (stored) {
    if (const Result proved = Check(name, password, *stored, now); proved != Result::Issued) return proved;
    id = stored->id;
  } else {
    // The first login of a name makes the account and sets its password.
    if (Characters(password) < kMinPassword) return Result::TooShort;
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
      if (const Result proved = Check(name, password, *stored, now); proved != Result::Issued) return proved;
      id = stored->id;
    }
  }
  Proved(name);
  out.id = id;
  out.expires = now + tokenSeconds;
  const nlohmann::ordered_json claims = {{"id", id}, {"kind", kind}, {"device", device}, {"expires", out.expires}};
  out.token = gameserver::StoreReceipt::Sign(key_.get(), claims);
  return out.token.empty() ? Result::Failed : Result::Issued;
}

LoginAccounts::Result LoginAccounts::Check(const std::string& name, const std::string& password, const Stored& stored,
                                           int64_t now) {
  // Counted before its digest is worked out, so that guesses sent together cannot all pass the lock
  // while the first ones are still being hashed.
  if (!BeginAttempt(name, now)) return Result::Locked;
  struct Attempt {
    LoginAccounts* self;
    const std::string& name;
    ~Attempt() { self->EndAttempt(name); }
  } const attempt{this, name};
  if (SameText(PasswordDigest(password, stored.salt, stored.iterations), stored.digest)) return Result::Issued;
  Failed(name, now);
  return Result::WrongPassword;
}

bool LoginAccounts::LockedOut(const std::string& name, int64_t now) {
  std::lock_guard<std::mutex> lock(failuresMutex_);
  auto it = failures_.find(name);
  return it != failures_.end() && it->second.lockedUntil > now;
}

bool LoginAccounts::BeginAttempt(const std::string& name, int64_t now) {
  std::unique_lock<std::mutex> lock(failuresMutex_);
  for (;;) {
    Failures& f = failures_[name];
    if (f.lockedUntil > now) return false;
    // Within the free failures, as many checks at once as failures are left; after a lock, one at a
    // time. A check beyond them waits for one in flight to end (and is then refused if that one locked
    // the name), so honest logins arriving together still go through.
    const int allowed = f.count < kFreeFailures ? kFreeFailures - f.count : 1;
    if (f.inFlight < allowed) {
      ++f.inFlight;
      return true;
    }
    attemptEnded_.wait(lock);
  }
}

void LoginAccounts::EndAttempt(const std::string& name) {
  {
    std::lock_guard<std::mutex> lock(failuresMutex_);
    auto it = failures_.find(name);
    if (it != failures_.end()) {
      if (it->second.inFlight > 0) --it->second.inFlight;
      if (it->second.count == 0 && it->second.inFlight == 0) failures_.erase(it);
    }
  }
  attemptEnded_.notify_all();
}

void LoginAccounts::Failed(const std::string& name, int64_t now) {
  std::lock_guard<std::mutex> lock(failuresMutex_);
  Failures& f = failures_[name];
  if (++f.count < kFreeFailures) return;
  const int doublings = std::min(f.count - kFreeFailures, 20);
  f.lockedUntil = now + std::min(kFirstLockSeconds << doublings, kMaxLockSeconds);
}

void LoginAccounts::Proved(const std::string& name) {
  std::lock_guard<std::mutex> lock(failuresMutex_);
  auto it = failures_.find(name);
  if (it == failures_.end()) return;
  it->second.count = 0;
  it->second.lockedUntil = 0;
}

}  // namespace loginserver
