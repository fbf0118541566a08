#include "ui_qt/widgets/pictures_ahead.h"

#include <algorithm>

#include "ui_qt/fonts/embedded_fonts.h"
#include "ui_qt/widgets/widgets.h"

namespace cq::ui {

namespace {

// A picture without a transparent pixel is marked opaque here, on the
// drawing thread: made a pixmap, it then takes the opaque format as it
// would have, without the program's thread looking at every pixel for it.
void MarkOpaque(QImage& image) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied) return;
  const int width = image.width();
  const int height = image.height();
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x)
      if (qAlpha(line[x]) != 255) return;
  }
  image.reinterpretAsFormat(QImage::Format_RGB32);
}

}  // namespace

PicturesAhead::PicturesAhead(std::vector<PictureRequest> pictures) {
  for (PictureRequest& p : pictures) entries_.push_back({std::move(p), {}, false, false});
  worker_ = std::jthread([this](std::stop_token stop) { drawAll(stop); });
}

PicturesAhead::~PicturesAhead() { stop(); }

void PicturesAhead::stop() {
  worker_.request_stop();
  if (worker_.joinable()) worker_.join();
}

void PicturesAhead::drawAll(const std::stop_token& stop) {
  // The pictures' texts name the carried faces.
  RegisterEmbeddedFaces();
  for (size_t i = 0; i < entries_.size() && !stop.stop_requested(); ++i) {
    const PictureRequest& r = entries_[i].request;  // never changed once the thread runs
    QImage image = RenderSvgImage(r.svg, r.size, r.devicePixelRatio);
    MarkOpaque(image);
    {
      const std::lock_guard lock(mutex_);
      entries_[i].image = std::move(image);
      entries_[i].drawn = true;
    }
    drawn_.notify_all();
  }
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  drawn_.notify_all();
}

std::optional<QPixmap> PicturesAhead::take(const QByteArray& svg, QSize size, qreal devicePixelRatio) {
  std::unique_lock lock(mutex_);
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.taken && e.request.size == size && e.request.devicePixelRatio == devicePixelRatio && e.request.svg == svg;
  });
  if (it == entries_.end()) return std::nullopt;
  drawn_.wait(lock, [&] { return it->drawn || finished_; });
  if (!it->drawn) return std::nullopt;
  it->taken = true;
  QImage image = std::move(it->image);
  lock.unlock();
  if (image.isNull()) return QPixmap();
  return QPixmap::fromImage(std::move(image));
}

}  // namespace cq::ui
