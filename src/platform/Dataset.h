#pragma once

// A set of rows held in memory with a current row, navigation, locate by key fields,
// and edit / insert / post / delete. Subclasses fill the rows (a query, an in-memory
// table) and decide what a posted change does (an update object writes it through).
// A dataset may read its rows on demand: it then holds the rows read so far, and
// navigation and locate read further rows as they go.

#include "PackedRow.h"
#include "SqlStatement.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Transaction;

enum class DatasetState { Inactive, Browse, Edit, Insert };

enum class DatasetEvent {
    Opened,      // rows replaced
    Closed,      // rows gone
    RowChanged,  // the current row's values changed (posted or cancelled)
    RowInserted, // a row was added at the current index
    RowDeleted,  // the row that was current went; the current row is the one after it
    Scrolled,    // the current row moved
    Fetched,     // rows read on demand were added after the last one
    Prepended    // rows read on demand were put before the first one; the current row stays
};

struct LocateOptions {
    bool CaseInsensitive = false;
    bool PartialKey = false; // a text key matches a field that begins with it
};

class Dataset;

// A field of the current row, by position.
class Field {
public:
    Field(Dataset* dataset, int index) : dataset_(dataset), index_(index) {}

    const FieldDef& Def() const;
    const QString& FieldName() const { return Def().Name; }
    FieldType DataType() const { return Def().Type; }
    int Size() const { return Def().Size; }

    FieldValue Value() const;
    // The value before the current edit began (null for a row being inserted).
    FieldValue OldValue() const;
    bool IsNull() const { return Value().IsNull(); }
    int AsInteger() const { return Value().AsInteger(); }
    Currency AsCurrency() const { return Value().AsCurrency(); }
    QString AsString() const { return Value().AsString(); }
    QDate AsDate() const { return Value().AsDate(); }
    double AsFloat() const { return Value().AsFloat(); }

    // Assigning needs the dataset in edit or insert state. Texts longer than the field's
    // size are cut to it.
    void SetValue(FieldValue value);
    void SetAsString(const QString& v) { SetValue(v); }
    void SetAsInteger(int v) { SetValue(v); }
    void SetAsCurrency(Currency v) { SetValue(v); }
    void SetAsDate(const QDate& v) { SetValue(v); }
    void Clear() { SetValue(FieldValue()); }

    void SetDisplayFormat(const QString& format);

private:
    Dataset* dataset_;
    int index_;
};

class Dataset {
public:
    Dataset() = default;
    virtual ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    QString Name;

    virtual void Open() = 0;
    virtual void Close();
    bool Active() const { return state_ != DatasetState::Inactive; }
    DatasetState State() const { return state_; }

    // The rows read so far (every row, unless the dataset reads on demand).
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    bool IsEmpty() const { return rows_.empty(); }
    int CurrentIndex() const { return current_; }
    void SetCurrentIndex(int index);
    // True after Next has moved past the last row, or when there are no rows.
    bool Eof() const { return eof_; }
    void First(); // the first row of all, also when the rows read begin further on
    void Next();  // reads the next rows when it reaches the last row read
    void Last();  // reads every row
    // The last row of all. A dataset that can read its last rows by themselves reads only
    // those (the rows before them are read when they are needed); any other reads every row.
    void MoveToEnd();

    // Rows read at a time by a dataset that reads on demand: the first ones when it
    // opens, more as they are needed. 0 or less: every row when it opens.
    int PacketRecords = 0;
    // Whether rows remain to be read.
    bool CanFetchMore() const { return Active() && HasMoreRows(); }
    // Reads the next PacketRecords rows (every remaining row with FetchAll); answers how many came.
    int FetchMore() { return Fetch(PacketRecords > 0 ? PacketRecords : -1); }
    void FetchAll() { Fetch(-1); }
    // A dataset may hold a run of rows that begins further on (one a search has moved to):
    // whether rows come before the first one held, and reading some of them (answers how
    // many came). The current row stays the same row.
    bool CanFetchBefore() const { return Active() && HasRowsBefore(); }
    int FetchBefore();

    // The position among the rows read of the row whose unique key has these values, or -1.
    int PositionOfKey(const std::vector<FieldValue>& values);

    int FieldCount() const { return static_cast<int>(defs_.size()); }
    const FieldDef& FieldDefAt(int i) const { return defs_[std::size_t(i)]; }
    int FieldIndex(QStringView name) const; // -1 when missing
    Field FieldByName(QStringView name);
    bool HasField(QStringView name) const { return FieldIndex(name) >= 0; }
    // A value of any row, for grids (the current row's as edited, while it is edited).
    FieldValue ValueAt(int row, int field) const;

    // Moves to the first row (searching from the top) whose key fields equal the values;
    // on no match the current row stays and the answer is false. Rows not read yet are
    // read until the row is found.
    bool Locate(const QStringList& keyFields, const std::vector<FieldValue>& values,
                LocateOptions options = {});
    bool Locate(const QString& keyField, const FieldValue& value, LocateOptions options = {}) {
        return Locate(QStringList{keyField}, {value}, options);
    }

    // Keeps a hash of the rows by these key fields, so that Locate on exactly these fields
    // (without options) finds a row at once instead of reading every row. Meant for
    // unique keys such as the value tables' (declaration, position).
    void SetKeyIndex(const QStringList& keyFields);

    // The fields that tell one row from every other (a register's id). A dataset reading on
    // demand then edits and inserts without reading its remaining rows first: a row changed
    // or added here is never taken a second time from the rows still to come. Without a
    // unique key, editing or inserting first reads every remaining row, for that reason.
    void SetUniqueKey(const QStringList& keyFields);

    void Edit();
    void Insert(); // a new empty row after the last
    void Post();
    // The row as if inserted with these values (one per field) and posted, when its writing
    // is the caller's: taken after the last row at once, without an edit buffer.
    void AppendPosted(Row row);
    void Cancel();
    void Delete();

    // Observers, for grid models. Returns an id for Unsubscribe.
    int Subscribe(std::function<void(DatasetEvent)> listener);
    void Unsubscribe(int id);

    // The display format of a field, kept across reopening (set before the first open too).
    void SetDisplayFormat(const QString& field, const QString& format);

    // Runs before the rows are read; may set field display formats.
    std::function<void(Dataset&)> BeforeOpen;
    // Runs when a posted change is about to be written; an error it raises leaves the
    // dataset in its edit state, as a failed write does.
    std::function<void(Dataset&)> BeforePost;

    // The transaction this dataset reads through went away.
    virtual void TransactionGone(Transaction*) {}

protected:
    // Writes a posted row (state Edit or Insert) or deletes the current one; the default
    // keeps the change in memory only.
    virtual void ApplyPost(DatasetState) {}
    virtual void ApplyDelete() {}
    // Reading on demand: appends up to `count` rows (all when count < 0) to `into` and
    // answers how many came.
    virtual bool HasMoreRows() const { return false; }
    virtual int FetchRows(int, std::vector<Row>&) { return 0; }
    // The rows before the first one held: whether there are any, reading up to about
    // `count` of them (through PrependRows), and reading again from the very first row.
    virtual bool HasRowsBefore() const { return false; }
    virtual int FetchRowsBefore(int) { return 0; }
    virtual void ReadFromTop() {}
    // Reading only the last rows of all in place of the rows held; false when the dataset
    // cannot.
    virtual bool ReadLastRows() { return false; }
    // A locate the dataset answers on its own (from an index) instead of going through the
    // rows: the answer, or nothing when it does not answer this one.
    virtual std::optional<bool> LocateByIndex(const QStringList&, const std::vector<FieldValue>&,
                                              LocateOptions) {
        return std::nullopt;
    }
    static bool Matches(const FieldValue& stored, const FieldValue& wanted, LocateOptions options);

    void Activate(std::vector<FieldDef> defs, std::vector<Row> rows);
    // The current row's values replaced by those given (read afresh), or the current row
    // dropped; the observers are told as of a posted change or a deletion.
    void ReplaceCurrentRow(Row row);
    void RemoveCurrentRow();
    // Rows put before the first one; rows whose unique key is held already are left out.
    // Answers how many were put.
    int PrependRows(std::vector<Row> rows);
    // A row put at `at` (0 to RecordCount), which becomes the current row.
    void InsertRow(int at, Row row);
    // The rows replaced by a run read afresh (as when opening), the current row at `current`.
    void ReplaceRows(std::vector<Row> rows, int current);
    // The values of the unique key's fields in a row.
    std::vector<FieldValue> UniqueKeyOf(int row) const;
    std::vector<FieldValue> KeyOf(const Row& row) const;
    const QStringList& UniqueKeyFields() const { return uniqueFields_; }
    void Notify(DatasetEvent event);
    void CheckActive() const;
    void CheckBrowseMode(); // posts a pending change before moving
    int Fetch(int count);

    std::vector<FieldDef> defs_;

private:
    friend class Field;
    FieldValue& Cell(int index);
    template <typename ValueOf> QString JoinKey(const std::vector<int>& columns, ValueOf valueOf) const;
    template <typename ValueOf> std::uint64_t IndexHash(ValueOf valueOf) const;
    std::uint64_t IndexHash(const Row& row) const;
    std::uint64_t IndexHash(int row) const;
    void IndexRow(std::uint64_t hash, int row);
    void UnindexRow(std::uint64_t hash, int row);
    bool IndexedLocate(const std::vector<FieldValue>& values);
    void DropIndex() { indexBuilt_ = false; }
    QString UniqueKey(const Row& row) const;
    void DropPostedAgain(std::vector<Row>& rows);
    void KeepPostedAfterReopen(Row posted);
    static std::uint64_t KeyHash(const std::vector<FieldValue>& key);
    void Append(std::vector<Row>& rows);
    void DropKeyPositions() {
        keyPositions_.clear();
        keyedRows_ = 0;
    }

    std::vector<PackedRow> rows_;
    DatasetState state_ = DatasetState::Inactive;
    int current_ = -1;
    bool eof_ = true;
    Row oldRow_;  // the current row before the edit began
    Row editRow_; // the current row's values while it is edited or inserted
    std::vector<std::pair<int, std::function<void(DatasetEvent)>>> listeners_;
    int nextListener_ = 1;
    std::vector<std::pair<QString, QString>> displayFormats_; // kept across reopening
    QStringList indexFields_;
    std::vector<int> indexColumns_;
    // The rows by a hash of their key fields' texts, in the order of hash and then row.
    std::vector<std::pair<std::uint64_t, int>> index_;
    bool indexBuilt_ = false;
    QStringList uniqueFields_;
    std::vector<int> uniqueColumns_;
    std::unordered_set<QString> posted_; // keys of rows changed or added here while rows remained
    // Positions of the rows read by a hash of their unique key, for the rows before keyedRows_.
    std::unordered_map<std::uint64_t, int> keyPositions_;
    std::size_t keyedRows_ = 0;
};
