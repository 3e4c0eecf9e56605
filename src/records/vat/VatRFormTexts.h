#pragma once

// The texts of the boxes of the VAT-R and VAT-R/UE paper forms, in box order, which the
// entry screens and the report pages both show.

#include <QStringList>

namespace vatrtexts {

// VAT-R position 28, boxes 1 to 10.
inline QStringList OgolneInformacje() {
    return {QStringLiteral("1. podatnik czynny"),
            QStringLiteral("2. podatnik zwolniony (art. 113 ust. 1 lub 9 ustawy)"),
            QStringLiteral("3. podatnik zwolniony (art. 43 ust. 1 ustawy)"),
            QStringLiteral("4. rezygnacja ze zwolnienia"),
            QStringLiteral("5. wykonywanie wyłącznie czynności zwolnionych"),
            QStringLiteral("6. sprzedaż wysyłkowa z terytorium kraju"),
            QStringLiteral("7. sprzedaż wysyłkowa na terytorium kraju"),
            QStringLiteral("8. świadczenie usług elektronicznych"),
            QStringLiteral("9. rolnik ryczałtowy rezygnujący ze zwolnienia"),
            QStringLiteral("10. inne okoliczności")};
}
// VAT-R position 30, boxes 1 to 3.
inline QStringList MetodaKasowa() {
    return {QStringLiteral("1. wybór metody kasowej"), QStringLiteral("2. rezygnacja z metody kasowej"),
            QStringLiteral("3. nie dotyczy")};
}
// VAT-R position 32, boxes 1 to 3.
inline QStringList OkresyKwartalne() {
    return {QStringLiteral("1. wybór rozliczeń kwartalnych"),
            QStringLiteral("2. rezygnacja z rozliczeń kwartalnych"), QStringLiteral("3. nie dotyczy")};
}
// VAT-R position 34, boxes 1 to 4.
inline QStringList SzczegolneProcedury() {
    return {QStringLiteral("1. procedura marży (turystyka)"),
            QStringLiteral("2. procedura marży (towary używane)"), QStringLiteral("3. złoto inwestycyjne"),
            QStringLiteral("4. nie dotyczy")};
}
// VAT-R position 36, boxes 1 to 4.
inline QStringList FormularzeVat() {
    return {QStringLiteral("1. VAT-7"), QStringLiteral("2. VAT-7K"), QStringLiteral("3. VAT-8"),
            QStringLiteral("4. VAT-12")};
}
// VAT-R/UE position 4, boxes 1 to 4.
inline QStringList RejestracjaUE() {
    return {
        QStringLiteral("1. wewnątrzwspólnotowa dostawa towarów"),
        QStringLiteral("2. wewnątrzwspólnotowe nabycie towarów przez podatnika czynnego"),
        QStringLiteral("3. wewnątrzwspólnotowe nabycie towarów przez podatnika zwolnionego lub osobę prawną"),
        QStringLiteral("4. nabycie usług, o których mowa w art. 28 ustawy")};
}
// VAT-R/UE position 6, boxes 1 to 4.
inline QStringList ZakonczenieUE() {
    return {QStringLiteral("1. zakończenie wewnątrzwspólnotowych dostaw towarów"),
            QStringLiteral("2. zakończenie wewnątrzwspólnotowych nabyć towarów"),
            QStringLiteral("3. zakończenie nabywania usług, o których mowa w art. 28 ustawy"),
            QStringLiteral("4. rezygnacja z opodatkowania wewnątrzwspólnotowego nabycia towarów")};
}

} // namespace vatrtexts
