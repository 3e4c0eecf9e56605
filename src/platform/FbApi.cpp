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

} // namespace fbapi
