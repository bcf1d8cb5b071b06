#include "platform/content/worker_pool.h"

#include <algorithm>
#include <utility>

#include "platform/content/connection.h"

namespace slipway {

WorkerPool::WorkerPool(const TransferOptions& options)
    : workerLimit(std::max(options.parallelTransfers, 1)) {
  while (idleConnections.size() < workerLimit) {
    idleConnections.push_back(std::make_unique<Connection>(options, stop.get_token()));
  }
}

WorkerPool::~WorkerPool() {
  const std::lock_guard lock(mutex);
  stop.request_stop();
  wanted.notify_all();
}

void WorkerPool::Submit(int priority, Job job) {
  const std::lock_guard lock(mutex);
  jobs.emplace(priority, std::move(job));
  if (workers.size() < workerLimit) workers.emplace_back([this] { Work(); });
  wanted.notify_one();
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex);
  for (;;) {
    wanted.wait(lock, [this] { return stop.stop_requested() || !jobs.empty(); });
    if (stop.stop_requested()) return;
    const Job job = std::move(jobs.extract(jobs.begin()).mapped());
    auto connection = std::move(idleConnections.back());
    idleConnections.pop_back();

    lock.unlock();
    job(*connection);
    lock.lock();
    idleConnections.push_back(std::move(connection));
  }
}

}  // namespace slipway
