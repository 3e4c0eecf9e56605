#pragma once

// Reads the suggestion lists of the declaration headers ahead of need, on a thread and a
// connection of its own, one list after another in the order given, except that a list
// asked for comes next. It first learns where the database keeps the lists, adding their
// table (and its one fill, a pass over the headers) where it is missing and may be added;
// without the table each list costs a pass over the headers, and the user should not wait
// for that at the first keystroke.

#include "platform/Database.h"
#include "platform/FieldValue.h"

#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The statement that reads one list from the headers: each value of the column once, in order.
QStringList SuggestionListSql(const QString& column);

class HeaderListReader {
public:
    // Starts reading at once through a connection like `like` (same database and user).
    HeaderListReader(const Database& like, QStringList columns);
    // Waits for the list being read and reads no more.
    ~HeaderListReader();
    HeaderListReader(const HeaderListReader&) = delete;
    HeaderListReader& operator=(const HeaderListReader&) = delete;

    // Waits until the list of columns[index] is read, reading it next if it is not being
    // read: its values, or nothing when the reading failed (the caller then reads it itself).
    std::optional<std::vector<FieldValue>> Take(int index);
    // Waits until every list is read or has failed.
    void WaitAll();

private:
    void Work();
    void Detached();

    Database db_;
    QStringList columns_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::optional<std::vector<FieldValue>>> lists_;
    std::vector<bool> finished_; // per list: read, or failed
    bool ended_ = false;         // the reader has stopped: nothing more is read
    bool attached_ = false;      // its connection is attached: a running pass can be cancelled
    int wanted_ = -1;            // a list asked for, to be read next
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};
