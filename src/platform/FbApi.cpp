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

} // namespace fbapi
