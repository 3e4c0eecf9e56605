#pragma once

// One read-only question over the declarations, asked on the data module's general-purpose
// query with bound parameters. The rows are handed to `read` while the query is open; the
// query is closed afterwards, also when `read` throws.
//
// It is asked in the read transaction the declarations are read in, kept open from one
// read to the next (read-only and read committed: each question sees what is committed
// when it is asked). A transaction started and ended for each question would leave the
// database's transaction inventory to be written once more by the next save's commit.

#include "DataModule.h"

#include <initializer_list>
#include <span>
#include <utility>

using LookupParam = std::pair<const char*, FieldValue>;

template <typename Read>
auto RunLookup(const QStringList& lines, std::span<const LookupParam> params, Read&& read) {
    Query& q = DM->q;
    q.Close();
    if (!DM->trRead.InTransaction())
        DM->trRead.StartTransaction();
    q.SetTransaction(&DM->trRead);
    struct CloseAtEnd {
        ~CloseAtEnd() {
            DM->q.Close();
            DM->q.SetTransaction(&DM->trq);
        }
    } close;
    q.SetSQL(lines);
    for (const auto& [name, value] : params)
        q.ParamByName(QLatin1String(name)) = value;
    q.Open();
    return read(q);
}

template <typename Read>
auto RunLookup(const QStringList& lines, std::initializer_list<LookupParam> params, Read&& read) {
    return RunLookup(lines, std::span<const LookupParam>(params.begin(), params.size()),
                     std::forward<Read>(read));
}
