#include "SuggestionList.h"

SuggestionList::SuggestionList(QString name, QString column, int size)
    : column_(std::move(column)), size_(size) {
    Name = std::move(name);
}

void SuggestionList::Open() {
    if (!Active() && Reads)
        Reads(*this);
}

void SuggestionList::Close() {
    Dataset::Close();
    texts_.clear();
    hasNull_ = false;
}

void SuggestionList::Fill(std::vector<FieldValue> values) {
    Close();
    std::vector<Row> rows;
    rows.reserve(values.size());
    for (FieldValue& value : values) {
        if (value.IsNull())
            hasNull_ = true;
        else
            texts_.insert(value.AsString());
        rows.push_back(Row{std::move(value)});
    }
    Activate({FieldDef{column_, FieldType::String, size_, 0, {}}}, std::move(rows));
}

bool SuggestionList::Holds(const FieldValue& value) const {
    return value.IsNull() ? hasNull_ : texts_.contains(value.AsString());
}

void SuggestionList::Add(const FieldValue& value,
                         const std::function<int(const QString&, const QString&)>& compare) {
    if (!Active() || Holds(value))
        return;
    // Nulls come first; the texts after them are searched by halves, each comparison made
    // by the database under the column's collation.
    int low = hasNull_ ? 1 : 0;
    int high = RecordCount();
    if (!value.IsNull()) {
        const QString text = value.AsString();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            const int order = compare(text, ValueAt(middle, 0).AsString());
            if (order == 0) {
                // The same value to the database, but for trailing spaces: reading the list
                // gives the longest of the texts the database takes for one.
                const QString held = ValueAt(middle, 0).AsString();
                if (text.size() > held.size()) {
                    texts_.remove(held);
                    texts_.insert(text);
                    SetCurrentIndex(middle);
                    ReplaceCurrentRow(Row{FieldValue(text)});
                }
                return;
            }
            if (order < 0)
                high = middle;
            else
                low = middle + 1;
        }
        texts_.insert(text);
    } else {
        low = 0;
        hasNull_ = true;
    }
    InsertRow(low, Row{value});
}
