#include "hotupdate/dll_decryptor.h"

#include "support/test_module.h"

namespace slipway::test {
namespace {

TEST(DllDecryptorTest, UndoesTheOpensslCommand) {
  const Build build(TestBuildSettings());
  for (const std::size_t size : {0, 1, 15, 32, 16 << 10, 100'003}) {
    const Bytes plain = Noise(size);
    EXPECT_TRUE(DllDecryptor::DecryptDllToBytes(AsBytes(Encrypted(AsText(plain)))) == plain)
        << size;
  }
}

TEST(DllDecryptorTest, RefusesEmptyRaggedAndBadlyPaddedInput) {
  const Build build(TestBuildSettings());
  const std::string good = Encrypted(std::string(32, 'x'));
  for (const std::size_t size : {0, 17, 32}) {
    EXPECT_THROW(DllDecryptor::DecryptDllToBytes(AsBytes(good).first(size)), CryptographicError)
        << size;
  }
}

TEST(DllDecryptorTest, RefusesAKeyOfTheWrongLength) {
  const Build build({.moduleKey = "short", .moduleIv = std::string(16, 'v')});
  EXPECT_THAT([] { DllDecryptor::DecryptDllToBytes(Bytes(16)); },
              Raises<CryptographicError>("16 bytes each"));
}

}  // namespace
}  // namespace slipway::test
