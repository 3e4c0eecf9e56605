#pragma once

// One read-only question over the declaration headers, asked on the data module's
// general-purpose query with bound parameters. The rows are handed to `read` while the
// query is open; its short transaction is committed afterwards (which closes the query),
// also when `read` throws.

#include "DataModule.h"

#include <initializer_list>
#include <span>
#include <utility>

using LookupParam = std::pair<const char*, FieldValue>;

template <typename Read>
auto RunLookup(const QStringList& lines, std::span<const LookupParam> params, Read&& read) {
    Query& q = DM->q;
    if (DM->trq.InTransaction())
        DM->trq.Commit();
    DM->trq.StartTransaction();
    struct CommitAtEnd {
        ~CommitAtEnd() {
            if (DM->trq.InTransaction())
                DM->trq.Commit();
        }
    } commit;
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
