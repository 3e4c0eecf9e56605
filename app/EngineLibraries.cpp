// The embedded database engine looks for the ICU libraries by trying one versioned name
// after another (libicuuc.so.5.2, then 4.19 down to 4.0, 5.19 … and on up to the installed
// one) before the first connection, and every name it misses is a search of the whole
// library path: several hundred searches, most of the program's start. The program opens
// those names itself by their full path in the folder where the installed ICU lives, so a
// version that is not there fails at its first look and the installed one opens as before.
// Every other library is opened as asked.

#include <cstring>
#include <dlfcn.h>
#include <string>

namespace {

using OpenFunction = void* (*)(const char*, int);

OpenFunction NextOpen() {
    static const OpenFunction next = [] {
        OpenFunction f = nullptr;
        void* symbol = dlsym(RTLD_NEXT, "dlopen");
        std::memcpy(&f, &symbol, sizeof f);
        return f;
    }();
    return next;
}

bool IcuName(const char* file) {
    if (file == nullptr || std::strchr(file, '/') != nullptr)
        return false;
    return std::strncmp(file, "libicuuc.so.", 12) == 0 || std::strncmp(file, "libicui18n.so.", 14) == 0;
}

} // namespace

extern "C" void* dlopen(const char* file, int mode) {
    if (IcuName(file)) {
        const std::string path = std::string(EWIDAR_ICU_DIR "/") + file;
        return NextOpen()(path.c_str(), mode);
    }
    return NextOpen()(file, mode);
}
