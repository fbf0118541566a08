// Windows built ahead on a helper thread: the program that is handed them
// gets the same windows, bound to the same handlers, and a fault still
// surfaces on its own thread with its own text.
#include "platform/form_prebuild.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/resources.h"
#include "program/program.h"
#include "support/fake_services.h"
#include "support/test_program.h"

namespace cq {
namespace {

// Every window and control after start-up, the loader and the splash run
// through handlers bound from the descriptions: what each shows.
std::vector<std::string> startedWindows(PrebuiltForms* prebuilt = nullptr) {
  // A null prebuilt leaves the program loading every window itself.
  test::StartOptions options;
  options.prebuilt = prebuilt;
  test::TestProgram program(options);
  // The snapshot is taken only after the main window is shown, so it holds what start-up's
  // handlers changed.
  program.showMainWindow();
  std::vector<std::string> shown;
  for (const auto& form : program.program().app().forms()) {
    // std::to_string on a bool gives "0" or "1", here and for the flags below.
    shown.push_back(form->name() + " " + std::to_string(form->visible()));
    for (const Control* c : form->allControls()) {
      const Bounds& b = c->bounds();
      const Font& f = c->font();
      // One line holds everything a window built or bound differently could change: type, caption,
      // flags, bounds, tag, hint, font and colour.
      std::string state = c->name() + " " + c->type() + " [" + c->caption() + "] " + std::to_string(c->visible()) +
                          std::to_string(c->enabled()) + std::to_string(c->tabStop()) + std::to_string(c->handCursor()) +
                          " " + std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.width) +
                          "," + std::to_string(b.height) + " tag " + std::to_string(c->tag()) + " " + c->hint() +
                          " font " + f.name + "/" + std::to_string(f.height) + "/" + std::to_string(f.bold) +
                          std::to_string(f.italic) + std::to_string(f.underline) + "/" + ColorName(f.color) +
                          " colour " + ColorName(c->color());
      // Radio groups add their items and chosen index, and check boxes their checked state, on top
      // of the common line.
      if (const auto* radio = dynamic_cast<const RadioGroup*>(c)) {
        for (const std::string& item : radio->items()) state += " item " + item;
        state += " index " + std::to_string(radio->itemIndex());
      }
      if (const auto* box = dynamic_cast<const CheckBox*>(c)) state += " checked " + std::to_string(box->checked());
      shown.push_back(state);
    }
  }
  return shown;
}

TEST(FormPrebuild, ProgramStartsWithTheSameWindowsWithAndWithout) {
  const auto without = startedWindows();
  // More than seven lines shows that windows were really built before the comparisons are trusted.
  ASSERT_GT(without.size(), 7u);
  const std::vector<std::string_view> windows = WindowDescriptions();
  // The prebuild starts on all of the program's windows; the next call shows that merely existing
  // does not hand them to a program.
  FormPrebuild prebuild(windows);
  EXPECT_EQ(startedWindows(), without) << "a program not handed the prebuild";
  // Passing it in makes the program take each window from the prebuild.
  EXPECT_EQ(startedWindows(&prebuild), without) << "windows taken from the prebuild";
  for (std::string_view path : windows)
    EXPECT_FALSE(prebuild.take(path, resource(path)).has_value()) << path << " was handed out twice";
  // With every window already taken, the loader builds them all and the result still matches.
  EXPECT_EQ(startedWindows(&prebuild), without) << "the same windows built again by the loader";
}

TEST(FormPrebuild, OnlyTheProgramHandedItTakesItsWindows) {
  const std::vector<std::string_view> windows = WindowDescriptions();
  FormPrebuild prebuild(windows);
  // A program not handed the prebuild leaves every window in it.
  startedWindows();
  for (std::string_view path : windows) EXPECT_TRUE(prebuild.take(path, resource(path)).has_value()) << path;
}

TEST(FormPrebuild, StoppedItHandsOutWhatItBuiltAndTheLoaderBuildsTheRest) {
  const auto without = startedWindows();
  // Stopped at once, after a few windows, or after all: never waits for more.
  const std::vector<std::string_view> windows = WindowDescriptions();
  // 0 takes none before stop, 1 the first, and windows.size() all, so stop is tried with nothing,
  // some or everything handed out.
  for (size_t first : {size_t{0}, size_t{1}, windows.size()}) {
    SCOPED_TRACE(first);
    FormPrebuild prebuild(windows);
    // Taken by hand here, these windows are gone when the program asks, so it must build them
    // itself.
    for (size_t i = 0; i < first; ++i) ASSERT_TRUE(prebuild.take(windows[i], resource(windows[i])).has_value());
    prebuild.stop();
    // The program gets the same windows whether each came from the prebuild or from the loader.
    EXPECT_EQ(startedWindows(&prebuild), without);
  }
}

TEST(FormPrebuild, OnlyTheWindowsItBuildsAndTheirEmbeddedText) {
  const std::string_view path = WindowDescriptions().front();
  const std::string_view text = resource(path);
  // Only the first window is asked for.
  FormPrebuild prebuild({path});
  const std::string copy(text);  // same contents, another buffer
  // The same text in another buffer is refused: a take matches the embedded text itself, not equal
  // contents.
  EXPECT_FALSE(prebuild.take(path, copy).has_value());
  // TForm2 is an embedded description but was not in the list given to the constructor.
  EXPECT_FALSE(prebuild.take("forms/TForm2.json", resource("forms/TForm2.json")).has_value()) << "not asked for";
  EXPECT_FALSE(prebuild.take("forms/none.json", text).has_value());
  EXPECT_TRUE(prebuild.take(path, text).has_value()) << "a refused take keeps the window";
}

TEST(FormPrebuild, KeepsNoViewOfTheCallersPaths) {
  // path is a std::string the caller owns and changes after the constructor has run.
  std::string path = "forms/TForm2.json";
  FormPrebuild prebuild({path});
  // The caller's string changes under the prebuild: it keeps its own path.
  path.assign(path.size(), 'x');
  // The take succeeds with the original path even though the caller's string is now all 'x'.
  EXPECT_TRUE(prebuild.take("forms/TForm2.json", resource("forms/TForm2.json")).has_value());
  EXPECT_FALSE(prebuild.take("forms/TForm2.json", resource("forms/TForm2.json")).has_value()) << "once";
}

TEST(FormPrebuild, TheProgramAsksForEveryWindowInTheOrderItIsBuilt) {
  // Records each path asked for and returns nothing, so the program builds every window itself.
  struct Recording final : PrebuiltForms {
    std::vector<std::string> asked;
    std::optional<BuiltForm> take(std::string_view path, std::string_view) override {
      asked.emplace_back(path);
      return std::nullopt;
    }
  } recording;
  test::FakeServices fakes;
  // The empty body runs nothing after start-up, so the record holds only what start-up requests.
  RunProgram(fakes.services(), [](Program&) {}, &recording);
  const std::vector<std::string_view> windows = WindowDescriptions();
  // One request per window, in exactly the order of WindowDescriptions, with no repeats and no
  // extras.
  EXPECT_EQ(recording.asked, std::vector<std::string>(windows.begin(), windows.end()));
}

// The message loading a description gives, with or without a prebuild.
std::string loadFailure(std::string_view path, PrebuiltForms* prebuilt = nullptr) {
  test::FakeServices fakes;
  Application app{fakes.services()};
  const HandlerRegistry handlers;
  try {
    // With prebuilt set, the window may come from the prebuild, and its fault must still be thrown
    // by this call.
    LoadForm(app, path, handlers, prebuilt);
  } catch (const DescriptionError& e) {
    return e.what();
  }
  // "loaded" marks success, so comparing it with a fault message fails visibly.
  return "loaded";
}

TEST(FormPrebuild, AFaultSurfacesOnTheTakersThreadWithTheSameMessage) {
  // A part of a window is no window: it has no name and class. The main
  // window's handlers are missing from an empty registry.
  for (const std::string_view path : {std::string_view("forms/main/frame.json"), std::string_view("forms/TForm1.json")}) {
    // The message from a plain load is the reference.
    const std::string without = loadFailure(path);
    ASSERT_TRUE(without.starts_with(std::string(path) + ": ")) << without;
    FormPrebuild prebuild({path});
    // The load that takes from the prebuild must throw the same text in this thread.
    EXPECT_EQ(loadFailure(path, &prebuild), without) << path;
    // The second load is built afresh and still gives the same text.
    EXPECT_EQ(loadFailure(path, &prebuild), without) << path << ", built afresh";
  }
}

TEST(FormPrebuild, AWindowBuiltApartGetsItsHandlersWhenHandedOverAndRunsThemOnlyThen) {
  test::FakeServices fakes;
  Application app{fakes.services()};
  int shows = 0;
  HandlerRegistry handlers;
  // NotifyEvent wraps the counter as the handler named TFormX.FormShow.
  handlers.add("TFormX.FormShow", NotifyEvent([&shows](Control*) { ++shows; }));

  // BuildFormText takes no application and no registry, so the window is built apart from both.
  BuiltForm built = BuildFormText("test", R"({"name": "FormX", "class": "TFormX", "events": {"OnShow": "TFormX.FormShow"},
                                               "controls": [{"type": "Label", "name": "Label1", "caption": "apart"}]})");
  // finish consumes the built window, hence the move; the application and handlers arrive only
  // now.
  const auto form = std::move(built).finish(app, handlers);
  EXPECT_EQ(&form->app(), &app);
  EXPECT_EQ(form->label("Label1").caption(), "apart");
  // Neither building nor finishing runs an event.
  EXPECT_EQ(shows, 0);
  form->show();
  EXPECT_EQ(shows, 1) << "the handler bound when the window was handed over";

  // A Form constructed directly has no application yet.
  Form apart("FormY", "TFormY");
  // app() throws instead of returning a reference to no application.
  EXPECT_THROW(apart.app(), std::logic_error) << "no application to run an event in yet";
}

}  // namespace
}  // namespace cq
