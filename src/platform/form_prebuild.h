#pragma once
// Builds the program's windows from their descriptions on a helper thread,
// so that reading the descriptions into controls overlaps with the front
// end's own start (connecting to the display, loading plugins). Whoever
// makes it hands it to the loader, which takes each window in the order the
// program creates them and binds its handlers on its own thread; for any
// other text, or a window the helper has not built, the loader builds the
// window itself. A window is handed out once; a description that fails to
// build fails on the taker's thread with the error it would have raised
// there.
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/form_loader.h"

namespace cq {

class FormPrebuild final : public PrebuiltForms {
 public:
  // Embedded window descriptions, built in this order.
  explicit FormPrebuild(std::vector<std::string_view> descriptions);
  // Stops.
  ~FormPrebuild();
  FormPrebuild(const FormPrebuild&) = delete;
  FormPrebuild& operator=(const FormPrebuild&) = delete;

  // Waits while the window is still being built.
  std::optional<BuiltForm> take(std::string_view path, std::string_view text) override;

  // Builds no further window and waits for the one under way; the windows
  // built so far can still be taken.
  void stop();

 private:
  struct Result {
    std::optional<BuiltForm> form;
    std::exception_ptr error;
  };
  void buildAll(const std::stop_token& stop);

  const std::vector<std::string_view> descriptions_;
  std::mutex mutex_;
  std::condition_variable built_;
  std::map<std::string_view, Result> results_;
  std::set<std::string_view> handedOut_;
  bool finished_ = false;
  std::jthread worker_;  // last: stopped and joined before the members it fills go away
};

}  // namespace cq
