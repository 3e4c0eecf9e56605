#pragma once

// A connection to one Firebird database: a plain path opens the file in-process
// (embedded engine), "host:/path" reaches a server. Statements are prepared once per
// connection and kept for reuse.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Firebird {
class IAttachment;
}

class DbError;
class SqlStatement;
struct ParsedSql;
class Transaction;

// True when a call failed because the connection to the database is gone (the engine's
// codes of a broken network connection or a shut-down attachment).
bool ConnectionLost(const DbError& error);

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

    // A lost connection (a server restart, a network break) comes back at the next action:
    // once any call has failed for a lost connection, the next action on a connection
    // checks that it still answers, and one that does not is dropped (its transactions end
    // unfinished, their datasets close) and attached again. While the server stays away
    // the action fails with a message saying so, and the next one tries again.
    void EnsureConnected();
    // Run when a lost connection is about to be dropped (its datasets still hold their
    // rows) and once it has been attached again: what the program keeps open reopens.
    std::function<void()> BeforeReconnect, AfterReconnect;

    Firebird::IAttachment* Attachment();
    // Stops the statement running on this connection in another thread: it fails as
    // cancelled. Nothing happens when none is running.
    void CancelRunning();

    // The prepared form of a statement with :Name parameters, reused on later calls (never
    // one kept from a connection lost since: the connection is attached again first). A text
    // keeps up to two prepared forms: a query reading on through one cursor may run the
    // same text afresh through the other. While both have a cursor open, a fresh one serves
    // the caller once.
    std::shared_ptr<SqlStatement> Prepare(const QString& sql, Transaction& transaction);
    std::shared_ptr<SqlStatement> Prepare(const ParsedSql& sql, Transaction& transaction);
    // Runs a statement without parameters or result (savepoints and the like).
    void ExecuteImmediate(Transaction& transaction, const char* sql);

    void AddTransaction(Transaction* transaction);
    void RemoveTransaction(Transaction* transaction);

private:
    void Attach();
    Firebird::IAttachment* AttachOnce();
    void DropLostConnection();
    std::shared_ptr<SqlStatement> PrepareNew(const ParsedSql& parsed, Transaction& transaction);

    Firebird::IAttachment* attachment_ = nullptr;
    bool lost_ = false;               // the connection was lost and is not attached again yet
    std::uint64_t checkedLosses_ = 0; // the count of lost-connection failures when last checked
    std::vector<Transaction*> transactions_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<SqlStatement>>> statements_;
};
