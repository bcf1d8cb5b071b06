// 32 MiB through DecryptDllToBytes, against one OpenSSL call into a fresh buffer.

#include <memory>

#include <openssl/evp.h>

#include "hotupdate/dll_decryptor.h"
#include "platform/base/c_handle.h"
#include "ratio.h"
#include "support/scratch.h"
#include "support/test_build.h"

namespace slipway::bench {
namespace {

// The order matters: EVP_CipherInit takes 0 for decryption and 1 for encryption.
enum Direction { kDecrypt, kEncrypt };

// `output` needs room for one block more than `input`.
void CallOnce(Direction direction, const Bytes& input, std::uint8_t* output) {
  const CHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> cipher(EVP_CIPHER_CTX_new());
  int count = 0;
  EVP_CipherInit(cipher.get(), EVP_aes_128_cbc(), AsBytes(Build::Settings().moduleKey).data(),
                 AsBytes(Build::Settings().moduleIv).data(), direction);
  EVP_CipherUpdate(cipher.get(), output, &count, input.data(), static_cast<int>(input.size()));
  // The final block goes after the `count` bytes already written. `output + count` is worked out
  // before the call, which then reuses `count` for that block's length.
  if (EVP_CipherFinal(cipher.get(), output + count, &count) != 1) throw Error("OpenSSL failed");
}

void Decrypt(benchmark::State& state) {
  const Build build(test::TestBuildSettings());
  const Bytes plain = test::Noise(32 << 20);
  // Padding adds a full block when the input is a multiple of 16. So 33554432 bytes become exactly
  // 33554448, and nothing needs trimming.
  Bytes encrypted(plain.size() + 16);
  CallOnce(kEncrypt, plain, encrypted.data());

  const auto direct = [&] {
    // The buffer lives until the end of this statement, so allocating and freeing it are both
    // timed.
    CallOnce(kDecrypt, encrypted,
             std::make_unique_for_overwrite<std::uint8_t[]>(encrypted.size() + 16).get());
  };
  ReportRatio(
      state, [&] { return Time([&] { DllDecryptor::DecryptDllToBytes(encrypted); }); },
      [&] { return Time(direct); });
}
BENCHMARK(Decrypt)->Apply(Rounds<31>);

}  // namespace
}  // namespace slipway::bench
