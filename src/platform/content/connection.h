#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include <curl/curl.h>

#include "platform/base/bytes.h"
#include "platform/base/c_handle.h"
#include "platform/content/transfer_options.h"

namespace slipway {

// Fetches over https, http and file, one address at a time, keeping its link to the server open in
// between. One thread at a time may use it.
class Connection {
 public:
  // A stop request ends the running fetch, and every later one, promptly.
  Connection(TransferOptions options, std::stop_token stop);

  // Streams the body at `base`/`path` into `sink`, which never gets more than `maxSize` bytes.
  // Raises an error that names the web address and the cause.
  void Fetch(const std::string& base, const std::string& path, std::int64_t maxSize,
             const ByteSink& sink);

 private:
  struct Transfer;

  // Gives the address that the server redirects to, if it does.
  std::optional<std::string> Request(const std::string& url, std::int64_t maxSize,
                                     const ByteSink& sink);
  CURLcode Perform(Transfer& transfer);

  TransferOptions options;
  std::stop_token stop;
  CHandle<CURLM, curl_multi_cleanup> multi;
  CHandle<CURL, curl_easy_cleanup> easy;
};

}  // namespace slipway
