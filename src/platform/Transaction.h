#pragma once

// A database transaction. Datasets that read through it register themselves; ending the
// transaction (commit or rollback) closes them, as the program's datasets expect.

#include <cstdint>
#include <vector>

namespace Firebird {
class ITransaction;
}

class Database;
class Dataset;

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
    void StartTransaction();
    void Commit();
    void Rollback();

    Firebird::ITransaction* Handle() const;
    // The number the database gave the active transaction: the record version of every
    // row it writes.
    std::int64_t Id() const;

    void AddDataset(Dataset* dataset);
    void RemoveDataset(Dataset* dataset);

private:
    friend class Database;
    void CloseDatasets();
    void Forget(); // the connection went away under the transaction
    void Lost();   // the same, and its datasets close

    Database* database_ = nullptr;
    Firebird::ITransaction* handle_ = nullptr;
    bool readOnly_ = false;
    std::vector<Dataset*> datasets_;
};
