// Every form edition of the forms table filled and printed page by page through the real
// printer into PDF files, read back with pdftotext: every item of every page lies within
// a tenth of a millimetre of its table record (the lines of a list too many for its box
// below the record rise in the box), whatever the printer's unprintable margin,
// and every position's record shows its own member's value, once on its page.

#include "PdfForms.h"
#include "support/CaseName.h"

#include <QRegularExpression>

const std::vector<PdfForm>& AllPdfForms() {
    static const std::vector<PdfForm> forms = [] {
        std::vector<PdfForm> all;
        for (std::vector<PdfForm> (*family)() :
             {PccCitIftPdfForms, Nip3EdPdfForms, Nip4PdfForms, PitPdfForms, VatPdfForms})
            for (PdfForm& form : family())
                all.push_back(std::move(form));
        return all;
    }();
    return forms;
}

namespace {

class OverprintPdfTest : public PdfFixture, public testing::WithParamInterface<PdfForm> {
protected:
    QMarginsF Margins() const override { return GetParam().Margins; }
};

TEST_P(OverprintPdfTest, EveryItemOfEveryPageLiesAtItsRecord) {
    const PdfForm& form = GetParam();
    form.Fill();
    for (const PdfFormPage& page : form.Pages)
        if (page.OwnValues)
            page.OwnValues();
    int n = 0;
    for (const PdfFormPage& page : form.Pages) {
        SCOPED_TRACE(testing::Message() << "page " << ++n);
        const std::vector<pdf_places::Expected> expected = page.Expected();
        EXPECT_FALSE(expected.empty());
        if (page.Count) {
            EXPECT_EQ(expected.size(), page.Count);
        }
        pdf_places::ExpectEveryWordAtItsPlace(PrintToPdf(page.Print, QStringLiteral("page%1.pdf").arg(n)),
                                              expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, OverprintPdfTest, testing::ValuesIn(AllPdfForms()),
                         [](const testing::TestParamInfo<PdfForm>& row) {
                             return CaseNameOf(row.param.Name);
                         });

} // namespace
