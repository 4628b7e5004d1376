#pragma once
// The mail table of the server database: the mails the login reply lists (each stored as the JSON object
// it was given, in the order first given: "labels", "condition", "rewards", "content", "footer") and the
// claims per account. A mail an account claimed is listed to it with "mailClaim". Mails come from a seed
// file at start and from the test hook. The caller holds Database::Lock().
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "Database.h"

namespace gameserver {

class MailStore {
 public:
  explicit MailStore(Database& db) : db_(db) {}
  bool Prepare(std::string& error);

  // Puts every mail of an object by mail id (decimal; a null value removes that mail). False with a
  // message, and nothing changed, when the object, an id or a mail is malformed.
  bool Put(const nlohmann::ordered_json& mails, std::string& error);
  bool LoadSeed(const std::string& path, std::string& error);
  bool Has(int64_t id);
  // The mails by id as the account sees them, each with "id"; a claimed one carries "mailClaim":<id>.
  nlohmann::ordered_json List(int64_t userId);
  void Claim(int64_t userId, int64_t id);

 private:
  Database& db_;
};

}  // namespace gameserver
