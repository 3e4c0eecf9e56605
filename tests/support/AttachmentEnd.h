#pragma once

// The server's side of a connection cut off. Once a go-between has let the data module's
// connection go, the server ends its attachment in its own time: it rolls back what was left
// unfinished, or carries out a commit that reached it, and only then lets the rows go. A test
// that looks at what is stored, or saves again, waits for that end instead of a guessed
// moment, which a loaded machine can outlast.

#include "TestDatabase.h"
#include "core/DataModule.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "platform/Transaction.h"

#include <chrono>
#include <cstdint>
#include <thread>

// The data module's attachment on the server, as the server numbers it; asked in a
// transaction of its own, so that no window's query is touched.
inline std::int64_t DmAttachment() {
    Transaction tr(&DM->Baza);
    Query q(&DM->Baza, &tr);
    q.SetSQL({QStringLiteral("select current_connection from rdb$database")});
    q.Open();
    const std::int64_t id = q.ValueAt(0, 0).AsInt64();
    q.Close();
    tr.Commit();
    return id;
}

// Waits until the server has ended the attachment `id` of `db`, 60 seconds at most; answers
// whether it has.
inline bool AttachmentEnded(const TestDatabase& db, std::int64_t id) {
    Database direct;
    direct.DatabaseName = db.Path();
    direct.UserName = db.User();
    direct.Password = db.Password();
    direct.Connect();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        // Each look in a transaction of its own: the server's monitoring tables hold still
        // for a transaction.
        Transaction tr(&direct);
        Query q(&direct, &tr);
        q.SetSQL(
            {QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID = %1").arg(id)});
        q.Open();
        const bool ended = q.ValueAt(0, 0).AsInt64() == 0;
        q.Close();
        tr.Commit();
        if (ended)
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
