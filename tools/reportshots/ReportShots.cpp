// Pictures of the report pages for the documentation: every page of every form built, each
// over a sample declaration, shaded, drawn at 150 dpi and saved as a
// PNG. The samples' records compute their amounts by their own rules, reading the earlier
// months from the database given (an empty one: scripts/reportshots.sh makes it).
//
// Usage: ewidar_reportshots DATABASE OUTPUT_FOLDER

#include "Cit2Sample.h"
#include "Ift1Sample.h"
#include "NipSample.h"
#include "PccSample.h"
#include "Pit4Sample.h"
#include "Pit5LSample.h"
#include "Pit5Sample.h"
#include "Pit8ASample.h"
#include "Vat7Sample.h"
#include "VatRSample.h"
#include "VatUESample.h"
#include "core/DataModule.h"
#include "core/PrintSettings.h"
#include "records/CurrentNip.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "records/CurrentVat.h"
#include "records/cit/TCit2.h"
#include "records/ift/TIft1.h"
#include "records/nip/TNip1.h"
#include "records/nip/TNip1A.h"
#include "records/nip/TNip1_4.h"
#include "records/nip/TNip2.h"
#include "records/nip/TNip2A.h"
#include "records/nip/TNip2A_4.h"
#include "records/nip/TNip2_4.h"
#include "records/nip/TNip3.h"
#include "records/nip/TNip3_4.h"
#include "records/nip/TNipB.h"
#include "records/nip/TNipB_4.h"
#include "records/nip/TNipC.h"
#include "records/nip/TNipC_4.h"
#include "records/nip/TNipD.h"
#include "records/nip/TNipD_4.h"
#include "records/pit/TPit4.h"
#include "records/pit/TPit4_16.h"
#include "records/pit/TPit4_17.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"
#include "reports/nip/NipEdition3Pages.h"
#include "reports/nip/NipEdition4Pages.h"
#include "reports/pcc/PccPages.h"
#include "reports/pit/Pit4Pages.h"
#include "reports/pit/Pit5LPages.h"
#include "reports/pit/Pit5Pages.h"
#include "reports/pit/Pit8APages.h"
#include "reports/vat/Vat7Pages.h"
#include "reports/vat/VatRPages.h"
#include "reports/vat/VatUEPages.h"
#include "sheets/nip/FNip1ACaptions.h"
#include "sheets/nip/FNip1Captions.h"
#include "sheets/nip/FNip1_4Captions.h"
#include "sheets/nip/FNip2ACaptions.h"
#include "sheets/nip/FNip2A_4Captions.h"
#include "sheets/nip/FNip2Captions.h"
#include "sheets/nip/FNip2_4Captions.h"
#include "sheets/nip/FNip3Captions.h"
#include "sheets/nip/FNip3_4Captions.h"
#include "sheets/nip/FNipBCaptions.h"
#include "sheets/nip/FNipB_4Captions.h"
#include "sheets/nip/FNipCCaptions.h"
#include "sheets/nip/FNipC_4Captions.h"
#include "sheets/nip/FNipDCaptions.h"
#include "sheets/nip/FNipD_4Captions.h"
#include "sheets/pit/FPit4_17Captions.h"
#include "sheets/pit/FPit5L_1Captions.h"
#include "sheets/pit/FPit5_15Captions.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace {

// Draws one page into a fresh image and writes it out, answering false only when the image could
// not be saved. Image, painter and canvas are new for each page, so nothing drawn for one form can
// show through on the next.
bool Save(TQuickRep& report, const QString& file) {
    constexpr double dpi = 150;
    // PNG keeps its resolution per metre and an inch is 0.0254 m, so 150 / 0.0254 = 5905.5 is
    // rounded to 5906.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    // The paper size is taken as millimetres: divided by 25.4 it gives inches, times 150 pixels,
    // with the fraction cut off. A width of 210, for example, would give 1240.16 and so 1240
    // pixels.
    QImage image(static_cast<int>(TQuickRep::PaperWidth * dpi / 25.4),
                 static_cast<int>(TQuickRep::PaperHeight * dpi / 25.4), QImage::Format_RGB32);
    // The resolution is set before the painter opens on the image, because Qt turns font sizes
    // given in points into pixels by the resolution of the device.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds undefined pixels, so without this fill the parts of the page that the
    // report leaves blank would come out as garbage.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PainterCanvas canvas(painter);
    report.PrintPage(canvas);
    // Drawing has to be finished before the image is read for saving; the painter would otherwise
    // stay active on it until the function returns.
    painter.end();
    // With no format named, Qt chooses it from the file's suffix, so the ".png" that main puts on
    // the name decides what is written.
    return image.save(file);
}

} // namespace

// Runs in a fixed order: platform, connection, records, samples, pages, pictures. Answers 0 when
// every page was written, 1 at the first page that could not be saved and 2 for a wrong number of
// arguments.
int main(int argc, char** argv) {
    // The platform plugin is loaded when QApplication is constructed, so the choice must be made
    // before it. The offscreen one needs no display; a platform already set in the environment is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication takes argc by reference and removes the options Qt itself knows, such as
    // -platform, so the arguments are counted only after this line.
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ewidar_reportshots DATABASE OUTPUT_FOLDER\n");
        return 2;
    }
    TDM dm;
    // The global pointer leads to a local object, so it is valid only while main runs; both
    // returns that follow set it back to null first.
    DM = &dm;
    dm.Connect(QString::fromLocal8Bit(argv[1]), QStringLiteral("SYSDBA"), QString());
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // Stands after the connection and before the fills, which dereference the Current... pointers
    // that nothing else in main sets. Being declared after dm, it is also destroyed before dm.
    CurrentRecords records;
    // A global switch, set once before any page is drawn so that it holds for the whole run.
    PrintShading = true;
    // Each fill clears its record and writes the sample in place. The pages built below are given
    // the same Current... pointers, so a form added to the table needs its fill here too.
    FillVat7_9Sample(*CurrentVat7_9);
    FillVatUESample(*CurrentVatUE);
    FillVatRSample(*CurrentVatR);
    FillVatRUESample(*CurrentVatRUE);
    FillVatZSample(*CurrentVatZ_4);
    // Both sheets go through the same function; the 1 is the sheet number it stores in P6.
    FillVatUEASample(*CurrentVatUEA, 1);
    FillVatUEASample(*CurrentVatUEB, 1);
    FillCit2Sample(*CurrentCit2);
    FillIft1Sample(*CurrentIft1);
    FillPcc1Sample(*CurrentPcc1);
    FillPcc2Sample(*CurrentPCC2);
    // This fill ends in Recalc, which reads the earlier months from the database, so the
    // connection must already be open.
    FillPit5_15Sample(*CurrentPit5_15);
    FillPit8ASample(*CurrentPit8A);
    FillPit11Sample(*CurrentPit11);
    FillPit13Sample(*CurrentPit13);
    // The year goes with the edition: 2006 for the newest record, 2005 for the one before and 2004
    // for the one without a suffix. The PIT-4 fills below follow the same pattern.
    FillPit5LSample(*CurrentPit5L_3, 2006);
    FillPit5LSample(*CurrentPit5L_2, 2005);
    FillPit5LSample(*CurrentPit5L, 2004);
    FillPit4Sample(*CurrentPit4_17, 2006);
    FillPit4Sample(*CurrentPit4_16, 2005);
    FillPit4Sample(*CurrentPit4, 2004);
    FillNipSample(*CurrentNip1_4);
    FillNipSample(*CurrentNip2_4);
    FillNipSample(*CurrentNip3_4);
    FillNipSample(*CurrentNip2A_4);
    FillNipSample(*CurrentNipB_4);
    FillNipSample(*CurrentNipC_4);
    FillNipSample(*CurrentNipD_4);
    // The edition 3 records are filled with the captions table of their own sheet as a second
    // argument, which the edition 4 records above do without.
    FillNipSample(*CurrentNip1, Nip1Captions);
    FillNipSample(*CurrentNip2, Nip2Captions);
    FillNipSample(*CurrentNip3, Nip3Captions);
    FillNipSample(*CurrentNip1A, Nip1ACaptions);
    FillNipSample(*CurrentNip2A, Nip2ACaptions);
    FillNipSample(*CurrentNipB, NipBCaptions);
    FillNipSample(*CurrentNipC, NipCCaptions);
    FillNipSample(*CurrentNipD, NipDCaptions);
    // One row for each form: the start of its file names and its pages, all built before the first
    // is drawn. The template arguments name the address of the record's global pointer and the
    // sheet class, which must belong to the same form and edition. Names must differ, or a later
    // form would overwrite the pictures of an earlier one.
    const struct {
        const char* Name;
        ReportPages Pages;
    } forms[] = {{"vat7-9", Vat7Preview<&CurrentVat7_9, Vat7_9Sheet>()},
                 {"vatue", VatUEPreview<&CurrentVatUE, VatUE_1Sheet>()},
                 {"vatuea", VatUESheetPreview<Kind::VatUEA, &CurrentVatUEA, VatUEA_1Sheet>()},
                 {"vatueb", VatUESheetPreview<Kind::VatUEB, &CurrentVatUEB, VatUEB_1Sheet>()},
                 {"vatr", VatRPreview<&CurrentVatR, VatR_7Sheet>()},
                 {"vatrue", VatRUEPreview<&CurrentVatRUE, VatRUE_1Sheet>()},
                 {"vatz", VatZPreview<&CurrentVatZ_4, VatZ_4Sheet>()},
                 {"pit5-15", Pit5Preview<&CurrentPit5_15, Pit5_15Sheet>()},
                 {"pit8a", Pit8APreview<&CurrentPit8A, Pit8A_11Sheet>()},
                 {"pit11", Pit8APreview<&CurrentPit11, Pit11_12Sheet>()},
                 {"pit13", Pit8APreview<&CurrentPit13, Pit13_10Sheet>()},
                 {"cit2-16", Cit2Preview<&CurrentCit2, Cit2_16Sheet>()},
                 {"ift1", Ift1Preview<&CurrentIft1, Ift1_5Sheet>()},
                 {"pcc1", Pcc1Preview<&CurrentPcc1, Pcc1_3Sheet>()},
                 {"pcc2", Pcc2Preview<&CurrentPCC2, Pcc2_1Sheet>()},
                 {"pit5l-3", Pit5LPreview<&CurrentPit5L_3, Pit5L_3Sheet>()},
                 {"pit5l-2", Pit5LPreview<&CurrentPit5L_2, Pit5L_2Sheet>()},
                 {"pit5l-1", Pit5LPreview<&CurrentPit5L, Pit5L_1Sheet>()},
                 {"pit4-17", Pit4Preview<&CurrentPit4_17, Pit4_17Sheet>()},
                 {"pit4-16", Pit4Preview<&CurrentPit4_16, Pit4_16Sheet>()},
                 {"pit4-15", Pit4Preview<&CurrentPit4, Pit4_15Sheet>()},
                 {"nip1-4", Nip1_4Pages::Preview<&CurrentNip1_4, Nip1_4Sheet>()},
                 {"nip2-4", Nip2_4Pages::Preview<&CurrentNip2_4, Nip2_4Sheet>()},
                 {"nip3-4", Nip3_4Pages::Preview<&CurrentNip3_4, Nip3_4Sheet>()},
                 {"nip2a-4", Nip2A_4Pages::Preview<&CurrentNip2A_4, Nip2A_4Sheet>()},
                 {"nipb-4", NipB_4Pages::Preview<&CurrentNipB_4, NipB_4Sheet>()},
                 {"nipc-4", NipC_4Pages::Preview<&CurrentNipC_4, NipC_4Sheet>()},
                 {"nipd-4", NipD_4Pages::Preview<&CurrentNipD_4, NipD_4Sheet>()},
                 {"nip1-3", Nip1_3Pages::Preview<&CurrentNip1, Nip1Sheet>()},
                 {"nip2-3", Nip2_3Pages::Preview<&CurrentNip2, Nip2Sheet>()},
                 {"nip3-3", Nip3_3Pages::Preview<&CurrentNip3, Nip3Sheet>()},
                 {"nip1a", Nip1A_3Pages::Preview<&CurrentNip1A, Nip1ASheet>()},
                 {"nip2a-3", Nip2A_3Pages::Preview<&CurrentNip2A, Nip2ASheet>()},
                 {"nipb-3", NipB_3Pages::Preview<&CurrentNipB, NipBSheet>()},
                 {"nipc-3", NipC_3Pages::Preview<&CurrentNipC, NipCSheet>()},
                 {"nipd-3", NipD_3Pages::Preview<&CurrentNipD, NipDSheet>()}};
    for (const auto& form : forms)
        for (std::size_t i = 0; i < form.Pages.size(); ++i) {
            // Pages count from 1 in the file names, so index 0 of "vat7-9" becomes
            // "vat7-9-page1.png" in the output folder.
            const QString file =
                out.filePath(QStringLiteral("%1-page%2.png").arg(QLatin1String(form.Name)).arg(i + 1));
            // QImage does not create folders, so a missing output folder fails here on the first
            // page. The run stops at once, and pictures already written stay.
            if (!Save(form.Pages[i]->Report, file)) {
                std::fprintf(stderr, "ewidar_reportshots: cannot write %s\n", qPrintable(file));
                DM = nullptr;
                return 1;
            }
            // Only the paths of saved pictures go to standard output, while errors go to stderr,
            // so a script can read the output as a list of files.
            std::printf("%s\n", qPrintable(file));
        }
    // Cleared before the locals are destroyed, so the global never points at a dead object, even
    // while the records are being torn down.
    DM = nullptr;
    return 0;
}
