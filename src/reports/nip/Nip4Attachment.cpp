#include "Nip4Attachment.h"

#include "Nip4Person.h"

namespace nip4 {

namespace {

constexpr double BandW = 189.97;
constexpr double BandH = 289.98;
constexpr double FooterTop = 280;

} // namespace

PageDescription AttachmentPage(const char* symbol, int pageNo) {
    PageDescription p = NewPage(symbol, {5, 5, 10, 10}, BandW, BandH);
    Sheet s{p};
    s.Footer({symbol, pageNo, 2, pageNo == 1 ? 158.0 : 0.0, FooterTop});
    return p;
}

void AttachmentSectionA(Sheet& s, const Grid& g, const char* symbol, double nipX) {
    s.Row(16.5, {Nip(g, 1, nipX).Named("FNIP").Upper()}, 16, 110);
    s.Plain(112, 6, 40, 8, symbol, 16, true);
    s.Plain(112, 14.5, 85, 6, "ZAŁĄCZNIK DO ZGŁOSZENIA NIP-1 / NIP-2", 8, true);
    s.Note(24, 4, "Formularz może być składany tylko jako załącznik do formularzy NIP-1 i NIP-2.", 7);
    s.Note(28, 7,
           "1) Należy podać Numer Identyfikacji Podatkowej podmiotu składającego zgłoszenie NIP-1 lub NIP-2, "
           "do którego dołączany jest formularz.",
           7);
    s.Head(40, "A. DANE IDENTYFIKACYJNE PODMIOTU");
    s.Note(45, 4, "* - dotyczy podmiotu niebędącego osobą fizyczną", 7);
    s.Note(49, 4, "** - dotyczy osoby fizycznej", 7);
    s.Row(68, {Memo(g, 2, 20).At(60)}, 16.5);
    s.Row(76, {Text(g, 3, 20)}, 8);
}

void AttachmentClosing(Sheet& s, const Grid& g, int pole, double dateX, double dateY) {
    s.Head(RowTop(dateY) - 5, "C. PODPIS KAŻDEJ OSOBY WSKAZANEJ W CZĘŚCI E ZGŁOSZENIA NIP-1 / NIP-2");
    s.Row(dateY, {Date(g, pole, dateX).From(15)});
    s.Row(dateY + 15, {Frame(20, g, pole + 1), Frame(107, g, pole + 2)}, 10.5);
    s.Head(RowBottom(dateY + 15), "D. ADNOTACJE URZĘDU SKARBOWEGO");
    s.Row(RowBottom(dateY + 15) + 5 + 20 - Below, {Office(15, g, pole + 3)}, 20);
}

} // namespace nip4
