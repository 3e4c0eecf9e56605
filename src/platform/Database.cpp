#include "Database.h"

#include "CallBound.h"
#include "FbApi.h"
#include "ServerReach.h"
#include "SqlStatement.h"
#include "Transaction.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <ibase.h>
#include <mutex>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>

using namespace Firebird;

namespace {
// The attachments to servers of the connections attached now, by connection: the calls on
// them are watched (CallBound.h). Connections live on several threads.
std::mutex serversMutex;
std::unordered_map<const Database*, IAttachment*> serverAttachments;

void SetWatched(const Database* database, IAttachment* attachment) {
    const std::lock_guard lock(serversMutex);
    if (attachment)
        serverAttachments[database] = attachment;
    else
        serverAttachments.erase(database);
}

bool OnServer(const QString& name) {
    return ServerOf(name.toLocal8Bit().toStdString()).has_value();
}
} // namespace

IAttachment* WatchedAttachment(const Database* database) {
    const std::lock_guard lock(serversMutex);
    const auto found = serverAttachments.find(database);
    return found == serverAttachments.end() ? nullptr : found->second;
}

Database::~Database() {
    try {
        Disconnect();
    } catch (const DbError&) {
        // Nothing more can be done for a connection that fails while the program ends.
    }
    SetWatched(this, nullptr);
    for (Transaction* t : transactions_)
        t->database_ = nullptr; // a transaction that outlives its connection no longer reaches it
}

void Database::Connect() {
    if (attachment_)
        return;
    Attach();
    lost_ = false;
    checkedLosses_ = fbapi::LostConnections();
}

namespace {
// How long an attach to a server waits for the server's first answer: one that takes the
// connection and says nothing (hung, or its machine frozen) is told as a server not
// answering (the code isc_unavailable added to the engine's) after this many seconds, as
// every later call is.
constexpr int ConnectTimeoutSeconds = static_cast<int>(DatabaseAnswerBound.count());

// Whether the lock `operation` (LOCK_SH, LOCK_EX) is taken on fd within `wait`, asked again
// every few milliseconds while another holds it; false at once where fd cannot be locked.
bool LockedWithin(int fd, int operation, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, operation | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Whether the local database file `name` is free of another open's lock within `wait`:
// the embedded engine holds its file locked (exclusively) while it has it open. Told by
// the lock itself, taken shared for an instant and let go; false at once for a name that
// is no file here (a server's database), and when the lock stays held.
bool FreedWithin(const std::string& name, std::chrono::milliseconds wait) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool freed = LockedWithin(fd, LOCK_SH, wait);
    if (freed)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return freed;
}

// While the embedded engine opens a local database file, which it does twice (the second
// time to write it synchronously, the database's forced writes), the file must stay out
// of every other open's reach: an open that slips in between the two takes the file's lock
// and the engine, finding it taken at its second open, spends some seconds giving up. Two
// things could slip in. Another program's engine opening the same file (a second copy of
// this program started at the same moment): the copies take turns, through a lock on the
// file's folder held by the one opening (skipped where the folder cannot be locked). An
// open takes a moment: a folder still locked after DatabaseAnswerBound is held by another
// process that does not let it go, and the open fails saying so (FolderLockedElsewhere).
// And a child process of this program started meanwhile, which inherits the first open
// (the engine does not close it on a program's start) with its lock: a process started then
// waits until the file is open.
class LocalOpening {
public:
    explicit LocalOpening(const std::string& name) {
        struct stat file {};
        if (::stat(name.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
            return; // a server's database, or no file to open
        std::call_once(forksWaitRegistered, [] { ::pthread_atfork(BeforeFork, AfterFork, AfterFork); });
        const auto slash = name.rfind('/');
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : name.substr(0, slash);
        folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder_ >= 0 && !LockedWithin(folder_, LOCK_EX, DatabaseAnswerBound)) {
            const bool held = errno == EWOULDBLOCK;
            ::close(folder_);
            folder_ = -1;
            if (held)
                throw DbError(
                    QStringLiteral("Folder bazy danych %1 jest zablokowany przez inny proces, który nie "
                                   "zwolnił go przez %2 sekund.")
                        .arg(QString::fromLocal8Bit(folder))
                        .arg(DatabaseAnswerBound.count()),
                    {isc_lock_timeout}, {}, {EWOULDBLOCK});
        }
        forks_.lock();
        openingHere = true;
    }
    ~LocalOpening() {
        if (openingHere) {
            openingHere = false;
            forks_.unlock();
        }
        if (folder_ >= 0)
            ::close(folder_); // lets the folder's lock go
    }
    LocalOpening(const LocalOpening&) = delete;
    LocalOpening& operator=(const LocalOpening&) = delete;

private:
    // Run by fork in the forking thread: it waits while a file is being opened (by another
    // thread: the opening thread's own fork would wait for itself).
    static void BeforeFork() {
        if (!openingHere) {
            forks_.lock();
            heldForFork = true;
        }
    }
    static void AfterFork() {
        if (heldForFork) {
            heldForFork = false;
            forks_.unlock();
        }
    }

    static inline std::mutex forks_;
    static inline std::once_flag forksWaitRegistered;
    static inline thread_local bool openingHere = false;
    static inline thread_local bool heldForFork = false;
    int folder_ = -1;
};
} // namespace

void Database::Attach() {
    // The embedded engine reports its database file open in another program when it finds
    // the file locked by another open of it. Within this program that happens for a moment
    // when a child process is started while the engine opens the file: the engine opens it
    // a second time to write it synchronously (the database's forced writes), and the child
    // holds the first open, with its lock, until it closes what it inherited, a few
    // milliseconds later. The engine is asked again only once the lock is seen free: an
    // attach refused this way may keep it waiting some seconds, so a database truly open in
    // another program is reported after one refusal and a quarter of a second.
    constexpr int attempts = 3;
    constexpr auto wait = std::chrono::milliseconds(250);
    // The program is ending: nothing more is attached, which could wait for a server.
    if (DatabaseCallsAborted()) {
        std::vector<std::intptr_t> codes = {isc_network_error};
        throw DbError(DbFailureText(codes, {}), std::move(codes));
    }
    // A server whose machine takes no connection at all (its packets dropped on the way) is
    // told after the same wait as one that takes it and stays silent: the client library
    // itself would wait for the system to give the connection up, minutes later.
    if (const auto server = ServerOf(DatabaseName.toLocal8Bit().toStdString());
        server && SilentWithin(*server, std::chrono::seconds(ConnectTimeoutSeconds))) {
        std::vector<std::intptr_t> codes = {isc_network_error, isc_unavailable};
        throw DbError(DbFailureText(codes, {}), std::move(codes));
    }
    for (int attempt = 1;; ++attempt) {
        const auto began = std::chrono::steady_clock::now();
        try {
            const LocalOpening opening(DatabaseName.toLocal8Bit().toStdString());
            attachment_ = AttachOnce();
            SetWatched(this, OnServer(DatabaseName) ? attachment_ : nullptr);
            return;
        } catch (const DbError& e) {
            // The client library ends the wait for a server's first answer with the code of a
            // connection the server refused, which a server that answers does at once: after
            // (most of) the wait it is a server not answering.
            if (e.HasCode(isc_connect_reject) && std::chrono::steady_clock::now() - began >=
                                                     std::chrono::milliseconds(ConnectTimeoutSeconds * 500)) {
                std::vector<std::intptr_t> codes = e.Codes();
                codes.push_back(isc_unavailable);
                throw DbError(DbFailureText(codes, e.SystemErrors()), std::move(codes), e.Detail(),
                              e.SystemErrors());
            }
            if (attempt == attempts || !e.HasCode(isc_already_opened) ||
                !FreedWithin(DatabaseName.toLocal8Bit().toStdString(), wait))
                throw;
        }
    }
}

Firebird::IAttachment* Database::AttachOnce() {
    const std::string name = DatabaseName.toLocal8Bit().toStdString();
    return fbapi::Check([&](ThrowStatusWrapper* st) {
        IXpbBuilder* dpb = fbapi::Util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
        struct Dispose {
            IXpbBuilder* b;
            ~Dispose() { b->dispose(); }
        } guard{dpb};
        if (!UserName.isEmpty())
            dpb->insertString(st, isc_dpb_user_name, UserName.toUtf8().constData());
        if (!Password.isEmpty())
            dpb->insertString(st, isc_dpb_password, Password.toUtf8().constData());
        dpb->insertString(st, isc_dpb_lc_ctype, CharacterSet.toLatin1().constData());
        dpb->insertInt(st, isc_dpb_sql_dialect, 3);
        dpb->insertInt(st, isc_dpb_connect_timeout, ConnectTimeoutSeconds);
        // A local file is opened by this program's own engine alone: no provider that reaches
        // a server (the client library would hand a file its engine cannot open to a server
        // on this machine, with the login), so nothing leaves the program and the failure is
        // the engine's own.
        if (!OnServer(DatabaseName))
            dpb->insertString(st, isc_dpb_config, "Providers = Engine12");
        return fbapi::Provider()->attachDatabase(st, name.c_str(), dpb->getBufferLength(st),
                                                 dpb->getBuffer(st));
    });
}

void Database::EnsureConnected() {
    if (!lost_ && checkedLosses_ == fbapi::LostConnections())
        return;
    checkedLosses_ = fbapi::LostConnections();
    if (!lost_) {
        if (!attachment_)
            return;
        try {
            BoundedCheck(WatchedAttachment(this), "sprawdzenie połączenia z bazą danych",
                         [&](ThrowStatusWrapper* st) {
                             attachment_->ping(st);
                             return 0;
                         });
            return; // this connection still answers: the loss was another one's
        } catch (const DbError& e) {
            if (!ConnectionLost(e))
                throw;
        }
        checkedLosses_ = fbapi::LostConnections();
        DropLostConnection();
    }
    try {
        Attach();
    } catch (const DbError& e) {
        checkedLosses_ = fbapi::LostConnections();
        // The engine's own text once, as the detail: never a second Polish text inside.
        std::vector<std::intptr_t> codes = e.Codes();
        if (!ConnectionLost(e))
            codes.push_back(isc_network_error);
        throw DbError(QStringLiteral("Brak połączenia z bazą danych %1 - serwer bazy danych nie odpowiada. "
                                     "Dane w otwartych oknach nie zostały utracone: spróbuj ponownie, gdy "
                                     "serwer będzie dostępny.")
                          .arg(DatabaseName),
                      std::move(codes), e.Detail(), e.SystemErrors());
    }
    lost_ = false;
    checkedLosses_ = fbapi::LostConnections();
    if (AfterReconnect)
        AfterReconnect();
    const auto transactions = transactions_;
    for (Transaction* t : transactions)
        if (std::find(transactions_.begin(), transactions_.end(), t) != transactions_.end())
            t->ReopenLost();
}

void Database::DropLostConnection() {
    // Nothing here may talk to the server: the statements, cursors, transactions and the
    // attachment are only let go, and the server ends what was left unfinished itself.
    lost_ = true;
    if (BeforeReconnect)
        BeforeReconnect();
    statements_.clear();
    const auto transactions = transactions_;
    for (Transaction* t : transactions)
        t->Lost();
    IAttachment* attachment = attachment_;
    attachment_ = nullptr;
    SetWatched(this, nullptr);
    attachment->release();
}

void Database::CancelRunning() {
    if (!attachment_)
        return;
    try {
        fbapi::Check([&](ThrowStatusWrapper* st) {
            attachment_->cancelOperation(st, fb_cancel_raise);
            return 0;
        });
    } catch (const DbError&) {
        // Nothing was running to be cancelled.
    }
}

void Database::Disconnect() {
    lost_ = false;
    if (!attachment_)
        return;
    // Copy: committing may not change the list, but a failing one must not skip the rest.
    const auto transactions = transactions_;
    for (Transaction* t : transactions)
        if (t->InTransaction())
            t->Commit();
    statements_.clear();
    IAttachment* attachment = attachment_;
    IAttachment* watched = WatchedAttachment(this);
    attachment_ = nullptr;
    SetWatched(this, nullptr);
    BoundedCheck(watched, "zamknięcie połączenia z bazą danych", [&](ThrowStatusWrapper* st) {
        attachment->detach(st);
        return 0;
    });
}

IAttachment* Database::Attachment() {
    EnsureConnected();
    if (!attachment_)
        throw DbError(QStringLiteral("Brak połączenia z bazą danych %1.").arg(DatabaseName));
    return attachment_;
}

std::shared_ptr<SqlStatement> Database::Prepare(const QString& sql, Transaction& transaction) {
    return Prepare(ParseParams(sql), transaction);
}

namespace {
constexpr std::size_t KeptPerText = 2;
}

std::shared_ptr<SqlStatement> Database::Prepare(const ParsedSql& parsed, Transaction& transaction) {
    // A statement kept from a connection lost since is never handed out: the connection is
    // checked (a look at a counter while nothing was lost) and attached again first, which
    // lets the kept statements go, and a transaction that wrote nothing, ended with it, is
    // begun again.
    EnsureConnected();
    transaction.ResumeLost();
    if (const auto cached = statements_.find(parsed.Text); cached != statements_.end())
        for (const auto& kept : cached->second)
            if (!kept->CursorOpen())
                return kept;
    return PrepareNew(parsed, transaction);
}

// A fresh prepared form of the text, kept when the text keeps fewer than KeptPerText.
std::shared_ptr<SqlStatement> Database::PrepareNew(const ParsedSql& parsed, Transaction& transaction) {
    IAttachment* attachment = Attachment();
    IStatement* statement =
        BoundedCheck(WatchedAttachment(this), "odczyt danych", [&](ThrowStatusWrapper* st) {
            return attachment->prepare(st, transaction.Handle(), 0, parsed.Text.c_str(), SQL_DIALECT_V6,
                                       IStatement::PREPARE_PREFETCH_METADATA);
        });
    auto prepared = std::make_shared<SqlStatement>(statement, parsed.ParamNames);
    auto cached = statements_.find(parsed.Text);
    if (cached == statements_.end()) {
        if (statements_.size() > 500)
            statements_.clear(); // texts built at run time must not grow the cache without end
        cached = statements_.try_emplace(parsed.Text).first;
    }
    if (cached->second.size() < KeptPerText)
        cached->second.push_back(prepared);
    return prepared;
}

void Database::ExecuteImmediate(Transaction& transaction, const char* sql) {
    transaction.MarkWritten();
    IAttachment* attachment = Attachment();
    BoundedCheck(WatchedAttachment(this), "zapis danych", [&](ThrowStatusWrapper* st) {
        attachment->execute(st, transaction.Handle(), 0, sql, SQL_DIALECT_V6, nullptr, nullptr, nullptr,
                            nullptr);
        return 0;
    });
}

void Database::AddTransaction(Transaction* transaction) {
    if (std::find(transactions_.begin(), transactions_.end(), transaction) == transactions_.end())
        transactions_.push_back(transaction);
}

void Database::RemoveTransaction(Transaction* transaction) {
    std::erase(transactions_, transaction);
}

bool FolderLockedElsewhere(const DbError& error) {
    return error.HasCode(isc_lock_timeout) && error.HasSystemError(EWOULDBLOCK) && error.Detail().isEmpty();
}

bool ConnectionLost(const DbError& error) {
    return fbapi::IsConnectionLost(error);
}
