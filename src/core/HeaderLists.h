#pragma once

// The suggestion lists drawn from the declaration headers.
//
// A list is read when first needed, or ahead of need by a reader on a connection of its
// own (ReadAhead). Where the database keeps the lists in their table, a list costs a
// look-up of its key: it is read afresh whenever a screen or register editor opens
// (ReadAfresh), so values other users saved meanwhile are offered, and a saved header
// whose values a list lacks has it read again at its next use. On a database without the
// table each list is a pass over every header: it is read once a run and kept, and a
// header written through the header dataset adds its values once its transaction commits,
// each new value at the place the database's order of the column gives it, asked of the
// database itself, so a kept list is what reading it again would give. A value that
// leaves the last header holding it (a deleted or changed declaration) stays offered.

#include "HeaderListReader.h"
#include "SuggestionList.h"
#include "platform/Transaction.h"

#include <memory>
#include <vector>

class Dataset;

class HeaderLists {
public:
    HeaderLists(Database& db, std::vector<SuggestionList*> lists);
    ~HeaderLists();
    HeaderLists(const HeaderLists&) = delete;
    HeaderLists& operator=(const HeaderLists&) = delete;

    // Starts reading the lists not read yet on a connection of their own. A list needed
    // before its turn came waits for that list only.
    void ReadAhead();
    // Waits until the lists read ahead are read; each is taken when it is first opened.
    void WaitForReadAhead();

    // The header's current row, just posted: its values join the lists when its
    // transaction commits.
    void Posted(Dataset& header);
    void Committed();
    void RolledBack();

    // Closes every list and stops reading: the next use reads afresh (another database).
    void Forget();
    // A screen or register editor opens: where the lists cost a look-up, each is read
    // afresh at its next use; kept lists read from the headers stay as they are.
    void ReadAfresh();
    HeaderListSource Source() const { return source_; }

private:
    void Load(SuggestionList& list);
    void Take(std::size_t index);
    bool ReadingAhead(std::size_t index) const { return reader_ && ahead_[index] >= 0; }
    void Add(SuggestionList& list, const std::vector<FieldValue>& values);
    int Compare(const QString& a, const QString& b, int size);
    // Values saved that the list lacks: read from the table, it is read again instead.
    bool Outdated(const SuggestionList& list, const std::vector<FieldValue>& values) const;

    Database& db_;
    std::vector<SuggestionList*> lists_;
    std::unique_ptr<HeaderListReader> reader_;
    std::vector<int> ahead_;                       // per list: its place in the reader's order, or -1
    std::vector<std::vector<FieldValue>> pending_; // per list: posted, not committed yet
    std::vector<std::vector<FieldValue>> since_;   // per list: committed while it was read ahead
    Transaction trCompare_;
    HeaderListSource source_ = HeaderListSource::Unknown;
};
