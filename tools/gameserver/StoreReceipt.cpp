/*
 * Makes Ed25519 keys, turns them to and from PEM text, and signs and checks receipts with them.
 * Sign serialises a receipt once and packs that text with its signature into a token; Verify
 * unpacks the token and checks the signature over the same bytes before parsing them. Functions
 * that return a KeyPtr hand over ownership, while raw key pointers are only borrowed. Failures
 * come back as null, an empty string or no value.
 */
#include "StoreReceipt.h"

#include <openssl/bio.h>
#include <openssl/pem.h>

#include "engine/crypto/Base64.h"

namespace gameserver::StoreReceipt {
namespace {

struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};
struct MdFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;
using MdPtr = std::unique_ptr<EVP_MD_CTX, MdFree>;

// Copies the text out, since the pointer OpenSSL gives belongs to the BIO and dies with it.
std::string BioText(BIO* bio) {
  char* data = nullptr;
  const long n = BIO_get_mem_data(bio, &data);
  return n > 0 && data ? std::string(data, static_cast<size_t>(n)) : std::string();
}

}  // namespace

KeyPtr NewKey() {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
  return KeyPtr(key);
}

std::string PrivatePem(EVP_PKEY* key) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  // No cipher or passphrase is passed, so the PEM holds the private key unencrypted and its
  // secrecy rests on how the caller stores it.
  if (!key || !bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1) return {};
  return BioText(bio.get());
}

std::string PublicPem(EVP_PKEY* key) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  if (!key || !bio || PEM_write_bio_PUBKEY(bio.get(), key) != 1) return {};
  return BioText(bio.get());
}

KeyPtr ReadPrivatePem(const std::string& pem) {
  // This BIO reads straight from `pem` without copying, so the string must outlive it, as it does
  // here.
  BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  return KeyPtr(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

KeyPtr ReadPublicPem(const std::string& pem) {
  BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  return KeyPtr(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

std::string Sign(EVP_PKEY* key, const nlohmann::ordered_json& receipt) {
  const std::string text = receipt.dump();
  MdPtr ctx(EVP_MD_CTX_new());
  size_t length = 0;
  // The digest is null because Ed25519 does its own hashing and takes the message in one call. The
  // first EVP_DigestSign has no buffer and only asks for the signature's length, 64 bytes.
  if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1)
    return {};
  std::string signature(length, '\0');
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1)
    return {};
  signature.resize(length);
  // Base64 has no '.', so the first dot in a token is where the receipt ends.
  return engine::Base64::Encode(text) + "." + engine::Base64::Encode(signature);
}

std::optional<nlohmann::ordered_json> Verify(EVP_PKEY* publicKey, const std::string& token) {
  const size_t dot = token.find('.');
  if (!publicKey || dot == std::string::npos) return std::nullopt;
  std::string text, signature;
  if (!engine::Base64::Decode(std::string_view(token).substr(0, dot), text) ||
      !engine::Base64::Decode(std::string_view(token).substr(dot + 1), signature) || text.empty() || signature.empty())
    return std::nullopt;
  MdPtr ctx(EVP_MD_CTX_new());
  // Only 1 means a match; OpenSSL reports a bad signature as 0 and may report other errors as
  // negative, so testing for non-zero would accept failures.
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, publicKey) != 1 ||
      EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                       reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1)
    return std::nullopt;
  // Parsed only once the signature holds, and from the very bytes that were signed; dumping the
  // JSON again could change them.
  nlohmann::ordered_json receipt = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!receipt.is_object()) return std::nullopt;
  return receipt;
}

}  // namespace gameserver::StoreReceipt
