// The game API: the enciphered wire of the game's server messages on the accounts, sessions and saves
// of GameStore. Every answer is the Base64 of the enciphered {"code","data"} with a "Date" header;
// a body that does not decipher or parse gets HTTP 400. With --test-hooks, /test/ endpoints script the
// next answers of a path, set the notice and read an account's save.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <unordered_map>

#include "ActivityStore.h"
#include "FairTurns.h"
#include "MailStore.h"
#include "GameServer.h"
#include "GameStore.h"
#include "Limits.h"
#include "SecretFile.h"
#include "PayOrders.h"
#include "RateBound.h"
#include "StoreReceipt.h"
#include "core/XXTEA.h"
#include "engine/app/Settings.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/json/JsonBounds.h"
#include "engine/text/Utf8.h"
#include "server/MergedValue.h"
#include "server/ServerKey.h"
#include "server/ServerWire.h"

namespace gameserver {
namespace {

using Json = nlohmann::ordered_json;

// One scripted answer of a path, used once.
struct Scripted {
  std::string action;  // "code", "garbage", "stall", "drop", "http500", "lose" (handled, the answer dropped)
  int code = 200;
  Json data;
  int seconds = 0;
};

class GameApi {
 public:
  explicit GameApi(GameServer& server)
      : server_(server), store_(server.Db()), activities_(server.Db()), mails_(server.Db()), pay_(server) {
    const ServerOptions& o = server.Options();
    key_ = o.Setting("text_cipher_key");
    // The cipher reads its round constant and base from the engine's settings: the server's own.
    for (const char* k : {"cipher_delta", "cipher_rounds_base"})
      if (!o.Setting(k).empty()) engine::Settings::Set(k, o.Setting(k));
  }

  bool Prepare(std::string& error) {
    auto lock = server_.Db().Lock();
    return store_.Prepare(error) && pay_.Prepare(error) && PrepareActivities(error) && PrepareMails(error);
  }

  void Register() {
    httplib::Server& http = server_.Http();
    http.Post("/api/user/login", Wrap("/api/user/login", [this](Ctx& c) { Login(c); }));
    http.Post("/api/messages", Wrap("/api/messages", [this](Ctx& c) { Upload(c, false); }));
    http.Post("/api/user", Wrap("/api/user", [this](Ctx& c) { Upload(c, false); }));
    http.Post("/api/user/binding", Wrap("/api/user/binding", [this](Ctx& c) { Binding(c); }));
    http.Post("/api/user/unbinding", Wrap("/api/user/unbinding", [this](Ctx& c) {
                Upload(c, false);
                if (c.code != 200) return;
                auto lock = server_.Db().Lock();
                if (auto account = SessionAccount(c); account && !store_.Unbind(account->userId))
                  NotKept(c, "unbinding");
              }));
    http.Post("/api/user/signin", Wrap("/api/user/signin", [this](Ctx& c) { Upload(c, true); }));
    http.Post("/api/activity", Wrap("/api/activity", [this](Ctx& c) { ActivityList(c); }));
    http.Post(R"(/api/activity/([^/]+))", Wrap("/api/activity/", [this](Ctx& c) { ActivityClose(c); }));
    http.Post(R"(/api/mail/([^/]+))", Wrap("/api/mail/", [this](Ctx& c) { MailClaim(c); }));
    http.Post("/api/pay", Wrap("/api/pay", [this](Ctx& c) { Pay(c); }));
    http.Get("/api/notice", Wrap("/api/notice", [this](Ctx& c) {
               auto lock = server_.Db().Lock();
               c.data = store_.Notice();
             }));
    if (server_.Options().testHooks) {
      RegisterTestHooks();
      RegisterActivityHooks();
      RegisterMailHooks();
    }
  }

 private:
  struct Ctx {
    const httplib::Request& req;
    Json body;  // null for no body
    int code = 200;
    Json data;
    // A save document answered as the data (when set and the code is 200).
    std::optional<GameStore::Document> doc;
    std::string setCookie;
    // An HTTP status other than 200 answers the request without a reply of the wire (the game keeps what
    // it sent and tries again later, as after any failed request): 500 when the database did not keep
    // the request's writes, 429 with a Retry-After of `retryAfter` seconds.
    int httpStatus = 200;
    int retryAfter = 0;
  };
  using Handler = std::function<void(Ctx&)>;

  httplib::Server::Handler Wrap(std::string path, Handler handler) {
    return [this, path, handler](const httplib::Request& req, httplib::Response& res) {
      const std::optional<Scripted> scripted = NextScripted(path);
      const bool lose = scripted && scripted->action == "lose";
      if (scripted && !lose && PlayScripted(*scripted, res)) return;
      Ctx c{req, nullptr, 200, Json::object(), std::nullopt, {}};
      // A body too long, nested too deep or with an object of too many members is refused before anything
      // reads it (602: the game drops what it sent and fetches the save again); one that does not decipher
      // or parse is HTTP 400.
      std::optional<std::string> text;
      // A body is read and its answer made by one of kParallelGameBodies turns (a call without a body
      // too: its answer may be a large save document), taken in turn with the other client addresses
      // waiting for one.
      static FairTurns turns(kParallelGameBodies);
      std::optional<FairTurns::Turn> turn;
      if (req.body.size() <= kMaxGameBodyBytes) turn.emplace(turns, req.remote_addr);
      // A client that went while its request waited for a turn is not answered: nothing is read or made.
      if (turn && Listener::ClientGone()) return DropAnswer(res);
      if (req.body.size() > kMaxGameBodyBytes) {
        c.code = 602;
        c.data = "the body is too long";
      } else if (!req.body.empty()) {
        text = Orv::XXTEA::Decrypt(req.body, key_);
        const auto extent = text ? engine::json::MeasureJson(*text, kMaxBodyDepth) : engine::json::JsonExtent{};
        if (extent.depth > kMaxBodyDepth || extent.members > engine::json::kMaxObjectMembers) {
          c.code = 602;
          c.data = "the body nests too deep or holds too many members";
        } else if (!text || !engine::json::TryParseWide(*text, c.body)) {
          res.status = 400;
          res.set_content("bad body\n", "text/plain");
          return;
        }
      }
      if (c.code == 200 && !server_.Options().minVersion.empty() &&
          VersionBelow(req.get_param_value("version"), server_.Options().minVersion)) {
        c.code = 608;
        c.data = "the game is too old";
      }
      if (c.code == 200) handler(c);
      // "lose": the request is handled, its answer never arrives.
      if (lose) return DropAnswer(res);
      if (c.httpStatus != 200) {
        res.status = c.httpStatus;
        if (c.retryAfter > 0) res.set_header("Retry-After", std::to_string(c.retryAfter));
        res.set_content(c.httpStatus == 500 ? "the server did not keep the request\n" : "too many requests\n",
                        "text/plain");
        return;
      }
      if (c.code == 200 && c.doc)
        AnswerText(res, "{\"code\":200,\"data\":" + c.doc->Text() + "}", c.setCookie);
      else
        Answer(res, c.code, c.data, c.setCookie);
    };
  }

  void Answer(httplib::Response& res, int code, const Json& data, const std::string& cookie) {
    AnswerText(res, Json{{"code", code}, {"data", data}}.dump(), cookie);
  }

  // `text` is the answer's {"code","data"} as JSON.
  void AnswerText(httplib::Response& res, const std::string& text, const std::string& cookie) {
    res.set_header("Date", ServerWire::FormatHttpDate(server_.Now()));
    if (!cookie.empty()) res.set_header("Set-Cookie", cookie);
    res.set_content(engine::Base64::Encode(Orv::XXTEA::Encrypt(text, key_)), "text/plain");
  }

  static bool VersionBelow(const std::string& version, const std::string& minimum) {
    const auto parts = [](const std::string& v) {
      std::vector<long> out;
      size_t start = 0;
      while (start <= v.size()) {
        size_t end = v.find('.', start);
        if (end == std::string::npos) end = v.size();
        out.push_back(std::strtol(v.substr(start, end - start).c_str(), nullptr, 10));
        start = end + 1;
      }
      return out;
    };
    auto a = parts(version.empty() ? "1.0.0" : version), b = parts(minimum);
    a.resize(std::max(a.size(), b.size()), 0);
    b.resize(a.size(), 0);
    return a < b;
  }

  // The value of the cookie named "session" ("a=1; session=t; b=2"), empty without one. Names are
  // compared whole: "xsession=t" is another cookie.
  static std::string SessionToken(const httplib::Request& req) {
    const std::string header = req.get_header_value("Cookie");
    size_t start = 0;
    while (start < header.size()) {
      size_t end = header.find(';', start);
      if (end == std::string::npos) end = header.size();
      std::string_view pair(header.data() + start, end - start);
      while (!pair.empty() && (pair.front() == ' ' || pair.front() == '\t')) pair.remove_prefix(1);
      const size_t eq = pair.find('=');
      if (eq != std::string_view::npos && pair.substr(0, eq) == "session") return std::string(pair.substr(eq + 1));
      start = end + 1;
    }
    return {};
  }

  // The request's writes were not kept (a transaction that did not commit): answered HTTP 500, so that the
  // game keeps what it sent (a wire code such as 602 would have it drop its upload queue), and logged with
  // the reason. Under the database lock.
  void NotKept(Ctx& c, const char* what) {
    c.httpStatus = 500;
    server_.LogLine(std::string(what) + ": the database did not keep it (" +
                    (server_.Db().Kept() ? std::string("a write failed")
                                         : "the file " + server_.Db().Path() +
                                               " was removed or replaced while the server ran; restart the server") +
                    "); answered 500");
  }

  // The session's account, or none (answered 611).
  std::optional<Account> SessionAccount(Ctx& c) {
    auto user = store_.SessionUser(SessionToken(c.req));
    auto account = user ? store_.ById(*user) : std::nullopt;
    if (!account) {
      c.code = 611;
      c.data = "no session";
    }
    return account;
  }

  std::string Today() const {
    std::time_t t = static_cast<std::time_t>(server_.Now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &tm);
    return buf;
  }

  // A player's name, as a login names it or an upload sets it: a text of at most kMaxLoginNameCharacters
  // characters (it is kept with the account).
  static bool NameWithinBound(const Json& name) {
    return name.is_string() && engine::Utf8::Length(name.get_ref<const std::string&>()) <= kMaxLoginNameCharacters &&
           name.get_ref<const std::string&>().size() <= 4 * kMaxLoginNameCharacters;
  }

  // Whether the body's member `key` is absent or of the type `is` accepts.
  template <class Is>
  static bool AbsentOr(const Json& body, const char* key, Is is) {
    return !body.contains(key) || is(body[key]);
  }

  void Login(Ctx& c) {
    const auto isText = [](const Json& v) { return v.is_string(); };
    const auto isInt = [](const Json& v) { return v.is_number_integer(); };
    if (!c.body.is_object() || engine::json::GetString(c.body, "device").empty() ||
        !AbsentOr(c.body, "name", isText) || !AbsentOr(c.body, "avatar", isInt)) {
      c.code = 602;
      c.data = "a login names its device (a text), and its name and avatar are a text and a number";
      return;
    }
    const std::string device = engine::json::GetString(c.body, "device");
    const std::string name = engine::json::GetString(c.body, "name");
    // Both are kept with the account (the device id once more with its session): a login of any length
    // would have grown the database by twice its size.
    if (device.size() > kMaxDeviceIdBytes || !NameWithinBound(Json(name))) {
      c.code = 602;
      c.data = "a device id is at most " + std::to_string(kMaxDeviceIdBytes) + " bytes and a name at most " +
               std::to_string(kMaxLoginNameCharacters) + " characters";
      return;
    }
    auto lock = server_.Db().Lock();
    GameStore::Transaction transaction(store_);
    auto account = store_.ByDevice(device);
    if (!account) {
      // A device never seen makes an account: how fast one client may do so is bounded, and so is the disk
      // they take together (the accounts there play on).
      if (server_.Db().Bytes() > server_.Options().maxDatabaseBytes) {
        server_.LogLine("login: the database is past its " + std::to_string(server_.Options().maxDatabaseBytes >> 20) +
                        " MiB; a new device gets no account");
        c.code = kNoNewAccounts;
        c.data = "the server takes no new players now";
        return;
      }
      if (!newAccounts_.Take(c.req.remote_addr)) {
        c.httpStatus = 429;
        c.retryAfter = std::max(1, newAccounts_.SecondsToWait(c.req.remote_addr));
        return;
      }
      account = store_.CreateAccount(device, name, engine::json::GetInt64(c.body, "avatar"));
      // The device has no account, so only the database can have refused the row.
      if (!account) return NotKept(c, "login");
    }
    if (account->onlineDay != Today()) {
      account->onlineDay = Today();
      ++account->online;
      store_.SaveAccount(*account);
    }
    const std::string session = store_.NewSession(account->userId, device);
    if (session.empty() || !transaction.Commit()) return NotKept(c, "login");
    c.setCookie = "session=" + session + "; Path=/; HttpOnly";
    c.doc = store_.SaveDocument(*account);
    c.doc->Set("activities", activities_.List(account->userId).dump());
    c.doc->Set("mails", mails_.List(account->userId).dump());
  }

  // The upload array in id order: an id not above the increment is skipped (a batch sent again is
  // harmless), an entry with a key outside the catalogue, a value without its key's form, an id above
  // kMaxEntryId or values that would take the save past kMaxSaveBytes stops the batch there with 634
  // {"errorId"} (the entries before it stay applied); the empty pair {"": null} only advances the
  // increment. Each key the batch names is read once, merged entry by entry in memory (MergedValue: the
  // same value as merging each entry into the stored one) and written once, so a batch costs what it
  // carries, not its entries times the value held.
  void Upload(Ctx& c, bool signin) {
    auto lock = server_.Db().Lock();
    auto account = SessionAccount(c);
    if (!account) return;
    if (!c.body.is_null() && !c.body.is_array()) {
      c.code = 602;
      c.data = "the upload is not an array";
      return;
    }
    std::vector<const Json*> entries;
    if (c.body.is_array())
      for (const auto& e : c.body) entries.push_back(&e);
    // An id a 64-bit count holds; an entry without one sorts after every numbered entry (a strict order,
    // whatever arrives).
    const auto idOf = [](const Json* e) -> std::optional<int64_t> {
      if (!e->is_array() || e->empty() || !(*e)[0].is_number_integer()) return std::nullopt;
      if ((*e)[0].is_number_unsigned() && (*e)[0].get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
      return (*e)[0].get<int64_t>();
    };
    const auto order = [&](const Json* e) {
      const auto id = idOf(e);
      return id ? std::make_pair(0, *id) : std::make_pair(1, int64_t{0});
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const Json* a, const Json* b) { return order(a) < order(b); });

    struct Touched {
      std::string key;
      MergedValue value;
      size_t counted;  // the bytes `saveBytes` counts for the key
      bool clipped = false;
    };
    std::vector<Touched> touched;
    std::unordered_map<std::string, size_t> places;
    size_t saveBytes = store_.SaveBytes(account->userId);
    std::optional<int64_t> refused;
    GameStore::Transaction transaction(store_);
    for (const Json* e : entries) {
      const auto id = idOf(e);
      const bool shaped = id && e->size() == 4 && (*e)[3].is_object();
      if (shaped && *id <= account->increment) continue;
      // Every value of the entry is checked before any is merged.
      std::vector<std::pair<Json::const_iterator, std::string>> values;
      bool ok = shaped && *id <= kMaxEntryId;
      size_t bytes = 0;
      if (ok)
        for (auto it = (*e)[3].begin(); it != (*e)[3].end() && ok; ++it) {
          if (it.key().empty() && it.value().is_null()) continue;
          std::string text = it.value().dump();
          ok = ServerKey::GetServerType(it.key()) != -1 && ServerKey::HasKeyForm(it.key(), text) &&
               (it.key() != ServerKey::NickName || NameWithinBound(it.value()));
          bytes += it.key().size() + text.size();
          values.emplace_back(it, std::move(text));
        }
      // A merge grows a value by at most the newer value's text.
      if (ok && bytes > 0 && saveBytes + bytes > kMaxSaveBytes) {
        server_.LogLine("upload: account " + std::to_string(account->userId) + ": entry " + std::to_string(*id) +
                        " would take the save past its " + std::to_string(kMaxSaveBytes) + " bytes; refused");
        ok = false;
      }
      if (!ok) {
        refused = shaped ? *id : -1;
        break;
      }
      for (auto& [it, text] : values) {
        auto place = places.find(it.key());
        if (place == places.end()) {
          const auto stored = store_.Value(account->userId, it.key());
          const size_t counted = stored ? it.key().size() + stored->size() : 0;
          touched.push_back({it.key(), MergedValue(it.key(), stored.value_or("null")), counted});
          place = places.emplace(it.key(), touched.size() - 1).first;
        }
        Touched& t = touched[place->second];
        t.value.Merge(text, &t.clipped);
        saveBytes = saveBytes - t.counted + t.key.size() + t.value.Size();
        t.counted = t.key.size() + t.value.Size();
        if (it.key() == ServerKey::NickName && it.value().is_string()) account->name = it.value().get<std::string>();
        if (it.key() == ServerKey::HeadIconID && it.value().is_number_integer())
          account->avatar = it.value().get<int64_t>();
      }
      account->increment = *id;
      ++account->commit;
    }
    // In the order the batch first named them (a new key's place in the save).
    for (const Touched& t : touched) {
      store_.SetValue(account->userId, t.key, t.value.Text());
      if (t.clipped)
        server_.LogLine("upload: account " + std::to_string(account->userId) + ": \"" + t.key +
                        "\" reached its limit (a count at the end of its range, or a full list); the rest is dropped");
    }
    if (refused) {
      store_.SaveAccount(*account);
      if (!transaction.Commit()) return NotKept(c, "upload");
      c.code = 634;
      c.data = Json{{"errorId", *refused}};
      return;
    }
    if (signin && account->signinTime / 86400 != server_.Now() / 86400) {
      ++account->signin;
      account->signinTime = server_.Now();
    }
    store_.SaveAccount(*account);
    if (!transaction.Commit()) return NotKept(c, "upload");
    c.doc = store_.SaveDocument(*account);
  }

  // Ties an external id to the session's account when the body carries a token of the login stand-in
  // for that id, that login kind and the session's own device, not yet expired (LoginTokenProves). An id
  // tied to another account moves this device (and the session) to that account, whose save is the
  // answer; the account the device leaves keeps its save, its bindings and its own device. A refused
  // binding answers 640, which the game's error table leaves alone, and changes nothing.
  void Binding(Ctx& c) {
    auto lock = server_.Db().Lock();
    auto account = SessionAccount(c);
    if (!account) return;
    std::string key, id, token;
    if (c.body.is_object()) {
      for (const char* k : {"facebook", "ios"})
        if (c.body.contains(k) && c.body[k].is_string()) key = k, id = c.body[k].get<std::string>();
      if (c.body.contains("token") && c.body["token"].is_string()) token = c.body["token"].get<std::string>();
    }
    const std::string session = SessionToken(c.req);
    const std::string device = store_.SessionDevice(session);
    if (key.empty() || id.empty() || !LoginTokenProves(token, key, id, device)) {
      c.code = 640;
      c.data = "the login could not be checked";
      return;
    }
    bool firstBind = false;
    GameStore::Transaction transaction(store_);
    auto bound = store_.BoundUser(key, id);
    if (!bound) {
      store_.Bind(key, id, account->userId);
      firstBind = store_.FirstBinding(account->userId);
    } else if (*bound != account->userId) {
      store_.MoveDevice(device, *bound);
      store_.SetSessionUser(session, *bound);
      account = store_.ById(*bound);
    }
    if (!account) {
      c.code = 602;
      c.data = "the binding names no account";
      return;
    }
    if (!transaction.Commit()) return NotKept(c, "binding");
    c.doc = store_.SaveDocument(*account);
    c.doc->Set("firstBind", firstBind ? "true" : "false");
  }

  // A binding token proves an id when the login stand-in's key signed it (its public half, read at each
  // check, is the only key the server holds) and its claims name this id, login kind and device and have
  // not expired.
  bool LoginTokenProves(const std::string& token, const std::string& kind, const std::string& id,
                        const std::string& device) {
    const std::string& path = server_.Options().loginPublicKey;
    if (const std::string untrusted = SecretFile::Untrusted(path, "the login public key"); !untrusted.empty()) {
      server_.LogLine("binding: " + untrusted + "; the binding is refused");
      return false;
    }
    KeyPtr loginKey = StoreReceipt::ReadPublicPem(SecretFile::Read(path));
    if (!loginKey) {
      server_.LogLine("binding: no login public key at " + path + "; the binding is refused");
      return false;
    }
    const auto claims = StoreReceipt::Verify(loginKey.get(), token);
    const auto text = [&claims](const char* k) {
      return claims->contains(k) && (*claims)[k].is_string() ? (*claims)[k].get<std::string>() : std::string();
    };
    return claims && !device.empty() && text("id") == id && text("kind") == kind && text("device") == device &&
           claims->contains("expires") && (*claims)["expires"].is_number_integer() &&
           (*claims)["expires"].get<int64_t>() > server_.Now();
  }

  // Order verification: see PayOrders.
  void Pay(Ctx& c) {
    auto lock = server_.Db().Lock();
    auto account = SessionAccount(c);
    if (!account) return;
    pay_.Verify(store_, *account, c.body, c.code, c.data);
    if (c.code == PayOrders::kNotKept) NotKept(c, "order verification");
  }

  void Plain(Ctx& c) {
    auto lock = server_.Db().Lock();
    if (!SessionAccount(c)) return;
    c.data = Json::object();
  }

  // ---- activities: every record is listed to every account; a close is kept per account

  bool PrepareActivities(std::string& error) {
    if (!activities_.Prepare(error)) return false;
    for (const std::string& seed : server_.Options().activitySeeds)
      if (!seed.empty() && !activities_.LoadSeed(seed, server_.Now(), error)) return false;
    return true;
  }

  // The list request carries the upload queue: the upload is applied first, then the list answers.
  void ActivityList(Ctx& c) {
    Upload(c, false);
    if (c.code != 200) return;
    auto lock = server_.Db().Lock();
    if (auto account = SessionAccount(c)) c.doc->Set("activities", activities_.List(account->userId).dump());
  }

  // {"closed":1} closes the account's copy of a listed record; the answer carries the record as closed.
  void ActivityClose(Ctx& c) {
    auto lock = server_.Db().Lock();
    auto account = SessionAccount(c);
    if (!account) return;
    const std::string id = c.req.matches.size() > 1 ? c.req.matches[1].str() : std::string();
    const bool closing = c.body.is_object() && c.body.contains("closed") && c.body["closed"].is_number_integer() &&
                         c.body["closed"].get<int64_t>() == 1;
    if (!closing) {
      c.code = 602;
      c.data = "a close carries {\"closed\":1}";
      return;
    }
    if (!activities_.Has(id)) {
      c.code = 602;
      c.data = "活动不存在";
      return;
    }
    GameStore::Transaction transaction(store_);
    Json closed = activities_.Close(account->userId, id);
    if (!transaction.Commit()) return NotKept(c, "activity close");
    c.data = Json{{"activities", Json{{id, std::move(closed)}}}};
  }

  bool PrepareMails(std::string& error) {
    if (!mails_.Prepare(error)) return false;
    const std::string& seed = server_.Options().mailSeed;
    return seed.empty() || mails_.LoadSeed(seed, error);
  }

  // {"mailClaim":<id>} on "/api/mail/<id>" records the claim for the account; later login replies mark
  // that mail "mailClaim". A claim of a mail the server does not list, or with a body naming another
  // mail, is answered 602.
  void MailClaim(Ctx& c) {
    auto lock = server_.Db().Lock();
    auto account = SessionAccount(c);
    if (!account) return;
    const std::string path = c.req.matches.size() > 1 ? c.req.matches[1].str() : std::string();
    int64_t id = 0;
    try {
      size_t used = 0;
      id = std::stoll(path, &used);
      if (used != path.size()) id = 0;
    } catch (...) {
      id = 0;
    }
    const bool named = c.body.is_object() && c.body.contains("mailClaim") && c.body["mailClaim"].is_number_integer() &&
                       c.body["mailClaim"].get<int64_t>() == id;
    if (!named || !mails_.Has(id)) {
      c.code = 602;
      c.data = named ? "邮件不存在" : "a claim carries {\"mailClaim\":<id>} of its path";
      return;
    }
    GameStore::Transaction transaction(store_);
    mails_.Claim(account->userId, id);
    if (!transaction.Commit()) return NotKept(c, "mail claim");
    c.data = Json::object();
  }

  void RegisterMailHooks() {
    // POST /test/mails with an object of mails by id (null removes one).
    server_.Http().Post("/test/mails", [this](const httplib::Request& req, httplib::Response& res) {
      const Json mails = Json::parse(req.body, nullptr, false);
      std::string error;
      auto lock = server_.Db().Lock();
      if (mails.is_discarded() || !mails_.Put(mails, error)) {
        res.status = 400;
        res.set_content((error.empty() ? "not JSON" : error) + "\n", "text/plain");
        return;
      }
      res.set_content("ok\n", "text/plain");
    });
    // GET /test/mails?device=D: the mails as that device's account sees them.
    server_.Http().Get("/test/mails", [this](const httplib::Request& req, httplib::Response& res) {
      auto lock = server_.Db().Lock();
      auto account = store_.ByDevice(req.get_param_value("device"));
      if (!account) {
        res.status = 404;
        return;
      }
      res.set_content(mails_.List(account->userId).dump(), "application/json");
    });
  }

  void RegisterActivityHooks() {
    // POST /test/activities with an object of records by id (null removes one); "stop" and every other
    // member are set the same way.
    server_.Http().Post("/test/activities", [this](const httplib::Request& req, httplib::Response& res) {
      const Json records = Json::parse(req.body, nullptr, false);
      std::string error;
      auto lock = server_.Db().Lock();
      if (records.is_discarded() || !activities_.Put(records, server_.Now(), error)) {
        res.status = 400;
        res.set_content((error.empty() ? "not JSON" : error) + "\n", "text/plain");
        return;
      }
      res.set_content("ok\n", "text/plain");
    });
    // GET /test/activities?device=D: the list as that device's account sees it.
    server_.Http().Get("/test/activities", [this](const httplib::Request& req, httplib::Response& res) {
      auto lock = server_.Db().Lock();
      auto account = store_.ByDevice(req.get_param_value("device"));
      if (!account) {
        res.status = 404;
        return;
      }
      res.set_content(activities_.List(account->userId).dump(), "application/json");
    });
  }

  // ---- test hooks

  std::optional<Scripted> NextScripted(const std::string& path) {
    std::lock_guard<std::mutex> lock(scriptMutex_);
    auto it = scripts_.find(path);
    if (it == scripts_.end() || it->second.empty()) return std::nullopt;
    Scripted s = it->second.front();
    it->second.pop_front();
    return s;
  }

  // Headers promise a body that never comes: the client sees the connection end mid-answer.
  static void DropAnswer(httplib::Response& res) {
    res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
  }

  // True when the scripted answer replaced the real one.
  bool PlayScripted(const Scripted& s, httplib::Response& res) {
    if (s.action == "code") {
      Answer(res, s.code, s.data, {});
    } else if (s.action == "garbage") {
      res.set_header("Date", ServerWire::FormatHttpDate(server_.Now()));
      res.set_content("this is not base64 %%%", "text/plain");
    } else if (s.action == "stall") {
      for (int i = 0; i < s.seconds * 10 && !server_.Stopping(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      return false;
    } else if (s.action == "drop") {
      DropAnswer(res);
    } else if (s.action == "http500") {
      res.status = 500;
      res.set_content("scripted failure\n", "text/plain");
    } else {
      return false;
    }
    return true;
  }

  void RegisterTestHooks() {
    httplib::Server& http = server_.Http();
    // POST /test/script?path=/api/messages&action=code&code=634 with the data as the body (JSON).
    http.Post("/test/script", [this](const httplib::Request& req, httplib::Response& res) {
      Scripted s;
      s.action = req.get_param_value("action");
      s.code = std::atoi(req.get_param_value("code").c_str());
      s.seconds = std::atoi(req.get_param_value("seconds").c_str());
      s.data = req.body.empty() ? Json() : Json::parse(req.body, nullptr, false);
      if (s.data.is_discarded()) s.data = req.body;
      std::lock_guard<std::mutex> lock(scriptMutex_);
      scripts_[req.get_param_value("path")].push_back(std::move(s));
      res.set_content("ok\n", "text/plain");
    });
    http.Post("/test/notice", [this](const httplib::Request& req, httplib::Response& res) {
      Json notice = Json::parse(req.body, nullptr, false);
      if (!notice.is_object()) {
        res.status = 400;
        return;
      }
      auto lock = server_.Db().Lock();
      store_.SetNotice(notice);
      res.set_content("ok\n", "text/plain");
    });
    // The save document of a device's account, as plain JSON.
    http.Get("/test/save", [this](const httplib::Request& req, httplib::Response& res) {
      auto lock = server_.Db().Lock();
      auto account = store_.ByDevice(req.get_param_value("device"));
      if (!account) {
        res.status = 404;
        return;
      }
      res.set_content(store_.SaveDocument(*account).Text(), "application/json");
    });
  }

  GameServer& server_;
  RateBound newAccounts_{kNewAccountBurst, kNewAccountsPerSecond};
  GameStore store_;
  ActivityStore activities_;
  MailStore mails_;
  PayOrders pay_;
  std::string key_;
  std::mutex scriptMutex_;
  std::map<std::string, std::deque<Scripted>> scripts_;
};

}  // namespace

void RegisterGameRoutes(GameServer& server) {
  // Lives as long as the process: the routes keep pointers into it.
  static GameApi* api = nullptr;
  delete api;
  api = new GameApi(server);
  std::string error;
  if (!api->Prepare(error)) server.LogLine("game tables: " + error);
  api->Register();
}

}  // namespace gameserver
