// Database failures a user meets, made real: another user's open save against a delete,
// a read-only database and a full disk. Each is said in Polish by what happened, with the
// engine's text as a detail, and nothing is written.

#include "support/DirectSql.h"
#include "support/DmFixture.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace {

class DbFailureTest : public DmFixture {
protected:
    // A declaration header as an earlier save left it.
    static void Header(int id) {
        Exec(QStringLiteral("insert into PITY (PITID, SYMBOL, WERSJA, PODATID, FIRMA, DATA_WPR) "
                            "values (%1, 'V7', '9', 3, 'T', '2006-05-02')")
                 .arg(id));
    }
    static int Headers() { return Scalar(QStringLiteral("select count(*) from PITY")).AsInteger(); }

    // Runs `write` on the program's connection; the error it must raise.
    template <typename Write> static DbError Failing(Write&& write) {
        try {
            write();
        } catch (const DbError& e) {
            return e;
        }
        ADD_FAILURE() << "the write went through";
        return DbError(QString());
    }

    static void ExpectSaid(const DbError& e, const QString& start) {
        EXPECT_TRUE(e.Message().startsWith(start)) << e.Message().toStdString();
        EXPECT_FALSE(e.Detail().isEmpty());
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("\r\rKomunikat bazy danych:\r") + e.Detail()))
            << e.Message().toStdString();
    }
};

TEST_F(DbFailureTest, ADeleteAgainstAnotherUsersOpenSaveSaysAnotherUserIsChangingTheData) {
    Header(10);
    OtherUser other(Db());
    other.Run(QStringLiteral("update PITY set URZAD = 'US Gdynia' where PITID = :ID"), 10);
    const DbError e = Failing([] { Exec(QStringLiteral("delete from PITY where PITID = 10")); });
    ExpectSaid(
        e, QStringLiteral("Inny użytkownik zmienia w tej chwili te same dane. Nic nie zostało zmienione"));
    other.Commit();
    EXPECT_EQ(Headers(), 1);
}

TEST_F(DbFailureTest, AWriteToAReadOnlyDatabaseSaysSoAndWritesNothing) {
    const QString gfix = QStringLiteral("/usr/bin/gfix");
    if (!QFile::exists(gfix))
        GTEST_SKIP() << "gfix is missing (package firebird3.0-utils)";
    Header(10);
    DM->Baza.Disconnect();
    QProcess mode;
    mode.setProcessChannelMode(QProcess::MergedChannels);
    mode.start(gfix, {QStringLiteral("-mode"), QStringLiteral("read_only"), QStringLiteral("-user"),
                      QStringLiteral("SYSDBA"), DatabasePath()});
    ASSERT_TRUE(mode.waitForFinished(60000));
    ASSERT_EQ(mode.exitCode(), 0) << mode.readAll().toStdString();
    DM->Connect(DatabasePath(), Db().User(), Db().Password());

    const DbError e = Failing([] { Exec(QStringLiteral("delete from PITY where PITID = 10")); });
    ExpectSaid(e, QStringLiteral("Baza danych jest tylko do odczytu"));
    EXPECT_EQ(Headers(), 1);
}

// The database on a small file system of the test's own (a memory file system mounted for
// the test), filled until the disk is full.
TEST_F(DbFailureTest, AFullDiskSaysSoAndTheLastChangeIsNotWritten) {
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const QFileInfo template_(DatabasePath());
    const qint64 room = template_.size() + 2 * 1024 * 1024;
    const auto run = [](const QString& program, const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    if (!run(QStringLiteral("mount"),
             {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
              QStringLiteral("size=%1").arg(room), QStringLiteral("tmpfs"), mountPoint.path()}))
        GTEST_SKIP() << "no small file system can be mounted here";
    struct Unmount {
        std::function<bool(const QString&, const QStringList&)> run;
        QString path;
        ~Unmount() {
            try {
                DM->Baza.Disconnect(); // the engine lets the file go first
            } catch (const DbError&) {
                // A connection that fails to end has let the file go all the same.
            }
            run(QStringLiteral("umount"), {QStringLiteral("-l"), path});
        }
    } unmount{run, mountPoint.path()};

    DM->Baza.Disconnect();
    const QString onSmallDisk = QDir(mountPoint.path()).filePath(QStringLiteral("EWIDAR.FDB"));
    ASSERT_TRUE(QFile::copy(DatabasePath(), onSmallDisk));
    DM->Connect(onSmallDisk, Db().User(), Db().Password());
    const QString memo = QStringLiteral("Opis długi jak dzień. ").repeated(2000);
    std::optional<DbError> failure;
    int written = 0;
    for (int id = 1; id <= 1000 && !failure; ++id) {
        try {
            Exec(QStringLiteral("insert into OPISY (PITID, POLE, OPIS) values (:ID, 1, :OPIS)"),
                 {FieldValue(id), FieldValue(memo)});
            ++written;
        } catch (const DbError& e) {
            failure.emplace(e);
        }
    }
    ASSERT_TRUE(failure) << "the disk never filled";
    ExpectSaid(*failure, QStringLiteral("Brak miejsca na dysku, na którym leży baza danych. Nic nie zostało "
                                        "zapisane"));
    EXPECT_LE(Scalar(QStringLiteral("select count(*) from OPISY")).AsInteger(), written);
}

} // namespace
