// Pictures drawn ahead on a helper thread are what a picture widget would
// have drawn itself, handed out once and only for the size and density asked.
#include <QImage>
#include <gtest/gtest.h>

#include <string_view>
#include <thread>
#include <vector>

#include "platform/resources.h"
#include "ui_qt/widgets/pictures_ahead.h"
#include "ui_qt/widgets/widgets.h"

namespace cq::ui {
namespace {

std::vector<QByteArray> everyPicture() {
  std::vector<QByteArray> pictures;
  for (const auto& [path, data] : embeddedResources())
    if (path.starts_with("pictures/") && path.ends_with(".svg"))
      pictures.push_back(QByteArray(data.data(), static_cast<qsizetype>(data.size())));
  return pictures;
}

// A picture drawn on the spot as at a start, in a thread whose fonts have
// drawn nothing yet: what a thread drew before changes how its text glyphs
// are cached and placed, by a few levels here and there.
QPixmap DrawnAfresh(const QByteArray& svg, QSize size) {
  QImage image;
  std::thread([&] { image = RenderSvgImage(svg, size, 1.0); }).join();
  return QPixmap::fromImage(std::move(image));
}

TEST(PicturesAhead, EveryPictureDrawnAheadIsTheOneDrawnOnTheSpot) {
  const std::vector<QByteArray> pictures = everyPicture();
  ASSERT_GT(pictures.size(), 10u);
  // A wide box and a tall one: the picture is centred in either.
  for (const QSize size : {QSize(300, 160), QSize(120, 200)}) {
    std::vector<PictureRequest> requests;
    for (const QByteArray& svg : pictures) requests.push_back({svg, size, 1.0});
    const PicturesAhead ahead(requests);
    for (size_t i = 0; i < pictures.size(); ++i) {
      const auto drawn = PicturesAhead::take(pictures[i], size, 1.0);
      ASSERT_TRUE(drawn.has_value()) << i;
      const QPixmap onTheSpot = DrawnAfresh(pictures[i], size);
      EXPECT_EQ(drawn->hasAlphaChannel(), onTheSpot.hasAlphaChannel()) << "picture " << i;
      EXPECT_TRUE(drawn->toImage() == onTheSpot.toImage()) << "picture " << i;
      EXPECT_FALSE(PicturesAhead::take(pictures[i], size, 1.0).has_value()) << "picture " << i << " handed out twice";
    }
  }
}

TEST(PicturesAhead, OpaqueAndTransparentPicturesKeepTheirPixelsAndFormat) {
  const QSize size(40, 20);
  const QByteArray opaque = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><rect width="40" height="20" fill="#336699"/></svg>)";
  const QByteArray transparent = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><rect width="20" height="20" fill="#336699"/></svg>)";
  const PicturesAhead ahead({{opaque, size, 1.0}, {transparent, size, 1.0}});
  for (const QByteArray& svg : {opaque, transparent}) {
    const std::optional<QPixmap> drawn = PicturesAhead::take(svg, size, 1.0);
    ASSERT_TRUE(drawn.has_value());
    const QPixmap onTheSpot = RenderSvg(svg, size, 1.0);
    EXPECT_EQ(drawn->hasAlphaChannel(), onTheSpot.hasAlphaChannel()) << svg.constData();
    EXPECT_TRUE(drawn->toImage() == onTheSpot.toImage()) << svg.constData();
  }
  EXPECT_FALSE(RenderSvg(opaque, size, 1.0).hasAlphaChannel());
  EXPECT_TRUE(RenderSvg(transparent, size, 1.0).hasAlphaChannel());
}

TEST(PicturesAhead, OnlyForTheSizeAndDensityAsked) {
  const QByteArray svg = everyPicture().front();
  const QSize size(200, 100);
  const PicturesAhead ahead({{svg, size, 1.0}});
  EXPECT_FALSE(PicturesAhead::take(svg, QSize(201, 100), 1.0).has_value());
  EXPECT_FALSE(PicturesAhead::take(svg, size, 2.0).has_value());
  EXPECT_FALSE(PicturesAhead::take(everyPicture().back(), size, 1.0).has_value());
  EXPECT_TRUE(PicturesAhead::take(svg, size, 1.0).has_value()) << "a refused take keeps the picture";
}

TEST(PicturesAhead, NoneAfterTheyAreGone) {
  const QByteArray svg = everyPicture().front();
  { const PicturesAhead ahead({{svg, QSize(50, 50), 1.0}}); }
  EXPECT_FALSE(PicturesAhead::take(svg, QSize(50, 50), 1.0).has_value());
}

}  // namespace
}  // namespace cq::ui
