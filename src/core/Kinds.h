#pragma once

// The 28 declaration kinds. A kind is an index into four parallel tables: the name
// shown to the user (captions, print-job titles), the symbol stored in every
// declaration header and margin row, the official title and the number of printed
// pages. TDeklInfo wraps one kind with the look-ups and the conversions from a name or
// a symbol. Beside them: the attachments a main declaration offers, the captions of
// the records and print jobs, and the 16 voivodeships.

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

inline constexpr int KindCount = 28;

// The kind indices by name.
namespace Kind {
enum : std::uint8_t {
    Nip1 = 0,
    Nip2,
    Nip3,
    Nip5,
    Nip1A,
    Nip2A,
    NipB,
    NipC,
    NipD,
    Pit4,
    Pit5,
    Pit5L,
    Pit5A,
    Pit5X,
    VatR,
    VatRUE,
    Vat7,
    VatUE,
    VatUEA,
    VatUEB,
    Pit11,
    Pit13,
    Pit8A,
    Pcc1,
    Pcc2,
    Cit2,
    Ift1,
    VatZ
};
} // namespace Kind

inline const std::array<QString, KindCount> KindNames = {
    QStringLiteral("NIP-1"),    QStringLiteral("NIP-2"),    QStringLiteral("NIP-3"),
    QStringLiteral("NIP-5"),    QStringLiteral("NIP-1/A"),  QStringLiteral("NIP-2/A"),
    QStringLiteral("NIP-B"),    QStringLiteral("NIP-C"),    QStringLiteral("NIP-D"),
    QStringLiteral("PIT-4"),    QStringLiteral("PIT-5"),    QStringLiteral("PIT-5L"),
    QStringLiteral("PIT-5/A"),  QStringLiteral("PIT-5/X"),  QStringLiteral("VAT-R"),
    QStringLiteral("VAT-R/UE"), QStringLiteral("VAT-7"),    QStringLiteral("VAT-UE"),
    QStringLiteral("VAT-UE/A"), QStringLiteral("VAT-UE/B"), QStringLiteral("PIT-11/8B"),
    QStringLiteral("PIT-13"),   QStringLiteral("PIT-8A"),   QStringLiteral("PCC-1"),
    QStringLiteral("PCC-2"),    QStringLiteral("CIT-2"),    QStringLiteral("IFT-1/IFT-1R"),
    QStringLiteral("VAT-Z")};

// The symbol of PITY.SYMBOL and MARGIN.SYMBOL, at most 5 characters.
inline const std::array<QString, KindCount> KindSymbols = {
    QStringLiteral("N1"),   QStringLiteral("N2"),   QStringLiteral("N3"),   QStringLiteral("N5"),
    QStringLiteral("N1A"),  QStringLiteral("N2A"),  QStringLiteral("NB"),   QStringLiteral("NC"),
    QStringLiteral("ND"),   QStringLiteral("P4"),   QStringLiteral("P5"),   QStringLiteral("P5L"),
    QStringLiteral("P5A"),  QStringLiteral("P5X"),  QStringLiteral("VR"),   QStringLiteral("VRUE"),
    QStringLiteral("V7"),   QStringLiteral("VUE"),  QStringLiteral("VUEA"), QStringLiteral("VUEB"),
    QStringLiteral("P11"),  QStringLiteral("P13"),  QStringLiteral("P8A"),  QStringLiteral("PCC1"),
    QStringLiteral("PCC2"), QStringLiteral("CIT2"), QStringLiteral("IFT1"), QStringLiteral("VAT-Z")};

// The official titles, as the forms print them.
inline const std::array<QString, KindCount> KindTitles = {
    QStringLiteral("Zgłoszenie identyfikacyjne/aktualizacyjne"),
    QStringLiteral("Zgłoszenie identyfikacyjne/aktualizacyjne"),
    QStringLiteral("Zgłoszenie identyfikacyjne/aktualizacyjne"),
    QStringLiteral("Wniosek"),
    QStringLiteral("Informacja o wpisach do rejestrów lub ewidencji"),
    QStringLiteral("Informacja o wyodrębnionych jednostkach wewnętrznych podmiotu"),
    QStringLiteral("Informacja o rachunkach bankowych"),
    QStringLiteral("Informacja o miejscach prowadzenia działalności"),
    QStringLiteral("Informacja o wspólnikach"),
    QStringLiteral("Deklaracja na zaliczkę miesięczną na podatek dochodowy"),
    QStringLiteral("Deklaracja na zaliczkę miesięczną na podatek dochodowy"),
    QStringLiteral("Deklaracja na zaliczkę miesięczną na podatek dochodowy"),
    QStringLiteral("Załącznik"),
    QStringLiteral("Załącznik"),
    QStringLiteral("Zgłoszenie rejestracyjne w zakresie podatku od towarów i usług"),
    QStringLiteral("Informacja dotycząca obowiązku podatkowego w zakresie transakcji wewnątrzwspólnotowych"),
    QStringLiteral("Deklaracja dla podatku od towarów i usług"),
    QStringLiteral("Informacja o dokonanych wewnątrzwspólnotowych dostawach/nabyciach towarów"),
    QStringLiteral("Załącznik do deklaracji VAT-UE"),
    QStringLiteral("Załącznik do deklaracji VAT-UE"),
    QStringLiteral("Informacja o dochodach oraz pobranych zaliczkach na podatek dochodowy"),
    QStringLiteral("Deklaracja o dochodach z odpłatnego zbycia udziałów w spółkach, akcji itp."),
    QStringLiteral("Deklaracja o zryczałtowanym podatku dochodowym"),
    QStringLiteral("Deklaracja w sprawie podatku od czynności cywilnoprawnych"),
    QStringLiteral("Deklaracja o należnościach wpłaconych przez płatnika"),
    QStringLiteral("Deklaracja dochodu/straty podatnika podatku od osób prawnych"),
    QStringLiteral(
        "Informacja o wysokości przychodu (osoby fizyczne niemające w Polsce miejsca zamieszkania"),
    QStringLiteral(
        "Zgłoszenie o zaprzestaniu wykonywania czynności podlegających opodatkowaniu podatkiem VAT")};

// Pages of the printed form; 0 for the kinds printed with no pages of their own.
inline constexpr std::array<int, KindCount> KindPageCounts = {4, 4, 2, 0, 2, 2, 2, 2, 2, 2, 4, 3, 0, 1,
                                                              2, 1, 2, 2, 2, 2, 2, 2, 2, 4, 1, 2, 2, 1};

// The attachments a main declaration offers in the attachment chooser.
inline constexpr std::array<std::uint8_t, 3> AttachmentKindsNip1 = {Kind::Nip1A, Kind::NipB, Kind::NipC};
inline constexpr std::array<std::uint8_t, 4> AttachmentKindsNip2 = {Kind::Nip2A, Kind::NipB, Kind::NipC,
                                                                    Kind::NipD};
inline constexpr std::array<std::uint8_t, 2> AttachmentKindsVatUE = {Kind::VatUEA, Kind::VatUEB};

// The 16 voivodeships, for the type-ahead of the entry screens and the taxpayer editor.
inline const std::array<QString, 16> Wojewodztwa = {
    QStringLiteral("Dolnośląskie"),   QStringLiteral("Kujawsko-Pomorskie"),
    QStringLiteral("Lubelskie"),      QStringLiteral("Lubuskie"),
    QStringLiteral("Łódzkie"),        QStringLiteral("Małopolskie"),
    QStringLiteral("Mazowieckie"),    QStringLiteral("Opolskie"),
    QStringLiteral("Podkarpackie"),   QStringLiteral("Podlaskie"),
    QStringLiteral("Pomorskie"),      QStringLiteral("Śląskie"),
    QStringLiteral("Świętokrzyskie"), QStringLiteral("Warmińsko-Mazurskie"),
    QStringLiteral("Wielkopolskie"),  QStringLiteral("Zachodniopomorskie")};

// One declaration kind with its look-ups. A kind outside the tables reads as an empty
// name, symbol and title, no pages and no attachments.
class TDeklInfo {
public:
    std::uint8_t Kind = 0;

    void SetKind(std::uint8_t kind);
    // The first kind whose name (or symbol) equals the text, both upper-cased in the
    // letters a to z only; no match leaves the kind as it was.
    void SetKindByName(const QString& name);
    void SetKindBySymbol(const QString& symbol);

    QString KindName() const;
    QString KindSymbol() const;
    QString KindTitle() const;
    int PageCount() const;
    // True for NIP-1, NIP-2, VAT-R and VAT-UE, the kinds that offer attachments.
    bool HasAttachments() const;
};

// The parts of a name or an address, each trimmed, joined by the separator; a part that is
// empty once trimmed is left out with its separator ("Kowalska, Anna" from "Kowalska",
// "Anna" and ""; "" from nothing but blanks).
QString JoinParts(const QStringList& parts, const QString& separator);

// Captions; every text part is trimmed before it is joined, an empty one left out.
// "<kind name> (<edition>) - <a> <b>"
QString DeklCaptionPerson(std::uint8_t kind, const QString& edition, const QString& a, const QString& b);
// "<kind name> (<edition>) - <a>"
QString DeklCaption(std::uint8_t kind, const QString& edition, const QString& a);
// "<surname> <first name>", followed by " dd-mm-yyyy" when a date is given.
QString PersonCaption(const QString& surname, const QString& firstName, const QDate& date);
// "<kind name> - Strona <page>": the title of an overprint print job.
QString PageTitle(std::uint8_t kind, int page);
