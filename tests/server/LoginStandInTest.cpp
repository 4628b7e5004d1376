// The login stand-in (tools/loginserver) as any program on the machine reaches it: hostile bodies (too
// long, nested deep, wide, members of the wrong type) are each refused with their status and change no
// account; passwords are kept salted and digested, never in clear on disk or in the log; first logins
// of one name arriving together make one account. Wrong passwords are bounded per name, per device
// and across names, so that guessing is slow while a stranger cannot keep the owner out.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "support/LoginStandIn.h"
#include "support/LoopbackClient.h"

namespace {

using Json = nlohmann::ordered_json;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every request of `requests`, sent together and stepped until each has ended (at most a minute).
void SendTogether(std::vector<std::shared_ptr<engine::net::WebRequest>>& requests) {
  for (auto& r : requests) r->Send();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const auto allDone = [&] {
    for (auto& r : requests)
      if (!r->IsDone()) return false;
    return true;
  };
  while (!allDone() && std::chrono::steady_clock::now() < until) {
    engine::net::Net::WaitForActivity(10);
    engine::net::Net::Step();
  }
}

std::shared_ptr<engine::net::WebRequest> LoginRequest(const testsupport::GameServerProcess& login, const std::string& name,
                                                      const std::string& password, const std::string& device) {
  const Json body = {{"name", name}, {"password", password}, {"kind", "facebook"}, {"device", device}};
  return engine::net::WebRequest::Post(login.Url("/login/token"), body.dump(), "application/json");
}

// The stand-in's clock moved on (its test hook): locks end and failures age as if the time had passed.
bool AdvanceClock(const testsupport::GameServerProcess& login, int seconds) {
  std::vector<std::shared_ptr<engine::net::WebRequest>> r = {
      engine::net::WebRequest::Post(login.Url("/test/clock?advance=" + std::to_string(seconds)), "", "text/plain")};
  SendTogether(r);
  return r[0]->IsDone() && r[0]->ResponseCode() == 200;
}

class LoginStandInTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    login_ = std::make_unique<testsupport::GameServerProcess>();
    testsupport::StartLoginStandIn(*login_);
  }
  static void TearDownTestSuite() { login_.reset(); }
  void SetUp() override { ASSERT_TRUE(login_->Running()) << login_->LastError(); }

  static std::string Dir() { return login_->ScratchDir() + "/login"; }
  // Every account row, as text: equal texts mean unchanged accounts.
  static std::vector<std::vector<std::string>> Accounts() {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((Dir() + "/accounts.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(db, "SELECT name, id, salt, iterations, digest FROM accounts ORDER BY name", -1, &s, nullptr);
      while (s && sqlite3_step(s) == SQLITE_ROW) {
        rows.emplace_back();
        for (int c = 0; c < 5; ++c) rows.back().emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
      }
      sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
  }
  static Json Login(const std::string& name, const std::string& password) {
    return {{"name", name}, {"password", password}, {"kind", "facebook"}, {"device", "device-1"}};
  }

  static inline std::unique_ptr<testsupport::GameServerProcess> login_;
};

TEST_F(LoginStandInTest, HostileBodiesAreRefusedAndChangeNoAccount) {
  ASSERT_EQ(testsupport::ProveLogin(*login_, "known", "pw-known", "device-1").status, 200);
  const auto nested = [](size_t n) { return std::string(n, '[') + std::string(n, ']'); };
  std::string wideFlat = "{";
  for (int i = 0; i < 400; ++i) wideFlat += (i ? ",\"" : "\"") + std::to_string(i) + "\":1";
  wideFlat += "}";
  struct Case {
    std::string what;
    std::string body;
    int status;
  };
  const std::vector<Case> cases = {
      {"a body above the bound", Login("long", std::string(5000, 'p')).dump(), 413},
      {"arrays nested two thousand deep", nested(2000), 400},
      {"the login nested in an array", Json::array({Login("nested", "pw")}).dump(), 400},
      {"a login whose password is an object", Json{{"name", "deep"}, {"password", {{"a", {{"b", 1}}}}}, {"kind", "facebook"}, {"device", "d"}}.dump(), 400},
      {"an object of 400 members", wideFlat, 400},
      {"a number as the name", Json{{"name", 7}, {"password", "pw"}, {"kind", "facebook"}, {"device", "d"}}.dump(), 400},
      {"an array as the password", Json{{"name", "n"}, {"password", {"pw"}}, {"kind", "facebook"}, {"device", "d"}}.dump(), 400},
      {"an object as the device", Json{{"name", "n"}, {"password", "pw"}, {"kind", "facebook"}, {"device", {{"d", 1}}}}.dump(), 400},
      {"true as the kind", Json{{"name", "n"}, {"password", "pw"}, {"kind", true}, {"device", "d"}}.dump(), 400},
      {"a kind the game does not bind", Json{{"name", "n"}, {"password", "pw"}, {"kind", "steam"}, {"device", "d"}}.dump(), 400},
      {"a name above its bound", Login(std::string(65, 'n'), "pw").dump(), 400},
      {"no device", Json{{"name", "n"}, {"password", "pw"}, {"kind", "facebook"}}.dump(), 400},
      {"text that is not JSON", "{\"name\":", 400},
      {"an empty body", "", 400},
      {"the known account with a wrong password", Login("known", "guess").dump(), 401},
  };
  const auto before = Accounts();
  ASSERT_EQ(before.size(), 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(testsupport::PostLogin(*login_, c.body).status, c.status);
    EXPECT_EQ(Accounts(), before) << "no account made or changed";
  }
  auto health = engine::net::WebRequest::Get(login_->Url("/health"));
  health->Send();
  while (!health->IsDone()) {
    engine::net::Net::WaitForActivity(10);
    engine::net::Net::Step();
  }
  EXPECT_EQ(health->ResponseCode(), 200) << "the stand-in lives on";
  EXPECT_EQ(testsupport::ProveLogin(*login_, "known", "pw-known", "device-1").status, 200);
}

TEST_F(LoginStandInTest, PasswordsAreKeptSaltedAndDigestedNeverInClear) {
  const std::string password = "same-password-for-both";
  const testsupport::ProvedLogin first = testsupport::ProveLogin(*login_, "salt-first", password, "device-1");
  const testsupport::ProvedLogin second = testsupport::ProveLogin(*login_, "salt-second", password, "device-1");
  ASSERT_EQ(first.status, 200);
  ASSERT_EQ(second.status, 200);
  EXPECT_NE(first.id, second.id);
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : Accounts())
    if (row[0] == "salt-first" || row[0] == "salt-second") rows.push_back(row);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0][2], rows[1][2]) << "each account has its own salt";
  EXPECT_NE(rows[0][4], rows[1][4]) << "so one password gives two digests";
  for (const auto& row : rows) {
    EXPECT_EQ(row[4].size(), 64u) << "a SHA-256 digest";
    EXPECT_GE(std::stoi(row[3]), 100000) << "stretched";
  }
  for (const char* file : {"/accounts.sqlite", "/accounts.sqlite-wal"})
    EXPECT_EQ(FileText(Dir() + file).find(password), std::string::npos) << file << " holds no password in clear";
  EXPECT_EQ(login_->Log().find(password), std::string::npos);
  EXPECT_EQ(login_->Log().find(first.token), std::string::npos);
  EXPECT_EQ(login_->Log().find("salt-first"), std::string::npos) << "nor a name";
  // The same password proves the account again, another one does not.
  EXPECT_EQ(testsupport::ProveLogin(*login_, "salt-first", password, "device-2").id, first.id);
  EXPECT_EQ(testsupport::ProveLogin(*login_, "salt-first", password + "!", "device-1").status, 401);
}

// The password's digest is worked out with the accounts unlocked: first logins of one name arriving at
// once still make one account, which every one of them with its password proves.
TEST_F(LoginStandInTest, FirstLoginsOfOneNameArrivingTogetherMakeOneAccount) {
  const Json body = Login("together", "pw-together");
  std::vector<std::shared_ptr<engine::net::WebRequest>> requests;
  for (int i = 0; i < 8; ++i)
    requests.push_back(engine::net::WebRequest::Post(login_->Url("/login/token"), body.dump(), "application/json"));
  SendTogether(requests);
  std::set<std::string> ids;
  for (auto& r : requests) {
    EXPECT_EQ(r->ResponseCode(), 200);
    const Json answer = Json::parse(r->Text(), nullptr, false);
    if (answer.is_object() && answer.contains("id") && answer["id"].is_string()) ids.insert(answer["id"].get<std::string>());
  }
  EXPECT_EQ(ids.size(), 1u);
  int rows = 0;
  for (const auto& row : Accounts()) rows += row[0] == "together";
  EXPECT_EQ(rows, 1);
}

// Five wrong passwords lock a name, but a stranger cannot keep it locked: the device that proved the name
// logs in through the lock, a lock is at most five minutes however often the stranger comes back as it
// ends, and the failures age out after a quarter of an hour (they used to count for good: one more wrong
// password each time a lock ended kept the name locked for ever).
TEST(LoginLockTest, AStrangerCannotKeepANameLocked) {
  testsupport::GameServerProcess login;
  ASSERT_TRUE(testsupport::StartLoginStandIn(login, {"--test-hooks"})) << login.LastError();
  const std::string owner = "owner-device", stranger = "stranger-device", fresh = "fresh-device";
  ASSERT_EQ(testsupport::ProveLogin(login, "victim", "correct horse", owner).status, 200);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(testsupport::PostProof(login, "victim", "guess-" + std::to_string(i), stranger).status, 401);
  testsupport::LoginAnswer locked = testsupport::PostProof(login, "victim", "guess-5", stranger);
  ASSERT_EQ(locked.status, 429);
  EXPECT_GE(locked.retryAfter, 1);
  EXPECT_LE(locked.retryAfter, 30);
  EXPECT_EQ(testsupport::PostProof(login, "victim", "correct horse", fresh).status, 429)
      << "a device the name has not seen, at the stranger's address, waits out the lock";
  EXPECT_EQ(testsupport::ProveLogin(login, "victim", "correct horse", owner).status, 200)
      << "the device that proved the name logs in through the lock";
  // The stranger comes back each time the lock ends: the lock grows, up to five minutes. The stand-in's
  // clock runs on between the failure that sets a lock and the check that reads it, so each lock read
  // is counted with the whole seconds that may have passed meanwhile.
  int longest = locked.retryAfter, longestSet = locked.retryAfter;
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(AdvanceClock(login, locked.retryAfter));
    const auto failedAt = std::chrono::steady_clock::now();
    EXPECT_EQ(testsupport::PostProof(login, "victim", "guess", stranger).status, 401);
    locked = testsupport::PostProof(login, "victim", "guess", stranger);
    const double between = std::chrono::duration<double>(std::chrono::steady_clock::now() - failedAt).count();
    ASSERT_EQ(locked.status, 429);
    longest = std::max(longest, locked.retryAfter);
    longestSet = std::max(longestSet, locked.retryAfter + static_cast<int>(std::ceil(between)));
    EXPECT_EQ(testsupport::ProveLogin(login, "victim", "correct horse", owner).status, 200) << "the owner's device";
  }
  EXPECT_LE(longest, 300) << "a lock is at most five minutes";
  EXPECT_GE(longestSet, 300) << "and the stranger's locks grew to them";
  // A quarter of an hour after the last failure, they are forgotten: four wrong passwords lock nothing.
  ASSERT_TRUE(AdvanceClock(login, 15 * 60 + 1));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(testsupport::PostProof(login, "victim", "again", stranger).status, 401) << i;
  EXPECT_EQ(testsupport::PostProof(login, "victim", "correct horse", fresh).status, 200);
}

// One password tried over many names: checks from devices a name has not seen take turns across every
// name (a burst of 30, then two a second), so the guesses run no faster than that, while an owner's own
// device logs in at once and an owner on another device waits a moment (the Retry-After) at most.
TEST(LoginLockTest, OnePasswordTriedOverManyNamesIsSlowedAcrossThem) {
  testsupport::GameServerProcess login;
  ASSERT_TRUE(testsupport::StartLoginStandIn(login)) << login.LastError();
  constexpr int kNames = 50;
  const auto name = [](int i) { return "spread-" + std::to_string(i); };
  const auto password = [](int i) { return "own password " + std::to_string(i); };
  std::vector<std::shared_ptr<engine::net::WebRequest>> made;
  for (int i = 0; i < kNames; ++i) made.push_back(LoginRequest(login, name(i), password(i), "owner-" + std::to_string(i)));
  SendTogether(made);
  for (auto& r : made) ASSERT_EQ(r->ResponseCode(), 200);
  // Four guesses a name (one fewer than locks it), all at once.
  std::vector<std::shared_ptr<engine::net::WebRequest>> guesses;
  for (int round = 0; round < 4; ++round)
    for (int i = 0; i < kNames; ++i) guesses.push_back(LoginRequest(login, name(i), "123456789", "guesser"));
  const auto begin = std::chrono::steady_clock::now();
  SendTogether(guesses);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  int checked = 0, refused = 0;
  for (auto& g : guesses) {
    checked += g->ResponseCode() == 401;
    refused += g->ResponseCode() == 429;
  }
  EXPECT_EQ(checked + refused, 4 * kNames);
  EXPECT_LE(checked, 30 + static_cast<int>(2 * seconds) + 2) << "in " << seconds << " s";
  EXPECT_GT(refused, 0);
  // The owner's own device is not held up; on another device the owner waits the Retry-After, no more.
  EXPECT_EQ(testsupport::ProveLogin(login, name(1), password(1), "owner-1").status, 200);
  int tries = 0;
  for (testsupport::LoginAnswer a; tries < 3; ++tries) {
    a = testsupport::PostProof(login, name(0), password(0), "owner-0-elsewhere");
    if (a.status == 200) break;
    ASSERT_EQ(a.status, 429);
    ASSERT_LE(a.retryAfter, 1);
    std::this_thread::sleep_for(std::chrono::seconds(a.retryAfter));
  }
  EXPECT_LT(tries, 3) << "the honest login came through";
}

// A stranger guessing a name from another address: its failures lock the name for its own address only,
// and its checks across names are its own address's turns, so that neither a lock nor a flood of guesses
// over many names keeps the owner, logging in on a new phone from elsewhere, out.
TEST(LoginLockTest, AStrangerSpendsOnlyItsOwnAddressesBounds) {
  testsupport::GameServerProcess login;
  ASSERT_TRUE(testsupport::StartLoginStandIn(login, {"--test-hooks"})) << login.LastError();
  const auto from = [&](const std::string& address, const std::string& name, const std::string& password,
                        const std::string& device) {
    const Json body = {{"name", name}, {"password", password}, {"kind", "facebook"}, {"device", device}};
    return testsupport::PostFrom(address, login.Port(), "/login/token", body.dump());
  };
  const std::string stranger = testsupport::LoopbackClient(1), owner = "127.0.0.1";
  ASSERT_EQ(from(owner, "victim", "correct horse", "old-phone").status, 200);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(from(stranger, "victim", "guess-" + std::to_string(i), "s").status, 401);
  EXPECT_EQ(from(stranger, "victim", "guess", "s").status, 429) << "the stranger's address is locked";
  EXPECT_EQ(from(owner, "victim", "correct horse", "new-phone").status, 200) << "the owner on a new phone";
  // The stranger is first at every lock's end: the owner still logs in on another new phone.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const testsupport::LoopbackAnswer locked = from(stranger, "victim", "guess", "s");
    ASSERT_EQ(locked.status, 429);
    ASSERT_TRUE(AdvanceClock(login, locked.retryAfter));
    EXPECT_EQ(from(stranger, "victim", "guess", "s").status, 401);
    EXPECT_EQ(from(owner, "victim", "correct horse", "phone-" + std::to_string(round)).status, 200);
  }

  // Guesses over many names from a few addresses use up those addresses' checks, not the owner's.
  constexpr int kNames = 40;
  for (int i = 0; i < kNames; ++i)
    ASSERT_EQ(from(owner, "spread-" + std::to_string(i), "own password " + std::to_string(i), "o").status, 200) << i;
  // Each address's guesses go together, so they run faster than its turns come back however slow the build.
  for (int client = 2; client < 5; ++client) {
    std::vector<std::future<int>> guesses;
    for (int i = 0; i < kNames; ++i)
      guesses.push_back(std::async(std::launch::async, [&from, client, i] {
        return from(testsupport::LoopbackClient(client), "spread-" + std::to_string(i), "123456789", "guesser").status;
      }));
    int refused = 0;
    for (auto& g : guesses) refused += g.get() == 429;
    EXPECT_GT(refused, 0) << "a guesser's own turns run out";
  }
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(from(owner, "spread-0", "own password 0", "owner-new-phone").status, 200) << "at once, not after a 429";
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), 5.0);
}

// Accounts take the disk: one address makes a burst of them, then one each two seconds, and none once the
// database is past the size the stand-in was started with, while names that have an account log in.
TEST(LoginLockTest, NewAccountsAreBoundedPerAddressAndByTheDisk) {
  testsupport::GameServerProcess login;
  ASSERT_TRUE(testsupport::StartLoginStandIn(login, {"--max-db-mb", "1"})) << login.LastError();
  const auto make = [&](const std::string& address, const std::string& name) {
    const Json body = {{"name", name}, {"password", "a long password"}, {"kind", "facebook"}, {"device", "d-" + name}};
    return testsupport::PostFrom(address, login.Port(), "/login/token", body.dump());
  };
  const std::string flood = testsupport::LoopbackClient(7);
  int made = 0;
  testsupport::LoopbackAnswer last;
  const auto begin = std::chrono::steady_clock::now();
  while (made < 200 && (last = make(flood, "flood-" + std::to_string(made))).status == 200) ++made;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  EXPECT_GE(made, 60) << "a burst of new accounts";
  EXPECT_LE(made, 60 + static_cast<int>(seconds / 2) + 1) << "then one each two seconds, in " << seconds << " s";
  EXPECT_EQ(last.status, 429);
  EXPECT_GE(last.retryAfter, 1);
  EXPECT_LE(last.retryAfter, 2);
  EXPECT_EQ(make("127.0.0.1", "elsewhere").status, 200) << "another address makes its own";

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((login.ScratchDir() + "/login/accounts.sqlite").c_str(), &db), SQLITE_OK);
  sqlite3_busy_timeout(db, 10000);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE filler (b BLOB); INSERT INTO filler VALUES (zeroblob(2 * 1024 * 1024))",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  EXPECT_EQ(make("127.0.0.1", "after-full").status, 507) << "no new account past the size";
  EXPECT_EQ(make("127.0.0.1", "elsewhere").status, 200) << "an account there logs in";
}

}  // namespace
