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

enum class HeaderListSource { Unknown, Table, Headers };

// Where the lists of this database are read from, adding and filling the table when it is
// missing and the connection may add it. Never throws: what cannot be asked or added
// leaves the headers as the source.
HeaderListSource KeepHeaderLists(Database& db);

// One list as that source gives it: each value of the header column once, in the
// column's order (a null first), inside the caller's transaction.
std::vector<FieldValue> ReadHeaderList(Database& db, Transaction& tr, HeaderListSource source,
                                       const QString& column);

// The statements that add the table, its procedure and its trigger to a database, in order.
QStringList HeaderListsTableDdl();
