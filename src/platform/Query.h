#pragma once

// A query whose rows are read into memory when it opens (or, with PacketRecords set,
// read from its open cursor as they are needed). Its text is a list of lines with
// :Name parameters; its changes go through an update object.

#include "Dataset.h"

#include <chrono>
#include <memory>
#include <optional>

class Database;
class SqlCursor;
class TIBUpdateSQLW;

class Query : public Dataset {
public:
    Query() = default;
    Query(Database* database, Transaction* transaction) {
        SetDatabase(database), SetTransaction(transaction);
    }
    ~Query() override;

    void SetDatabase(Database* database) { database_ = database; }
    Database* GetDatabase() const { return database_; }
    void SetTransaction(Transaction* transaction);
    Transaction* GetTransaction() const { return transaction_; }

    // The SQL text, line by line. Changing it clears the parameters.
    const QStringList& SQL() const { return sql_; }
    void SetSQL(const QStringList& lines);
    void ClearSQL() { SetSQL({}); }
    void AddSQL(const QString& line);

    // The parameter of that name (case-insensitive), created on first use.
    FieldValue& ParamByName(const QString& name);
    const QStringList& ParamNames();

    // Reads the rows; starts the transaction when it is not active.
    void Open() override;
    // Opens with the statement's columns and no rows, without running it: for rows the
    // caller knows cannot exist yet. Starts the transaction as Open does.
    void OpenEmpty();
    void Close() override;
    // Runs a statement that returns no rows; answers the number of rows it changed.
    std::uint64_t ExecSQL();
    std::uint64_t RowsAffected() const { return rowsAffected_; }

    TIBUpdateSQLW* UpdateObject = nullptr;

    void TransactionGone(Transaction* transaction) override;

protected:
    void ApplyPost(DatasetState state) override;
    void ApplyDelete() override;
    bool HasMoreRows() const override { return cursor_ != nullptr; }
    int FetchRows(int count, std::vector<Row>& into) override;
    std::vector<FieldValue> Arguments(const QStringList& names);
    void PrepareRun();
    std::shared_ptr<SqlStatement> Prepared();
    // Before an opening: the statement to open, its transaction started; null when the
    // query is open already.
    std::shared_ptr<SqlStatement> PreparedToOpen();

    Database* database_ = nullptr;
    Transaction* transaction_ = nullptr;
    QStringList sql_;
    std::vector<std::pair<QString, FieldValue>> params_;
    std::optional<QStringList> paramNames_;
    // The text as sent, kept until the SQL changes.
    const ParsedSql& Parsed();
    std::shared_ptr<const ParsedSql> parsed_;
    // The texts parsed before, the latest last: a query asked a few questions in turn (the
    // look-ups asked on the data module's general query) parses each of them once.
    std::vector<std::pair<QStringList, std::shared_ptr<const ParsedSql>>> parses_;
    std::uint64_t rowsAffected_ = 0;
    std::unique_ptr<SqlCursor> cursor_; // open while rows remain to be read
};

// A whole table in the order of some columns, written back by its key: what the
// registers are. It reads its rows as a grid or a search needs them. A search by the
// start of the first order column (case aside) or by the key is answered by the
// database's index; when the row found lies beyond the rows read, the table reads on
// from that row, and the rows before it are read when they are needed (scrolling up).
// How the search asks the index depends on the collation the database gives that
// column, read from the database's own description when the table opens.
// Ordered by one column, the table reads every run of rows by a statement that asks for
// so many rows and no more, and reads on by another such statement from where the rows
// read end: a server asked for a cursor without a bound reads rows ahead after every
// batch it sends, which the next call on the connection (the cursor's close among them)
// waits for.
class Table : public Query {
public:
    Table();
    ~Table() override;
    QString TableName;
    QStringList KeyFields;
    QStringList OrderFields;
    // Where changes are written: when set, each change runs in a short transaction of its
    // own, committed at once (rolled back when it fails), so the table itself may read
    // through a read-only transaction. Set before the first open.
    Transaction* WriteTransaction = nullptr;

    // The column of each row's record version (the number of the transaction that wrote
    // it): a change is written back only while the stored row still has the version read.
    static inline const QString RecordVersion = QStringLiteral("RDB$RECORD_VERSION");

    void Open() override;
    void Close() override;
    // Open without readying the search by the first order column: its collation read and
    // the search's statements prepared, which PrepareSearch does later (a search does it
    // itself when nothing has). The program's start reads the taxpayers' first rows so, and
    // readies their search once the main window shows.
    void OpenRows();
    void PrepareSearch();

    // The current row read afresh by its key (its values and record version as stored now);
    // a row no longer stored is dropped. Answers whether it is still stored.
    bool RefreshRow();
    // The current row put at its place in the table's order, after it was added or its
    // first order column changed: the rows are read afresh from its value of that column,
    // as a search reads them, with some rows before it; it stays the current row. Answers
    // whether it is still stored.
    bool PlaceCurrentRow();

    // How the database orders the first order column, by its collation: what a search by
    // the start of a name can ask of the column's index.
    enum class NameOrder {
        CaseFolded, // letters compare case aside at first, a small letter just before its capital
        CodePoint,  // character by character by its code, so a capital apart from its small letter
        Other       // neither: a search looks through the names in the table's order
    };
    NameOrder NameOrdering();

protected:
    bool HasMoreRows() const override { return Query::HasMoreRows() || !readOn_.AtEnd; }
    int FetchRows(int count, std::vector<Row>& into) override;
    void ApplyPost(DatasetState state) override;
    void ApplyDelete() override;
    bool HasRowsBefore() const override { return rowsBefore_; }
    int FetchRowsBefore(int count) override;
    void ReadFromTop() override;
    bool ReadLastRows() override;
    std::optional<bool> LocateByIndex(const QStringList& keyFields, const std::vector<FieldValue>& values,
                                      LocateOptions options) override;

private:
    // Where a run of rows read in the table's order ends, for reading on from there: the
    // order column's value of the last row read (null: only rows without a value were read,
    // from the first row of all), the keys of the rows read with that value, which a read
    // from the value brings again, and whether the last row of all was read.
    struct RunEnd {
        FieldValue Last;
        std::vector<std::vector<FieldValue>> Tail;
        bool AtEnd = true;
    };
    // The rows of the last search read from the database: from the first row whose order
    // column is at least `From`, each row's key and order value, in the table's order.
    struct SearchRead {
        QString From;
        std::vector<std::pair<std::vector<FieldValue>, FieldValue>> Rows;
        bool AtEnd = false;
        std::chrono::steady_clock::time_point When;
    };
    void BuildUpdateObject();
    QString SelectRows() const;
    // Whether runs are read by bounded statements: ordered by one column, with a key.
    bool ReadsBounded() const;
    // The first `COUNT` rows of all, and the first `COUNT` rows from a value of the order column.
    QString FirstRowsText() const;
    QString ReadOnText() const;
    // About `count` rows read on after `end`, which moves on past them.
    std::vector<Row> ReadOn(int count, RunEnd& end);
    // Where `rows`, read in the table's order with nothing after them unread up to `atEnd`,
    // end.
    RunEnd EndOf(const std::vector<Row>& rows, bool atEnd) const;
    // A search answered from the rows the last search read, where they tell the answer and
    // the row found is held: nothing then goes to the database.
    std::optional<bool> LocateInSearchRead(const QString& text, const QString& from, LocateOptions options);
    // The search by the start of the order column (its first rows at least a text), and
    // every row from a value of it.
    QString SearchText() const;
    QString ReadFromText() const;
    // The first order column, when the table is ordered by one column of its own.
    int OrderColumn() const;
    // Moves to the row with this key: among the rows read, or by reading on from the first
    // row whose order column is at least `from`.
    bool MoveToKey(const std::vector<FieldValue>& key, const FieldValue& from);
    // The rows read afresh from the first row whose order column is at least `from` on to
    // the row with this key and a little further, with about `before` rows before them;
    // that row becomes the current one.
    bool ReadAround(const std::vector<FieldValue>& key, const FieldValue& from, int before);
    // The rows read up to `end`, the one at `at` the current one, held with a little more
    // read on and with about `before` rows before them.
    void HoldRowsFrom(std::vector<Row> rows, std::size_t at, RunEnd end, int before);
    // About `count` rows before the first one whose order column is `first` (whole groups
    // of equal values); where they begin is kept in startsAt_, and rowsBefore_ is cleared
    // when they are the first rows of all.
    std::vector<Row> RowsBefore(const FieldValue& first, int count);
    // A screen of rows: as many as a maximized grid shows.
    int Screen() const;
    // About a grid's worth: the rows read on from a row found before a keystroke returns.
    int ReadOnRows() const;
    // The statements RowsBefore reads through: the rows from a beginning of the name up to
    // it (at most `most` and one), the value `count` rows back (from such a beginning, or
    // from anywhere), and the rows from a value up to the name.
    int MostBefore(int count) const;
    QString RangeText(int most) const;
    QString BackText(int count, bool fromLow) const;
    QString BetweenText() const;
    // The first row (its key fields, then its name) whose name begins with the text in the
    // manner of `options`, found as the column's collation allows.
    // Where names are ordered case aside, the first such row found and moved to, read with
    // the rows after it.
    bool LocateCaseFolded(const QString& text, LocateOptions options);
    std::optional<Row> FirstByCodes(const QString& text, LocateOptions options);
    std::optional<Row> FirstByScan(const QString& text, LocateOptions options);
    NameOrder ReadNameOrder();
    // The name order, read first when it is not known since the table was opened.
    NameOrder KnownNameOrder();
    bool rowsBefore_ = false; // the rows held begin further on than the first row
    FieldValue startsAt_;     // then the order column of the first row held, as read
    NameOrder nameOrder_ = NameOrder::CaseFolded;
    bool nameOrderKnown_ = false;  // nameOrder_ read since the table was opened
    bool nameCodesWin1250_ = true; // the column's characters compare by their code-page byte
    bool reopening_ = false;       // read again from the top: the collation is known
    RunEnd readOn_;                // where the rows held end, read by bounded statements
    std::optional<SearchRead> searchRead_;
    std::unique_ptr<TIBUpdateSQLW> ownUpdate_;
};
