#include "platform/base/sha256.h"

#include <charconv>

#include <openssl/evp.h>

#include "platform/base/error.h"

namespace slipway {
namespace {

void Check(bool succeeded) {
  if (!succeeded) throw Error("OpenSSL could not compute a SHA-256 digest.");
}

}  // namespace

Digest Digest::Of(ByteView bytes) {
  Sha256 hash;
  hash.Add(bytes);
  return hash.Finish();
}

std::optional<Digest> Digest::FromHex(std::string_view hex) {
  Digest digest;
  if (hex.size() != 2 * digest.bytes.size()) return {};
  const char* next = hex.data();
  for (auto& byte : digest.bytes) {
    if (std::from_chars(next, next + 2, byte, 16).ptr != next + 2) return {};
    next += 2;
  }
  return digest;
}

std::string Digest::Hex() const { return fmt::format("{:02x}", fmt::join(bytes, "")); }

Sha256::Sha256() : context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  Check(context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1);
}

void Sha256::Add(ByteView bytes) {
  Check(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) == 1);
}

Digest Sha256::Finish() {
  Digest digest;
  Check(EVP_DigestFinal_ex(context.get(), digest.bytes.data(), nullptr) == 1);
  return digest;
}

}  // namespace slipway
