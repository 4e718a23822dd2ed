#pragma once
// Where the application server keeps its data: "sqlite:PATH" or "postgresql://user:password@host:port/name".

#include <QString>

#include <optional>

namespace ravlinc::reportcounter {

struct DatabaseAddress {
    enum class Kind { Sqlite, Postgresql };

    Kind kind = Kind::Sqlite;
    QString path;      // SQLite file
    // The SQLite VFS registered under this name opens the file instead of the default one;
    // only tests name one, to see what the disk keeps. Never part of the text form.
    QString vfs;
    QString host;      // PostgreSQL
    int port = 5432;
    QString name;
    QString user;
    QString password;

    // Nothing for a text that names neither form.
    static std::optional<DatabaseAddress> parse(const QString &text);
    // The text form, with the password left out.
    QString display() const;
};

} // namespace ravlinc::reportcounter
