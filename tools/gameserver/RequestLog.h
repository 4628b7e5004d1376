#pragma once
// What the stand-ins log of a request (the game's, the store's and the login stand-in's listeners): its
// method, its path without the query, and the status. The path is decoded, so a client can put any byte
// in it ("%0A" is a line feed): every byte outside printable ASCII, and the backslash, is written as
// \xNN, so that nothing a client sends starts a log line of its own or reaches the terminal that shows
// the log as a control sequence.
#include <httplib.h>

#include <string>
#include <string_view>

namespace gameserver::RequestLog {

std::string Escaped(std::string_view text);
// "<method> <path> <status>", escaped.
std::string Line(const httplib::Request& req, const httplib::Response& res);

}  // namespace gameserver::RequestLog
