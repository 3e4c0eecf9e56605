// The program's windows on a database server that goes silent under them (the test server
// reached through a go-between that holds the packets): a call cut off by the bound is told
// by what the clerk did, and the next action of any window connects again, whatever
// statement it uses; a new taxpayer's "Zapisz" cut off is saved by the first "Zapisz" after
// it, once, whether or not the server carried the first one out.

#include "ModalSteps.h"
#include "ShellFixture.h"
#include "core/Kinds.h"
#include "core/Lookups.h"
#include "records/vat/Vat7_9.h"
#include "shell/TEwidarFrm.h"
#include "support/AttachmentEnd.h"
#include "support/FreezingProxy.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTableView>

using namespace currency_literals;

namespace {

const QString Silent = QStringLiteral("Serwer baz danych Firebird nie odpowiada.\r");
const QString NotSaved = QStringLiteral("Niedokończone zmiany nie zostały zapisane");
const QString NotKnown = QStringLiteral("Nie wiadomo jeszcze, czy zmiany zostały zapisane");

class SilentServerRoadTest : public ShellFixture {
protected:
    void SetUp() override {
        if (!db.PlaceOnServer())
            GTEST_SKIP() << TestDatabase::ServerMissing().toStdString();
        ShellFixture::SetUp();
        ASSERT_NE(proxy.Port(), 0);
        const QString file = db.Path().mid(db.Path().indexOf(u':') + 1);
        WriteFile(settingsFile, QStringLiteral("[Baza]\nPlik=127.0.0.1/%1:%2\nUzytkownik=%3\nHaslo=%4\n")
                                    .arg(proxy.Port())
                                    .arg(file, db.User(), db.Password())
                                    .toUtf8());
        ASSERT_TRUE(Start());
        // The suggestion lists read ahead on a connection of their own, through the
        // go-between too: read before a test counts the requests of a save.
        DM->ReadSuggestionsAhead();
        DM->Podpowiedzi.WaitForReadAhead();
        taxpayer = NewPodatId();
        Exec(QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (%1, 'Adamska', 'Ewa')")
                 .arg(taxpayer));
        DM->Podatnik.Close();
        DM->Podatnik.Open();
        TVat7_9 stored;
        stored.PodatId = taxpayer;
        stored.Rok = 2006;
        stored.Mies = 3;
        stored.SetValue(20, 100_zl);
        ASSERT_TRUE(stored.Save());
        DM->Podatnik.Close();
        DM->Podatnik.Open();
        MainForm->UpdateButtons();
    }

    void TearDown() override {
        proxy.Thaw();
        ShellFixture::TearDown();
    }

    static int Taxpayers(const char* surname) {
        Transaction tr(&DM->Baza);
        tr.SetReadOnly(true);
        Query q(&DM->Baza, &tr);
        q.SetSQL({QStringLiteral("select count(*) from PODATNIK where NAZWISKO = :NAZWISKO")});
        q.ParamByName(QStringLiteral("NAZWISKO")) = QString::fromUtf8(surname);
        q.Open();
        const int count = q.ValueAt(0, 0).AsInteger();
        tr.Commit();
        return count;
    }

    // The message shown since the last look, one at most.
    QString Told() {
        EXPECT_LE(prompt.Messages().size(), 1u);
        const QString text = prompt.LastText();
        prompt.Clear();
        return text;
    }

    // "&Dodaj", the names typed, then `inEditor` with the open editor (it presses "&Zapisz").
    static void InNewTaxpayer(const char* surname, const std::function<void(QWidget*)>& inEditor) {
        WhileModal([] { MainForm->InsertBtn->click(); },
                   [&](QWidget* form) {
                       Control(form, "FNazwisko")->setText(QString::fromUtf8(surname));
                       Control(form, "FImie1")->setText(QStringLiteral("Maria"));
                       inEditor(form);
                   });
    }
    static bool Save(QWidget* form) {
        Control<QPushButton>(form, "PostBtn")->click();
        return form->isVisible();
    }

    // The declarations list of the register's current taxpayer, on the VAT-7 of 2006;
    // `inList` acts in it.
    void InList(const std::function<void()>& inList) const {
        ASSERT_TRUE(DM->Podatnik.Locate(QStringLiteral("PodatId"), FieldValue(taxpayer)));
        RunModalSteps([] { MainForm->EwidarBtn->click(); },
                      {{"TEwidarFrm", [&](QWidget*) {
                            EwidarFrm->FRok->setValue(2006);
                            EwidarFrm->FEwidar->setCurrentText(KindNames[Kind::Vat7]);
                            inList();
                        }}});
    }
    static int ListedRows() { return EwidarFrm->MainGrid->model()->rowCount(); }

    // "&Popraw" in the list: the screen opens (answers so) and is closed, after `inScreen`.
    static bool Reopen(const std::function<void(QWidget*)>& inScreen = {}) {
        bool opened = false;
        WhileModal([] { EwidarFrm->EditBtn->click(); },
                   [&](QWidget* screen) {
                       opened = screen != EwidarFrm;
                       if (opened && inScreen)
                           inScreen(screen);
                   });
        return opened;
    }

    FreezingProxy proxy{3050}; // the test server's own port
    int taxpayer = 0;
};

// A new taxpayer's "Zapisz" cut off at once, at its commit held and delivered late, and at
// its commit lost: told what truly happened; the next "Zapisz" in the same editor saves the
// taxpayer once, and says what became of the first; a new editor and the declarations list
// work on after it.
TEST_F(SilentServerRoadTest, ANewTaxpayersSaveCutOffIsSavedOnceByTheNextZapisz) {
    // The requests of a new taxpayer's write, from the row's post to its end, its commit the
    // last: the same in two saves in a row.
    long posted = 0, requests = 0;
    std::function<void()> atPost = [] {};
    DM->Podatnik.BeforePost = [&](Dataset&) {
        posted = proxy.Requests();
        atPost();
    };
    DM->Podatnik.Subscribe([&](DatasetEvent event) {
        if (event == DatasetEvent::RowChanged)
            requests = proxy.Requests() - posted;
    });
    long counted[3] = {}; // the first prepares the statements
    for (long& n : counted)
        InNewTaxpayer("Nowak", [&](QWidget* form) {
            EXPECT_FALSE(Save(form));
            n = requests;
        });
    ASSERT_EQ(counted[1], counted[2]);
    const long commit = counted[2];
    ASSERT_GT(commit, 1);
    prompt.Clear();
    struct Case {
        const char* surname;
        std::function<void(FreezingProxy&)> silence;
        bool lost;
        QString told, then;
    };
    // Silent at once, or from the commit on (armed as the row is posted).
    const Case cases[] = {
        {"Zielińska", [](FreezingProxy& p) { p.Freeze(); }, false, NotSaved, {}},
        {"Wiśniewska", {}, false, NotKnown, EarlierSaveStoredMessage(SavedItem::Podatnik)},
        {"Wójcik", {}, true, NotKnown, EarlierSaveAbsentMessage(SavedItem::Podatnik)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surname);
        bool armed = false;
        atPost = [&] {
            if (!c.silence && !armed)
                proxy.HoldRequest(commit);
            armed = true;
        };
        InNewTaxpayer(c.surname, [&](QWidget* form) {
            const std::int64_t attachment = DmAttachment();
            if (c.silence)
                c.silence(proxy);
            EXPECT_TRUE(Save(form)) << "the editor stays open with what was typed";
            const QString told = Told();
            EXPECT_TRUE(told.startsWith(Silent + QStringLiteral("Zapis danych przerwano po 5 sekundach")))
                << told.toStdString();
            EXPECT_TRUE(told.contains(c.told)) << told.toStdString();
            EXPECT_EQ(Control(form, "FNazwisko")->text(), QString::fromUtf8(c.surname));
            proxy.EndSilence(c.lost);
            ASSERT_TRUE(AttachmentEnded(db, attachment));
            EXPECT_FALSE(Save(form)) << Told().toStdString();
            EXPECT_EQ(Told(), c.then);
        });
        atPost = [] {};
        EXPECT_EQ(Taxpayers(c.surname), 1);
        EXPECT_EQ(DM->Podatnik.FieldByName(u"NAZWISKO").AsString(), QString::fromUtf8(c.surname));
        // A new editor after it, and the declarations list.
        InNewTaxpayer("Kamińska", [&](QWidget* form) { EXPECT_FALSE(Save(form)) << Told().toStdString(); });
        InList([&] { EXPECT_EQ(ListedRows(), 1); });
        EXPECT_EQ(Told(), QString());
    }
    EXPECT_EQ(Taxpayers("Kamińska"), 3);
}

// "&Popraw" in the declarations list cut off: told as the declaration's read; the next
// "&Popraw" opens it, a register refresh, a new editor and the declaration's "Zapisz" work on.
TEST_F(SilentServerRoadTest, AfterACutOffOpeningEveryWindowsNextActionConnectsAgain) {
    InList([&] {
        proxy.Freeze();
        EwidarFrm->EditBtn->click(); // no screen opens: the list's step would take it for one unexpected
        const QString told = Told();
        EXPECT_TRUE(told.startsWith(Silent + QStringLiteral("Odczyt deklaracji przerwano po 5 sekundach")))
            << told.toStdString();
        proxy.EndSilence(false);
        EXPECT_TRUE(Reopen());
        EXPECT_EQ(Told(), QString());
        // The declaration saved from its screen.
        EXPECT_TRUE(Reopen([](QWidget* screen) {
            Control<QPushButton>(screen, "PostBtn")->click();
            EXPECT_FALSE(screen->isVisible());
        }));
        EXPECT_EQ(Told(), QString());
        EXPECT_EQ(ListedRows(), 1);
    });
    // The register's row read again for its editor, and a new taxpayer saved.
    WhileModal(
        [] { MainForm->EditBtn->click(); },
        [&](QWidget* form) { EXPECT_EQ(Control(form, "FNazwisko")->text(), QStringLiteral("Adamska")); });
    InNewTaxpayer("Kamińska", [&](QWidget* form) { EXPECT_FALSE(Save(form)); });
    EXPECT_EQ(Told(), QString());
    EXPECT_EQ(Taxpayers("Kamińska"), 1);
}

} // namespace
