/*
 * Carries values between the program's FieldValue rows and the raw message buffers the Firebird
 * client exchanges. ParseParams turns :Name parameters into question marks and lists their names;
 * a SqlStatement built from the prepared statement and those names reads the layout of both
 * messages once. Each run then binds its arguments by position, and either executes at once or
 * opens a SqlCursor whose rows ReadRow decodes. The cursor and its statement share the cursorOpen_
 * flag, which allows one open cursor per statement, and blobs are read and written through the
 * same transaction as the run itself.
 */
#include "SqlStatement.h"

#include "CallBound.h"
#include "Database.h"
#include "FbApi.h"
#include "Transaction.h"
#include "Win1250.h"

#include <cstring>

using namespace Firebird;

// One pass over the text copies everything but the parameters. "A = :Id OR B = :id" becomes "A = ?
// OR B = ?" with the names ID and ID: a repeated name is listed again each time, so the n-th name
// belongs to the n-th question mark.
ParsedSql ParseParams(const QString& sql) {
    ParsedSql out;
    // Working on UTF-8 bytes is enough, as each character looked for is ASCII and no byte of a
    // multi-byte character can equal one.
    const std::string text = sql.toUtf8().toStdString();
    std::string& result = out.Text;
    result.reserve(text.size());
    auto isNameStart = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    auto isNameChar = [&](char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '$'; };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\'' || c == '"') { // quoted text or identifier, doubled quotes inside
            std::size_t j = i + 1;
            while (j < text.size()) {
                if (text[j] == c) {
                    // In 'it''s :x' the doubled quote does not end the literal, so :x stays text
                    // and does not become a parameter.
                    if (j + 1 < text.size() && text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // For a quote left open, j is the text's length: append stops at the end by itself,
            // and the i set next ends the loop.
            result.append(text, i, j + 1 - i);
            i = j + 1;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            // A colon inside a comment must not count as a parameter. The newline is left for the
            // next round, which copies it as an ordinary character.
            const std::size_t end = text.find('\n', i);
            const std::size_t stop = end == std::string::npos ? text.size() : end;
            result.append(text, i, stop - i);
            i = stop;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            // A block comment that is not closed runs to the end of the text.
            const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
            result.append(text, i, stop - i);
            i = stop;
        } else if (c == ':' && i + 1 < text.size() && isNameStart(text[i + 1])) {
            // Only a letter or underscore after the colon starts a name, so a colon before a digit
            // or a blank is copied as it stands.
            std::size_t j = i + 1;
            while (j < text.size() && isNameChar(text[j]))
                ++j;
            // Upper case makes :Id and :ID the same name to whoever matches names to values.
            out.ParamNames.append(QString::fromUtf8(text.data() + i + 1, qsizetype(j - i - 1)).toUpper());
            result.push_back('?');
            i = j;
        } else {
            result.push_back(c);
            ++i;
        }
    }
    return out;
}

namespace {

constexpr int CharsetOctets = 1;

// Gives 1 for zero or a negative n; 10 to the 18th is the largest power that fits the result.
std::int64_t PowerOfTen(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Describes one result column by its SQL type; a type not listed raises an error, so the statement
// cannot be constructed with it.
FieldDef DescribeField(IMessageMetadata* meta, unsigned i) {
    return fbapi::Check([&](ThrowStatusWrapper* st) {
        FieldDef def;
        const char* alias = meta->getAlias(st, i);
        // The alias wins over the column's own name, so an expression given a name with AS can be
        // found by it.
        def.Name = QString::fromUtf8(alias && *alias ? alias : meta->getField(st, i));
        // The lowest bit of the type only tells whether the column may be null; cleared, the type
        // compares equal to the constants below.
        const unsigned type = meta->getType(st, i) & ~1u;
        const int scale = meta->getScale(st, i);
        const unsigned length = meta->getLength(st, i);
        switch (type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            // A fixed-point number is stored as an integer with a negative scale: NUMERIC(9,2)
            // comes as scale -2 and is treated as Currency.
            def.Type = scale < 0 ? FieldType::Currency : FieldType::Integer;
            def.Scale = scale;
            break;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            def.Type = FieldType::Float;
            break;
        case SQL_TEXT:
        case SQL_VARYING:
            def.Type = FieldType::String;
            // The length is counted in bytes, as the message stores it.
            def.Size = static_cast<int>(length);
            break;
        case SQL_BLOB:
            // Subtype 1 is the engine's text blob; the other subtypes are taken as binary.
            def.Type = meta->getSubType(st, i) == 1 ? FieldType::Memo : FieldType::Blob;
            break;
        case SQL_TYPE_DATE:
            def.Type = FieldType::Date;
            break;
        case SQL_TYPE_TIME:
            def.Type = FieldType::Time;
            break;
        case SQL_TIMESTAMP:
            def.Type = FieldType::Timestamp;
            break;
        case SQL_BOOLEAN:
            def.Type = FieldType::Boolean;
            break;
        default:
            throw DbError::Internal(
                QStringLiteral("Unsupported field type %1 of %2").arg(type).arg(def.Name));
        }
        return def;
    });
}

// A text as the database keeps it: a NUL character, which no typed text holds and which
// would end the text for much that reads it, is dropped; a character the code page
// cannot hold is refused, naming the parameter.
std::string EncodeText(const FieldValue& value, const QString& name) {
    QString text = value.AsString();
    text.remove(QChar(u'\0'));
    const QString refusal = Win1250::Refusal(name, text);
    if (!refusal.isEmpty())
        throw DbError(refusal);
    return Win1250::Encode(text);
}

// Writes a whole or fixed-point number of the parameter's scale.
std::int64_t ScaledNumber(const FieldValue& value, int scale) {
    // The scale is the negated number of decimal places. The integer 5 for a scale of -2 is
    // written as 500.
    const int places = -scale;
    if (value.IsInteger())
        return value.AsInt64() * PowerOfTen(places);
    // Currency counts ten-thousandths, so 12.34 has the raw value 123400; for two places it is
    // divided by 100 and gives 1234. With more than four places it is multiplied instead, and
    // nothing is rounded.
    const Currency amount = value.AsCurrency();
    if (places <= 4)
        return static_cast<std::int64_t>(DivRoundHalfAway(amount.Raw(), PowerOfTen(4 - places)));
    return amount.Raw() * PowerOfTen(places - 4);
}

// The attachment of the transaction's connection whose calls are watched.
IAttachment* Watched(const Transaction& transaction) {
    return WatchedAttachment(transaction.DefaultDatabase());
}

// Stores the bytes as a new blob and answers its id, which is what the statement's message carries
// in place of the contents.
ISC_QUAD WriteBlob(Transaction& transaction, const std::string& bytes) {
    IAttachment* attachment = transaction.DefaultDatabase()->Attachment();
    return Bounded(Watched(transaction), "zapis danych",
                   [&] { return fbapi::WriteBlob(attachment, transaction.Handle(), bytes); });
}

// Reads a whole blob into memory, segment by segment, within a single watched call.
std::string ReadBlob(Transaction& transaction, ISC_QUAD id) {
    std::string bytes;
    IAttachment* attachment = transaction.DefaultDatabase()->Attachment();
    BoundedCheck(Watched(transaction), "odczyt danych", [&](ThrowStatusWrapper* st) {
        IBlob* blob = attachment->openBlob(st, transaction.Handle(), &id, 0, nullptr);
        char chunk[32768];
        for (;;) {
            unsigned got = 0;
            const int rc = blob->getSegment(st, sizeof chunk, chunk, &got);
            // RESULT_SEGMENT means that the segment is longer than the chunk: these bytes count,
            // and the next call brings more of the same segment. Any other result ends the
            // reading.
            if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT)
                bytes.append(chunk, got);
            else
                break;
        }
        blob->close(st);
        return 0;
    });
    return bytes;
}

} // namespace

// Takes over the caller's reference to the statement, which the destructor releases. All metadata
// is read here, so later runs need not ask for it again.
SqlStatement::SqlStatement(IStatement* statement, QStringList paramNames)
    : statement_(statement), paramNames_(std::move(paramNames)) {
    fbapi::Check([&](ThrowStatusWrapper* st) {
        input_ = statement_->getInputMetadata(st);
        output_ = statement_->getOutputMetadata(st);
        const unsigned type = statement_->getType(st);
        isSelect_ = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
        return 0;
    });
    const unsigned params = fbapi::Check([&](ThrowStatusWrapper* st) { return input_->getCount(st); });
    // The counts differ when the text held a bare question mark, for example. Their equality is
    // what lets BindInput use one index for both the slots and the names.
    if (static_cast<qsizetype>(params) != paramNames_.size())
        throw DbError::Internal(QStringLiteral("Parameters must be written :Name"));
    const unsigned count = fbapi::Check([&](ThrowStatusWrapper* st) { return output_->getCount(st); });
    // columns_ and out_ are built from the same metadata in the same order, so ReadRow can use one
    // index for both.
    for (unsigned i = 0; i < count; ++i)
        columns_.push_back(DescribeField(output_, i));
    in_ = Layout(input_, inLength_);
    out_ = Layout(output_, outLength_);
}

// Notes where each field and its null flag lie in the message, and answers the message's total
// length through messageLength. The type is stored without its nullable bit, as in DescribeField.
std::vector<SqlStatement::Slot> SqlStatement::Layout(IMessageMetadata* meta, unsigned& messageLength) {
    return fbapi::Check([&](ThrowStatusWrapper* st) {
        std::vector<Slot> layout(meta->getCount(st));
        for (unsigned i = 0; i < layout.size(); ++i) {
            layout[i].Offset = meta->getOffset(st, i);
            layout[i].NullOffset = meta->getNullOffset(st, i);
            layout[i].Type = meta->getType(st, i) & ~1u;
            layout[i].Length = meta->getLength(st, i);
            layout[i].Scale = meta->getScale(st, i);
        }
        messageLength = meta->getMessageLength(st);
        return layout;
    });
}

SqlStatement::~SqlStatement() {
    if (input_)
        input_->release();
    if (output_)
        output_->release();
    if (statement_)
        statement_->release();
}

// Builds the input message for one run. Arguments go by position: missing ones are sent as null,
// and surplus ones are ignored. Text blobs are written to the database on the way, so the
// transaction must be able to take writes even before the statement itself runs.
std::vector<unsigned char> SqlStatement::BindInput(Transaction& transaction,
                                                   const std::vector<FieldValue>& args) {
    std::vector<unsigned char> buffer(inLength_);
    {
        for (unsigned i = 0; i < in_.size(); ++i) {
            const FieldValue value = i < args.size() ? args[i] : FieldValue();
            const Slot& slot = in_[i];
            unsigned char* data = buffer.data() + slot.Offset;
            // The engine reads -1 in this flag as null and 0 as a value present; the data of a
            // null field stays zero from the buffer's construction.
            auto* isNull = reinterpret_cast<short*>(buffer.data() + slot.NullOffset);
            *isNull = value.IsNull() ? -1 : 0;
            if (value.IsNull())
                continue;
            const QString& name = paramNames_[qsizetype(i)];
            const unsigned type = slot.Type;
            const unsigned length = slot.Length;
            const int scale = slot.Scale;
            switch (type) {
            case SQL_SHORT: {
                const std::int64_t n = ScaledNumber(value, scale);
                // Checked after scaling, since that is what has to fit: 400 for a SMALLINT with
                // scale -2 becomes 40000 and is refused. Without the check the cast would silently
                // store another number.
                if (n < -32768 || n > 32767)
                    throw DbError::Internal(QStringLiteral("Arithmetic overflow in %1").arg(name));
                const auto v = static_cast<std::int16_t>(n);
                std::memcpy(data, &v, sizeof v);
                break;
            }
            case SQL_LONG: {
                const std::int64_t n = ScaledNumber(value, scale);
                // The same check for 32 bits; a 64-bit field below needs no narrowing.
                if (n < INT32_MIN || n > INT32_MAX)
                    throw DbError::Internal(QStringLiteral("Arithmetic overflow in %1").arg(name));
                const auto v = static_cast<std::int32_t>(n);
                std::memcpy(data, &v, sizeof v);
                break;
            }
            case SQL_INT64: {
                const std::int64_t v = ScaledNumber(value, scale);
                std::memcpy(data, &v, sizeof v);
                break;
            }
            case SQL_FLOAT: {
                const auto v = static_cast<float>(value.AsFloat());
                std::memcpy(data, &v, sizeof v);
                break;
            }
            case SQL_DOUBLE:
            case SQL_D_FLOAT: {
                const double v = value.AsFloat();
                std::memcpy(data, &v, sizeof v);
                break;
            }
            case SQL_TEXT: {
                std::string bytes = EncodeText(value, name);
                bytes.resize(length, ' '); // cut to the column's width, padded as CHAR is
                std::memcpy(data, bytes.data(), length);
                break;
            }
            case SQL_VARYING: {
                std::string bytes = EncodeText(value, name);
                if (bytes.size() > length)
                    bytes.resize(length); // a text longer than its column is cut to fit
                // A VARCHAR travels as a two-byte length followed by its bytes, without padding.
                const auto n = static_cast<std::uint16_t>(bytes.size());
                std::memcpy(data, &n, sizeof n);
                std::memcpy(data + sizeof n, bytes.data(), bytes.size());
                break;
            }
            case SQL_BLOB: {
                const ISC_QUAD id = WriteBlob(transaction, EncodeText(value, name));
                std::memcpy(data, &id, sizeof id);
                break;
            }
            case SQL_TYPE_DATE:
            case SQL_TIMESTAMP: {
                const QDate d = value.AsDate();
                // A value that gives no valid date is sent as null, since encodeDate needs a real
                // day.
                if (!d.isValid()) {
                    *isNull = -1;
                    break;
                }
                const ISC_DATE date =
                    fbapi::Util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
                if (type == SQL_TYPE_DATE) {
                    std::memcpy(data, &date, sizeof date);
                } else {
                    // The value is taken as a date only, so a timestamp parameter is sent with its
                    // time at midnight.
                    ISC_TIMESTAMP ts{date, 0};
                    std::memcpy(data, &ts, sizeof ts);
                }
                break;
            }
            case SQL_BOOLEAN: {
                const FB_BOOLEAN v = value.AsInt64() != 0 ? FB_TRUE : FB_FALSE;
                std::memcpy(data, &v, sizeof v);
                break;
            }
            default:
                throw DbError::Internal(
                    QStringLiteral("Unsupported parameter type %1 of %2").arg(type).arg(name));
            }
        }
    }
    return buffer;
}

// Decodes one message into values of its own, so the buffer may be reused straight afterwards.
// Integer types break out of the switch to share the scaling below it; the other types store their
// value and continue with the next column.
Row SqlStatement::ReadRow(Transaction& transaction, const unsigned char* buffer) {
    Row row(columns_.size());
    {
        for (unsigned i = 0; i < columns_.size(); ++i) {
            const Slot& slot = out_[i];
            const short isNull = *reinterpret_cast<const short*>(buffer + slot.NullOffset);
            // The row's element stays as constructed, a FieldValue without a value.
            if (isNull)
                continue;
            const unsigned char* data = buffer + slot.Offset;
            const unsigned type = slot.Type;
            const int scale = slot.Scale;
            std::int64_t number = 0;
            switch (type) {
            case SQL_SHORT: {
                // Copied with memcpy, as are the other numbers, so that the code does not rely on
                // the alignment or type of the bytes in the buffer.
                std::int16_t v;
                std::memcpy(&v, data, sizeof v);
                number = v;
                break;
            }
            case SQL_LONG: {
                std::int32_t v;
                std::memcpy(&v, data, sizeof v);
                number = v;
                break;
            }
            case SQL_INT64:
                std::memcpy(&number, data, sizeof number);
                break;
            case SQL_FLOAT: {
                float v;
                std::memcpy(&v, data, sizeof v);
                row[i] = double(v);
                continue;
            }
            case SQL_DOUBLE:
            case SQL_D_FLOAT: {
                double v;
                std::memcpy(&v, data, sizeof v);
                row[i] = v;
                continue;
            }
            case SQL_TEXT: {
                std::size_t n = slot.Length;
                while (n > 0 && data[n - 1] == ' ')
                    --n; // CHAR columns come padded with blanks
                row[i] = Win1250::Decode(reinterpret_cast<const char*>(data), n);
                continue;
            }
            case SQL_VARYING: {
                std::uint16_t n;
                std::memcpy(&n, data, sizeof n);
                row[i] = Win1250::Decode(reinterpret_cast<const char*>(data + sizeof n), n);
                continue;
            }
            case SQL_BLOB: {
                // The message holds only the blob's id; the contents take further calls to the
                // database for every row, and need the transaction still active.
                ISC_QUAD id;
                std::memcpy(&id, data, sizeof id);
                row[i] = Win1250::Decode(ReadBlob(transaction, id));
                continue;
            }
            case SQL_TYPE_DATE:
            case SQL_TIMESTAMP: {
                ISC_DATE date;
                std::memcpy(&date, data, sizeof date);
                unsigned y = 0, m = 0, d = 0;
                fbapi::Util()->decodeDate(date, &y, &m, &d);
                row[i] = QDate(int(y), int(m), int(d));
                continue;
            }
            case SQL_BOOLEAN:
                // Booleans are handed on as the integers 1 and 0, which BindInput accepts back
                // through AsInt64.
                row[i] = std::int64_t(*data != 0);
                continue;
            default:
                continue; // described as unsupported when the statement was prepared
            }
            if (scale == 0) {
                row[i] = number;
            } else {
                // The reverse of ScaledNumber: 1234 with scale -2 becomes the raw value 123400,
                // which is 12.34. With six places the number is divided by 100 and rounded, as
                // Currency keeps only four.
                const int places = -scale;
                row[i] = places <= 4 ? Currency::FromRaw(number * PowerOfTen(4 - places))
                                     : Currency::FromRaw(static_cast<std::int64_t>(
                                           DivRoundHalfAway(number, PowerOfTen(places - 4))));
            }
        }
    }
    return row;
}

std::vector<Row> SqlStatement::Select(Transaction& transaction, const std::vector<FieldValue>& args) {
    std::vector<Row> rows;
    // The temporary cursor lives until the end of this line, and a count of -1 reads it to its
    // end.
    OpenCursor(transaction, args)->Fetch(rows, -1);
    return rows;
}

// Starts the query and hands its cursor to the caller, who may read the rows in portions.
std::unique_ptr<SqlCursor> SqlStatement::OpenCursor(Transaction& transaction,
                                                    const std::vector<FieldValue>& args) {
    // The flag is cleared when the cursor closes or is released, after which the statement can be
    // opened again.
    if (cursorOpen_)
        throw DbError::Internal(QStringLiteral("Attempt to reopen an open cursor"));
    transaction.WriteDeferred();
    std::vector<unsigned char> in = BindInput(transaction, args);
    IResultSet* cursor = BoundedCheck(Watched(transaction), "odczyt danych", [&](ThrowStatusWrapper* st) {
        return statement_->openCursor(st, transaction.Handle(), input_, in.data(), output_, 0);
    });
    // The cursor shares ownership of the statement, which therefore outlives it; this requires the
    // statement to be held by a shared_ptr. The transaction is kept by reference only and must
    // outlive the cursor.
    return std::unique_ptr<SqlCursor>(new SqlCursor(shared_from_this(), transaction, cursor));
}

SqlCursor::SqlCursor(std::shared_ptr<SqlStatement> statement, Transaction& transaction, IResultSet* cursor)
    : statement_(std::move(statement)), transaction_(transaction), cursor_(cursor),
      buffer_(statement_->outLength_) {
    statement_->cursorOpen_ = true;
}

SqlCursor::~SqlCursor() {
    try {
        Close();
    } catch (const DbError&) {
        // Close has released the cursor already; its error has nobody to go to here.
    }
}

// Appends up to `count` rows, or all that remain when it is negative, and answers how many were
// added. A closed cursor gives 0, so calling again after the end does no harm.
int SqlCursor::Fetch(std::vector<Row>& rows, int count) {
    int fetched = 0;
    while (cursor_ && (count < 0 || fetched < count)) {
        int rc = IStatus::RESULT_NO_DATA;
        try {
            rc = BoundedCheck(Watched(transaction_), "odczyt danych",
                              [&](ThrowStatusWrapper* st) { return cursor_->fetchNext(st, buffer_.data()); });
            if (rc == IStatus::RESULT_OK)
                rows.push_back(statement_->ReadRow(transaction_, buffer_.data()));
        } catch (...) {
            // A failed fetch or a failed decoding gives the cursor up, so that the statement is
            // not left marked as open; rows added before the failure stay in `rows`.
            Release();
            throw;
        }
        if (rc != IStatus::RESULT_OK) {
            // Closed as soon as the end is met, which frees the statement for another opening
            // while this object still exists.
            Close();
            break;
        }
        ++fetched;
    }
    return fetched;
}

// Does nothing when the cursor is already closed, so the destructor can call it after Fetch has
// reached the end.
void SqlCursor::Close() {
    if (!cursor_)
        return;
    try {
        BoundedCheck(Watched(transaction_), "odczyt danych", [&](ThrowStatusWrapper* st) {
            cursor_->close(st); // frees the cursor object too
            return 0;
        });
    } catch (const DbError&) {
        // When close fails the cursor object has not been freed, so the reference is dropped here
        // before the error goes on.
        Release();
        throw;
    }
    cursor_ = nullptr;
    statement_->cursorOpen_ = false;
}

// Gives up the cursor without reporting an error, for the paths on which one is already under way.
void SqlCursor::Release() noexcept {
    if (!cursor_)
        return;
    cursor_->release();
    cursor_ = nullptr;
    statement_->cursorOpen_ = false;
}

// The shared part of Execute and Run: binds the arguments, runs the statement and leaves its
// output message in `out`, sized for the statement's columns.
void SqlStatement::ExecuteInto(Transaction& transaction, const std::vector<FieldValue>& args,
                               std::vector<unsigned char>& out) {
    transaction.WriteDeferred();
    std::vector<unsigned char> in = BindInput(transaction, args);
    out.resize(outLength_);
    ITransaction* handle = transaction.Handle();
    // Marked before the call, so the transaction counts as written even when the statement fails.
    transaction.MarkWritten();
    BoundedCheck(Watched(transaction), "zapis danych", [&](ThrowStatusWrapper* st) {
        statement_->execute(st, handle, input_, in.data(), output_, out.data());
        return 0;
    });
}

std::uint64_t SqlStatement::Execute(Transaction& transaction, const std::vector<FieldValue>& args,
                                    Row* output) {
    std::vector<unsigned char> out;
    ExecuteInto(transaction, args, out);
    // Only a statement with output columns, such as one with RETURNING, has a row to decode; for
    // others `output` is left untouched.
    if (output && !columns_.empty())
        *output = ReadRow(transaction, out.data());
    return BoundedCheck(Watched(transaction), "zapis danych",
                        [&](ThrowStatusWrapper* st) { return statement_->getAffectedRecords(st); });
}

// Execute without its last steps: neither the returned row nor the number of changed records is
// asked for.
void SqlStatement::Run(Transaction& transaction, const std::vector<FieldValue>& args) {
    std::vector<unsigned char> out;
    ExecuteInto(transaction, args, out);
}
