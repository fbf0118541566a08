#pragma once
// The date the licence document carries, the same for every build of the
// same source. Qt's PDF writer dates a file when it writes it and has no
// setting for that, so the date is changed in the written file.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace cq::ui {

// SOURCE_DATE_EPOCH (seconds since 1970, UTC) when the environment sets
// it, else the release date (RFC 2822, as the package's changelog gives
// it). Invalid, with the reason in `error`, when either cannot be read.
QDateTime DocumentDate(const QString& releaseDate, QString& error);

// Writes `date` in UTC over the date of the file's "/CreationDate (D:...)"
// entry in as many bytes, so that every offset the cross-reference table
// holds stays true. False when the file has no such entry or its date is
// written in another length (a local time's offset, not "Z").
bool SetPdfCreationDate(QByteArray& pdf, const QDateTime& date);

}  // namespace cq::ui
