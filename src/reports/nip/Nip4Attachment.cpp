#include "Nip4Attachment.h"

#include "Nip4Person.h"

namespace nip4 {

namespace {

constexpr double BandW = 189.97;
constexpr double BandH = 289.98;
constexpr double FooterTop = 280;

} // namespace

PageDescription AttachmentPage(int pageNo, const sheet::SheetBinding& sheet,
                               const std::function<void(BoundSheet&)>& draw) {
    PageDescription p = SymbolPage(sheet, {5, 5, 10, 10}, BandW, BandH);
    BoundSheet s{p, sheet};
    SymbolFooter(s, pageNo, 2, pageNo == 1 ? 158.0 : 0.0, FooterTop);
    draw(s);
    return p;
}

void AttachmentSectionA(BoundSheet& s, double nipX) {
    s.Line(16.5, {Nip(1, nipX).Named("FNIP").Upper()}, 16, 110);
    s.PlainAt(112, 6, 40, 8, s.Words.Fixed("symbol"), 16, true);
    s.PlainAt(112, 14.5, 85, 6, s.Words.Fixed("attachment"), 8, true);
    s.NoteAt(24, 4, s.Words.Fixed("only"), 7);
    s.NoteAt(28, 7, s.Words.Fixed("nip.note"), 7);
    s.HeadAt(40, s.Words.Heading("A."));
    s.NoteAt(45, 4, s.Words.Fixed("legal"), 7);
    s.NoteAt(49, 4, s.Words.Fixed("natural"), 7);
    s.Line(68, {Memo(2, 20).At(60)}, 16.5);
    s.Line(76, {Text(3, 20)}, 8);
}

void AttachmentClosing(BoundSheet& s, int pole, double dateX, double dateY) {
    s.HeadAt(RowTop(dateY) - 5, s.Words.Heading("C."));
    s.Line(dateY, {Date(pole, dateX).From(15)});
    s.Line(dateY + 15, {Frame(20, pole + 1), Frame(107, pole + 2)}, 10.5);
    s.HeadAt(RowBottom(dateY + 15), s.Words.Heading("D."));
    s.Line(RowBottom(dateY + 15) + 5 + 20 - Below, {Office(15, pole + 3)}, 20);
}

} // namespace nip4
