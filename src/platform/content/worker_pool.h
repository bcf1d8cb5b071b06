#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/content/transfer_options.h"

namespace slipway {

class Connection;

// Runs jobs off the main thread, several at once, lending each a connection. Destroying the pool
// breaks off the running transfers and drops the jobs that are waiting.
class WorkerPool {
 public:
  // Must not raise an error.
  using Job = std::function<void(Connection&)>;

  explicit WorkerPool(const TransferOptions& options);
  ~WorkerPool();

  // Higher priorities go first, and equal ones in the order of submitting.
  void Submit(int priority, Job job);

 private:
  void Work();

  const std::size_t workerLimit;
  std::stop_source stop;
  std::mutex mutex;
  std::condition_variable wanted;
  std::multimap<int, Job, std::greater<>> jobs;
  // A stack, so that one job after another stays on the link that is already open.
  std::vector<std::unique_ptr<Connection>> idleConnections;
  std::vector<std::jthread> workers;  // last, so that they are joined first
};

}  // namespace slipway
