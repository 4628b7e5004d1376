#pragma once
// What one request may carry. The listener (Listener.h) refuses a body above kMaxRequestBytes outright, a
// chunked one as soon as it passes the bound (413, read no further); each route holds its own bodies to
// its own, smaller bound and answers in its own terms.
// Every JSON body is read with engine::json::TryParseShallow (engine/json/JsonBounds.h) at kMaxBodyDepth
// and at most engine::json::kMaxObjectMembers members in any object.
#include <cstddef>
#include <cstdint>

#include "server/ServerKey.h"

namespace gameserver {

inline constexpr size_t kMaxRequestBytes = size_t{2} << 20;
// A game API body (enciphered): a longer one is answered 602 and applied nowhere.
inline constexpr size_t kMaxGameBodyBytes = size_t{1} << 20;
// Game API bodies read and held at once: a parsed body takes up to some twenty times its text (a megabyte
// of empty objects, twenty), and the routes take turns at the database anyway, so the others wait their
// turn before reading theirs.
inline constexpr int kParallelGameBodies = 4;
// An account's save, its data keys and their values together: an upload entry that could take it past
// this is refused (634). The game's own saves stay below some hundred kilobytes; a save document is read
// and sent whole at every login and upload.
inline constexpr size_t kMaxSaveBytes = size_t{2} << 20;
// The highest upload entry id taken (2^53: the game numbers its changes one by one from the account's
// increment, and never comes near). An id at the end of the 64-bit range would leave the account no
// later id, so that every later upload of it was skipped.
inline constexpr int64_t kMaxEntryId = int64_t{1} << 53;
// An error report, and a store call.
inline constexpr size_t kMaxReportBytes = size_t{64} << 10;
inline constexpr size_t kMaxStoreBodyBytes = size_t{16} << 10;
// The error reports kept, of every project together, and how they are shared among their senders (the
// client key that writes them is in every copy of the game, so their number is anybody's to raise; see
// ErrorRoutes.cpp): a sender keeps its newest kReportsPerSender, of which the newest
// kProtectedReportsPerSender no other sender's reports push out; it posts kReportBurst at once, then
// kReportsPerSecond; a client address brings kNewSenderBurst new senders at once, then one a minute;
// a full table takes room from the address holding the most.
inline constexpr int64_t kMaxStoredReports = 1000;
inline constexpr int64_t kReportsPerSender = 100;
inline constexpr int64_t kProtectedReportsPerSender = 10;
inline constexpr double kReportBurst = 100;
inline constexpr double kReportsPerSecond = 1;
inline constexpr double kNewSenderBurst = 20;
inline constexpr double kNewSendersPerSecond = 1.0 / 60;
inline constexpr size_t kMaxReportSenderBytes = 128;
// A report is kept at most this many days.
inline constexpr int64_t kReportDays = 30;
// A login: the device id and the name it may carry (the login stand-in holds device ids to the same
// bound; the game's own are 32 characters and its names 16), counted in bytes and in characters.
inline constexpr size_t kMaxDeviceIdBytes = 128;
inline constexpr size_t kMaxLoginNameCharacters = 64;
// Accounts one client address makes: a device never seen makes one, so a client could make them without
// end. After a burst of kNewAccountBurst, kNewAccountsPerSecond; a login beyond it is answered HTTP 429
// (the game tries again later, as after any failed request), and devices already known log in as ever.
inline constexpr double kNewAccountBurst = 120;
inline constexpr double kNewAccountsPerSecond = 1;
// The wire code of a login of a device never seen while the database is past its bound
// (ServerOptions::maxDatabaseBytes): a code the game has no rule for, so it logs the answer as an error
// and plays on without the server until a later login.
inline constexpr int kNoNewAccounts = 507;
// An upload's values sit three levels down ([[id, type, time, {key: value}]]); a data value itself is
// at most ServerKey::kMaxValueDepth deep.
inline constexpr int kMaxBodyDepth = ServerKey::kMaxValueDepth + 4;

}  // namespace gameserver
