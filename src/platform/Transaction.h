#pragma once

// A database transaction. Datasets that read through it register themselves; ending the
// transaction (commit or rollback) closes them, as the program's datasets expect.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Firebird {
class ITransaction;
}

class Database;
class Dataset;
class DbError;

class Transaction {
public:
    explicit Transaction(Database* database = nullptr);
    // A transaction still active when its owner goes is committed, as at disconnection.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void SetDefaultDatabase(Database* database);
    Database* DefaultDatabase() const { return database_; }

    bool InTransaction() const { return handle_ != nullptr; }
    // A read-only transaction costs the database next to nothing to start and end (no
    // write of the transaction inventory), so look-ups and loads use one. Takes effect
    // at the next start.
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool ReadOnly() const { return readOnly_; }
    // Begins the transaction; a connection found lost since the last action is attached
    // again first.
    void StartTransaction();
    // Ends the transaction, keeping what it wrote. A commit of a transaction that wrote
    // something, cut off once sent (CommitUnknown), leaves it unknown whether the changes
    // are stored.
    void Commit();
    void Rollback();
    // How many times the transaction has been begun: a unit of work that must run in one
    // transaction tells by it whether its transaction was begun again under it (after a
    // lost connection).
    std::uint64_t Starts() const { return starts_; }
    // A transaction that wrote nothing, ended by a lost connection, begun again after the
    // connection was attached again, as every action of the program finds it open.
    void ResumeLost();

    Firebird::ITransaction* Handle() const;
    // The number the database gave the active transaction: the record version of every
    // row it writes. Asked once per transaction.
    std::int64_t Id() const;

    void AddDataset(Dataset* dataset);
    void RemoveDataset(Dataset* dataset);

    // A statement that writes ran in the active transaction. Such a transaction lost with
    // its connection is never begun again behind its owner's back: what it wrote is gone,
    // and its owner must hear so.
    void MarkWritten() { written_ = true; }

    // Writes kept back to be sent together: `deferred(true)` sends them before any other
    // statement of the transaction runs and before its commit, so every statement and the
    // commit find them written; `deferred(false)` forgets them when the transaction ends
    // otherwise (a rollback, a lost connection). One at a time.
    void Defer(std::function<void(bool write)> deferred) { deferred_ = std::move(deferred); }
    bool Deferring() const { return bool(deferred_); }
    // Sends what is kept back now; a failure is the failure of the statement that needed it.
    void WriteDeferred() {
        if (deferred_)
            std::exchange(deferred_, nullptr)(true);
    }

private:
    friend class Database;
    void CloseDatasets();
    void Forget(); // the connection went away under the transaction
    // The same, and its datasets close; those that were showing rows in a transaction
    // that wrote nothing are kept to be read again once the connection is back.
    void Lost();
    // After attaching again: the datasets kept by Lost are opened again in a new
    // transaction, each on the row it was on. One that fails stays closed.
    void ReopenLost();
    DbError NotActive() const;
    void DropDeferred() {
        if (deferred_)
            std::exchange(deferred_, nullptr)(false);
    }

    Database* database_ = nullptr;
    Firebird::ITransaction* handle_ = nullptr;
    bool readOnly_ = false;
    bool written_ = false;
    bool lost_ = false;           // ended by a lost connection, not begun again since
    mutable std::int64_t id_ = 0; // the active transaction's number once asked
    std::uint64_t starts_ = 0;
    std::vector<Dataset*> datasets_;
    std::vector<std::pair<Dataset*, int>> reopen_; // dataset and its current row
    std::function<void(bool)> deferred_;
};
