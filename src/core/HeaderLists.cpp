#include "HeaderLists.h"

#include "HeaderListsTable.h"
#include "platform/DbError.h"
#include "platform/SqlStatement.h"

#include <algorithm>

namespace {
// Which of two texts the column's order puts first, as the database orders the header
// columns: a WIN1250 text under the Polish collation.
QString CompareSql(int size) {
    const QString a =
        QStringLiteral("cast(:A as varchar(%1) character set WIN1250) collate PXW_PLK").arg(size);
    const QString b =
        QStringLiteral("cast(:B as varchar(%1) character set WIN1250) collate PXW_PLK").arg(size);
    return QStringLiteral("select case when %1 < %2 then -1 when %1 = %2 then 0 else 1 end from rdb$database")
        .arg(a, b);
}
} // namespace

HeaderLists::HeaderLists(Database& db, std::vector<SuggestionList*> lists)
    : db_(db), lists_(std::move(lists)), ahead_(lists_.size(), -1), pending_(lists_.size()),
      since_(lists_.size()), trCompare_(&db) {
    trCompare_.SetReadOnly(true);
    for (SuggestionList* list : lists_)
        list->Reads = [this](SuggestionList& l) { Load(l); };
}

HeaderLists::~HeaderLists() {
    reader_.reset();
}

void HeaderLists::ReadAhead() {
    if (reader_ || !db_.Connected())
        return;
    QStringList columns;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        ahead_[i] = lists_[i]->Active() ? -1 : static_cast<int>(columns.size());
        if (ahead_[i] >= 0)
            columns << lists_[i]->Column();
    }
    if (!columns.isEmpty())
        reader_ = std::make_unique<HeaderListReader>(db_, columns);
}

void HeaderLists::WaitForReadAhead() {
    if (!reader_)
        return;
    reader_->WaitAll();
}

void HeaderLists::Load(SuggestionList& list) {
    const auto at = std::find(lists_.begin(), lists_.end(), &list);
    const std::size_t index = std::size_t(at - lists_.begin());
    if (at != lists_.end() && ReadingAhead(index)) {
        Take(index);
        if (list.Active())
            return;
    }
    // Read here and now: everything committed so far is in what is read.
    HeaderListSource source = KnownHeaderListSource(db_);
    if (source == HeaderListSource::Unknown)
        source = KeepHeaderLists(db_);
    Transaction tr(&db_);
    tr.SetReadOnly(true);
    tr.StartTransaction();
    std::vector<FieldValue> values = ReadHeaderList(db_, tr, source, list.Column());
    tr.Commit();
    list.Fill(std::move(values));
}

void HeaderLists::Take(std::size_t index) {
    std::optional<std::vector<FieldValue>> values = reader_->Take(ahead_[index]);
    ahead_[index] = -1;
    if (std::all_of(ahead_.begin(), ahead_.end(), [](int at) { return at < 0; }))
        reader_.reset(); // every list taken: the reader has ended
    if (!values) {
        since_[index].clear(); // the list is read here instead, with everything committed
        return;
    }
    lists_[index]->Fill(std::move(*values));
    // What was saved while the reader read: some of it the reader saw already.
    if (HeaderListOutdated(db_, *lists_[index], since_[index]))
        lists_[index]->Close();
    else
        Add(*lists_[index], since_[index]);
    since_[index].clear();
}

void HeaderLists::Posted(Dataset& header) {
    if (header.CurrentIndex() < 0 || header.State() != DatasetState::Browse)
        return;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const int field = header.FieldIndex(lists_[i]->Column());
        if (field >= 0)
            pending_[i].push_back(header.ValueAt(header.CurrentIndex(), field));
    }
}

void HeaderLists::Committed() {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        std::vector<FieldValue> values = std::move(pending_[i]);
        pending_[i].clear();
        if (HeaderListOutdated(db_, *lists_[i], values))
            lists_[i]->Close();
        else if (lists_[i]->Active())
            Add(*lists_[i], values);
        else if (ReadingAhead(i))
            since_[i].insert(since_[i].end(), values.begin(), values.end());
        // A list not read yet reads the committed values with the rest.
    }
}

void HeaderLists::RolledBack() {
    for (auto& values : pending_)
        values.clear();
}

void HeaderLists::Forget() {
    reader_.reset();
    ForgetHeaderListSource(db_);
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        lists_[i]->Close();
        ahead_[i] = -1;
        pending_[i].clear();
        since_[i].clear();
    }
}

void HeaderLists::Add(SuggestionList& list, const std::vector<FieldValue>& values) {
    const bool outer = !trCompare_.InTransaction();
    try {
        for (const FieldValue& value : values)
            list.Add(value, [&](const QString& a, const QString& b) { return Compare(a, b, list.Size()); });
        if (outer && trCompare_.InTransaction())
            trCompare_.Commit();
    } catch (const DbError&) {
        // The list could not be kept up to date: it is read afresh when next needed.
        list.Close();
        try {
            if (trCompare_.InTransaction())
                trCompare_.Rollback();
        } catch (const DbError&) {
            // The connection is gone; the list is read again once it is back.
        }
    }
}

int HeaderLists::Compare(const QString& a, const QString& b, int size) {
    if (!trCompare_.InTransaction())
        trCompare_.StartTransaction();
    const std::vector<Row> rows = db_.Prepare(CompareSql(size), trCompare_)->Select(trCompare_, {a, b, a, b});
    return rows.front().front().AsInteger();
}
