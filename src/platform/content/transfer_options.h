#pragma once

#include <chrono>
#include <filesystem>

namespace slipway {

struct TransferOptions {
  int parallelTransfers = 8;
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
  // How long a connection may go without delivering a byte of the wanted body.
  std::chrono::milliseconds stallTimeout = std::chrono::seconds(15);
  // A file of certificates to trust in place of the system's, for devices that keep theirs
  // elsewhere.
  std::filesystem::path trustedCertificates;
};

}  // namespace slipway
