#pragma once

// The captions the edition-3 NIP forms print alike wherever the same block stands: the
// twelve parts of an address, the three of a bank account and section A of NIP-1 and NIP-3
// (the form's purpose and the earlier office; the tax office and the change of office are
// worded as the common words of SheetCaptions.h). The screens' and the report pages'
// helpers of these blocks both take their captions from here.

#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipPersonCaptions.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace nip3edcaptions {

// The parts of an address, in the order of the form: the ten of every form's address, the
// telephone and the fax.
inline constexpr std::array<const char*, 12> Address = {
    address::Kraj,        address::Wojewodztwo, address::Powiat,   address::Gmina,
    address::Ulica,       address::NrDomu,      address::NrLokalu, address::Miejscowosc,
    address::KodPocztowy, address::Poczta,      common::Telefon,   "Faks"};

// The twelve parts of an address from position `first`.
constexpr TCaptionTable<12> AddressCaptions(int first) {
    return RunCaptions(first, Address);
}

// A bank account: the bank, the number and the holder.
inline constexpr const char* Bank = "Pełna nazwa banku (oddziału)";
inline constexpr const char* AccountNumber = "Pełny numer rachunku";
inline constexpr const char* Holder = "Posiadacz rachunku";

// A bank account whose bank is position `bank`: the bank, the number, the holder and the
// closing of the account.
constexpr TCaptionTable<4> AccountCaptions(int bank) {
    return RunCaptions(bank, {Bank, AccountNumber, Holder, "Likwidacja rachunku"});
}

// A place of business whose reason is position r (its two boxes), its address from r + 1.
constexpr TCaptionTable<15> PlaceCaptions(int r) {
    return JoinedCaptions(ShiftedCaptions(nipcaption::AddressReason, r), AddressCaptions(r + 1));
}

// Section A of NIP-B and NIP-C: the filer's NIP, kind, names and REGON or PESEL, and the
// screen's words for them.
inline constexpr auto FilerHead =
    JoinedCaptions(nipcaption::FilerKind, {
                                              {1, 0, "Numer Identyfikacji Podatkowej 1)"},
                                              {3, 0, common::Nazwa},
                                              {4, 0, common::RegonLubPesel},
                                          });
inline constexpr auto FilerHeadOnScreen = std::to_array<TSheetCaption>({
    {1, 0, "NIP"},
    {3, 0, "Nazwa pełna* / Nazwisko, pierwsze imię, data urodzenia**"},
    {4, 0, "Numer identyfikacyjny REGON* / Numer ewidencyjny PESEL**"},
});

// Section A: the boxes of the purpose (position 4) and the earlier office (7).
inline constexpr const char* Identifying = "1. zgłoszenie identyfikacyjne";
inline constexpr const char* Updating = "2. zgłoszenie aktualizacyjne";
inline constexpr const char* EarlierOffice =
    "Poprzedni naczelnik urzędu skarbowego (należy wypełnić tylko w przypadku zaznaczenia w poz.6 "
    "kwadratu nr 2)";

// The head and section A of NIP-1 and NIP-3: the office's document number and status, the
// form's purpose (4), the tax office (5), whether the change of data changed the competent
// office (6, the earlier office 7 given only with its box 2) and the earlier office.
inline constexpr TCaptionTable<10> Purpose = {{
    {2, 0, common::NumerDokumentu},
    {3, 0, common::Status},
    {4, 0, "Przeznaczenie formularza (zaznaczyć właściwy kwadrat):"},
    {4, 1, Identifying},
    {4, 2, Updating},
    {5, 0, common::Naczelnik},
    {6, 0, "Zmiana właściwości urzędu skarbowego (zaznaczyć właściwy kwadrat):"},
    {6, 1, common::Nie1},
    {6, 2, common::Tak2},
    {7, 0, EarlierOffice},
}};

// The NIP (1) and the identification data (8 to 20) of the person filing, which NIP-1 and
// NIP-3 print alike, and the screens' shorter words for the date of birth and the document.
inline constexpr auto Person = JoinedCaptions(
    nipcaption::PersonIdentity, {
                                    {1, 0, common::Nip},
                                    {14, 0, "Data urodzenia (dzień - miesiąc - rok)"},
                                    {18, 0, "Rodzaj dokumentu stwierdzającego tożsamość"},
                                    {19, 0, "Seria i numer dokumentu stwierdzającego tożsamość"},
                                    {20, 0, "Obywatelstwo (podać wszystkie posiadane obywatelstwa)"},
                                });
inline constexpr auto PersonOnScreen = std::to_array<TSheetCaption>({
    {14, 0, "Data urodzenia"},
    {19, 0, "Seria i nr dokumentu stwierdzającego tożsamość"},
});

// A number given in another country from its country (position `kraj`): the country, the
// purpose of the number with its boxes and the number.
constexpr TCaptionTable<5> ForeignNumber(int kraj) {
    const auto at = [kraj](int offset) { return static_cast<std::int16_t>(kraj + offset); };
    return {{
        {at(0), 0, address::Kraj},
        {at(1), 0, "Cel (zaznaczyć właściwe kwadraty):"},
        {at(1), 1, "1. podatkowy"},
        {at(1), 2, "2. ubezpieczeniowy"},
        {at(2), 0, "Numer"},
    }};
}

// Part F, the office's eight frames from its notes (position `first`) as the form prints
// them, and as the screens word the ones they word otherwise.
constexpr TCaptionTable<8> OfficeFrames(int first) {
    return RunCaptions(first,
                       {common::UwagiUrzedu, common::IdentyfikatorPrzyjmujacego, "Data wpływu formularza",
                        common::PodpisPrzyjmujacego, "Data nadania NIP", "Identyfikator rejestrującego",
                        "Data rejestracji w systemie", "Podpis rejestrującego formularz w systemie"});
}
inline constexpr const char* OfficeNotesOnScreen = "Uwagi urzędu skarbowego";

// The words of the signature's box and of the date of filling where a form has no others.
inline constexpr const char* SignatureWords =
    "Podpis składającego / osoby reprezentującej składającego (niepotrzebne skreślić)";
inline constexpr const char* FillingDate = "Data wypełnienia zgłoszenia (dzień - miesiąc - rok)";

// The signer from the first name (position imie): the first name and surname, the date of
// filling and the signature.
constexpr TCaptionTable<4> Signer(int imie, const char* date = FillingDate,
                                  const char* signature = SignatureWords) {
    return RunCaptions(imie, {common::Imie, common::Nazwisko, date, signature});
}

// What closes an attachment from the signer's first name (position imie): the signer and the
// office's notes.
constexpr TCaptionTable<5> SignOff(int imie, const char* date = FillingDate,
                                   const char* signature = SignatureWords) {
    return JoinedCaptions(Signer(imie, date, signature),
                          TCaptionTable<1>{{{static_cast<std::int16_t>(imie + 4), 0, common::UwagiUrzedu}}});
}

// The box of an address to which correspondence is sent, the address following it.
inline constexpr const char* CorrespondenceBelow =
    "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres.";

// What every page of these forms prints alike: the act they are filed under (the legal basis
// begins with it), the filer's statement above the signature, what * and ** in the captions
// stand for, the edition beside the symbol at the foot, the office's boxes of the document's
// number and status in the head and the mark of a part continued from the page before.
inline constexpr TTextTable<7> Texts = {{
    {"act",
     "Podstawa prawna: Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i identyfikacji podatników "
     "i "
     "płatników.",
     "Podstawa prawna: Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i identyfikacji podatników "
     "(Dz. U. Nr 142, poz. 702, z późn. zm.)."},
    {"statement",
     "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie danych "
     "niezgodnych z rzeczywistością.",
     "Oświadczam, że podane w niniejszym formularzu dane są rzetelne, a dołączone do niego dokumenty są "
     "autentyczne."},
    {"footnotes", nipcaption::KindFootnotes,
     "* - dotyczy podmiotu niebędącego osobą fizyczną\n** - dotyczy podmiotu będącego osobą fizyczną"},
    EditionMarkText,
    {"number", common::NumerDokumentu},
    {"status", common::Status},
    {"continued", " (cd.)", " cd."},
}};

// The marks of part B's repeated blocks on the attachments: block n's and its parts'.
inline constexpr const char* BlockMarks[4][4] = {{"B.1.", "B.1.1.", "B.1.2.", "B.1.3."},
                                                 {"B.2.", "B.2.1.", "B.2.2.", "B.2.3."},
                                                 {"B.3.", "B.3.1.", "B.3.2.", "B.3.3."},
                                                 {"B.4.", "B.4.1.", "B.4.2.", "B.4.3."}};

// The headings of N blocks of part B worded alike: each block's heading, then its parts'.
template <std::size_t N, std::size_t P> constexpr THeadingTable<N * P> Blocks(const THeadingTable<P>& block) {
    THeadingTable<N * P> table{};
    for (std::size_t n = 0; n < N; ++n)
        for (std::size_t i = 0; i < P; ++i)
            table[n * P + i] = {BlockMarks[n][i], block[i].Text, block[i].Screen};
    return table;
}

// The legal basis of NIP-B, NIP-C and NIP-D.
inline constexpr const char* AttachmentBasis =
    "Załącznik do zgłoszenia identyfikacyjnego / aktualizacyjnego NIP-1 lub NIP-2.";

// The heading of the statement and signature of NIP-B and NIP-C, and of the office's notes
// closing every attachment.
inline constexpr const char* AttachmentSignOff = "OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ "
                                                 "SKŁADAJĄCEGO";
inline constexpr const char* OfficeHeading = "ADNOTACJE URZĘDU SKARBOWEGO";
// The screens' words for the attachments' filer and statement.
inline constexpr const char* FilerOnScreen = "Dane identyfikacyjne podmiotu";
inline constexpr const char* DeclarantOnScreen =
    "Oświadczenie składającego/osoby reprezentującej składającego";

} // namespace nip3edcaptions
