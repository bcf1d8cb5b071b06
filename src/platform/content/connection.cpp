/*
 * Fetches through one libcurl easy handle that a multi handle drives. Fetch follows redirects;
 * each hop is a Request, which sets up a Transfer, lets Perform run it and turns the outcome into
 * a finished body, a next address or an error. While Perform runs, libcurl calls back into the
 * Transfer, which passes wanted bytes to the sink and holds any exception until libcurl has
 * returned. The callbacks and the polling loop share lastProgress, which spans all hops of a
 * fetch, so a redirect does not restart the stall clock.
 */
#include "platform/content/connection.h"

#include <array>
#include <exception>
#include <utility>

namespace slipway {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr long kReceiveBufferSize = 256L << 10;
// The page that comes with a redirect or an error is read, to keep the link, only up to this size.
constexpr std::int64_t kMaxIgnoredBody = 64 << 10;
// The longest single wait, so that the stall check still runs when nothing arrives.
constexpr int kPollIntervalMs = 100;

// The scheme of a well-formed address, in lower case; else the empty text.
std::string SchemeOf(const std::string& url) {
  const CHandle<CURLU, curl_url_cleanup> parsed(curl_url());
  char* scheme = nullptr;
  // c_str() would end at an embedded zero byte, and libcurl would judge only the part before it.
  if (!parsed || url.find('\0') != std::string::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
    return {};
  }
  // curl_url_get allocates the text; the temporary handle frees it after the returned string has
  // copied it.
  return CHandle<char, curl_free>(scheme).get();
}

std::string JoinAddress(const std::string& base, const std::string& path) {
  const std::string scheme = SchemeOf(base);
  // A path added after a query would become part of it: "a?x" and "b" would give "a?x/b".
  const bool takesAPath = base.find_first_of("?#") == std::string::npos;
  if (!takesAPath || (scheme != "https" && scheme != "http" && scheme != "file")) {
    throw Error("the base address {:?} is not the https://, http:// or file:// address of a folder",
                base);
  }
  return base + (base.ends_with('/') ? "" : "/") + path;
}

void CheckRedirect(const std::string& from, const std::string& to) {
  const std::string scheme = SchemeOf(to);
  // Allows http to http and anything to https. A step from https down to http, a file address and
  // one that does not parse, whose scheme is empty, are refused.
  if (scheme == "https" || (scheme == "http" && SchemeOf(from) == "http")) return;
  throw Error("refused a redirect to {:?}", to);
}

template <class Value>
void SetOption(CURL* easy, CURLoption option, Value value) {
  if (const CURLcode code = curl_easy_setopt(easy, option, value)) {
    throw Error("libcurl refused option {}: {}", static_cast<int>(option),
                curl_easy_strerror(code));
  }
}

void Check(CURLMcode code) {
  if (code != CURLM_OK) throw Error("{}", curl_multi_strerror(code));
}

}  // namespace

// One request, with the callbacks that libcurl makes for it.
struct Connection::Transfer {
  Transfer(Connection& connection, std::int64_t maxSize, const ByteSink& sink)
      : connection(connection), maxSize(maxSize), sink(sink) {
    CURL* easy = connection.easy.get();
    SetOption(easy, CURLOPT_ERRORBUFFER, errorText.data());
    SetOption(easy, CURLOPT_PREREQFUNCTION, OnConnected);
    SetOption(easy, CURLOPT_PREREQDATA, this);
    SetOption(easy, CURLOPT_WRITEFUNCTION, OnBody);
    SetOption(easy, CURLOPT_WRITEDATA, this);
    Check(curl_multi_add_handle(connection.multi.get(), easy));
  }
  Transfer(const Transfer&) = delete;
  // Frees the easy handle for the next Transfer; the multi handle keeps the open link. The error
  // buffer is a member of this object, so libcurl must forget it.
  ~Transfer() {
    curl_multi_remove_handle(connection.multi.get(), connection.easy.get());
    curl_easy_setopt(connection.easy.get(), CURLOPT_ERRORBUFFER, nullptr);
  }

  long Status() const {
    long status = 0;
    curl_easy_getinfo(connection.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
  }
  // A file has no status.
  bool IsTheRequestedBody() const { return Status() == 200 || Status() == 0; }

  void Receive(ByteView bytes) {
    if (connection.stop.stop_requested()) throw Error("shutting down");
    received += std::ssize(bytes);
    if (!IsTheRequestedBody()) {
      // Reached for the page of a redirect, since Perform itself raises statuses from 400 up.
      if (received > kMaxIgnoredBody) throw Error("HTTP status {}", Status());
    } else if (received > maxSize) {
      // Thrown before the sink sees the piece that crosses the limit: with 100 allowed and 60
      // received, a piece of 50 makes 110 and is refused whole.
      throw Error("the body is longer than the {} bytes allowed", maxSize);
    } else {
      sink(bytes);
      // Set after the sink returns, so a slow disk does not count as a stalled server. Ignored
      // bodies do not get here and cannot put off the timeout.
      connection.lastProgress = Clock::now();
    }
  }

  static int OnConnected(void* self, char*, char*, int, int) {
    auto& lastProgress = static_cast<Transfer*>(self)->connection.lastProgress;
    // Called once a link is ready, before the request is sent. Only the first hop starts the
    // clock.
    if (!lastProgress) lastProgress = Clock::now();
    return CURL_PREREQFUNC_OK;
  }
  static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    try {
      transfer.Receive(AsBytes({data, size}));
      return size;
    } catch (...) {  // must not unwind through libcurl
      // Request rethrows this in place of libcurl's general write error.
      transfer.failure = std::current_exception();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  Connection& connection;
  const std::int64_t maxSize;
  const ByteSink& sink;
  std::int64_t received = 0;
  std::exception_ptr failure;
  std::array<char, CURL_ERROR_SIZE> errorText{};
};

Connection::Connection(TransferOptions options, std::stop_token stop)
    : options(std::move(options)), stop(std::move(stop)) {
  // A static, so libcurl is set up once however many connections are made, and other threads wait
  // for the first to finish.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi.reset(curl_multi_init());
  easy.reset(curl_easy_init());
  noCacheHeader.reset(curl_slist_append(nullptr, "Cache-Control: no-cache"));
  if (started != CURLE_OK || !multi || !easy || !noCacheHeader)
    throw Error("libcurl could not be started.");

  // Keeps libcurl from using signals for its timeouts, which does not work with several threads.
  SetOption(easy.get(), CURLOPT_NOSIGNAL, 1L);
  SetOption(easy.get(), CURLOPT_QUICK_EXIT, 1L);  // never wait for a hung name lookup
  SetOption(easy.get(), CURLOPT_BUFFERSIZE, kReceiveBufferSize);
  SetOption(easy.get(), CURLOPT_CONNECTTIMEOUT_MS,
            static_cast<long>(this->options.connectTimeout.count()));
  if (!this->options.trustedCertificates.empty()) {
    SetOption(easy.get(), CURLOPT_CAINFO, this->options.trustedCertificates.c_str());
    // Without this, libcurl's default certificate folder would be accepted beside the given file.
    SetOption(easy.get(), CURLOPT_CAPATH, nullptr);
  }
}

void Connection::Fetch(const std::string& base, const std::string& path, std::int64_t maxSize,
                       Caching caching, const ByteSink& sink) {
  std::string url = JoinAddress(base, path);
  // The handle keeps its options between fetches, so the header must be cleared as well as set.
  SetOption(easy.get(), CURLOPT_HTTPHEADER,
            caching == Caching::Forbidden ? noCacheHeader.get() : nullptr);
  lastProgress.reset();
  try {
    // Followed here, not by libcurl, so that each hop is checked against the one before.
    for (int redirects = 0; const auto next = Request(url, maxSize, sink); ++redirects) {
      // Five redirects are followed, which makes six requests; a redirect from the sixth is an
      // error.
      if (redirects == kMaxRedirects) throw Error("too many redirects");
      CheckRedirect(url, *next);
      url = *next;
    }
  } catch (const TimeoutError& error) {
    // Caught first, so that a timeout keeps its type when the address is added. The address is
    // that of the hop that failed.
    throw TimeoutError("{} ({})", error.what(), url);
  } catch (const std::exception& error) {
    throw Error("{} ({})", error.what(), url);
  }
}

std::optional<std::string> Connection::Request(const std::string& url, std::int64_t maxSize,
                                               const ByteSink& sink) {
  SetOption(easy.get(), CURLOPT_URL, url.c_str());
  Transfer transfer(*this, maxSize, sink);
  const CURLcode code = Perform(transfer);
  if (transfer.failure) std::rethrow_exception(transfer.failure);
  if (code != CURLE_OK) {
    const char* text = transfer.errorText[0] ? transfer.errorText.data() : curl_easy_strerror(code);
    if (code == CURLE_OPERATION_TIMEDOUT) throw TimeoutError("{}", text);
    throw Error("{}", text);
  }
  if (transfer.IsTheRequestedBody()) return {};

  char* target = nullptr;
  curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &target);
  // A status such as 204 or 304 also ends here, as it brings neither the body nor a target.
  if (!target) throw Error("HTTP status {}", transfer.Status());
  // libcurl owns the text, so it is copied into the result before the handle is used again.
  return target;
}

CURLcode Connection::Perform(Transfer& transfer) {
  // Ends the wait in curl_multi_poll at once when another thread requests the stop;
  // curl_multi_wakeup may be called from any thread.
  const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
  while (!stop.stop_requested()) {
    int count = 0;
    Check(curl_multi_perform(multi.get(), &count));
    // The rest of an error page is not worth waiting for.
    if (transfer.Status() >= kFirstErrorStatus) throw Error("HTTP status {}", transfer.Status());
    // Only one transfer is in the multi handle, so the first message is its end. Looked for before
    // the stall check, so that a finished transfer is not reported as stalled.
    if (const CURLMsg* end = curl_multi_info_read(multi.get(), &count)) return end->data.result;
    // Empty until the first link is made; before that, the connect timeout applies.
    if (lastProgress && Clock::now() - *lastProgress > options.stallTimeout) {
      throw TimeoutError("no byte arrived for {} s",
                         std::chrono::duration<double>(options.stallTimeout).count());
    }
    Check(curl_multi_poll(multi.get(), nullptr, 0, kPollIntervalMs, nullptr));
  }
  throw Error("shutting down");
}

}  // namespace slipway
