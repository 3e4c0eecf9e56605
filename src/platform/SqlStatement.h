#pragma once

// A prepared SQL statement. Parameters are written :Name in the text and always sent
// as bound values; they are never pasted into the SQL.

#include "FieldValue.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace Firebird {
class IStatement;
class IMessageMetadata;
class IResultSet;
} // namespace Firebird

class Transaction;

enum class FieldType { Integer, Currency, Float, String, Memo, Blob, Date, Time, Timestamp, Boolean };

struct FieldDef {
    QString Name;
    FieldType Type = FieldType::String;
    int Size = 0;  // characters of a text field
    int Scale = 0; // decimal places of a fixed-point field, as a negative power of ten
    QString DisplayFormat;
};

using Row = std::vector<FieldValue>;

// Splits "... where PitId=:PitId" into the text sent to the database ("... where
// PitId=?") and the parameter names in order. Quoted texts and comments are left alone.
struct ParsedSql {
    std::string Text;
    QStringList ParamNames; // upper case, one entry per placeholder
};
ParsedSql ParseParams(const QString& sql);

class SqlCursor;

class SqlStatement : public std::enable_shared_from_this<SqlStatement> {
public:
    SqlStatement(Firebird::IStatement* statement, QStringList paramNames);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    const QStringList& ParamNames() const { return paramNames_; }
    const std::vector<FieldDef>& Columns() const { return columns_; }
    bool ReturnsRows() const { return isSelect_; }

    // Runs a select and reads every row; args follow ParamNames.
    std::vector<Row> Select(Transaction& transaction, const std::vector<FieldValue>& args);
    // Runs a select and leaves its cursor open, for reading the rows a few at a time.
    // The statement opens no other cursor (and runs no Select) until that one closes.
    std::unique_ptr<SqlCursor> OpenCursor(Transaction& transaction, const std::vector<FieldValue>& args);
    bool CursorOpen() const { return cursorOpen_; }
    // Runs any other statement; returns the rows it changed. Output values (of an
    // executed procedure) land in *output when given.
    std::uint64_t Execute(Transaction& transaction, const std::vector<FieldValue>& args,
                          Row* output = nullptr);
    // Runs a statement that changes its one row or fails as a whole (an insert of values),
    // without asking the database how many rows it changed: that question costs a call of
    // its own, as much as a sizeable part of the insert.
    void Run(Transaction& transaction, const std::vector<FieldValue>& args);

private:
    friend class SqlCursor;
    std::vector<unsigned char> BindInput(Transaction& transaction, const std::vector<FieldValue>& args);
    Row ReadRow(Transaction& transaction, const unsigned char* buffer);
    // Runs the statement with `args`; output values land in `out`.
    void ExecuteInto(Transaction& transaction, const std::vector<FieldValue>& args,
                     std::vector<unsigned char>& out);

    // Where each value lies in the message buffers, read once from the metadata.
    struct Slot {
        unsigned Offset = 0;
        unsigned NullOffset = 0;
        unsigned Type = 0;
        unsigned Length = 0;
        int Scale = 0;
    };
    static std::vector<Slot> Layout(Firebird::IMessageMetadata* meta, unsigned& messageLength);

    Firebird::IStatement* statement_;
    std::vector<Slot> in_;
    std::vector<Slot> out_;
    unsigned inLength_ = 0;
    unsigned outLength_ = 0;
    Firebird::IMessageMetadata* input_ = nullptr;
    Firebird::IMessageMetadata* output_ = nullptr;
    QStringList paramNames_;
    std::vector<FieldDef> columns_;
    bool isSelect_ = false;
    bool cursorOpen_ = false;
};

// The open cursor of a select. It keeps its statement alive and must be closed (or
// destroyed) before its transaction ends.
class SqlCursor {
public:
    ~SqlCursor();
    SqlCursor(const SqlCursor&) = delete;
    SqlCursor& operator=(const SqlCursor&) = delete;

    // Appends up to `count` rows (all of them when count < 0); answers how many came.
    // After the last row the cursor closes itself.
    int Fetch(std::vector<Row>& rows, int count);
    bool AtEnd() const { return cursor_ == nullptr; }
    void Close();

private:
    friend class SqlStatement;
    SqlCursor(std::shared_ptr<SqlStatement> statement, Transaction& transaction,
              Firebird::IResultSet* cursor);
    void Release() noexcept; // drops the cursor after an error, without asking the server

    std::shared_ptr<SqlStatement> statement_;
    Transaction& transaction_;
    Firebird::IResultSet* cursor_;
    std::vector<unsigned char> buffer_;
};
