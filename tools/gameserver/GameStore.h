#pragma once
// The game API's tables in the server database: accounts (made on a device id's first sight), the
// devices a binding moved to another account, the accounts ever bound, sessions (with the device each
// was opened for) and each account's save as one value per data key, plus the notice. The caller holds
// Database::Lock() around every call.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Database.h"

namespace gameserver {

struct Account {
  int64_t userId = 0;
  std::string deviceId;
  std::string name;
  int64_t avatar = 0;
  int64_t increment = 0;
  int64_t commit = 0;
  int64_t online = 0;
  std::string onlineDay;
  int64_t signin = 0;
  int64_t signinTime = 0;
  int64_t adFree = 0;
};

class GameStore {
 public:
  explicit GameStore(Database& db) : db_(db) {}
  // Creates the tables when missing.
  bool Prepare(std::string& error);

  // The account a device logs in to: the one a binding moved it to, else the one made for it.
  std::optional<Account> ByDevice(const std::string& deviceId);
  std::optional<Account> ById(int64_t userId);
  std::optional<Account> CreateAccount(const std::string& deviceId, const std::string& name, int64_t avatar);
  void SaveAccount(const Account& account);
  // A new session token for the account, opened by `deviceId`; the device's older sessions end. Empty
  // when no token could be made.
  std::string NewSession(int64_t userId, const std::string& deviceId);
  std::optional<int64_t> SessionUser(const std::string& token);
  // The device a session was opened by; empty for none.
  std::string SessionDevice(const std::string& token);

  std::optional<std::string> Value(int64_t userId, const std::string& key);
  void SetValue(int64_t userId, const std::string& key, const std::string& value);
  // What the account's save holds: the bytes of its data keys and their values together.
  size_t SaveBytes(int64_t userId);

  // A save document as the JSON texts of its members, in order. The stored values go out as the texts
  // they are held as, never parsed into a tree: a value built of many small objects takes some twenty
  // times its text as a tree, and every read of a large save held one.
  class Document {
   public:
    // A member's JSON text: in its place when the document has the member, else at the end.
    void Set(const std::string& name, std::string json);
    std::string Text() const;

   private:
    std::vector<std::pair<std::string, std::string>> members_;
  };
  // The save document of an account: the counters, then every data key held (a stored value that is not
  // JSON is left out).
  Document SaveDocument(const Account& account);

  // The account an external id is tied to under its login key, or none.
  std::optional<int64_t> BoundUser(const std::string& loginKey, const std::string& externalId);
  void Bind(const std::string& loginKey, const std::string& externalId, int64_t userId);
  // Unties the account's ids and releases the devices a binding moved onto it (each logs in to its own
  // account again; its sessions on this account end). False when the database did not keep it.
  bool Unbind(int64_t userId);
  // True only the first time the account is ever bound (kept across unbindings): the first-binding reward.
  bool FirstBinding(int64_t userId);
  // The device logs in to `toUser` from now on. Every account keeps its save, its bindings and its own
  // device: the account the device leaves stays reachable through what it is bound to, and the devices
  // already on `toUser` stay there.
  void MoveDevice(const std::string& deviceId, int64_t toUser);
  void SetSessionUser(const std::string& token, int64_t userId);

  void SetNotice(const nlohmann::ordered_json& notice);
  nlohmann::ordered_json Notice();

  // One transaction of the store's database (Database::Transaction).
  class Transaction : public Database::Transaction {
   public:
    explicit Transaction(GameStore& store) : Database::Transaction(store.db_) {}
  };

 private:
  Database& db_;
};

}  // namespace gameserver
