#pragma once

// The captions of a form edition's sheet: for every position the form names, its caption as
// the form prints it (without the position's number), and for a position of boxes the
// caption of each box as the form prints it (with the box's number, "1. osoba prawna").
// The entry screen's cell and the report page's box of a position both take their caption
// from here, so that each caption is written once for its edition.
//
// A table is written as records {k, box, text}, box 0 being the position's own caption, in
// ascending order of (k, box), which `CaptionsOrdered` checks (the form tests ask it of every
// edition's tables). The texts are UTF-8.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct TSheetCaption {
    std::int16_t K = 0;
    std::int16_t Box = 0;
    const char* Text = "";
};

template <std::size_t N> using TCaptionTable = std::array<TSheetCaption, N>;

// True when the records stand in strictly ascending order of (k, box).
constexpr bool CaptionsOrdered(std::span<const TSheetCaption> table) {
    for (std::size_t i = 1; i < table.size(); ++i) {
        const TSheetCaption& a = table[i - 1];
        const TSheetCaption& b = table[i];
        if (a.K > b.K || (a.K == b.K && a.Box >= b.Box))
            return false;
    }
    return true;
}

// A table made of pieces: the records of all of them in ascending order of (k, box). A
// record given twice stays twice, for `CaptionsOrdered` to refuse.
template <std::size_t... N>
constexpr TCaptionTable<(N + ...)> JoinedCaptions(const TCaptionTable<N>&... pieces) {
    TCaptionTable<(N + ...)> table{};
    auto at = table.begin();
    ((at = std::copy(pieces.begin(), pieces.end(), at)), ...);
    std::sort(table.begin(), table.end(), [](const TSheetCaption& x, const TSheetCaption& y) {
        return x.K < y.K || (x.K == y.K && x.Box < y.Box);
    });
    return table;
}
// The same with the last piece written out in place.
template <std::size_t N, std::size_t M>
constexpr TCaptionTable<N + M> JoinedCaptions(const TCaptionTable<N>& table, const TSheetCaption (&more)[M]) {
    return JoinedCaptions(table, std::to_array(more));
}

// An edition's table as its neighbour's with some captions worded differently. A change
// that names a position or box the neighbour has no caption for is no constant expression,
// so the table that asks for it does not compile.
template <std::size_t N>
constexpr TCaptionTable<N> RewordedCaptions(const TCaptionTable<N>& neighbour,
                                            std::span<const TSheetCaption> changes) {
    TCaptionTable<N> table = neighbour;
    for (const TSheetCaption& change : changes) {
        bool found = false;
        for (TSheetCaption& r : table)
            if (r.K == change.K && r.Box == change.Box) {
                r.Text = change.Text;
                found = true;
            }
        if (!found)
            throw "a changed caption the neighbouring edition does not have";
    }
    return table;
}
// The same with the changes written out in place.
template <std::size_t N, std::size_t M>
constexpr TCaptionTable<N> RewordedCaptions(const TCaptionTable<N>& neighbour,
                                            const TSheetCaption (&changes)[M]) {
    return RewordedCaptions(neighbour, std::span<const TSheetCaption>(changes));
}

// The captions of a block the form repeats at other positions (a row of a business, say):
// `block` written from position 0, moved to begin at position `first`.
template <std::size_t N>
constexpr TCaptionTable<N> ShiftedCaptions(const TCaptionTable<N>& block, int first) {
    TCaptionTable<N> table = block;
    for (TSheetCaption& r : table)
        r.K = static_cast<std::int16_t>(r.K + first);
    return table;
}

// An edition's table as its neighbour's with the changes of `block` (written from position 0)
// made in every block the form repeats, from position first on every step up to last.
template <std::size_t N, std::size_t M>
constexpr TCaptionTable<N> RewordedInBlocks(TCaptionTable<N> table, int first, int last, int step,
                                            const TSheetCaption (&block)[M]) {
    for (int k = first; k <= last; k += step)
        table =
            RewordedCaptions(table, std::span<const TSheetCaption>(ShiftedCaptions(std::to_array(block), k)));
    return table;
}

// The captions of consecutive positions from `first`, one text each.
template <std::size_t N>
constexpr TCaptionTable<N> RunCaptions(int first, const std::array<const char*, N>& texts) {
    TCaptionTable<N> table{};
    for (std::size_t i = 0; i < N; ++i)
        table[i] = {static_cast<std::int16_t>(first + static_cast<int>(i)), 0, texts[i]};
    return table;
}
template <std::size_t N> constexpr TCaptionTable<N> RunCaptions(int first, const char* const (&texts)[N]) {
    return RunCaptions(first, std::to_array(texts));
}

// The ten parts of an address whose country is position `first`, as every form words
// them: country, voivodeship, district, commune, street, house and flat number, town, post
// code and post office.
namespace address {
inline constexpr const char* Kraj = "Kraj";
inline constexpr const char* Wojewodztwo = "Województwo";
inline constexpr const char* Powiat = "Powiat";
inline constexpr const char* Gmina = "Gmina";
inline constexpr const char* Ulica = "Ulica";
inline constexpr const char* NrDomu = "Nr domu";
inline constexpr const char* NrLokalu = "Nr lokalu";
inline constexpr const char* Miejscowosc = "Miejscowość";
inline constexpr const char* KodPocztowy = "Kod pocztowy";
inline constexpr const char* Poczta = "Poczta";
} // namespace address
inline constexpr std::array<const char*, 10> AddressParts = {
    address::Kraj,   address::Wojewodztwo, address::Powiat,      address::Gmina,       address::Ulica,
    address::NrDomu, address::NrLokalu,    address::Miejscowosc, address::KodPocztowy, address::Poczta};
constexpr TCaptionTable<10> AddressCaptions(int first) {
    return RunCaptions(first, AddressParts);
}

// Words that forms of several families print alike under their own position numbers: the
// filer's NIP and names, the document's number and status, the tax office, the kind of
// filer, the yes and no boxes, the figures a tax return and an advance share, and the
// office's frames.
namespace common {
inline constexpr const char* Nip = "Numer Identyfikacji Podatkowej";
inline constexpr const char* NipPodatnika = "Numer Identyfikacji Podatkowej podatnika";
inline constexpr const char* NrDokumentu = "Nr dokumentu";
inline constexpr const char* NumerDokumentu = "Numer dokumentu";
inline constexpr const char* Status = "Status";
inline constexpr const char* Miesiac = "Miesiąc";
inline constexpr const char* Rok = "Rok";
inline constexpr const char* Urzad = "Urząd skarbowy, do którego adresowana jest deklaracja";
inline constexpr const char* UrzadInformacji = "Urząd skarbowy, do którego adresowana jest informacja";
inline constexpr const char* Naczelnik = "Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie";
inline constexpr const char* AktualizacjaDanych = "2. aktualizacja danych";
inline constexpr const char* NieOsobaFizyczna = "1. podatnik niebędący osobą fizyczną";
inline constexpr const char* OsobaFizyczna = "2. osoba fizyczna";
inline constexpr const char* Nazwa = "Nazwa pełna * / Nazwisko, pierwsze imię, data urodzenia **";
inline constexpr const char* NazwaLubNazwisko = "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia";
inline constexpr const char* NazwaSkroconaLubRodzice = "Nazwa skrócona * / Imię ojca, imię matki **";
inline constexpr const char* RegonLubPesel = "Numer identyfikacyjny REGON * / Numer ewidencyjny PESEL **";
inline constexpr const char* NazwaPelna = "Nazwa pełna";
inline constexpr const char* Imie = "Imię";
inline constexpr const char* Nazwisko = "Nazwisko";
inline constexpr const char* PierwszeImie = "Pierwsze imię";
inline constexpr const char* ImieOjca = "Imię ojca";
inline constexpr const char* ImieMatki = "Imię matki";
inline constexpr const char* Telefon = "Telefon";
inline constexpr const char* Tak1 = "1. tak";
inline constexpr const char* Nie2 = "2. nie";
inline constexpr const char* Nie1 = "1. nie";
inline constexpr const char* Tak2 = "2. tak";
inline constexpr const char* Dochod = "Dochód";
inline constexpr const char* Strata = "Strata";
inline constexpr const char* ZaliczkiPoprzednie = "Suma należnych zaliczek za poprzednie miesiące";
inline constexpr const char* SseM = "SSE-M";
inline constexpr const char* DataWypelnienia = "Data wypełnienia deklaracji";
inline constexpr const char* UwagiUrzedu = "Uwagi urzędu skarbowego";
inline constexpr const char* IdentyfikatorPrzyjmujacego = "Identyfikator przyjmującego formularz";
inline constexpr const char* PodpisPrzyjmujacego = "Podpis przyjmującego formularz";
inline constexpr const char* DaneIdentyfikacyjne = "Dane identyfikacyjne"; // the screens' tab of the filer
} // namespace common

// The office's three frames from position `first`, as the forms that have them word them:
// its remarks, the identifier and the signature of who received the form.
constexpr TCaptionTable<3> OfficeCaptions(int first) {
    return RunCaptions(
        first, {common::UwagiUrzedu, common::IdentyfikatorPrzyjmujacego, common::PodpisPrzyjmujacego});
}

// The headings of a form's parts: the part's mark as the form prints it ("A.", "B.1."), its
// words as the form prints them, and where an entry screen words the heading otherwise (in
// small letters, shortened) the screen's words beside them. Written in the form's order.
struct TSheetHeading {
    const char* Part = "";
    const char* Text = "";
    const char* Screen = nullptr; // the screen's words where they differ from the form's
};

template <std::size_t N> using THeadingTable = std::array<TSheetHeading, N>;

// A table of headings made of two pieces, in the order given.
template <std::size_t N, std::size_t M>
constexpr THeadingTable<N + M> JoinedHeadings(const THeadingTable<N>& first, const THeadingTable<M>& second) {
    THeadingTable<N + M> table{};
    std::copy(second.begin(), second.end(), std::copy(first.begin(), first.end(), table.begin()));
    return table;
}

// The heading of a part in a table being built; a part the table lacks is no constant
// expression, so the table asking for it does not compile.
template <std::size_t N> constexpr TSheetHeading& HeadingOf(THeadingTable<N>& table, const char* part) {
    for (TSheetHeading& h : table)
        if (std::string_view(h.Part) == part)
            return h;
    throw "a changed heading the table does not have";
}

// A part's heading as a screen words it: its mark and the screen's words.
struct ScreenHeading {
    const char* Part;
    const char* Screen;
};
// A table of headings whose screen words some parts otherwise.
template <std::size_t N, std::size_t M>
constexpr THeadingTable<N> ScreenWorded(const THeadingTable<N>& printed, const ScreenHeading (&changes)[M]) {
    THeadingTable<N> table = printed;
    for (const ScreenHeading& change : changes)
        HeadingOf(table, change.Part).Screen = change.Screen;
    return table;
}

// A table of headings as its neighbour's with some parts worded otherwise, on the form and
// on the screen.
template <std::size_t N, std::size_t M>
constexpr THeadingTable<N> RewordedHeadings(const THeadingTable<N>& neighbour,
                                            const TSheetHeading (&changes)[M]) {
    THeadingTable<N> table = neighbour;
    for (const TSheetHeading& change : changes)
        HeadingOf(table, change.Part) = change;
    return table;
}

// A table of headings read by the part's mark; a mark the table lacks is a fault of the
// description asking for it, and throws std::out_of_range naming it.
class HeadingTable {
public:
    template <std::size_t N> constexpr HeadingTable(const THeadingTable<N>& table) : records_(table) {}
    constexpr HeadingTable() = default; // no headings

    constexpr std::span<const TSheetHeading> Records() const { return records_; }

    // The heading as the form prints it, its mark first ("A. MIEJSCE SKŁADANIA DEKLARACJI").
    std::string Printed(const char* part) const;
    // The heading as the entry screen shows it: the screen's words where the table gives
    // them, else the form's.
    std::string OnScreen(const char* part) const;

private:
    const TSheetHeading& Find(const char* part) const;
    std::span<const TSheetHeading> records_;
};

// A table read by position and box.
class CaptionTable {
public:
    template <std::size_t N> constexpr CaptionTable(const TCaptionTable<N>& table) : records_(table) {}

    constexpr std::span<const TSheetCaption> Records() const { return records_; }

    // The caption of position k (box 0) or of its box `box`; a caption the table lacks is a
    // fault of the description asking for it, and throws std::out_of_range naming it.
    const char* operator()(int k, int box = 0) const;

private:
    std::span<const TSheetCaption> records_;
};
