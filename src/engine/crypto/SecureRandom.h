#pragma once
// Random bytes from the system's secure generator (OpenSSL's), for ids that must not be guessed.
#include <cstddef>
#include <string>

namespace engine::SecureRandom {

// `bytes` random bytes as 2 * bytes lower-case hexadecimal digits; "" when the generator fails.
std::string Hex(size_t bytes);

}  // namespace engine::SecureRandom
