#include "backend/compression_helper.h"

#include <algorithm>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/base/c_handle.h"
#include "platform/base/error.h"

namespace slipway {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;

// zlib counts in 32 bits, so it gets its input and its room for output in pieces.
constexpr std::size_t kPiece = std::size_t{256} << 10;

// Runs deflate or inflate once, taking from the front of `input` and appending to `output`.
int Step(int (*codec)(z_streamp, int), z_stream& stream, int flush, ByteView& input,
         Bytes& output) {
  const std::size_t offered = std::min(input.size(), kPiece);
  const std::size_t filled = output.size();
  const std::size_t spare = output.capacity() - filled;
  const std::size_t room = std::min(spare ? spare : filled + 1, kPiece);
  output.resize(filled + room);
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(offered);
  stream.next_out = &output[filled];
  stream.avail_out = static_cast<uInt>(room);

  const int status = codec(&stream, flush);
  input = input.subspan(offered - stream.avail_in);
  output.resize(output.size() - stream.avail_out);
  return status;
}

void Check(int status, const z_stream& stream) {
  if (status == Z_OK || status == Z_STREAM_END) return;
  if (status == Z_BUF_ERROR) throw Error("gzip: the data ends too early.");
  throw Error("gzip: {}.", stream.msg ? stream.msg : zError(status));
}

// The length that the trailer claims. Damaged data may claim anything, so only a modest ratio is
// believed; beyond it the output simply grows.
std::size_t LikelyLength(ByteView compressed) {
  constexpr std::size_t kBelievedRatio = 16;
  if (compressed.size() < 4) return 0;
  std::size_t claimed = 0;
  for (std::size_t i = 1; i <= 4; ++i) claimed = claimed << 8 | compressed[compressed.size() - i];
  return std::min(claimed, compressed.size() * kBelievedRatio);
}

}  // namespace

Bytes CompressionHelper::Compress(ByteView data) {
  z_stream stream{};
  Check(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits,
                     kDefaultMemoryLevel, Z_DEFAULT_STRATEGY),
        stream);
  const CHandle<z_stream, deflateEnd> closer(&stream);

  Bytes compressed;
  compressed.reserve(deflateBound(&stream, data.size()));
  for (int status = Z_OK; status != Z_STREAM_END;) {
    status = Step(deflate, stream, data.size() > kPiece ? Z_NO_FLUSH : Z_FINISH, data, compressed);
    Check(status, stream);
  }
  compressed.shrink_to_fit();
  return compressed;
}

Bytes CompressionHelper::Decompress(ByteView compressedData) {
  z_stream stream{};
  Check(inflateInit2(&stream, kGzipWindowBits), stream);
  const CHandle<z_stream, inflateEnd> closer(&stream);

  Bytes data;
  data.reserve(LikelyLength(compressedData) + 1);  // one spare, so the trailer forces no growth
  for (;;) {
    const int status = Step(inflate, stream, Z_NO_FLUSH, compressedData, data);
    Check(status, stream);
    if (status != Z_STREAM_END) continue;
    if (compressedData.empty()) return data;
    Check(inflateReset(&stream), stream);
  }
}

}  // namespace slipway
