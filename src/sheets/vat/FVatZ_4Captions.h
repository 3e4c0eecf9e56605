#pragma once

// The captions of the VAT-Z form, edition 4, as printed and as its entry screen words them,
// and the headings of its parts.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/FVatZ_4Wsp.h"
#include "sheets/vat/VatCaptions.h"
#include "sheets/vat/VatNoticeSheet.h"

inline constexpr auto VatZ_4Captions = JoinedCaptions(
    TCaptionTable<23>{{
        {1, 0, common::Nip},
        {2, 0, common::NumerDokumentu},
        {3, 0, common::Status},
        {4, 0, common::Naczelnik},
        {5, 0, vatcaption::RodzajZaznaczyc},
        {5, 1, common::NieOsobaFizyczna},
        {5, 2, common::OsobaFizyczna},
        {6, 0, common::Nazwa},
        {17, 0, common::Telefon},
        {18, 0, vatcaption::Fax},
        {19, 0, vatcaption::Email},
        {20, 0, "Data zaprzestania wykonywania czynności (dzień - miesiąc - rok)"},
        {21, 0, "Przyczyna zaprzestania wykonywania czynności (zaznaczyć właściwy kwadrat):"},
        {21, 1, "1. likwidacja"},
        {21, 2, "2. upadłość"},
        {21, 3, "3. śmierć podatnika"},
        {21, 4, "4. inna"},
        {22, 0,
         "Urząd skarbowy, w którym złożono ostatnią deklarację podatkową dla podatku od towarów i usług"},
        {23, 0, "Kwartał, miesiąc/rok, za który podatnik złożył (złoży) ostatnią deklarację podatkową"},
        {24, 0, common::Imie},
        {25, 0, common::Nazwisko},
        {26, 0, "Data wypełnienia zgłoszenia (dzień - miesiąc - rok)"},
        {27, 0, vatcaption::Podpis},
    }},
    OfficeCaptions(28), AddressCaptions(7));

// The screen words the dates without their order of digits and the cessation otherwise.
inline constexpr auto VatZ_4ScreenCaptions = RewordedCaptions(
    VatZ_4Captions, {
                        {20, 0, "Data zaprzestania wykonywania czynności"},
                        {21, 0, "Przyczyna zaprzestania wykonywania czynności (zaznaczyć właściwy kwadrat):"},
                        {26, 0, "Data wypełnienia zgłoszenia"},
                    });

inline constexpr THeadingTable<7> VatZ_4Headings = {{
    {"A.", "MIEJSCE SKŁADANIA ZGŁOSZENIA"},
    {"B.", "DANE PODATNIKA"},
    {"B.1.", "DANE IDENTYFIKACYJNE * / DANE PERSONALNE **"},
    {"B.2.", vatcaption::AdresSiedziby},
    {"C.",
     "ZGŁOSZENIE O ZAPRZESTANIU WYKONYWANIA CZYNNOŚCI PODLEGAJĄCYCH OPODATKOWANIU PODATKIEM OD TOWARÓW I "
     "USŁUG",
     "ZGŁOSZENIE O ZAPRZESTANIU WYKONYWANIA CZYNNOŚCI PODLEGAJĄCYCH\nOPODATKOWANIU PODATKIEM OD TOWARÓW I "
     "USŁUG"},
    {"D.", vatcaption::Oswiadczenie},
    {"E.", vatcaption::Adnotacje},
}};

// The texts under the head: the screen shows the symbol over the title, and of the notes the
// legal basis and who files, worded shorter.
inline constexpr auto VatZ_4Texts = JoinedTexts(
    TTextTable<5>{{
        {"symbol", "VAT-Z"},
        {"title", "ZGŁOSZENIE O ZAPRZESTANIU WYKONYWANIA CZYNNOŚCI\nPODLEGAJĄCYCH OPODATKOWANIU "
                  "PODATKIEM OD TOWARÓW I USŁUG"},
        {"basis", "Podstawa prawna: Art. 96 ust. 6 ustawy z dnia 11 marca 2004 r. o podatku od towarów "
                  "i usług."},
        {"filer",
         "Składający: Podatnik zarejestrowany jako podatnik VAT, który zaprzestał wykonywania "
         "czynności\npodlegających opodatkowaniu.",
         "Składający: Podatnik, który zaprzestał wykonywania czynności podlegających opodatkowaniu."},
        {"deadline", "Termin składania: W terminie 7 dni od dnia zaprzestania wykonywania czynności."},
    }},
    VatNoticeTexts, VatTaxpayerNotes);

// The kind of taxpayer (5) at records 27 and 28, the reason (21) at 29 to 32.
inline constexpr BoxRecords VatZ_4Boxes[] = {{5, 27}, {21, 29}};
inline constexpr VatNoticeSheet VatZ_4Sheet{
    .Form = {VatZ_4Wsp, VatZ_4Captions, VatZ_4ScreenCaptions, VatZ_4Headings, VatZ_4Texts},
    .Boxes = VatZ_4Boxes,
    .Version = "4"};
