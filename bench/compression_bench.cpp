// 16 MiB through CompressionHelper, against one zlib call into a fresh buffer.

#include <memory>

#define ZLIB_CONST
#include <zlib.h>

#include "backend/compression_helper.h"
#include "platform/base/error.h"
#include "ratio.h"
#include "support/scratch.h"

namespace slipway::bench {
namespace {

// Both the plain data and the output buffer have this size, in either direction. So the compressed
// form has to fit in 16 MiB too, or CallOnce throws.
constexpr uInt kSize = 16 << 20;
// MAX_WBITS is 15; adding 16 makes zlib write and expect a gzip wrapper.
constexpr int kGzip = MAX_WBITS + 16;

void CallOnce(int (*codec)(z_streamp, int), z_stream& stream, const Bytes& input) {
  // Left unset, so that no time goes into zeroing bytes that zlib will overwrite. The allocation
  // itself is timed, since `direct` runs inside Time.
  const auto output = std::make_unique_for_overwrite<Bytef[]>(kSize);
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = output.get();
  stream.avail_out = kSize;
  if (codec(&stream, Z_FINISH) != Z_STREAM_END) throw Error("zlib did not finish");
}

void Compress(benchmark::State& state) {
  const Bytes data = test::Noise(kSize);
  const auto direct = [&] {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzip, 8, Z_DEFAULT_STRATEGY);
    CallOnce(deflate, stream, data);
    deflateEnd(&stream);
  };
  ReportRatio(
      state, [&] { return Time([&] { CompressionHelper::Compress(data); }); },
      [&] { return Time(direct); });
}
BENCHMARK(Compress)->Apply(Rounds<5>);

void Decompress(benchmark::State& state) {
  // Compressed once, ahead of the rounds, so that only decompression is timed.
  const Bytes compressed = CompressionHelper::Compress(test::Noise(kSize));
  const auto direct = [&] {
    z_stream stream{};
    inflateInit2(&stream, kGzip);
    CallOnce(inflate, stream, compressed);
    inflateEnd(&stream);
  };
  ReportRatio(
      state, [&] { return Time([&] { CompressionHelper::Decompress(compressed); }); },
      [&] { return Time(direct); });
}
BENCHMARK(Decompress)->Apply(Rounds<15>);

}  // namespace
}  // namespace slipway::bench
