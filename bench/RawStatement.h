#pragma once

// A statement prepared once through the Firebird object interface and run many times
// with its values written straight into the input message: the plain way of writing
// rows, used to fill the office data quickly and as the floor the data module's save
// is measured against.

#include <QDate>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
class IMessageMetadata;
} // namespace Firebird

// A transaction with the options of the program's own: read committed, no waiting; read-only
// when asked, as the program reads.
Firebird::ITransaction* StartRawTransaction(Firebird::IAttachment* attachment, bool readOnly = false);
// Commits and releases the transaction.
void CommitRaw(Firebird::ITransaction* transaction);

class RawStatement {
public:
    RawStatement(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, const char* sql);
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    // Parameters count from 0 and keep their value until set again; at first all are null.
    void SetNull(unsigned i);
    // A whole number as the column holds it: an amount of NUMERIC(18,2) in grosze.
    void SetInt(unsigned i, std::int64_t value);
    // Text already in the connection's character set, cut to the column's width.
    void SetText(unsigned i, std::string_view bytes);
    void SetDate(unsigned i, const QDate& date);
    // A text blob written in `transaction` from the bytes, as the column's value.
    void SetBlob(unsigned i, Firebird::IAttachment* attachment, Firebird::ITransaction* transaction,
                 std::string_view bytes);

    void Execute(Firebird::ITransaction* transaction);
    // Runs a select of one row and answers its first column, a whole number.
    std::int64_t SelectInt(Firebird::ITransaction* transaction);
    // Every row the select answers fetched into the output buffer in turn; answers how many.
    int FetchAll(Firebird::ITransaction* transaction);

private:
    struct Slot {
        unsigned Offset = 0;
        unsigned NullOffset = 0;
        unsigned Type = 0;
        unsigned Length = 0;
    };
    unsigned char* Value(unsigned i); // the parameter's bytes, marked not null

    Firebird::IStatement* statement_ = nullptr;
    Firebird::IMessageMetadata* input_ = nullptr;
    Firebird::IMessageMetadata* output_ = nullptr;
    std::vector<Slot> in_;
    std::vector<Slot> out_;
    std::vector<unsigned char> inBuffer_;
    std::vector<unsigned char> outBuffer_;
};
