// The access layer against a real embedded database created from the program's schema.

#include "platform/Database.h"

#include "platform/CallBound.h"
#include "platform/DbError.h"
#include "platform/IBUpdateSQLW.h"
#include "platform/Query.h"
#include "platform/SqlStatement.h"
#include "platform/StoredProc.h"
#include "platform/Transaction.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ibase.h>
#include <netinet/in.h>
#include <set>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace currency_literals;

// Every network connection this test program makes, counted on its way to the system: the
// database client library calls this one in place of the system's.
std::atomic<int> networkConnections{0};

// A function of this name in the program itself is found before the system's when the client
// library is linked dynamically, so its calls arrive here and are passed on unchanged.
extern "C" int connect(int fd, const sockaddr* address, socklen_t length) {
    using Connect = int (*)(int, const sockaddr*, socklen_t);
    // Looked up once, at the first call; initialising a local static is guarded, so several
    // threads may connect at the same time.
    static const Connect next = [] {
        Connect f = nullptr;
        void* symbol = dlsym(RTLD_NEXT, "connect");
        // The address is copied as bytes because C++ does not promise a cast from an object
        // pointer to a function pointer.
        std::memcpy(&f, &symbol, sizeof f);
        return f;
    }();
    // Only IPv4 and IPv6 count, so a local socket does not disturb the tests. The count goes up
    // before the attempt, so a refused connection shows as well.
    if (address && (address->sa_family == AF_INET || address->sa_family == AF_INET6))
        ++networkConnections;
    return next(fd, address, length);
}

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.DatabaseName = file.Path();
        db.UserName = QStringLiteral("SYSDBA");
        db.Connect();
    }

    // What another connection sees: committed data only.
    std::vector<Row> Seen(const QString& sql) {
        // A connection of its own, with its own transaction, is what makes uncommitted work of the
        // test's connection invisible here.
        Database other;
        other.DatabaseName = file.Path();
        other.UserName = QStringLiteral("SYSDBA");
        other.Connect();
        Transaction tr(&other);
        Query q(&other, &tr);
        q.SetSQL({sql});
        q.Open();
        std::vector<Row> rows;
        // The values are copied out before the commit below, because a commit closes the datasets
        // of its transaction.
        for (int r = 0; r < q.RecordCount(); ++r) {
            Row row;
            for (int f = 0; f < q.FieldCount(); ++f)
                row.push_back(q.ValueAt(r, f));
            rows.push_back(row);
        }
        tr.Commit();
        return rows;
    }

    // Leaves the transaction open: the caller commits, and until then Seen does not show the
    // change. The query is gone on return, but its work stays pending in the transaction.
    void Exec(Transaction& tr, const QStringList& sql,
              std::initializer_list<std::pair<const char*, FieldValue>> params) {
        Query q(&db, &tr);
        q.SetSQL(sql);
        for (const auto& [n, v] : params)
            q.ParamByName(QString::fromLatin1(n)) = v;
        q.ExecSQL();
    }

    // Declared before the connection, so the connection is destroyed first, while the file's
    // object still exists.
    TestDatabase file;
    Database db;
};

// Another open of the database file holding the engine's lock on it: what a child process
// started while the engine opens the file holds for a moment, or another program for good.
class OtherOpen {
public:
    // A flock lock belongs to one open of a file, not to the process, so this one conflicts with
    // the engine's even inside the same program. LOCK_NB makes a file already locked fail at once
    // instead of hanging the test.
    explicit OtherOpen(const QString& path)
        : fd_(::open(path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC)) {
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~OtherOpen() { Close(); }
    OtherOpen(const OtherOpen&) = delete;
    OtherOpen& operator=(const OtherOpen&) = delete;
    // May be called twice, as when the destructor follows an earlier close: the descriptor is set
    // to -1, so a number the system has since given to another file is not closed by mistake.
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

TEST(DatabaseAttachTest, AMomentaryLockOnTheFileIsWaitedOutALastingOneReported) {
    TestDatabase file;
    {
        OtherOpen child(file.Path());
        // Lets the lock go after 60 ms, while Connect below is expected to be still trying.
        std::thread closing([&child] {
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            child.Close();
        });
        Database db;
        db.DatabaseName = file.Path();
        db.UserName = QStringLiteral("SYSDBA");
        // An exception must not leave this block before the join: destroying a thread that was not
        // joined ends the whole program.
        EXPECT_NO_THROW(db.Connect());
        closing.join();
        EXPECT_NE(db.Attachment(), nullptr);
    }
    // The first connection went out of scope with the block above, so its own lock on the file is
    // gone and this one can be taken.
    OtherOpen otherProgram(file.Path());
    Database db;
    db.DatabaseName = file.Path();
    db.UserName = QStringLiteral("SYSDBA");
    try {
        db.Connect();
        ADD_FAILURE() << "connected to a database another program holds";
    } catch (const DbError& e) {
        // The cause must be the engine's code for a file already in use, not just some failure to
        // connect.
        EXPECT_TRUE(e.HasCode(isc_already_opened));
    }
}

// A local database file the engine cannot open (missing, not a database) fails with the
// engine's own cause, and nothing is tried through a network: no server on this machine is
// handed the file, nor the login.
TEST(DatabaseAttachTest, ALocalFileIsOpenedByTheProgramsOwnEngineAlone) {
    TestDatabase file;
    const QString notADatabase = QDir(QFileInfo(file.Path()).path()).filePath(QStringLiteral("NOTATKA.FDB"));
    {
        QFile text(notADatabase);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        // The line is 25 bytes long, so the file holds 12,500 bytes of plain text: it can be
        // opened and read, but what it holds is no database.
        text.write(QByteArray("To nie jest baza danych.\n").repeated(500));
    }
    struct Case {
        const char* what;
        QString path;
        std::intptr_t code;
    };
    const Case cases[] = {
        {"a missing file", QFileInfo(file.Path()).path() + QStringLiteral("/BRAK.FDB"), isc_io_error},
        {"a file that is not a database", notADatabase, isc_bad_db_format},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter is shared by the whole program; starting from zero makes the number below
        // belong to this case's Connect alone.
        networkConnections = 0;
        Database db;
        db.DatabaseName = c.path;
        db.UserName = QStringLiteral("SYSDBA");
        db.Password = QStringLiteral("sekretne");
        try {
            db.Connect();
            ADD_FAILURE() << "connected";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.HasCode(c.code)) << e.Message().toStdString();
            // A login error would mean that the name and password had been put before something
            // that checks them, instead of the file simply failing to open.
            EXPECT_FALSE(e.HasCode(isc_login)) << e.Message().toStdString();
        }
        EXPECT_EQ(networkConnections, 0);
    }
}

// The folder of a local database locked by another process past the bound, where copies of
// the program take turns at opening: told so, naming the folder, not waited for longer.
TEST(DatabaseAttachTest, AFolderLockedByAnotherProcessIsToldWithinTheBound) {
    TestDatabase file;
    const QString folder = QFileInfo(file.Path()).path();
    // A folder can be opened for reading only, which is enough for flock; O_DIRECTORY makes the
    // open fail if the path is anything else.
    const int held = ::open(folder.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0); // another open of the folder: another process's lock
    Database db;
    db.DatabaseName = file.Path();
    db.UserName = QStringLiteral("SYSDBA");
    QElapsedTimer waited;
    waited.start();
    try {
        db.Connect();
        ADD_FAILURE() << "connected while the folder was locked";
    } catch (const DbError& e) {
        EXPECT_TRUE(FolderLockedElsewhere(e)) << e.Message().toStdString();
        EXPECT_TRUE(e.Text().contains(folder)) << e.Message().toStdString();
    }
    // The bound is in seconds and the timer in milliseconds; 1.5 s are allowed on top for the work
    // around the wait.
    EXPECT_LT(waited.elapsed(), 1000 * DatabaseAnswerBound.count() + 1500);
    ::close(held);
    // The same object connects again, so a failed attempt must leave it fit for another.
    db.Connect(); // let go: opened as ever
    EXPECT_TRUE(db.Connected());
}

// A new local database made by the script is readable by its owner only from the moment it
// is there under its name: watched all the while the script runs, and nothing else is left.
TEST(DatabaseCreateTest, ANewLocalDatabaseIsItsOwnersOnlyFromTheMomentItExists) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The temporary folder starts empty, so the script has to make the subfolder "dane" as well.
    const QString target = dir.filePath(QStringLiteral("dane/EWIDAR.FDB"));
    QProcess create;
    create.start(QStringLiteral("bash"), {CreateDbScript(), target});
    ASSERT_TRUE(create.waitForStarted());
    std::set<unsigned> modesSeen;
    // Each wait lasts a millisecond at most and returns false while the script runs, so the file's
    // mode is sampled again and again during the work.
    while (!create.waitForFinished(1)) {
        struct stat seen {};
        // stat fails until the file is there under its name, and such rounds add nothing. The mask
        // drops the file type and keeps the permission bits.
        if (::stat(target.toLocal8Bit().constData(), &seen) == 0)
            modesSeen.insert(seen.st_mode & 07777);
    }
    ASSERT_EQ(create.exitCode(), 0) << create.readAllStandardError().toStdString();
    struct stat made {};
    ASSERT_EQ(::stat(target.toLocal8Bit().constData(), &made), 0);
    // The finished file's mode is added too, so the set is not empty even if the loop never met
    // the file. Comparing with a set of one then proves that no other mode was sampled.
    modesSeen.insert(made.st_mode & 07777);
    EXPECT_EQ(modesSeen, std::set<unsigned>{0600});
    // Hidden entries are listed too, so a temporary or lock file left beside the database would
    // show.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("dane")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("EWIDAR.FDB")});
    // A second run leaves the database there as it is.
    create.start(QStringLiteral("bash"), {CreateDbScript(), target});
    ASSERT_TRUE(create.waitForFinished(60000));
    EXPECT_NE(create.exitCode(), 0);
}

TEST_F(DatabaseTest, AmountsTravelExactlyAndRoundToTheColumnsGrosze) {
    const struct {
        Currency written;
        Currency read;
    } cases[] = {
        {12345678901234.56_zl, 12345678901234.56_zl},
        {-0.01_zl, -0.01_zl},
        {1.2345_zl, 1.23_zl},
        {1.235_zl, 1.24_zl},
        {-1.235_zl, -1.24_zl},
    };
    Transaction tr(&db);
    int pole = 1;
    // POLE numbers the rows from 1 in the order of the table above, so reading them ordered by
    // POLE lines each one up with its case.
    for (const auto& c : cases)
        Exec(tr, {"insert into KWOTY (PITID, POLE, KWOTA) values (1, :Pole, :Kwota)"},
             {{"Pole", pole++}, {"Kwota", c.written}});
    tr.Commit();
    const auto rows = Seen("select KWOTA from KWOTY order by POLE");
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The value must arrive as an amount, not as a floating-point number that happens to
        // compare equal.
        EXPECT_TRUE(rows[i][0].IsCurrency());
        EXPECT_EQ(rows[i][0].AsCurrency(), cases[i].read) << i;
    }
}

// An invalid QDate is written as NULL and read back as an invalid date. 1899-12-30, which some
// date types use as their zero, is stored as a date like the others and must not turn into NULL.
TEST_F(DatabaseTest, NoDateIsNullAndDistinctFromAnyRealDate) {
    Transaction tr(&db);
    Exec(tr, {"insert into DATY (PITID, POLE, DATA) values (1, 1, :D)"}, {{"D", QDate(1899, 12, 30)}});
    Exec(tr, {"insert into DATY (PITID, POLE, DATA) values (1, 2, :D)"}, {{"D", QDate()}});
    Exec(tr, {"insert into DATY (PITID, POLE, DATA) values (1, 3, :D)"}, {{"D", QDate(2006, 3, 5)}});
    tr.Commit();
    const auto rows = Seen("select DATA from DATY order by POLE");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].AsDate(), QDate(1899, 12, 30));
    EXPECT_TRUE(rows[1][0].IsNull());
    EXPECT_FALSE(rows[1][0].AsDate().isValid());
    EXPECT_EQ(rows[2][0].AsDate(), QDate(2006, 3, 5));
}

TEST_F(DatabaseTest, TextsKeepPolishLettersAndAreCutToTheirColumn) {
    // Eight characters 20,000 times make 160,000, more than a single 64 KB blob segment holds, so
    // the text must be written and read in pieces without loss.
    const QString longMemo = QStringLiteral("Żółć ąę ").repeated(20000);
    Transaction tr(&db);
    // Five characters 30 times make 150, and the column takes 100, so 20 repeats come back, the
    // last space included. The cut counts characters: in UTF-8 each repeat would take 8 bytes.
    Exec(tr, {"insert into TEKSTY (PITID, POLE, TEKST) values (1, 1, :T)"},
         {{"T", QStringLiteral("ŁÓDŹ ").repeated(30)}});
    Exec(tr, {"insert into OPISY (PITID, POLE, OPIS) values (1, 1, :T)"}, {{"T", longMemo}});
    tr.Commit();
    EXPECT_EQ(Seen("select TEKST from TEKSTY")[0][0].AsString(), QStringLiteral("ŁÓDŹ ").repeated(20));
    EXPECT_EQ(Seen("select OPIS from OPISY")[0][0].AsString(), longMemo);
}

TEST_F(DatabaseTest, TextTheCodePageCannotHoldIsRefusedNamingTheField) {
    Transaction tr(&db);
    try {
        Exec(tr, {"insert into TEKSTY (PITID, POLE, TEKST) values (1, 1, :TEKST)"},
             {{"TEKST", QStringLiteral("Señor")}});
        FAIL() << "the text was accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("Nie można zapisać pola „TEKST”: znak „ñ” (U+00F1) nie należy do strony kodowej "
                           "Windows-1250. Usuń go lub zastąp innym."));
    }
    // The transaction can still be committed after the refusal, and the table stays empty: the
    // text is turned down whole, not stored with a replacement letter.
    tr.Commit();
    EXPECT_TRUE(Seen("select * from TEKSTY").empty());
}

TEST_F(DatabaseTest, ParametersAreValuesNeverSql) {
    Transaction tr(&db);
    // Pasted into the statement, this text would make the condition true for the P5 row below;
    // sent as a value, it is just a symbol that no row has.
    const QString hostile = QStringLiteral("x' or '1'='1");
    // Not committed, yet the query below sees the row, because it runs in the same transaction.
    Exec(tr, {"insert into MARGIN (SYMBOL, STRONA) values ('P5', 1)"}, {});
    Query q(&db, &tr);
    // The name stands twice, and one assignment fills both places. Names are matched without
    // regard to case, as "symbol" below shows.
    q.SetSQL({"select * from MARGIN where Symbol=:Symbol or Symbol=:Symbol"});
    q.ParamByName(QStringLiteral("symbol")) = hostile;
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    q.Close();
    q.ParamByName(QStringLiteral("Symbol")) = QStringLiteral("P5");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    // A name the statement does not have raises an error instead of adding a parameter that
    // nothing would use.
    EXPECT_THROW(q.ParamByName(QStringLiteral("Nope")), DbError);
}

TEST_F(DatabaseTest, AStatementReadingOnLeavesItsTextASecondPreparedForm) {
    // A table reading on through one cursor while it reads afresh from another row (a
    // search in a register) prepares the text once more only the first time.
    Transaction tr(&db);
    tr.StartTransaction();
    const QString sql = QStringLiteral("select RDB$RELATION_ID from RDB$DATABASE");
    // While no cursor is open on it, the prepared statement is handed out again for the same text,
    // as the next line checks.
    const auto first = db.Prepare(sql, tr);
    EXPECT_EQ(db.Prepare(sql, tr), first);
    // An open cursor makes the statement busy; handing it out now would disturb the reading, so
    // the next Prepare has to give another one.
    auto readingOn = first->OpenCursor(tr, {});
    const auto second = db.Prepare(sql, tr);
    ASSERT_NE(second, first);
    auto readingAfresh = second->OpenCursor(tr, {});
    const auto once = db.Prepare(sql, tr); // both busy: serves this caller only
    EXPECT_NE(once, first);
    EXPECT_NE(once, second);
    // Closing its cursor frees the first form, and it is handed out again although the second is
    // still busy.
    readingOn.reset();
    EXPECT_EQ(db.Prepare(sql, tr), first);
    readingOn = first->OpenCursor(tr, {});
    readingAfresh.reset();
    // With the first busy again and the second free, the second comes back: it was kept, not
    // prepared anew.
    EXPECT_EQ(db.Prepare(sql, tr), second);
    std::vector<Row> rows;
    readingOn->Fetch(rows, -1);
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(DatabaseTest, CommitClosesItsDatasetsAndDisconnectCommits) {
    Transaction tr(&db);
    Query q(&db, &tr);
    q.SetSQL({"select * from IMIONA"});
    q.Open();
    EXPECT_TRUE(q.Active());
    // No test row was added here: the names come with the schema that the database is made from.
    EXPECT_GT(q.RecordCount(), 100);
    tr.Commit();
    EXPECT_FALSE(q.Active());

    Transaction pending(&db);
    // The inserting query has ended by the next line, but its row waits in the transaction, hidden
    // from other connections until Disconnect commits it.
    Exec(pending, {"insert into MARGIN (SYMBOL, STRONA, LEWO) values ('V7', 2, 3)"}, {});
    EXPECT_TRUE(Seen("select * from MARGIN").empty());
    db.Disconnect();
    EXPECT_FALSE(pending.InTransaction());
    EXPECT_EQ(Seen("select LEWO from MARGIN")[0][0].AsInteger(), 3);
}

TEST_F(DatabaseTest, StoredProceduresHandOutNewIds) {
    Transaction tr(&db);
    tr.StartTransaction();
    StoredProc pit(&db, &tr);
    pit.StoredProcName = QStringLiteral("GETPITID");
    pit.ExecProc();
    const int first = pit.ParamByName(QStringLiteral("NUM")).AsInteger();
    // The same object runs again without any new setup, and its output parameter then holds the
    // new result: the next number after the first.
    pit.ExecProc();
    EXPECT_EQ(pit.ParamByName(QStringLiteral("num")).AsInteger(), first + 1);
    tr.Commit();
}

TEST_F(DatabaseTest, TableWritesBackByItsKey) {
    Transaction tr(&db);
    Table margin;
    margin.SetDatabase(&db);
    margin.SetTransaction(&tr);
    margin.TableName = QStringLiteral("MARGIN");
    margin.KeyFields = {QStringLiteral("SYMBOL"), QStringLiteral("STRONA")};
    margin.OrderFields = {QStringLiteral("SYMBOL"), QStringLiteral("STRONA")};
    margin.Open();
    // Two rows are made, page 1 with a left margin of 10 and page 2 with 20; the margin later
    // tells which row survived.
    for (int page : {1, 2}) {
        margin.Insert();
        margin.FieldByName(u"SYMBOL").SetAsString(QStringLiteral("P4"));
        margin.FieldByName(u"STRONA").SetAsInteger(page);
        margin.FieldByName(u"LEWO").SetAsInteger(page * 10);
        margin.Post();
    }
    // Both key fields must match, which finds page 2 and not page 1 of the same symbol.
    ASSERT_TRUE(margin.Locate({"SYMBOL", "STRONA"}, {QStringLiteral("P4"), 2}));
    margin.Edit();
    margin.FieldByName(u"STRONA").SetAsInteger(3); // the key itself changes: found by its old value
    margin.Post();
    ASSERT_TRUE(margin.Locate(QStringLiteral("STRONA"), 1));
    margin.Delete();
    tr.Commit();
    const auto rows = Seen("select STRONA, LEWO from MARGIN");
    ASSERT_EQ(rows.size(), 1u);
    // Page 3 with margin 20 is the former page 2: the edit changed that row in place, and the
    // deletion took page 1 only.
    EXPECT_EQ(rows[0][0].AsInteger(), 3);
    EXPECT_EQ(rows[0][1].AsInteger(), 20);
}

TEST_F(DatabaseTest, LocateComparesWholeKeysUnlessAskedOtherwise) {
    Transaction tr(&db);
    Query q(&db, &tr);
    q.SetSQL({"select IMIE, PLEC from IMIONA order by IMIE"});
    q.Open();
    // With no options both case and length count, so a lower-case beginning of a name finds
    // nothing.
    EXPECT_FALSE(q.Locate(QStringLiteral("IMIE"), QStringLiteral("mał")));
    ASSERT_TRUE(q.Locate(QStringLiteral("IMIE"), QStringLiteral("mał"),
                         {.CaseInsensitive = true, .PartialKey = true}));
    EXPECT_TRUE(q.FieldByName(u"IMIE").AsString().startsWith(QStringLiteral("Mał")));
    const int found = q.CurrentIndex();
    EXPECT_FALSE(q.Locate(QStringLiteral("IMIE"), QStringLiteral("Qqq"), {true, true}));
    EXPECT_EQ(q.CurrentIndex(), found); // no match: the current row stays
}

// The update object: statements in their own transaction, exactly one row each.
class UpdateObjectTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Committed before the list opens, so the rows are there for both transactions used below,
        // the one that reads and the one that updates.
        Transaction setup(&db);
        Exec(setup, {"insert into MARGIN (SYMBOL, STRONA, LEWO, GORA) values ('P5', 1, 1, 1)"}, {});
        Exec(setup, {"insert into MARGIN (SYMBOL, STRONA, LEWO, GORA) values ('P5', 2, 2, 2)"}, {});
        setup.Commit();
        list.SetSQL({"select * from MARGIN order by STRONA"});
        update.SetUpdateTransaction(&updates);
        update.SetDataSet(&list);
        // A parameter with OLD_ in front takes the value the row had when it was read, the plain
        // name takes the edited one. The row is thus found by its old key while LEWO gets the new
        // value.
        update.SetModifySQL(
            {"update MARGIN set LEWO = :LEWO where SYMBOL = :OLD_SYMBOL and STRONA = :OLD_STRONA"});
        update.SetDeleteSQL({"delete from MARGIN where SYMBOL = :OLD_SYMBOL and STRONA = :OLD_STRONA"});
        list.UpdateObject = &update;
        list.Open();
    }

    // Reading and updating have separate transactions, so committing a change does not close the
    // list. The members are destroyed in reverse order: the query and the update object go before
    // the transactions, and the connection in the base class goes last.
    Transaction reading{&db};
    Transaction updates{&db};
    Query list{&db, &reading};
    TIBUpdateSQLW update;
};

TEST_F(UpdateObjectTest, EachChangeCommitsAtOnce) {
    list.Edit();
    list.FieldByName(u"LEWO").SetAsInteger(7);
    list.Post();
    EXPECT_FALSE(updates.InTransaction());
    EXPECT_TRUE(list.Active()); // the list's own transaction is untouched
    EXPECT_EQ(Seen("select LEWO from MARGIN where STRONA = 1")[0][0].AsInteger(), 7);
    // The second change shows that the update transaction starts again by itself after the commit
    // that ended the first.
    list.Next();
    list.Edit();
    list.FieldByName(u"LEWO").SetAsInteger(8);
    list.Post();
    EXPECT_EQ(Seen("select LEWO from MARGIN where STRONA = 2")[0][0].AsInteger(), 8);
}

TEST_F(UpdateObjectTest, WithoutAutoCommitTheUpdateTransactionStaysOpen) {
    update.AutoCommit = false;
    list.Edit();
    list.FieldByName(u"LEWO").SetAsInteger(7);
    list.Post();
    EXPECT_TRUE(updates.InTransaction());
    // Another connection still reads the old margin of 1: Post ran the statement, but nothing is
    // committed until the call below.
    EXPECT_EQ(Seen("select LEWO from MARGIN where STRONA = 1")[0][0].AsInteger(), 1);
    updates.Commit();
    EXPECT_EQ(Seen("select LEWO from MARGIN where STRONA = 1")[0][0].AsInteger(), 7);
}

TEST_F(UpdateObjectTest, DeletingAVanishedRowFailsAndLeavesTheListRow) {
    Transaction other(&db);
    // Removes the row behind the list's back: the list was read earlier and still stands on page
    // 1, so its own delete statement finds no row.
    Exec(other, {"delete from MARGIN where STRONA = 1"}, {});
    other.Commit();
    try {
        list.Delete();
        FAIL() << "no error";
    } catch (const DbError& e) {
        // Said in Polish, the library's own words as the detail.
        EXPECT_EQ(e.Text(), UpdateFailedText);
        EXPECT_EQ(e.Detail(), QStringLiteral("Update Failed"));
    }
    // The list drops a row only after the database has done so; here both rows stay, and the
    // failed update leaves no transaction open.
    EXPECT_EQ(list.RecordCount(), 2);
    EXPECT_FALSE(updates.InTransaction());
}

TEST_F(UpdateObjectTest, AChangeTouchingSeveralRowsIsUndoneNotCommitted) {
    // Without the page in the condition the statement changes two rows where exactly one is
    // allowed, so Post must raise and undo both.
    update.SetModifySQL({"update MARGIN set LEWO = :LEWO where SYMBOL = :OLD_SYMBOL"}); // both pages match
    list.Edit();
    list.FieldByName(u"LEWO").SetAsInteger(9);
    EXPECT_THROW(list.Post(), DbError);
    EXPECT_EQ(list.State(), DatasetState::Edit); // the user's edit is kept
    // Read through another connection, the margins are still 1 and 2, so neither row kept the 9.
    const auto rows = Seen("select LEWO from MARGIN order by STRONA");
    EXPECT_EQ(rows[0][0].AsInteger(), 1);
    EXPECT_EQ(rows[1][0].AsInteger(), 2);
}

TEST_F(UpdateObjectTest, AChangedStatementTextRunsFromTheNextChange) {
    list.Edit();
    list.FieldByName(u"LEWO").SetAsInteger(5);
    list.Post();
    // The parameter keeps its name but now feeds the column GORA. If the statement prepared for
    // the first change ran again, LEWO would end as 6 and GORA stay 1, instead of 5 and 6.
    update.SetModifySQL(
        {"update MARGIN set GORA = :LEWO where SYMBOL = :OLD_SYMBOL and STRONA = :OLD_STRONA"});
    list.Edit();
    list.FieldByName(u"LEWO").SetAsInteger(6);
    list.Post();
    const auto rows = Seen("select LEWO, GORA from MARGIN where STRONA = 1");
    EXPECT_EQ(rows[0][0].AsInteger(), 5);
    EXPECT_EQ(rows[0][1].AsInteger(), 6);
}

} // namespace
