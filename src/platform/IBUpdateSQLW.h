#pragma once

// An update object: the modify, insert and delete statements through which a dataset's
// posted changes reach the database. Its statements run in UpdateTransaction when one
// is set (committed after each statement when AutoCommit is on), otherwise in the
// dataset's own transaction. A change that does not touch exactly one row is undone
// and fails with "Update Failed"; a failed change is never committed.

#include "DbError.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class Query;
class Transaction;

enum class UpdateKind { Modify = 0, Insert = 1, Delete = 2 };

// "Update Failed": a modify or delete through an update object touched no row, or
// several. No row means the row's key is no longer in the table: someone else deleted it.
class UpdateFailed : public DbError {
public:
    explicit UpdateFailed(std::uint64_t rows)
        : DbError(UpdateFailedText, {}, UpdateFailedMessage), rows_(rows) {}
    bool RowGone() const { return rows_ == 0; }

private:
    std::uint64_t rows_;
};

class TIBUpdateSQLW {
public:
    TIBUpdateSQLW();
    ~TIBUpdateSQLW();
    TIBUpdateSQLW(const TIBUpdateSQLW&) = delete;
    TIBUpdateSQLW& operator=(const TIBUpdateSQLW&) = delete;

    bool AutoCommit = true;

    void SetUpdateTransaction(Transaction* transaction);
    Transaction* UpdateTransaction() const { return updateTransaction_; }

    // The dataset whose fields fill the parameters (":NAME" the current value,
    // ":OLD_NAME" the value before the edit).
    void SetDataSet(Query* dataset) { dataset_ = dataset; }
    Query* DataSet() const { return dataset_; }

    void SetModifySQL(const QStringList& lines) { SQLChanged(UpdateKind::Modify, lines); }
    void SetInsertSQL(const QStringList& lines) { SQLChanged(UpdateKind::Insert, lines); }
    void SetDeleteSQL(const QStringList& lines) { SQLChanged(UpdateKind::Delete, lines); }
    const QStringList& SQL(UpdateKind kind) const { return sql_[std::size_t(kind)]; }

    // The statement of one kind of change, made on first use.
    Query& GetQuery(UpdateKind kind);
    // Fills the statement's parameters from the dataset's fields.
    void SetParams(UpdateKind kind);
    // SetParams, then ExecSQL.
    void Apply(UpdateKind kind);
    void ExecSQL(UpdateKind kind);

    // How many statements have run, successful or not: lets a caller see that a change
    // was written or skipped.
    std::uint64_t Executed() const { return executed_; }

private:
    void SQLChanged(UpdateKind kind, const QStringList& lines);
    void BindQuery(Query& query);
    Transaction* RunTransaction() const;

    Query* dataset_ = nullptr;
    Transaction* updateTransaction_ = nullptr;
    std::array<QStringList, 3> sql_;
    std::array<std::unique_ptr<Query>, 3> queries_;
    std::uint64_t executed_ = 0;
};
