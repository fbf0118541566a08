#include "platform/description_preparse.h"

#include <atomic>

#include "platform/resources.h"

namespace cq {

namespace {

std::atomic<DescriptionPreparse*> active{nullptr};

bool isDescription(std::string_view path) { return path.starts_with("forms/") && path.ends_with(".json"); }

}  // namespace

DescriptionPreparse::DescriptionPreparse(std::vector<std::string_view> windows)
    : windows_(embeddedPaths(windows)), worker_([this] { parseAll(); }) {
  DescriptionPreparse* none = nullptr;
  // Only one at a time: a second one simply goes unused.
  active.compare_exchange_strong(none, this);
}

DescriptionPreparse::~DescriptionPreparse() {
  DescriptionPreparse* self = this;
  active.compare_exchange_strong(self, nullptr);
}

void DescriptionPreparse::parse(std::string_view path, std::vector<std::string_view>& includes) {
  // Faults are reported by the loader's own parse, on its thread.
  nlohmann::json doc = nlohmann::json::parse(resource(path), nullptr, false);
  if (doc.is_object() && doc.contains("include") && doc["include"].is_array())
    for (const auto& include : doc["include"])
      if (include.is_string())
        if (auto embedded = embeddedPath(include.get_ref<const std::string&>())) includes.push_back(*embedded);
  const std::lock_guard lock(mutex_);
  if (!doc.is_discarded()) documents_.emplace(std::string(path), std::move(doc));
  done_.insert(path);
}

void DescriptionPreparse::parseAll() {
  try {
    // Depth first, each document before its parts: the order of reading.
    std::vector<std::string_view> pending(windows_.rbegin(), windows_.rend());
    while (!pending.empty()) {
      const std::string_view path = pending.back();
      pending.pop_back();
      std::vector<std::string_view> includes;
      if (isDescription(path) && hasResource(path) && !isDone(path)) parse(path, includes);
      parsed_.notify_all();
      pending.insert(pending.end(), includes.rbegin(), includes.rend());
    }
    for (const auto& [path, text] : embeddedResources()) {
      if (!isDescription(path) || isDone(path)) continue;
      std::vector<std::string_view> includes;
      parse(path, includes);
      parsed_.notify_all();
    }
  } catch (...) {
    // Out of memory: whatever is missing is parsed by the loader.
  }
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  parsed_.notify_all();
}

bool DescriptionPreparse::isDone(std::string_view path) {
  const std::lock_guard lock(mutex_);
  return done_.count(path) != 0;
}

std::optional<nlohmann::json> DescriptionPreparse::take(std::string_view path, std::string_view text) {
  // Other text under the same name is parsed by the caller.
  if (!isDescription(path) || !IsEmbeddedText(path, text)) return std::nullopt;
  std::unique_lock lock(mutex_);
  parsed_.wait(lock, [&] { return finished_ || done_.count(path) != 0; });
  const auto it = documents_.find(path);
  if (it == documents_.end()) return std::nullopt;
  std::optional<nlohmann::json> doc(std::move(it->second));
  documents_.erase(it);
  return doc;
}

std::optional<nlohmann::json> TakePreparsedDescription(std::string_view path, std::string_view text) {
  DescriptionPreparse* preparse = active.load();
  if (preparse == nullptr) return std::nullopt;
  return preparse->take(path, text);
}

}  // namespace cq
