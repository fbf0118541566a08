#pragma once
// Builds a window from its description (resources/forms/*.json): the form's
// own properties, its controls (with included part files) and the event
// bindings. Unknown types, properties, controls or handlers throw
// DescriptionError. Values are set before any handler is bound, so loading
// runs no handler.
#include <memory>
#include <optional>
#include <string_view>

#include "platform/form.h"
#include "platform/handlers.h"

namespace cq {

class FormReader;

// A window with its controls and values, its handlers not bound yet. It is
// built without the application (at start on a helper thread, while the
// front end starts) and finished where the application lives.
class BuiltForm {
 public:
  BuiltForm(BuiltForm&&) noexcept;
  BuiltForm& operator=(BuiltForm&&) noexcept;
  ~BuiltForm();

  // Binds the handlers (a missing one throws DescriptionError) and hands the
  // window to the application.
  std::unique_ptr<Form> finish(Application& app, const HandlerRegistry& handlers) &&;

 private:
  friend BuiltForm BuildFormText(std::string_view where, std::string_view text);
  BuiltForm(std::unique_ptr<Form> form, std::unique_ptr<FormReader> reader);

  std::unique_ptr<Form> form_;
  std::unique_ptr<FormReader> reader_;  // what is left to bind
};

// Reads the description; touches nothing but the window it builds.
BuiltForm BuildFormText(std::string_view where, std::string_view text);

// Windows built before the loader asks for them (at start, while the front
// end connects to the display), handed to the loader by whoever built them.
class PrebuiltForms {
 public:
  // The window built from `text` under `path`, once; nothing when it was not
  // built ahead. Rethrows the fault its build raised.
  virtual std::optional<BuiltForm> take(std::string_view path, std::string_view text) = 0;

 protected:
  ~PrebuiltForms() = default;
};

// The same from description text; includes still name embedded files. A
// window `prebuilt` holds is taken from it and only bound here.
std::unique_ptr<Form> LoadFormText(Application& app, std::string_view where, std::string_view text,
                                   const HandlerRegistry& handlers, PrebuiltForms* prebuilt = nullptr);
std::unique_ptr<Form> LoadForm(Application& app, std::string_view resourcePath, const HandlerRegistry& handlers,
                               PrebuiltForms* prebuilt = nullptr);

}  // namespace cq
