/*
 * Gives the current time and date as the system locale writes them; the time uses the long format
 * with its zone field removed.
 */
#include "ui_qt/services/qt_clock.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace cq::ui {

QString LongTimeFormatWithoutZone(const QString& format) {
  QString out;
  bool quoted = false;
  for (QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    // Only an unquoted t is the zone; quoted text stays literal.
    if (!quoted && c == u't') continue;
    out += c;
  }
  // For "h:mm:ss t", simplified drops the trailing space that is left behind.
  return out.simplified();
}

std::string QtClock::timeText() {
  const QLocale locale = QLocale::system();
  return locale.toString(QTime::currentTime(), LongTimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)))
      .toStdString();
}

std::string QtClock::dateText() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

}  // namespace cq::ui
