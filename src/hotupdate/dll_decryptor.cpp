#include "hotupdate/dll_decryptor.h"

#include <algorithm>
#include <array>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "platform/base/c_handle.h"
#include "platform/engine/build_settings.h"

namespace slipway {
namespace {

constexpr std::size_t kBlockSize = 16;
// OpenSSL counts in ints, so it gets pieces; this size stays in the processor's cache.
constexpr std::size_t kPiece = std::size_t{16} << 10;

void Check(bool succeeded, std::string_view cause) {
  if (succeeded) return;
  ERR_clear_error();
  throw CryptographicError("The module cannot be decrypted: {}.", cause);
}

}  // namespace

ByteView DllDecryptor::key() { return AsBytes(Build::Settings().moduleKey); }

ByteView DllDecryptor::iv() { return AsBytes(Build::Settings().moduleIv); }

Bytes DllDecryptor::DecryptDllToBytes(ByteView encryptedBytes) {
  Check(key().size() == kBlockSize && iv().size() == kBlockSize,
        "the key and the initialisation vector must be 16 bytes each");
  Check(!encryptedBytes.empty() && encryptedBytes.size() % kBlockSize == 0,
        fmt::format("its {} bytes are not one or more whole blocks", encryptedBytes.size()));

  const CHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> cipher(EVP_CIPHER_CTX_new());
  Check(cipher && EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key().data(),
                                     iv().data()) == 1,
        "OpenSSL offers no AES");

  Bytes plain;
  plain.reserve(encryptedBytes.size());
  std::array<std::uint8_t, kPiece + kBlockSize> buffer{};
  int count = 0;
  while (!encryptedBytes.empty()) {
    const auto size = std::min(encryptedBytes.size(), kPiece);
    Check(EVP_DecryptUpdate(cipher.get(), buffer.data(), &count, encryptedBytes.data(),
                            static_cast<int>(size)) == 1,
          "OpenSSL failed");
    plain.insert(plain.end(), buffer.data(), buffer.data() + count);
    encryptedBytes = encryptedBytes.subspan(size);
  }
  Check(EVP_DecryptFinal_ex(cipher.get(), buffer.data(), &count) == 1,
        "it is damaged, or was encrypted with another key");
  plain.insert(plain.end(), buffer.data(), buffer.data() + count);
  return plain;
}

}  // namespace slipway
