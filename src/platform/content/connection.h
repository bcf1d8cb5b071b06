#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include <curl/curl.h>

#include "platform/base/bytes.h"
#include "platform/base/c_handle.h"
#include "platform/base/error.h"
#include "platform/content/transfer_options.h"

namespace slipway {

// The server did not answer, or stopped sending, for longer than the options allow.
class TimeoutError : public Error {
 public:
  using Error::Error;
};

// Whether a cache between here and the server may answer without asking it.
enum class Caching { Allowed, Forbidden };

// Fetches over https, http and file, one address at a time, keeping its link to the server open in
// between. One thread at a time may use it.
class Connection {
 public:
  // A stop request ends the running fetch, and every later one, promptly.
  Connection(TransferOptions options, std::stop_token stop);

  // Streams the body at `base`/`path` into `sink`, which never gets more than `maxSize` bytes.
  // Raises an error that names the web address and the cause.
  void Fetch(const std::string& base, const std::string& path, std::int64_t maxSize,
             Caching caching, const ByteSink& sink);

 private:
  struct Transfer;

  // Gives the address that the server redirects to, if it does.
  std::optional<std::string> Request(const std::string& url, std::int64_t maxSize,
                                     const ByteSink& sink);
  CURLcode Perform(Transfer& transfer);

  TransferOptions options;
  std::stop_token stop;
  // When the running fetch first connected, or last had a byte of the body that it wants.
  std::optional<std::chrono::steady_clock::time_point> lastProgress;
  CHandle<curl_slist, curl_slist_free_all> noCacheHeader;
  CHandle<CURLM, curl_multi_cleanup> multi;
  CHandle<CURL, curl_easy_cleanup> easy;
};

}  // namespace slipway
