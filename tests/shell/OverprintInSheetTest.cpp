// No overprinted text leaves the paper: every current record filled with the longest value
// each of its columns holds, every page of every edition of the forms table printed on a
// canvas whose characters widen with the font, and every text drawn ends within the A4
// sheet's printable area; a too long text is printed smaller first, then cut. One sheet
// printed into a real PDF file shows an ordinary long office name whole and on the paper.

#include "core/PrintSettings.h"
#include "overprint/OverprintPage.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "records/RecordEngine.h"
#include "screens/TextLimits.h"
#include "shell/DeclarationForms.h"
#include "shell/EditionRows.h"
#include "support/DmFixture.h"
#include "support/EveryField.h"
#include "support/PdfReading.h"

#include <QPageLayout>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

// At 254 dpi, ten pixels to the millimetre; a character is twice as many pixels wide as its
// font has points (2.2 mm at 11 points, as wide as a capital W), so a smaller font is narrower.
class WideningCanvas : public PrinterCanvas {
public:
    struct Text {
        int X, Y, Right;
        QString Value;
        int Size;
    };
    std::vector<Text> Texts;

    int DpiX() const override { return 254; }
    int DpiY() const override { return 254; }
    std::optional<QPoint> UnprintableOffset() const override { return QPoint(0, 0); }
    void SetPortrait() override {}
    void BeginJob(const QString&) override {}
    void EndJob() override {}
    void AbortJob() override {}
    void SetFont(const QString&, int pointSize) override { size_ = pointSize; }
    void TextOut(int x, int y, const QString& text) override {
        Texts.push_back({x, y, x + TextWidth(text), text, size_});
    }
    int TextWidth(const QString& text) const override { return 2 * size_ * static_cast<int>(text.size()); }
    int TextHeight(const QString&) const override { return 4 * size_; }

private:
    int size_ = 11;
};

constexpr int SheetRight = 2100; // 210 mm

// A text of n characters, capitals and Polish letters.
QString Long(int n) {
    const QString pattern = QStringLiteral("WĄSKI ŚĆIEŻKA ");
    QString text;
    while (text.size() < n)
        text += pattern;
    return text.left(n);
}

// Every field of the record at the longest value its column holds: header texts at their
// column's width, other texts at the width of the table of texts, three long lines in a
// list, thirteen-digit amounts, every box set.
template <class R> void FillLongest(R& r) {
    every_field::Fill(r, [](const FieldEntry<R>& f, std::size_t held, int) -> std::optional<RecordValue> {
        switch (held) {
        case 0:
            return 99;
        case 2: {
            const int header = f.Column ? text_limits::HeaderColumn(f.Column) : 0;
            return Long(f.Kind == ValueKind::Naglowek && header > 0 ? header : text_limits::Tekst);
        }
        case 3:
            return QStringList{Long(80), Long(80), Long(80)};
        case 4:
            return QDate(2006, 12, 31);
        case 5:
            return true;
        default:
            return Currency::FromZloty(1234567890123);
        }
    });
}

class OverprintInSheetTest : public DmFixture {
protected:
    void SetUp() override {
        DmFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        PrintFontName = QStringLiteral("Arial");
        PrintFontSize = 11;
        declaration_forms::EveryCurrent([](auto& record) { FillLongest(record); });
    }
    void TearDown() override {
        records_.reset();
        DmFixture::TearDown();
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

TEST_F(OverprintInSheetTest, EveryTextOfEveryEditionEndsWithinThePrintableArea) {
    int pages = 0;
    bool shrunk = false;
    for (const FormEdition& edition : FormEditions()) {
        for (std::size_t page = 0; page < edition.PrintPages.size(); ++page) {
            WideningCanvas canvas;
            const ScopedCanvas scoped(canvas);
            edition.PrintPages[page]();
            ++pages;
            for (const WideningCanvas::Text& t : canvas.Texts) {
                EXPECT_TRUE(t.X >= 0 && t.Right <= SheetRight)
                    << edition.Title().toStdString() << " page " << page + 1 << ": \""
                    << t.Value.toStdString() << "\" from " << t.X << " to " << t.Right;
                EXPECT_GE(t.Size, 6) << edition.Title().toStdString();
                shrunk = shrunk || t.Size < PrintFontSize;
            }
        }
    }
    EXPECT_GT(pages, 60);
    EXPECT_TRUE(shrunk); // some texts needed a smaller font
}

// Printed for real: the office of NIP-1 position 5 comes out whole, in a smaller font, on
// the sheet.
TEST_F(OverprintInSheetTest, ALongOfficeNameIsPrintedWholeOnThePaper) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    QPrinter& printer = CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    // Every NIP-1 edition's office; the rows are visited as any row, so only a record whose
    // position 5 is a text is given it.
    const QString office = QStringLiteral("Naczelnik Urzędu Skarbowego Warszawa-Śródmieście");
    int rows = 0;
    declaration_forms::RowsOfKind(::Kind::Nip1, [&](const auto& row) {
        if constexpr (requires { (*row.Current)->P5 = office; }) {
            (*row.Current)->P5 = office;
            ++rows;
        }
    });
    int printed = 0;
    for (const FormEdition& edition : FormEditions()) {
        if (edition.Kind != ::Kind::Nip1 || edition.PrintPages.empty())
            continue;
        const QString pdf = dir.filePath(QStringLiteral("nip1-%1.pdf").arg(++printed));
        printer.setOutputFileName(pdf);
        edition.PrintPages.front()();
        bool whole = false;
        for (const pdf_reading::Word& w : pdf_reading::WordsOf(pdf)) {
            EXPECT_LE(w.Right, 205.0) << edition.Title().toStdString() << ": " << w.Text.toStdString();
            whole = whole || w.Text == QStringLiteral("WARSZAWA-ŚRÓDMIEŚCIE");
        }
        EXPECT_TRUE(whole) << edition.Title().toStdString();
    }
    EXPECT_EQ(printed, rows);
}

} // namespace
