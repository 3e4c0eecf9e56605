#pragma once

// A commit cut off once it was sent: the connection went (the server stopped answering
// within the bound, or the network or the server broke) while the commit was on its way
// or its answer was. The server may carry it out all the same, so whether the changes are
// stored is not known until the database is read again; the user is told so, never that
// nothing was written, and the caller keeps what it needs to find it out before it writes
// the same changes again (the id of the row it inserted, and this transaction's number,
// the record version of every row the transaction wrote).

#include "DbError.h"

#include <cstdint>

class CommitUnknown : public DbError {
public:
    // `failure` is the commit's own failure, `doing` what the program was doing ("zapis
    // deklaracji"), `transactionId` the number of the transaction whose commit was cut off.
    CommitUnknown(const DbError& failure, std::int64_t transactionId, const QString& doing);

    std::int64_t TransactionId() const { return transactionId_; }
    // The same, telling that the next save finds out what became of this one before it
    // writes: for a caller that does so.
    CommitUnknown Checked() const { return CommitUnknown(*this, transactionId_, doing_, true); }

private:
    CommitUnknown(const DbError& failure, std::int64_t transactionId, const QString& doing, bool checked);

    std::int64_t transactionId_;
    QString doing_;
};
