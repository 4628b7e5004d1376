#pragma once
// What the stand-ins log of a request (the game's, the store's and the login stand-in's listeners): its
// method, its path without the query, and the status. The path is decoded, so a client can put any byte
// in it ("%0A" is a line feed): every byte outside printable ASCII, and the backslash, is written as
// \xNN, so that nothing a client sends starts a log line of its own or reaches the terminal that shows
// the log as a control sequence. A path longer than kLoggedPathBytes is logged cut there, with its length.
//
// Every line goes to standard output through Write. When standard output is a file (scripts/run sends
// each server's to one), the file is bounded: once it holds the bound (SetFileBound, kDefaultFileBytes
// unless the command line sets it) it is moved to "<file>.1" (an older one replaced) and a new file is
// started, standard error with it when both were the same file; so a client sending requests without
// end fills at most twice the bound of the disk.
#include <cstdint>
#include <string>
#include <string_view>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace gameserver::RequestLog {

inline constexpr size_t kLoggedPathBytes = 160;
inline constexpr uint64_t kDefaultFileBytes = uint64_t{16} << 20;
inline constexpr uint64_t kMinFileBytes = 4096;

std::string Escaped(std::string_view text);
// "<method> <path> <status>", escaped.
std::string Line(const httplib::Request& req, const httplib::Response& res);

// `text` as a file bound in bytes (a whole number, at least kMinFileBytes); false for anything else.
bool ParseFileBound(std::string_view text, uint64_t& bytes);
void SetFileBound(uint64_t bytes);
// One line (a line feed is added) to standard output, flushed; safe from any thread.
void Write(std::string_view line);

}  // namespace gameserver::RequestLog
