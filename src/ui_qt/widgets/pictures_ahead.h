#pragma once
// The pictures a window's first frame shows, drawn on a helper thread while
// the window's widgets are built on the application's thread. A picture
// widget takes its picture as it paints (waiting for it if it is still being
// drawn) and draws for itself whatever was not drawn ahead.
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
  // Starts drawing; the window that asks holds it until its first frame.
  explicit PicturesAhead(std::vector<PictureRequest> pictures);
  // Waits for the drawing to end.
  ~PicturesAhead();
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

  // The picture drawn ahead for this SVG, size and density, once; from any
  // PicturesAhead alive.
  static std::optional<QPixmap> take(const QByteArray& svg, QSize size, qreal devicePixelRatio);

 private:
  struct Entry {
    PictureRequest request;
    QImage image;
    bool drawn = false;
    bool taken = false;
  };
  void drawAll();
  std::optional<QPixmap> takeOwn(const QByteArray& svg, QSize size, qreal devicePixelRatio);

  std::mutex mutex_;
  std::condition_variable drawn_;
  std::vector<Entry> entries_;
  std::jthread worker_;  // last: joined before the entries it fills go away
};

}  // namespace cq::ui
