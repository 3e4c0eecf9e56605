// The verification text of the PIT-5 records, every message as the form words it, on each
// edition's numbering; and the window titles.

#include "Pit5Testing.h"

using namespace currency_literals;

namespace {

template <class R> class Pit5ValidateTest : public Pit5EditionTest<R> {
protected:
    // A declaration whose header passes every check.
    static R Complete() {
        // The record must draw no message, so that whatever a case then reads comes from its own
        // changes. Positions 15 and 18 stay empty because the verification does not ask for them.
        R r;
        r.Rok = 2006;
        r.Mies = 1;
        // The last digit is a checksum: 5, 2, 6, 0, 0, 0, 1, 2, 4 weighted by 6, 5, 7, 2, 3, 4, 5,
        // 6, 7 give 127, and 127 modulo 11 is 6. Ending the number in 7 therefore makes it
        // invalid.
        r.P1 = QStringLiteral("526-000-12-46");
        r.P5 = QStringLiteral("Urząd Skarbowy Kraków-Krowodrza");
        r.Nazwisko = QStringLiteral("Kowalski");
        r.Imie = QStringLiteral("Jan");
        r.DataUr = QDate(1970, 5, 17);
        for (QString* text : {&r.P9, &r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P16, &r.P17})
            *text = QStringLiteral("x");
        return r;
    }
    // The result of Find is used unchecked, so pole must be the number of a text position in the
    // edition under test.
    static void SetText(R& r, int pole, const char* text) {
        record::Set(r, *record::Find<R>(ValueKind::Tekst, pole), RecordValue(QString::fromUtf8(text)));
    }
};
TYPED_TEST_SUITE(Pit5ValidateTest, Pit5Editions);

TYPED_TEST(Pit5ValidateTest, TheHeader) {
    TypeParam empty;
    // The comparison is exact: lines come in order of position, and the unused parts K, L and M
    // add none.
    EXPECT_EQ(Verified(empty), Line(1, "NIP nie podany") + Line(5, "urząd skarbowy nie podany") +
                                   Line(6, "nazwisko nie podane") + Line(7, "imię nie podane") +
                                   Line(8, "data urodzenia nie podana") + Line(9, "kraj nie podany") +
                                   Line(10, "województwo nie podane") + Line(11, "powiat nie podany") +
                                   Line(12, "gmina nie podana") + Line(13, "ulica nie podana") +
                                   Line(14, "nr domu nie podany") + Line(16, "miejscowość nie podana") +
                                   Line(17, "kod pocztowy nie podany"));

    TypeParam r = this->Complete();
    EXPECT_EQ(Verified(r), QStringLiteral("W formularzu nie znaleziono błędów"));
    r.Nazwisko = QStringLiteral(" "); // the header is not trimmed
    r.P1 = QStringLiteral("526-000-12-47");
    EXPECT_EQ(Verified(r), Line(1, "nieprawidłowy NIP podatnika"));
    r.P1 = QStringLiteral("___-___-__-__"); // an empty masked NIP
    EXPECT_EQ(Verified(r), Line(1, "NIP nie podany"));
}

// A year whose tax scale the program does not know leaves the tax at 0: the verification
// says so at the tax's position, naming the year.
TYPED_TEST(Pit5ValidateTest, AYearWithoutAKnownScaleSaysTheTaxWasNotComputed) {
    const int tax = TypeParam::Layout.Tax;
    // The outcome expected for each year follows PitTaxScaleKnown, so the case proves that the
    // message and a zero tax go together, not which years have a scale.
    for (const int rok : {2003, 2006, 2007, 2002}) {
        TypeParam r = this->Complete();
        r.Rok = rok;
        // With a known scale an income this high gives a tax well above 0, 27,992.48 zł for 2006,
        // so a zero points to the missing scale.
        r.SetValue(19, 100000_zl);
        const QString expected =
            PitTaxScaleKnown(rok)
                ? QStringLiteral("W formularzu nie znaleziono błędów")
                : QStringLiteral("Pozycja %1 - program nie zna skali podatku na rok %2 - podatek nie został "
                                 "obliczony\n")
                      .arg(tax)
                      .arg(rok);
        EXPECT_EQ(Verified(r), expected) << rok;
        EXPECT_EQ(r.GetValue(static_cast<unsigned>(tax)).IsZero(), !PitTaxScaleKnown(rok)) << rok;
    }
}

TYPED_TEST(Pit5ValidateTest, AUsedRowOfPartKOrMAndAUsedPartL) {
    const auto& L = TypeParam::Layout;
    TypeParam r = this->Complete();
    // The last row of part K, used through its share only.
    const int k = L.K(L.KRows);
    // A share alone marks the row as used, and its four texts are then demanded. In edition 15 the
    // row starts at 91 and its share is 95.
    r.SetValue(static_cast<unsigned>(k + 4), 50_zl);
    const QString kLines = Line(k, "NIP nie podany") + Line(k + 1, "REGON nie podany") +
                           Line(k + 2, "nazwa pełna nie podana") +
                           Line(k + 3, "miejsce prowadzenia działalności nie podane");
    EXPECT_EQ(Verified(r), kLines);
    this->SetText(r, k, "123-456-32-19");
    // Spaces count as empty here, whereas a single space passes as the surname in the header.
    this->SetText(r, k + 1, "  ");
    const QString kInvalid = QStringLiteral("Pozycja %1 - nieprawidłowy NIP\n").arg(k) +
                             Line(k + 1, "REGON nie podany") + Line(k + 2, "nazwa pełna nie podana") +
                             Line(k + 3, "miejsce prowadzenia działalności nie podane");
    EXPECT_EQ(Verified(r), kInvalid);

    // Part L.2, used through one box of its rules of activity.
    const int l = L.L(2);
    r.SetPreferencjeL2(1, true);
    // Position l + 8 is absent from the list because the ticked box already answers it.
    const QString lLines =
        Line(l, "rodzaj działalności nie podany") + Line(l + 1, "NIP nie podany") +
        Line(l + 2, "REGON nie podany") + Line(l + 3, "nazwa pełna nie podana") +
        Line(l + 4, "miejsce prowadzenia działalności nie podane") +
        Line(l + 5, "numer zezwolenia nie podany") + Line(l + 6, "data wydania zezwolenia nie podana") +
        Line(l + 7, "data rozpoczęcia działalności nie podana") + Line(l + 9, "udział nie podany");
    // Row 1 of part M, used through the month's rental income.
    const int m = L.M(1);
    // The month's sources are numbered through part K and on into part M, so KRows + 1 is the
    // first row of M.
    r.SetPrzychAktMies(L.KRows + 1, 800_zl);
    const QString mLines = Line(m, "źródło przychodu nie podane") +
                           Line(m + 1, "miejsce położenia źródła przychodu nie podane") +
                           Line(m + 2, "udział nie podany");
    EXPECT_EQ(Verified(r), kInvalid + lLines + mLines);

    // Filled in: the NIP of part L checked like that of part K, the box group must hold a box.
    this->SetText(r, k, "123-456-32-18");
    for (int i : {1, 2, 3})
        this->SetText(r, k + i, "x");
    // Index 1 is left for the invalid NIP below; 6 and 7 are dates, 8 the boxes and 9 an amount,
    // none of them a text for SetText.
    for (int i : {0, 2, 3, 4, 5})
        this->SetText(r, l + i, "x");
    // The weighted sum of the first nine digits is 230, which leaves 10 modulo 11. No single digit
    // matches that, so the number is invalid whatever its last digit.
    this->SetText(r, l + 1, "1234567891");
    record::Set(r, *record::Find<TypeParam>(ValueKind::Data, l + 6), RecordValue(QDate(2005, 1, 3)));
    record::Set(r, *record::Find<TypeParam>(ValueKind::Data, l + 7), RecordValue(QDate(2005, 2, 1)));
    // With the box cleared, the values filled in keep the part in use, so the empty group is now
    // reported at l + 8.
    r.SetPreferencjeL2(1, false);
    r.SetValue(static_cast<unsigned>(l + 9), 100_zl);
    this->SetText(r, m, "Mieszkanie");
    this->SetText(r, m + 1, "Kraków");
    r.SetValue(static_cast<unsigned>(m + 2), 50_zl);
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja %1 - nieprawidłowy NIP\n").arg(l + 1) +
                               Line(l + 8, "zasady prowadzenia działalności nie podane"));
    r.SetPreferencjeL2(3, true);
    EXPECT_EQ(Verified(r), QStringLiteral("Pozycja %1 - nieprawidłowy NIP\n").arg(l + 1));
}

TEST(Pit5Caption, EditionOrPeriodAndTheTaxpayer) {
    TPit5_15 r15;
    TPit5_14 r14;
    TPit5 r13;
    // The caption trims the spaces around the surname. r15 gets no period, since its caption shows
    // the edition number instead; r13 gets no birth date and shows none.
    r15.Nazwisko = r14.Nazwisko = r13.Nazwisko = QStringLiteral(" Kowalski ");
    r15.Imie = r14.Imie = r13.Imie = QStringLiteral("Jan");
    r15.DataUr = r14.DataUr = QDate(1970, 5, 17);
    r14.Mies = r13.Mies = 3;
    r14.Rok = r13.Rok = 2005;
    EXPECT_EQ(r15.Caption(), QStringLiteral("PIT-5 (15) - Kowalski Jan 17-05-1970"));
    EXPECT_EQ(r14.Caption(), QStringLiteral("PIT-5 (3/2005) - Kowalski Jan 17-05-1970"));
    EXPECT_EQ(r13.Caption(), QStringLiteral("PIT-5 (3/2005) - Kowalski Jan"));
    EXPECT_EQ(r13.Symbol(), QStringLiteral("P5"));
}

} // namespace
