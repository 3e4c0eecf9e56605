#include "CutNotice.h"

#include "controls/TextCutMessage.h"
#include "core/DataModule.h"
#include "core/Messages.h"
#include "reports/CutValues.h"

#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <utility>

namespace {

// The pages drawn once, as the preview draws them (its printer's resolution, fonts and
// page), into a file thrown away, with every value they cut noted.
std::vector<CutPosition> DrawnCuts(const ReportPages& pages) {
    QTemporaryFile file;
    if (!file.open())
        return {};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file.fileName());
    const CutValues noted;
    PrintPages(QString(), pages, printer);
    std::vector<CutPosition> cuts;
    for (const CutValue& cut : noted.Values())
        cuts.push_back({cut.Pole, cut.Shown, cut.All});
    return cuts;
}

ReportPageCutsFunction reportPageCuts = DrawnCuts;

} // namespace

QString CutNoticeText(std::vector<CutPosition> cuts) {
    std::stable_sort(cuts.begin(), cuts.end(), [](const CutPosition& a, const CutPosition& b) {
        return a.Position != b.Position ? a.Position < b.Position : a.Shown < b.Shown;
    });
    QString text;
    for (std::size_t i = 0; i < cuts.size(); ++i)
        if (i == 0 || cuts[i].Position != cuts[i - 1].Position)
            text += PozycjaLine(cuts[i].Position, TextCutMessage(cuts[i].Shown));
    text.chop(text.endsWith(QLatin1Char('\n')) ? 1 : 0);
    return text;
}

void TellCuts(const std::vector<CutPosition>& cuts) {
    const QString text = CutNoticeText(cuts);
    if (!text.isEmpty())
        DM->ShowWarning(text);
}

std::vector<CutPosition> OverprintCuts(std::span<const PagePrint> pages) {
    std::vector<CutPosition> cuts;
    for (const PrintCut& cut : ReckonCuts([pages] {
             for (const PagePrint page : pages)
                 page();
         }))
        cuts.push_back({cut.Position, cut.Shown, cut.Total});
    return cuts;
}

std::vector<CutPosition> ReportPageCuts(const ReportPages& pages) {
    return reportPageCuts ? reportPageCuts(pages) : std::vector<CutPosition>{};
}

ReportPageCutsFunction SetReportPageCuts(ReportPageCutsFunction function) {
    return std::exchange(reportPageCuts, std::move(function));
}
