#pragma once

// The table in which the database keeps the suggestion lists of the declaration headers
// (PODPOWIEDZI, kept by a trigger on PITY): a list read from it is a look-up of its key,
// whatever the number of declarations. A database made before the table gets it, and its
// one fill from every header, the first time a program whose user may change the
// database's metadata connects; on a database without it the lists are read from the
// headers themselves, a pass over every header each.

#include "platform/Database.h"
#include "platform/FieldValue.h"
#include "platform/Transaction.h"

#include <QString>
#include <QStringList>
#include <vector>

class SuggestionList;

enum class HeaderListSource { Unknown, Table, Headers };

// Where the lists of this database are read from, adding and filling the table when it is
// missing and the connection may add it; the answer is kept for this database and user,
// for every connection of the program to it. Never throws: what cannot be asked or added
// leaves the headers as the source.
HeaderListSource KeepHeaderLists(Database& db);
// What KeepHeaderLists last answered for the connection's database and user (Unknown: not
// asked yet), and forgetting it (another database is taken, or the lists are dropped).
HeaderListSource KnownHeaderListSource(const Database& db);
void ForgetHeaderListSource(const Database& db);

// A screen or register editor opens: where the database keeps the lists, each header list
// of the data module is read afresh at its next use (a look-up of its key), so values other
// users saved since are offered; lists read from the headers are kept as they are.
void ReadHeaderListsAfresh();

// Values just saved that a list read from the table lacks: it is to be read again.
bool HeaderListOutdated(const Database& db, const SuggestionList& list,
                        const std::vector<FieldValue>& values);

// One list as that source gives it: each value of the header column once, in the
// column's order (a null first), inside the caller's transaction.
std::vector<FieldValue> ReadHeaderList(Database& db, Transaction& tr, HeaderListSource source,
                                       const QString& column);

// The statements that add the table, its procedure and its trigger to a database, in order.
QStringList HeaderListsTableDdl();
