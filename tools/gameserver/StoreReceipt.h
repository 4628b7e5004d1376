#pragma once
// The store's receipts. A purchase token is "<Base64 of the receipt>.<Base64 of its signature>": the
// receipt is the compact JSON {"orderId","productId","account","packageName","purchaseTime","test"} the
// store wrote ("test": true for every sale of the stand-in, which charges nobody), signed with the store's Ed25519 private key. Only the store holds that key (StoreSeller); the
// order verification holds the public key and can tell a sold order from a forged or altered one.
#include <openssl/evp.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace gameserver {

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

namespace StoreReceipt {

// A new Ed25519 key pair; null when OpenSSL cannot make one.
KeyPtr NewKey();
// PEM texts of a key: the private key (PKCS#8) or its public half.
std::string PrivatePem(EVP_PKEY* key);
std::string PublicPem(EVP_PKEY* key);
// Reads a PEM key; null for text that holds none.
KeyPtr ReadPrivatePem(const std::string& pem);
KeyPtr ReadPublicPem(const std::string& pem);

// The token of a receipt signed with `key` (empty when signing fails).
std::string Sign(EVP_PKEY* key, const nlohmann::ordered_json& receipt);
// The receipt of a token whose signature `publicKey` accepts; none for anything else.
std::optional<nlohmann::ordered_json> Verify(EVP_PKEY* publicKey, const std::string& token);

}  // namespace StoreReceipt
}  // namespace gameserver
