#pragma once
// Builds the program's windows from their descriptions on a helper thread,
// so that reading the descriptions into controls overlaps with the front
// end's own start (connecting to the display, loading plugins). The form
// loader takes a window from the prebuild that is alive, in the order the
// program creates them, and binds its handlers on its own thread; without
// one, or for any other text, it builds the window itself. A window is
// handed out once; a description that fails to build fails on the taker's
// thread with the same error it would have raised there. It reads the
// documents of a DescriptionPreparse when one is alive, so it is made after
// that one and goes before it.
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

class FormPrebuild {
 public:
  // Embedded window descriptions, built in this order.
  explicit FormPrebuild(std::vector<std::string_view> descriptions);
  ~FormPrebuild();
  FormPrebuild(const FormPrebuild&) = delete;
  FormPrebuild& operator=(const FormPrebuild&) = delete;

  // The built window of `path` when `text` is that resource's own text;
  // waits while it is still being built. Rethrows the build's error.
  std::optional<BuiltForm> take(std::string_view path, std::string_view text);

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
  std::jthread worker_;  // last: joined before the members it fills go away
};

// From the prebuild that is alive, if any.
std::optional<BuiltForm> TakePrebuiltForm(std::string_view path, std::string_view text);

}  // namespace cq
