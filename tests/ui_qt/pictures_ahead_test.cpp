// Pictures drawn ahead on a helper thread are what a picture widget would
// have drawn itself, handed out once, only for the size and density asked,
// and only to the widgets they were handed to.
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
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
    PicturesAhead ahead(requests);
    for (size_t i = 0; i < pictures.size(); ++i) {
      const auto drawn = ahead.take(pictures[i], size, 1.0);
      ASSERT_TRUE(drawn.has_value()) << i;
      const QPixmap onTheSpot = DrawnAfresh(pictures[i], size);
      EXPECT_EQ(drawn->hasAlphaChannel(), onTheSpot.hasAlphaChannel()) << "picture " << i;
      EXPECT_TRUE(drawn->toImage() == onTheSpot.toImage()) << "picture " << i;
      EXPECT_FALSE(ahead.take(pictures[i], size, 1.0).has_value()) << "picture " << i << " handed out twice";
    }
  }
}

TEST(PicturesAhead, OpaqueAndTransparentPicturesKeepTheirPixelsAndFormat) {
  const QSize size(40, 20);
  const QByteArray opaque = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><rect width="40" height="20" fill="#336699"/></svg>)";
  const QByteArray transparent = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><rect width="20" height="20" fill="#336699"/></svg>)";
  PicturesAhead ahead({{opaque, size, 1.0}, {transparent, size, 1.0}});
  for (const QByteArray& svg : {opaque, transparent}) {
    const std::optional<QPixmap> drawn = ahead.take(svg, size, 1.0);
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
  PicturesAhead ahead({{svg, size, 1.0}});
  EXPECT_FALSE(ahead.take(svg, QSize(201, 100), 1.0).has_value());
  EXPECT_FALSE(ahead.take(svg, size, 2.0).has_value());
  EXPECT_FALSE(ahead.take(everyPicture().back(), size, 1.0).has_value());
  EXPECT_TRUE(ahead.take(svg, size, 1.0).has_value()) << "a refused take keeps the picture";
}

TEST(PicturesAhead, StoppedItHandsOutWhatItDrewAndWaitsForNoMore) {
  const std::vector<QByteArray> pictures = everyPicture();
  const QSize size(300, 160);
  // Stopped at once, after the first picture, or after all of them.
  for (size_t first : {size_t{0}, size_t{1}, pictures.size()}) {
    SCOPED_TRACE(first);
    std::vector<PictureRequest> requests;
    for (const QByteArray& svg : pictures) requests.push_back({svg, size, 1.0});
    PicturesAhead ahead(requests);
    for (size_t i = 0; i < first; ++i) ASSERT_TRUE(ahead.take(pictures[i], size, 1.0).has_value());
    ahead.stop();
    for (size_t i = first; i < pictures.size(); ++i) {
      if (const auto picture = ahead.take(pictures[i], size, 1.0)) {
        EXPECT_TRUE(picture->toImage() == DrawnAfresh(pictures[i], size).toImage()) << "picture " << i;
      }
    }
  }
  // Stopped while it draws, by going.
  std::vector<PictureRequest> requests;
  for (const QByteArray& svg : pictures) requests.push_back({svg, size, 1.0});
  { const PicturesAhead ahead(requests); }
}

TEST(PicturesAhead, AWidgetPaintsThePictureItWasHandedOnceAndOthersDrawTheirOwn) {
  // No text: drawn alike on any thread.
  const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><circle cx="20" cy="10" r="9" fill="#336699"/></svg>)";
  const QSize size(120, 80);
  auto ahead = std::make_shared<PicturesAhead>(std::vector<PictureRequest>{{svg, size, 1.0}, {svg, size, 1.0}});

  SvgImageWidget handed;
  handed.resize(size);
  handed.setSvg(svg);
  handed.takeNextPictureFrom(ahead);
  SvgImageWidget other;
  other.resize(size);
  other.setSvg(svg);
  const QImage expected = other.grab().toImage();
  EXPECT_TRUE(handed.grab().toImage() == expected);
  handed.takeNextPictureFrom(ahead);
  handed.resize(size + QSize(1, 0));
  handed.resize(size);  // its own drawing kept: a repaint takes nothing
  handed.grab();

  EXPECT_TRUE(ahead->take(svg, size, 1.0).has_value()) << "one of the two left";
  EXPECT_FALSE(ahead->take(svg, size, 1.0).has_value()) << "the handed widget took only one";
  // A widget handed pictures that are gone draws its own.
  SvgImageWidget late;
  late.resize(size);
  late.setSvg(svg);
  late.takeNextPictureFrom(ahead);
  ahead.reset();
  EXPECT_TRUE(late.grab().toImage() == expected);
}

}  // namespace
}  // namespace cq::ui
