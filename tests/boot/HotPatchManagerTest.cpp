/*
 * Drives the asset update against a local server and checks what it leaves on disk, what it
 * requests and whom it calls back. A typical test writes the built-in manifests with Package, puts
 * a newer version on the server with Publish, runs CheckVersion and, if an update is due,
 * DownLoad, in that order. Files go first to the download folder D and, once the update is
 * complete, to the persistent folder P. HotPatchManager is a single shared instance, so tests with
 * several rounds in one body call ResetData where state from the round before would matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "boot/DownLoadAsset.h"
#include "boot/FileMgr.h"
#include "boot/HotPatchPath.h"
#include "boot/HotPatchTest.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/app/Settings.h"
#include "engine/net/WebRequest.h"

#include <nlohmann/json.hpp>

namespace yelvo::test {
namespace {

// ---- manifests and the version check

TEST_F(HotPatchTest, TheLocalVersionManifestIsThePersistentCopyOnlyWhenNeitherStampIsOlder) {
  // The package copy has version 3 and stamp 2000. The persistent copy wins only if both its
  // numbers are at least as high: version 9 with stamp 1500 loses on the stamp, version 2 with
  // stamp 3000 loses on the version.
  struct Case {
    const char* what;
    bool persistent;
    int version;
    int64_t nameVersion;
    bool persistentChosen;
  };
  const Case cases[] = {
      {"no persistent copy", false, 0, 0, false},
      {"same stamp and version", true, 3, 2000, true},
      {"newer on both", true, 4, 3000, true},
      {"higher version, older stamp", true, 9, 1500, false},
      {"newer stamp, lower version", true, 2, 3000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the manifest installed by one case could decide the next one.
    engine::Files::Delete(P + "/version.manifest");
    Package(3, {{"a.txt", "a"}}, 2000);
    if (c.persistent) Install(c.version, {{"a.txt", "a"}}, c.nameVersion);
    HotPatchManager& m = HotPatchManager::Instance();
    m.ResetData();
    m.ReadVM();
    ASSERT_TRUE(m.mPackedVM);
    EXPECT_EQ(m.mPersistentNewest, c.persistentChosen);
    EXPECT_EQ(m.mResVersions, c.persistentChosen ? std::to_string(c.version) : "3");
  }
}

// Broken JSON in the persistent folder must not stop the start: ReadVM still has to fill mPackedVM
// from the package.
TEST_F(HotPatchTest, AnUnreadablePersistentCopyLeavesThePackageCopy) {
  ExpectErrors quiet;
  Package(3, {});
  WriteText(P + "/version.manifest", "{not json");
  HotPatchManager& m = HotPatchManager::Instance();
  m.ReadVM();
  ASSERT_TRUE(m.mPackedVM);
  EXPECT_FALSE(m.mPersistentNewest);
}

// Equal versions and a lower server version both mean no update, so a server set back from 12 to 9
// does not downgrade the installed files.
TEST_F(HotPatchTest, AnUpdateIsDueOnlyWhenTheServerVersionIsHigher) {
  const struct {
    int local, server;
    bool due;
  } cases[] = {{12, 12, false}, {12, 13, true}, {12, 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.local) + " against " + std::to_string(c.server));
    Package(c.local, {});
    Publish(c.server, {{"a.txt", "new"}});
    HotPatchManager::Instance().ResetData();
    // Clears the calls of the previous round, so that the count of two below covers one check: a
    // start and a finish event, sent whether or not an update is due.
    Orv::CallTrace::Clear();
    EXPECT_EQ(CheckVersion(1, 5), c.due);
    const auto events = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_update_");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "AnalyticInit.OnEvent(g_update_start,{\"g_update_step\":1,\"g_update_from\":1})");
    EXPECT_NE(events[1].find("g_update_finish,{\"g_update_step\":1,\"g_update_from\":1,\"g_update_dur\":"), std::string::npos);
    // The closing brace in the searched text pins the end of the number, so 12 would not match
    // 120.
    EXPECT_NE(events[1].find("\"g_update_loacal_version\":" + std::to_string(c.local) +
                             ",\"g_update_version\":" + std::to_string(c.server) + "}"),
              std::string::npos);
  }
}

// CheckVersion returns an optional that stays empty if no callback comes in time. Comparing it
// with false therefore checks two things: that the callback came, and that it said no update.
TEST_F(HotPatchTest, AFailedOrUnreadableVersionFetchAnswersNoUpdate) {
  ExpectErrors quiet;
  // No package manifest at all.
  EXPECT_EQ(CheckVersion(), false);

  // Nothing published: 404.
  Package(1, {});
  EXPECT_EQ(CheckVersion(), false);

  // A manifest that does not parse, and one whose version is not a number.
  for (const char* text : {"{\"Versions\":", "{\"NameVersion\":1,\"Versions\":\"two\"}", "[1,2]"}) {
    // The three texts fail in different ways: cut-off JSON, valid JSON with a version that is a
    // word, and valid JSON whose root is an array instead of an object.
    SCOPED_TRACE(text);
    WriteText(AssetsDir() + "/version.manifest", text);
    EXPECT_EQ(CheckVersion(), false);
    EXPECT_FALSE(engine::Files::Exists(D + "/version.manifest")) << "a refused manifest is not kept";
  }

  // A server that does not answer.
  VersionManifest vm;
  // Overwrites the package manifest, which is where the check gets the server address, with one
  // naming a port just found free, where no server is expected to listen.
  vm.NameVersion = 1;
  vm.Versions = "1";
  vm.versionManifestUrl = "http://127.0.0.1:" + std::to_string(testsupport::GameServerProcess::FreePort());
  WriteText(data_ + "/version.json", engine::json::ToJson(vm));
  EXPECT_EQ(CheckVersion(), false);
}

TEST_F(HotPatchTest, TheChecksUseTheirTimeOuts) {
  Package(1, {});
  Publish(2, {{"a.txt", "a"}});
  // The manual update checks with 15 s, the loading state with 5 s; a stalled server then ends the check.
  VersionManifest vm;
  vm.NameVersion = 1;
  vm.Versions = "1";
  // The address ends in an open query value, so whatever the check appends to it lands in x and
  // the path stays /stall with its three seconds.
  vm.versionManifestUrl = Server().Url("/stall?seconds=3&x=");
  WriteText(data_ + "/version.json", engine::json::ToJson(vm));
  ExpectErrors quiet;
  const auto start = std::chrono::steady_clock::now();
  // The second argument is the time-out in seconds. With 1 against a stall of 3, an answer before
  // three seconds have passed can only come from the time-out.
  EXPECT_EQ(CheckVersion(1, 1), false);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "the one-second time-out ended it";
}

// ---- downloads

TEST_F(HotPatchTest, AnUpdateFetchesTheChangedFilesByNameAndDigestAndInstallsThem) {
  // The three files cover the cases of the comparison: same.txt keeps name and digest, new.txt has
  // the content of old.txt under another name, and Item.json keeps its name with new content. Only
  // the last two are fetched, hence the count of 2.
  Package(1, {{"same.txt", "same"}, {"old.txt", "moved"}, {"Config/Item.json", "v1"}});
  Publish(2, {{"same.txt", "same"}, {"new.txt", "moved"}, {"Config/Item.json", "v2"}});
  ASSERT_EQ(CheckVersion(), true);
  EXPECT_EQ(DownLoad(), true);

  HotPatchManager& m = HotPatchManager::Instance();
  EXPECT_EQ(m.LoadFileCount, 2) << "the unchanged file stays; a renamed one is fetched under its new name";
  EXPECT_EQ(Requests("2/same.txt"), 0);
  EXPECT_EQ(Requests("2/new.txt"), 1);
  EXPECT_EQ(ReadText(P + "/new.txt"), "moved");
  EXPECT_EQ(ReadText(P + "/Config/Item.json"), "v2");
  EXPECT_FALSE(engine::Files::Exists(P + "/same.txt")) << "a file the package holds unchanged is not copied";
  EXPECT_EQ(HotPatchManager::VersionNumber(*ResMgr::ReadVersionManifest(P + "/version.manifest")), 2);
  EXPECT_NE(ReadText(P + "/project.manifest").find("\"Name\":\"new.txt\""), std::string::npos);
  // Installing empties the download folder of the update's files and manifest, so a later check
  // does not find leftovers.
  EXPECT_FALSE(engine::Files::Exists(D + "/new.txt"));
  EXPECT_FALSE(engine::Files::Exists(D + "/version.manifest"));
  EXPECT_EQ(m.ResVersions(), "2");
}

TEST_F(HotPatchTest, AnUpdateWithNothingNewMovesTheManifestsAndDropsTheLock) {
  Package(1, {{"a.txt", "a"}});
  Publish(2, {{"a.txt", "a"}});
  // The lock is set by hand so that its removal can be seen. With no file to fetch, the update
  // must still reach its final steps: install the manifests, drop the lock and report success.
  ResMgr::CreatDownloadingTag();
  ASSERT_EQ(CheckVersion(), true);
  EXPECT_EQ(DownLoad(), true);
  EXPECT_FALSE(ResMgr::CheckNeedDownloading());
  EXPECT_EQ(HotPatchManager::VersionNumber(*ResMgr::ReadVersionManifest(P + "/version.manifest")), 2);
}

TEST_F(HotPatchTest, AnInterruptedUpdateResumesWithTheFilesItLacks) {
  Package(1, {});
  Files files;
  // The sizes are 2, 4, 6, 8 and 10 KiB, and each file has its own letter, so a mix-up of files
  // would show in the content.
  for (int i = 1; i <= 5; ++i) files["f" + std::to_string(i) + ".bin"] = std::string(2048 * i, static_cast<char>('a' + i));
  Publish(2, files);
  // Places the first three files with their right content in the download folder, as an
  // interrupted update would leave them. They match their digests and need no request.
  for (int i = 1; i <= 3; ++i) WriteText(D + "/f" + std::to_string(i) + ".bin", files["f" + std::to_string(i) + ".bin"]);
  ASSERT_EQ(CheckVersion(), true);

  HotPatchManager& m = HotPatchManager::Instance();
  std::optional<bool> ok;
  m.DownLoad(HotPatchManager::HotCallBack::Forever([&](bool r) { ok = r; }), 1);
  float firstSeen = -1;
  // The condition runs before each frame, so it catches EndSumSize as soon as the total is known:
  // 12 of 30 KiB.
  RunUntil([&] {
    if (firstSeen < 0 && m.LoadSumSize > 0) firstSeen = m.EndSumSize;
    return ok.has_value();
  });
  EXPECT_EQ(ok, true);
  EXPECT_FLOAT_EQ(firstSeen, 2 + 4 + 6) << "progress starts at the KiB already in the download folder";
  EXPECT_FLOAT_EQ(m.LoadSumSize, 2 + 4 + 6 + 8 + 10);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Requests("2/f" + std::to_string(i) + ".bin"), i <= 3 ? 0 : 1);
    EXPECT_EQ(ReadText(P + "/f" + std::to_string(i) + ".bin"), files["f" + std::to_string(i) + ".bin"]);
  }
}

TEST_F(HotPatchTest, AFileThatNeverMatchesItsDigestFailsAfterFiveAttemptsAndLeavesTheInstalledSet) {
  ExpectErrors quiet;
  Package(1, {});
  Install(1, {{"table.json", "installed"}});
  ResMgr::CreatDownloadingTag();
  Publish(2, {{"table.json", "published"}, {"other.txt", "fine"}});
  // Both words have 9 letters, so the size check passes and the digest alone gives the file away.
  WriteServerFile(2, "table.json", "corrupted");  // the declared size, the wrong digest
  ASSERT_EQ(CheckVersion(), true);
  EXPECT_EQ(DownLoad(), false);
  EXPECT_EQ(Requests("2/table.json"), 5);
  EXPECT_EQ(Requests("2/other.txt"), 1) << "a good file is not fetched again";
  EXPECT_EQ(ReadText(P + "/table.json"), "installed");
  EXPECT_FALSE(engine::Files::Exists(P + "/other.txt"));
  EXPECT_EQ(HotPatchManager::VersionNumber(*ResMgr::ReadVersionManifest(P + "/version.manifest")), 1);
  EXPECT_TRUE(ResMgr::CheckNeedDownloading()) << "the lock stays, so the next start tries again";
  EXPECT_EQ(ReadText(D + "/other.txt"), "fine") << "checked files wait in the download folder";

  // A retry round from the failure callback puts the failed file back before it is released.
  HotPatchManager& m = HotPatchManager::Instance();
  int rounds = 0;
  std::optional<bool> done;
  // The first failure makes rounds 1 and starts a retry, so the callback returns without an
  // answer. The second makes rounds 2, skips the retry and sets done. That is two rounds of five
  // attempts, the ten added to the first five below.
  m.DownLoad(HotPatchManager::HotCallBack::Forever([&](bool ok) {
               if (!ok && ++rounds < 2 && m.ReTryDownload()) return;
               done = ok;
             }),
             1);
  RunUntil([&] { return done.has_value(); });
  EXPECT_EQ(done, false);
  EXPECT_EQ(Requests("2/table.json"), 5 + 10);
  EXPECT_FALSE(m.ReTryDownload()) << "nothing is left to retry once the round released its files";
}

TEST_F(HotPatchTest, AnUpdateAfterAFailedOneCountsEachFileOnce) {
  ExpectErrors quiet;
  Package(1, {});
  Publish(2, {{"table.json", "published"}, {"other.txt", std::string(4096, 'o')}});
  WriteServerFile(2, "table.json", "corrupted");
  ASSERT_EQ(CheckVersion(), true);
  ASSERT_EQ(DownLoad(), false);

  // The server is mended; the next update starts its progress from the files already in the
  // download folder, not on top of what the failed update counted.
  WriteServerFile(2, "table.json", "published");
  HotPatchManager& m = HotPatchManager::Instance();
  ASSERT_EQ(CheckVersion(), true);
  ASSERT_EQ(DownLoad(), true);
  // Had the counts of the failed update been carried over, the finished sum would end above the
  // total, since other.txt, 4 KiB, was already counted then.
  EXPECT_FLOAT_EQ(m.EndSumSize, m.LoadSumSize);
  EXPECT_EQ(ReadText(P + "/table.json"), "published");
}

TEST_F(HotPatchTest, AnUpdateAskedForWhileFilesDownloadIsRefusedAndTheRunningOneFinishes) {
  Package(1, {});
  Publish(2, {{"a.txt", std::string(3000, 'a')}, {"b.txt", std::string(3000, 'b')}});
  ASSERT_EQ(CheckVersion(), true);
  HotPatchManager& m = HotPatchManager::Instance();
  std::optional<bool> first, second;
  m.DownLoad(HotPatchManager::HotCallBack::Forever([&](bool ok) { first = ok; }), 1);
  // The wait ends when a file turns up in mAlreadyDownDic or when the update is over; the
  // assertion after it makes sure it was the former, or the second request would not overlap the
  // first.
  ASSERT_TRUE(RunUntil([&] { return !m.mAlreadyDownDic.empty() || first.has_value(); }));
  ASSERT_FALSE(first.has_value()) << "the update was still fetching its files";
  ExpectErrors quiet;
  m.DownLoad(HotPatchManager::HotCallBack::Forever([&](bool ok) { second = ok; }), 1);
  // No frame runs between the call and this check, so the refusal must come from inside DownLoad
  // itself.
  EXPECT_EQ(second, false) << "the second caller hears at once";
  RunUntil([&] { return first.has_value(); });
  EXPECT_EQ(first, true) << "the running update still calls its own caller back";
  EXPECT_EQ(Requests("2/a.txt"), 1);
  EXPECT_EQ(Requests("2/b.txt"), 1);
}

TEST_F(HotPatchTest, AFileChangedInTheDownloadFolderAfterItsCheckIsNotInstalled) {
  ExpectErrors quiet;
  Package(1, {});
  Install(1, {{"a.txt", "installed"}});
  // The lock is set first because the test ends by checking that a failed install leaves it in
  // place.
  ResMgr::CreatDownloadingTag();
  Publish(2, {{"a.txt", "fresh"}, {"b.txt", std::string(3000, 'b')}});
  ASSERT_EQ(CheckVersion(), true);
  HotPatchManager& m = HotPatchManager::Instance();
  std::optional<bool> ok;
  m.DownLoad(HotPatchManager::HotCallBack::Forever([&](bool r) { ok = r; }), 1);
  // The first file has passed its check while the second one is still on its way.
  ASSERT_TRUE(RunUntil([&] { return m.EndSumSize > 0 || ok.has_value(); }));
  ASSERT_FALSE(ok.has_value());
  // The earlier check of a.txt no longer holds after this write, so the content has to be compared
  // with its digest again before installing. One mismatch then fails the whole update, b.txt
  // included.
  WriteText(D + "/a.txt", "tampered");
  RunUntil([&] { return ok.has_value(); });
  EXPECT_EQ(ok, false);
  EXPECT_EQ(ReadText(P + "/a.txt"), "installed") << "the installed set stays whole";
  EXPECT_FALSE(engine::Files::Exists(P + "/b.txt")) << "nothing of the update is put in place";
  EXPECT_EQ(HotPatchManager::VersionNumber(*ResMgr::ReadVersionManifest(P + "/version.manifest")), 1);
  EXPECT_TRUE(ResMgr::CheckNeedDownloading());
}

TEST_F(HotPatchTest, AProjectManifestWithAnUnsafeOrMalformedEntryIsRefusedWhole) {
  Package(1, {});
  Install(1, {{"a.txt", "installed"}});
  const std::string md5 = Md5("x");
  // The names fall into groups: paths that climb out or are absolute, drive letters and
  // backslashes, empty or dot segments, the empty name, names the update uses itself, and a
  // control character. The reserved names are refused in other spellings too, such as download/
  // and Project.Manifest.
  const std::string cases[] = {
      "../escape", "../../prefs.sqlite", "/etc/passwd", "C:/x.txt", "a\\b.txt", "a//b.txt", "./a.txt", "a/./b.txt", "",
      "DownLoad/x.txt", "download/downloading.txt", "version.manifest", "Project.Manifest", "needaddres.txt",
      std::string("nul\x01name", 8),
  };
  for (const std::string& name : cases) {
    SCOPED_TRACE(name);
    ExpectErrors quiet;
    // Dump escapes the backslash and the control character, so the manifest stays valid JSON and
    // it is the name that gets refused, not the syntax.
    const std::string quoted = engine::json::Dump(engine::json::Value(name));
    // A good entry for a.txt comes first in each manifest. If entries were judged one at a time,
    // a.txt would be fetched before the bad one was met.
    PublishRaw("{\"Versions\":\"2\",\"DataList\":[{\"Name\":\"a.txt\",\"Md5\":\"" + Md5("new") +
               "\",\"Size\":0.1},{\"Name\":" + quoted + ",\"Md5\":\"" + md5 + "\",\"Size\":0.1}]}");
    WriteServerFile(2, "a.txt", "new");
    ASSERT_EQ(CheckVersion(), true);
    EXPECT_EQ(DownLoad(), false);
    EXPECT_EQ(Requests("2/a.txt"), 0) << "nothing is fetched";
    EXPECT_EQ(ReadText(P + "/a.txt"), "installed");
    EXPECT_GE(quiet.Count(), 1);
  }
  // These entries have harmless names and fail on the other fields. In the last one the two
  // digests differ in their final character, yet the repeated name is enough to refuse it.
  for (const char* entries : {
           R"([{"Name":"a.txt","Md5":"ABCDEF","Size":1}])",                            // not a digest
           R"([{"Name":"a.txt","Md5":"0123456789ABCDEF0123456789ABCDEF","Size":1}])",  // upper case
           R"([{"Name":"a.txt","Md5":"0123456789abcdef0123456789abcdef","Size":-1}])",
           R"([{"Name":"a.txt","Md5":"0123456789abcdef0123456789abcdef","Size":1},)"
           R"({"Name":"a.txt","Md5":"0123456789abcdef0123456789abcde0","Size":1}])",  // twice
       }) {
    SCOPED_TRACE(entries);
    ExpectErrors quiet;
    PublishRaw(std::string("{\"Versions\":\"2\",\"DataList\":") + entries + "}");
    ASSERT_EQ(CheckVersion(), true);
    EXPECT_EQ(DownLoad(), false);
  }
  {
    ExpectErrors quiet;
    PublishRaw("{\"Versions\":\"2\",\"DataList\":[{\"Name\":");
    // The check reads only version.manifest, which is well formed here, so it still reports an
    // update; the broken project manifest shows up in DownLoad.
    ASSERT_EQ(CheckVersion(), true);
    EXPECT_EQ(DownLoad(), false) << "a project manifest that does not parse is a failed fetch";
  }
  EXPECT_EQ(HotPatchManager::VersionNumber(*ResMgr::ReadVersionManifest(P + "/version.manifest")), 1);
}

// Sizes are in KiB while the bound is in bytes: 524288 KiB times 1024 is 536870912 bytes, which is
// exactly the bound and still accepted. One KiB more is refused. Numbers written as strings and
// null are refused rather than converted.
TEST_F(HotPatchTest, AFileSizeMustBeAFiniteNumberWithinTheBound) {
  const std::string md5 = Md5("x");
  struct Case {
    const char* size;  // as the manifest writes it
    bool accepted;
  } cases[] = {
      {"0", true},     {"1.5", true},      {"524288", true},  // 512 MiB, the default bound
      {"524289", false}, {"1e30", false},  {"1e300", false},  {"-1", false},
      {"-0.5", false}, {"\"NaN\"", false}, {"\"12\"", false}, {"null", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    ExpectErrors quiet;
    const auto pm = HotPatchManager::ParseProjectManifest(
        std::string("{\"Versions\":\"2\",\"DataList\":[{\"Name\":\"a.txt\",\"Md5\":\"") + md5 + "\",\"Size\":" + c.size + "}]}",
        "test manifest");
    EXPECT_EQ(pm.has_value(), c.accepted);
    EXPECT_EQ(quiet.Count() > 0, !c.accepted) << "a refusal says why";
  }
  // With 2048 bytes as the bound, 2.5 KiB is 2560 bytes and refused, while 2 KiB meets the bound
  // exactly and passes.
  engine::Settings::Set("hot_update_max_bytes", "2048");
  ExpectErrors quiet;
  EXPECT_FALSE(HotPatchManager::ParseProjectManifest(
      "{\"Versions\":\"2\",\"DataList\":[{\"Name\":\"a.txt\",\"Md5\":\"" + md5 + "\",\"Size\":2.5}]}", "bound"))
      << "the setting lowers the bound";
  EXPECT_TRUE(HotPatchManager::ParseProjectManifest(
      "{\"Versions\":\"2\",\"DataList\":[{\"Name\":\"a.txt\",\"Md5\":\"" + md5 + "\",\"Size\":2}]}", "bound"));
}

TEST_F(HotPatchTest, AnUpdateTooBigForTheBoundOrTheDiskIsRefusedBeforeAnythingIsFetched) {
  Package(1, {});
  Install(1, {{"a.txt", "installed"}});
  // In the first case each file takes 614.4 bytes, so only the sum of about 1229 breaks the bound
  // of 1000. In the second the bound is 2^62 bytes and the file 2^60, so the bound lets it pass
  // and the free disk space must refuse it.
  struct Case {
    const char* what;
    const char* maxBytes;
    std::string entries;
  } cases[] = {
      // Each file within the bound of 1000 bytes, together beyond it.
      {"the bound", "1000",
       "{\"Name\":\"a.txt\",\"Md5\":\"" + Md5("new") + "\",\"Size\":0.6},{\"Name\":\"b.txt\",\"Md5\":\"" + Md5("b") +
           "\",\"Size\":0.6}"},
      // A bound no disk reaches, and a file of 1 EiB.
      {"the disk", "4611686018427387904", "{\"Name\":\"a.txt\",\"Md5\":\"" + Md5("new") + "\",\"Size\":1125899906842624}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Settings::Set("hot_update_max_bytes", c.maxBytes);
    ExpectErrors quiet;
    PublishRaw("{\"Versions\":\"2\",\"DataList\":[" + c.entries + "]}");
    WriteServerFile(2, "a.txt", "new");
    WriteServerFile(2, "b.txt", "b");
    // Drops what the previous case left in the shared manager before the new manifests are read.
    HotPatchManager::Instance().ResetData();
    ASSERT_EQ(CheckVersion(), true);
    EXPECT_EQ(DownLoad(), false);
    EXPECT_EQ(Requests("2/a.txt") + Requests("2/b.txt"), 0) << "nothing is fetched";
    EXPECT_EQ(ReadText(P + "/a.txt"), "installed");
    EXPECT_GE(quiet.Count(), 1);
    // Nothing left that the update pop-up would read as an update under way.
    EXPECT_FALSE(engine::Files::Exists(D + "/version.manifest"));
    EXPECT_FALSE(engine::Files::Exists(D + "/project.manifest"));
    EXPECT_FALSE(ResMgr::Instance().GetHotDataBy(VersionInfoType::DOING));
  }
}

TEST_F(HotPatchTest, AServerSendingMoreThanTheDeclaredSizeFailsThatFile) {
  Package(1, {});
  Install(1, {{"table.json", "installed"}});
  Publish(2, {{"table.json", "published"}});
  WriteServerFile(2, "table.json", std::string(64 * 1024, 'x'));  // far beyond the 9 bytes declared
  ExpectErrors quiet;
  std::vector<std::string> warnings;
  // The listener writes into the local vector by reference, so it has to be removed before the
  // test returns.
  const uint64_t listener = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Warning) warnings.push_back(m);
  });
  ASSERT_EQ(CheckVersion(), true);
  EXPECT_EQ(DownLoad(), false);
  engine::Debug::RemoveListener(listener);
  EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                          [](const std::string& w) { return w.find("sends more than its declared") != std::string::npos; }),
            HotPatchManager::DOWNLOADCOUNT)
      << "every attempt is cut off";
  EXPECT_FALSE(engine::Files::Exists(D + "/table.json")) << "nothing of the body is kept";
  EXPECT_EQ(ReadText(P + "/table.json"), "installed");
  // The size is 9 / 1024 KiB as a float. The limit lies slightly above the 9 bytes, so a file of
  // the right length is not cut off by a rounding error in the conversion.
  EXPECT_EQ(HotPatchManager::DeclaredBytesLimit(0.0087890625f), 11u) << "9 bytes declared, with room for rounding";
}

TEST_F(HotPatchTest, NamesAreResolvedInsideTheirFolderWithLinksFollowed) {
  ExpectErrors quiet;
  // This folder lies beside the home folder, not in it, so a link to it leads out of P. The test
  // deletes it itself at the end.
  const std::string outside = home_ + "-outside";
  std::filesystem::create_directories(outside);
  std::filesystem::create_directories(P);
  std::filesystem::create_symlink(outside, P + "/link");
  std::filesystem::create_symlink(engine::Paths::PrefsFile(), P + "/store");
  std::filesystem::create_symlink(outside + "/missing", P + "/dangling");
  // The store file does not exist yet, so the link points at nothing. It has to be refused
  // already, since writing through it would create the store; the same name is tried again below
  // once the file is there.
  EXPECT_FALSE(HotPatchPath::Resolve(P, "store")) << "a link to where the store will be";
  EXPECT_FALSE(HotPatchPath::Resolve(P, "dangling"));
  WriteText(engine::Paths::PrefsFile(), "");
  // Neither Config nor a.json has been created here: a name that stays inside the folder resolves
  // without its file existing.
  EXPECT_EQ(HotPatchPath::Resolve(P, "Config/a.json"), P + "/Config/a.json");
  EXPECT_FALSE(HotPatchPath::Resolve(P, "link/a.json"));
  EXPECT_FALSE(HotPatchPath::Resolve(P, "store"));
  // SQLite keeps its write-ahead log beside the database under the suffix -wal, so that file
  // counts as part of the store. A file in P that merely has a similar name does not.
  EXPECT_TRUE(HotPatchPath::IsStoreFile(engine::Paths::PrefsFile() + "-wal"));
  EXPECT_FALSE(HotPatchPath::IsStoreFile(P + "/prefs.sqlite"));
  std::filesystem::remove_all(outside);
}

// The division is in whole seconds before the floor applies: 60 KiB gives 12, 49 KiB gives 9 and
// is raised to 10, and an empty file gets 10 as well.
TEST_F(HotPatchTest, EachFileGetsATimeOutOfAFifthOfItsKiBWithATenSecondFloor) {
  const struct {
    int64_t kib;
    int seconds;
  } cases[] = {{1000, 200}, {4, 10}, {0, 10}, {49, 10}, {60, 12}};
  for (const auto& c : cases) EXPECT_EQ(DownLoadAsset::TimeoutSeconds(c.kib), c.seconds) << c.kib;

  auto item = std::make_shared<DownLoadAsset>(BaseUrl(), "a.txt", D);
  // The length is set before Download because the request takes its time-out from it: 1000 / 5 =
  // 200 seconds.
  item->m_FileLength = 1000;
  bool called = false;
  item->Download(DownLoadItem::DoneCallback::Forever([&](DownLoadItem&) { called = true; }));
  ASSERT_TRUE(item->Request());
  EXPECT_EQ(item->Request()->Timeout(), 200);
  item->Destory();
  // The frames give a callback that was still pending the chance to arrive; without them the check
  // below would prove nothing.
  Step(3);
  EXPECT_FALSE(called) << "a dropped transfer does not call back";
}

TEST_F(HotPatchTest, AFileMissingOnTheServerLogsItsErrorAndIsNotWritten) {
  Package(1, {});
  // The manifest is written by hand so that it can list a file that was not put on the server.
  PublishRaw("{\"Versions\":\"2\",\"DataList\":[{\"Name\":\"gone.txt\",\"Md5\":\"" + Md5("gone") +
             "\",\"Size\":0.1}]}");
  ASSERT_EQ(CheckVersion(), true);
  std::optional<bool> ok;
  {
    ExpectErrors quiet;
    // Captures warnings only while the download runs; ok is declared outside the block so that its
    // value outlives both helpers.
    LogCapture warnings(engine::LogType::Warning);
    ok = DownLoad();
    EXPECT_TRUE(warnings.Has("[DownLoadAsset] Download ErrorHTTP/1.1 404 Not Found"));
  }
  EXPECT_EQ(ok, false);
  EXPECT_FALSE(engine::Files::Exists(D + "/gone.txt")) << "an error page is not kept as the file";
}

TEST_F(HotPatchTest, CreateFileReplacesWhatIsThereByExactlyTheBytes) {
  WriteText(D + "/a.bin", "a much longer old content");
  // The zero byte in the middle shows that the content is written by its length and not as a C
  // string, and the longer old content shows that no tail of it remains.
  const std::vector<uint8_t> bytes = {'n', 0, 'w'};
  ASSERT_TRUE(FileMgr::CreateFile(D + "/a.bin", bytes));
  EXPECT_EQ(ReadText(D + "/a.bin"), std::string("n\0w", 3));
  ExpectErrors quiet;
  std::filesystem::create_directories(D + "/folder/inside");
  EXPECT_FALSE(FileMgr::CreateFile(D + "/folder", bytes)) << "a folder in the way is not replaced";
  EXPECT_TRUE(std::filesystem::is_directory(D + "/folder/inside"));
}

TEST_F(HotPatchTest, TheFileEventsNameTheFileVersionSourceAndSize) {
  Package(1, {});
  Publish(7, {{"a.txt", std::string(3000, 'a')}});
  ASSERT_EQ(CheckVersion(2), true);
  // Forgets the events of the check, which is step 1, so the four left below are the start and
  // finish of steps 2 and 3.
  Orv::CallTrace::Clear();
  EXPECT_EQ(DownLoad(2), true);
  const auto start = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_download_file_start");
  const auto finish = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_download_file_finish");
  ASSERT_EQ(start.size(), 1u);
  ASSERT_EQ(finish.size(), 1u);
  // The size is reported in whole KiB, rounded down: 3000 / 1024 is 2.93 and becomes 2.
  EXPECT_EQ(start[0],
            "AnalyticInit.OnEvent(g_download_file_start,{\"g_update_file_name\":\"a.txt\",\"g_update_version\":7,"
            "\"g_update_from\":2,\"g_update_file_size\":2})");
  EXPECT_NE(finish[0].find("\"g_update_from\":2,\"g_update_dur\":"), std::string::npos);
  const auto steps = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_update_");
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0], "AnalyticInit.OnEvent(g_update_start,{\"g_update_step\":2,\"g_update_from\":2,\"g_update_version\":7})");
  EXPECT_EQ(steps[2], "AnalyticInit.OnEvent(g_update_start,{\"g_update_step\":3,\"g_update_from\":2,\"g_update_version\":7})");
  EXPECT_EQ(steps[3].find("AnalyticInit.OnEvent(g_update_finish,{\"g_update_step\":3"), 0u);
}

// ---- manual updates

TEST_F(HotPatchTest, AManualUpdateRunsOnceAndAlwaysCallsBack) {
  Package(1, {});
  Publish(2, {{"a.txt", std::string(5000, 'a')}});
  std::vector<std::string> events;
  for (int tag : {1078, 1079})
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever([&events](int t, const engine::EventData&) { events.push_back(std::to_string(t)); },
                                         "listen" + std::to_string(tag)));
  HotPatchManager& m = HotPatchManager::Instance();
  // With no manual update running the progress is -1, which a caller can tell from both a real
  // value and the NaN returned before the total is known.
  EXPECT_EQ(m.GetHotUpdateDownLoadData(), -1.0f);
  std::vector<std::string> answers;
  m.ManualDownload(HotPatchManager::HotCallBack::Forever([&](bool ok) { answers.push_back(ok ? "first:ok" : "first:no"); }));
  m.ManualDownload(HotPatchManager::HotCallBack::Forever([&](bool ok) { answers.push_back(ok ? "second:ok" : "second:no"); }));
  EXPECT_EQ(answers, std::vector<std::string>{"second:no"}) << "the second request is answered at once";
  EXPECT_TRUE(m.IsManualDownloading());
  EXPECT_TRUE(std::isnan(m.GetHotUpdateDownLoadData())) << "no total is known before the file list";
  RunUntil([&] { return answers.size() == 2; });
  EXPECT_EQ(answers, (std::vector<std::string>{"second:no", "first:ok"}));
  // Each event arrives once although two updates were asked for, so the refused request sends
  // none.
  EXPECT_EQ(events, (std::vector<std::string>{"1078", "1079"}));
  EXPECT_FALSE(m.IsManualDownloading());
  EXPECT_EQ(Requests("version.manifest"), 1);

  // Nothing newer now: the callback still comes, with false.
  std::optional<bool> again;
  m.ManualDownload(HotPatchManager::HotCallBack::Forever([&](bool ok) { again = ok; }));
  RunUntil([&] { return again.has_value(); });
  // The first update installed version 2, which is what the server offers, so false here means
  // nothing to do and not a failed download.
  EXPECT_EQ(again, false);
  EXPECT_FALSE(m.IsManualDownloading());
}

TEST_F(HotPatchTest, ResetVersionFileKeepsTheManifestWhileAManualUpdateRuns) {
  Package(1, {});
  Install(1, {});
  HotPatchManager& m = HotPatchManager::Instance();
  // The flag is set directly so that the guard is tested without a real transfer. While it is set
  // ResetVersionFile does nothing to the manifest; once cleared it deletes version.manifest alone
  // and leaves project.manifest.
  m.mManualDownloading = true;
  m.ResetVersionFile();
  EXPECT_TRUE(engine::Files::Exists(P + "/version.manifest"));
  m.mManualDownloading = false;
  m.ResetVersionFile();
  EXPECT_FALSE(engine::Files::Exists(P + "/version.manifest"));
  EXPECT_TRUE(engine::Files::Exists(P + "/project.manifest"));
}

}  // namespace
}  // namespace yelvo::test
