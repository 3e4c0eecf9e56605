/*
 * Describes the two pages of the edition-3 NIP-3 as data for EntryScreen, which the form's
 * constructor passes it to. Description() sets how the window looks and stores, then Page1 and
 * Page2 append sections whose rows hold cells keyed by position number. Captions come from one
 * table where the wording matches and are written out elsewhere. Box groups given nullptr instead
 * of a setter reach the record through their position, so a wrong number there sends the tick to
 * another field.
 */
#include "TNip3_3Frm.h"

#include "Nip3EdScreen.h"
#include "sheets/nip/FNip3Captions.h"

#include <QPushButton>

namespace {

using R = TNip3;
using C = ScreenCells<R>;
using nip3ed::Boxes;
using nip3ed::Date;
using nip3ed::Single;
using nip3ed::Text;

// Built at compile time and yields plain UTF-8 text, which is why a caption passed straight to a
// ScreenCells function goes through QString::fromUtf8 first, as at position 62.
constexpr CaptionTable Captions(Nip3Captions);

// An address from position `first` (twelve parts), its date and, for the registered
// address, the box of the correspondence.
void AddAddress(SectionDescription<R>& section, int first, const char* date) {
    nip3ed::AddAddress<R>(section, first);
    // The date follows the twelve address parts: from 31 it is position 43, from 45 it is 57. The
    // correspondence box is added by Page2 after the first call, since only that address has one.
    section.Row({Date<R>(first + 12, date).Span(4)});
}

// Holds positions 1 to 30. The ampersand in the tab's caption marks the key that selects the page.
void Page1(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &1"), QStringLiteral("Tab1"), QStringLiteral("ScrollBox1"));
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    // A person's NIP is grouped 3-3-2-2 here; the mask and the ten digits must stay in step if it
    // is changed.
    top.Row({Text<R>(Captions, 1)
                 .Named(QStringLiteral("FNip"))
                 .Masked(QStringLiteral("999-999-99-99;1;_"))
                 .Span(5),
             C::Frame(2, QString::fromUtf8(common::NumerDokumentu)).Span(4),
             C::Frame(3, QString::fromUtf8(common::Status)).Span(3)});
    top.Row(
        {C::Note(QStringLiteral("NIP-3\nZGŁOSZENIE IDENTYFIKACYJNE / ZGŁOSZENIE AKTUALIZACYJNE")).Span(12)});

    // Positions 6 and 16 go to the record by their position: their two boxes exclude
    // each other there, as the record's setters of each box do.
    nip3ed::AddPurposeSection<R>(page, nullptr);

    SectionDescription<R>& b1 = page.Add(QStringLiteral("B. DANE SKŁADAJĄCEGO"));
    b1.Row({C::Note(QStringLiteral("B.1. DANE IDENTYFIKACYJNE")).Span(12)});
    // The last number is the length limit: 11 for position 8, equal to the eleven digits of its
    // mask.
    b1.Row({Text<R>(Captions, 8, 11).Masked(QStringLiteral("99999999999;1;_")).Span(4),
            Text<R>(Captions, 9, 80).Span(8)});
    // The first-name lists used in this row and the next are among those Description() opens, so a
    // new source of that sort has to be added there as well.
    b1.Row({Text<R>(Captions, 10, 80).Completes(LookupSource::Imiona).Span(4),
            Text<R>(Captions, 11, 80).Completes(LookupSource::Imiona).Span(4),
            Text<R>(Captions, 12, 80).Completes(LookupSource::Meskie).Span(4)});
    b1.Row({Text<R>(Captions, 13, 80).Completes(LookupSource::Zenskie).Span(4),
            Date<R>(14, "Data urodzenia").Span(3),
            Text<R>(Captions, 15, 80).Completes(LookupSource::Miasta).Span(5)});
    b1.Row({Boxes<R>(Captions, 16, nullptr, 2).Span(4), Text<R>(Captions, 17, 80).Span(8)});
    b1.Row({Text<R>(Captions, 18, 80).Span(6),
            Text<R>(19, "Seria i nr dokumentu stwierdzającego tożsamość", 30).Span(6)});
    b1.Row({Text<R>(Captions, 20, 120).Span(12)});

    SectionDescription<R>& b2 = page.Add(QStringLiteral("B.2. INFORMACJA O ZMIANIE DANYCH"));
    // Each change is a pair of new data and its date: 21 with 22, then 23 with 24.
    b2.Row({Text<R>(Captions, 21, 20).Span(8), Date<R>(22, "Data zmiany").Span(4)});
    b2.Row({Text<R>(Captions, 23, 20).Span(8), Date<R>(24, "Data zmiany").Span(4)});

    SectionDescription<R>& b3 =
        page.Add(QStringLiteral("B.3. INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH"));
    // Three positions for each country: the number's country at 25, its purpose boxes at 26 and
    // the number at 27, then 28 to 30 alike.
    for (int first : {25, 28})
        b3.Row({Text<R>(Captions, first, 25).Completes(LookupSource::Kraje).Span(3),
                Boxes<R>(first + 1, "Cel (zaznaczyć właściwe kwadraty):", nullptr,
                         {Captions(first + 1, 1), Captions(first + 1, 2)})
                    .Span(5),
                Text<R>(Captions, first + 2, 25).Span(4)});
}

void Page2(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &2"), QStringLiteral("Tab2"), QStringLiteral("ScrollBox2"));
    SectionDescription<R>& b4 = page.Add(QStringLiteral("B.4. ADRES MIEJSCA ZAMELDOWANIA"));
    AddAddress(b4, 31, "Data zameldowania");
    // Position 44 lies between the two addresses: the first uses 31 to 42 with its date at 43, the
    // second starts at 45.
    b4.Row(
        {Single<R>(44, "", "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysłana na powyższy adres")
             .Span(12)});
    AddAddress(page.Add(QStringLiteral("B.5. ADRES MIEJSCA ZAMIESZKANIA")), 45, "Data zamieszkania");

    SectionDescription<R>& b6 = page.Add(QStringLiteral("B.6. OSOBISTY RACHUNEK BANKOWY"));
    // The account takes positions 58 to 61, the last being a single box that needs no list of
    // captions.
    b6.Row({Text<R>(58, nip3edcaptions::Bank, 120).Span(12)});
    b6.Row({Text<R>(59, nip3edcaptions::AccountNumber, 120).Span(5),
            Text<R>(60, nip3edcaptions::Holder, 120).Span(5), Single<R>(61, Captions(61)).Span(2)});

    SectionDescription<R>& c = page.Add(QStringLiteral("C. INFORMACJE DODATKOWE"));
    c.Row({C::Display(
               QStringLiteral("F62"), QString::fromUtf8(Captions(62)), [](R&) { return QStringLiteral("0"); },
               62)
               .Span(3),
           Date<R>(63, "Data zakończenia działalności gospodarczej").Span(4),
           C::Note(QStringLiteral(
                       "Należy wypełnić, jeżeli składający zakończył prowadzenie działalności gospodarczej "
                       "jako osoba fizyczna."))
               .Span(5)});

    SectionDescription<R>& d = page.Add(QStringLiteral("D. OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO"));
    d.Row({Text<R>(Captions, 64, 80).Span(4), Text<R>(Captions, 65, 80).Span(8)});
    d.Row({Date<R>(66, "Data wypełniania zgłoszenia").Span(4),
           C::Frame(67, QStringLiteral("Podpis składającego")).Span(8)});

    SectionDescription<R>& e = page.Add(QStringLiteral("E. DANE PODMIOTU PRZEKAZUJĄCEGO FORMULARZ"));
    e.Row({Text<R>(Captions, 68, 13).Span(4), nip3ed::Memo<R>(Captions, 69).Span(8)});

    SectionDescription<R>& f = page.Add(QStringLiteral("F. ADNOTACJE URZĘDU SKARBOWEGO"));
    // Positions 70 to 77 are the tax office's part, so they are drawn as frames with a caption and
    // carry no setter.
    f.Row({C::Frame(70, QStringLiteral("Uwagi urzędu skarbowego")).Span(12)});
    f.Row({nip3ed::Frame<R>(Captions, 71).Span(6),
           C::Frame(72, QStringLiteral("Podpis przyjmującego formularz")).Span(6)});
    f.Row({C::Frame(73, QStringLiteral("Data wprowadzenia formularza do systemu")).Span(6),
           C::Frame(74, QStringLiteral("Identyfikator rejestrującego formularz w systemie")).Span(6)});
    f.Row({C::Frame(75, QStringLiteral("Podpis rejestrującego formularz w systemie")).Span(4),
           C::Frame(76, QStringLiteral("Data weryfikacji")).Span(4),
           C::Frame(77, QStringLiteral("Podpis weryfikującego")).Span(4)});
}

} // namespace

// Static, as the constructor calls it while the base class is still to be built.
ScreenDescription<TNip3> TNip3_3Frm::Description() {
    ScreenDescription<R> s;
    s.FormName = QStringLiteral("Nip3_3Frm");
    // Values are stored as each control is left, so the record is already up to date when
    // verification starts.
    s.Store = StoreMode::OnExit;
    s.Window = WindowStyle::Grid;
    s.Findings = FindingsView::Text;
    s.WeryfCaption = QStringLiteral("&Weryfkacja");
    // The name lists open with the screen; none is committed when it closes.
    s.Opens = {Dictionary::Imiona, Dictionary::Meskie, Dictionary::Zenskie};
    // Has the three lists opened after the record is loaded, not before.
    s.OpensAfterLoad = true;
    // The order of these two calls is the order of the tabs.
    Page1(s);
    Page2(s);
    return s;
}

TNip3_3Frm::TNip3_3Frm(QWidget* parent) : EntryScreen<TNip3>(Description(), parent) {
    // Renames a button the base class has already created, hence in the body and not before it.
    CancelBtn()->setObjectName(QStringLiteral("BitBtn2"));
}
