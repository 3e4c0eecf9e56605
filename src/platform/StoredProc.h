#pragma once

// A stored procedure executed for its output parameters.

#include "FieldValue.h"

#include <QString>
#include <vector>

class Database;
class Transaction;

class StoredProc {
public:
    StoredProc(Database* database, Transaction* transaction)
        : database_(database), transaction_(transaction) {}

    QString StoredProcName;

    void SetTransaction(Transaction* transaction) { transaction_ = transaction; }
    Transaction* GetTransaction() const { return transaction_; }

    // Runs EXECUTE PROCEDURE in the transaction (which must be active).
    void ExecProc();
    // An output parameter of the last execution.
    FieldValue ParamByName(const QString& name) const;

private:
    Database* database_;
    Transaction* transaction_;
    std::vector<std::pair<QString, FieldValue>> outputs_;
};
