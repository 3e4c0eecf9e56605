#include "NipParts.h"

namespace nipparts {

const char* CaptionOr(const CaptionTable& captions, int k, const char* words) {
    for (const TSheetCaption& r : captions.Records())
        if (r.K == k && r.Box == 0)
            return r.Text;
    return words;
}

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
