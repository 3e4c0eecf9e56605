// The VAT-R/UE attachment: its table and round trip, the client, NIP and name taken from
// the main VAT-R, a company's NIP and name written back into it, the box groups, one
// attachment row however often it is saved, and the verification text; under a main notice
// of every VAT-R edition.

#include "RegisterTesting.h"
#include "VatEditions.h"
#include "records/vat/TVatRUE.h"

namespace {

// Main: the VAT-R edition of the main notice.
template <class Main> class VatRUE : public RecordTest {
protected:
    // Load with id 0 starts a new notice for the client, and PitId is read after Save because the
    // attachments below are loaded by that id. EXPECT_TRUE is used since gtest's ASSERT macros
    // need a void function, so a failed save is reported but the test still runs on.
    int MainNotice(int client) {
        Main r;
        r.Load(0, client);
        EXPECT_TRUE(r.Save());
        return r.PitId;
    }
    // Reads the column straight from the Pity table, so a test sees what was stored and not what a
    // record class makes of it. The text is copied out before the table is closed.
    static QString MainColumn(int pitId, const char16_t* column) {
        OpenPity(pitId);
        QString text = DM->Pity.FieldByName(column).AsString();
        ClosePity();
        return text;
    }
};
// Each TYPED_TEST below runs once per type in VatREditions. The fixture's base depends on that
// type, which is why its members are reached through this->.
TYPED_TEST_SUITE(VatRUE, VatREditions);

TYPED_TEST(VatRUE, TheTableNamesEveryMemberTheScreenAndPrintoutsReadAndRoundTrips) {
    ExpectFieldTableConsistent<TVatRUE>(
        {"P1", "P2_1", "P2_2", "P3", "P4_1", "P4_4", "P5", "P6_1", "P6_4", "P7", "P8_1", "P8_2"});
    const int client = this->AddCompany();
    const int main = this->MainNotice(client);
    // The attachment is filled by hand here, not by Load, so the link to the notice, the client
    // and the company flag have to be set one by one.
    ExpectRoundTrip<TVatRUE>([&] {
        TVatRUE r;
        r.GlPitId = main;
        r.PodatId = client;
        r.Firma = true;
        return r;
    });
}

TYPED_TEST(VatRUE, APersonsAttachmentNamesThePersonAndKeepsItsOwnNameWhileTheNoticeStaysAsItWas) {
    const int client = this->AddTaxpayer();
    const int main = this->MainNotice(client);
    TVatRUE r;
    // The second argument is the attachment's id: 0 starts a new one from the notice, a saved id
    // reads that one back.
    r.Load(main, 0);
    EXPECT_EQ(r.PodatId, client);
    EXPECT_FALSE(r.Firma);
    EXPECT_EQ(r.P1, QStringLiteral("526-000-12-46"));
    EXPECT_EQ(r.P3, QStringLiteral("Kowalski Jan 17-05-1970"));
    // Both name and NIP are changed before saving. The name comes back as typed, while the NIP
    // typed here is dropped in favour of the notice's.
    r.P3 = QStringLiteral("Kowalski Jan");
    r.P1 = QStringLiteral("111-111-11-11");
    ASSERT_TRUE(r.Save());
    ASSERT_TRUE(r.Save()); // a second save edits the same row: one attachment
    EXPECT_EQ(CountAttachments(main, Kind::VatRUE), 1);
    EXPECT_EQ(this->MainColumn(main, u"NIP"), QStringLiteral("526-000-12-46"));

    TVatRUE back;
    back.Load(main, r.PitId);
    EXPECT_EQ(back.P3, QStringLiteral("Kowalski Jan"));
    EXPECT_EQ(back.P1, QStringLiteral("526-000-12-46")); // the NIP is always the notice's
    EXPECT_EQ(back.Caption(), QStringLiteral("VAT-R/UE (1) - Kowalski Jan"));
}

TYPED_TEST(VatRUE, ACompanysAttachmentShowsAndWritesTheNoticesNameAndNip) {
    const int client = this->AddCompany(QStringLiteral("Gamma Sp. z o.o."));
    const int main = this->MainNotice(client);
    TVatRUE r;
    r.Load(main, 0);
    EXPECT_TRUE(r.Firma);
    EXPECT_EQ(r.P3, QStringLiteral("Gamma Sp. z o.o."));
    r.P3 = QStringLiteral("Gamma S.A.");
    r.P1 = QStringLiteral("526-000-12-46");
    // A tick that belongs to the attachment: it has to come back as P4_1 and leave P38_1 of the
    // notice clear.
    r.SetRejestracja(1, true);
    ASSERT_TRUE(r.Save());
    // For a company, saving the attachment also updates the notice. This is checked in the stored
    // columns first and then through the notice's own class, where the name is P10.
    EXPECT_EQ(this->MainColumn(main, u"NAZWA"), QStringLiteral("Gamma S.A."));
    EXPECT_EQ(this->MainColumn(main, u"NIP"), QStringLiteral("526-000-12-46"));

    TypeParam notice; // the notice's own fields are untouched but the name and NIP
    notice.Load(main, client);
    EXPECT_EQ(notice.P10, QStringLiteral("Gamma S.A."));
    EXPECT_FALSE(notice.P38_1);

    TVatRUE back;
    back.Load(main, r.PitId);
    EXPECT_TRUE(back.P4_1);
    EXPECT_EQ(back.P3, QStringLiteral("Gamma S.A."));
}

TYPED_TEST(VatRUE, AnAttachmentIsSavedWithoutLookingTheClientUp) {
    const int client = this->AddCompany();
    const int main = this->MainNotice(client);
    TVatRUE r;
    r.Load(main, 0);
    // The client's row is deleted after Load and before Save, so Save can rely just on what the
    // attachment already holds. The check avoids starting a transaction when one is already open.
    if (!DM->trFirmy.InTransaction())
        DM->trFirmy.StartTransaction();
    // Delete removes the row the cursor stands on, so the test must stop here if the client was
    // not found.
    ASSERT_TRUE(DM->Firmy.Locate(QStringLiteral("PodatId"), FieldValue(client)));
    DM->Firmy.Delete();
    DM->trFirmy.Commit();

    r.SetKaucja(1, true);
    ASSERT_TRUE(r.Save());
    EXPECT_GT(r.PitId, 0);
    EXPECT_TRUE(this->Shown().Messages().empty());
    EXPECT_EQ(CountAttachments(main, Kind::VatRUE), 1);
}

TEST(VatRUESetters, PairsAreExclusiveAndTheFourBoxGroupsIndependent) {
    // Box 2 of the deposit pair clears box 1, but registration boxes 1 and 2 belong to different
    // pairs and both stay ticked. Number 5 matches no end box, so that call leaves the group
    // empty.
    TVatRUE r;
    r.SetKaucja(1, true);
    r.SetKaucja(2, true);
    EXPECT_FALSE(r.P8_1);
    EXPECT_TRUE(r.P8_2);
    r.SetRejestracja(1, true);
    r.SetRejestracja(2, true);
    EXPECT_TRUE(r.P4_1 && r.P4_2);
    r.SetZakonczenie(5, true);
    EXPECT_FALSE(r.HasZakonczenie());
}

TEST(VatRUEValidate, TheDatesGoWithTheirBoxes) {
    struct Case {
        const char* Name;
        bool Rejestracja, Zakonczenie, P5, P7;
        const char* Lines;
    };
    // A start date and a registration box need each other. An end box needs an end date unless
    // registration is ticked too, and an end date given together with registration is reported
    // even when an end box is missing as well.
    const Case cases[] = {
        {"start date without registration", false, false, true, false,
         "Pozycja 4 - nie zaznaczono żadnego kwadratu\n"},
        {"registration without its date", true, false, false, false, "Pozycja 5 - brak daty\n"},
        {"end date with registration and no end box", true, false, true, true,
         "Pozycja 6 - nie zaznaczono żadnego kwadratu\n"
         "Pozycja 7 - wypełnia się tylko, gdy w poz.4 nie zaznaczono żadnego kwadratu\n"},
        {"end box with registration needs no end date", true, true, true, false, ""},
        {"end box alone needs its date", false, true, false, false, "Pozycja 7 - brak daty\n"},
        {"end box with its date", false, true, false, true, ""},
    };
    for (const Case& c : cases) {
        TVatRUE r;
        // Positions 1, 2, 3 and 8 are filled in so that the findings can come just from positions
        // 4 to 7.
        r.P1 = QStringLiteral("526-000-12-46");
        r.SetRodzajPodatnika(1, true);
        r.P3 = QStringLiteral("Alfa");
        r.SetKaucja(2, true);
        r.SetRejestracja(2, c.Rejestracja);
        r.SetZakonczenie(3, c.Zakonczenie);
        r.P5 = c.P5 ? QDate(2006, 5, 1) : QDate();
        r.P7 = c.P7 ? QDate(2006, 4, 30) : QDate();
        // An empty Lines stands for a form without findings, for which the expected text is the
        // message that no errors were found.
        const QString expected =
            *c.Lines ? QString::fromUtf8(c.Lines) : QStringLiteral("W formularzu nie znaleziono błędów");
        EXPECT_EQ(Verified(r), expected) << c.Name;
    }
    TVatRUE r;
    // The last NIP digit is a check digit: for 526000124 the weights 6, 5, 7, 2, 3, 4, 5, 6, 7
    // give 127, which leaves 6 modulo 11, so 46 is valid and 47 is not. Positions 4 to 7 are not
    // reported, as neither a box nor a date is set there.
    r.P1 = QStringLiteral("526-000-12-47");
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja 1 - nieprawidłowy NIP\n"
                                          "Pozycja 2 - nie zaznaczono żadnego kwadratu\n"
                                          "Pozycja 3 - brak wpisu\n"
                                          "Pozycja 8 - nie zaznaczono żadnego kwadratu\n"));
}

} // namespace
