#pragma once

// Office-scale data for the benchmarks, in an embedded database file made from
// db/schema.sql: taxpayers and companies with Polish names, valid NIP, PESEL and
// REGON numbers and addresses, and their declarations of the years 2004 to 2006 with
// about 60 values each. Ids come from the database's sequences, so ids drawn later
// are new. Generation is deterministic.

#include <QString>

// The user scripts/create-db.sh makes the owner of a new database; the benchmarks
// connect as it, with no password (the engine runs in-process).
inline const char* const DatabaseOwner = "SYSDBA";

struct OfficeScale {
    int Taxpayers = 10000;
    int Companies = 3000;
    int Declarations = 50000;

    OfficeScale Times(int n) const { return {Taxpayers * n, Companies * n, Declarations * n}; }
};

// Makes the data file at `path` unless it is there already (or `rebuild` is set). The
// file appears only once it is complete; an interrupted run leaves no half-filled file.
void EnsureOfficeData(const QString& path, bool rebuild, const OfficeScale& scale = {});
