#include "platform/form_prebuild.h"

#include <algorithm>

#include "platform/resources.h"

namespace cq {

FormPrebuild::FormPrebuild(std::vector<std::string_view> descriptions)
    : descriptions_(embeddedPaths(descriptions)), worker_([this](std::stop_token stop) { buildAll(stop); }) {}

FormPrebuild::~FormPrebuild() { stop(); }

void FormPrebuild::stop() {
  worker_.request_stop();
  if (worker_.joinable()) worker_.join();
}

void FormPrebuild::buildAll(const std::stop_token& stop) {
  for (std::string_view path : descriptions_) {
    // A program that ends early does not wait for windows it will not use.
    if (stop.stop_requested()) break;
    try {
      Result result;
      try {
        if (hasResource(path)) result.form.emplace(BuildFormText(path, resource(path)));
      } catch (...) {
        result.error = std::current_exception();
      }
      const std::lock_guard lock(mutex_);
      results_.emplace(path, std::move(result));
    } catch (...) {
      // Out of memory keeping it: the loader builds that window itself.
    }
    built_.notify_all();
  }
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  built_.notify_all();
}

std::optional<BuiltForm> FormPrebuild::take(std::string_view path, std::string_view text) {
  // One of its own windows, named by its own path: the caller's string may go.
  const auto it = std::find(descriptions_.begin(), descriptions_.end(), path);
  if (it == descriptions_.end()) return std::nullopt;
  const std::string_view own = *it;
  // Other text under the same name is built by the caller.
  if (!IsEmbeddedText(own, text)) return std::nullopt;
  std::unique_lock lock(mutex_);
  // Taken before: the loader builds it afresh, without waiting for the rest.
  if (handedOut_.count(own) != 0) return std::nullopt;
  built_.wait(lock, [&] { return finished_ || results_.count(own) != 0; });
  const auto built = results_.find(own);
  if (built == results_.end()) return std::nullopt;
  Result result = std::move(built->second);
  results_.erase(built);
  handedOut_.insert(own);
  lock.unlock();
  if (result.error) std::rethrow_exception(result.error);
  return std::move(result.form);
}

}  // namespace cq
