#pragma once

#include "platform/base/bytes.h"
#include "platform/base/error.h"

namespace slipway {

class CryptographicError : public Error {
 public:
  using Error::Error;
};

// Decrypts the game-code module with the build's key and initialisation vector.
class DllDecryptor {
 public:
  DllDecryptor() = delete;

  // AES-128-CBC with PKCS #7 padding, and no header. Raises CryptographicError for input that is
  // empty, not in whole blocks or badly padded. Success proves nothing about the result: only the
  // digest check does.
  static Bytes DecryptDllToBytes(ByteView encryptedBytes);

 private:
  static ByteView key();
  static ByteView iv();
};

}  // namespace slipway
