#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"

struct evp_md_ctx_st;

namespace slipway {

// A SHA-256 digest.
struct Digest {
  static Digest Of(ByteView bytes);
  // Nothing unless `hex` is exactly 64 hex digits.
  static std::optional<Digest> FromHex(std::string_view hex);

  // In lower case.
  std::string Hex() const;

  auto operator<=>(const Digest&) const = default;  // NOLINT(modernize-use-nullptr)

  std::array<std::uint8_t, 32> bytes{};
};

// Computes the digest of bytes that arrive in pieces.
class Sha256 {
 public:
  Sha256();

  void Add(ByteView bytes);
  Digest Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
};

}  // namespace slipway
