// What each edition's sheet, entry screen and report pages say of each position, held to a
// reviewed record of that edition kept with the tests: tests/fixtures/forms/<edition>.txt,
// one line for each point of the sheet's coordinate table ("28 point 105.0 62.5"), each
// caption and box label of the sheet's caption table ("28 box 2 sheet: 2. ..."), each one
// the entry screen shows ("28 box 2 screen: ...") and each one a report page draws, with its
// page, its place on the band and the size and weight of its words ("28 box 2 page 2 at
// 12.0 40.5 size 3.5 3.5 in 7 pt: ..."), sorted by
// position and box; a member of the header row (the office, the address, the signer) stands
// at the position it is named after. Then the parts' headings the entry screen shows, page
// by page ("screen page 1 part: ..."), and what each report page draws of its own, from its
// top: its title and footer, every text that is no position's caption or box label (part
// headings, column heads, notes, legal bases, fixed rates), every frame and grey bar, and
// every value box that stands for no position ("page 2 text at 95.0 29.0 size 40.0 9.0 in
// 8 pt bold: Podstawa obliczenia", "page 1 frame at 8.0 133.0 size 151.0 0.0"). A moved
// point, a reworded caption, label, heading or text on any side, a box gone from a page, a
// box or a frame placed elsewhere, a text set in another size changes a line, and the test fails naming the
// edition and the lines: the change shows as a diff of the record, read and committed with it.
//
// To write the records afresh after a change that is meant, run the test with
// EWIDAR_WRITE_FORM_RECORDS=1 in its environment:
//
//     cd build && EWIDAR_WRITE_FORM_RECORDS=1 ctest -R FormRecords
//
// then read `git diff tests/fixtures/forms` and commit the records with the change.

#include "FormSides.h"
#include "records/CurrentRecords.h"
#include "reports/PageTesting.h"
#include "shell/DeclarationForms.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

using namespace form_sides;

QString RecordsFolder() {
    return QStringLiteral(EWIDAR_FORM_RECORDS);
}

bool WritingRecords() {
    return qEnvironmentVariable("EWIDAR_WRITE_FORM_RECORDS") == QLatin1String("1");
}

QString Header(const FormCase& c) {
    return QStringLiteral("# %1: the sheet's points and captions, the entry screen's and the report pages' "
                          "captions and box labels, by position; then the screen's part headings and what "
                          "each report page draws of its own. Written by FormRecordsTest with "
                          "EWIDAR_WRITE_FORM_RECORDS=1; reviewed with every change.")
        .arg(QString::fromLatin1(c.Name));
}

// The lines of one list that the other lacks, each as often as it lacks it.
QStringList Missing(const QStringList& from, const QStringList& in) {
    std::map<QString, int> counts;
    for (const QString& line : in)
        ++counts[line];
    QStringList missing;
    for (const QString& line : from)
        if (--counts[line] < 0)
            missing << line;
    return missing;
}

class FormRecordsTest : public ::testing::TestWithParam<std::size_t> {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_P(FormRecordsTest, SheetScreenAndPagesSayWhatTheReviewedRecordSays) {
    const FormCase& c = FormCases().at(GetParam());
    QStringList lines = RecordLines(c.Read());
    lines.prepend(Header(c));
    const QString path = QDir(RecordsFolder()).filePath(RecordFileName(c));

    if (WritingRecords()) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }

    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly))
        << c.Name << ": no record " << path.toStdString()
        << "; write it with EWIDAR_WRITE_FORM_RECORDS=1, read it and commit it";
    const QStringList recorded = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (recorded == lines)
        return;
    const QStringList gone = Missing(recorded, lines);
    const QStringList added = Missing(lines, recorded);
    std::ostringstream diff;
    constexpr int shown = 60;
    for (int i = 0; i < gone.size() && i < shown; ++i)
        diff << "  - " << gone[i].toStdString() << '\n';
    for (int i = 0; i < added.size() && i < shown; ++i)
        diff << "  + " << added[i].toStdString() << '\n';
    if (gone.size() > shown || added.size() > shown)
        diff << "  ... (" << gone.size() << " lines gone, " << added.size() << " added in all)\n";
    ADD_FAILURE() << c.Name << ": the sheet, screen or report pages no longer say what " << path.toStdString()
                  << " records (- recorded, + now):\n"
                  << diff.str()
                  << "If the change is meant, write the records afresh with EWIDAR_WRITE_FORM_RECORDS=1 "
                     "(cd build && EWIDAR_WRITE_FORM_RECORDS=1 ctest -R FormRecords), read the diff of "
                     "tests/fixtures/forms and commit it with the change.";
}

INSTANTIATE_TEST_SUITE_P(Editions, FormRecordsTest, ::testing::Range<std::size_t>(0, FormCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) { return TestName(p.param); });

// Every edition the declarations list opens on a screen and previews has its record, and
// every record belongs to an edition.
TEST(FormRecordCases, EveryEditionWithAScreenAndPagesHasItsRecord) {
    for (const FormEdition& row : FormEditions()) {
        if (!row.Open || row.ReportPagesOf == nullptr)
            continue;
        const bool held = std::any_of(FormCases().begin(), FormCases().end(), [&](const FormCase& c) {
            return c.Kind == row.Kind && QString::fromLatin1(c.Edition) == row.Edition;
        });
        EXPECT_TRUE(held) << row.Title().toStdString() << " has a screen and report pages but no form case";
    }
    QStringList expected;
    for (const FormCase& c : FormCases())
        expected << RecordFileName(c);
    const QStringList files = QDir(RecordsFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString& file : files)
        EXPECT_TRUE(expected.contains(file))
            << "tests/fixtures/forms/" << file.toStdString() << " is the record of no edition";
}

} // namespace
