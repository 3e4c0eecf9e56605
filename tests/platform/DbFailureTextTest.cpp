// What the user reads for a failure of the database: chosen by the engine's error codes
// and the system's error numbers in its status, never by the engine's text, which follows
// as a detail.

#include "platform/DbError.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <ibase.h>

namespace {

// Passes each case's two lists straight to DbFailureText, without building a DbError, and compares
// only the beginning of the answer. A text may therefore go on after the expected words, as those
// for a read-only database, a lost connection and missing rights leave room for.
TEST(DbFailureTextTest, EachKindOfFailureIsSaidInPolishByWhatHappened) {
    const QString anotherUser = QStringLiteral("Inny użytkownik zmienia w tej chwili te same dane.");
    const QString deleted = QStringLiteral("Inny użytkownik w międzyczasie usunął te dane.");
    const QString diskFull = QStringLiteral("Brak miejsca na dysku, na którym leży baza danych.");
    const QString readOnly = QStringLiteral("Baza danych jest tylko do odczytu");
    const QString lost = QStringLiteral("Połączenie z bazą danych zostało przerwane");
    const QString noRights = QStringLiteral("Brak uprawnień do bazy danych");
    // The first member only labels a failing case in the trace. The system list stays empty where
    // the engine codes alone must decide the text.
    struct Case {
        const char* what;
        std::vector<std::intptr_t> codes;
        std::vector<std::intptr_t> system;
        QString startsWith;
    };
    // Several cases share engine codes and differ only in the system number: isc_io_error with
    // isc_io_open_err means read-only under EROFS but missing rights under EACCES. Likewise,
    // adding isc_unavailable to the two network codes must turn the lost connection text into the
    // one about a server not answering, so the more specific code has to win. An input/output
    // error with EIO gets the general file text, and isc_random stands for codes with no text of
    // their own.
    const Case cases[] = {
        {"a delete meeting another user's save", {isc_deadlock, isc_update_conflict}, {}, anotherUser},
        {"a save meeting another user's save",
         {isc_lock_conflict, isc_concurrent_transaction},
         {},
         anotherUser},
        {"a lock waited for in vain", {isc_lock_timeout}, {}, anotherUser},
        {"a row gone under the save", {isc_no_cur_rec}, {}, deleted},
        {"a full disk", {isc_io_error, isc_io_write_err}, {ENOSPC}, diskFull},
        {"a full quota", {isc_io_error, isc_io_write_err}, {EDQUOT}, diskFull},
        {"a read-only database", {isc_read_only_database}, {}, readOnly},
        {"a read-only file system", {isc_io_error, isc_io_open_err}, {EROFS}, readOnly},
        {"a server stopped", {isc_network_error, isc_net_read_err}, {}, lost},
        {"a server that stopped answering, its connection cut",
         {isc_network_error, isc_net_read_err, isc_unavailable},
         {},
         QStringLiteral("Serwer baz danych Firebird nie odpowiada.")},
        {"a connection shut down", {isc_att_shutdown}, {}, lost},
        {"no rights to a table", {isc_no_priv}, {}, noRights},
        {"no rights to the file", {isc_io_error, isc_io_open_err}, {EACCES}, noRights},
        {"a refused login",
         {isc_login},
         {},
         QStringLiteral("Serwer bazy danych nie przyjął użytkownika lub hasła.")},
        {"a damaged file", {isc_bad_db_format}, {}, QStringLiteral("Plik bazy danych jest uszkodzony")},
        {"another input/output error",
         {isc_io_error, isc_io_read_err},
         {EIO},
         QStringLiteral("Błąd odczytu lub zapisu pliku bazy danych.")},
        {"anything else", {isc_random}, {}, QStringLiteral("Baza danych nie wykonała tej operacji.")},
    };
    for (const Case& c : cases) {
        // Names the case in every failure reported from this pass of the loop.
        SCOPED_TRACE(c.what);
        const QString text = DbFailureText(c.codes, c.system);
        EXPECT_TRUE(text.startsWith(c.startsWith)) << text.toStdString();
        // Said whole: no English and no second text inside.
        EXPECT_FALSE(text.contains(QStringLiteral("Komunikat bazy danych")));
    }
}

// Covers how DbError joins and keeps its parts, apart from the choice of wording tested above.
TEST(DbFailureTextTest, TheEnginesTextFollowsOnceAsADetail) {
    // The text matches neither isc_deadlock nor ENOSPC, so the checks also show that the
    // constructor keeps the text it is given instead of choosing one from the codes.
    const DbError e(QStringLiteral("Co się stało."), {isc_deadlock}, QStringLiteral("deadlock"), {ENOSPC});
    EXPECT_EQ(e.Message(), QStringLiteral("Co się stało.\r\rKomunikat bazy danych:\rdeadlock"));
    // Text and Detail return the two parts unjoined, without the label or the carriage returns
    // that Message puts between them.
    EXPECT_EQ(e.Text(), QStringLiteral("Co się stało."));
    EXPECT_EQ(e.Detail(), QStringLiteral("deadlock"));
    // Engine codes and system numbers come from separate lists, and each has its own query.
    EXPECT_TRUE(e.HasCode(isc_deadlock));
    EXPECT_TRUE(e.HasSystemError(ENOSPC));
    // With no engine text, Message must be the text alone, with no label or trailing carriage
    // returns after it.
    EXPECT_EQ(DbError(QStringLiteral("Tylko tekst.")).Message(), QStringLiteral("Tylko tekst."));
}

} // namespace
