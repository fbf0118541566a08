#pragma once
// The pictures a window's first frame shows, drawn on a helper thread while
// the window's widgets are built on the application's thread. The window
// that asks for them hands them to its picture widgets, which take theirs as
// they paint (waiting for it if it is still being drawn) and draw for
// themselves whatever was not drawn ahead.
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace cq::ui {

struct PictureRequest {
  QByteArray svg;
  QSize size;
  qreal devicePixelRatio = 1;
};

class PicturesAhead {
 public:
  // Starts drawing.
  explicit PicturesAhead(std::vector<PictureRequest> pictures);
  // Stops.
  ~PicturesAhead();
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

  // The picture drawn for this SVG, size and density, once; nothing for one
  // not asked for, or not drawn before the drawing stopped.
  std::optional<QPixmap> take(const QByteArray& svg, QSize size, qreal devicePixelRatio);

  // Draws no further picture and waits for the one under way; those drawn
  // can still be taken.
  void stop();

 private:
  struct Entry {
    PictureRequest request;
    QImage image;
    bool drawn = false;
    bool taken = false;
  };
  void drawAll(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable drawn_;
  std::vector<Entry> entries_;
  bool finished_ = false;
  std::jthread worker_;  // last: stopped and joined before the entries it fills go away
};

}  // namespace cq::ui
