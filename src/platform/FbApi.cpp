#include "FbApi.h"

#include <cstring>

namespace fbapi {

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
    Util()->formatStatus(buffer, sizeof buffer - 1, const_cast<Firebird::IStatus*>(status));
    return QString::fromLocal8Bit(buffer).trimmed();
}

std::vector<std::intptr_t> StatusCodes(const Firebird::IStatus* status) {
    // The error vector is a list of (argument kind, value) pairs ended by isc_arg_end;
    // a string argument of the kind isc_arg_cstring takes a length and a pointer.
    std::vector<std::intptr_t> codes;
    const ISC_STATUS* v = const_cast<Firebird::IStatus*>(status)->getErrors();
    while (v && *v != isc_arg_end) {
        const ISC_STATUS kind = *v++;
        if (kind == isc_arg_gds)
            codes.push_back(static_cast<std::intptr_t>(*v));
        v += kind == isc_arg_cstring ? 2 : 1;
    }
    return codes;
}

namespace {
std::atomic<std::uint64_t> lostConnections{0};
} // namespace

bool IsConnectionLost(const DbError& error) {
    for (const std::intptr_t code : {isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost,
                                     isc_lost_db_connection, isc_att_shutdown, isc_shutdown})
        if (error.HasCode(code))
            return true;
    return false;
}

std::uint64_t LostConnections() {
    return lostConnections.load();
}

DbError Failure(const Firebird::IStatus* status) {
    DbError error(StatusText(status), StatusCodes(status));
    if (!IsConnectionLost(error))
        return error;
    ++lostConnections;
    return DbError(
        QStringLiteral("Połączenie z bazą danych zostało przerwane (serwer zatrzymany albo przerwa "
                       "w sieci). Ta operacja nie została dokończona - spróbuj ponownie: program "
                       "połączy się z bazą od nowa.\r\rKomunikat bazy danych:\r") +
            error.Message(),
        StatusCodes(status));
}

} // namespace fbapi
