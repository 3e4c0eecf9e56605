/*
 * Turns values cut in printing into one warning text, a line for each position and kind of cut.
 * The cuts come from drawing the report pages into a temporary PDF through a replaceable function,
 * or from running overprint pages under ReckonCuts. TellCuts joins two such lists, has the text
 * made and shows it through DM, which must therefore exist by then if there is anything to tell.
 */
#include "CutNotice.h"

#include "controls/TextCutMessage.h"
#include "core/DataModule.h"
#include "core/Messages.h"

#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// The pages drawn once, as the preview draws them (its printer's resolution, fonts and
// page), into a file thrown away, with every value they cut noted.
std::vector<CutValue> DrawnCuts(const ReportPages& pages) {
    QTemporaryFile file;
    // Without a temporary file nothing is drawn, and the empty answer reads the same as no cuts.
    if (!file.open())
        return {};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file.fileName());
    // Must exist before the pages are drawn and be read after, since PrintPages is not handed it.
    const CutValues noted;
    PrintPages(QString(), pages, printer);
    return noted.Values();
}

ReportPageCutsFunction reportPageCuts = DrawnCuts;

// "poza obszarem wydruku drukarki - ustaw margines górny strony 1 na co najmniej 6 mm": the
// margins of the print dialog's "Marginesy" that bring the value onto the paper.
QString OutsideMessage(const CutValue& v) {
    const QString page = QStringLiteral(" strony %1").arg(v.Page);
    const auto atLeast = [](int mm) { return QStringLiteral(" na co najmniej %1 mm").arg(mm); };
    QString set;
    if (v.MarginLeft && v.MarginTop)
        set = QStringLiteral("marginesy") + page + QStringLiteral(": lewy") + atLeast(*v.MarginLeft) +
              QStringLiteral(", górny") + atLeast(*v.MarginTop);
    else if (v.MarginLeft)
        set = QStringLiteral("margines lewy") + page + atLeast(*v.MarginLeft);
    else
        set = QStringLiteral("margines górny") + page + atLeast(v.MarginTop.value_or(0));
    return QStringLiteral("poza obszarem wydruku drukarki - ustaw ") + set;
}

} // namespace

QString CutNoticeText(std::vector<CutValue> cuts) {
    // Brings equal positions and kinds together, as the loop below compares neighbours only. Text
    // cuts precede outside ones, and the least Shown leads its group and is the one told; full
    // ties keep their given order.
    std::stable_sort(cuts.begin(), cuts.end(), [](const CutValue& a, const CutValue& b) {
        return std::tuple(a.Position, a.Outside(), a.Shown) < std::tuple(b.Position, b.Outside(), b.Shown);
    });
    QString text;
    for (std::size_t i = 0; i < cuts.size(); ++i)
        if (i == 0 || cuts[i].Position != cuts[i - 1].Position || cuts[i].Outside() != cuts[i - 1].Outside())
            text += PozycjaLine(cuts[i].Position,
                                cuts[i].Outside() ? OutsideMessage(cuts[i]) : TextCutMessage(cuts[i].Shown))
                        .Text;
    text.chop(text.endsWith(QLatin1Char('\n')) ? 1 : 0);
    return text;
}

void TellCuts(std::vector<CutValue> cuts, const std::vector<CutValue>& taken) {
    cuts.insert(cuts.end(), taken.begin(), taken.end());
    const QString text = CutNoticeText(std::move(cuts));
    if (!text.isEmpty())
        DM->ShowWarning(text);
}

std::vector<CutValue> OverprintCuts(std::span<const PagePrint> pages) {
    return ReckonCuts([pages] {
        for (const PagePrint page : pages)
            page();
    });
}

std::vector<CutValue> ReportPageCuts(const ReportPages& pages) {
    // An empty function switches the drawing off and gives no cuts.
    return reportPageCuts ? reportPageCuts(pages) : std::vector<CutValue>{};
}

// Returns the function replaced, so that a caller can put it back later.
ReportPageCutsFunction SetReportPageCuts(ReportPageCutsFunction function) {
    return std::exchange(reportPageCuts, std::move(function));
}
