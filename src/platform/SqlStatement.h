#pragma once

// A prepared SQL statement. Parameters are written :Name in the text and always sent
// as bound values; they are never pasted into the SQL.

#include "FieldValue.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Firebird {
class IStatement;
class IMessageMetadata;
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

class SqlStatement {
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
    // Runs any other statement; returns the rows it changed. Output values (of an
    // executed procedure) land in *output when given.
    std::uint64_t Execute(Transaction& transaction, const std::vector<FieldValue>& args,
                          Row* output = nullptr);

private:
    std::vector<unsigned char> BindInput(Transaction& transaction, const std::vector<FieldValue>& args);
    Row ReadRow(Transaction& transaction, const unsigned char* buffer);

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
};
