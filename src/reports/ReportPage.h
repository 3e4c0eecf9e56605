#pragma once

// A report page: its report (TQuickRep, named Report as the declarations list adds it to a
// composite report) built from the page's description, and ReportBeforePrint, which runs
// before the page is drawn: the shading of the grey parts by the print settings, the print
// font for the data components that write text, and the fill of every data component from
// the current record of the page's record class.
//
// A page names its description and its current record; the pages of a form edition come
// from its sheet (see PageTable.h).
//
// Text members are read by name through the record's field table ("P6", "Nazwisko"), the
// period through Mies and Rok, amounts through the record's GetValue and PrintCheck.

#include "PageDescription.h"
#include "Report.h"
#include "core/Amounts.h"
#include "core/PrintSettings.h"
#include "records/HoldsAmounts.h"
#include "records/RecordEngine.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class QPrinter;

// The grey of the shaded parts, and the white they are without shading.
inline const QColor ShadeColor = QColor(0xEB, 0xEB, 0xEB);

// The text of a report page upper-cased letter by letter, Polish letters included.
QString ReportUpper(const QString& text);

class TReportPage {
public:
    explicit TReportPage(const PageDescription& description);
    virtual ~TReportPage() = default;
    TReportPage(const TReportPage&) = delete;
    TReportPage& operator=(const TReportPage&) = delete;

    TQuickRep Report;

    const PageDescription& Description() const { return description_; }
    // Shading, fonts and the fill from the current record.
    void ReportBeforePrint();
    // The data components whose member or position the record does not have, by name.
    virtual QStringList UnboundSources() const = 0;

protected:
    struct Bound {
        const PageComponent* Design;
        TQRPrintable* Component;
    };
    const std::vector<Bound>& DataComponents() const { return data_; }
    virtual void Fill() = 0;

    // Writing a value into a component of each kind.
    static void SetText(const Bound& b, const QString& text);
    static void SetAmount(const Bound& b, AmountFill fill, Currency value, bool printCheck);

private:
    void Shade();
    void SetFonts();

    const PageDescription& description_;
    std::vector<Bound> data_;
    std::vector<Bound> shaded_;
};

namespace report_page {

// The record member's value by name; Mies and Rok are the period.
template <class R> std::optional<RecordValue> MemberValue(const R& r, const QString& name) {
    if (name == QLatin1String("Mies"))
        return RecordValue(r.Mies);
    if (name == QLatin1String("Rok"))
        return RecordValue(r.Rok);
    if (const FieldEntry<R>* f = record::FieldByName<R>(name))
        return record::Get(r, *f);
    return std::nullopt;
}

// The member's value when the record holds it with the type T.
template <class T, class R> std::optional<T> Member(const R& r, const QString& name) {
    const std::optional<RecordValue> v = MemberValue(r, name);
    if (v)
        if (const T* held = std::get_if<T>(&*v))
            return *held;
    return std::nullopt;
}

// Whether a member's value fills a data component of that kind: a square's flag, a date, a
// month's or a year's number, a memo's lines or text, a number's digits or a text in cells,
// else a text.
inline bool Fills(PartKind kind, const std::optional<RecordValue>& v) {
    if (!v)
        return false;
    switch (kind) {
    case PartKind::CheckBox:
        return std::holds_alternative<bool>(*v);
    case PartKind::Date:
        return std::holds_alternative<QDate>(*v);
    case PartKind::Month:
    case PartKind::Year:
        return std::holds_alternative<int>(*v);
    case PartKind::Memo:
        return std::holds_alternative<QStringList>(*v) || std::holds_alternative<QString>(*v);
    case PartKind::Plotek:
        return std::holds_alternative<int>(*v) || std::holds_alternative<QString>(*v);
    default:
        return std::holds_alternative<QString>(*v);
    }
}

template <class R> bool HasPrintedPosition(int pole, ValueKind kind) {
    const FieldEntry<R>* f = record::Find<R>(kind, pole);
    return f && f->Print.When != PrintWhen::Never;
}

} // namespace report_page

template <class R> class ReportPage : public TReportPage {
public:
    using Record = R;

    // The page of the current record *current, of R or of a record class derived from R read
    // through R (the VAT-UE/B sheet is a VAT-UE/A sheet by another kind).
    template <class D>
    requires std::is_base_of_v<R, D> ReportPage(const PageDescription& description, D* const* current)
        : TReportPage(description), current_([current]() -> R* { return current ? *current : nullptr; }) {}

    // The record the page reads now; null before the current records exist.
    R* CurrentRecord() const { return current_(); }

    QStringList UnboundSources() const override {
        using namespace report_page;
        R probe;
        QStringList unbound;
        for (const Bound& b : DataComponents()) {
            const PageComponent& d = *b.Design;
            bool ok = false;
            switch (d.From) {
            case Source::Amount:
                ok = HasPrintedPosition<R>(d.Pole, ValueKind::Kwota) ||
                     HasPrintedPosition<R>(d.Pole, ValueKind::Liczba);
                break;
            case Source::Percent:
                ok = record::Find<R>(ValueKind::Kwota, d.Pole) != nullptr;
                break;
            case Source::Count:
                ok = record::Find<R>(ValueKind::Liczba, d.Pole) &&
                     HasPrintedPosition<R>(d.Pole, ValueKind::Liczba);
                break;
            case Source::Member:
                ok = Fills(d.Kind, MemberValue(probe, d.Member));
                break;
            case Source::None:
                ok = true;
                break;
            }
            if (!ok)
                unbound << d.Name;
        }
        return unbound;
    }

protected:
    void Fill() override {
        using namespace report_page;
        const R* r = CurrentRecord();
        if (!r)
            return;
        for (const Bound& b : DataComponents()) {
            const PageComponent& d = *b.Design;
            switch (d.From) {
            case Source::Amount:
            case Source::Percent:
            case Source::Count:
                // A record without amounts has no page that shows one (UnboundSources).
                if constexpr (HoldsAmounts<R>)
                    FillPosition(b, *r);
                break;
            case Source::Member:
                FillMember(b, *r);
                break;
            case Source::None:
                break;
            }
        }
    }

private:
    // An amount, a percent or a count by position.
    void FillPosition(const Bound& b, const R& r) {
        const PageComponent& d = *b.Design;
        switch (d.From) {
        case Source::Amount:
            SetAmount(b, Description().Amounts, r.GetValue(static_cast<unsigned>(d.Pole)),
                      r.PrintCheck(static_cast<unsigned>(d.Pole)));
            break;
        case Source::Percent: {
            // A share of 0 is not printed, a rate only where its position prints (0 included);
            // a page may print a text of its own in its place (a form's "%").
            const auto pole = static_cast<unsigned>(d.Pole);
            const Currency v = r.GetValue(pole);
            const QString text = ValueWithUnit(v, d.Rate && r.PrintCheck(pole),
                                               d.Rate ? FormatRate(v) : FormatAmount(v), d.Unit);
            SetText(b, text.isEmpty() ? d.ZeroText : text);
            break;
        }
        case Source::Count: {
            const FieldEntry<R>* f = record::Find<R>(ValueKind::Liczba, d.Pole);
            const bool printed = r.PrintCheck(static_cast<unsigned>(d.Pole));
            SetText(b, f && printed ? QString::number(record::Ref<int>(r, *f)) : QString());
            break;
        }
        default:
            break;
        }
    }
    void FillMember(const Bound& b, const R& r) {
        using namespace report_page;
        const PageComponent& d = *b.Design;
        switch (d.Kind) {
        case PartKind::CheckBox:
            static_cast<TQRCheckBox*>(b.Component)->Checked = Member<bool>(r, d.Member).value_or(false);
            return;
        case PartKind::Date:
            static_cast<TQRDate*>(b.Component)->Date = Member<QDate>(r, d.Member).value_or(QDate());
            return;
        case PartKind::Month:
            static_cast<TQRMonth*>(b.Component)->SetMonth(Member<int>(r, d.Member).value_or(0));
            return;
        case PartKind::Year:
            static_cast<TQRYear*>(b.Component)->SetYear(Member<int>(r, d.Member).value_or(0));
            return;
        case PartKind::Memo:
            if (const auto lines = Member<QStringList>(r, d.Member)) {
                SetText(b, lines->join(QLatin1Char('\n')));
                return;
            }
            break;
        case PartKind::Plotek:
            // A number in cells (the quarter) is written as its digits.
            if (const auto number = Member<int>(r, d.Member)) {
                SetText(b, QString::number(*number));
                return;
            }
            break;
        default:
            break;
        }
        SetText(b, Member<QString>(r, d.Member).value_or(QString()));
    }

    std::function<R*()> current_;
};

// The pages of one form edition in page order, as the declarations list creates them for
// one preview and frees them after it.
using ReportPages = std::vector<std::unique_ptr<TReportPage>>;

// The pages joined into one composite report titled with the form's name ("VAT-7"): shown
// in the preview (modal, through TQRCompositeReport's preview function), or printed.
void PreviewPages(const QString& title, const ReportPages& pages);
void PrintPages(const QString& title, const ReportPages& pages, QPrinter& printer);
