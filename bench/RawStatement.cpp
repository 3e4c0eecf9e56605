/*
 * Runs prepared SQL directly through Firebird's client interface, with values passed in raw
 * message buffers. The constructor reads from the statement's metadata where each parameter and
 * column lies, the setters write into the input buffer at those offsets, and the executing methods
 * send it. The buffer keeps its values between executions, so a loop over rows sets again just
 * what changes. Each execution takes its own transaction, so one prepared statement outlives the
 * transaction it was prepared in.
 */
#include "RawStatement.h"

#include "platform/FbApi.h"

#include <algorithm>
#include <cstring>

using namespace Firebird;

namespace {
const unsigned char Tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                             isc_tpb_nowait};
const unsigned char ReadOnlyTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                     isc_tpb_rec_version, isc_tpb_nowait};

// The size of T decides how many bytes are written, so it has to match the slot's type. memcpy
// avoids reaching into a byte buffer through a pointer of another type.
template <typename T> void Put(unsigned char* data, T value) {
    std::memcpy(data, &value, sizeof value);
}
} // namespace

ITransaction* StartRawTransaction(IAttachment* attachment, bool readOnly) {
    return fbapi::Check([&](ThrowStatusWrapper* st) {
        return readOnly ? attachment->startTransaction(st, sizeof ReadOnlyTpb, ReadOnlyTpb)
                        : attachment->startTransaction(st, sizeof Tpb, Tpb);
    });
}

// A successful commit also releases the interface, so the pointer must not be used afterwards.
void CommitRaw(ITransaction* transaction) {
    fbapi::Check([&](ThrowStatusWrapper* st) {
        transaction->commit(st);
        return 0;
    });
}

RawStatement::RawStatement(IAttachment* attachment, ITransaction* transaction, const char* sql) {
    fbapi::Check([&](ThrowStatusWrapper* st) {
        statement_ = attachment->prepare(st, transaction, 0, sql, SQL_DIALECT_V6,
                                         IStatement::PREPARE_PREFETCH_METADATA);
        input_ = statement_->getInputMetadata(st);
        output_ = statement_->getOutputMetadata(st);
        auto layout = [&](IMessageMetadata* meta, std::vector<Slot>& parts,
                          std::vector<unsigned char>& buffer) {
            parts.resize(meta->getCount(st));
            // The lowest bit of a type only says that it may be null. Without it 497, a nullable
            // SQL_LONG, compares equal to 496.
            for (unsigned i = 0; i < parts.size(); ++i)
                parts[i] = {meta->getOffset(st, i), meta->getNullOffset(st, i), meta->getType(st, i) & ~1u,
                            meta->getLength(st, i)};
            buffer.assign(meta->getMessageLength(st), 0);
        };
        layout(input_, in_, inBuffer_);
        layout(output_, out_, outBuffer_);
        return 0;
    });
    // A parameter that is never set is thus sent as NULL, not as the buffer's zero bytes.
    for (unsigned i = 0; i < in_.size(); ++i)
        SetNull(i);
}

RawStatement::~RawStatement() {
    if (input_)
        input_->release();
    if (output_)
        output_->release();
    if (statement_)
        statement_->release();
}

void RawStatement::SetNull(unsigned i) {
    Put<short>(inBuffer_.data() + in_.at(i).NullOffset, -1);
}

// Clears the null mark, so the caller must write a value next. at() throws on a bad index, which
// lets the setters use in_[i] afterwards.
unsigned char* RawStatement::Value(unsigned i) {
    const Slot& slot = in_.at(i);
    Put<short>(inBuffer_.data() + slot.NullOffset, 0);
    return inBuffer_.data() + slot.Offset;
}

void RawStatement::SetInt(unsigned i, std::int64_t value) {
    unsigned char* data = Value(i);
    switch (in_[i].Type) {
    case SQL_SHORT:
        Put(data, static_cast<std::int16_t>(value));
        break;
    case SQL_LONG:
        Put(data, static_cast<std::int32_t>(value));
        break;
    default:
        Put(data, value);
    }
}

// The bytes go in unconverted, cut at the slot's length. In a VARCHAR "P5" becomes the length 2
// and two bytes; in a CHAR of 4 bytes it becomes "P5" and two blanks.
void RawStatement::SetText(unsigned i, std::string_view bytes) {
    unsigned char* data = Value(i);
    const Slot& slot = in_[i];
    const std::size_t n = std::min<std::size_t>(bytes.size(), slot.Length);
    if (slot.Type == SQL_VARYING) {
        Put(data, static_cast<std::uint16_t>(n));
        std::memcpy(data + sizeof(std::uint16_t), bytes.data(), n);
    } else {
        std::memset(data, ' ', slot.Length);
        std::memcpy(data, bytes.data(), n);
    }
}

void RawStatement::SetDate(unsigned i, const QDate& date) {
    Put(Value(i),
        fbapi::Util()->encodeDate(unsigned(date.year()), unsigned(date.month()), unsigned(date.day())));
}

void RawStatement::SetBlob(unsigned i, IAttachment* attachment, ITransaction* transaction,
                           std::string_view bytes) {
    // The slot holds a reference to the blob, not its bytes, so Execute should follow in the same
    // transaction.
    Put(Value(i), fbapi::WriteBlob(attachment, transaction, bytes));
}

void RawStatement::Execute(ITransaction* transaction) {
    fbapi::Check([&](ThrowStatusWrapper* st) {
        statement_->execute(st, transaction, input_, inBuffer_.data(), output_, outBuffer_.data());
        return 0;
    });
}

// For a statement giving a single row, whose first column is a 32-bit or 64-bit integer and not
// null, as the null mark is not read.
std::int64_t RawStatement::SelectInt(ITransaction* transaction) {
    Execute(transaction);
    const unsigned char* data = outBuffer_.data() + out_.at(0).Offset;
    if (out_[0].Type == SQL_LONG) {
        std::int32_t v;
        std::memcpy(&v, data, sizeof v);
        return v;
    }
    std::int64_t v;
    std::memcpy(&v, data, sizeof v);
    return v;
}

int RawStatement::FetchAll(ITransaction* transaction) {
    int rows = 0;
    IResultSet* cursor = fbapi::Check([&](ThrowStatusWrapper* st) {
        return statement_->openCursor(st, transaction, input_, inBuffer_.data(), output_, 0);
    });
    try {
        fbapi::Check([&](ThrowStatusWrapper* st) {
            while (cursor->fetchNext(st, outBuffer_.data()) == IStatus::RESULT_OK)
                ++rows;
            // A successful close releases the cursor too, so release is called just on the failing
            // path.
            cursor->close(st);
            return 0;
        });
    } catch (...) {
        cursor->release();
        throw;
    }
    return rows;
}
