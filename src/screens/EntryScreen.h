#pragma once

// The entry screen of one form edition, built from its description (ScreenDescription.h) over its
// record R. The screen owns the record; the controls are only a view of it.
//
//     TVat7_9Frm screen;             // builds the window, creates the record
//     screen.Execute(podatId, rok, mies); // opens the dictionaries, loads, shows modally
//     if (screen.result() == QDialog::Accepted) ... // saved
//
// What moves a control into the record depends on the description's StoreMode:
// - an amount is stored when its edit is left, and every amount, total and warning is shown
//   again (all modes);
// - a box is stored through its group setter when it is clicked, and every box is shown
//   again (all modes);
// - a count is stored when its edit is left (all modes), so that showing the amounts again
//   never puts an older count back;
// - a value with a setter of its own (Extra) is stored when its control is left and shown
//   back as the record took it, so that a refused value disappears at once;
// - texts, dates and memos: when left (OnExit), or by StoreRecord before verifying and
//   saving (BeforeVerify, OlderDialog); OlderDialog's StoreRecord also copies every amount
//   between BeginLoad and EndLoad.
// Before saving, verifying, changing pages and any button, the focused control is first
// handled as if it were left, so that a keyboard command never loses the last value typed.
// Refused entries are put back: an amount its field refuses (negative where the field takes
// none, above its limit) or whose sums would leave the range of amounts (the record stays
// as it was, a message says why) and an impossible date (the date held before comes back).
// Text edits hold no more than the database keeps of them, memos no more than their length
// (text_limits::Memo when the cell gives none), and both drop control characters; the
// screen opens with the focus in its first typed field.

#include "EntryScreenBase.h"

#ifndef Q_MOC_RUN
#include "ScreenDescription.h"
#include "TextLimits.h"
#include "controls/AmountText.h"
#include "controls/DateEditN.h"
#include "controls/FormBox.h"
#include "controls/FormInput.h"
#include "controls/GSkEditCalc.h"
#include "controls/Krata.h"
#include "controls/MaskEditW.h"
#include "controls/Memo.h"
#include "controls/SpinEditW.h"
#include "controls/TextInput.h"
#include "controls/TypeAhead.h"
#include "controls/UECountry.h"
#include "core/Amounts.h"
#include "core/DataModule.h"
#include "core/ValueStore.h"
#include "platform/CallBound.h"
#include "platform/Prompt.h"
#include "records/HoldsAmounts.h"
#include "records/RecordEngine.h"
#endif

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

namespace screens {

// The text of an amount in a computed label.
QString FormatLabel(Currency amount, LabelFormat format);
// The text of an amount in an amount edit with the display format (empty: the currency
// format).
QString FormatEdit(Currency amount, const QString& format);
// The amounts an entered amount may take under its field's rule: up to its limit (or the
// largest amount), down to 0 or, when negatives are taken, to the smallest amount; whole
// zloty or rounded as the field keeps them.
struct AmountBounds {
    Currency Low, High;
};
AmountBounds AmountRange(const EntryRule& rule);
// The texts of the largest and smallest amount in the range as the edit or label shows them.
QStringList AmountTexts(const AmountBounds& range, const QString& format);
QStringList AmountTexts(const AmountBounds& range, LabelFormat format);
// The digits a short text shows at most (a code, a number, a house number): that many
// digits; nothing for a longer text, which scrolls in its edit.
QStringList ShortTextSample(int chars);
// Red with the record's text as a hint, or black without one.
void ApplyStatus(QWidget* control, const FieldStatus& status);
void OpenDictionary(Dictionary dictionary);
// The lines of a memo.
QStringList MemoLines(const QPlainTextEdit* memo);
// The text of a date edit holds something that is no date (31.02.2006, 12.__.2006).
bool HoldsImpossibleDate(const TDateEditN* date);
// The item a code list shows for a code: the code's own item, or the first one (a blank)
// for a code that is none of the items, an empty code included.
int CodeIndex(const QStringList& items, const QString& code);
// The messages of an entry the screen refuses.
void WarnAmountOutOfRange();
// An amount its field refuses: the record's words, as the amount edit tells what it refuses.
void WarnAmountRefused(const QString& message);
void WarnImpossibleDate();
// The message of a failure: the database's own words, or the error's text.
void WarnFailure(const std::exception& e);

// Writes a value into the member a binding names.
template <class R> void SetMember(R& r, const MemberRef<R>& member, const RecordValue& value) {
    std::visit(
        [&](auto ptr) {
            using P = decltype(ptr);
            if constexpr (std::is_member_object_pointer_v<P>) {
                using T = std::remove_cvref_t<decltype(r.*ptr)>;
                if (const T* v = std::get_if<T>(&value))
                    r.*ptr = *v;
            } else if constexpr (std::is_pointer_v<P>) { // a function giving the member
                using T = std::remove_cvref_t<decltype(ptr(r))>;
                if (const T* v = std::get_if<T>(&value))
                    ptr(r) = *v;
            }
        },
        member);
}

template <class R> RecordValue GetMember(R& r, const MemberRef<R>& member) {
    return std::visit(
        [&](auto ptr) -> RecordValue {
            using P = decltype(ptr);
            if constexpr (std::is_member_object_pointer_v<P>)
                return r.*ptr;
            else if constexpr (std::is_pointer_v<P>)
                return ptr(r);
            else
                return QString();
        },
        member);
}

} // namespace screens

template <class R> class EntryScreen : public TEntryScreen {
public:
    explicit EntryScreen(ScreenDescription<R> description, QWidget* parent = nullptr)
        : TEntryScreen(description.FormName,
                       description.Window == WindowStyle::Grid ? Style::Grid : Style::Labelled,
                       description.Findings == FindingsView::Text ? Findings::Text : Findings::Grid,
                       description.WeryfCaption, description.FindingsGridName, parent),
          description_(std::move(description)),
          record_(description_.RecordPerExecute ? nullptr : std::make_unique<R>()) {
        Build();
        PlaceWindow(description_.Left, description_.Top, description_.Width, description_.Height);
        if (!description_.CancelName.isEmpty())
            CancelBtn()->setObjectName(description_.CancelName);
    }

    // The cells' exit handlers go with the cells they read: a field that still has the focus
    // loses it only as the window's parts are destroyed.
    ~EntryScreen() override { DropExitHandlers(this); }

    R& Record() { return *record_; }
    const ScreenDescription<R>& Description() const { return description_; }

    // Opens the dictionaries, loads the declaration with the record's keys, takes the
    // record's caption and shows the record; Execute then shows the window modally.
    template <class... Keys> void Open(Keys... keys) {
        // What the calls are doing, told if the server stops answering: the dictionaries
        // read for the screen too, and whatever they end first.
        const DbActivity doing(QStringLiteral("odczyt deklaracji"));
        if (!description_.OpensAfterLoad)
            OpenDictionaries();
        record_->Load(keys...);
        setWindowTitle(record_->Caption());
        if (description_.OpensAfterLoad)
            OpenDictionaries();
        ForgetTextCuts();
        ShowRecord();
        FocusFirstField();
    }
    template <class... Keys> int Execute(Keys... keys) {
        Open(keys...);
        return exec();
    }
    // Creates the record as a D (R or a class derived from it), then as Open.
    template <class D, class... Keys> void OpenAs(Keys... keys) {
        record_ = std::make_unique<D>();
        Open(keys...);
    }
    // Whether the screen holds a record: always, unless it creates one per Execute.
    bool HasRecord() const { return record_ != nullptr; }

    void ShowRecord() override {
        ShowKinds({CellKind::RecordText});
        ShowKinds({CellKind::Date});
        ShowKinds({CellKind::Memo});
        ShowTexts();
        ShowAmounts();
        ShowBoxes();
        ShowCounts();
    }
    // Every amount edit, computed label and warning; on the older dialog also the counts.
    void ShowAmounts() {
        ShowKinds({CellKind::Amount, CellKind::Computed});
        if (description_.Store == StoreMode::OlderDialog)
            ShowCounts();
    }
    void ShowTexts() { ShowKinds({CellKind::Text, CellKind::Country, CellKind::Codes}); }
    void ShowBoxes() { ShowKinds({CellKind::Boxes}); }
    void ShowCounts() { ShowKinds({CellKind::Count}); }

    // Every text, date, memo and count into the record; on the older dialog also every
    // amount (without recomputing) and every box through its setter.
    void StoreRecord() override {
        if (description_.Store == StoreMode::OnExit || !record_)
            return;
        for (const Bound& b : bound_)
            if (IsTyped(b.Cell->Kind) ||
                (description_.Store == StoreMode::OlderDialog && b.Cell->Kind == CellKind::Boxes))
                StoreControl(b);
        if (description_.Store != StoreMode::OlderDialog)
            return;
        struct Loading {
            R& r;
            explicit Loading(R& rec) : r(rec) { r.BeginLoad(); }
            ~Loading() { r.EndLoad(); }
        } loading(*record_);
        for (const Bound& b : bound_)
            if (b.Cell->Kind == CellKind::Amount)
                StoreAmount(b);
    }

protected:
    bool SaveRecord() override {
        if constexpr (std::is_same_v<decltype(record_->Save()), bool>) {
            return record_->Save();
        } else {
            record_->Save();
            return true;
        }
    }
    void FormClose() override {
        if (description_.OnClose)
            description_.OnClose();
        if (description_.RecordPerExecute)
            closing_ = true;
    }
    void hideEvent(QHideEvent* event) override {
        TEntryScreen::hideEvent(event);
        // The controls have been left by now; the record goes with the window.
        if (closing_) {
            closing_ = false;
            record_.reset();
        }
    }
    void ShowFindings() override {
        // The texts the screen cut to their controls, among the record's own findings, each
        // leading to the position it was made with.
        if constexpr (requires { record_->Findings(); }) {
            if (description_.Findings == FindingsView::Text) {
                ShowFindingsText(record_->Findings(), FindingsText(QString()));
                return;
            }
        }
        record_->Validate();
        AddTextCutFindings();
        RefreshFindingsGrid();
    }

private:
    struct Bound {
        const CellDescription<R>* Cell;
        QWidget* Control = nullptr;
        std::vector<QCheckBox*> Boxes;
        mutable QDate Accepted; // a date edit: the date it last held, put back over an impossible one
        // Codes: the list of code 1, 2, ...
        std::vector<QComboBox*> Lists;
    };

    static bool IsTyped(CellKind kind) {
        return kind == CellKind::Text || kind == CellKind::Date || kind == CellKind::Memo ||
               kind == CellKind::Count || kind == CellKind::Country;
    }

public:
    // The field of a cell bound through the field table (ByField): the one of its position
    // holding the cell's kind of value (a text, lines, a date), in a value table or in the
    // header row; null when the record has none.
    static const FieldEntry<R>* FieldOf(const CellDescription<R>& cell) {
        const std::size_t held = cell.Kind == CellKind::Date ? 4 : cell.Kind == CellKind::Memo ? 3 : 2;
        for (const FieldEntry<R>& f : R::Fields())
            if (f.Pole == cell.Pole && f.Kind != ValueKind::Logiczne && record::HeldType(f) == held)
                return &f;
        return nullptr;
    }
    // The value a text, date, memo or count cell shows: its getter's, its field's or its
    // member's.
    static RecordValue Held(const CellDescription<R>& cell, R& r) {
        if (cell.Get)
            return cell.Get(r);
        if (cell.ByField) {
            const FieldEntry<R>* f = FieldOf(cell);
            if (f == nullptr)
                return cell.Kind == CellKind::Date   ? RecordValue(QDate())
                       : cell.Kind == CellKind::Memo ? RecordValue(QStringList())
                                                     : RecordValue(QString());
            return record::Get(r, *f);
        }
        return screens::GetMember(r, cell.Member);
    }

private:
    // The first control the user types into gets the focus, on the first page.
    void FocusFirstField() {
        for (const Bound& b : bound_)
            if (b.Control != nullptr && b.Cell->Editable()) {
                PageControl()->setCurrentIndex(0);
                b.Control->setFocus(Qt::OtherFocusReason);
                return;
            }
    }

    // The width a text cell's edit holds: its own limit, and no more than the database keeps
    // of the member it is bound to.
    static int TextLimit(const CellDescription<R>& cell) {
        const FieldEntry<R>* f = cell.ByField ? FieldOf(cell) : MemberField(cell);
        const int column = f == nullptr                     ? 0
                           : f->Kind == ValueKind::Naglowek ? text_limits::HeaderColumn(f->Column)
                           : f->Kind == ValueKind::Tekst    ? text_limits::Tekst
                                                            : 0;
        if (cell.MaxLength > 0 && (column == 0 || cell.MaxLength < column))
            return cell.MaxLength;
        return column;
    }

    // The record's field whose member the cell is bound to; null when none.
    static const FieldEntry<R>* MemberField(const CellDescription<R>& cell) {
        if (cell.Member.index() != 0)
            for (const FieldEntry<R>& f : R::Fields())
                if (f.Member == cell.Member)
                    return &f;
        return nullptr;
    }

    // The position a cut of the cell's text names: the cell's own, or (a cell that names
    // none, such as a row's description) that of the record's field it is bound to.
    static int CutPosition(const CellDescription<R>& cell) {
        const FieldEntry<R>* f = cell.Pole > 0 ? nullptr : MemberField(cell);
        return f == nullptr ? cell.Pole : f->Pole;
    }

    void OpenDictionaries() {
        for (Dictionary d : description_.Opens)
            screens::OpenDictionary(d);
    }

    void Build() {
        std::size_t cells = 0;
        description_.ForEachCell([&](const CellDescription<R>&) { ++cells; });
        bound_.reserve(cells);
        for (const ScreenPageDescription<R>& page : description_.Pages) {
            QVBoxLayout* column = AddPage(page.Caption, page.Name, page.ScrollName);
            for (const SectionDescription<R>& section : page.Sections) {
                const auto kind = section.Style == SectionStyle::Framed  ? SectionKind::Framed
                                  : section.Style == SectionStyle::Group ? SectionKind::Group
                                                                         : SectionKind::Bare;
                QGridLayout* grid = AddSection(column, section.Caption, kind, section.GridColumns);
                if (!section.Name.isEmpty())
                    grid->parentWidget()->setObjectName(section.Name);
                for (std::size_t row = 0; row < section.Rows.size(); ++row) {
                    int at = 0;
                    for (const CellDescription<R>& cell : section.Rows[row].Cells) {
                        QWidget* w = BuildCell(cell, grid->parentWidget());
                        grid->addWidget(w, static_cast<int>(row), at, 1, cell.Columns);
                        at += cell.Columns;
                    }
                }
            }
        }
        FinishPages();
    }

    QWidget* BuildCell(const CellDescription<R>& cell, QWidget* parent) {
        Bound& b = bound_.emplace_back(Bound{&cell, nullptr, {}, {}, {}});
        QWidget* control = nullptr;
        QFont font = this->font();
        font.setBold(cell.Bold);
        switch (cell.Kind) {
        case CellKind::Amount: {
            auto* edit = new TGSkEditCalc(parent);
            edit->SetCheckOptions(0);
            edit->setFrame(false);
            edit->SetDisplayFormat(cell.DisplayFormat);
            control = edit;
            OnExit(edit, [this, &b] { CurrencyFieldExit(b); });
            break;
        }
        case CellKind::Text: {
            QLineEdit* edit = cell.Mask.isEmpty() ? new QLineEdit(parent) : new TMaskEditW(cell.Mask, parent);
            edit->setFrame(false);
            if (cell.Mask.isEmpty()) {
                if (const int limit = TextLimit(cell); limit > 0)
                    edit->setMaxLength(limit);
                FilterControlCharacters(edit);
                RefuseOutsideCodePage(edit, QStringLiteral("Pozycja %1").arg(CutPosition(cell)));
                OnTextCut(edit,
                          [this, &b](int length) { NoteTextCut(b.Control, CutPosition(*b.Cell), length); });
                if (cell.Lookup != LookupSource::None)
                    (new TypeAhead(SourceOf(cell.Lookup), this, cell.LookupCase))->Bind(edit);
            }
            control = edit;
            break;
        }
        case CellKind::Date: {
            auto* date = new TDateEditN(parent);
            date->Editor()->setFrame(false);
            control = date;
            break;
        }
        case CellKind::Memo: {
            auto* memo = new TMemo(parent);
            memo->setFrameShape(QFrame::NoFrame);
            memo->setTabChangesFocus(true);
            memo->setFixedHeight(QFontMetrics(font).height() * 3 + 8);
            memo->SetMaxLength(cell.MaxLength > 0 ? cell.MaxLength : text_limits::Memo);
            RefuseOutsideCodePage(memo, QStringLiteral("Pozycja %1").arg(CutPosition(cell)));
            OnTextCut(memo, [this, &b](int length) { NoteTextCut(b.Control, CutPosition(*b.Cell), length); });
            control = memo;
            break;
        }
        case CellKind::Count: {
            auto* spin = new TSpinEditW(parent);
            spin->SetMinValue(cell.MinValue);
            spin->SetMaxValue(cell.MaxValue);
            spin->SetMaxLength(cell.MaxChars);
            spin->setFrame(false);
            control = spin;
            break;
        }
        case CellKind::Boxes: {
            if (cell.BoxColumns > 0) {
                control = BoxColumns(cell, b, font, parent);
                break;
            }
            auto* holder = new QWidget(parent);
            QBoxLayout* line = cell.BoxesVertical ? static_cast<QBoxLayout*>(new QVBoxLayout(holder))
                                                  : static_cast<QBoxLayout*>(new QHBoxLayout(holder));
            line->setContentsMargins(0, 0, 0, 0);
            for (std::size_t i = 0; i < static_cast<std::size_t>(cell.BoxCaptions.size()); ++i)
                line->addWidget(MakeBox(cell, b, i, font, holder));
            line->addStretch();
            control = holder;
            break;
        }
        case CellKind::Codes: {
            auto* holder = new QWidget(parent);
            auto* grid = new QGridLayout(holder);
            grid->setContentsMargins(0, 0, 0, 0);
            grid->setHorizontalSpacing(4);
            const int count = static_cast<int>(cell.BoxCaptions.size());
            const int rows = RowsOf(cell, count);
            QFont plain = font;
            plain.setBold(false);
            for (int i = 0; i < count; ++i) {
                auto* list = new QComboBox(holder);
                list->setEditable(false);
                list->addItems(cell.Items);
                list->setObjectName(cell.BoxName(static_cast<std::size_t>(i)));
                list->setFont(font);
                list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                auto* label = new QLabel(cell.BoxCaptions[i], holder);
                label->setWordWrap(true);
                label->setFont(plain);
                grid->addWidget(list, i % rows, 2 * (i / rows), Qt::AlignTop);
                grid->addWidget(label, i % rows, 2 * (i / rows) + 1);
                grid->setColumnStretch(2 * (i / rows) + 1, 1);
                b.Lists.push_back(list);
                OnExit(list, [this, &b, i] { CodeExit(b, static_cast<std::size_t>(i)); });
            }
            control = holder;
            break;
        }
        case CellKind::Computed:
        case CellKind::RecordText: {
            auto* label = new QLabel(parent);
            label->setAlignment(cell.Kind == CellKind::Computed || cell.AlignRight
                                    ? Qt::AlignRight | Qt::AlignVCenter
                                    : Qt::AlignLeft | Qt::AlignVCenter);
            if (cell.Visible)
                KeepRoomWhenHidden(label);
            control = label;
            break;
        }
        case CellKind::Note: {
            auto* label = new QLabel(cell.Caption, parent);
            label->setWordWrap(true);
            control = label;
            break;
        }
        case CellKind::Button: {
            auto* button = new QToolButton(parent);
            button->setText(cell.ButtonText);
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setToolTip(cell.Hint);
            QObject::connect(button, &QToolButton::clicked, this, [this, &b] { ButtonClick(b); });
            control = button;
            break;
        }
        case CellKind::Country: {
            control = new TUECountry(font, parent);
            break;
        }
        case CellKind::Frame:
            break;
        }
        if (control != nullptr) {
            if (!cell.ControlName().isEmpty())
                control->setObjectName(cell.ControlName());
            if (cell.Kind != CellKind::Boxes)
                control->setFont(font);
        }
        b.Control = control;
        // A typed value reaches the record when its control is left where the screen stores it
        // so; a count always, so that the amounts shown after any other exit never put an older
        // count back. An impossible date is refused when the edit is left, whenever the screen
        // stores the date.
        if (cell.Editable() && cell.Kind != CellKind::Amount) {
            QWidget* left =
                cell.Kind == CellKind::Date ? static_cast<TDateEditN*>(control)->Editor() : control;
            if (cell.Kind == CellKind::Count || StoredWhenLeft(cell))
                OnExit(left, [this, &b] { FieldExit(b); });
            else if (cell.Kind == CellKind::Date)
                OnExit(left, [this, &b] { DateAccepted(b); });
        }
        FitLargestValue(b);
        // The cell's inputs in the order Tab visits them; the first one is its position's.
        std::vector<QWidget*> inputs(b.Boxes.begin(), b.Boxes.end());
        inputs.insert(inputs.end(), b.Lists.begin(), b.Lists.end());
        if (cell.Editable())
            inputs.push_back(control);
        for (QWidget* input : inputs)
            RegisterInput(input);
        if (!inputs.empty())
            RegisterPosition(cell.Pole, inputs.front());
        if (!cell.Framed || cell.Kind == CellKind::Note)
            return control;
        return AddFrame(parent, cell.FrameObjectName(), cell.Caption, Painted(cell), control);
    }

    // Every value control as wide as the largest value it takes needs: an amount its field's
    // range as formatted, a computed amount any amount, a count its bounds, a short text its
    // length in digits.
    void FitLargestValue(const Bound& b) {
        const CellDescription<R>& cell = *b.Cell;
        switch (cell.Kind) {
        case CellKind::Amount:
            FitLargest(b.Control, screens::AmountTexts(AmountRangeOf(cell), cell.DisplayFormat));
            break;
        case CellKind::Computed:
            FitLargest(b.Control, screens::AmountTexts({Currency::Min(), Currency::Max()}, cell.Format));
            break;
        case CellKind::Count: {
            const auto* spin = static_cast<const TSpinEditW*>(b.Control);
            FitLargest(b.Control, {QString::number(spin->minimum()), QString::number(spin->maximum())});
            break;
        }
        case CellKind::Text:
            if (cell.Mask.isEmpty())
                FitLargest(b.Control, screens::ShortTextSample(TextLimit(cell)));
            break;
        default:
            break;
        }
    }
    // The range of an amount cell: its field's; an amount of the record's own (Extra) any.
    static screens::AmountBounds AmountRangeOf(const CellDescription<R>& cell) {
        if constexpr (HoldsAmounts<R>)
            if (cell.ByPosition)
                if (const FieldEntry<R>* f = record::Find<R>(ValueKind::Kwota, cell.Pole))
                    return screens::AmountRange(f->Rule);
        return {Currency::Min(), Currency::Max()};
    }

    // The frame of a typed cell of a kind the screen paints shows the window colour.
    bool Painted(const CellDescription<R>& cell) const {
        const std::vector<CellKind>& kinds = description_.PaintedKinds;
        return cell.White && std::find(kinds.begin(), kinds.end(), cell.Kind) != kinds.end();
    }

    bool StoredWhenLeft(const CellDescription<R>& cell) const {
        return description_.Store == StoreMode::OnExit || static_cast<bool>(cell.Set) ||
               static_cast<bool>(cell.Check);
    }

    // Amounts.
    Currency AmountOf(const CellDescription<R>& cell) {
        // A record without amounts by position (a notice) has no cell bound to one.
        if constexpr (HoldsAmounts<R>)
            if (cell.ByPosition)
                return record_->GetValue(static_cast<unsigned>(cell.Pole));
        return std::get<Currency>(cell.Get(*record_));
    }
    // An amount its field refuses (negative where none is taken, above its limit), or one
    // whose sums would leave the range, is refused with the message that says why; the
    // record stays as it was, and showing the amounts again puts the edit back.
    void StoreAmount(const Bound& b) {
        const Currency v = static_cast<TGSkEditCalc*>(b.Control)->ValueReal();
        if constexpr (HoldsAmounts<R>)
            if (b.Cell->ByPosition)
                if (const QString refused =
                        record::RefusedEntry(*record_, static_cast<unsigned>(b.Cell->Pole), v);
                    !refused.isEmpty()) {
                    screens::WarnAmountRefused(refused);
                    return;
                }
        try {
            record::GuardedEntry(*record_, [&] {
                if constexpr (HoldsAmounts<R>)
                    if (b.Cell->ByPosition) {
                        record_->SetValue(static_cast<unsigned>(b.Cell->Pole), v);
                        return;
                    }
                if (b.Cell->Set)
                    b.Cell->Set(*record_, v);
            });
        } catch (const AmountOutOfRange&) {
            screens::WarnAmountOutOfRange();
        }
    }
    void CurrencyFieldExit(const Bound& b) {
        if (!record_)
            return;
        StoreAmount(b);
        ShowAmounts();
    }

    // Texts, dates, memos and counts.
    RecordValue ControlValue(const Bound& b) const {
        switch (b.Cell->Kind) {
        case CellKind::Text:
            if (auto* mask = qobject_cast<TMaskEditW*>(b.Control))
                return mask->Text();
            return static_cast<QLineEdit*>(b.Control)->text();
        case CellKind::Date:
            return static_cast<TDateEditN*>(b.Control)->Date();
        case CellKind::Memo:
            return screens::MemoLines(static_cast<QPlainTextEdit*>(b.Control));
        case CellKind::Count: {
            auto* spin = static_cast<TSpinEditW*>(b.Control);
            spin->CommitInput();
            return spin->Value();
        }
        case CellKind::Country:
            return static_cast<TUECountry*>(b.Control)->CountryCode();
        default:
            return {};
        }
    }
    // A date edit holding an impossible date: the message, and the date it held before is
    // shown again; false then. Otherwise its date is remembered as the one to go back to.
    bool DateAccepted(const Bound& b) const {
        auto* date = static_cast<TDateEditN*>(b.Control);
        if (screens::HoldsImpossibleDate(date)) {
            date->SetDate(b.Accepted);
            screens::WarnImpossibleDate();
            return false;
        }
        b.Accepted = date->Date();
        return true;
    }

    void StoreControl(const Bound& b) {
        const CellDescription<R>& cell = *b.Cell;
        if (cell.Kind == CellKind::Boxes) {
            for (std::size_t i = 0; i < b.Boxes.size(); ++i)
                StoreBox(cell, i, b.Boxes[i]->isChecked());
            return;
        }
        if (cell.Kind == CellKind::Codes) {
            for (std::size_t i = 0; i < b.Lists.size(); ++i)
                StoreCode(b, i);
            return;
        }
        if (cell.Kind == CellKind::Date && !DateAccepted(b))
            return;
        const RecordValue v = ControlValue(b);
        if (cell.Check)
            cell.Check(*record_, std::get<QString>(v));
        else if (cell.Set)
            cell.Set(*record_, v);
        else if (cell.ByField) {
            if (const FieldEntry<R>* f = FieldOf(cell))
                record::Set(*record_, *f, v);
        } else
            screens::SetMember(*record_, cell.Member, v);
    }
    void FieldExit(const Bound& b) {
        if (!record_)
            return;
        StoreControl(b);
        // Every control of the kind shows the record again, so a value the record refused
        // or changed is what the user sees.
        ShowKinds({b.Cell->Kind});
    }

    // Boxes.
    void StoreBox(const CellDescription<R>& cell, std::size_t i, bool checked) {
        const int numer = cell.BoxNumber(i);
        if (cell.GroupSetter)
            (record_.get()->*cell.GroupSetter)(numer, checked);
        else
            record::SetBox(*record_, cell.Pole, numer, checked);
    }
    bool BoxState(const CellDescription<R>& cell, std::size_t i) {
        const FieldEntry<R>* f = record::Find<R>(ValueKind::Logiczne, cell.Pole, cell.BoxNumber(i));
        if (f == nullptr)
            return false;
        return record::Ref<bool>(*record_, *f);
    }
    void CheckBoxClick(const Bound& b, std::size_t i) {
        if (!record_)
            return;
        StoreBox(*b.Cell, i, b.Boxes[i]->isChecked());
        ShowBoxes();
    }

    // Codes: the text picked goes through the setter with the code's number; every list then
    // shows the record again.
    void StoreCode(const Bound& b, std::size_t i) {
        (record_.get()->*b.Cell->CodeSetter)(b.Cell->BoxNumber(i), b.Lists[i]->currentText());
    }
    void CodeExit(const Bound& b, std::size_t i) {
        if (!record_)
            return;
        StoreCode(b, i);
        // Only the codes: texts typed and not yet stored (BeforeVerify) stay as typed.
        ShowKinds({CellKind::Codes});
    }
    QString CodeHeld(const CellDescription<R>& cell, std::size_t i) {
        const FieldEntry<R>* f = CodeField(cell, i);
        return f == nullptr ? QString() : record::Ref<QString>(*record_, *f);
    }

public:
    // The field of code i of a Codes cell: the text of its position numbered as the code.
    static const FieldEntry<R>* CodeField(const CellDescription<R>& cell, std::size_t i) {
        for (const FieldEntry<R>& f : R::Fields())
            if (f.Kind == ValueKind::Tekst && f.Pole == cell.Pole && f.Numer == cell.BoxNumber(i))
                return &f;
        return nullptr;
    }

private:
    // Box i of a Boxes cell, with the continuation of its caption below it.
    QWidget* MakeBox(const CellDescription<R>& cell, Bound& b, std::size_t i, const QFont& font,
                     QWidget* holder) {
        auto* box = new TFormBox(cell.BoxCaptions[static_cast<qsizetype>(i)], holder);
        box->setObjectName(cell.BoxName(i));
        box->setFont(font);
        b.Boxes.push_back(box);
        QObject::connect(box, &QCheckBox::clicked, this, [this, &b, i] { CheckBoxClick(b, i); });
        const auto at = static_cast<qsizetype>(i);
        if (at >= cell.BoxNotes.size() || cell.BoxNotes[at].isEmpty())
            return box;
        // A box without a caption has its label beside it; a caption goes on below, past the
        // square.
        auto* both = new QWidget(holder);
        const bool beside = cell.BoxCaptions[at].isEmpty();
        QBoxLayout* lines = beside ? static_cast<QBoxLayout*>(new QHBoxLayout(both))
                                   : static_cast<QBoxLayout*>(new QVBoxLayout(both));
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(beside ? style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) : 0);
        box->setParent(both);
        lines->addWidget(box, 0, Qt::AlignTop);
        auto* note = new QLabel(cell.BoxNotes[at], both);
        note->setFont(font);
        note->setWordWrap(true);
        if (!beside)
            note->setIndent(style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                            style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
        lines->addWidget(note, beside ? 1 : 0);
        return both;
    }
    static int RowsOf(const CellDescription<R>& cell, int count) {
        const int columns = std::max(cell.BoxColumns, 1);
        return std::max((count + columns - 1) / columns, 1);
    }
    // The boxes in columns, filled column by column.
    QWidget* BoxColumns(const CellDescription<R>& cell, Bound& b, const QFont& font, QWidget* parent) {
        auto* holder = new QWidget(parent);
        auto* grid = new QGridLayout(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(0);
        const int count = static_cast<int>(cell.BoxCaptions.size());
        const int rows = RowsOf(cell, count);
        for (int i = 0; i < count; ++i) {
            grid->addWidget(MakeBox(cell, b, static_cast<std::size_t>(i), font, holder), i % rows, i / rows,
                            Qt::AlignTop);
            grid->setColumnStretch(i / rows, 1);
        }
        return holder;
    }

    void ButtonClick(const Bound& b) {
        CommitFocusedInput(this);
        // Texts typed and not yet stored would otherwise be shown over by the record's.
        if (b.Cell->FillsTexts)
            StoreRecord();
        // What failed on the way (the database read by the button) is said; what was done
        // before it is shown.
        try {
            b.Cell->Action(*record_);
        } catch (const std::exception& e) {
            screens::WarnFailure(e);
        }
        ShowAmounts();
        if (b.Cell->FillsTexts)
            ShowTexts();
    }

    void ShowKinds(std::initializer_list<CellKind> kinds) {
        if (!record_)
            return;
        for (const Bound& b : bound_)
            if (std::find(kinds.begin(), kinds.end(), b.Cell->Kind) != kinds.end())
                ShowControl(b);
    }

    // A record's text longer than its control holds (`held` characters of `length`): the
    // record keeps what the control shows, and the verification says it was cut.
    void KeepCut(const Bound& b, int held, int length) {
        if (held <= length)
            return;
        StoreControl(b);
        NoteTextCut(b.Control, CutPosition(*b.Cell), length);
    }

    void ShowControl(const Bound& b) {
        const CellDescription<R>& cell = *b.Cell;
        R& r = *record_;
        switch (cell.Kind) {
        case CellKind::Amount:
            static_cast<TGSkEditCalc*>(b.Control)->SetValue(AmountOf(cell));
            break;
        case CellKind::Computed: {
            auto* label = static_cast<QLabel*>(b.Control);
            label->setText(screens::FormatLabel(AmountOf(cell), cell.Format));
            if (cell.Visible)
                label->setVisible(cell.Visible(r));
            break;
        }
        case CellKind::RecordText:
            static_cast<QLabel*>(b.Control)->setText(std::get<QString>(cell.Get(r)));
            break;
        case CellKind::Text: {
            const QString text = std::get<QString>(Held(cell, r));
            if (auto* mask = qobject_cast<TMaskEditW*>(b.Control)) {
                if (mask->Text() != text)
                    mask->SetText(text);
            } else if (auto* edit = static_cast<QLineEdit*>(b.Control); edit->text() != text) {
                edit->setText(text);
                KeepCut(b, static_cast<int>(WithoutControlCharacters(text).size()), edit->maxLength());
            }
            break;
        }
        case CellKind::Date: {
            auto* date = static_cast<TDateEditN*>(b.Control);
            const QDate shown = std::get<QDate>(Held(cell, r));
            if (date->Date() != shown || date->IsEmpty() != !shown.isValid() ||
                screens::HoldsImpossibleDate(date))
                date->SetDate(shown);
            b.Accepted = shown;
            break;
        }
        case CellKind::Memo: {
            auto* memo = static_cast<TMemo*>(b.Control);
            const QString text = std::get<QStringList>(Held(cell, r)).join(QLatin1Char('\n'));
            if (memo->toPlainText() != text) {
                const QString kept = WithoutControlCharacters(text, true);
                // A memo without a length of its own (its column keeps any length) shows a
                // stored text whole however long: opening a declaration never cuts what was
                // saved. Its length only keeps typing and pastes from growing it further.
                if (cell.MaxLength <= 0)
                    memo->SetMaxLength(std::max(text_limits::Memo, static_cast<int>(kept.size())));
                // Cut before it is shown: the memo never lays out what it does not keep.
                memo->setPlainText(kept.left(memo->MaxLength()));
                KeepCut(b, static_cast<int>(kept.size()), memo->MaxLength());
            }
            break;
        }
        case CellKind::Count:
            static_cast<TSpinEditW*>(b.Control)->SetValue(std::get<int>(Held(cell, r)));
            break;
        case CellKind::Country: {
            // A code the list does not know is shown as it is and given back unchanged.
            auto* picker = static_cast<TUECountry*>(b.Control);
            const QString code = std::get<QString>(screens::GetMember(r, cell.Member));
            if (picker->CountryCode() != code)
                picker->ShowCode(code);
            break;
        }
        case CellKind::Boxes:
            for (std::size_t i = 0; i < b.Boxes.size(); ++i) {
                const QSignalBlocker quiet(b.Boxes[i]);
                b.Boxes[i]->setChecked(BoxState(cell, i));
            }
            break;
        case CellKind::Codes:
            for (std::size_t i = 0; i < b.Lists.size(); ++i) {
                const QSignalBlocker quiet(b.Lists[i]);
                b.Lists[i]->setCurrentIndex(screens::CodeIndex(cell.Items, CodeHeld(cell, i)));
            }
            break;
        default:
            break;
        }
        if (cell.Status && b.Control != nullptr)
            if (const FieldStatus* status = cell.Status(r))
                screens::ApplyStatus(b.Control, *status);
    }

    ScreenDescription<R> description_;
    std::unique_ptr<R> record_;
    bool closing_ = false;     // the window is closing and frees its record once hidden
    std::vector<Bound> bound_; // reserved once: the handlers hold references into it
};

// The entry screen of one edition: its description is FormScreen<R>::Description(), which the
// edition's own unit defines and its family's header declares beside the screen's name.
template <class R> class FormScreen : public EntryScreen<R> {
public:
    explicit FormScreen(QWidget* parent = nullptr) : EntryScreen<R>(Description(), parent) {}

    static ScreenDescription<R> Description();
};

// The entry screen of an edition whose family describes it from the edition's sheet alone: an
// edition laid out as its neighbour is named by its record and that description, in its row of
// the table of editions, and needs no unit of its own.
template <class R, ScreenDescription<R> (*Describe)()> class DescribedScreen : public EntryScreen<R> {
public:
    explicit DescribedScreen(QWidget* parent = nullptr) : EntryScreen<R>(Describe(), parent) {}

    static ScreenDescription<R> Description() { return Describe(); }
};
