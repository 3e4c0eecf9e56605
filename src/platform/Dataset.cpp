#include "Dataset.h"

#include "DbError.h"

#include <algorithm>

const FieldDef& Field::Def() const {
    return dataset_->defs_[std::size_t(index_)];
}

FieldValue Field::Value() const {
    if (dataset_->current_ < 0)
        return FieldValue();
    return dataset_->rows_[std::size_t(dataset_->current_)][std::size_t(index_)];
}

FieldValue Field::OldValue() const {
    if (dataset_->state_ == DatasetState::Insert)
        return FieldValue();
    if (dataset_->state_ == DatasetState::Edit)
        return dataset_->oldRow_[std::size_t(index_)];
    return Value();
}

void Field::SetValue(FieldValue value) {
    const FieldDef& def = Def();
    if ((def.Type == FieldType::String) && def.Size > 0 && value.IsString() &&
        value.AsString().size() > def.Size)
        value = value.AsString().left(def.Size);
    dataset_->Cell(index_) = std::move(value);
}

void Field::SetDisplayFormat(const QString& format) {
    dataset_->SetDisplayFormat(FieldName(), format);
}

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

void Dataset::Close() {
    if (state_ == DatasetState::Inactive)
        return;
    rows_.clear();
    oldRow_.clear();
    DropIndex();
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
    rows_ = std::move(rows);
    DropIndex();
    posted_.clear();
    uniqueColumns_.clear();
    for (const QString& f : uniqueFields_) {
        const int i = FieldIndex(f);
        if (i < 0)
            throw DbError(QStringLiteral("%1: Field '%2' not found").arg(Name, f));
        uniqueColumns_.push_back(i);
    }
    state_ = DatasetState::Browse;
    current_ = rows_.empty() ? -1 : 0;
    eof_ = rows_.empty();
    Notify(DatasetEvent::Opened);
}

void Dataset::CheckActive() const {
    if (state_ == DatasetState::Inactive)
        throw DbError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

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
    current_ = rows_.empty() ? -1 : 0;
    eof_ = rows_.empty();
    Notify(DatasetEvent::Scrolled);
}

int Dataset::Fetch(int count) {
    if (!CanFetchMore())
        return 0;
    int fetched = 0;
    // Rows changed or added here come again from the cursor when their key lies ahead of
    // it; they are dropped, and reading goes on until rows come or none remain.
    while (fetched == 0 && CanFetchMore()) {
        const std::size_t before = rows_.size();
        if (FetchRows(count) == 0)
            break;
        DropPostedAgain(before);
        fetched = static_cast<int>(rows_.size() - before);
    }
    if (fetched > 0) {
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
        eof_ = true;
    }
}

void Dataset::Last() {
    CheckBrowseMode();
    FetchAll();
    current_ = RecordCount() - 1;
    eof_ = rows_.empty();
    Notify(DatasetEvent::Scrolled);
}

int Dataset::FieldIndex(QStringView name) const {
    for (std::size_t i = 0; i < defs_.size(); ++i)
        if (name.compare(defs_[i].Name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

Field Dataset::FieldByName(QStringView name) {
    const int index = FieldIndex(name);
    if (index < 0)
        throw DbError(QStringLiteral("%1: Field '%2' not found").arg(Name, name.toString()));
    return Field(this, index);
}

namespace {
bool Matches(const FieldValue& stored, const FieldValue& wanted, LocateOptions options) {
    if (!wanted.IsString())
        return stored == wanted;
    const QString s = stored.AsString();
    const QString w = wanted.AsString();
    const Qt::CaseSensitivity cs = options.CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options.PartialKey ? s.startsWith(w, cs) : s.compare(w, cs) == 0;
}
} // namespace

void Dataset::SetKeyIndex(const QStringList& keyFields) {
    indexFields_ = keyFields;
    DropIndex();
}

QString Dataset::IndexKey(const Row& row) const {
    QString key;
    for (int column : indexColumns_)
        key += row[std::size_t(column)].AsString() + QChar(0x1F);
    return key;
}

bool Dataset::IndexedLocate(const std::vector<FieldValue>& values) {
    FetchAll();
    if (!indexBuilt_) {
        indexColumns_.clear();
        for (const QString& f : indexFields_) {
            const int i = FieldIndex(f);
            if (i < 0)
                throw DbError(QStringLiteral("%1: Field '%2' not found").arg(Name, f));
            indexColumns_.push_back(i);
        }
        index_.clear();
        index_.reserve(rows_.size());
        for (std::size_t r = 0; r < rows_.size(); ++r)
            index_.emplace(IndexKey(rows_[r]), static_cast<int>(r)); // the first of equal keys stays
        indexBuilt_ = true;
    }
    QString key;
    for (const FieldValue& v : values)
        key += v.AsString() + QChar(0x1F);
    const auto it = index_.find(key);
    if (it == index_.end())
        return false;
    // The hash only proposes the row; the ordinary comparison decides.
    const Row& row = rows_[std::size_t(it->second)];
    for (std::size_t k = 0; k < indexColumns_.size(); ++k)
        if (!Matches(row[std::size_t(indexColumns_[k])], values[k], {}))
            return false;
    current_ = it->second;
    eof_ = false;
    Notify(DatasetEvent::Scrolled);
    return true;
}

bool Dataset::Locate(const QStringList& keyFields, const std::vector<FieldValue>& values,
                     LocateOptions options) {
    CheckBrowseMode();
    const auto sameField = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    if (!indexFields_.isEmpty() && !options.CaseInsensitive && !options.PartialKey &&
        std::equal(keyFields.begin(), keyFields.end(), indexFields_.begin(), indexFields_.end(), sameField))
        return IndexedLocate(values);
    std::vector<int> indexes;
    for (const QString& f : keyFields) {
        const int i = FieldIndex(f);
        if (i < 0)
            throw DbError(QStringLiteral("%1: Field '%2' not found").arg(Name, f));
        indexes.push_back(i);
    }
    for (std::size_t r = 0;; ++r) {
        if (r == rows_.size() && FetchMore() == 0)
            break;
        bool all = true;
        for (std::size_t k = 0; k < indexes.size() && all; ++k)
            all = Matches(rows_[r][std::size_t(indexes[k])], values[k], options);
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
        throw DbError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(Name));
    return rows_[std::size_t(current_)][std::size_t(index)];
}

void Dataset::SetUniqueKey(const QStringList& keyFields) {
    uniqueFields_ = keyFields;
}

QString Dataset::UniqueKey(const Row& row) const {
    QString key;
    for (int column : uniqueColumns_)
        key += row[std::size_t(column)].AsString() + QChar(0x1F);
    return key;
}

std::vector<FieldValue> Dataset::UniqueKeyOf(int row) const {
    std::vector<FieldValue> values;
    for (int column : uniqueColumns_)
        values.push_back(rows_[std::size_t(row)][std::size_t(column)]);
    return values;
}

void Dataset::DropPostedAgain(std::size_t from) {
    if (posted_.empty())
        return;
    const auto again = [this](const Row& row) { return posted_.contains(UniqueKey(row)); };
    rows_.erase(std::remove_if(rows_.begin() + std::ptrdiff_t(from), rows_.end(), again), rows_.end());
}

void Dataset::Edit() {
    CheckActive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return;
    if (current_ < 0)
        throw DbError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(Name));
    if (uniqueColumns_.empty())
        FetchAll();
    oldRow_ = rows_[std::size_t(current_)];
    state_ = DatasetState::Edit;
}

void Dataset::Insert() {
    CheckBrowseMode();
    if (uniqueColumns_.empty())
        FetchAll();
    rows_.emplace_back(defs_.size());
    current_ = RecordCount() - 1;
    eof_ = false;
    oldRow_.assign(defs_.size(), FieldValue());
    state_ = DatasetState::Insert;
    Notify(DatasetEvent::RowInserted);
}

void Dataset::Post() {
    CheckActive();
    if (state_ == DatasetState::Browse)
        return;
    ApplyPost(state_); // a failure leaves the dataset in its edit state
    if (!uniqueColumns_.empty() && HasMoreRows())
        posted_.insert(UniqueKey(rows_[std::size_t(current_)]));
    if (indexBuilt_) {
        const Row& row = rows_[std::size_t(current_)];
        if (state_ == DatasetState::Edit) {
            const auto old = index_.find(IndexKey(oldRow_));
            if (old != index_.end() && old->second == current_)
                index_.erase(old);
        }
        index_.emplace(IndexKey(row), current_);
    }
    state_ = DatasetState::Browse;
    oldRow_.clear();
    Notify(DatasetEvent::RowChanged);
}

void Dataset::Cancel() {
    if (state_ == DatasetState::Edit) {
        rows_[std::size_t(current_)] = oldRow_;
        state_ = DatasetState::Browse;
        Notify(DatasetEvent::RowChanged);
    } else if (state_ == DatasetState::Insert) {
        RemoveCurrentRow();
    }
    oldRow_.clear();
}

void Dataset::Delete() {
    CheckActive();
    if (state_ == DatasetState::Insert) {
        Cancel();
        return;
    }
    if (state_ == DatasetState::Edit)
        Cancel();
    if (current_ < 0)
        throw DbError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(Name));
    ApplyDelete();
    RemoveCurrentRow();
}

void Dataset::RemoveCurrentRow() {
    // The observers are told once the dataset is whole again, so that one moving the
    // current row (a grid) moves it among the rows that remain.
    rows_.erase(rows_.begin() + current_);
    DropIndex();
    state_ = DatasetState::Browse;
    current_ = std::min(current_, RecordCount() - 1);
    eof_ = rows_.empty();
    Notify(DatasetEvent::RowDeleted);
}

void Dataset::ReplaceCurrentRow(Row row) {
    CheckBrowseMode();
    if (current_ < 0)
        return;
    rows_[std::size_t(current_)] = std::move(row);
    DropIndex();
    Notify(DatasetEvent::RowChanged);
}

int Dataset::Subscribe(std::function<void(DatasetEvent)> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Dataset::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Dataset::Notify(DatasetEvent event) {
    for (const auto& l : listeners_)
        l.second(event);
}
