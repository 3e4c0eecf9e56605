#include "DatabaseSettings.h"

#include "platform/IniFile.h"
#include "platform/ServerReach.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// The login of the program's database when the settings file names none: the database
// administrator's. Kept here only; never shown or logged.
const QString DefaultUser = QStringLiteral("sysdba");
const QString DefaultPassword = QStringLiteral("plumcider");
} // namespace

QString SettingsFileIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("Ewidar.ini"));
}

QString SettingsFilePath() {
    return SettingsFileIn(QCoreApplication::applicationDirPath());
}

DatabaseSettings ReadDatabaseSettings(const QString& iniPath) {
    const IniFile ini(iniPath);
    const QString section = QStringLiteral("Baza");
    DatabaseSettings settings;
    settings.Path = ini.ReadString(section, QStringLiteral("Plik"), QString());
    settings.User = ini.ReadString(section, QStringLiteral("Uzytkownik"), DefaultUser);
    settings.Password = ini.ReadString(section, QStringLiteral("Haslo"), DefaultPassword);
    settings.File = iniPath;
    settings.FileFound = QFileInfo::exists(iniPath);
    QFile file(iniPath);
    settings.FileRead = QFileInfo(iniPath).isFile() && file.open(QIODevice::ReadOnly);
    return settings;
}

QString ReadDatabasePath() {
    return ReadDatabaseSettings().Path;
}

namespace {

bool IsLoopback(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray text = host.toLatin1();
    in_addr v4{};
    if (::inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return ::inet_pton(AF_INET6, text.constData(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// The header page of a Firebird database: its page type 1 first, then at byte 16 the page
// size, at 18 the on-disk structure's version with the mark of Firebird's own (0x8000),
// at 20 the number of the page the engine reads next, the one listing the database's pages.
struct HeaderPage {
    quint32 PageSize = 0;
    quint32 PagesPage = 0;
};

std::optional<HeaderPage> ReadHeaderPage(int fd) {
    unsigned char bytes[24];
    if (::pread(fd, bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        return std::nullopt;
    const quint16 pageSize = qFromLittleEndian<quint16>(bytes + 16);
    const quint16 version = qFromLittleEndian<quint16>(bytes + 18);
    const bool sizeOfAPage = pageSize >= 1024 && pageSize <= 32768 && (pageSize & (pageSize - 1)) == 0;
    if (bytes[0] != 1 || !sizeOfAPage || (version & 0x8000) == 0)
        return std::nullopt;
    return HeaderPage{pageSize, qFromLittleEndian<quint32>(bytes + 20)};
}

// What a failed look at a path says of it, by the system's error number.
DatabaseFileState StateOfFailedLook(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return DatabaseFileState::Missing;
    case ELOOP:
        return DatabaseFileState::LinksLoop;
    case ENAMETOOLONG:
        return DatabaseFileState::TooLong;
    default:
        return DatabaseFileState::Unreadable;
    }
}

} // namespace

bool IsServerDatabase(const QString& name) {
    return SplitServerName(name).has_value();
}

QString DatabaseFileOnThisMachine(const QString& name) {
    QString path = name;
    if (const std::optional<ServerName> server = SplitServerName(name)) {
        // The path is that of the server's machine: this one's only on its loopback.
        if (!IsLoopback(server->Host))
            return {};
        path = server->Path;
    }
    return path.startsWith(u'/') ? path : QString();
}

DatabaseFileState ExamineDatabaseFile(const QString& path) {
    if (path.isEmpty())
        return DatabaseFileState::Unseen;
    const QByteArray local = QFile::encodeName(path);
    struct stat st {};
    if (::stat(local.constData(), &st) != 0)
        return StateOfFailedLook(errno);
    if (!S_ISREG(st.st_mode))
        return DatabaseFileState::NotADatabase; // a folder, a device, a pipe
    if ((st.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0)
        return DatabaseFileState::Unreadable;
    const int fd = ::open(local.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return DatabaseFileState::Unreadable;
    const std::optional<HeaderPage> header = ReadHeaderPage(fd);
    struct statvfs fs {};
    const bool readOnlyMount = ::fstatvfs(fd, &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0;
    ::close(fd);
    if (!header)
        return DatabaseFileState::NotADatabase;
    const auto size = static_cast<quint64>(st.st_size);
    if (size % header->PageSize != 0 || size < (quint64{header->PagesPage} + 1) * header->PageSize)
        return DatabaseFileState::NotADatabase; // cut short
    // No write permission for anyone, a read-only file system, or a file marked unchangeable
    // (which not even the administrator may write).
    const bool unchangeable = ::access(local.constData(), W_OK) != 0 && (errno == EROFS || errno == EPERM);
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || readOnlyMount || unchangeable)
        return DatabaseFileState::ReadOnly;
    return DatabaseFileState::Whole;
}

DatabaseFileState PathNoOneCanOpen(const QString& name) {
    QString path = DatabaseFileOnThisMachine(name);
    if (path.isEmpty() && !name.isEmpty() && !IsServerDatabase(name))
        path = name; // relative: the engine, finding no alias of that name, takes it from here
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) == 0)
        return DatabaseFileState::Unseen;
    const DatabaseFileState state = StateOfFailedLook(errno);
    return state == DatabaseFileState::LinksLoop || state == DatabaseFileState::TooLong
               ? state
               : DatabaseFileState::Unseen;
}
