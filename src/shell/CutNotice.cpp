#include "CutNotice.h"

#include "controls/TextCutMessage.h"
#include "core/DataModule.h"
#include "core/Messages.h"

#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <utility>

namespace {

// The pages drawn once, as the preview draws them (its printer's resolution, fonts and
// page), into a file thrown away, with every value they cut noted.
std::vector<CutValue> DrawnCuts(const ReportPages& pages) {
    QTemporaryFile file;
    if (!file.open())
        return {};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file.fileName());
    const CutValues noted;
    PrintPages(QString(), pages, printer);
    return noted.Values();
}

ReportPageCutsFunction reportPageCuts = DrawnCuts;

} // namespace

QString CutNoticeText(std::vector<CutValue> cuts) {
    std::stable_sort(cuts.begin(), cuts.end(), [](const CutValue& a, const CutValue& b) {
        return a.Position != b.Position ? a.Position < b.Position : a.Shown < b.Shown;
    });
    QString text;
    for (std::size_t i = 0; i < cuts.size(); ++i)
        if (i == 0 || cuts[i].Position != cuts[i - 1].Position)
            text += PozycjaLine(cuts[i].Position, TextCutMessage(cuts[i].Shown)).Text;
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
    return reportPageCuts ? reportPageCuts(pages) : std::vector<CutValue>{};
}

ReportPageCutsFunction SetReportPageCuts(ReportPageCutsFunction function) {
    return std::exchange(reportPageCuts, std::move(function));
}
