#include "backend/compression_helper.h"

#include "support/engine_test.h"

namespace slipway::test {
namespace {

Bytes Joined(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(CompressionHelperTest, AgreesWithTheGzipCommandInBothDirections) {
  const ScratchFolder folder;
  for (const Bytes& data : {Bytes(), Noise(1), Noise(256 << 10), Noise(900'001), Bytes(3 << 20)}) {
    SCOPED_TRACE(data.size());
    WriteText(folder / "ours.gz", AsText(CompressionHelper::Compress(data)));
    RunCommand(folder.Path(), "gzip -dc ours.gz >plain && gzip -9c plain >theirs.gz");
    EXPECT_TRUE(ReadText(folder / "plain") == AsText(data));
    EXPECT_TRUE(CompressionHelper::Decompress(AsBytes(ReadText(folder / "theirs.gz"))) == data);
  }
}

TEST(CompressionHelperTest, JoinsEveryMember) {
  const Bytes both = Joined(CompressionHelper::Compress(AsBytes("first, ")),
                            CompressionHelper::Compress(AsBytes("second")));
  EXPECT_EQ(AsText(CompressionHelper::Decompress(both)), "first, second");
}

TEST(CompressionHelperTest, RefusesWhatIsNotWholeGzipData) {
  const Bytes good = CompressionHelper::Compress(Noise(100));
  std::vector<Bytes> inputs = {Noise(100), Joined(good, {0x1f}), Joined(good, Noise(20))};
  for (std::size_t length = 0; length < good.size(); ++length) {
    inputs.emplace_back(good.data(), good.data() + length);
  }
  for (const std::size_t damaged : {good.size() / 2, good.size() - 5, good.size() - 1}) {
    inputs.emplace_back(good)[damaged] ^= 0x80;
  }
  for (const Bytes& input : inputs) {
    EXPECT_THAT([&] { CompressionHelper::Decompress(input); }, Raises("gzip")) << input.size();
  }
}

}  // namespace
}  // namespace slipway::test
