#pragma once

// The suggestion lists drawn from the declaration headers.
//
// A list is read when first needed, or ahead of need by a reader on a connection of its
// own (ReadAhead). Where the database keeps the lists in their table (HeaderListsTable.h),
// a list costs a look-up of its key: a screen or register editor opening has them read
// afresh at their next use (ReadHeaderListsAfresh), and a saved header whose values a list
// lacks has that list read again. On a database without the table each list is a pass over
// every header, read once a run and kept: a header written through the header dataset adds
// its values once its transaction commits, each new value at the place the database's
// order of the column gives it, asked of the database itself, so a kept list is what
// reading it again would give. A value that leaves the last header holding it (a deleted or
// changed declaration) stays offered.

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

private:
    void Load(SuggestionList& list);
    void Take(std::size_t index);
    bool ReadingAhead(std::size_t index) const { return reader_ && ahead_[index] >= 0; }
    void Add(SuggestionList& list, const std::vector<FieldValue>& values);
    int Compare(const QString& a, const QString& b, int size);

    Database& db_;
    std::vector<SuggestionList*> lists_;
    std::unique_ptr<HeaderListReader> reader_;
    std::vector<int> ahead_;                       // per list: its place in the reader's order, or -1
    std::vector<std::vector<FieldValue>> pending_; // per list: posted, not committed yet
    std::vector<std::vector<FieldValue>> since_;   // per list: committed while it was read ahead
    Transaction trCompare_;
};
