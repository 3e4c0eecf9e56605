#pragma once

// A connection to one Firebird database: a plain path opens the file in-process
// (embedded engine), "host:/path" reaches a server. Statements are prepared once per
// connection and kept for reuse.

#include <QString>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Firebird {
class IAttachment;
}

class SqlStatement;
struct ParsedSql;
class Transaction;

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString DatabaseName;
    QString UserName;
    QString Password; // never shown or logged
    QString CharacterSet = QStringLiteral("WIN1250");

    void Connect();
    // Commits every transaction still active, then detaches.
    void Disconnect();
    bool Connected() const { return attachment_ != nullptr; }

    Firebird::IAttachment* Attachment() const;

    // The prepared form of a statement with :Name parameters, reused on later calls
    // (while the kept one has a cursor open, a fresh one is prepared for the caller).
    std::shared_ptr<SqlStatement> Prepare(const QString& sql, Transaction& transaction);
    std::shared_ptr<SqlStatement> Prepare(const ParsedSql& sql, Transaction& transaction);
    // Runs a statement without parameters or result (savepoints and the like).
    void ExecuteImmediate(Transaction& transaction, const char* sql);

    void AddTransaction(Transaction* transaction);
    void RemoveTransaction(Transaction* transaction);

private:
    Firebird::IAttachment* attachment_ = nullptr;
    std::vector<Transaction*> transactions_;
    std::unordered_map<std::string, std::shared_ptr<SqlStatement>> statements_;
};
