/*
 * Fixes the exact wording of the findings reported for a form's numbered positions, and of the
 * small helpers beside them. A FindingLine pairs the finished text with the number of the position
 * it belongs to, so the number never has to be read back out of the text. The tests build lines
 * through the makers and compare both halves, down to the spaces and the line end.
 */
#include "core/Messages.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// A finding keeps the position it was made with, whatever its line's wording names beside it.
TEST(Messages, AFindingIsWordedFromItsPosition) {
    struct Case {
        FindingLine made;
        int position;
        const char16_t* text;
    };
    const QString kraj = QStringLiteral("kraj nie podany");
    // After goes directly behind the number and Separator comes before the message. With 4 and an
    // After of ", 5  ", the default " - " follows the two spaces, giving three in a row, while the
    // position stays 4. A remark belongs to no position and carries 0, even when its text names
    // one.
    const Case cases[] = {
        {PozycjaLine(5, kraj), 5, u"Pozycja 5 - kraj nie podany\n"},
        {PozycjaBadAccount(56), 56, u"Pozycja 56 - nieprawidłowy numer rachunku\n"},
        {PozycjaLine(1, QStringLiteral("nieprawidłowy NIP"), {.After = QStringLiteral(" ")}), 1,
         u"Pozycja 1  - nieprawidłowy NIP\n"},
        {PozycjaLine(4, QStringLiteral("daty z różnych lat"), {.After = QStringLiteral(", 5  ")}), 4,
         u"Pozycja 4, 5   - daty z różnych lat\n"},
        {PozycjaLine(5, QStringLiteral("brak danych"), {.After = QStringLiteral("-21")}), 5,
         u"Pozycja 5-21 - brak danych\n"},
        {PozycjaLine(12, QStringLiteral("Imię - brak wpisu"),
                     {.After = {}, .Separator = QStringLiteral(" "), .Eol = QStringLiteral("\r")}),
         12, u"Pozycja 12 Imię - brak wpisu\r"},
        {RemarkLine(QStringLiteral("Poz. 6 należy wypełnić\n")), 0, u"Poz. 6 należy wypełnić\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.made.NrPola, c.position) << c.made.Text.toStdString();
        EXPECT_EQ(c.made.Text, QString::fromUtf16(c.text));
    }
}

TEST(Messages, MsgFamilyWording) {
    struct Case {
        // The makers share one signature, so a plain function pointer lets a single loop check
        // them all with the same position.
        FindingLine (*message)(int);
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
        EXPECT_EQ(c.message(17), (FindingLine{17, QStringLiteral("Pozycja 17 - ") +
                                                      QString::fromUtf8(c.text) + QLatin1Char('\n')}))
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
    // Starts with all three members away from their resting values, so a reset that forgets one of
    // them shows.
    FieldStatus status{255, QStringLiteral("Nieprawidłowy NIP"), true};
    ResetFieldStatus(status);
    EXPECT_EQ(status.Color, 0);
    EXPECT_TRUE(status.Hint.isEmpty());
    EXPECT_FALSE(status.ShowHint);
}
