#pragma once
// MD5 digests as 32 lower-case hexadecimal digits: the asset manifests and the server's signatures use
// this form.
#include <string>
#include <string_view>

namespace engine::Md5 {

// Digest of the bytes of `data` (UTF-8 text is hashed as its bytes).
std::string Hex(std::string_view data);
// Digest of a file's content, streamed; "" (and a logged error) when the file cannot be read.
std::string HexOfFile(const std::string& path);

}  // namespace engine::Md5
