// The register editor's save meeting another user's open save or deletion of the same
// row: the Polish message, nothing written, the editor open with what was typed.

#include "ShellFixture.h"
#include "shell/TPodatnikFrm.h"
#include "support/OtherUser.h"

#include <QPushButton>

namespace {

class RegisterConflictTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(Start());
    }
};

TEST_F(RegisterConflictTest, AnotherUsersOpenSaveOrDeletionIsToldAndNothingIsWritten) {
    struct Case {
        const char* what;
        const char* other;
        bool committed;
        QString message;
    };
    const Case cases[] = {
        {"an open save", "update PODATNIK set TELEFON = '123' where PODATID = :ID", false,
         ConcurrentSaveMessage(SavedItem::Podatnik)},
        {"a committed deletion", "delete from PODATNIK where PODATID = :ID", true,
         DeletedMeanwhileMessage(SavedItem::Podatnik)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Exec(QStringLiteral("delete from PODATNIK"));
        Exec(QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (7, 'Nowak', 'Anna')"));
        if (DM->trPodatnik.InTransaction())
            DM->trPodatnik.Commit();
        DM->Podatnik.Open();
        MainForm->UpdateButtons();
        prompt.Clear();
        OtherUser other(db.Path());
        bool open = false;
        WhileModal([] { MainForm->EditBtn->click(); },
                   [&](QWidget* form) {
                       Control(form, "FImie2")->setText(QStringLiteral("Maria"));
                       other.Run(QLatin1String(c.other), 7);
                       if (c.committed)
                           other.Commit();
                       Control<QPushButton>(form, "PostBtn")->click();
                       open = form->isVisible();
                       EXPECT_EQ(Control(form, "FImie2")->text(), QStringLiteral("Maria"));
                   });
        EXPECT_TRUE(open);
        EXPECT_EQ(prompt.LastText(), c.message);
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PODATNIK where IMIE2 = 'Maria'")).AsInteger(),
                  0);
    }
}

} // namespace
