#include "core/Messages.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Messages, PozycjaLineEndsWithALineFeedOnly) {
    const QString line = PozycjaLine(5, QStringLiteral("kraj nie podany"));
    EXPECT_EQ(line, QStringLiteral("Pozycja 5 - kraj nie podany\n"));
    EXPECT_FALSE(line.contains(QLatin1Char('\r')));
    EXPECT_EQ(PozycjaBadAccount(56), QStringLiteral("Pozycja 56 - nieprawidłowy numer rachunku\n"));
    // Lines build up into one text of findings.
    EXPECT_EQ(PozycjaLine(1, QStringLiteral("a")) + PozycjaLine(120, QStringLiteral("b")),
              QStringLiteral("Pozycja 1 - a\nPozycja 120 - b\n"));
}

TEST(Messages, MsgFamilyWording) {
    struct Case {
        QString (*message)(int);
        const char* text;
    };
    const Case cases[] = {
        {MsgUrzadNiePodany, "urząd skarbowy nie podany"},
        {MsgKrajNiePodany, "kraj nie podany"},
        {MsgWojewodztwoNiePodane, "województwo nie podane"},
        {MsgPowiatNiePodany, "powiat nie podany"},
        {MsgGminaNiePodana, "gmina nie podana"},
        {MsgUlicaNiePodana, "ulica nie podana"},
        {MsgNrDomuNiePodany, "nr domu nie podany"},
        {MsgMiejscowoscNiePodana, "miejscowość nie podana"},
        {MsgKodPocztowyNiePodany, "kod pocztowy nie podany"},
        {MsgNipNiePodany, "NIP nie podany"},
        {MsgRegonNiePodany, "REGON nie podany"},
        {MsgImieNiePodane, "imię nie podane"},
        {MsgNazwiskoNiePodane, "nazwisko nie podane"},
        {MsgDataUrodzeniaNiePodana, "data urodzenia nie podana"},
        {MsgRodzajPlatnikaNiePodany, "rodzaj płatnika nie podany"},
        {MsgRodzajPodatnikaNiePodany, "rodzaj podatnika nie podany"},
        {MsgBrakKwadratu, "nie zaznaczono żadnego kwadratu"},
        {MsgNazwaPelnaNiePodana, "nazwa pełna nie podana"},
        {MsgMiejsceDzialalnosciNiePodane, "miejsce prowadzenia działalności nie podane"},
        {MsgUdzialNiePodany, "udział nie podany"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.message(17),
                  QStringLiteral("Pozycja 17 - ") + QString::fromUtf8(c.text) + QLatin1Char('\n'))
            << c.text;
}

TEST(Messages, UndefinedFieldMessageTrimsTheRoutineName) {
    EXPECT_EQ(UndefinedFieldMessage(QStringLiteral("  GetValue  "), 123),
              QStringLiteral("Procedura: GetValue - pole: 123 nieokreślone."));
}

TEST(Messages, FieldComponentName) {
    EXPECT_EQ(FieldComponentName(17), QStringLiteral("F17"));
    EXPECT_EQ(FieldComponentName(0), QStringLiteral("F0"));
}

TEST(Messages, ResetFieldStatusClearsAFailedCheck) {
    FieldStatus status{255, QStringLiteral("Nieprawidłowy NIP"), true};
    ResetFieldStatus(status);
    EXPECT_EQ(status.Color, 0);
    EXPECT_TRUE(status.Hint.isEmpty());
    EXPECT_FALSE(status.ShowHint);
}
