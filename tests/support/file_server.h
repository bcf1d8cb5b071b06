#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace slipway::test {

// Serves a folder on loopback, records what is asked for, and misbehaves on request.
class FileServer {
 public:
  using Handler = std::function<void(httplib::Response&)>;

  // With `tlsFolder`, it speaks HTTPS with the cert.pem and key.pem found there.
  explicit FileServer(std::filesystem::path folder, const std::filesystem::path& tlsFolder = {});
  ~FileServer();

  const std::string& Address() const { return address; }

  // Answers `path` through `handler`; an empty one brings the file back.
  void Override(const std::string& path, Handler handler);

  // Sends the first half of `body` and then nothing, until Resume or the server's end.
  Handler Stall(std::string body);
  void Resume();

  // The paths asked for since the last take.
  std::vector<std::string> TakeRequests();
  std::size_t ConnectionCount();

 private:
  void Serve(const httplib::Request& request, httplib::Response& response);

  std::filesystem::path folder;
  std::unique_ptr<httplib::Server> server;
  std::string address;
  std::once_flag resumeOnce;
  std::promise<void> resume;
  std::shared_future<void> resumed = resume.get_future();

  std::mutex mutex;
  std::map<std::string, Handler> overrides;
  std::vector<std::string> requests;
  std::set<int> clientPorts;

  std::jthread listener;
};

}  // namespace slipway::test
