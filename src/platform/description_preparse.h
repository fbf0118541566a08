#pragma once
// Parses every embedded window description on a helper thread, so that the
// parsing overlaps with the front end's own start (connecting to the display,
// loading plugins) and with the loader building the windows from the
// documents parsed so far. The form loader takes a document from the one
// that is alive, as soon as that document is parsed; without one it parses
// itself. A document is handed out once (moved); a later load of the same
// path parses afresh. A description that fails to parse is not kept: the
// loader's own parse then fails with its usual message. The windows given
// are parsed first, each with its included parts in the order the loader
// reads them, then every other description.
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace cq {

class DescriptionPreparse {
 public:
  explicit DescriptionPreparse(std::vector<std::string_view> windows = {});
  ~DescriptionPreparse();
  DescriptionPreparse(const DescriptionPreparse&) = delete;
  DescriptionPreparse& operator=(const DescriptionPreparse&) = delete;

  // The parsed document of `path` when `text` is that resource's own text;
  // waits for the helper thread while that document is still to come.
  std::optional<nlohmann::json> take(std::string_view path, std::string_view text);

 private:
  void parseAll();
  // Parses one description and adds the embedded parts it includes.
  void parse(std::string_view path, std::vector<std::string_view>& includes);
  bool isDone(std::string_view path);

  const std::vector<std::string_view> windows_;

  std::mutex mutex_;
  std::condition_variable parsed_;
  std::map<std::string, nlohmann::json, std::less<>> documents_;
  // Every description the helper is through with, kept or not.
  std::set<std::string_view> done_;
  bool finished_ = false;
  std::jthread worker_;  // last: joined before the members it fills go away
};

// From the pre-parse that is alive, if any.
std::optional<nlohmann::json> TakePreparsedDescription(std::string_view path, std::string_view text);

}  // namespace cq
