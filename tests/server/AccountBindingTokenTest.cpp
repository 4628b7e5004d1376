// Bindings on the stand-in server's wire, as another install (a hostile one too) sends them, with tokens
// of the suite's login stand-in: tokens made from anything in the data pack, of another id, expired,
// signed by another key, replayed from another device or of another login kind are each answered 640
// with the database unchanged; a squatter does not pull an id's owner into its account; a device moved
// to another account leaves its own account reachable; the login stand-in keeps its accounts' passwords
// and refuses a key file that others can read.
#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "server/LiveServerTest.h"
#include "support/KeySpoils.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A token of the stand-in's form: the claims and their Ed25519 signature by `key`.
std::string SignedToken(EVP_PKEY* key, const Json& claims) {
  const std::string text = claims.dump();
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  size_t length = 64;
  std::string signature(length, '\0');
  const bool signedOk = ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
                        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                                       reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
  EVP_MD_CTX_free(ctx);
  EXPECT_TRUE(signedOk);
  signature.resize(length);
  return engine::Base64::Encode(text) + "." + engine::Base64::Encode(signature);
}

class AccountBindingTokenTest : public LiveServerTest {
 protected:
  struct Wire {
    std::string cookie;
    std::string device;
    std::string userId;
  };
  using Reply = WireReply;
  static Reply Call(const std::string& path, const std::string& cookie, const Json& body, std::string* setCookie = nullptr) {
    return WireCall(path, cookie, body, setCookie);
  }
  // A fresh device of this test, logged in.
  Wire Device(const std::string& what) {
    static int n = 0;
    Wire w;
    w.device = what + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n);
    std::string set;
    const Reply r = Call("/api/user/login", "", {{"device", w.device}}, &set);
    EXPECT_EQ(r.code, 200);
    w.cookie = set.substr(0, set.find(';'));
    w.userId = r.data.value("id", std::string());
    return w;
  }
  Reply Bind(const Wire& w, const std::string& id, const std::string& token, const std::string& kind = "facebook") {
    return Call("/api/user/binding", w.cookie, {{kind, id}, {"token", token}});
  }
  // The account a device logs in to now.
  std::string AccountOf(const Wire& w) { return Call("/api/user/login", "", {{"device", w.device}}).data.value("id", ""); }
  // Every row the bindings and moves are made of, and every account's save, as text.
  std::string Database() {
    std::string out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((server_->ScratchDir() + "/server.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
      for (const char* sql : {"SELECT * FROM bindings ORDER BY 1, 2", "SELECT * FROM moved_devices ORDER BY 1",
                              "SELECT user_id, device_id, name, increment, commit_no FROM accounts ORDER BY 1",
                              "SELECT * FROM saves ORDER BY 1, 2", "SELECT token, user_id FROM sessions ORDER BY 1"}) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
          for (int c = 0; c < sqlite3_column_count(s); ++c) {
            const unsigned char* t = sqlite3_column_text(s, c);
            out += (t ? reinterpret_cast<const char*>(t) : "null") + std::string("|");
          }
          out += "\n";
        }
        sqlite3_finalize(s);
      }
    sqlite3_close(db);
    EXPECT_FALSE(out.empty());
    return out;
  }
  // The owner of an outside account, bound on its own device with the save it played.
  struct Owner {
    Wire wire;
    testsupport::ProvedLogin login;
  };
  Owner BoundOwner(const std::string& name) {
    Owner o{Device("owner"), {}};
    EXPECT_EQ(Call("/api/user", o.wire.cookie, Json::array({Json::array({1, 0, 0, {{"stage", 30}}})})).code, 200);
    o.login = Prove(name + "-" + std::to_string(::getpid()), o.wire.device);
    EXPECT_EQ(o.login.status, 200);
    const Reply bound = Bind(o.wire, o.login.id, o.login.token);
    EXPECT_EQ(bound.code, 200);
    EXPECT_EQ(bound.data.value("firstBind", false), true);
    return o;
  }
  static int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }
};

TEST_F(AccountBindingTokenTest, EveryTokenThatDoesNotProveTheIdForThisDeviceIsRefusedAndChangesNothing) {
  const Owner owner = BoundOwner("victim");
  const Wire attacker = Device("attacker");
  const testsupport::ProvedLogin own = Prove("attacker-" + attacker.device, attacker.device);
  ASSERT_EQ(own.status, 200);
  const testsupport::ProvedLogin iosToken = testsupport::ProveLogin(*login_, "attacker-" + attacker.device,
                                                                    "pw-attacker-" + attacker.device, attacker.device, "ios");
  ASSERT_EQ(iosToken.status, 200);
  Key loginKey;
  {
    const std::string pem = FileText(login_->ScratchDir() + "/login/login_key.pem");
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    loginKey.reset(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr));
    BIO_free(bio);
  }
  ASSERT_TRUE(loginKey) << "the test reads the stand-in's key from the folder it made";
  const Key otherKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  const auto claims = [&](const std::string& device, int64_t expires) {
    return Json{{"id", owner.login.id}, {"kind", "facebook"}, {"device", device}, {"expires", expires}};
  };

  struct Case {
    std::string what;
    std::string kind, id, token;
  };
  std::vector<Case> cases = {
      {"the attacker's own token, for the owner's id", "facebook", owner.login.id, own.token},
      {"the owner's token replayed from another device", "facebook", owner.login.id, owner.login.token},
      {"claims for this device, expired", "facebook", owner.login.id, SignedToken(loginKey.get(), claims(attacker.device, Now() - 1))},
      {"claims for this device, signed by another key", "facebook", owner.login.id,
       SignedToken(otherKey.get(), claims(attacker.device, Now() + 3600))},
      {"a token of the Apple login under the Facebook key", "facebook", own.id, iosToken.token},
      {"no token", "facebook", owner.login.id, ""},
      {"the claims alone", "facebook", owner.login.id, engine::Base64::Encode(claims(attacker.device, Now() + 3600).dump())},
  };
  // A token made from anything in the data pack: every value of its settings, as the old digest of
  // secret, login kind and id, and as a digest standing in for the signature.
  const char* dataDir = std::getenv("YELVO_DATA_DIR");
  const Json settings = Json::parse(FileText(std::string(dataDir && *dataDir ? dataDir : YELVO_SOURCE_DIR "/data") + "/settings.json"),
                                    nullptr, false);
  ASSERT_TRUE(settings.is_object());
  for (const auto& [key, value] : settings.items()) {
    const std::string v = value.is_string() ? value.get<std::string>() : value.dump();
    const std::string text = claims(attacker.device, Now() + 3600).dump();
    cases.push_back({"the pack's " + key + " digest", "facebook", owner.login.id, engine::Md5::Hex(v + "|facebook|" + owner.login.id)});
    cases.push_back({"the pack's " + key + " as a signature", "facebook", owner.login.id,
                     engine::Base64::Encode(text) + "." + engine::Base64::Encode(engine::Md5::Hex(v + text))});
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = Database();
    const Reply r = Bind(attacker, c.id, c.token, c.kind);
    EXPECT_EQ(r.code, 640);
    EXPECT_EQ(Database(), before) << "nothing changed";
  }
  EXPECT_EQ(AccountOf(attacker), attacker.userId) << "the attacker is on its own account";
  EXPECT_EQ(AccountOf(owner.wire), owner.wire.userId) << "the owner on its own, with its save";
  EXPECT_NE(server_->Log().find("POST /api/user/binding"), std::string::npos);
}

TEST_F(AccountBindingTokenTest, ASquatterCannotProveAnotherAccountNorPullItsOwnerIntoItsOwn) {
  const std::string name = "owner-" + std::to_string(::getpid());
  const Wire squatter = Device("squatter");
  // The owner's account exists at the login stand-in; the squatter does not know its password.
  const Wire ownerDevice = Device("owner");
  const testsupport::ProvedLogin ownerLogin = Prove(name, ownerDevice.device);
  ASSERT_EQ(ownerLogin.status, 200);
  EXPECT_EQ(testsupport::ProveLogin(*login_, name, "guess", squatter.device).status, 401);
  // The squatter binds the owner's id first, with what it can make: refused, so the id stays free.
  EXPECT_EQ(Bind(squatter, ownerLogin.id, ownerLogin.token).code, 640);
  const testsupport::ProvedLogin squatterLogin = Prove("squatter-" + squatter.device, squatter.device);
  EXPECT_EQ(Bind(squatter, squatterLogin.id, squatterLogin.token).code, 200);
  // The owner binds its id: a first binding on its own account, not a move into the squatter's.
  const Reply bound = Bind(ownerDevice, ownerLogin.id, ownerLogin.token);
  ASSERT_EQ(bound.code, 200);
  EXPECT_EQ(bound.data.value("firstBind", false), true);
  EXPECT_EQ(bound.data.value("id", std::string()), ownerDevice.userId);
  EXPECT_EQ(AccountOf(ownerDevice), ownerDevice.userId);
  EXPECT_EQ(AccountOf(squatter), squatter.userId);
}

TEST_F(AccountBindingTokenTest, ADeviceMovedToAnotherAccountLeavesItsOwnAccountBoundAndKept) {
  const Owner first = BoundOwner("first");
  // A second device plays and binds an account of its own, then logs in to the first's account.
  const Wire second = Device("second");
  ASSERT_EQ(Call("/api/user", second.cookie, Json::array({Json::array({1, 0, 0, {{"stage", 7}}})})).code, 200);
  const testsupport::ProvedLogin secondLogin = Prove("second-" + second.device, second.device);
  ASSERT_EQ(Bind(second, secondLogin.id, secondLogin.token).code, 200);
  const testsupport::ProvedLogin firstOnSecond = Prove("first-" + std::to_string(::getpid()), second.device);
  const Reply moved = Bind(second, firstOnSecond.id, firstOnSecond.token);
  ASSERT_EQ(moved.code, 200);
  EXPECT_EQ(moved.data.value("id", std::string()), first.wire.userId) << "the first account's save is the answer";
  EXPECT_EQ(moved.data.value("stage", 0), 30);
  EXPECT_EQ(AccountOf(second), first.wire.userId);
  EXPECT_EQ(AccountOf(first.wire), first.wire.userId) << "the first device stays on its account";
  // A third device proves the second device's old account: it is still bound, with its save.
  const Wire third = Device("third");
  const testsupport::ProvedLogin secondOnThird = Prove("second-" + second.device, third.device);
  const Reply back = Bind(third, secondOnThird.id, secondOnThird.token);
  ASSERT_EQ(back.code, 200);
  EXPECT_EQ(back.data.value("id", std::string()), second.userId);
  EXPECT_EQ(back.data.value("stage", 0), 7);
}

// The login public key is what makes a binding token prove an id: a file another user owns, or one others
// may change, is not trusted (whoever can change it could sign tokens of their own): every binding is
// answered 640 while it is so, the log says why, and nothing changes.
TEST_F(AccountBindingTokenTest, ALoginPublicKeyAnotherUserMayChangeProvesNoBinding) {
  const std::string key = testsupport::LoginPublicKey(*login_);
  struct stat st {};
  ASSERT_EQ(::stat(key.c_str(), &st), 0);
  for (const testsupport::KeySpoil& c : testsupport::PublicKeySpoils()) {
    SCOPED_TRACE(c.name);
    if (!testsupport::CanSpoil(c)) continue;
    const Wire owner = Device("untrusted-key");
    const testsupport::ProvedLogin login = Prove("untrusted-key-" + owner.device, owner.device);
    ASSERT_EQ(login.status, 200);
    ASSERT_EQ(c.spoil(key.c_str()), 0);
    const std::string before = Database();
    EXPECT_EQ(Bind(owner, login.id, login.token).code, 640);
    EXPECT_EQ(Database(), before);
    EXPECT_NE(server_->Log().find("binding: the login public key " + key + c.refusal), std::string::npos) << server_->Log();
    ASSERT_EQ(::chmod(key.c_str(), st.st_mode & 07777), 0);
    ASSERT_EQ(::chown(key.c_str(), st.st_uid, st.st_gid), 0);
    EXPECT_EQ(Bind(owner, login.id, login.token).code, 200) << "its owner's again, the key proves the token";
  }
}

TEST(LoginStandIn, AKeyFileThatOthersCanReadIsRefusedAtStart) {
  testsupport::GameServerProcess login;
  ASSERT_TRUE(testsupport::StartLoginStandIn(login)) << login.LastError();
  const std::string dir = login.ScratchDir() + "/login";
  struct stat st {};
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u) << "the folder is its owner's";
  ASSERT_EQ(::stat((dir + "/login_key.pem").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "and so is the key";
  EXPECT_EQ(login.Stop(), 0);
  for (const mode_t mode : {0644, 0640, 0604}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(::chmod((dir + "/login_key.pem").c_str(), mode), 0);
    EXPECT_FALSE(testsupport::StartLoginStandIn(login));
    EXPECT_NE(login.LastError().find("may be read by others"), std::string::npos) << login.LastError();
  }
  ASSERT_EQ(::chmod((dir + "/login_key.pem").c_str(), 0600), 0);
  EXPECT_TRUE(testsupport::StartLoginStandIn(login)) << "an owner-only key is taken again: " << login.LastError();
}

}  // namespace
}  // namespace yelvo::test
