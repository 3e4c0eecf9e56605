/*
 * Decides whether a database's suggestion lists come from the table PODPOWIEDZI or from the
 * headers in PITY, adds and fills that table where needed, and reads a list from either place.
 * KeepHeaderLists takes the decision and records it in a map shared under a mutex.
 * ReadHeaderListsAfresh and HeaderListOutdated consult that record and do nothing unless it says
 * Table, while ReadHeaderList is told the source by its caller. Between reads the database keeps
 * the table current itself, through a trigger that hands header values to the procedure
 * PODPOWIEDZ.
 */
#include "HeaderListsTable.h"

#include "DataModule.h"
#include "HeaderListReader.h"
#include "SuggestionList.h"
#include "platform/DbError.h"
#include "platform/SqlStatement.h"

#include <QHash>
#include <algorithm>
#include <mutex>

namespace {

// What was learnt of each database's lists, by database and user: the program's own
// connection and its reader's ask the same database.
std::mutex sourcesMutex;
// Callers hold sourcesMutex for as long as they use the returned reference.
QHash<QString, HeaderListSource>& Sources() {
    static QHash<QString, HeaderListSource> sources;
    return sources;
}
// The line break keeps the two parts apart, so "ab" with "C" and "a" with "BC" give different
// keys. The user name is upper-cased so that its spelling in another case finds the same answer.
QString SourceKey(const Database& db) {
    return db.DatabaseName + QLatin1Char('\n') + db.UserName.toUpper();
}
// Replaces an earlier answer for the same key and hands the source back, so KeepHeaderLists
// records and returns it in one step.
HeaderListSource Learnt(const Database& db, HeaderListSource source) {
    const std::lock_guard lock(sourcesMutex);
    Sources().insert(SourceKey(db), source);
    return source;
}

// The header columns behind the lists, as the trigger names them.
const char* const Columns[] = {"URZAD", "KRAJ", "POWIAT", "GMINA", "MIASTO", "ULICA", "POCZTA"};

// One row answered by a statement of one integer.
int Count(Database& db, Transaction& tr, const QString& sql, const std::vector<FieldValue>& args) {
    const std::vector<Row> rows = db.Prepare(sql, tr)->Select(tr, args);
    return rows.empty() ? 0 : rows.front().front().AsInteger();
}

// Runs the statements in one transaction of their own, undone as a whole on failure.
void RunAll(Database& db, const QStringList& statements) {
    Transaction tr(&db);
    tr.StartTransaction();
    try {
        for (const QString& sql : statements)
            db.ExecuteImmediate(tr, sql.toUtf8().constData());
        tr.Commit();
    } catch (const DbError&) {
        try {
            // A failing rollback is swallowed here so that the throw below still passes on the
            // first error, the one that tells why the statements failed.
            tr.Rollback();
        } catch (const DbError&) {
            // The connection is gone; the server drops the transaction itself.
        }
        throw;
    }
}

// Every header's values into the lists, through the procedure the trigger calls, so that
// values another user saves meanwhile are neither lost nor doubled; then the row saying so.
QString FillSql() {
    // The block runs on the server as one statement. For each column, both %1 marks take the same
    // name: once as the column to read, once as the text naming the list.
    QString block = QStringLiteral("EXECUTE BLOCK AS DECLARE V VARCHAR(80); BEGIN ");
    for (const char* column : Columns)
        block += QStringLiteral(
                     "FOR SELECT DISTINCT %1 FROM PITY INTO :V DO EXECUTE PROCEDURE PODPOWIEDZ('%1', :V); ")
                     .arg(QLatin1String(column));
    // The '*' row is written last and in the same transaction as the values, so its presence
    // proves a completed fill. KeepHeaderLists looks for it.
    block += QStringLiteral("EXECUTE PROCEDURE PODPOWIEDZ('*', ''); END");
    return block;
}

} // namespace

QStringList HeaderListsTableDdl() {
    QString trigger = QStringLiteral(
        "CREATE TRIGGER PITY_PODPOWIEDZI FOR PITY ACTIVE AFTER INSERT OR UPDATE POSITION 0 AS BEGIN ");
    // SQL comparison ignores trailing blanks, so IS DISTINCT FROM sees no change from "ABC" to
    // "ABC  ". The length test catches that case and passes the longer text on. An update that
    // leaves a column alone costs no call for it.
    for (const char* column : Columns)
        trigger += QStringLiteral("IF (INSERTING OR NEW.%1 IS DISTINCT FROM OLD.%1 OR "
                                  "CHAR_LENGTH(NEW.%1) > CHAR_LENGTH(OLD.%1)) THEN "
                                  "EXECUTE PROCEDURE PODPOWIEDZ('%1', NEW.%1); ")
                       .arg(QLatin1String(column));
    trigger += QStringLiteral("END");
    // The order matters: the procedure uses the table, the trigger calls the procedure, and the
    // grants name all three. JEST is 0 for a null and 1 for a value, because a primary key column
    // cannot hold a null itself. Of texts equal but for their length the procedure keeps the
    // longest. Its WHEN ANY blocks swallow errors, such as a key just added by another user, since
    // an error leaving the trigger would undo the header's own insert or update.
    return {
        QStringLiteral("CREATE TABLE PODPOWIEDZI (LISTA VARCHAR(10) NOT NULL, JEST SMALLINT NOT NULL, "
                       "WARTOSC VARCHAR(80) NOT NULL COLLATE PXW_PLK, "
                       "CONSTRAINT PK_PODPOWIEDZI PRIMARY KEY (LISTA, JEST, WARTOSC))"),
        QStringLiteral(
            "CREATE PROCEDURE PODPOWIEDZ (LISTA VARCHAR(10), WARTOSC VARCHAR(80) COLLATE PXW_PLK) AS "
            "DECLARE JEST SMALLINT; DECLARE TRZYMANA VARCHAR(80) COLLATE PXW_PLK; BEGIN "
            "JEST = IIF(WARTOSC IS NULL, 0, 1); WARTOSC = COALESCE(WARTOSC, ''); "
            "SELECT P.WARTOSC FROM PODPOWIEDZI P WHERE P.LISTA = :LISTA AND P.JEST = :JEST AND "
            "P.WARTOSC = :WARTOSC INTO :TRZYMANA; "
            "IF (ROW_COUNT = 0) THEN BEGIN "
            "INSERT INTO PODPOWIEDZI (LISTA, JEST, WARTOSC) VALUES (:LISTA, :JEST, :WARTOSC); "
            "WHEN ANY DO BEGIN END END "
            "ELSE IF (CHAR_LENGTH(WARTOSC) > CHAR_LENGTH(TRZYMANA)) THEN BEGIN "
            "UPDATE PODPOWIEDZI P SET P.WARTOSC = :WARTOSC WHERE P.LISTA = :LISTA AND P.JEST = :JEST AND "
            "P.WARTOSC = :WARTOSC; WHEN ANY DO BEGIN END END END"),
        trigger,
        QStringLiteral("GRANT SELECT, INSERT, UPDATE ON PODPOWIEDZI TO PROCEDURE PODPOWIEDZ"),
        QStringLiteral("GRANT EXECUTE ON PROCEDURE PODPOWIEDZ TO TRIGGER PITY_PODPOWIEDZI"),
    };
}

HeaderListSource KnownHeaderListSource(const Database& db) {
    const std::lock_guard lock(sourcesMutex);
    return Sources().value(SourceKey(db), HeaderListSource::Unknown);
}

void ForgetHeaderListSource(const Database& db) {
    const std::lock_guard lock(sourcesMutex);
    Sources().remove(SourceKey(db));
}

void ReadHeaderListsAfresh() {
    // Before KeepHeaderLists has answered, the source is Unknown and the lists stay open too.
    if (!DM || KnownHeaderListSource(DM->Baza) != HeaderListSource::Table)
        return;
    // A list still being read ahead is not open yet: it comes as read.
    for (SuggestionList* list :
         {&DM->Urzedy, &DM->Kraje, &DM->Powiaty, &DM->Gminy, &DM->Miasta, &DM->Ulice, &DM->Poczty})
        list->Close();
}

bool HeaderListOutdated(const Database& db, const SuggestionList& list,
                        const std::vector<FieldValue>& values) {
    // A closed list is never outdated, as its next use reads it anyway. One missing value is
    // enough to ask for a new reading.
    return !values.empty() && list.Active() && KnownHeaderListSource(db) == HeaderListSource::Table &&
           std::any_of(values.begin(), values.end(), [&](const FieldValue& v) { return !list.Holds(v); });
}

HeaderListSource KeepHeaderLists(Database& db) {
    try {
        Transaction tr(&db);
        tr.SetReadOnly(true);
        tr.StartTransaction();
        const bool present =
            Count(db, tr,
                  QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :NAME"),
                  {QStringLiteral("PODPOWIEDZI")}) > 0;
        // The table is queried only when present, as naming a missing table would raise an error
        // and end in the answer Headers.
        const bool filled =
            present && Count(db, tr,
                             QStringLiteral("select count(*) from PODPOWIEDZI where LISTA = :LISTA and "
                                            "JEST = 1 and WARTOSC = ''"),
                             {QStringLiteral("*")}) > 0;
        tr.Commit();
        // Table and '*' row both there: nothing to do. Table without the row: an earlier fill did
        // not complete, so only the fill runs. No table: the definitions are committed first, in a
        // transaction of their own, because the fill calls the procedure they create.
        if (!filled) {
            if (!present)
                RunAll(db, HeaderListsTableDdl());
            RunAll(db, {FillSql()});
        }
        return Learnt(db, HeaderListSource::Table);
    } catch (const DbError&) {
        // No right to read or add the table, or the connection failed: the headers serve.
        return Learnt(db, HeaderListSource::Headers);
    }
}

std::vector<FieldValue> ReadHeaderList(Database& db, Transaction& tr, HeaderListSource source,
                                       const QString& column) {
    std::vector<Row> rows;
    // A null is stored as JEST 0 and turned back into a null here; 0 sorts before 1, so it comes
    // first. The order named is that of the primary key. Any source other than Table, Unknown
    // included, reads the headers.
    if (source == HeaderListSource::Table)
        rows = db.Prepare(QStringLiteral("select iif(JEST = 0, null, WARTOSC) from PODPOWIEDZI "
                                         "where LISTA = :LISTA order by LISTA, JEST, WARTOSC"),
                          tr)
                   ->Select(tr, {column});
    else
        rows = db.Prepare(SuggestionListSql(column).join(QLatin1Char(' ')), tr)->Select(tr, {});
    std::vector<FieldValue> values;
    values.reserve(rows.size());
    for (Row& row : rows)
        values.push_back(std::move(row.front()));
    return values;
}
