#pragma once

// An entry screen described as data: pages (one per paper page) hold framed sections,
// sections hold rows, rows hold cells. A cell is one box of the form: its position and
// caption, the kind of control it holds, how that control reaches the record, and a few
// flags. EntryScreen<R> (EntryScreen.h) builds the window from the description and runs
// every screen alike.
//
//     using C = ScreenCells<TVat7_9>;
//     Section& a = page.Add(QStringLiteral("A. MIEJSCE I CEL SKŁADANIA DEKLARACJI"));
//     a.Row({C::Text(6, "Urząd skarbowy, do którego adresowana jest deklaracja", &TVat7_9::P6)
//                .Named("FUrzad").Completes(LookupSource::Urzedy).Span(8),
//            C::Boxes(7, "Cel złożenia formularza", &TVat7_9::SetCel,
//                     {"1. złożenie deklaracji", "2. korekta deklaracji"}).Span(4)});
//     a.Row({C::Amount(20).Span(3), C::Computed(40, LabelFormat::Whole)});
//
// Bindings: a member of the record (texts, dates, memos, counts and single boxes, written
// straight into the member), an amount by position (the record's GetValue / SetValue), a
// box of a group (the record's group setter with the box number), or the getter and
// setter of a value that is no member of the field table (`Extra`). Every binding but
// `Extra` names something of the record's field table, which the screen tests check.

#ifndef Q_MOC_RUN
#include "controls/Suggestions.h"
#include "core/Messages.h"
#include "records/RecordField.h"
#endif

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

namespace screens {
// A text of the screens written in UTF-8 (captions, notes and hints typed in the source).
inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}
} // namespace screens

// How a screen moves its controls into the record.
enum class StoreMode {
    // Every control when it is left; no StoreRecord.
    OnExit,
    // Amounts and boxes at once; texts, dates, memos and counts by StoreRecord before
    // verifying and saving.
    BeforeVerify,
    // As BeforeVerify, and StoreRecord copies the amounts again between BeginLoad and
    // EndLoad, so that storing them recomputes nothing.
    OlderDialog,
};

// The window around the pages.
enum class WindowStyle {
    // Sizeable, buttons on a panel across the top, placement remembered.
    Grid,
    // A fixed dialog, the buttons stacked right of the pages, no placement.
    Labelled,
};

// How the verification tab lists the findings.
enum class FindingsView {
    Text, // EdWeryf: one line per finding
    Grid, // BledyGrid over the data module's findings table, BladPan with the summary
};

enum class CellKind {
    Amount,     // TGSkEditCalc
    Text,       // a line edit with a maximum length, or a mask edit
    Date,       // TDateEditN, may be empty
    Memo,       // lines of text
    Boxes,      // check boxes of one position
    Count,      // TSpinEditW, 0 to 99
    Computed,   // a right-aligned label with a computed amount
    RecordText, // a label with a text of the record (the period, for instance)
    Note,       // text of the form: a row's description, a heading, an instruction
    Frame,      // a box of the form with no control (a signature, the office's annotations)
    Button,     // a small button that changes the record (">": fill from the sums)
    Country,    // TUECountry: the EU member state of a counterparty row, a code as text
    Codes,      // one-character codes of one position, each picked from a drop-down list
};

enum class LabelFormat {
    Whole,       // "%.0n": whole zloty, thousands grouped
    TwoDecimals, // "%.2n"
    Money,       // "%m": the currency format
    Zloty,       // "%.0n zł": whole zloty followed by " zł"
};

template <class R> struct CellDescription {
    CellKind Kind = CellKind::Note;
    int Pole = 0;          // position on the form; 0: none
    QString Caption;       // the frame's caption ("20.", "6. Urząd skarbowy ...")
    QString Name;          // the control's name; empty: derived from the position
    QString FrameName;     // the frame's name; empty: "b<position>"
    int Columns = 1;       // grid columns the cell spans in its row
    bool Framed = true;    // drawn in a TKrata
    bool White = false;    // the frame is painted with the window colour (typed positions)
    bool Bold = true;      // the control's font
    QString DisplayFormat; // amount edits
    LabelFormat Format = LabelFormat::Whole;
    int MaxLength = 0; // text edits; 0: no limit
    // Count edits: the bounds (both 0: any number that fits) and the characters held.
    int MinValue = 0, MaxValue = 99, MaxChars = 2;
    QString Mask; // text edits with a mask (TMaskEditW)
    LookupSource Lookup = LookupSource::None;
    bool LookupCase = false;     // the dictionary search respects the letter case typed
    QStringList BoxCaptions;     // Boxes: box 1, 2, ... in order
    std::vector<int> BoxNumbers; // Boxes: the numbers of the boxes; empty: 1, 2, ...
    bool BoxesVertical = false;
    bool BoxByPosition = false; // Boxes: a single box named after its position alone ("F28")
    // Boxes, Codes: laid out in this many columns, filled column by column (0: one line, or
    // one column when vertical).
    int BoxColumns = 0;
    // Boxes: a caption continued on the line below the box, or the label beside a box without
    // a caption (empty: none).
    QStringList BoxNotes;
    // Codes: the items of every list, the first one shown for a code that is none of them.
    QStringList Items{QStringLiteral(" "), QStringLiteral("+"), QStringLiteral("-")};
    QString Hint; // buttons
    // A button's caption.
    QString ButtonText = QStringLiteral(">");
    // A button that fills texts of the record: the typed values reach the record before it
    // runs, and the texts (with their statuses) are shown again after it.
    bool FillsTexts = false;
    // RecordText: the label's text stands right.
    bool AlignRight = false;

    // The binding.
    MemberRef<R> Member{};                       // texts, dates, memos, counts, single boxes
    void (R::*GroupSetter)(int, bool) = nullptr; // Boxes of a group
    bool ByPosition = false;                     // Amount / Computed through GetValue / SetValue
    // Codes: code k takes the text picked.
    void (R::*CodeSetter)(int, const QString&) = nullptr;
    // Text, Date, Memo: the record's field of the cell's position and kind, found in its field
    // table (a value kept in the record's slots has no member to name).
    bool ByField = false;
    std::function<RecordValue(R&)> Get; // Extra values, Display texts (QString)
    std::function<void(R&, const RecordValue&)> Set;
    std::function<void(R&, const QString&)> Check; // a text stored through the record's check routine
    std::function<void(R&)> Action;                // Button
    std::function<bool(R&)> Visible;               // Computed: shown only while this holds
    std::function<const FieldStatus*(R&)> Status;  // the warning shown on the control

    bool Editable() const {
        switch (Kind) {
        case CellKind::Amount:
        case CellKind::Text:
        case CellKind::Date:
        case CellKind::Memo:
        case CellKind::Count:
        case CellKind::Country:
            return true;
        default:
            return false;
        }
    }

    // Control name: the given one, or F<N>, F<N>Lbl for a computed amount.
    QString ControlName() const {
        if (!Name.isEmpty() || Pole == 0)
            return Name;
        return QLatin1Char('F') + QString::number(Pole) +
               (Kind == CellKind::Computed ? QStringLiteral("Lbl") : QString());
    }
    QString BoxName(std::size_t i) const {
        const int numer = BoxNumber(i);
        const QString base = Name.isEmpty() ? QLatin1Char('F') + QString::number(Pole) : Name;
        return numer == 0 || BoxByPosition ? base : base + QLatin1Char('_') + QString::number(numer);
    }
    int BoxNumber(std::size_t i) const {
        return i < BoxNumbers.size() ? BoxNumbers[i] : static_cast<int>(i) + 1;
    }
    QString FrameObjectName() const {
        if (!FrameName.isEmpty() || Pole == 0)
            return FrameName;
        return QLatin1Char('b') + QString::number(Pole);
    }

    // Builders, each returning the changed cell.
    CellDescription Span(int columns) const {
        return With([=](CellDescription& c) { c.Columns = columns; });
    }
    CellDescription Named(const QString& name) const {
        return With([&](CellDescription& c) { c.Name = name; });
    }
    CellDescription FrameNamed(const QString& name) const {
        return With([&](CellDescription& c) { c.FrameName = name; });
    }
    CellDescription Unframed() const {
        return With([](CellDescription& c) { c.Framed = false; });
    }
    CellDescription Plain() const {
        return With([](CellDescription& c) { c.Bold = false; });
    }
    // The frame keeps the face colour although the user types into it (a period, a date
    // the form does not mark as one to fill in).
    CellDescription FaceColoured() const {
        return With([](CellDescription& c) { c.White = false; });
    }
    // The text completes from a dictionary as the user types; caseSensitive: the search
    // respects the letter case typed (a first letter alone is still upper-cased).
    CellDescription Completes(LookupSource source, bool caseSensitive = false) const {
        return With([=](CellDescription& c) {
            c.Lookup = source;
            c.LookupCase = caseSensitive;
        });
    }
    CellDescription MaxLen(int chars) const {
        return With([=](CellDescription& c) { c.MaxLength = chars; });
    }
    // A count edit bounded to min..max (both 0: unbounded) holding at most `chars` characters.
    CellDescription Bounded(int min, int max, int chars) const {
        return With([=](CellDescription& c) {
            c.MinValue = min;
            c.MaxValue = max;
            c.MaxChars = chars;
        });
    }
    CellDescription Masked(const QString& mask) const {
        return With([&](CellDescription& c) { c.Mask = mask; });
    }
    CellDescription Vertical() const {
        return With([](CellDescription& c) { c.BoxesVertical = true; });
    }
    // The boxes (or code lists) in `columns` columns, filled column by column.
    CellDescription InColumns(int columns) const {
        return With([=](CellDescription& c) { c.BoxColumns = columns; });
    }
    // The caption of box `box` (1 for the first) goes on in a label below the box; a box
    // without a caption has the label beside it.
    CellDescription Continued(int box, const QString& text) const {
        return With([&](CellDescription& c) {
            while (c.BoxNotes.size() < box)
                c.BoxNotes << QString();
            c.BoxNotes[box - 1] = text;
        });
    }
    // The label is shown only while the record prints the position.
    CellDescription PrintChecked() const {
        const unsigned n = static_cast<unsigned>(Pole);
        return With([n](CellDescription& c) { c.Visible = [n](R& r) { return r.PrintCheck(n); }; });
    }
    CellDescription VisibleIf(std::function<bool(R&)> test) const {
        return With([&](CellDescription& c) { c.Visible = std::move(test); });
    }
    // The warning status kept in a member of the record.
    CellDescription ShowsStatus(FieldStatus R::*member) const {
        return With([member](CellDescription& c) { c.Status = [member](R& r) { return &(r.*member); }; });
    }
    // The warning status the record keeps for the cell's position (R::Status(pole)).
    CellDescription ShowsStatus() const {
        const int n = Pole;
        return With(
            [n](CellDescription& c) { c.Status = [n](R& r) -> const FieldStatus* { return r.Status(n); }; });
    }
    // The text is stored through the record's check routine, which also sets a status.
    CellDescription CheckedBy(std::function<void(R&, const QString&)> check) const {
        return With([&](CellDescription& c) { c.Check = std::move(check); });
    }

private:
    template <class Change> CellDescription With(Change change) const {
        CellDescription c = *this;
        change(c);
        return c;
    }
};

// Builders of the cells of screens over record R.
template <class R> struct ScreenCells {
    using C = CellDescription<R>;

    // The caption of position n: "n." alone, or "n. text".
    static QString PoleCaption(int n, const QString& text) {
        return text.isEmpty() ? QString::number(n) + QLatin1Char('.')
                              : QString::number(n) + QStringLiteral(". ") + text;
    }

    // An entered amount of the record, through GetValue / SetValue.
    static C Amount(int pole, const QString& text = {}, const QString& format = QStringLiteral("#,##0")) {
        C c = Make(CellKind::Amount, pole, text);
        c.ByPosition = true;
        c.White = true;
        c.DisplayFormat = format;
        return c;
    }
    // An entered rate in percent, shown as it is kept: up to two decimals, a whole rate
    // without them ("0,5", "19"), followed by the suffix (" %").
    static C Rate(int pole, const QString& text = {}, const QString& suffix = {}) {
        return Amount(pole, text, QStringLiteral(",0.##") + suffix);
    }
    // A computed amount of the record shown in a label.
    static C Computed(int pole, LabelFormat format, const QString& text = {}) {
        C c = Make(CellKind::Computed, pole, text);
        c.ByPosition = true;
        c.Format = format;
        return c;
    }
    static C Text(int pole, const QString& text, QString R::*member) {
        return Typed(CellKind::Text, pole, text, member);
    }
    static C Date(int pole, const QString& text, QDate R::*member) {
        return Typed(CellKind::Date, pole, text, member);
    }
    // A text, date or memo of position `pole` reached through the record's field table: a
    // value kept in the record's slots (the repeated blocks of a form), stored as a member is.
    static C Field(CellKind kind, int pole, const QString& text) {
        C c = Make(kind, pole, text);
        c.ByField = true;
        c.White = true;
        return c;
    }
    // A text of the record reached through a function of the record (a row's member).
    static C Text(int pole, const QString& text, QString& (*member)(R&)) {
        return Typed(CellKind::Text, pole, text, member);
    }
    // The EU country of a row: a code held as text, picked from TUECountry.
    static C Country(int pole, QString& (*member)(R&)) { return Typed(CellKind::Country, pole, {}, member); }
    // The one box `numer` of position `pole` with no caption, named after the position
    // alone ("F28"), stored by position through the record's field table.
    static C Mark(int pole, int numer = 1) {
        C c = Make(CellKind::Boxes, pole, QString());
        c.BoxCaptions << QString();
        c.BoxNumbers = {numer};
        c.BoxByPosition = true;
        return c;
    }
    static C Memo(int pole, const QString& text, QStringList R::*member) {
        return Typed(CellKind::Memo, pole, text, member);
    }
    static C Count(int pole, const QString& text, int R::*member) {
        return Typed(CellKind::Count, pole, text, member);
    }
    // The boxes of a group of position `pole`, through the record's group setter.
    static C Boxes(int pole, const QString& text, void (R::*setter)(int, bool),
                   std::vector<QString> captions) {
        C c = Captioned(CellKind::Boxes, pole, text, captions);
        c.GroupSetter = setter;
        return c;
    }
    // The one-character codes 1, 2, ... of position `pole`, each a drop-down list (" ", "+",
    // "-") beside its caption, named like boxes ("F38_1"); a code reaches the record through
    // the setter when its list is left, and a code that is no item shows the first item.
    static C Codes(int pole, const QString& text, void (R::*setter)(int, const QString&),
                   std::vector<QString> captions) {
        C c = Captioned(CellKind::Codes, pole, text, captions);
        c.CodeSetter = setter;
        return c;
    }
    // One box of its own (a position with a single box), written into its member.
    static C Box(int pole, const QString& caption, bool R::*member) {
        C c = Make(CellKind::Boxes, pole, QString());
        c.Member = member;
        c.BoxCaptions << caption;
        c.BoxNumbers = {0};
        return c;
    }
    // An amount of the record that has no position of the form, with its own getter and
    // setter (the current month of a source, for instance).
    static C ExtraAmount(const QString& name, std::function<Currency(R&)> get,
                         std::function<void(R&, Currency)> set,
                         const QString& format = QStringLiteral("#,##0.00")) {
        C c = Make(CellKind::Amount, 0, QString());
        c.Name = name;
        c.White = true;
        c.DisplayFormat = format;
        c.Get = [get](R& r) -> RecordValue { return get(r); };
        c.Set = [set](R& r, const RecordValue& v) { set(r, std::get<Currency>(v)); };
        return c;
    }
    // A value of any kind kept outside the field table (or taken through a setter that may
    // refuse it), with a getter and setter of its own; stored when its control is left.
    static C Extra(CellKind kind, int pole, const QString& text, std::function<RecordValue(R&)> get,
                   std::function<void(R&, const RecordValue&)> set) {
        C c = Make(kind, pole, text);
        c.White = c.Editable();
        c.Get = std::move(get);
        c.Set = std::move(set);
        return c;
    }
    // A value shown only, with no position of the form.
    static C ExtraLabel(const QString& name, std::function<Currency(R&)> get, LabelFormat format) {
        C c = Make(CellKind::Computed, 0, QString());
        c.Name = name;
        c.Format = format;
        c.Get = [get](R& r) -> RecordValue { return get(r); };
        return c;
    }
    // A text of the record in a label (the period, for instance), shown by ShowRecord; with a
    // position, its frame is captioned as the position's.
    static C Display(const QString& name, const QString& caption, std::function<QString(R&)> text,
                     int pole = 0) {
        C c = Make(CellKind::RecordText, pole, caption);
        c.Name = name;
        c.Get = [text](R& r) -> RecordValue { return text(r); };
        return c;
    }
    static C Note(const QString& text) {
        C c = Make(CellKind::Note, 0, text);
        c.Framed = false;
        c.Bold = false;
        return c;
    }
    // A box of the form with no control: the caption as given.
    static C Frame(int pole, const QString& text) { return Make(CellKind::Frame, pole, text); }
    static C Heading(const QString& text) {
        C c = Make(CellKind::Frame, 0, QString());
        c.Caption = text;
        return c;
    }
    static C Button(const QString& name, const QString& hint, std::function<void(R&)> action) {
        C c = Make(CellKind::Button, 0, QString());
        c.Name = name;
        c.Hint = hint;
        c.Framed = false;
        c.Action = std::move(action);
        return c;
    }
    // A button "»" that copies values into texts of the record (the office's data, for
    // instance), empty ones included; the hint may run over several lines ("\n").
    static C CopyButton(const QString& name, const QString& hint, std::function<void(R&)> action,
                        const QString& caption = QStringLiteral("»")) {
        C c = Button(name, hint, std::move(action));
        c.ButtonText = caption;
        c.FillsTexts = true;
        return c;
    }
    // The count held in `member` in a right-aligned label "F<n>Lbl": blank for 0, else the
    // number (the attached forms, counted by the record).
    static C CountLabel(int pole, const QString& text, int R::*member) {
        C c = Make(CellKind::RecordText, pole, text);
        c.Name = QLatin1Char('F') + QString::number(pole) + QStringLiteral("Lbl");
        c.AlignRight = true;
        c.Get = [member](R& r) -> RecordValue {
            return r.*member > 0 ? QString::number(r.*member) : QString();
        };
        return c;
    }

private:
    static C Make(CellKind kind, int pole, const QString& text) {
        C c;
        c.Kind = kind;
        c.Pole = pole;
        c.Caption = pole != 0 ? PoleCaption(pole, text) : text;
        return c;
    }
    // Boxes or code lists of one position, captioned in order.
    static C Captioned(CellKind kind, int pole, const QString& text, const std::vector<QString>& captions) {
        C c = Make(kind, pole, text);
        for (const QString& caption : captions)
            c.BoxCaptions << caption;
        return c;
    }
    // A typed position held in a member of the record (or reached through a function of the
    // record): white, stored by the screen's mode.
    template <class M> static C Typed(CellKind kind, int pole, const QString& text, M member) {
        C c = Make(kind, pole, text);
        c.Member = member;
        c.White = true;
        return c;
    }
};

template <class R> struct RowDescription { std::vector<CellDescription<R>> Cells; };

enum class SectionStyle {
    Framed, // a TKrata captioned with the section's heading
    Group,  // a group box (the labelled screens' first tab)
    Bare,   // rows without a surrounding frame (the page header)
};

template <class R> struct SectionDescription {
    QString Caption;
    SectionStyle Style = SectionStyle::Framed;
    int GridColumns = 12; // the columns the rows' cells share
    std::vector<RowDescription<R>> Rows;
    QString Name; // the frame's or group box's name; empty: none

    SectionDescription& Row(std::vector<CellDescription<R>> cells) {
        Rows.push_back({std::move(cells)});
        return *this;
    }
    // Rows first to last from one row description: row(k) gives the cells of row k.
    SectionDescription& RowGrid(int first, int last,
                                const std::function<std::vector<CellDescription<R>>(int)>& row) {
        for (int k = first; k <= last; ++k)
            Row(row(k));
        return *this;
    }
    SectionDescription& Named(const QString& name) {
        Name = name;
        return *this;
    }
};

template <class R> struct ScreenPageDescription {
    QString Caption;    // "Strona &1"
    QString Name;       // the tab's name ("Tab1", "TabMain")
    QString ScrollName; // the scroll box's name; empty: none named
    std::vector<SectionDescription<R>> Sections;

    SectionDescription<R>& Add(const QString& caption, SectionStyle style = SectionStyle::Framed,
                               int columns = 12) {
        Sections.push_back({caption, style, columns, {}, {}});
        return Sections.back();
    }
};

// Name lists a screen opens when it is executed (those that follow the client's sex). The
// address and office lists of the cells open themselves when first typed into; they are
// kept for the run, and a saved declaration adds its values to them.
enum class Dictionary { Imiona, Meskie, Zenskie };

template <class R> struct ScreenDescription {
    QString FormName; // the window's name, also the key of its placement ("Vat7_9Frm")
    StoreMode Store = StoreMode::OnExit;
    WindowStyle Window = WindowStyle::Grid;
    FindingsView Findings = FindingsView::Text;
    QString WeryfCaption = QStringLiteral("&Weryfikacja");
    QString FindingsGridName = QStringLiteral("BledyGrid");
    QString CancelName; // the cancel button's name where it is not "CancelBtn"
    int Left = -4, Top = -4, Width = 808, Height = 574; // design placement (Labelled: the size only)
    std::vector<Dictionary> Opens;                      // in order, by Execute
    // The kinds of typed cells whose frames are painted with the window colour; the frames
    // of the other kinds (and of every cell that is not typed) keep the face colour.
    std::vector<CellKind> PaintedKinds{CellKind::Amount, CellKind::Text,  CellKind::Date,
                                       CellKind::Memo,   CellKind::Count, CellKind::Country};
    bool OpensAfterLoad = false; // the dictionaries are opened after the record is loaded
    // The record is created by each Execute (of the record class it names: one screen
    // serves a class and the classes derived from it) and freed when the window closes;
    // none exists before.
    bool RecordPerExecute = false;
    std::function<void()> OnClose; // whenever the window closes, saved or not
    std::vector<ScreenPageDescription<R>> Pages;

    // A sizeable window storing its controls by `store`.
    static ScreenDescription Sizeable(const QString& formName, StoreMode store) {
        ScreenDescription s;
        s.FormName = formName;
        s.Store = store;
        return s;
    }
    // A fixed dialog of width x height storing its controls by `store`, its verification tab
    // captioned "Weryfikacja".
    static ScreenDescription Dialog(const QString& formName, StoreMode store, int width, int height) {
        ScreenDescription s = Sizeable(formName, store);
        s.Window = WindowStyle::Labelled;
        s.WeryfCaption = QStringLiteral("Weryfikacja");
        s.Width = width;
        s.Height = height;
        return s;
    }

    ScreenPageDescription<R>& AddPage(const QString& caption, const QString& name,
                                      const QString& scroll = {}) {
        Pages.push_back({caption, name, scroll, {}});
        return Pages.back();
    }
    // Page k of the form, "Strona &k", on the tab `tab` (empty: "Tabk") scrolling "ScrollBox<scroll>"
    // (0: "ScrollBoxk").
    ScreenPageDescription<R>& AddNumberedPage(int k, const QString& tab = {}, int scroll = 0) {
        const QString n = QString::number(k);
        return AddPage(QStringLiteral("Strona &") + n, tab.isEmpty() ? QStringLiteral("Tab") + n : tab,
                       QStringLiteral("ScrollBox") + QString::number(scroll == 0 ? k : scroll));
    }

    // Every cell, page by page, in order.
    template <class Visit> void ForEachCell(Visit visit) const {
        for (const ScreenPageDescription<R>& page : Pages)
            for (const SectionDescription<R>& section : page.Sections)
                for (const RowDescription<R>& row : section.Rows)
                    for (const CellDescription<R>& cell : row.Cells)
                        visit(cell);
    }
};
