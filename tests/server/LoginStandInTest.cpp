// The login stand-in (tools/loginserver) as any program on the machine reaches it: hostile bodies (too
// long, nested deep, wide, members of the wrong type) are each refused with their status and change no
// account; passwords are kept salted and digested, never in clear on disk or in the log; first logins
// of one name arriving together make one account.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "support/LoginStandIn.h"

namespace {

using Json = nlohmann::ordered_json;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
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
  for (int i = 0; i < 8; ++i) {
    requests.push_back(engine::net::WebRequest::Post(login_->Url("/login/token"), body.dump(), "application/json"));
    requests.back()->Send();
  }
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

}  // namespace
