// Characters the carried faces lack are drawn from the machine's fonts.
// The machine here offers a CJK face, a Devanagari one and a DejaVu face
// the program does not carry, from a folder of the build: "中" must show as
// a glyph, not as the box a private-use character shows, which no font has.
// The tests' own font configuration keeps holding no fonts; only the
// system's configuration, read when a text needs it, offers the faces.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRect>
#include <QtGlobal>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "one_field_view.h"
#include "program_fixture.h"
#include "qt_test_support.h"
#include "ui_qt/fonts/embedded_fonts.h"
#include "ui_qt/fonts/system_glyphs.h"
#include "ui_qt/services/message_box.h"
#include "ui_qt/view/form_view.h"

namespace cq::ui {
namespace {

const QString kHan = QStringLiteral("\u4E2D");
// Marks of no one script ("common"), which Qt draws with the font of the
// text around them: the first only the CJK face has, the second only the
// Devanagari one.
const QString kPostalMark = QStringLiteral("\u3012");
const QString kDanda = QStringLiteral("\u0964");
const QString kNoFontHas = QStringLiteral("\uE000");

// The system's font configuration, as fontconfig reads it, is one of a
// temporary folder: the fallback faces, and a cache folder fontconfig
// writes the first time the configuration is read.
class SystemGlyphsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QFile conf(folder_.filePath("fonts.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?><fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>")
                   .arg(QStringLiteral(CIRQUET_TEST_FALLBACK_FONT_DIR), cacheFolder())
                   .toUtf8());
    conf.close();
    saved_ = qgetenv("FONTCONFIG_FILE");
    qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
  }
  void TearDown() override { qputenv("FONTCONFIG_FILE", saved_); }

  QString cacheFolder() const { return folder_.filePath("cache"); }
  bool systemFontsRead() const { return !QDir(cacheFolder()).isEmpty(); }

 private:
  QTemporaryDir folder_;
  QByteArray saved_;
};

// The program's windows, and texts the carried faces draw whatever their
// script, or that no font is meant to draw, leave the system's fonts
// unread: the start stays as fast as without them. Each test starts with
// the system's configuration unread (application_per_test.cpp).
TEST_F(SystemGlyphsTest, TextsTheCarriedFacesDrawReadNoSystemFonts) {
  test::ProgramWithViews p;
  p.form().show();
  ASSERT_TRUE(test::WaitUntilOnScreen(p.view()));
  for (const char* text : {"Onderdonk\u2019s Equation: 20 \u00B0C", "\u03A9 \u00B5m \u2264 \u2248 \u2460",
                           "'1\uFFFD2'", "\uE000 \U000F0000", "tab\there\nline\r\n", "\u200B\u00AD"})
    ProvideGlyphs(QString::fromUtf8(text));
  EXPECT_FALSE(systemFontsRead());
  ProvideGlyphs(kHan);
  EXPECT_TRUE(systemFontsRead()) << "the check above would hold whether or not the fonts are read";
}

// A face of a carried family that the program does not carry stays out,
// though it alone draws the character: with it, the family's texts would
// show otherwise than the layout was measured with.
TEST_F(SystemGlyphsTest, NoSystemFaceJoinsACarriedFamily) {
  const QFont monospace = EmbeddedFont(QStringLiteral("monospace"));
  const QString face = QFontInfo(monospace).styleName();
  ProvideGlyphs(QString::fromUcs4(U"\U0001D670"));  // only DejaVu Sans Mono's upright face has it
  // The system's fonts were within reach: the CJK face of the same folder
  // joins.
  ProvideGlyphs(kHan);
  ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Droid Sans Fallback")));
  EXPECT_EQ(QFontInfo(monospace).styleName(), face);
  EXPECT_FALSE(QFontDatabase::styles(QStringLiteral("DejaVu Sans Mono")).contains(QStringLiteral("Book")));
}

// A text's pixels, and the same place's without the text: the ink is
// where they differ.
struct Drawing {
  QImage drawn;
  QImage without;
  bool ink(int x, int y) const { return qAbs(qGray(drawn.pixel(x, y)) - qGray(without.pixel(x, y))) > 64; }
  QRect inkBounds() const {
    QRect bounds;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        if (ink(x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
  }
  // The missing-glyph box: a rectangle's outline, nothing inside. A glyph
  // has ink inside its bounds, or leaves a side of them open.
  bool isBox() const {
    const QRect r = inkBounds();
    if (r.width() < 3 || r.height() < 3) return false;
    for (int x = r.left() + 1; x < r.right(); ++x)
      if (!ink(x, r.top()) || !ink(x, r.bottom())) return false;
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
      if (!ink(r.left(), y) || !ink(r.right(), y)) return false;
      for (int x = r.left() + 1; x < r.right(); ++x)
        if (ink(x, y)) return false;
    }
    return true;
  }
};

void ExpectAGlyph(const Drawing& character, const Drawing& noFontHas) {
  ASSERT_TRUE(noFontHas.isBox()) << "the box as this test knows it";
  EXPECT_FALSE(character.inkBounds().isEmpty());
  EXPECT_FALSE(character.isBox());
}

// A field on screen, drawn as the user sees it: polished, and without the
// blinking cursor.
struct ShownField {
  ShownField() {
    EXPECT_TRUE(test::WaitUntilOnScreen(*shown.view));
    shown.field->grab();
  }
  QImage pixels() {
    shown.field->clearFocus();
    return shown.field->grab().toImage();
  }
  test::OneFieldView shown{100};
};

using Entry = std::function<void(test::OneFieldView&, const QString&)>;

void SetByTheModel(test::OneFieldView& shown, const QString& text) { shown.edit.setText(text.toStdString()); }

// Keys that carry the characters, over the field's old text: the field
// lays the text out before the model has it.
void Typed(test::OneFieldView& shown, const QString& text) {
  shown.edit.setText("10");
  shown.field->setFocus();
  shown.field->selectAll();
  test::TypeKeys(shown.field, text);
}

Drawing FieldShowing(const QString& text, const Entry& enter) {
  const auto showing = [](const QString& shown, const Entry& how) {
    ShownField field;
    how(field.shown, shown);
    return field.pixels();
  };
  const QImage without = showing({}, SetByTheModel);
  return {showing(text, enter), without};
}

// Each lookup of its own: the first text that needs the system's fonts.
TEST_F(SystemGlyphsTest, ATypedCharacterShowsInTheField) {
  ExpectAGlyph(FieldShowing(kHan, Typed), FieldShowing(kNoFontHas, Typed));
}

TEST_F(SystemGlyphsTest, ACharacterSetByTheModelShowsInTheField) {
  ExpectAGlyph(FieldShowing(kHan, SetByTheModel), FieldShowing(kNoFontHas, SetByTheModel));
}

TEST_F(SystemGlyphsTest, ACharacterTypedIntoAMemoShows) {
  const auto typed = [](const QString& text) {
    test::SmallForm model;
    model.form.create<Memo>("Memo1").setBounds({10, 10, 100, 40});
    FormView view(model.form);
    model.form.show();
    EXPECT_TRUE(test::WaitUntilOnScreen(view));
    auto* memo = view.widget<QPlainTextEdit>("Memo1");
    const QImage without = memo->grab().toImage();
    memo->setFocus();
    test::TypeKeys(memo, text);
    memo->clearFocus();
    return Drawing{memo->grab().toImage(), without};
  };
  ExpectAGlyph(typed(kHan), typed(kNoFontHas));
}

// A message of the character alone, whose ink is the character's.
Drawing MessageShowing(const QString& text) {
  QImage drawn;
  test::OnNextBox(
      [&drawn](QMessageBox& box) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) drawn = label->grab().toImage();
      },
      QMessageBox::Ok);
  RunMessageBox(QMessageBox::Critical, "Cirquet", text.toStdString(), QMessageBox::Ok);
  QImage without(drawn.size(), drawn.format());
  without.fill(drawn.isNull() ? 0 : drawn.pixel(0, 0));
  return {drawn, without};
}

TEST_F(SystemGlyphsTest, ACharacterInAMessageShows) { ExpectAGlyph(MessageShowing(kHan), MessageShowing(kNoFontHas)); }

// A status bar notice of the character alone (one that names a file does
// so in the bar's hint panel).
Drawing NoticeShowing(const QString& text) {
  test::SmallForm model;
  StatusBar& bar = model.form.create<StatusBar>("StatusBar1");
  bar.setBounds({0, 270, 400, 20});
  bar.setAutoHint(true);
  bar.setPanels({StatusPanel{}});
  FormView view(model.form);
  model.form.show();
  EXPECT_TRUE(test::WaitUntilOnScreen(view));
  auto* shown = view.widget<QWidget>("StatusBar1");
  const QImage without = shown->grab().toImage();
  view.showStatusNotice(text);
  return {shown->grab().toImage(), without};
}

TEST_F(SystemGlyphsTest, ACharacterInANoticeShows) { ExpectAGlyph(NoticeShowing(kHan), NoticeShowing(kNoFontHas)); }

// A font added for a later text reaches a font that drew texts since the
// one before was added: here the field's, whose fallback fonts Qt lists
// once, at the first character it lacks.
TEST_F(SystemGlyphsTest, AFontAddedLaterShowsInAFieldThatShowedOthers) {
  ShownField field;
  const QImage without = field.pixels();
  const auto showing = [&field, &without](const QString& text) {
    SetByTheModel(field.shown, text);
    return Drawing{field.pixels(), without};
  };
  const Drawing box = showing(kNoFontHas);
  ExpectAGlyph(showing(kPostalMark), box);
  ExpectAGlyph(showing(kDanda), showing(kNoFontHas));
}

}  // namespace
}  // namespace cq::ui
