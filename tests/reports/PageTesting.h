#pragma once

// What the page tests run over every report page: a table of the pages (PageCases.cpp; a
// new page joins it with one line), a fill of the page's record with a distinct value in
// every member and position the page shows, and the texts that value must print.

#include "core/PrintSettings.h"
#include "records/RecordEngine.h"
#include "reports/ReportPage.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// A text that a data component must print inside its place on the band.
struct ExpectedText {
    QString Component;
    ReportSize Place;
    QString Text;
};

struct PageCase {
    const char* Name;
    std::function<std::unique_ptr<TReportPage>()> Make;
    // Fills the page's current record; gives what each data component must then print.
    std::function<std::vector<ExpectedText>(TReportPage&)> FillDistinct;
};

inline void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.Name;
}

// Every report page that is built.
const std::vector<PageCase>& AllPageCases();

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

template <class R> std::vector<ExpectedText> FillDistinct(R& r, const PageDescription& page) {
    std::vector<ExpectedText> expected;
    int k = 0;
    for (const PageComponent& d : page.Components) {
        if (!d.IsData())
            continue;
        ++k;
        const int n = d.Pole;
        QString text;
        switch (d.From) {
        case Source::Amount:
        case Source::Percent: {
            const Currency value = Currency::FromZloty(100 + n % 800);
            if (const FieldEntry<R>* f = record::Find<R>(ValueKind::Kwota, n))
                record::Ref<Currency>(r, *f) = value;
            else if (const FieldEntry<R>* count = record::Find<R>(ValueKind::Liczba, n))
                record::Ref<int>(r, *count) = 100 + n % 800;
            if (d.From == Source::Percent)
                text = FormatAmount(value) + QStringLiteral("%");
            else if (d.Kind == PartKind::CurrBox && !d.IntValue)
                text = FormatAmount(value);
            else
                text = FormatWholeAmount(value);
            break;
        }
        case Source::Count:
            if (const FieldEntry<R>* f = record::Find<R>(ValueKind::Liczba, n))
                record::Ref<int>(r, *f) = 1 + n % 90;
            text = QString::number(1 + n % 90);
            break;
        case Source::Member:
            switch (d.Kind) {
            case PartKind::CheckBox:
                SetMember(r, d.Member, true);
                break;
            case PartKind::Month:
                SetMember(r, d.Member, 7);
                text = QStringLiteral("07");
                break;
            case PartKind::Year:
                SetMember(r, d.Member, 2006);
                text = QStringLiteral("2006");
                break;
            case PartKind::Date: {
                const QDate date(2001 + k % 20, 1 + k % 12, 1 + k % 28);
                SetMember(r, d.Member, date);
                text = date.toString(QStringLiteral("ddMMyyyy"));
                break;
            }
            default: {
                QString value = QStringLiteral("v") + d.Member.toLower();
                const auto held = report_page::MemberValue(r, d.Member);
                if (d.Kind == PartKind::Plotek && held && std::holds_alternative<int>(*held)) {
                    // A number in cells: as many digits as the cells hold.
                    const int number = 1 + k % 9;
                    SetMember(r, d.Member, number);
                    expected.push_back({d.Name, d.Place, QString::number(number)});
                    break;
                }
                if (d.Kind == PartKind::Cell) // a code of one character in its cell
                    value = QString(QChar(u'a' + k % 26));
                if (d.Kind == PartKind::Plotek) // a text of as many letters as the cells hold
                    for (value.clear(); value.size() < std::max(d.Cells, 1);)
                        value += QChar(u'a' + (k + 7 * static_cast<int>(value.size())) % 26);
                if (held && std::holds_alternative<QStringList>(*held))
                    SetMember(r, d.Member, QStringList{value});
                else
                    SetMember(r, d.Member, value);
                const bool stored = d.Conv == Conversion::AsStored || d.Conv == Conversion::NoDashes ||
                                    (d.Conv == Conversion::Default && d.Kind == PartKind::Nip);
                text = stored ? value : ReportUpper(value);
                break;
            }
            }
            break;
        case Source::None:
            break;
        }
        if (!text.isEmpty())
            expected.push_back({d.Name, d.Place, text});
    }
    return expected;
}

} // namespace page_testing

template <class Page> PageCase CaseOf(const char* name) {
    return {name, [] { return std::make_unique<Page>(); },
            [](TReportPage& page) {
                auto& typed = static_cast<Page&>(page);
                return page_testing::FillDistinct(*typed.CurrentRecord(), page.Description());
            }};
}
