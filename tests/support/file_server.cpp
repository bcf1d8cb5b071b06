/*
 * Runs an HTTP or HTTPS server on its own thread for tests of downloading code. Each request is
 * recorded under a mutex, then answered by the override for its path, by the file in the folder,
 * or with 404. Bodies are produced piece by piece after the handler returns, which is what lets a
 * stalled one wait for Resume.
 */
#include "support/file_server.h"

#include <array>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>

#include "platform/base/file.h"

namespace slipway::test {
namespace {

void SendFile(const std::filesystem::path& path, httplib::Response& response) {
  const auto size = file_size(path);
  if (size == 0) return;
  // The provider outlives this function and must be copyable, so the copies share one open file.
  const auto file = std::make_shared<File>(::open(path.c_str(), O_RDONLY), path);
  response.set_content_provider(size, "application/octet-stream",
                                [file](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  std::array<char, 256 << 10> buffer;
                                  // Sends at most 256 KiB a call, and the library asks again from
                                  // the new offset. A failed read or an early end returns false,
                                  // which breaks the response off.
                                  const auto count =
                                      ::pread(file->Descriptor(), buffer.data(), buffer.size(),
                                              static_cast<off_t>(offset));
                                  return count > 0 && sink.write(buffer.data(), count);
                                });
}

}  // namespace

FileServer::FileServer(std::filesystem::path folder, const std::filesystem::path& tlsFolder)
    : folder(std::move(folder)),
      server(tlsFolder.empty()
                 ? std::make_unique<httplib::Server>()
                 : std::make_unique<httplib::SSLServer>((tlsFolder / "cert.pem").c_str(),
                                                        (tlsFolder / "key.pem").c_str())) {
  // Without this, writing to a client that has hung up would end the whole process.
  std::signal(SIGPIPE, SIG_IGN);
  ::setenv("no_proxy", "127.0.0.1", 1);
  // The library takes ownership of the raw pointer. A connection occupies a thread while it is
  // open, so idle or stalled ones need many.
  server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(64).release(); };
  server->set_keep_alive_max_count(100'000);
  server->set_keep_alive_timeout(60);
  server->set_tcp_nodelay(true);
  server->Get("/(.*)", [this](const auto& request, auto& response) { Serve(request, response); });

  // The library's own backlog of 5 makes a burst of connections wait a second for a retry.
  socket_t listening = -1;
  server->set_socket_options([&](socket_t socket) { listening = socket; });
  // Binding runs the callback above, so `listening` is valid only from here on.
  address = fmt::format("{}://127.0.0.1:{}", tlsFolder.empty() ? "http" : "https",
                        server->bind_to_any_port("127.0.0.1"));
  ::listen(listening, SOMAXCONN);

  listener = std::jthread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
}

FileServer::~FileServer() {
  // A stalled body blocks a pool thread; unless it is released first, the listener could not
  // finish and joining it would hang.
  Resume();
  server->stop();
}

void FileServer::Override(const std::string& path, Handler handler) {
  const std::lock_guard lock(mutex);
  overrides[path] = std::move(handler);
}

FileServer::Handler FileServer::Stall(std::string body) {
  return [body = std::move(body), resumed = resumed](httplib::Response& response) {
    response.set_content_provider(
        body.size(), "application/octet-stream",
        [=](std::size_t offset, std::size_t left, httplib::DataSink& sink) {
          // The first call starts at offset 0 and sends half, say 5 of 10 bytes; the second waits,
          // then sends the other 5. Once resumed, later stalls no longer wait.
          if (offset > 0) resumed.wait();
          return sink.write(&body[offset], offset > 0 ? left : left / 2);
        });
  };
}

void FileServer::Resume() {
  // Setting a promise twice throws, and both a test and the destructor may come here.
  std::call_once(resumeOnce, [this] { resume.set_value(); });
}

std::vector<std::string> FileServer::TakeRequests() {
  const std::lock_guard lock(mutex);
  return std::exchange(requests, {});
}

std::size_t FileServer::ConnectionCount() {
  const std::lock_guard lock(mutex);
  return clientPorts.size();
}

void FileServer::Serve(const httplib::Request& request, httplib::Response& response) {
  const std::string path = request.matches[1];
  std::unique_lock lock(mutex);
  requests.push_back(path);
  // Requests on a kept-alive connection share the client's port, so the set counts connections
  // rather than requests.
  clientPorts.insert(request.remote_port);
  // An unknown path gets an empty handler, which counts as no override. The copy lets the handler
  // run without the lock, even if it is replaced meanwhile.
  const Handler handler = overrides[path];
  lock.unlock();

  if (handler) {
    handler(response);
  } else if (is_regular_file(folder / path)) {
    SendFile(folder / path, response);
  } else {
    response.status = 404;
  }
}

}  // namespace slipway::test
