/*
 * Computes MD5 through OpenSSL's EVP interface, in one call for memory and in chunks for a file,
 * with ToHex formatting both results. The failures it checks for are logged and give an empty
 * string.
 */
#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "engine/base/Log.h"

namespace engine::Md5 {
namespace {
std::string ToHex(const unsigned char* d, unsigned n) {
  static const char* kHex = "0123456789abcdef";
  std::string out(n * 2, '0');
  for (unsigned i = 0; i < n; ++i) {
    // High half first, so that byte 0x5f becomes "5f".
    out[2 * i] = kHex[d[i] >> 4];
    out[2 * i + 1] = kHex[d[i] & 15];
  }
  return out;
}

struct CtxFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct FileClose {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

std::string Hex(std::string_view data) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned n = 0;
  if (EVP_Digest(data.data(), data.size(), md, &n, EVP_md5(), nullptr) != 1) {
    Debug::LogError("Md5: digest failed");
    return {};
  }
  return ToHex(md, n);
}

std::string HexOfFile(const std::string& path) {
  // unique_ptr does not call its deleter for null, so FileClose never sees a failed open.
  std::unique_ptr<std::FILE, FileClose> f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    Debug::LogError("Md5: cannot open " + path);
    return {};
  }
  std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) {
    Debug::LogError("Md5: digest failed");
    return {};
  }
  char buf[64 * 1024];
  size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f.get())) > 0) EVP_DigestUpdate(ctx.get(), buf, got);
  // fread returns 0 both at the end and on an error. Only ferror tells them apart, and without it
  // a partly read file would yield a digest.
  if (std::ferror(f.get())) {
    Debug::LogError("Md5: read error in " + path);
    return {};
  }
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned n = 0;
  EVP_DigestFinal_ex(ctx.get(), md, &n);
  return ToHex(md, n);
}

}  // namespace engine::Md5
