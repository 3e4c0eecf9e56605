#pragma once

// Statements a test runs on the data module's connection behind the program's back.

#include "core/DataModule.h"
#include "platform/Query.h"
#include "platform/Transaction.h"

#include <QString>
#include <vector>

// One value read back from the database through the data module's general query.
inline FieldValue Scalar(const QString& sql) {
    Query& q = DM->q;
    if (DM->trq.InTransaction())
        DM->trq.Commit();
    q.SetSQL({sql});
    q.Open();
    const FieldValue value = q.IsEmpty() ? FieldValue() : q.ValueAt(0, 0);
    DM->trq.Commit();
    return value;
}
// A change made behind the program's back, in a transaction of its own (the general
// query only reads).
inline void Exec(const QString& sql, const std::vector<FieldValue>& params = {}) {
    Transaction tr(&DM->Baza);
    Query q(&DM->Baza, &tr);
    q.SetSQL({sql});
    for (std::size_t i = 0; i < params.size(); ++i)
        q.ParamByName(q.ParamNames()[qsizetype(i)]) = params[i];
    q.ExecSQL();
    tr.Commit();
}
