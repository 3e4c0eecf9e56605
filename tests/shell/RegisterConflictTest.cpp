// The register editor's save meeting another user's work on the same row, embedded and
// through a Firebird server: an open save, a committed save and a deletion, also one that
// lands as the change is written, are each told in Polish, nothing is written and the
// editor stays open with what was typed. The registers hold no read-write transaction
// between saves.

#include "ShellFixture.h"
#include "controls/MaskEditW.h"
#include "shell/TPodatnikFrm.h"
#include "support/OtherUser.h"

#include <QPushButton>
#include <ibase.h>

namespace {

class RegisterConflictTest : public ShellFixture, public ::testing::WithParamInterface<TestDatabase::Where> {
protected:
    void SetUp() override {
        if (GetParam() == TestDatabase::Where::Server && !db.PlaceOnServer())
            GTEST_SKIP() << TestDatabase::ServerMissing().toStdString();
        ShellFixture::SetUp();
        ASSERT_TRUE(Start());
    }

    // One taxpayer, the register read again and standing on it.
    void OneTaxpayer() {
        Exec(QStringLiteral("delete from PODATNIK"));
        Exec(QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1, NIP) "
                            "values (7, 'Nowak', 'Anna', '111-111-11-11')"));
        DM->Podatnik.Close();
        DM->Podatnik.Open();
        MainForm->UpdateButtons();
        prompt.Clear();
    }

    // "&Popraw", `edit` on the open editor, "&Zapisz"; answers whether the editor stayed open.
    static bool EditAndSave(const std::function<void(QWidget*)>& edit) {
        bool open = false;
        WhileModal([] { MainForm->EditBtn->click(); },
                   [&](QWidget* form) {
                       edit(form);
                       Control<QPushButton>(form, "PostBtn")->click();
                       open = form->isVisible();
                   });
        return open;
    }

    static QString Stored(const char* column) {
        return Scalar(QStringLiteral("select %1 from PODATNIK where PODATID = 7").arg(QLatin1String(column)))
            .AsString();
    }

    // The engine's internal consistency check, as a write racing a deletion may meet it.
    static DbError EngineFailure() {
        const std::vector<std::intptr_t> codes = {isc_bug_check};
        return DbError(
            DbFailureText(codes, {}), codes,
            QStringLiteral("internal Firebird consistency check (cannot update erased record (188))"));
    }

    // The program's own transactions that may write and are open now.
    static int OpenWriteTransactions() {
        return Scalar(QStringLiteral("select count(*) from MON$TRANSACTIONS where MON$ATTACHMENT_ID = "
                                     "CURRENT_CONNECTION and MON$READ_ONLY = 0"))
            .AsInteger();
    }
};

TEST_P(RegisterConflictTest, AnotherUsersSaveOrDeletionIsToldAndNothingIsWritten) {
    // When the other user's work lands: while the editor is open, or between the editor's
    // save and the change reaching the database (the race of two clerks).
    enum class When { InEditor, AsWritten };
    struct Case {
        const char* what;
        const char* other;
        bool committed;
        When when;
        bool engineFails; // the write fails with the engine's internal error, not its conflict
        QString message;
    };
    const Case cases[] = {
        {"an open save", "update PODATNIK set TELEFON = '123' where PODATID = :ID", false, When::InEditor,
         false, ConcurrentSaveMessage(SavedItem::Podatnik)},
        // Saving the row as it was read would put the old NIP back.
        {"a committed save", "update PODATNIK set NIP = '222-222-22-22' where PODATID = :ID", true,
         When::InEditor, false, ChangedMeanwhileMessage(SavedItem::Podatnik)},
        {"a committed deletion", "delete from PODATNIK where PODATID = :ID", true, When::InEditor, false,
         DeletedMeanwhileMessage(SavedItem::Podatnik)},
        {"a deletion committed as the change is written", "delete from PODATNIK where PODATID = :ID", true,
         When::AsWritten, false, DeletedMeanwhileMessage(SavedItem::Podatnik)},
        // What the engine says of such a race varies; whether the row is there decides.
        {"a deletion the engine reports as its own failure", "delete from PODATNIK where PODATID = :ID", true,
         When::AsWritten, true, DeletedMeanwhileMessage(SavedItem::Podatnik)},
        {"the engine's own failure on a row still there",
         "update PODATNIK set TELEFON = '123' where PODATID = :ID", false, When::AsWritten, true,
         EngineFailure().Message()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OneTaxpayer();
        OtherUser other(db);
        const auto otherWork = [&] {
            other.Run(QLatin1String(c.other), 7);
            if (c.committed)
                other.Commit();
        };
        DM->Podatnik.BeforePost = [&](Dataset&) {
            if (c.when == When::AsWritten)
                otherWork();
            if (c.engineFails)
                throw EngineFailure();
        };
        const QString nip = c.committed && c.when == When::InEditor ? QStringLiteral("222-222-22-22")
                                                                    : QStringLiteral("111-111-11-11");
        const bool open = EditAndSave([&](QWidget* form) {
            Control(form, "FTelefon")->setText(QStringLiteral("555 000 111"));
            if (c.when == When::InEditor)
                otherWork();
        });
        DM->Podatnik.BeforePost = nullptr;
        EXPECT_TRUE(open);
        EXPECT_EQ(prompt.LastText(), c.message);
        other.Rollback();
        EXPECT_EQ(
            Scalar(QStringLiteral("select count(*) from PODATNIK where TELEFON = '555 000 111'")).AsInteger(),
            0);
        if (c.message != DeletedMeanwhileMessage(SavedItem::Podatnik)) {
            EXPECT_EQ(Stored("NIP"), nip);
        }
    }
}

TEST_P(RegisterConflictTest, OpenedAgainTheEditorShowsTheOtherUsersSaveAndOwnSavesInARowGoThrough) {
    OneTaxpayer();
    {
        OtherUser other(db);
        other.Run(QStringLiteral("update PODATNIK set NIP = '222-222-22-22' where PODATID = :ID"), 7);
        other.Commit();
    }
    for (const char* telefon : {"555 000 111", "555 000 222"}) {
        EXPECT_FALSE(EditAndSave([&](QWidget* form) {
            EXPECT_EQ(Control<TMaskEditW>(form, "FNIP")->Text(), QStringLiteral("222-222-22-22"));
            Control(form, "FTelefon")->setText(QLatin1String(telefon));
        })) << prompt.LastText().toStdString();
        EXPECT_EQ(Stored("TELEFON"), QLatin1String(telefon));
        EXPECT_EQ(Stored("NIP"), QStringLiteral("222-222-22-22"));
    }
}

TEST_P(RegisterConflictTest, TheRegistersHoldNoWriteTransactionBetweenSaves) {
    OneTaxpayer();
    EXPECT_EQ(OpenWriteTransactions(), 0) << "the registers read in read-only transactions";
    EXPECT_FALSE(EditAndSave([](QWidget* form) { Control(form, "FTelefon")->setText(QStringLiteral("1")); }));
    EXPECT_EQ(OpenWriteTransactions(), 0) << "the register's change is committed at once";
    prompt.QueueAnswer(true);
    MainForm->DeleteBtn->click();
    EXPECT_EQ(OpenWriteTransactions(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PODATNIK where PODATID = 7")).AsInteger(), 0)
        << "the deletion is committed at once";
}

INSTANTIATE_TEST_SUITE_P(, RegisterConflictTest,
                         ::testing::Values(TestDatabase::Where::Embedded, TestDatabase::Where::Server),
                         [](const auto& run) { return WhereName(run.param); });

} // namespace
