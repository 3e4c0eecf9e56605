/*
 * Walks a page's component list and writes a value into the record behind each data component,
 * reaching the record through FillTarget alone so that neither fill depends on its class. One fill
 * gives values that can be told apart and returns the texts to look for in print; the other gives
 * wide values and returns nothing. Both choose the value by the component's source, and for a
 * member also by its kind and by the type the record now holds. The texts foretell the page's own
 * formatting, so a change to how a box prints must be matched here.
 */
#include "PageTesting.h"

#include <algorithm>

namespace page_testing {

// Amounts and counts follow from the position number, so a position shown twice gets the same
// value both times. Dates, single characters and cells follow from `k`, the running number of the
// data component, starting at 1.
std::vector<ExpectedText> FillDistinct(FillTarget& r, const PageDescription& page) {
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
            // Three digits, 100 to 899 zloty: position 42 gets 142. Positions 800 apart would
            // share a value.
            const Currency value = Currency::FromZloty(100 + n % 800);
            // A position without an amount takes the same number as a count.
            if (!r.SetAmount(n, value))
                r.SetCount(n, 100 + n % 800);
            if (d.From == Source::Percent)
                text = (d.Rate ? FormatRate(value) : FormatAmount(value)) + d.Unit.trimmed();
            else if (d.Kind == PartKind::CurrBox && !d.IntValue)
                text = FormatAmount(value);
            else
                text = FormatWholeAmount(value);
            break;
        }
        case Source::Count:
            r.SetCount(n, 1 + n % 90);
            text = QString::number(1 + n % 90);
            break;
        case Source::Member:
            switch (d.Kind) {
            case PartKind::CheckBox:
                r.SetMember(d.Member, true);
                break;
            case PartKind::Month:
                r.SetMember(d.Member, 7);
                text = QStringLiteral("07");
                break;
            case PartKind::Year:
                r.SetMember(d.Member, 2006);
                text = QStringLiteral("2006");
                break;
            case PartKind::Date: {
                // The day stays within 1 to 28, so the date exists in every month: k = 13 gives 14
                // February 2014, expected as "14022014".
                const QDate date(2001 + k % 20, 1 + k % 12, 1 + k % 28);
                r.SetMember(d.Member, date);
                text = date.toString(QStringLiteral("ddMMyyyy"));
                break;
            }
            default: {
                // Lower case, so that the page's upper-casing shows: member P9 gets "vp9" and must
                // print "VP9" unless its conversion keeps the text as stored.
                QString value = QStringLiteral("v") + d.Member.toLower();
                const auto held = r.MemberValue(d.Member);
                if (d.Kind == PartKind::Plotek && held && std::holds_alternative<int>(*held)) {
                    // A number in cells: as many digits as the cells hold.
                    const int number = 1 + k % 9;
                    r.SetMember(d.Member, number);
                    // Added here because `text` stays empty on this path, so the common step at
                    // the end adds nothing more.
                    expected.push_back({d.Name, d.Place, QString::number(number)});
                    break;
                }
                if (d.Kind == PartKind::Cell) // a code of one character in its cell
                    value = QString(QChar(u'a' + k % 26));
                // Steps of 7 do not repeat a letter within 26 cells: k = 1 with three cells gives
                // "bip". A cell count of 0 still gives one letter.
                if (d.Kind == PartKind::Plotek) // a text of as many letters as the cells hold
                    for (value.clear(); value.size() < std::max(d.Cells, 1);)
                        value += QChar(u'a' + (k + 7 * static_cast<int>(value.size())) % 26);
                if (held && std::holds_alternative<QStringList>(*held))
                    r.SetMember(d.Member, QStringList{value});
                else
                    r.SetMember(d.Member, value);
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
        // A check box has no text to look for, so it is filled but not expected.
        if (!text.isEmpty())
            expected.push_back({d.Name, d.Place, text});
    }
    return expected;
}

void FillLargest(FillTarget& r, const PageDescription& page) {
    constexpr int LongestText = 100;
    // 14 digits: in whole zloty where the box prints whole zloty, else with its grosze.
    const Currency whole = Currency::FromZloty(99'999'999'999'999);
    // The same 14 digits, two of them grosze: 999 999 999 999.99 zloty.
    const Currency withGrosze = Currency::FromGrosze(99'999'999'999'999);
    for (const PageComponent& d : page.Components) {
        if (!d.IsData())
            continue;
        switch (d.From) {
        case Source::Amount:
        case Source::Percent: {
            const bool grosze = d.From == Source::Percent || (d.Kind == PartKind::CurrBox && !d.IntValue);
            if (!r.SetAmount(d.Pole, grosze ? withGrosze : whole))
                r.SetCount(d.Pole, 99);
            break;
        }
        case Source::Count:
            r.SetCount(d.Pole, 99);
            break;
        case Source::Member: {
            // Read before anything is written: the type held decides whether a number, a list or a
            // text goes in.
            const auto held = r.MemberValue(d.Member);
            switch (d.Kind) {
            case PartKind::CheckBox:
                r.SetMember(d.Member, true);
                break;
            case PartKind::Month:
                r.SetMember(d.Member, 12);
                break;
            case PartKind::Year:
                r.SetMember(d.Member, 2099);
                break;
            case PartKind::Date:
                r.SetMember(d.Member, QDate(2099, 12, 28));
                break;
            default: {
                if (held && std::holds_alternative<int>(*held)) {
                    r.SetMember(d.Member, d.Kind == PartKind::Plotek ? 9 : 99);
                    break;
                }
                // 13 is a NIP of ten digits with its three dashes, as in 526-000-12-46.
                const int length = d.Kind == PartKind::Cell     ? 1
                                   : d.Kind == PartKind::Plotek ? std::max(d.Cells, 1)
                                   : d.Kind == PartKind::Nip    ? 13
                                                                : LongestText;
                // A NIP holds digits (and dashes) alone.
                const QString value(length, QLatin1Char(d.Kind == PartKind::Nip ? '8' : 'W'));
                // A list member gets ten entries, each of the full length.
                if (held && std::holds_alternative<QStringList>(*held))
                    r.SetMember(d.Member, QStringList(10, value));
                else
                    r.SetMember(d.Member, value);
                break;
            }
            }
            break;
        }
        case Source::None:
            break;
        }
    }
}

} // namespace page_testing
