/*
 * Gives access to the Firebird client's interfaces and turns a failed call's status into a
 * DbError. A failure caught by Check goes to Failure, which walks the status for engine codes and
 * system error numbers, lets DbFailureText choose the Polish sentence and adds the library's own
 * text as the detail. All of it is copied into the error, because the status belongs to the thread
 * and its next Check clears it. Lost connections are counted on the way, in one counter shared by
 * all threads.
 */
#include "FbApi.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace fbapi {

// The pointer is fetched on the first call and kept for the life of the process. Initialising a
// local static is thread-safe, so several threads may arrive first; Util and Provider start from
// here in the same way.
Firebird::IMaster* Master() {
    static Firebird::IMaster* master = Firebird::fb_get_master_interface();
    return master;
}

Firebird::IUtil* Util() {
    static Firebird::IUtil* util = Master()->getUtilInterface();
    return util;
}

Firebird::IProvider* Provider() {
    static Firebird::IProvider* provider = Master()->getDispatcher();
    return provider;
}

// A thread makes its status on first use and Holder disposes of it when the thread ends, so two
// threads never write into one status.
Firebird::IStatus* ThreadStatus() {
    struct Holder {
        Firebird::IStatus* status = Master()->getStatus();
        ~Holder() { status->dispose(); }
    };
    thread_local Holder holder;
    return holder.status;
}

QString StatusText(const Firebird::IStatus* status) {
    char buffer[2048];
    std::memset(buffer, 0, sizeof buffer);
    // The length passed is one less than the buffer's, so the last zero byte stays and
    // fromLocal8Bit finds an end even when a long message is cut.
    Util()->formatStatus(buffer, sizeof buffer - 1, const_cast<Firebird::IStatus*>(status));
    return QString::fromLocal8Bit(buffer).trimmed();
}

namespace {
// Walks a status's error vector: a list of (argument kind, value) pairs ended by
// isc_arg_end, where a string of the kind isc_arg_cstring takes a length and a pointer.
template <typename Take> void WalkStatus(const Firebird::IStatus* status, Take&& take) {
    const ISC_STATUS* v = const_cast<Firebird::IStatus*>(status)->getErrors();
    while (v && *v != isc_arg_end) {
        const ISC_STATUS kind = *v++;
        take(kind, *v);
        // An isc_arg_cstring entry fills three slots (kind, length, pointer), the others two.
        // Stepping by one here would read the pointer as the next kind. For such an entry `take`
        // is handed the length, not the text.
        v += kind == isc_arg_cstring ? 2 : 1;
    }
}

std::atomic<std::uint64_t> lostConnections{0};

// Read by both IsConnectionLost and DbFailureText: a code added here changes what is counted as
// well as the sentence shown.
const std::intptr_t LostCodes[] = {isc_network_error,      isc_net_read_err, isc_net_write_err, isc_conn_lost,
                                   isc_lost_db_connection, isc_att_shutdown, isc_shutdown};

const QString LostText = QStringLiteral(
    "Połączenie z bazą danych zostało przerwane (serwer zatrzymany albo przerwa w sieci). Ta operacja "
    "nie została dokończona - spróbuj ponownie: program połączy się z bazą od nowa.");
} // namespace

std::vector<std::intptr_t> StatusCodes(const Firebird::IStatus* status) {
    std::vector<std::intptr_t> codes;
    WalkStatus(status, [&](ISC_STATUS kind, ISC_STATUS value) {
        if (kind == isc_arg_gds)
            codes.push_back(static_cast<std::intptr_t>(value));
    });
    return codes;
}

std::vector<std::intptr_t> SystemErrors(const Firebird::IStatus* status) {
    std::vector<std::intptr_t> numbers;
    WalkStatus(status, [&](ISC_STATUS kind, ISC_STATUS value) {
        if (kind == isc_arg_unix)
            numbers.push_back(static_cast<std::intptr_t>(value));
    });
    return numbers;
}

bool IsConnectionLost(const DbError& error) {
    return std::any_of(std::begin(LostCodes), std::end(LostCodes),
                       [&](std::intptr_t code) { return error.HasCode(code); });
}

std::uint64_t LostConnections() {
    return lostConnections.load();
}

void CountLostConnection() {
    ++lostConnections;
}

DbError Failure(const Firebird::IStatus* status) {
    DbError error(DbFailureText(StatusCodes(status), SystemErrors(status)), StatusCodes(status),
                  StatusText(status), SystemErrors(status));
    // A status whose only code is isc_unavailable isn't counted, as LostCodes doesn't hold it.
    if (IsConnectionLost(error))
        ++lostConnections;
    return error;
}

// Carries isc_network_error so that IsConnectionLost holds for it as for a failure reported by the
// library. The counter is left as it is.
DbError ConnectionLostFailure() {
    return DbError(LostText, {isc_network_error});
}

ISC_QUAD WriteBlob(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction,
                   std::string_view bytes) {
    ISC_QUAD id{};
    Check([&](Firebird::ThrowStatusWrapper* st) {
        Firebird::IBlob* blob = attachment->createBlob(st, transaction, &id, 0, nullptr);
        // 70000 bytes go out as segments of 32768, 32768 and 4464. Empty input skips the loop and
        // still gives the id of an empty blob.
        for (std::size_t pos = 0; pos < bytes.size(); pos += 32768) {
            const std::size_t n = std::min<std::size_t>(32768, bytes.size() - pos);
            blob->putSegment(st, static_cast<unsigned>(n), bytes.data() + pos);
        }
        blob->close(st);
        return 0;
    });
    return id;
}

} // namespace fbapi

// A code is looked for anywhere in the status, so the order of the tests below decides, not that
// of the codes: isc_lock_conflict together with isc_no_cur_rec gives the sentence about another
// user changing the data. A new test belongs before any broader one that can hold at the same
// time.
QString DbFailureText(const std::vector<std::intptr_t>& codes,
                      const std::vector<std::intptr_t>& systemErrors) {
    const auto has = [&](std::initializer_list<std::intptr_t> wanted) {
        return std::any_of(wanted.begin(), wanted.end(), [&](std::intptr_t code) {
            return std::find(codes.begin(), codes.end(), code) != codes.end();
        });
    };
    const auto system = [&](std::initializer_list<std::intptr_t> wanted) {
        return std::any_of(wanted.begin(), wanted.end(), [&](std::intptr_t number) {
            return std::find(systemErrors.begin(), systemErrors.end(), number) != systemErrors.end();
        });
    };
    // The first that fits, from the most telling: a server not answering, then a lost
    // connection, explain whatever else the status says, and a full disk explains its input/output error.
    if (has({isc_unavailable}))
        return QStringLiteral(
            "Serwer baz danych Firebird nie odpowiada. Nic nie zostało zmienione - spróbuj ponownie, "
            "gdy serwer będzie dostępny.");
    if (std::any_of(std::begin(fbapi::LostCodes), std::end(fbapi::LostCodes),
                    [&](std::intptr_t code) { return has({code}); }))
        return fbapi::LostText;
    if (has({isc_lock_conflict, isc_deadlock, isc_update_conflict, isc_lock_timeout}))
        return QStringLiteral(
            "Inny użytkownik zmienia w tej chwili te same dane. Nic nie zostało zmienione - "
            "spróbuj ponownie za chwilę.");
    if (has({isc_no_cur_rec}))
        return QStringLiteral("Inny użytkownik w międzyczasie usunął te dane. Nic nie zostało zmienione.");
    if (system({ENOSPC, EDQUOT}))
        return QStringLiteral("Brak miejsca na dysku, na którym leży baza danych. Nic nie zostało zapisane - "
                              "zwolnij miejsce na dysku i spróbuj ponownie.");
    if (has({isc_read_only_database}) || system({EROFS}))
        return QStringLiteral("Baza danych jest tylko do odczytu - nie można w niej niczego zmienić. Nic nie "
                              "zostało zapisane.");
    if (has({isc_login}))
        return QStringLiteral("Serwer bazy danych nie przyjął użytkownika lub hasła.");
    if (has({isc_no_priv}) || system({EACCES, EPERM}))
        return QStringLiteral("Brak uprawnień do bazy danych albo do jej pliku. Nic nie zostało zmienione.");
    if (has({isc_bad_db_format, isc_wrong_ods, isc_db_corrupt, isc_bad_checksum}))
        return QStringLiteral("Plik bazy danych jest uszkodzony albo nie jest bazą danych.");
    if (has({isc_io_error, isc_io_read_err, isc_io_write_err, isc_io_open_err, isc_io_create_err,
             isc_io_access_err}))
        return QStringLiteral("Błąd odczytu lub zapisu pliku bazy danych. Nic nie zostało zapisane.");
    if (has({isc_dsql_relation_err}))
        return QStringLiteral("W bazie danych brakuje tabel programu Ewidar.");
    // Reached when nothing above fits, two empty lists included, so there is a sentence for every
    // failure.
    return QStringLiteral("Baza danych nie wykonała tej operacji. Nic nie zostało zmienione.");
}
