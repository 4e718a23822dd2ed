#pragma once
// The stored form of a database password in the server profile: the password's bytes in the
// system code page, each rotated by its position and written as two hexadecimal digits.

#include <QString>

namespace ravlinc {

struct SqlPasswordDecoding {
    QString password;
    bool faulted = false;  // a pair was not hexadecimal: the password is the faulted marker
};

// The stored text of `password`. `lossless` tells whether the code page held every character.
QString EncodeSQLSa(const QString &password);
QString EncodeSQLSa(const QString &password, int codePage, bool *lossless = nullptr);

// The password of a stored text; a bad pair is reported in the generator log where the edition
// keeps one.
QString DecodeSQLSa(const QString &stored);
QString DecodeSQLSa(const QString &stored, int codePage);
// The same without writing any log.
SqlPasswordDecoding DecodeSqlPassword(const QString &stored, int codePage);

} // namespace ravlinc
