#pragma once
// The activity table of the server database: the records the server lists (every record to every
// account), each stored as the JSON object it was given, in the order first given, and the closes per
// account. Records come from a seed file at start and from the test hook; a record's "stop" is set the
// same way. Times in given records may be numbers (Unix seconds) or "now", "now+N", "now-N" (seconds
// from the moment they are given), so a seed stays valid on any day. The caller holds Database::Lock().
#include <cstdint>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>

#include "Database.h"

namespace gameserver {

class ActivityStore {
 public:
  explicit ActivityStore(Database& db) : db_(db) {}
  bool Prepare(std::string& error);

  // Puts every record of an object by record id (a null value removes that record). False with a
  // message, and nothing changed, when the object or one of its records is malformed.
  bool Put(const nlohmann::ordered_json& records, std::time_t now, std::string& error);
  // The seed file's records through Put.
  bool LoadSeed(const std::string& path, std::time_t now, std::string& error);

  bool Has(const std::string& id);
  // The records by id as the account sees them: a record it closed carries "closed":1.
  nlohmann::ordered_json List(int64_t userId);
  // The account's copy of the record is closed; the record as List shows it afterwards.
  nlohmann::ordered_json Close(int64_t userId, const std::string& id);

 private:
  Database& db_;
};

}  // namespace gameserver
