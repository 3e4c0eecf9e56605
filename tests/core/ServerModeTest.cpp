// The same data module on a Firebird server ("host:/path"), as an office shares one
// database. Runs where the test environment names a server (scripts/test.sh starts one
// on loopback).

#include "core/Lookups.h"
#include "core/ValueStore.h"
#include "platform/DbError.h"
#include "support/DmFixture.h"
#include "support/HeaderRow.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace currency_literals;

namespace {

// Runs one data module against a database file made fresh for each test in a temporary folder,
// reached through the server named in the environment. Without that name each test is skipped.
// Setup creates the database and the module but does not connect, so each test calls Connect
// itself, with the right or a wrong password.
class ServerModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = qEnvironmentVariable("EWIDAR_TEST_SERVER");
        if (host.isEmpty())
            GTEST_SKIP() << "no Firebird server named in EWIDAR_TEST_SERVER";
        user = qEnvironmentVariable("EWIDAR_TEST_SERVER_USER");
        password = qEnvironmentVariable("EWIDAR_TEST_SERVER_PASSWORD");
        ASSERT_TRUE(dir.isValid());
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)); // the server writes here
        name = host + u':' + QDir(dir.path()).filePath(QStringLiteral("EWIDAR.FDB"));
        QProcess create;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Handed over in the environment, so the password is not among the script's arguments.
        env.insert(QStringLiteral("ISC_PASSWORD"), password);
        create.setProcessEnvironment(env);
        create.start(QStringLiteral("bash"), {CreateDbScript(), name, user});
        ASSERT_TRUE(create.waitForFinished(60000));
        ASSERT_EQ(create.exitCode(), 0) << create.readAllStandardError().toStdString();
        dm = std::make_unique<TDM>();
        DM = dm.get();
    }

    // Runs after a skipped setup too, when dm is still null; otherwise the module goes before dir
    // removes the folder holding its database.
    void TearDown() override {
        dm.reset();
        DM = nullptr;
    }

    QString host, user, password, name;
    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
};

TEST_F(ServerModeTest, SavesAndLoadsADeclarationThroughTheServer) {
    DM->Connect(name, user, password);
    const int id = NewPitId();
    {
        // Header and amount share this one save; the block ends it, so the reads below come after
        // the commit.
        TDM::Save save(*DM);
        InsertHeader({.PitId = id, .PodatId = 3});
        DM->Pity.FieldByName(u"ROK").SetAsInteger(2006);
        DM->Pity.FieldByName(u"MIES").SetAsInteger(4);
        DM->Pity.FieldByName(u"NAZWAMEM").SetAsString(QStringLiteral("Spółka z o.o.\nul. Żółta 1"));
        DM->Pity.Post();
        ClosePity();
        OpenKwoty(id);
        SetKwota(id, 20, 1234567.89_zl);
        CloseKwoty();
        save.Commit();
    }
    // The header is found by the values written above: PodatId 3, ROK 2006 and MIES 4 lead back to
    // id.
    EXPECT_EQ(FindPitId(16, 3, 2006, 4), id);
    OpenKwoty(id);
    EXPECT_EQ(GetKwota(id, 20), 1234567.89_zl);
    CloseKwoty();
    OpenPity(id);
    EXPECT_EQ(DM->Pity.FieldByName(u"NAZWAMEM").AsString(), QStringLiteral("Spółka z o.o.\nul. Żółta 1"));
    ClosePity();
}

TEST_F(ServerModeTest, AFailedLoginNeverShowsThePassword) {
    // The prefix makes this differ from the real password whatever the environment holds, and
    // gives a text distinctive enough to search the message for.
    const QString wrong = QStringLiteral("zle-haslo-%1").arg(password);
    try {
        DM->Connect(name, user, wrong);
        FAIL() << "connected with a wrong password";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.Message().contains(wrong));
        EXPECT_FALSE(e.Message().isEmpty());
    }
}

} // namespace
