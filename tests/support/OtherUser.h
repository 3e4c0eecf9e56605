#pragma once

// Another user of the same database: a connection of its own with one transaction that
// stays open until the test commits or rolls it back (rolled back when left open).

#include "platform/Database.h"
#include "platform/Query.h"
#include "platform/Transaction.h"
#include "support/TestDatabase.h"

#include <QString>

class OtherUser {
public:
    explicit OtherUser(const TestDatabase& database) {
        db_.DatabaseName = database.Path();
        db_.UserName = database.User();
        db_.Password = database.Password();
        db_.Connect();
        tr_.StartTransaction();
    }
    ~OtherUser() {
        if (tr_.InTransaction())
            tr_.Rollback();
    }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    // One statement with the row's id as its :ID parameter.
    void Run(const QString& sql, int id) {
        Query q(&db_, &tr_);
        q.SetSQL({sql});
        q.ParamByName(QStringLiteral("ID")) = FieldValue(id);
        q.ExecSQL();
    }
    void Commit() {
        tr_.Commit();
        tr_.StartTransaction();
    }
    void Rollback() {
        tr_.Rollback();
        tr_.StartTransaction();
    }

private:
    Database db_;
    Transaction tr_{&db_};
};
