// The licence document the build writes beside the program: Help > EULA
// opens it, and it says what the program is, its version, its licence and
// where the full text is, then holds the full texts and the notices.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "qt_test_support.h"
#include "ui_qt/services/shell_target.h"
#include "windows/about_version.h"

namespace cq::ui {
namespace {

// Path of the built program, given by the build as a compile definition; every check of the
// document looks in the folder around it.
const QString kProgram = QStringLiteral(CIRQUET_PROGRAM_FILE);

// Ends with a slash, so appending "EULA.pdf" gives the document's path. The Help > EULA check
// compares the shell's recorded working folder with this exact string, slash included.
QString programFolder() { return QFileInfo(kProgram).absolutePath() + QLatin1Char('/'); }

QByteArray contents(const QString& path) {
  QFile f(path);
  // An unreadable or missing file yields an empty array, so the checks fail on their first
  // startsWith instead of stopping the run.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares the whole text, mnemonic ampersand included, so callers pass "&Help" rather than
// "Help". Returns the first match, or nullptr, which the callers' ASSERT_NE stops on before any
// use.
QAction* actionCalled(const QList<QAction*>& actions, const QString& text) {
  for (QAction* a : actions)
    if (a->text() == text) return a;
  return nullptr;
}

TEST(LicenceDocument, HelpEulaOpensThePdfBesideTheProgram) {
  test::ProgramWithViews p;
  // The fake process reports kProgram as its own path, so the program looks for the document
  // beside that file.
  p.fakes.process.path = kProgram.toStdString();
  p.program().showMainWindow();
  // The click below goes to a point of the bar's geometry, which only means something once the
  // window is shown.
  ASSERT_TRUE(test::WaitUntilOnScreen(p.view()));

  // The user opens the Help menu on the bar and clicks its EULA item.
  QMenuBar* bar = p.view().menuBar();
  ASSERT_NE(bar, nullptr);
  QAction* help = actionCalled(bar->actions(), QStringLiteral("&Help"));
  ASSERT_NE(help, nullptr);
  test::ClickAt(bar, bar->actionGeometry(help).center());
  QMenu* menu = help->menu();
  // The popup opens asynchronously after the click; it gets up to two seconds to appear before its
  // items are clicked.
  ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
  QAction* eula = actionCalled(menu->actions(), QStringLiteral("&EULA"));
  ASSERT_NE(eula, nullptr);
  test::ClickAt(menu, menu->actionGeometry(eula).center());

  const std::string folder = programFolder().toStdString();
  // The fake shell records each open as a (file, working folder) pair. Exactly one pair is
  // allowed: the document beside the program, with the program's folder as the working folder.
  ASSERT_EQ(p.fakes.shell.opened, (std::vector<std::pair<std::string, std::string>>{{folder + "EULA.pdf", folder}}));
  const QString path = QString::fromStdString(p.fakes.shell.opened.front().first);
  // The "%PDF-" header shows a real PDF is at that path. A missing file reads as empty and fails
  // here.
  EXPECT_TRUE(contents(path).startsWith("%PDF-")) << path.toStdString();
  // The desktop's shell opens that very file.
  const ShellTarget target = ResolveShellTarget(path, programFolder(), FindOnPath, programFolder());
  EXPECT_EQ(target.kind, ShellTarget::Kind::Url);
  EXPECT_EQ(target.url, QUrl::fromLocalFile(path));
}

// The document's text as a reader copies it out, one entry per page.
QStringList pagesOfText(const QString& pdf) {
  QProcess reader;
  // "-" sends pdftotext's text to standard output, UTF-8 encoded, with a form feed after each
  // page.
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  // If pdftotext times out after 30 seconds, fails to start or exits non-zero, a failure is
  // recorded and the list is empty. The fixture's size assertions then stop the dependent tests.
  if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext (Debian package poppler-utils) could not read " << pdf.toStdString();
    return {};
  }
  QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
  // Splitting "A\fB\f" gives "A", "B" and a blank entry; dropping the blank tail leaves one entry
  // per page.
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

QStringList wordsOf(const QString& text) {
  // Compiled once. Splitting on whitespace runs and skipping empties lets the PDF's line wrapping
  // and the source file's layout compare equal.
  static const QRegularExpression space(QStringLiteral("\\s+"));
  return text.split(space, Qt::SkipEmptyParts);
}

// Where text's words start in words, in the same order and with nothing
// between them; -1 when they are not there whole. Words are compared with
// their punctuation.
qsizetype findWords(const QStringList& words, const QString& text) {
  const QStringList wanted = wordsOf(text);
  // Finds the first place where the whole run of wanted words occurs in a row. For example, words
  // a b c and text "b c" give 1.
  const auto at = std::search(words.begin(), words.end(), wanted.begin(), wanted.end());
  // An empty search would match at the start, so empty text is reported as -1 instead.
  return wanted.isEmpty() || at == words.end() ? -1 : at - words.begin();
}

// Reads a build-given file as UTF-8. An unreadable file gives empty text, which findWords turns
// into -1.
QString fileText(const char* path) { return QString::fromUtf8(contents(QString::fromUtf8(path))); }

class LicenceDocumentText : public ::testing::Test {
 protected:
  // The PDF is converted once for the whole suite and shared by its tests. It is freed in
  // TearDownTestSuite.
  static void SetUpTestSuite() { pages_ = new QStringList(pagesOfText(programFolder() + "EULA.pdf")); }
  static void TearDownTestSuite() {
    delete pages_;
    pages_ = nullptr;
  }
  static const QStringList& pages() { return *pages_; }
  // Pages are joined with a newline so a word at the end of one page and one at the start of the
  // next stay separate. A text that runs over several pages can then match as one run.
  static QStringList allWords() { return wordsOf(pages().join(QLatin1Char('\n'))); }

 private:
  static QStringList* pages_;
};
QStringList* LicenceDocumentText::pages_ = nullptr;

TEST_F(LicenceDocumentText, FirstPageSaysWhatVersionUnderWhichLicenceAndWhereItsTextIs) {
  // At least two pages are needed, because page two must hold the full licence.
  ASSERT_GT(pages().size(), 1);
  const QStringList first = wordsOf(pages().front());
  // Each phrase must appear on page one as an unbroken run of words, punctuation included. The
  // version line is the one the About box shows.
  for (const QString& said : {
           QStringLiteral("Cirquet End-User Licence Agreement"),
           QStringLiteral("Quillonex PCB Design, Inc."),
           QString::fromStdString(AboutVersionLine()),
           QStringLiteral("desktop engineering calculator for printed-circuit-board designers:"),
           QStringLiteral("GNU General Public License as published by the Free Software Foundation, either "
                          "version 3 of the License, or (at your option) any later version."),
           QStringLiteral("WITHOUT ANY WARRANTY;"),
           QStringLiteral("follows from page 2 of this document."),
           QStringLiteral("the file LICENSE of Cirquet's source code,"),
           QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"),
           QStringLiteral("under \"Third-party notices\"."),
       })
    EXPECT_GE(findWords(first, said), 0) << "not on the first page: " << said.toStdString();
  // The full text is not squeezed onto the first page.
  EXPECT_LT(findWords(first, QStringLiteral("TERMS AND CONDITIONS")), 0);
}

TEST_F(LicenceDocumentText, PageTwoStartsTheLicencesFullText) {
  ASSERT_GT(pages().size(), 1);
  const QString licence = fileText(CIRQUET_LICENCE_FILE);
  // Confirms the licence file begins at its title, so matching all of its words checks the text
  // from the title onward.
  ASSERT_TRUE(licence.startsWith(QStringLiteral("                    GNU GENERAL PUBLIC LICENSE")));
  // Position 0 means page two begins with the title; merely containing it somewhere would not
  // pass.
  EXPECT_EQ(findWords(wordsOf(pages()[1]), QStringLiteral("GNU GENERAL PUBLIC LICENSE Version 3, 29 June 2007")), 0);
  // Word for word, from the title to "<https://www.gnu.org/licenses/why-not-lgpl.html>.".
  EXPECT_GE(findWords(allWords(), licence), 0);
}

TEST_F(LicenceDocumentText, NoticesFollowTheLicenceWithEachLicenceInFull) {
  const QStringList words = allWords();
  // Both positions index the word list of the whole document. The notices heading must come after
  // the start of the licence.
  const qsizetype licence = findWords(words, fileText(CIRQUET_LICENCE_FILE));
  const qsizetype notices = findWords(words, QStringLiteral("Third-party notices Qt 6"));
  ASSERT_GE(licence, 0);
  EXPECT_GT(notices, licence);
  struct Notice {
    QString what;
    QString text;
  };
  for (const Notice& n : {
           Notice{"Qt", QStringLiteral("Qt 6 libraries Qt Core, Qt GUI, Qt Widgets, Qt SVG and Qt Print Support, "
                                       "Copyright (C) The Qt Company Ltd. and other contributors,")},
           Notice{"LGPL-3", fileText(CIRQUET_LGPL_FILE)},
           Notice{"nlohmann-json", QStringLiteral("Copyright (c) 2013-2022 Niels Lohmann")},
           Notice{"MIT", QStringLiteral("Permission is hereby granted, free of charge, to any person obtaining a copy "
                                        "of this software and associated documentation files (the \"Software\"), to deal")},
           Notice{"DejaVu fonts", fileText(CIRQUET_DEJAVU_COPYRIGHT_FILE)},
       })
    EXPECT_GT(findWords(words, n.text), notices) << n.what.toStdString();
}

// Viewers find every object where the cross-reference table says it is, and
// the file ends as a finished PDF does.
TEST(LicenceDocument, IsAWellFormedPdf) {
  const QByteArray pdf = contents(programFolder() + "EULA.pdf");
  // QString::fromLatin1 maps each byte to one character, so match offsets below are also byte
  // offsets into pdf.
  ASSERT_TRUE(pdf.startsWith("%PDF-1."));
  // The file must end exactly with startxref, the table's byte offset, and %%EOF, each followed by
  // a newline; a space after the number is allowed.
  const QRegularExpressionMatch end =
      QRegularExpression(QStringLiteral("startxref\\n(\\d+) ?\\n%%EOF\\n$")).match(QString::fromLatin1(pdf));
  ASSERT_TRUE(end.hasMatch());
  const qsizetype xref = end.captured(1).toLongLong();
  // The recorded offset must land on the "xref" keyword itself.
  ASSERT_EQ(pdf.mid(xref, 4), "xref");
  const QString table = QString::fromLatin1(pdf.mid(xref));
  int object = 0;
  // Only in-use entries (10-digit offset, generation 0, "n") match; free entries are skipped. The
  // in-use entries are numbered 1, 2, 3 in table order.
  auto entries = QRegularExpression(QStringLiteral("(\\d{10}) 00000 n ")).globalMatch(table);
  while (entries.hasNext()) {
    const qsizetype offset = entries.next().captured(1).toLongLong();
    ++object;
    const QByteArray header = QByteArray::number(object) + " 0 obj";
    // The k-th in-use entry's offset must start "k 0 obj". For example, a third entry of
    // 0000000123 needs "3 0 obj" at byte 123.
    EXPECT_EQ(pdf.mid(offset, header.size()), header) << "object " << object;
  }
  // If the pattern reads no entries, object stays 0 and fails here instead of passing with nothing
  // checked.
  EXPECT_GE(object, 10);
}

}  // namespace
}  // namespace cq::ui
