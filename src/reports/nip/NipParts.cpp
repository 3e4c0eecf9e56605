/*
 * Builds the square cell that shows one character of a code.
 */
#include "NipParts.h"

namespace nipparts {

// Position 7, box 2 gives the cell F7_2, filled from member P7_2.
PageComponent CodeCell(int pole, int box, double x, double y, double side) {
    PageComponent c = page::Cell(x, y, side, side, QString());
    c.Named(QStringLiteral("F%1_%2").arg(pole).arg(box))
        .Font(6)
        .CellAligned(THAlignment::haCenter, TVAlignment::vaCenter)
        .Converted(Conversion::AsStored)
        .KeepFont();
    c.From = Source::Member;
    c.Member = QStringLiteral("P%1_%2").arg(pole).arg(box);
    return c;
}

} // namespace nipparts
