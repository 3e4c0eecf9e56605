#pragma once

// What the page tests run over every report page: a table of the pages (PageCases.cpp joins
// the tables of the families; a new page joins its family's table with one line), a fill of
// the page's record with a distinct value in every member and position the page shows, and
// the texts that value must print.

#include "core/PrintSettings.h"
#include "records/RecordEngine.h"
#include "reports/ReportPage.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace page_testing {
class FillTarget;
} // namespace page_testing

// A text that a data component must print inside its place on the band.
struct ExpectedText {
    QString Component;
    ReportSize Place;
    QString Text;
};

struct PageCase {
    std::string Name;
    std::function<std::unique_ptr<TReportPage>()> Make;
    // Fills the page's current record; gives what each data component must then print.
    std::function<std::vector<ExpectedText>(TReportPage&)> FillDistinct;
    // Fills the page's current record with every value at its largest.
    std::function<void(TReportPage&)> FillLargest;
    // Runs a fill of a test's own on the page's current record.
    std::function<void(TReportPage&, const std::function<void(page_testing::FillTarget&)>&)> Fill;
};

inline void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.Name;
}

// Every report page that is built.
const std::vector<PageCase>& AllPageCases();

// The pages of each family. Each family's table is a unit of its own (cit/CitIftPageCases.cpp,
// ...), so that the page classes it instantiates compile side by side.
std::vector<PageCase> CitIftPageCases();
std::vector<PageCase> VatPageCases();
std::vector<PageCase> Pit5PageCases();
std::vector<PageCase> PitPageCases();
std::vector<PageCase> PccPageCases();
std::vector<PageCase> Nip3EdPageCases();
std::vector<PageCase> Nip4PageCases();

namespace page_testing {

// The print settings a new installation has (Arial 11, shading on) for as long as it
// lives; the settings found are put back after.
class DefaultPrintSettings {
public:
    DefaultPrintSettings() {
        PrintFontName = QStringLiteral("Arial");
        PrintFontSize = 11;
        PrintShading = true;
    }
    ~DefaultPrintSettings() {
        PrintFontName = font_;
        PrintFontSize = size_;
        PrintShading = shading_;
    }
    DefaultPrintSettings(const DefaultPrintSettings&) = delete;
    DefaultPrintSettings& operator=(const DefaultPrintSettings&) = delete;

private:
    QString font_ = PrintFontName;
    int size_ = PrintFontSize;
    bool shading_ = PrintShading;
};

template <class R> void SetMember(R& r, const QString& name, const RecordValue& value) {
    if (name == QLatin1String("Mies"))
        r.Mies = std::get<int>(value);
    else if (name == QLatin1String("Rok"))
        r.Rok = std::get<int>(value);
    else if (const FieldEntry<R>* f = record::FieldByName<R>(name))
        record::Set(r, *f, value);
}

// A record of any class as FillDistinct fills it: the fill itself is compiled once, not
// once for every record class of the page table.
class FillTarget {
public:
    virtual ~FillTarget() = default;
    // The amount at position `pole`; false when the record has no amount there.
    virtual bool SetAmount(int pole, Currency value) = 0;
    // The count at position `pole`, when the record has one there.
    virtual void SetCount(int pole, int value) = 0;
    virtual void SetMember(const QString& name, const RecordValue& value) = 0;
    virtual std::optional<RecordValue> MemberValue(const QString& name) const = 0;
};

template <class R> class RecordFillTarget final : public FillTarget {
public:
    explicit RecordFillTarget(R& r) : r_(r) {}
    bool SetAmount(int pole, Currency value) override {
        const FieldEntry<R>* f = record::Find<R>(ValueKind::Kwota, pole);
        if (f)
            record::Ref<Currency>(r_, *f) = value;
        return f != nullptr;
    }
    void SetCount(int pole, int value) override {
        if (const FieldEntry<R>* f = record::Find<R>(ValueKind::Liczba, pole))
            record::Ref<int>(r_, *f) = value;
    }
    void SetMember(const QString& name, const RecordValue& value) override {
        page_testing::SetMember(r_, name, value);
    }
    std::optional<RecordValue> MemberValue(const QString& name) const override {
        return report_page::MemberValue(r_, name);
    }

private:
    R& r_;
};

std::vector<ExpectedText> FillDistinct(FillTarget& r, const PageDescription& page);

template <class R> std::vector<ExpectedText> FillDistinct(R& r, const PageDescription& page) {
    RecordFillTarget<R> target(r);
    return FillDistinct(static_cast<FillTarget&>(target), page);
}

// Every value the page shows at its largest: each text as long as a record's text is at most
// (100 characters, TEKSTY's length; a row of cells as many as its cells), in the widest
// letter (a NIP in the widest digit); each amount of 14 digits; every date, month and year of two-digit days
// and months; every square crossed.
void FillLargest(FillTarget& r, const PageDescription& page);

template <class R> void FillLargest(R& r, const PageDescription& page) {
    RecordFillTarget<R> target(r);
    FillLargest(static_cast<FillTarget&>(target), page);
}

} // namespace page_testing

template <class Page> PageCase CaseOf(std::string name) {
    return {std::move(name), [] { return std::make_unique<Page>(); },
            [](TReportPage& page) {
                auto& typed = static_cast<Page&>(page);
                return page_testing::FillDistinct(*typed.CurrentRecord(), page.Description());
            },
            [](TReportPage& page) {
                page_testing::FillLargest(*static_cast<Page&>(page).CurrentRecord(), page.Description());
            },
            [](TReportPage& page, const std::function<void(page_testing::FillTarget&)>& fill) {
                page_testing::RecordFillTarget target(*static_cast<Page&>(page).CurrentRecord());
                fill(target);
            }};
}

// A case for every report page of each row of the table of editions that `rows` calls its
// argument with, named "<title of its edition> page <number>" ("PIT-5 (15) page 1"): the pages
// are those the row's preview makes, filled through the row's current record, so that an
// edition whose pages come from its row alone is tested by that row.
template <class Rows> void AddRowCases(std::vector<PageCase>& cases, Rows rows) {
    rows([&](const auto& row) {
        const auto preview = row.ReportPages;
        const auto current = row.Current;
        for (std::size_t n = 0; n < preview().size(); ++n)
            cases.push_back(
                {row.Title().toStdString() + " page " + std::to_string(n + 1),
                 [preview, n] { return std::move(preview()[n]); },
                 [current](TReportPage& page) {
                     return page_testing::FillDistinct(**current, page.Description());
                 },
                 [current](TReportPage& page) { page_testing::FillLargest(**current, page.Description()); },
                 [current](TReportPage&, const std::function<void(page_testing::FillTarget&)>& fill) {
                     page_testing::RecordFillTarget target(**current);
                     fill(target);
                 }});
    });
}

// The same for the rows of kind `kind` alone.
template <class Rows> void AddRowCases(std::vector<PageCase>& cases, Rows rows, std::uint8_t kind) {
    AddRowCases(cases, [&rows, kind](const auto& visit) {
        rows([&](const auto& row) {
            if (row.Kind == kind)
                visit(row);
        });
    });
}

// Puts a case of its own in place of the table's case of the same name; a name no case has
// throws.
inline void ReplaceCase(std::vector<PageCase>& cases, PageCase own) {
    const auto it =
        std::find_if(cases.begin(), cases.end(), [&](const PageCase& c) { return c.Name == own.Name; });
    if (it == cases.end())
        throw std::logic_error("no page case named " + own.Name);
    *it = std::move(own);
}
