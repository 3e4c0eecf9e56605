#pragma once

// A fresh database for one test: a copy of a template created once from db/schema.sql, in
// a temporary folder removed with the object. It opens in-process (embedded engine), or,
// placed on the Firebird server the test environment names, through that server as an
// office shares one database.

#include <QString>
#include <QTemporaryDir>
#include <string>

class TestDatabase {
public:
    // Where a test runs its database.
    enum class Where { Embedded, Server };

    TestDatabase();
    // The name to connect to: a file path, or host:/path once placed on the server.
    const QString& Path() const { return path_; }
    const QString& User() const { return user_; }
    const QString& Password() const { return password_; }

    // Moves the database onto the server named in EWIDAR_TEST_SERVER (user and password in
    // EWIDAR_TEST_SERVER_USER and EWIDAR_TEST_SERVER_PASSWORD); false when none is named.
    bool PlaceOnServer();
    // Why a test on the server cannot run here; empty when it can.
    static QString ServerMissing();

private:
    QTemporaryDir dir_;
    QString path_;
    QString user_ = QStringLiteral("SYSDBA");
    QString password_;
};

// The parameter name of a test run in both places ("Embedded", "Server").
std::string WhereName(TestDatabase::Where where);

// The script that creates a database (scripts/create-db.sh) and the schema it runs
// (db/schema.sql). Their paths are compiled into this support library alone, so that no
// test unit carries a path of the checkout it was built in.
QString CreateDbScript();
QString SchemaFile();
