// Pictures of the report pages for the documentation: every page of VAT-7 edition 9 and of
// PIT-5 edition 15, each over a sample declaration, shaded, drawn at 150 dpi and saved as a
// PNG.
//
// Usage: ewidar_reportshots OUTPUT_FOLDER

#include "Pit5Sample.h"
#include "Vat7Sample.h"
#include "core/PrintSettings.h"
#include "records/CurrentRecords.h"
#include "reports/pit/Pit5Pages.h"
#include "reports/vat/Vat7Pages.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace {

bool Save(TQuickRep& report, const QString& file) {
    constexpr double dpi = 150;
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    QImage image(static_cast<int>(TQuickRep::PaperWidth * dpi / 25.4),
                 static_cast<int>(TQuickRep::PaperHeight * dpi / 25.4), QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PainterCanvas canvas(painter);
    report.PrintPage(canvas);
    painter.end();
    return image.save(file);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ewidar_reportshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    CurrentRecords records;
    PrintShading = true;
    FillVat7_9Sample(*CurrentVat7_9);
    FillPit5_15Sample(*CurrentPit5_15);
    const struct {
        const char* Name;
        ReportPages Pages;
    } forms[] = {{"vat7-9", Vat7_9Pages()}, {"pit5-15", Pit5_15Pages()}};
    for (const auto& form : forms)
        for (std::size_t i = 0; i < form.Pages.size(); ++i) {
            const QString file =
                out.filePath(QStringLiteral("%1-page%2.png").arg(QLatin1String(form.Name)).arg(i + 1));
            if (!Save(form.Pages[i]->Report, file)) {
                std::fprintf(stderr, "ewidar_reportshots: cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("%s\n", qPrintable(file));
        }
    return 0;
}
