#include "Nip3_4Layout.h"

#include "Nip4Person.h"
#include "reports/DescribedOnce.h"
#include "sheets/nip/FNip3_4Captions.h"
#include "sheets/nip/FNip3_4Wsp.h"

namespace {

using namespace nip4;

// The paper NIP-3: its sheet, the boxes of the shared sections from record 69.
constexpr Grid Nip3Grid{Nip3_4Wsp, Nip3_4Captions, 69};
constexpr PersonForm Nip3{"NIP-3", TFormularz::fmNip3, Nip3Grid};

} // namespace

const PageDescription& Nip3_4Page1() {
    return DescribedOnce<[] {
        return PersonPage1(
            Nip3, 275.70, "osoby fizycznej niebędącej przedsiębiorcą",
            {{{33, 7, RegistrationAct},
              {40, 19,
               "Formularz przeznaczony dla osób fizycznych będących podatnikami lub płatnikami podatków albo "
               "płatnikami składek na ubezpieczenia społeczne lub ubezpieczenie zdrowotne, które nie "
               "prowadzą "
               "jednoosobowo działalności gospodarczej, w tym:\n- osób, które zakończyły prowadzenie "
               "działalności gospodarczej,\n- wspólników spółek cywilnych, jawnych, partnerskich i "
               "komandytowych,\n- osób prowadzących działy specjalne produkcji rolnej."},
              {59, 7,
               "Przed dokonaniem pierwszej czynności podlegającej opodatkowaniu lub przed złożeniem "
               "pierwszej "
               "deklaracji; zgłoszenie aktualizacyjne w terminie 7 dni od dnia zmiany danych."},
              {66, 7,
               "Urząd skarbowy według miejsca zamieszkania składającego; zgłoszenie aktualizacyjne - urząd "
               "skarbowy właściwy w dniu składania zgłoszenia."}}},
            false);
    }>();
}

const PageDescription& Nip3_4Page2() {
    return DescribedOnce<[] {
        return PersonFormPage(Nip3, 2, 0, 278.34, [](Sheet& s, const Grid& g) {
            PersonPage2(s, g);
            // The post code of the registered address is left-aligned on this form.
            s.Page.Find(QStringLiteral("F48"))->Align = TAlignment::taLeftJustify;

            s.Head(140.5, "C. INFORMACJE DODATKOWE");
            s.Note(
                145.5, 11.5,
                "Datę zakończenia działalności gospodarczej wypełniają osoby, które zakończyły jednoosobowe "
                "prowadzenie działalności gospodarczej.",
                7);
            s.Row(g.Y(58), {Date(g, 58).From(15)});
            s.Row(171, {Frame(20, 59), Frame(107, 60)}, 10);
            s.Squares(169, {{"P59", 23.5, ""}});
            s.Plain(27, 166, 77, 9, g.Caption(59, 1), 6);
            s.Squares(169, {{"P60", 114.5, ""}});
            s.Plain(118, 166, 81, 9, g.Caption(60, 1), 6);

            s.Head(175.5, "D. PODPIS SKŁADAJĄCEGO / DANE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO");
            s.Note(
                180.5, 10.5,
                "Dane osoby reprezentującej składającego wypełnia się, gdy zgłoszenie podpisuje pełnomocnik "
                "lub kurator.",
                7);
            s.Row(g.Y(61), {Text(g, 61), Text(g, 62), Cells(g, 63, 10)});
            s.Row(g.Y(64), {Text(g, 64)});
            s.Row(212.5, {Date(g, 65, 38.5), Frame(100, g, 66)});

            s.Head(217, "E. DANE PODMIOTU, ZA POŚREDNICTWEM KTÓREGO PRZEKAZYWANY JEST FORMULARZ");
            s.Note(222, 12, "Wypełnia podmiot, za pośrednictwem którego zgłoszenie jest przekazywane.", 7);
            s.Row(g.Y(67), {Cells(g, 67, 10), Text(g, 68)});

            s.Head(242.5, "F. ADNOTACJE URZEDU SKARBOWEGO");
            s.Row(253, {Office(15, g, 69)}, 10);
            s.Row(263, {Office(15, g, 70), Office(110, g, 71)}, 10);
            s.Row(273, {Office(15, g, 72), Office(87, g, 73), Office(150, g, 74)}, 10);
        });
    }>();
}
