#pragma once

#include "platform/base/bytes.h"

namespace slipway {

// gzip, wholly in memory. Any thread may call it.
class CompressionHelper {
 public:
  CompressionHelper() = delete;

  // One gzip member at the default level.
  static Bytes Compress(ByteView data);

  // The contents of every member, joined. Raises an error for input that is empty, cut short,
  // damaged or followed by anything other than gzip data.
  static Bytes Decompress(ByteView compressedData);
};

}  // namespace slipway
