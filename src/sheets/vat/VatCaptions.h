#pragma once

// Captions the VAT forms print in the same words on several forms or editions, under
// different position numbers; each edition's caption table names them.

#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"

namespace vatcaption {

// The notices' kind of taxpayer.
inline constexpr const char* RodzajZaznaczyc = "Rodzaj podatnika (zaznaczyć właściwy kwadrat):";
inline constexpr const char* Zlozenie = "1. złożenie deklaracji";
inline constexpr const char* Korekta = "2. korekta deklaracji";

// VAT-UE and its sheets: the quarter, the kind of taxpayer, and the words their screens give
// otherwise (the NIP shortened, the kind without the colon).
inline constexpr const char* Kwartal = "Kwartał";
inline constexpr const char* RodzajPodatnika = "Rodzaj podatnika:";
// The parts of the deliveries and the acquisitions.
inline constexpr const char* Dostawy = "INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH TOWARÓW";
inline constexpr const char* Nabycia = "INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH NABYCIACH TOWARÓW";
inline constexpr const char* DaneIdentyfikacyjnePodatnika = "DANE IDENTYFIKACYJNE PODATNIKA";
inline constexpr TSheetCaption UEScreenWords[] = {
    {1, 0, "NIP"},
    {7, 0, "Rodzaj podatnika"},
};

// The notices' address goes on with the telephone, the fax and the e-mail.
inline constexpr const char* Fax = "Fax";
inline constexpr const char* Email = "Adres e-mail";

inline constexpr const char* WniosekZwrot = "Wniosek o zwrot podatku";
inline constexpr const char* WniosekPrzyspieszenie = "Wniosek o przyspieszenie terminu zwrotu podatku";
// A period of a month or a quarter.
inline constexpr const char* KwartalMiesiacRok = "Kwartał, miesiąc/rok";
inline constexpr const char* Podpis = "Podpis podatnika lub osoby reprezentującej podatnika";
inline constexpr const char* Telefon = "Telefon kontaktowy";

// Headings of the notices' parts.
inline constexpr const char* AdresSiedziby = "ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **";
inline constexpr const char* Oswiadczenie =
    "OŚWIADCZENIE I PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA";
inline constexpr const char* Adnotacje = "ADNOTACJE URZĘDU SKARBOWEGO";
// The declarations' statement of who signs.
inline constexpr const char* OswiadczeniePodatnika =
    "OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA";

} // namespace vatcaption

// Texts the VAT forms print alike beside their positions: the statement above the signature,
// the footnotes to the taxpayer's name, and the screens' note over the address.
inline constexpr TTextTable<1> VatStatementText = {{
    {"statement", "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za "
                  "podanie danych niezgodnych z rzeczywistością."},
}};
inline constexpr TTextTable<2> VatTaxpayerNotes = {{
    {"note.legal", "* - dotyczy podatnika niebędącego osobą fizyczną"},
    {"note.natural", "** - dotyczy podatnika będącego osobą fizyczną"},
}};
inline constexpr TTextTable<1> VatAddressNote = {{{"address", "Adres siedziby * / Adres zamieszkania **"}}};

// The notices' place of filing, and the year and the stroke of their periods.
inline constexpr TTextTable<3> VatNoticeTexts = {{
    {"place", "Miejsce składania: Urząd skarbowy, do którego adresowane jest zgłoszenie."},
    {"year", "rok"},
    {"stroke", "/"},
}};
