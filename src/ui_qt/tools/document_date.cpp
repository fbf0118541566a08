/*
 * Gives the licence document's date from the environment or from the release date, and writes it
 * into a written PDF without moving any byte after it.
 */
#include "ui_qt/tools/document_date.h"

namespace cq::ui {

QDateTime DocumentDate(const QString& releaseDate, QString& error) {
  if (qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH")) {
    const QString text = qEnvironmentVariable("SOURCE_DATE_EPOCH");
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    // An empty, non-numeric or negative value is refused rather than read as 0.
    if (!ok || seconds < 0) {
      error = QStringLiteral("SOURCE_DATE_EPOCH is not a count of seconds: \"%1\"").arg(text);
      return {};
    }
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
  }
  const QDateTime release = QDateTime::fromString(releaseDate, Qt::RFC2822Date);
  if (!release.isValid()) error = QStringLiteral("not a date: \"%1\"").arg(releaseDate);
  return release;
}

bool SetPdfCreationDate(QByteArray& pdf, const QDateTime& date) {
  static const QByteArray kEntry = "/CreationDate (D:";
  const QByteArray utc = date.toUTC().toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1() + 'Z';
  const qsizetype at = pdf.indexOf(kEntry);
  if (at < 0) return false;
  const qsizetype from = at + kEntry.size();
  // The old date must end right at the next ')': 14 digits and 'Z' make 15 bytes.
  if (pdf.indexOf(')', from) - from != utc.size()) return false;
  pdf.replace(from, utc.size(), utc);
  return true;
}

}  // namespace cq::ui
