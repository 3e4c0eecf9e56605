#pragma once

// A fresh embedded database for one test: a copy of a template created once from
// db/schema.sql, in a temporary folder removed with the object.

#include <QString>
#include <QTemporaryDir>

class TestDatabase {
public:
    TestDatabase();
    const QString& Path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};
