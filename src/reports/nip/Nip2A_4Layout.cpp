#include "Nip4Attachment.h"
#include "NipEdition4Pages.h"

namespace {

using namespace nip4;

// One internal unit from its first position k: the reason squares on the line y, then
// name, short name, NIP and REGON, then the seat's address; dx: the page's shift of the
// form's columns against page 1; `unit` is the unit's section ("B.1").
void Unit(BoundSheet& s, int k, double y, double dx, const char* unit) {
    const auto at = [dx](double x) { return x + dx; };
    const auto head = [&](const char* rest) {
        return s.Words.Heading((QByteArray(unit) + rest).constData());
    };
    s.HeadAt(y - 9, head("."));
    FramedSquares(s, y, at(20), k, {at(25), at(91.5), at(152)});
    s.SubHeadAt(y + 4.5, head(".1."));
    s.NoteAt(y + 9, 3.5, s.Words.Fixed("names"));
    s.Line(y + 16.5, {Text(k + 1, at(20))});
    s.Line(y + 25, {Text(k + 2, at(20))});
    s.Line(y + 33.5, {Cells(k + 3, 10, at(34)), Cells(k + 4, 15, at(122)).From(at(100))});
    s.SubHeadAt(y + 38, head(".2."));
    s.AddressAt(k + 5,
                {at(20), at(59), at(140.5), at(20), at(68), at(162), at(182), at(20), at(99), at(129.5)},
                {y + 50.5, y + 59, y + 67.5});
}

PageDescription Page1(const LabelledForm& f) {
    return f.Page(1, 156, [](BoundSheet& s) {
        s.Line(s.SheetY(1), {Nip(1).Named("FNIP").Stored()}, 16, 110);
        s.PlainAt(112, 6, 30, 8, s.Words.Fixed("symbol"), 16, true);
        s.PlainAt(112, 14.5, 88, 6, s.Words.Fixed("attachment"), 9, true);
        // Part B's heading stands under the title, without its mark.
        s.PlainAt(15, 24, 180, 5, s.Words.Heading("B.").mid(3), 10, true);
        s.NoteAt(30, 4, s.Words.Fixed("only"), 7);
        s.NoteAt(34, 7, s.Words.Fixed("nip.note"), 7);
        s.HeadAt(54, s.Words.Heading("A."));
        s.NoteAt(59, 3.5, s.Words.Fixed("names"));
        s.Line(67.5, {Text(2)});
        s.Line(s.SheetY(3), {Text(3), Cells(4, 9).Stored()});
        Unit(s, 5, 102, 0, "B.1");
        s.Page.Find(QStringLiteral("F8"))->Conv = Conversion::AsStored;
        s.Page.Find(QStringLiteral("F9"))->Conv = Conversion::AsStored;
        Unit(s, 20, 187, 0, "B.2");
    });
}

PageDescription Page2(const LabelledForm& f) {
    return f.Page(2, 6.61, [](BoundSheet& s) {
        Unit(s, 35, 26, -2, "B.3");
        Unit(s, 50, 111, -2, "B.4");
        s.Rename("F63", "f63");
        ClosingSections(s, 65, 183, 213, 13);
        s.Page.Components.back().Name = QStringLiteral("F77");
    });
}

} // namespace

PageDescription Nip2A_4Page(const NipSheet& d, int pageNo) {
    return PageNo(pageNo, LabelledForm{Bound(d), d.Version, 2, 282, {5, 5, 10, 10}, 190}, Page1, Page2);
}
