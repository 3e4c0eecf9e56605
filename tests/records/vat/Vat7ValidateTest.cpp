// The verification text of every VAT-7 edition: every message as worded, in the order of
// the checks, and the text of a declaration without findings.

#include "Vat7Testing.h"

#include <functional>

using namespace currency_literals;

namespace {

// Each edition of the 2006 design, and edition 8.
template <class R> class Vat7Validate : public RecordTest {};
// Each typed test below runs once per edition of the list; the expected texts are therefore common
// to all of them.
TYPED_TEST_SUITE(Vat7Validate, Vat7Editions);
class Vat7Edition8Validate : public RecordTest {};

// The whole text for a declaration without findings. It has no line end, whereas each finding
// closes with one.
const QString NoFindings = QStringLiteral("W formularzu nie znaleziono błędów");

// Common start of both empty-declaration texts. The adjacent literals join into one string, and
// the last line end lets the tests append their own findings directly. Positions 16 and 19 are
// missing because leaving them empty is no finding.
const QString HeaderFindings = QStringLiteral("Pozycja 1 - NIP nie podany\n"
                                              "Pozycja 6 - urząd skarbowy nie podany\n"
                                              "Pozycja 7 - cel złożenia formularza nie podany\n"
                                              "Pozycja 8 - rodzaj podatnika nie podany\n"
                                              "Pozycja 9 - nazwa podatnika nie podana\n"
                                              "Pozycja 10 - kraj nie podany\n"
                                              "Pozycja 11 - województwo nie podane\n"
                                              "Pozycja 12 - powiat nie podany\n"
                                              "Pozycja 13 - gmina nie podana\n"
                                              "Pozycja 14 - ulica nie podana\n"
                                              "Pozycja 15 - nr domu nie podany\n"
                                              "Pozycja 17 - miejscowość nie podana\n"
                                              "Pozycja 18 - kod pocztowy nie podany\n");

// A record that was never loaded or filled. The full text is compared, so a changed order or an
// extra line fails. Position 65 is not listed, as the speed-up needs an answer once a refund is
// asked for, and empty amounts raise nothing.
TYPED_TEST(Vat7Validate, AnEmptyDeclarationListsEveryMissingPositionInOrder) {
    EXPECT_EQ(Verified(TypeParam()),
              HeaderFindings + QStringLiteral("Pozycja 64 - nie zaznaczono żadnego kwadratu\n"
                                              "Pozycja 66 - imię nie podane\n"
                                              "Pozycja 67 - nazwisko nie podane\n"
                                              "Pozycja 70 - data wypełnienia nie podana\n"));
}

// The header findings match the 2006 design; from the refund question on, the numbers are those of
// edition 8. Position 60, the speed-up, stays silent while no refund is asked for.
TEST_F(Vat7Edition8Validate, AnEmptyDeclarationListsEveryMissingPositionInOrder) {
    EXPECT_EQ(Verified(TVat7()),
              HeaderFindings + QStringLiteral("Pozycja 59 - nie zaznaczono żadnego kwadratu\n"
                                              "Pozycja 61 - imię nie podane\n"
                                              "Pozycja 62 - nazwisko nie podane\n"
                                              "Pozycja 65 - data wypełnienia nie podana\n"));
}

// A declaration that passes every check: the flat number and the post office left empty,
// no refund asked for.
void FillHeader(TVat7Naglowek& r) {
    // The last digit is the NIP check digit: 5*6 + 2*5 + 6*7 + 1*5 + 2*6 + 4*7 = 127, and 127 mod
    // 11 is 6. Changing the number means computing it again, or the valid case fails.
    r.P1 = QStringLiteral("526-000-12-46");
    r.P6 = QStringLiteral("Urząd Skarbowy Kraków-Krowodrza");
    // One box in each of groups 7 and 8 is enough to answer it.
    r.P7_1 = true;
    r.P8_1 = true;
    r.P9 = QStringLiteral("Alfa Sp. z o.o.");
    r.P10 = QStringLiteral("Polska");
    r.P11 = QStringLiteral("Małopolskie");
    r.P12 = QStringLiteral("Kraków");
    r.P13 = QStringLiteral("Kraków");
    r.P14 = QStringLiteral("Długa");
    r.P15 = QStringLiteral("7");
    r.P17 = QStringLiteral("Kraków");
    r.P18 = QStringLiteral("30-001");
}

template <class R> R Valid2006() {
    R r;
    FillHeader(r);
    // Box 2 answers position 64 without asking for a refund. Box 1 would also need a surplus and
    // an answer in position 65.
    r.SetWniosekZwrot(2, true);
    r.P66 = QStringLiteral("Anna");
    r.P67 = QStringLiteral("Nowak");
    r.P70 = QDate(2006, 2, 20);
    return r;
}

// Separate from Valid2006 because the signer and the date sit in other members here: P61, P62 and
// P65 instead of P66, P67 and P70.
TVat7 Valid8() {
    TVat7 r;
    FillHeader(r);
    r.SetWniosekZwrot(2, true);
    r.P61 = QStringLiteral("Anna");
    r.P62 = QStringLiteral("Nowak");
    r.P65 = QDate(2005, 2, 20);
    return r;
}

// One change to a valid declaration and the exact text expected from it.
template <class R> struct Case {
    const char* what;
    std::function<void(R&)> change;
    const char* lines; // empty: no finding
};

// Takes the builder as a function rather than a record, so each case starts from a new valid
// declaration and its findings come from its own change alone. Since the whole text is compared, a
// side effect on another check also fails.
template <class R> void ExpectFindings(R (*valid)(), std::initializer_list<Case<R>> cases) {
    for (const Case<R>& c : cases) {
        R r = valid();
        c.change(r);
        // The expected lines are narrow literals with Polish letters, so they are decoded as UTF-8
        // before the comparison.
        const QString lines = QString::fromUtf8(c.lines);
        // An empty expectation stands for the no-findings text, because the verification never
        // answers these cases with an empty string. Both sides become std::string, which the test
        // framework prints as text on failure.
        EXPECT_EQ(Verified(r).toStdString(), (lines.isEmpty() ? NoFindings : lines).toStdString()) << c.what;
    }
}

TYPED_TEST(Vat7Validate, EveryCheckInTurn) {
    using R = TypeParam;
    ExpectFindings<R>(Valid2006<R>,
                      {
                          {"valid", [](R&) {}, ""},
                          {"bad NIP", [](R& r) { r.P1 = QStringLiteral("526-000-12-47"); },
                           "Pozycja 1 - nieprawidłowy NIP podatnika\n"},
                          {"empty mask", [](R& r) { r.P1 = QStringLiteral("   -   -  -  "); },
                           "Pozycja 1 - NIP nie podany\n"},
                          {"office of blanks is given", [](R& r) { r.P6 = QStringLiteral(" "); }, ""},
                          {"second purpose box", [](R& r) { r.SetCel(2, true); }, ""},
                          {"tax without base",
                           [](R& r) {
                               // The 100 of tax in 25 lacks its base in 24. The pair 28 and 29 is
                               // complete and must add no line.
                               Enter(r, {{25, 100_zl}, {29, 1_zl}, {28, 1_zl}});
                           },
                           "Pozycja 24 - nie podano podstawy opodatkowania\n"},
                          {"base without tax, each row in turn",
                           [](R& r) {
                               // Position 37 is entered first, yet 25 is reported first: the text
                               // follows the order of the checks, not of the entries.
                               Enter(r, {{37, 1_zl}, {24, 100_zl}});
                           },
                           "Pozycja 25 - nie podano kwoty podatku należnego\nPozycja 36 - nie podano "
                           "podstawy opodatkowania\n"},
                          {"import of services not checked",
                           [](R& r) {
                               // A base in 34 without tax in 35 passes in this design; edition 8
                               // reports the same entry.
                               Enter(r, {{34, 100_zl}});
                           },
                           ""},
                          {"net value without input tax",
                           [](R& r) {
                               Enter(r, {{44, 100_zl}});
                           },
                           "Pozycja 45 - nie podano kwoty podatku naliczonego\n"},
                          {"input tax without net value",
                           [](R& r) {
                               Enter(r, {{47, 100_zl}});
                           },
                           "Pozycja 46 - nie podano wartości netto\n"},
                          {"refund terms above the refund",
                           [](R& r) {
                               // 150 + 100 = 250 exceeds the 200 in 56, though neither term does
                               // so alone. One line names both positions.
                               Enter(r, {{43, 1000_zl}, {56, 200_zl}, {57, 150_zl}, {58, 100_zl}});
                           },
                           "Pozycja 57, 58 - suma kwot z poz.57 i 58 nie może przekroczyć kwoty z poz.56\n"},
                          {"refund asked without a surplus",
                           [](R& r) {
                               // No amounts are entered, so there is no surplus to refund.
                               r.SetWniosekZwrot(1, true);
                               // Answers position 65, which would otherwise be open now that box 1
                               // of 64 is set.
                               r.SetWniosekPrzyspieszenie(2, true);
                           },
                           "Pozycja 64 - nie można wnioskować o zwrot podatku\n"},
                          {"refund asked, speed-up not answered",
                           [](R& r) {
                               // Input tax of 100 with no tax due makes a surplus of 100, so the
                               // request itself is allowed and the unanswered speed-up is the one
                               // finding left.
                               Enter(r, {{42, 100_zl}});
                               r.SetWniosekZwrot(1, true);
                           },
                           "Pozycja 65 - nie zaznaczono żadnego kwadratu\n"},
                          {"speed-up without the refund", [](R& r) { r.SetWniosekPrzyspieszenie(2, true); },
                           "Pozycja 65 - nie zaznaczono pozycji 64 pkt 1\n"},
                          {"signer and date",
                           [](R& r) {
                               r.P66.clear();
                               r.P67.clear();
                               // This is a valid QDate, but it is the zero day of OLE Automation
                               // dates, and the check counts it as no date given.
                               r.P70 = QDate(1899, 12, 30);
                           },
                           "Pozycja 66 - imię nie podane\nPozycja 67 - nazwisko nie podane\nPozycja 70 - "
                           "data wypełnienia nie podana\n"},
                      });
}

// Covers the checks where edition 8 differs in numbers or in rules from the 2006 design.
TEST_F(Vat7Edition8Validate, EveryCheckInTurn) {
    using R = TVat7;
    ExpectFindings<R>(
        Valid8,
        {
            {"valid", [](R&) {}, ""},
            {"import of services checked",
             [](R& r) {
                 // Tax of 5 in 23 lacks the base in 22, and the base in 34 lacks the tax in 35.
                 // Rows are again reported by position, not by entry.
                 Enter(r, {{34, 100_zl}, {23, 5_zl}});
             },
             "Pozycja 22 - nie podano podstawy opodatkowania\nPozycja 35 - nie podano kwoty podatku "
             "należnego\n"},
            {"purchases",
             [](R& r) {
                 // Both directions at once: a net value in 41 without tax in 42, and tax in 44
                 // without a net value in 43.
                 Enter(r, {{41, 1_zl}, {44, 1_zl}});
             },
             "Pozycja 42 - nie podano kwoty podatku naliczonego\nPozycja 43 - nie podano wartości netto\n"},
            {"refunds above the surplus are only warned",
             [](R& r) {
                 // The refund of 200 exceeds the surplus of 100, and 300 exceeds that refund. Both
                 // raise warnings while entering, but the verification text must not mention them.
                 Enter(r, {{40, 100_zl}, {53, 200_zl}, {54, 300_zl}});
             },
             ""},
            {"no answer to the refund request", [](R& r) { r.SetWniosekZwrot(2, false); },
             "Pozycja 59 - nie zaznaczono żadnego kwadratu\n"},
            {"refund asked without a surplus",
             [](R& r) {
                 r.SetWniosekZwrot(1, true);
                 r.SetWniosekPrzyspieszenie(1, true);
             },
             "Pozycja 59 - nie można wnioskować o zwrot podatku\n"},
            {"refund asked, speed-up not answered",
             [](R& r) {
                 // The amount in 51 counts towards the surplus by itself, so 10 here is enough to
                 // permit the refund request.
                 Enter(r, {{51, 10_zl}});
                 r.SetWniosekZwrot(1, true);
             },
             "Pozycja 60 - nie zaznaczono żadnego kwadratu\n"},
            {"speed-up without the refund", [](R& r) { r.SetWniosekPrzyspieszenie(1, true); },
             "Pozycja 60 - nie zaznaczono pozycji 59 pkt 1\n"},
            {"signer and date",
             [](R& r) {
                 r.P61.clear();
                 r.P62.clear();
                 // A null date counts as not given, just like the 1899 date used for the 2006
                 // design.
                 r.P65 = QDate();
             },
             "Pozycja 61 - imię nie podane\nPozycja 62 - nazwisko nie podane\nPozycja 65 - data wypełnienia "
             "nie podana\n"},
        });
}

} // namespace
