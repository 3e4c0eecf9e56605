/*
 * Holds the rows of a result in memory, packed, with one current row and a state telling whether
 * it is browsed, edited or inserted. Rows come in through Activate, Fetch and PrependRows; a
 * change is made in an edit buffer and reaches the rows once Post has had ApplyPost write it. Two
 * lookups by hash, one for Locate and one for the unique key, store row numbers, so code that
 * moves or replaces rows must drop or correct them.
 */
#include "Dataset.h"

#include "DbError.h"

#include <algorithm>
#include <charconv>
#include <climits>

const FieldDef& Field::Def() const {
    return dataset_->defs_[std::size_t(index_)];
}

FieldValue Field::Value() const {
    if (dataset_->current_ < 0)
        return FieldValue();
    return dataset_->ValueAt(dataset_->current_, index_);
}

FieldValue Field::OldValue() const {
    if (dataset_->state_ == DatasetState::Insert)
        return FieldValue();
    if (dataset_->state_ == DatasetState::Edit)
        return dataset_->oldRow_[std::size_t(index_)];
    return Value();
}

namespace {

// A text longer than its column is kept to the column's width, as the database would take it.
void KeepToColumn(const FieldDef& def, FieldValue& value) {
    if (def.Type == FieldType::String && def.Size > 0 && value.IsString() &&
        value.AsString().size() > def.Size)
        value = value.AsString().left(def.Size);
}

} // namespace

void Field::SetValue(FieldValue value) {
    KeepToColumn(Def(), value);
    dataset_->Cell(index_) = std::move(value);
}

void Field::SetDisplayFormat(const QString& format) {
    dataset_->SetDisplayFormat(FieldName(), format);
}

// The format is set on the present columns and also remembered by name, because Activate replaces
// defs_ and has to apply it again.
void Dataset::SetDisplayFormat(const QString& field, const QString& format) {
    for (auto& def : defs_)
        if (def.Name.compare(field, Qt::CaseInsensitive) == 0)
            def.DisplayFormat = format;
    for (auto& [name, f] : displayFormats_)
        if (name.compare(field, Qt::CaseInsensitive) == 0) {
            f = format;
            return;
        }
    displayFormats_.emplace_back(field, format);
}

Dataset::~Dataset() = default;

// While the current row is edited, rows_ still holds its former values, so that row alone is read
// from the edit buffer.
FieldValue Dataset::ValueAt(int row, int field) const {
    if (row == current_ && (state_ == DatasetState::Edit || state_ == DatasetState::Insert))
        return editRow_[std::size_t(field)];
    return rows_[std::size_t(row)].At(std::size_t(field));
}

// An unfinished edit is discarded, not posted. The columns and remembered display formats stay,
// and a second Close sends no event.
void Dataset::Close() {
    if (state_ == DatasetState::Inactive)
        return;
    rows_.clear();
    oldRow_.clear();
    editRow_.clear();
    DropIndex();
    DropKeyPositions();
    posted_.clear();
    state_ = DatasetState::Inactive;
    current_ = -1;
    eof_ = true;
    Notify(DatasetEvent::Closed);
}

void Dataset::Activate(std::vector<FieldDef> defs, std::vector<Row> rows) {
    defs_ = std::move(defs);
    for (const auto& [name, format] : displayFormats_)
        for (auto& def : defs_)
            if (def.Name.compare(name, Qt::CaseInsensitive) == 0)
                def.DisplayFormat = format;
    rows_.clear();
    Append(rows);
    DropIndex();
    DropKeyPositions();
    posted_.clear();
    // Column numbers are looked up anew because the new columns may stand in another order. An
    // unknown name throws before the state becomes Browse and before Opened is sent.
    uniqueColumns_.clear();
    for (const QString& f : uniqueFields_) {
        const int i = FieldIndex(f);
        if (i < 0)
            throw DbError::Internal(QStringLiteral("%1: Field '%2' not found").arg(Name, f));
        uniqueColumns_.push_back(i);
    }
    state_ = DatasetState::Browse;
    current_ = rows_.empty() ? -1 : 0;
    eof_ = rows_.empty();
    Notify(DatasetEvent::Opened);
}

void Dataset::CheckActive() const {
    if (state_ == DatasetState::Inactive)
        throw DbError::Internal(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// Moving off a changed row saves it: when Post throws, the caller's move does not take place and
// the edit state remains.
void Dataset::CheckBrowseMode() {
    CheckActive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        Post();
}

void Dataset::SetCurrentIndex(int index) {
    CheckBrowseMode();
    if (index < 0 || index >= RecordCount())
        return;
    current_ = index;
    eof_ = false;
    Notify(DatasetEvent::Scrolled);
}

void Dataset::First() {
    CheckBrowseMode();
    // The rows held may begin partway down the result, as after MoveToEnd, so the true first row
    // has to be read first.
    if (HasRowsBefore())
        ReadFromTop();
    current_ = rows_.empty() ? -1 : 0;
    eof_ = rows_.empty();
    Notify(DatasetEvent::Scrolled);
}

// A negative count reads all that remains. The result counts the rows kept, after those already
// held were dropped, and 0 means none came.
int Dataset::Fetch(int count) {
    if (!CanFetchMore())
        return 0;
    int fetched = 0;
    // Rows changed or added here come again from the cursor when their key lies ahead of
    // it; they are dropped, and reading goes on until rows come or none remain.
    // Every remaining row is read a thousand at a time, each lot packed before the next.
    const int lot = count < 0 ? 1000 : count;
    std::vector<Row> rows;
    // With a count of 100, a first lot whose rows were all dropped leaves fetched at 0, so another
    // 100 are asked for; one kept row ends the loop.
    while ((count < 0 || fetched == 0) && CanFetchMore()) {
        rows.clear();
        if (FetchRows(lot, rows) == 0)
            break;
        DropPostedAgain(rows);
        fetched += static_cast<int>(rows.size());
        Append(rows);
    }
    if (fetched > 0) {
        // Key positions stay valid here, since rows are added at the end and PositionOfKey takes
        // in the new ones itself.
        DropIndex();
        if (current_ < 0) {
            current_ = 0;
            eof_ = false;
        }
        Notify(DatasetEvent::Fetched);
    }
    return fetched;
}

void Dataset::Next() {
    CheckBrowseMode();
    if (current_ + 1 >= RecordCount())
        FetchMore();
    if (current_ + 1 < RecordCount()) {
        ++current_;
        Notify(DatasetEvent::Scrolled);
    } else {
        // Stepping past the last row raises eof_ but keeps the current row and sends no event.
        eof_ = true;
    }
}

void Dataset::Last() {
    CheckBrowseMode();
    FetchAll();
    current_ = RecordCount() - 1;
    // Standing on the last row is not yet the end; a further Next raises eof_.
    eof_ = rows_.empty();
    Notify(DatasetEvent::Scrolled);
}

void Dataset::MoveToEnd() {
    CheckBrowseMode();
    // ReadLastRows may supply the end without the rows between; when it returns false, the
    // remaining rows are read as in Last.
    if (HasMoreRows() && !ReadLastRows())
        FetchAll();
    current_ = RecordCount() - 1;
    eof_ = rows_.empty();
    Notify(DatasetEvent::Scrolled);
}

int Dataset::FieldIndex(QStringView name) const {
    // Names that differ in length never match, whatever their case: most are told apart
    // without comparing their letters.
    for (std::size_t i = 0; i < defs_.size(); ++i)
        if (name.size() == defs_[i].Name.size() && name.compare(defs_[i].Name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

Field Dataset::FieldByName(QStringView name) {
    const int index = FieldIndex(name);
    if (index < 0)
        throw DbError::Internal(QStringLiteral("%1: Field '%2' not found").arg(Name, name.toString()));
    return Field(this, index);
}

// A wanted text is compared with the stored value's text, so "12" finds the number 12; other
// wanted values are compared as they are and the options do not count. With PartialKey, "ab" finds
// "abc".
bool Dataset::Matches(const FieldValue& stored, const FieldValue& wanted, LocateOptions options) {
    if (!wanted.IsString())
        return stored == wanted;
    const QString s = stored.AsString();
    const QString w = wanted.AsString();
    const Qt::CaseSensitivity cs = options.CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options.PartialKey ? s.startsWith(w, cs) : s.compare(w, cs) == 0;
}

// Names are kept unchecked; the first Locate that uses the index resolves them and throws for an
// unknown one.
void Dataset::SetKeyIndex(const QStringList& keyFields) {
    indexFields_ = keyFields;
    DropIndex();
}

template <typename ValueOf> QString Dataset::JoinKey(const std::vector<int>& columns, ValueOf valueOf) const {
    QString key;
    // The separator after each value keeps the pairs ("ab", "c") and ("a", "bc") from giving one
    // key.
    for (int column : columns)
        key += valueOf(std::size_t(column)).AsString() + QChar(0x1F);
    return key;
}

namespace {
// A hash of a key's values as Locate compares a text key: each value's text, then a
// separator. Values whose texts are equal hash alike; a whole number is hashed as the
// digits of its text without making the text.
class KeyTextHash {
public:
    void Add(const FieldValue& value) {
        if (value.IsInteger()) {
            char digits[24];
            const char* end = std::to_chars(digits, digits + sizeof digits, value.AsInt64()).ptr;
            for (const char* p = digits; p != end; ++p)
                AddUnit(char16_t(*p));
        } else {
            const QString text = value.AsString();
            for (const QChar c : text)
                AddUnit(c.unicode());
        }
        AddUnit(char16_t(0x1F));
    }
    std::uint64_t Value() const { return hash_; }

private:
    void AddUnit(char16_t c) { hash_ = (hash_ ^ c) * 1099511628211ull; }
    std::uint64_t hash_ = 14695981039346656037ull;
};
} // namespace

template <typename ValueOf> std::uint64_t Dataset::IndexHash(ValueOf valueOf) const {
    KeyTextHash hash;
    for (int column : indexColumns_)
        hash.Add(valueOf(std::size_t(column)));
    return hash.Value();
}

std::uint64_t Dataset::IndexHash(const Row& row) const {
    return IndexHash([&](std::size_t c) -> const FieldValue& { return row[c]; });
}

std::uint64_t Dataset::IndexHash(int row) const {
    return IndexHash([&](std::size_t c) { return rows_[std::size_t(row)].At(c); });
}

void Dataset::IndexRow(std::uint64_t hash, int row) {
    const std::pair entry{hash, row};
    const auto at = std::lower_bound(index_.begin(), index_.end(), entry);
    if (at == index_.end() || *at != entry)
        index_.insert(at, entry);
}

// The hash must come from the values the row was indexed with, or the entry is not found and
// stays.
void Dataset::UnindexRow(std::uint64_t hash, int row) {
    const std::pair entry{hash, row};
    const auto at = std::lower_bound(index_.begin(), index_.end(), entry);
    if (at != index_.end() && *at == entry)
        index_.erase(at);
}

bool Dataset::IndexedLocate(const std::vector<FieldValue>& values) {
    FetchAll();
    if (!indexBuilt_) {
        indexColumns_.clear();
        for (const QString& f : indexFields_) {
            const int i = FieldIndex(f);
            if (i < 0)
                throw DbError::Internal(QStringLiteral("%1: Field '%2' not found").arg(Name, f));
            indexColumns_.push_back(i);
        }
        index_.clear();
        index_.reserve(rows_.size());
        for (std::size_t r = 0; r < rows_.size(); ++r)
            index_.emplace_back(IndexHash(static_cast<int>(r)), static_cast<int>(r));
        // Sorting by hash and then row number makes the first match found the topmost row with the
        // key.
        std::sort(index_.begin(), index_.end());
        indexBuilt_ = true;
    }
    KeyTextHash hash;
    for (const FieldValue& v : values)
        hash.Add(v);
    // The hash only proposes rows, the first row first; the ordinary comparison decides.
    const std::uint64_t wanted = hash.Value();
    // INT_MIN sorts before any row number, so the search lands on the first entry of the hash:
    // among (7, 2), (7, 5) and (9, 0), a wanted 7 starts at row 2.
    for (auto it = std::lower_bound(index_.begin(), index_.end(), std::pair{wanted, INT_MIN});
         it != index_.end() && it->first == wanted; ++it) {
        const PackedRow& row = rows_[std::size_t(it->second)];
        bool all = true;
        for (std::size_t k = 0; k < indexColumns_.size() && all; ++k)
            all = Matches(row.At(std::size_t(indexColumns_[k])), values[k], {});
        if (all) {
            current_ = it->second;
            eof_ = false;
            Notify(DatasetEvent::Scrolled);
            return true;
        }
    }
    return false;
}

// An answer from LocateByIndex is final; otherwise the rows are searched from the top, through the
// hash index where it fits or one by one. values must hold one value per key field.
bool Dataset::Locate(const QStringList& keyFields, const std::vector<FieldValue>& values,
                     LocateOptions options) {
    CheckBrowseMode();
    if (const std::optional<bool> answer = LocateByIndex(keyFields, values, options))
        return *answer;
    if (HasRowsBefore())
        ReadFromTop(); // the first match from the top of all the rows
    const auto sameField = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    // The hash is taken from exact text, so a search ignoring case or matching a prefix cannot use
    // it. The fields must also be the indexed ones in the same order.
    if (!indexFields_.isEmpty() && !options.CaseInsensitive && !options.PartialKey &&
        (keyFields == indexFields_ ||
         std::equal(keyFields.begin(), keyFields.end(), indexFields_.begin(), indexFields_.end(), sameField)))
        return IndexedLocate(values);
    std::vector<int> indexes;
    for (const QString& f : keyFields) {
        const int i = FieldIndex(f);
        if (i < 0)
            throw DbError::Internal(QStringLiteral("%1: Field '%2' not found").arg(Name, f));
        indexes.push_back(i);
    }
    // Further rows are read only when those held are used up, so an early match leaves the rest
    // unread. Without a match the current row is not moved by this loop.
    for (std::size_t r = 0;; ++r) {
        if (r == rows_.size() && FetchMore() == 0)
            break;
        bool all = true;
        for (std::size_t k = 0; k < indexes.size() && all; ++k)
            all = Matches(rows_[r].At(std::size_t(indexes[k])), values[k], options);
        if (all) {
            current_ = static_cast<int>(r);
            eof_ = false;
            Notify(DatasetEvent::Scrolled);
            return true;
        }
    }
    return false;
}

FieldValue& Dataset::Cell(int index) {
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw DbError::Internal(QStringLiteral("%1: Dataset not in edit or insert mode").arg(Name));
    return editRow_[std::size_t(index)];
}

// Takes effect at the next Activate, which turns the names into column numbers.
void Dataset::SetUniqueKey(const QStringList& keyFields) {
    uniqueFields_ = keyFields;
}

QString Dataset::UniqueKey(const Row& row) const {
    return JoinKey(uniqueColumns_, [&](std::size_t c) { return row[c]; });
}

std::vector<FieldValue> Dataset::UniqueKeyOf(int row) const {
    std::vector<FieldValue> values;
    for (int column : uniqueColumns_)
        values.push_back(ValueAt(row, column));
    return values;
}

std::vector<FieldValue> Dataset::KeyOf(const Row& row) const {
    std::vector<FieldValue> values;
    for (int column : uniqueColumns_)
        values.push_back(row[std::size_t(column)]);
    return values;
}

void Dataset::DropPostedAgain(std::vector<Row>& rows) {
    if (posted_.empty())
        return;
    std::erase_if(rows, [this](const Row& row) { return posted_.contains(UniqueKey(row)); });
}

void Dataset::Append(std::vector<Row>& rows) {
    rows_.reserve(rows_.size() + rows.size());
    for (const Row& row : rows)
        rows_.emplace_back(row);
}

void Dataset::Edit() {
    CheckActive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return;
    if (current_ < 0)
        throw DbError::Internal(
            QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(Name));
    // Without a unique key a changed row could not be recognised when the cursor brings it again,
    // so the remaining rows are read before the change.
    if (uniqueColumns_.empty())
        FetchAll();
    oldRow_ = rows_[std::size_t(current_)].Unpack(defs_.size());
    editRow_ = oldRow_;
    state_ = DatasetState::Edit;
}

void Dataset::Insert() {
    CheckBrowseMode();
    if (uniqueColumns_.empty())
        FetchAll();
    // An empty row holds the place at the end; Post fills it from the edit buffer and Cancel
    // removes it again.
    rows_.emplace_back(Row(defs_.size()));
    current_ = RecordCount() - 1;
    eof_ = false;
    oldRow_.assign(defs_.size(), FieldValue());
    editRow_ = oldRow_;
    state_ = DatasetState::Insert;
    Notify(DatasetEvent::RowInserted);
}

void Dataset::Post() {
    CheckActive();
    if (state_ == DatasetState::Browse)
        return;
    // The state before writing is kept, because a difference after ApplyPost shows that the
    // dataset was closed meanwhile.
    const DatasetState posting = state_;
    if (BeforePost)
        BeforePost(*this);
    // Kept aside: a lost connection attached again while the change is written closes the
    // dataset, and with it the edit buffer, before the change lands.
    Row posted = editRow_;
    ApplyPost(posting); // a failure leaves the dataset in its edit state
    if (state_ != posting) {
        KeepPostedAfterReopen(std::move(posted));
        return;
    }
    if (!uniqueColumns_.empty() && HasMoreRows())
        posted_.insert(UniqueKey(editRow_));
    // A row not yet counted in keyedRows_ is taken in later with its new key, and an unchanged key
    // keeps its position, so only a changed key already recorded forces a drop.
    if (state_ == DatasetState::Edit && std::size_t(current_) < keyedRows_ &&
        UniqueKey(oldRow_) != UniqueKey(editRow_))
        DropKeyPositions();
    rows_[std::size_t(current_)] = PackedRow(editRow_);
    if (indexBuilt_) {
        // The old entry goes first, found through oldRow_; an inserted row has none yet. This must
        // precede the clearing of both buffers.
        if (state_ == DatasetState::Edit)
            UnindexRow(IndexHash(oldRow_), current_);
        IndexRow(IndexHash(editRow_), current_);
    }
    state_ = DatasetState::Browse;
    oldRow_.clear();
    editRow_.clear();
    Notify(DatasetEvent::RowChanged);
}

void Dataset::AppendPosted(Row row) {
    CheckBrowseMode();
    if (BeforePost || row.size() != defs_.size()) {
        // A hook reads the edit buffer, and a short row leaves fields to fill: the long way.
        Insert();
        for (std::size_t i = 0; i < row.size() && i < defs_.size(); ++i)
            Field(this, int(i)).SetValue(std::move(row[i]));
        Post();
        return;
    }
    if (uniqueColumns_.empty())
        FetchAll();
    for (std::size_t i = 0; i < row.size(); ++i)
        KeepToColumn(defs_[i], row[i]);
    rows_.emplace_back(PackedRow(row));
    current_ = RecordCount() - 1;
    eof_ = false;
    Notify(DatasetEvent::RowInserted);
    if (!uniqueColumns_.empty() && HasMoreRows())
        posted_.insert(UniqueKey(row));
    if (indexBuilt_)
        IndexRow(IndexHash(row), current_);
    Notify(DatasetEvent::RowChanged);
}

void Dataset::KeepPostedAfterReopen(Row posted) {
    // The dataset was closed under the change and, where the program reopens it after
    // attaching again, read afresh before the change was written: the row written takes
    // its place among the rows read (or joins them, when it is new), so that what is
    // shown is what was saved. A dataset left closed has nothing to show.
    if (!Active() || uniqueColumns_.empty() || posted.size() != defs_.size())
        return;
    // A result of -1 may mean a new row or one not read yet; the second is why its key is
    // remembered, so that a later lot does not bring it twice.
    const int at = PositionOfKey(KeyOf(posted));
    if (at < 0) {
        if (HasMoreRows())
            posted_.insert(UniqueKey(posted));
        InsertRow(RecordCount(), std::move(posted));
        return;
    }
    SetCurrentIndex(at);
    ReplaceCurrentRow(std::move(posted));
}

// An edit never touched rows_, so dropping the buffer restores it, while an insert has to take its
// placeholder row out, which listeners hear as RowDeleted.
void Dataset::Cancel() {
    if (state_ == DatasetState::Edit) {
        editRow_.clear();
        state_ = DatasetState::Browse;
        Notify(DatasetEvent::RowChanged);
    } else if (state_ == DatasetState::Insert) {
        RemoveCurrentRow();
    }
    oldRow_.clear();
    editRow_.clear();
}

// A row still being inserted was never written, so Cancel is enough; a pending edit is given up.
// ApplyDelete comes before the removal, and when it throws the row stays.
void Dataset::Delete() {
    CheckActive();
    if (state_ == DatasetState::Insert) {
        Cancel();
        return;
    }
    if (state_ == DatasetState::Edit)
        Cancel();
    if (current_ < 0)
        throw DbError::Internal(
            QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(Name));
    ApplyDelete();
    RemoveCurrentRow();
}

void Dataset::RemoveCurrentRow() {
    // The observers are told once the dataset is whole again, so that one moving the
    // current row (a grid) moves it among the rows that remain.
    rows_.erase(rows_.begin() + current_);
    DropIndex();
    DropKeyPositions();
    state_ = DatasetState::Browse;
    // The following row becomes current, or the new last one: with 5 rows and current_ 4, min(4,
    // 3) gives 3. An emptied dataset gets -1.
    current_ = std::min(current_, RecordCount() - 1);
    eof_ = rows_.empty();
    Notify(DatasetEvent::RowDeleted);
}

void Dataset::ReplaceCurrentRow(Row row) {
    CheckBrowseMode();
    if (current_ < 0)
        return;
    const bool sameKey = UniqueKeyOf(current_) == KeyOf(row);
    rows_[std::size_t(current_)] = PackedRow(row);
    DropIndex();
    if (!sameKey)
        DropKeyPositions();
    Notify(DatasetEvent::RowChanged);
}

int Dataset::FetchBefore() {
    CheckBrowseMode();
    if (!CanFetchBefore())
        return 0;
    return FetchRowsBefore(PacketRecords > 0 ? PacketRecords : 100);
}

int Dataset::PrependRows(std::vector<Row> rows) {
    if (!uniqueColumns_.empty())
        std::erase_if(rows, [this](const Row& row) { return PositionOfKey(KeyOf(row)) >= 0; });
    if (rows.empty())
        return 0;
    const int count = static_cast<int>(rows.size());
    std::vector<PackedRow> packed;
    packed.reserve(rows.size());
    for (const Row& row : rows)
        packed.emplace_back(row);
    rows_.insert(rows_.begin(), std::make_move_iterator(packed.begin()),
                 std::make_move_iterator(packed.end()));
    DropIndex();
    DropKeyPositions();
    // The same row stays current: with 100 rows put in front, position 3 becomes 103.
    if (current_ >= 0)
        current_ += count;
    else {
        current_ = 0;
        eof_ = false;
    }
    Notify(DatasetEvent::Prepended);
    return count;
}

void Dataset::InsertRow(int at, Row row) {
    CheckBrowseMode();
    rows_.insert(rows_.begin() + std::clamp(at, 0, RecordCount()), PackedRow(row));
    DropIndex();
    DropKeyPositions();
    // RecordCount now includes the new row: with 5 rows and at 9, it goes in at 5 and the clamp
    // gives 5 as well.
    current_ = std::clamp(at, 0, RecordCount() - 1);
    eof_ = false;
    Notify(DatasetEvent::RowInserted);
}

// Swaps the rows under unchanged columns and state; a position beyond the new rows is brought to
// the nearest one, and listeners get Opened as after Activate.
void Dataset::ReplaceRows(std::vector<Row> rows, int current) {
    rows_.clear();
    Append(rows);
    DropIndex();
    DropKeyPositions();
    posted_.clear();
    current_ = rows_.empty() ? -1 : std::clamp(current, 0, RecordCount() - 1);
    eof_ = rows_.empty();
    Notify(DatasetEvent::Opened);
}

std::uint64_t Dataset::KeyHash(const std::vector<FieldValue>& key) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const FieldValue& value : key)
        hash = (hash ^ qHash(value.AsString())) * 1099511628211ull;
    return hash;
}

// Looks among the rows held and reads no more from the cursor; a key with the wrong number of
// values gives -1.
int Dataset::PositionOfKey(const std::vector<FieldValue>& values) {
    if (uniqueColumns_.empty() || values.size() != uniqueColumns_.size())
        return -1;
    // The rows read since the last look are added first; the hash only proposes a row.
    for (; keyedRows_ < rows_.size(); ++keyedRows_)
        keyPositions_.emplace(KeyHash(UniqueKeyOf(int(keyedRows_))), static_cast<int>(keyedRows_));
    const auto it = keyPositions_.find(KeyHash(values));
    const auto same = [&](std::size_t r) {
        for (std::size_t k = 0; k < values.size(); ++k)
            if (rows_[r].At(std::size_t(uniqueColumns_[k])).AsString() != values[k].AsString())
                return false;
        return true;
    };
    if (it != keyPositions_.end() && same(std::size_t(it->second)))
        return it->second;
    // The rows held have been added above, so a missing hash proves the key absent.
    if (it == keyPositions_.end())
        return -1;
    // Two keys with one hash: the rows are compared one by one.
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (same(r))
            return static_cast<int>(r);
    return -1;
}

// Ids count upward and are not reused, so a stale id given to Unsubscribe removes nobody else's
// listener.
int Dataset::Subscribe(std::function<void(DatasetEvent)> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Dataset::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// Listeners run in the order they subscribed, before the method that sent the event returns; what
// one throws stops the rest and passes to that method.
void Dataset::Notify(DatasetEvent event) {
    for (const auto& l : listeners_)
        l.second(event);
}
