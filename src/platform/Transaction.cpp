#include "Transaction.h"

#include "CallBound.h"
#include "CommitUnknown.h"
#include "Database.h"
#include "Dataset.h"
#include "FbApi.h"

#include <algorithm>

using namespace Firebird;

namespace {
// Read committed, newest record version, no waiting on locks: the program's short
// transactions run side by side on one thread, so waiting for a lock would never end.
const unsigned char DefaultTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                    isc_tpb_rec_version, isc_tpb_nowait};
const unsigned char ReadOnlyTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                     isc_tpb_rec_version, isc_tpb_nowait};
} // namespace

Transaction::Transaction(Database* database) {
    SetDefaultDatabase(database);
}

Transaction::~Transaction() {
    try {
        if (InTransaction())
            Commit();
    } catch (const DbError&) {
        Forget();
    }
    DropDeferred();
    for (Dataset* d : datasets_)
        d->TransactionGone(this);
    if (database_)
        database_->RemoveTransaction(this);
}

void Transaction::SetDefaultDatabase(Database* database) {
    if (database_)
        database_->RemoveTransaction(this);
    database_ = database;
    if (database_)
        database_->AddTransaction(this);
}

void Transaction::StartTransaction() {
    if (!database_)
        throw DbError::Internal(QStringLiteral("Database not assigned"));
    // A connection lost since the last action is attached again before anything begins on
    // it: a transaction still held on the lost one ends with it.
    database_->EnsureConnected();
    if (handle_)
        throw DbError::Internal(QStringLiteral("Transaction is active"));
    DropDeferred(); // nothing kept back for an ended transaction goes into the next
    const auto start = [&] {
        IAttachment* attachment = database_->Attachment();
        return BoundedCheck(WatchedAttachment(database_), "odczyt danych", [&](ThrowStatusWrapper* st) {
            return readOnly_ ? attachment->startTransaction(st, sizeof ReadOnlyTpb, ReadOnlyTpb)
                             : attachment->startTransaction(st, sizeof DefaultTpb, DefaultTpb);
        });
    };
    written_ = false;
    lost_ = false;
    id_ = 0;
    ++starts_;
    try {
        handle_ = start();
    } catch (const DbError& e) {
        // Nothing has run in this transaction yet: on a connection found gone, attach
        // again and start once more; not where the server stopped answering, which an
        // attach would wait for once more.
        if (!ConnectionLost(e) || e.HasCode(isc_unavailable))
            throw;
        handle_ = start();
    }
}

void Transaction::Commit() {
    if (!handle_)
        throw NotActive();
    WriteDeferred();
    CloseDatasets();
    // The number of a transaction that wrote, asked before its commit is sent: every row it
    // wrote carries it as its record version, which tells whether a commit cut off was
    // carried out.
    const std::int64_t written = written_ && !readOnly_ ? Id() : 0;
    try {
        BoundedCheck(WatchedAttachment(database_), "zapis zmian", [&](ThrowStatusWrapper* st) {
            handle_->commit(st);
            return 0;
        });
    } catch (const DbError& e) {
        if (written != 0 && ConnectionLost(e))
            throw CommitUnknown(e, written, DbActivity::Current("zapis zmian"));
        throw;
    }
    handle_ = nullptr;
    id_ = 0;
}

void Transaction::Rollback() {
    DropDeferred();
    if (!handle_)
        throw NotActive();
    CloseDatasets();
    BoundedCheck(WatchedAttachment(database_), "wycofanie zmian", [&](ThrowStatusWrapper* st) {
        handle_->rollback(st);
        return 0;
    });
    handle_ = nullptr;
    id_ = 0;
}

void Transaction::ResumeLost() {
    if (!handle_ && lost_ && (readOnly_ || !written_))
        StartTransaction();
}

DbError Transaction::NotActive() const {
    // Ended with a lost connection, it is the loss that the user hears of.
    if (lost_)
        return fbapi::ConnectionLostFailure();
    return DbError::Internal(QStringLiteral("Transaction is not active"));
}

ITransaction* Transaction::Handle() const {
    if (!handle_)
        throw NotActive();
    return handle_;
}

std::int64_t Transaction::Id() const {
    ITransaction* handle = Handle();
    if (id_ != 0)
        return id_;
    unsigned char item = isc_info_tra_id;
    unsigned char buffer[32] = {};
    BoundedCheck(WatchedAttachment(database_), "odczyt danych", [&](ThrowStatusWrapper* st) {
        handle->getInfo(st, 1, &item, sizeof buffer, buffer);
        return 0;
    });
    // The answer is the item, a two-byte length and the number, least significant byte first.
    if (buffer[0] != isc_info_tra_id)
        throw DbError::Internal(QStringLiteral("Transaction number not given"));
    const unsigned length = buffer[1] | (unsigned(buffer[2]) << 8);
    if (length == 0 || length > 8)
        throw DbError::Internal(QStringLiteral("Transaction number not given"));
    std::int64_t id = 0;
    for (unsigned i = 0; i < length; ++i)
        id |= std::int64_t(buffer[3 + i]) << (8 * i);
    id_ = id;
    return id;
}

void Transaction::AddDataset(Dataset* dataset) {
    if (std::find(datasets_.begin(), datasets_.end(), dataset) == datasets_.end())
        datasets_.push_back(dataset);
}

void Transaction::RemoveDataset(Dataset* dataset) {
    std::erase(datasets_, dataset);
    std::erase_if(reopen_, [dataset](const auto& kept) { return kept.first == dataset; });
}

void Transaction::CloseDatasets() {
    const auto datasets = datasets_;
    for (Dataset* d : datasets)
        d->Close();
}

void Transaction::Lost() {
    lost_ = handle_ != nullptr;
    reopen_.clear();
    if (!written_)
        for (Dataset* d : datasets_)
            if (d->State() == DatasetState::Browse)
                reopen_.emplace_back(d, d->CurrentIndex());
    CloseDatasets();
    Forget();
}

void Transaction::ReopenLost() {
    const auto kept = std::move(reopen_);
    reopen_.clear();
    for (const auto& [dataset, at] : kept) {
        try {
            if (dataset->Active())
                continue; // opened again already by its owner
            if (!InTransaction())
                StartTransaction();
            dataset->Open();
            if (at > 0)
                dataset->SetCurrentIndex(at);
        } catch (const DbError&) {
            // Left closed: the next action that needs it reads it again.
        }
    }
}

void Transaction::Forget() {
    DropDeferred();
    if (handle_)
        handle_->release();
    handle_ = nullptr;
    id_ = 0;
}
