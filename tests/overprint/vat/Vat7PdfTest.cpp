// A filled VAT-7 of edition 9 printed through the real printer into PDF files, one per
// page, and read back with pdftotext: each sampled value lies at its place on the sheet
// (within half a millimetre), whatever the printer's unprintable margin, and Polish
// capitals survive.

#include "../RecordingCanvas.h"
#include "core/PrintSettings.h"
#include "overprint/vat/FVat7_9Druk.h"
#include "overprint/vat/FVat7_9Wsp.h"
#include "records/CurrentRecords.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct Word {
    QString Text;
    double Left, Top, Right, Bottom; // mm from the top-left corner of the sheet
};

// The words of a PDF page with their boxes, by pdftotext -bbox.
std::vector<Word> WordsOf(const QString& pdf) {
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    run.waitForFinished(30000);
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    constexpr double MmPerPoint = 25.4 / 72;
    std::vector<Word> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html))
        words.push_back({QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(),
                         m.captured(1).toDouble() * MmPerPoint, m.captured(2).toDouble() * MmPerPoint,
                         m.captured(3).toDouble() * MmPerPoint, m.captured(4).toDouble() * MmPerPoint});
    return words;
}

class Vat7PdfTest : public DmFixture {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        DmFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        PrintFontName = QStringLiteral("Arial");
        PrintFontSize = 11;
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // A printable area that does not begin at the corner of the sheet.
        printer.setPageMargins(QMarginsF(6, 9, 6, 6), QPageLayout::Millimeter);
    }
    void TearDown() override {
        records_.reset();
        DmFixture::TearDown();
    }

    QString PdfPath(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    std::vector<Word> PrintToPdf(void (*page)(), const char* name) {
        const QString pdf = PdfPath(name);
        CurrentPrinter().setOutputFileName(pdf);
        page();
        EXPECT_TRUE(QFile::exists(pdf));
        return WordsOf(pdf);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<CurrentRecords> records_;
};

struct Expected {
    QString Text;
    double X, Y;
    bool EndsAtX = false; // amounts end at their X
};

void ExpectAt(const std::vector<Word>& words, const Expected& e) {
    constexpr double Tolerance = 0.5;
    const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) {
        return w.Text == e.Text && std::abs((e.EndsAtX ? w.Right : w.Left) - e.X) <= Tolerance &&
               std::abs(w.Top - e.Y) <= Tolerance;
    });
    if (found != words.end())
        return;
    std::ostringstream near;
    for (const Word& w : words)
        if (w.Text == e.Text)
            near << ' ' << w.Left << '-' << w.Right << '/' << w.Top;
    ADD_FAILURE() << e.Text.toStdString() << " not at " << e.X << "/" << e.Y << "; found at:" << near.str();
}

TEST_F(Vat7PdfTest, ValuesLieAtTheirPlacesOnTheSheet) {
    TVat7_9& r = *CurrentVat7_9;
    r.P1 = QStringLiteral("526-000-12-46");
    r.Rok = 2006;
    r.Mies = 11;
    r.P6 = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
    r.P9 = QStringLiteral("Zakład Usług Różnych sp. z o.o.");
    r.P19 = QStringLiteral("Łódź");
    r.P7_2 = true;
    r.SetValue(20, Currency::FromZloty(1234567));
    r.SetValue(33, Currency::FromZloty(808));
    r.SetValue(43, Currency::FromZloty(4321));
    r.P66 = QStringLiteral("Michał");
    r.P70 = QDate(2006, 12, 20);

    const std::vector<Word> page1 = PrintToPdf(&PrintVat7_9Page1, "page1.pdf");
    for (const Expected& e : {
             Expected{QStringLiteral("5"), 17, 16.5},
             Expected{QStringLiteral("6"), 17 + 12 * 69.0 / 13, 16.5}, // the 13th cell
             Expected{QStringLiteral("1"), 71, 34.5},
             Expected{QStringLiteral("6"), 92 + 15.75, 34.5},
             Expected{QStringLiteral("URZĄD"), 20, 59.5},
             Expected{QStringLiteral("X"), 170, 60},
             Expected{QStringLiteral("ZAKŁAD"), 20, 93.5},
             Expected{QStringLiteral("ŁÓDŹ"), 129, 127.5},
             Expected{QStringLiteral("567"), 147, 152, true},
             Expected{QStringLiteral("808"), 198, 228.5, true},
         })
        ExpectAt(page1, e);
    // The rest of the office's name, after the first word, in capitals with its Polish letters.
    EXPECT_TRUE(std::any_of(page1.begin(), page1.end(), [](const Word& w) {
        return w.Text == QStringLiteral("ŁÓDŹ-BAŁUTY") && std::abs(w.Top - 59.5) <= 0.5;
    }));

    const std::vector<Word> page2 = PrintToPdf(&PrintVat7_9Page2, "page2.pdf");
    for (const Expected& e : {
             Expected{QStringLiteral("321"), 196, 41.5, true},
             Expected{QStringLiteral("MICHAŁ"), 18, 230},
             Expected{QStringLiteral("2"), 89, 238.5},
             Expected{QStringLiteral("6"), 89 + 41, 238.5},
         })
        ExpectAt(page2, e);
}

// A page that fails half-way sends nothing: the file it was writing is gone.
TEST_F(Vat7PdfTest, AFailedPageLeavesNoFile) {
    using P = PrintItems<TVat7_9>;
    constexpr PrintItem<TVat7_9> items[] = {P::Text(6, &TVat7_9::P6), P::Text(79, &TVat7_9::P6)};
    CurrentVat7_9->P6 = QStringLiteral("Urząd Skarbowy w Tarnowie");
    const QString pdf = PdfPath("failed.pdf");
    CurrentPrinter().setOutputFileName(pdf);
    EXPECT_THROW(PrintPage<TVat7_9>(*CurrentVat7_9, {::Kind::Vat7, 1}, Vat7_9Wsp, items), std::out_of_range);
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
