#pragma once

// A PCC-1 of edition 3 and a PCC-2 of edition 1 as an office fills them in: a company buying
// a car and taking a loan (part F.1 only: no company agreement, so part F.2 stays empty and
// none of its boxes is ticked), with the other party, an additional address, two statements of
// representatives; and a notary's collected tax of one month. Used by the pictures of the
// report pages and the benchmarks.

#include "records/pcc/TPCC2.h"
#include "records/pcc/TPcc1.h"

inline void FillPcc1Sample(TPcc1& r) {
    r.Clear();
    r.P1 = QStringLiteral("676-000-21-89");
    r.P2 = QStringLiteral("945-112-03-72");
    r.P5 = QDate(2006, 4, 3);
    r.P6 = QStringLiteral("Pierwszy Małopolski Urząd Skarbowy w Krakowie");
    r.SetRodzajPodatnika(1, true);
    r.P8 = QStringList{QStringLiteral("Przedsiębiorstwo Handlowe „Wisła”"), QStringLiteral("spółka z o.o.")};
    r.P9 = QStringLiteral("PH Wisła");
    r.P10 = QStringLiteral("351234565");
    r.P11 = QStringLiteral("Polska");
    r.P12 = QStringLiteral("Małopolskie");
    r.P13 = QStringLiteral("Kraków");
    r.P14 = QStringLiteral("Kraków");
    r.P15 = QStringLiteral("Długa");
    r.P16 = QStringLiteral("7");
    r.P17 = QStringLiteral("3");
    r.P18 = QStringLiteral("Kraków");
    r.P19 = QStringLiteral("31-147");
    r.P20 = QStringLiteral("Kraków");
    r.SetRodzajStrony(2, true);
    r.SetRodzajPodatnikaC(2, true);
    r.P23 = QStringList{QStringLiteral("Żółkiewski Michał 12.03.1961")};
    r.P24 = QStringLiteral("Jan, Maria");
    r.P25 = QStringLiteral("61031201237");
    r.P26 = QStringLiteral("Polska");
    r.P27 = QStringLiteral("Śląskie");
    r.P28 = QStringLiteral("Gliwice");
    r.P29 = QStringLiteral("Gliwice");
    r.P30 = QStringLiteral("Zwycięstwa");
    r.P31 = QStringLiteral("12");
    r.P33 = QStringLiteral("Gliwice");
    r.P34 = QStringLiteral("44-100");
    r.P35 = QStringLiteral("Gliwice");
    r.SetRodzajStronyC(1, true);
    r.SetPrzedmiotOpodatkowania(1, true);
    r.SetMiejscePolozenia(1, true);
    r.SetMiejsceCzynnosci(1, true);
    r.P40 = QStringList{QStringLiteral("Umowa sprzedaży samochodu osobowego marki Fiat, rok produkcji 2003,"),
                        QStringLiteral("oraz umowa pożyczki udzielonej spółce przez sprzedającego.")};
    r.SetZwolnienie(2, true);
    r.P60Opis = QStringList{QStringLiteral("Ustanowienie hipoteki")};
    r.BeginLoad();
    for (const auto& [pole, zloty] :
         {std::pair{42, 24500}, {43, 2}, {48, 150000}, {49, 2}, {60, 80000}, {61, 1}})
        r.SetValue(static_cast<unsigned>(pole), Currency::FromZloty(zloty));
    r.EndLoad();
    r.P75 = QStringLiteral("Śląskie");
    r.P76 = QStringLiteral("Gliwice");
    r.P77 = QStringLiteral("Gliwice");
    r.P78 = QStringLiteral("Zwycięstwa");
    r.P79 = QStringLiteral("12");
    r.P81 = QStringLiteral("Gliwice");
    r.P82 = QStringLiteral("44-100");
    r.P83 = QStringLiteral("Gliwice");
    r.P84 = 1;
    r.P85 = QStringLiteral("Anna");
    r.P86 = QStringLiteral("Nowakowska");
    r.P87 = QDate(2006, 4, 10);
    r.P89 = QStringLiteral("Piotr");
    r.P90 = QStringLiteral("Wiśniewski");
    r.P91 = QDate(2006, 4, 10);
    r.P97 = QStringLiteral("Michał");
    r.P98 = QStringLiteral("Żółkiewski");
    r.P99 = QDate(2006, 4, 11);
    // What the entries leave to the record, computed by its own rules.
    r.Recalc();
}

inline void FillPcc2Sample(TPCC2& r) {
    r.Clear();
    r.P1 = QStringLiteral("676-000-21-89");
    r.P4 = QDate(2006, 3, 1);
    r.P5 = QDate(2006, 3, 31);
    r.P6 = QStringLiteral("Pierwszy Małopolski Urząd Skarbowy w Krakowie");
    r.SetRodzajPlatnika(2, true);
    r.P8 = QStringLiteral("Kowalska Ewa 05.11.1958");
    r.P9 = QStringLiteral("Józef, Zofia");
    r.P10 = QStringLiteral("58110501247");
    r.P11 = QStringLiteral("Małopolskie");
    r.P12 = QStringLiteral("Kraków");
    r.P13 = QStringLiteral("Kraków");
    r.P14 = QStringLiteral("Floriańska");
    r.P15 = QStringLiteral("15");
    r.P16 = QStringLiteral("4");
    r.P17 = QStringLiteral("Kraków");
    r.P18 = QStringLiteral("31-019");
    r.P19 = QStringLiteral("Kraków");
    r.P20 = QStringLiteral("Małopolskie");
    r.P21 = QStringLiteral("Kraków");
    r.P22 = QStringLiteral("Kraków");
    r.P23 = QStringLiteral("Rynek Główny");
    r.P24 = QStringLiteral("9");
    r.P26 = QStringLiteral("Kraków");
    r.P27 = QStringLiteral("31-042");
    r.P28 = QStringLiteral("Kraków");
    r.SetValue(29, Currency::FromRaw(1234567800));
    r.SetValue(30, Currency::FromRaw(12345600));
    r.P32 = QStringLiteral("Ewa");
    r.P33 = QStringLiteral("Kowalska");
    r.P34 = QDate(2006, 4, 5);
    // What the entries leave to the record, computed by its own rules.
    r.Recalc();
}
