#include "HeaderListReader.h"

#include "HeaderListsTable.h"
#include "platform/DbError.h"
#include "platform/Transaction.h"

QStringList SuggestionListSql(const QString& column) {
    return {QStringLiteral("select distinct ") + column, QStringLiteral("from Pity"),
            QStringLiteral("order by ") + column};
}

HeaderListReader::HeaderListReader(const Database& like, QStringList columns)
    : columns_(std::move(columns)), lists_(std::size_t(columns_.size())),
      finished_(std::size_t(columns_.size())) {
    db_.DatabaseName = like.DatabaseName;
    db_.UserName = like.UserName;
    db_.Password = like.Password;
    db_.CharacterSet = like.CharacterSet;
    thread_ = std::thread([this] { Work(); });
}

HeaderListReader::~HeaderListReader() {
    stop_ = true;
    {
        // A pass over the headers still running is stopped rather than waited for (the
        // program is ending, or another database is taken).
        const std::lock_guard lock(mutex_);
        if (attached_)
            db_.CancelRunning();
    }
    thread_.join();
}

void HeaderListReader::Work() {
    const int count = static_cast<int>(columns_.size());
    try {
        db_.Connect();
        {
            const std::lock_guard lock(mutex_);
            attached_ = true;
        }
        // Where the lists come from, the table added first where it is missing.
        const HeaderListSource source = KeepHeaderLists(db_);
        Transaction tr(&db_);
        tr.SetReadOnly(true);
        for (int read = 0; read < count && !stop_; ++read) {
            int i = 0;
            {
                const std::lock_guard lock(mutex_);
                while (finished_[std::size_t(i)])
                    ++i;
                if (wanted_ >= 0 && !finished_[std::size_t(wanted_)])
                    i = wanted_;
            }
            tr.StartTransaction();
            std::vector<FieldValue> values = ReadHeaderList(db_, tr, source, columns_[i]);
            tr.Commit();
            const std::lock_guard lock(mutex_);
            lists_[std::size_t(i)] = std::move(values);
            finished_[std::size_t(i)] = true;
            ready_.notify_all();
        }
        Detached();
        db_.Disconnect();
    } catch (const std::exception&) {
        // The lists not read yet are read by the program itself when first needed.
        Detached();
        try {
            db_.Disconnect();
        } catch (const std::exception&) {
            // A connection that failed to read may fail to detach as well.
        }
    }
    const std::lock_guard lock(mutex_);
    ended_ = true; // a list not read by now is read by the program itself
    ready_.notify_all();
}

void HeaderListReader::Detached() {
    const std::lock_guard lock(mutex_);
    attached_ = false;
}

std::optional<std::vector<FieldValue>> HeaderListReader::Take(int index) {
    std::unique_lock lock(mutex_);
    wanted_ = index;
    ready_.wait(lock, [&] { return finished_[std::size_t(index)] || ended_; });
    std::optional<std::vector<FieldValue>> values = std::move(lists_[std::size_t(index)]);
    lists_[std::size_t(index)].reset();
    return values;
}

void HeaderListReader::WaitAll() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return ended_; });
}
