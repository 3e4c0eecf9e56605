/*
 * Builds a data-entry window out of scrolling form pages plus a verification tab, and ties form
 * positions to their controls. Pages, sections and frames are added first, inputs and positions
 * are registered along the way, and FinishPages then sets the Tab order and appends the
 * verification tab. Entering that tab stores the controls into the record before the findings are
 * shown, and a double click on a finding leads back through the position table to its control.
 * Saving takes the same store step first and closes the window when the record reports success.
 * Texts cut to fit a control are kept here too and merged into the findings until the user edits
 * them.
 */
#include "EntryScreenBase.h"

#include "EntryScreen.h"
#include "PageTabs.h"
#include "controls/FormInput.h"
#include "controls/Krata.h"
#include "controls/ScrollWheel.h"
#include "controls/TextCutMessage.h"
#include "controls/TextInput.h"
#include "core/DataModule.h"
#include "core/Findings.h"
#include "core/HeaderListsTable.h"
#include "core/Messages.h"
#include "core/WindowPlacement.h"
#include "platform/DatasetModel.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A press on a position's box beside its field gives the field the focus.
class FocusOnPress : public QObject {
public:
    // The parent owns the filter and the field is merely pointed to, so the field has to live as
    // long as the widget being watched; AddFrame ensures this by making both children of the
    // frame.
    FocusOnPress(QWidget* field, QObject* parent) : QObject(parent), field_(field) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && field_->isEnabled())
            field_->setFocus(Qt::MouseFocusReason);
        // The press is not consumed: the watched box still handles it in its own way after the
        // focus has moved.
        return false;
    }

private:
    QWidget* field_;
};

// The placement object of the entry screens; a screen made where the program set none
// (a tool, a test) uses one of its own under the program's name.
TWindow& Placement() {
    // Built at the first call that reaches it and shared by every screen that uses the fallback,
    // so a placement stored by one screen is there for the next as long as the program runs.
    static TWindow own = [] {
        TWindow w;
        w.AppName = QStringLiteral("Ewidar");
        return w;
    }();
    return WindowPlacement != nullptr ? *WindowPlacement : own;
}

} // namespace

// Makes the buttons, the page control and the verification page, but leaves that page out of the
// page control, since AddPage appends at the end and the verification tab has to come last. Just
// one of the two findings views is created; the pointers of the other stay null.
TEntryScreen::TEntryScreen(const QString& formName, Style style, Findings findings,
                           const QString& weryfCaption, const QString& gridName, QWidget* parent)
    : QDialog(parent), formName_(formName), style_(style) {
    setObjectName(formName);
    installEventFilter(this); // its showing reads the suggestion lists afresh
    pageControl_ = new TPageControl(this);
    pageControl_->setObjectName(QStringLiteral("PageControl"));
    postBtn_ = new QPushButton(QStringLiteral("&Zapisz"), this);
    postBtn_->setObjectName(QStringLiteral("PostBtn"));
    // Enter presses this button without moving the focus out of the field being typed in, which is
    // why PostBtnClick commits the focused input itself.
    postBtn_->setDefault(true);
    cancelBtn_ = new QPushButton(QStringLiteral("&Anuluj"), this);
    cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
    connect(postBtn_, &QPushButton::clicked, this, &TEntryScreen::PostBtnClick);
    connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Grid screens carry the buttons in a strip above the pages and can be resized; labelled ones
    // have them in a column at the right and get a fixed size in PlaceWindow.
    if (style == Style::Grid) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("Panel1"));
        auto* buttons = new QHBoxLayout(panel);
        buttons->setContentsMargins(4, 4, 4, 4);
        buttons->addWidget(postBtn_);
        buttons->addWidget(cancelBtn_);
        buttons->addStretch();
        outer->addWidget(panel);
        outer->addWidget(pageControl_, 1);
        setSizeGripEnabled(true);
    } else {
        auto* row = new QHBoxLayout();
        row->setContentsMargins(4, 4, 4, 4);
        row->addWidget(pageControl_, 1);
        auto* buttons = new QVBoxLayout();
        buttons->addWidget(postBtn_);
        buttons->addWidget(cancelBtn_);
        buttons->addStretch();
        row->addLayout(buttons);
        outer->addLayout(row);
    }

    // No parent yet: the page control takes it over when FinishPages adds it as a tab.
    tabWeryf_ = new QWidget();
    tabWeryf_->setObjectName(QStringLiteral("TabWeryf"));
    auto* weryf = new QVBoxLayout(tabWeryf_);
    QFont findingsFont = font();
    findingsFont.setPixelSize(13);
    if (findings == Findings::Text) {
        edWeryf_ = new QPlainTextEdit(tabWeryf_);
        edWeryf_->setObjectName(QStringLiteral("EdWeryf"));
        edWeryf_->setReadOnly(true);
        edWeryf_->setFont(findingsFont);
        // Mouse events of a scrolling text view arrive at its viewport, so the filter must sit
        // there to see the double click.
        edWeryf_->viewport()->installEventFilter(this);
        weryf->addWidget(edWeryf_);
    } else {
        bladPan_ = new QLabel(tabWeryf_);
        bladPan_->setObjectName(QStringLiteral("BladPan"));
        bladPan_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bladPan_->setFixedHeight(24);
        bledyGrid_ = new QTableView(tabWeryf_);
        bledyGrid_->setObjectName(gridName);
        bledyGrid_->setFont(findingsFont);
        bledyGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        bledyGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
        // DM has to be set before a screen with a findings grid is made. NrPola must stay the
        // first column, because JumpFromFindingsGrid reads the position from column 0. A view does
        // not own its model, hence the grid as the model's parent.
        bledyGrid_->setModel(new DatasetModel(DM->BledyTbl,
                                              {{QStringLiteral("NrPola"), QStringLiteral("Pozycja")},
                                               {QStringLiteral("Opis"), QStringLiteral("Opis")}},
                                              bledyGrid_));
        // The position column is as wide as its title needs in the grid's font, 48 at least.
        bledyGrid_->setColumnWidth(0, std::max(48, bledyGrid_->horizontalHeader()->sectionSizeHint(0)));
        bledyGrid_->horizontalHeader()->setStretchLastSection(true);
        connect(bledyGrid_, &QTableView::doubleClicked, this, &TEntryScreen::JumpFromFindingsGrid);
        weryf->addWidget(bladPan_);
        weryf->addWidget(bledyGrid_, 1);
    }
    weryfCaption_ = weryfCaption;

    // A click on a tab is a command like a button: the focused control hands its value over
    // first, before its page is hidden.
    connect(pageControl_->tabBar(), &QTabBar::tabBarClicked, this, [this] { CommitFocusedInput(this); });
    connect(pageControl_, &QTabWidget::currentChanged, this, &TEntryScreen::PageControlChange);
}

TEntryScreen::~TEntryScreen() {
    // The derived part is already gone here, but the dialog itself still exists, so its geometry
    // can be read. Labelled screens have a fixed size and never restore a placement, so they store
    // none.
    if (style_ == Style::Grid)
        StorePlacement(this, Placement(), formName_);
}

// Each call adds a tab and an entry in inputs_ together, which keeps the page number in PageInputs
// equal to the tab index. That holds as long as no page is added after FinishPages.
QVBoxLayout* TEntryScreen::AddPage(const QString& caption, const QString& name, const QString& scrollName) {
    auto* scroll = new QScrollArea();
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget();
    if (!scrollName.isEmpty())
        content->setObjectName(scrollName);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    scroll->setWidget(content);
    // The first tab added to an empty page control becomes the current one, which would send
    // currentChanged while the form is still being built.
    QSignalBlocker quiet(pageControl_);
    pageControl_->addTab(scroll, caption);
    inputs_.emplace_back();
    return column;
}

// The holder becomes a child of the page's content widget, so the column passed in must already be
// installed on a widget, as the one from AddPage is.
QGridLayout* TEntryScreen::AddSection(QVBoxLayout* page, const QString& caption, SectionKind kind,
                                      int columns) {
    QWidget* holder = nullptr;
    QGridLayout* grid = nullptr;
    switch (kind) {
    case SectionKind::Framed: {
        auto* frame = new TKrata(page->parentWidget());
        QFont bold = frame->Font();
        bold.setBold(true);
        frame->SetFont(bold);
        frame->SetCaption(caption);
        // The heading above the grid, on as many lines as the frame's width needs.
        auto* inside = new QVBoxLayout(frame);
        // With a caption the top margin is 0, because the caption space added below takes up the
        // top of the frame; without one a plain margin of 3 stands in.
        inside->setContentsMargins(3, caption.isEmpty() ? 3 : 0, 3, 3);
        inside->setSpacing(0);
        if (!caption.isEmpty()) {
            inside->addItem(new TKrataCaptionSpace(frame, 6));
            inside->addSpacing(2);
        }
        grid = new QGridLayout();
        grid->setContentsMargins(0, 0, 0, 0);
        inside->addLayout(grid);
        holder = frame;
        break;
    }
    case SectionKind::Group: {
        auto* box = new QGroupBox(caption, page->parentWidget());
        grid = new QGridLayout(box);
        holder = box;
        break;
    }
    case SectionKind::Bare:
        holder = new QWidget(page->parentWidget());
        grid = new QGridLayout(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        break;
    }
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    page->addWidget(holder);
    return grid;
}

// The frame takes over the control as its child. Whether a press on the frame reaches the control
// is decided here, so the control's focus policy or focus proxy has to be set before the call.
TKrata* TEntryScreen::AddFrame(QWidget* parent, const QString& name, const QString& caption, bool white,
                               QWidget* control) {
    auto* frame = new TKrata(parent);
    if (!name.isEmpty())
        frame->setObjectName(name);
    frame->SetCaption(caption);
    if (white)
        frame->SetBrush(QBrush(palette().color(QPalette::Base)));
    // The caption above the control, on as many lines as the frame's width needs.
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(4, caption.isEmpty() ? 2 : 0, 4, 2);
    inside->setSpacing(0);
    if (!caption.isEmpty())
        inside->addItem(new TKrataCaptionSpace(frame, 8));
    if (control != nullptr) {
        control->setParent(frame);
        inside->addWidget(control);
        // A click anywhere on the box (its number and caption, its margin) puts the cursor
        // in its field, as on the paper form the box is the field; Tab still goes from
        // field to field.
        if (control->focusPolicy() != Qt::NoFocus || control->focusProxy() != nullptr)
            frame->installEventFilter(new FocusOnPress(control, frame));
    } else {
        // An empty frame still keeps the height of one line of text, so it does not collapse to
        // its caption and margins.
        inside->addSpacing(QFontMetrics(frame->Font()).height());
    }
    return frame;
}

// Call it once, after the last page and the last RegisterInput: inputs registered later are not
// linked into the Tab order.
void TEntryScreen::FinishPages() {
    // Tab follows the form, page by page, whatever order the widgets were made or moved in
    // (a control is made before its frame and moved into it).
    for (const std::vector<QWidget*>& page : inputs_)
        for (std::size_t i = 1; i < page.size(); ++i)
            setTabOrder(page[i - 1], page[i]);
    // The stretch at the end of each column takes up spare height, so the sections stay together
    // at the top of a tall window instead of spreading out.
    for (int i = 0; i < pageControl_->count(); ++i)
        if (auto* scroll = qobject_cast<QScrollArea*>(pageControl_->widget(i)))
            if (auto* column = qobject_cast<QVBoxLayout*>(scroll->widget()->layout()))
                column->addStretch(1);
    // Keeps the new tab and the return to the first page from running PageControlChange, which
    // could otherwise store the record and show findings during construction.
    QSignalBlocker quiet(pageControl_);
    pageControl_->addTab(tabWeryf_, weryfCaption_);
    pageControl_->setCurrentIndex(0);
}

// The first control registered for a position wins: if two boxes are registered for position 12, a
// jump to 12 goes to the first. Numbers below 1 are ignored, matching the jumps, which treat them
// as no position.
void TEntryScreen::RegisterPosition(int n, QWidget* control) {
    if (n > 0 && control != nullptr && !positions_.contains(n))
        positions_[n] = control;
}

// Belongs to the page AddPage made last, so a page's inputs must be registered before the next
// page is added. Before the first page nothing is recorded, though the wheel rule is still
// applied.
void TEntryScreen::RegisterInput(QWidget* input) {
    if (!inputs_.empty() && input != nullptr)
        inputs_.back().push_back(input);
    // The page scrolls under the wheel; a count or a list turns only when focused.
    WheelOnlyWhenFocused(input);
}

// A page number out of range, including that of the verification tab, gives a shared empty list.
// The reference should not be kept across AddPage, which may move the lists in memory.
const std::vector<QWidget*>& TEntryScreen::PageInputs(int page) const {
    static const std::vector<QWidget*> none;
    return page >= 0 && page < static_cast<int>(inputs_.size()) ? inputs_[static_cast<std::size_t>(page)]
                                                                : none;
}

QString TEntryScreen::LargestText(const QWidget* control) const {
    const auto it = largest_.find(control);
    return it == largest_.end() ? QString() : it->second;
}

// Measures in the font the control has at the moment, so the font must be set first. A repeated
// call replaces the largest text, but the minimum width can only grow: with a minimum of 60, a
// need of 85 gives 85 and a need of 40 leaves 60.
void TEntryScreen::FitLargest(QWidget* control, const QStringList& texts) {
    if (control == nullptr || texts.isEmpty())
        return;
    const QFontMetrics metrics(control->font());
    // Compares widths in pixels rather than character counts, since in a proportional font a
    // shorter text can be the wider one.
    const QString widest =
        *std::max_element(texts.begin(), texts.end(), [&](const QString& a, const QString& b) {
            return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
        });
    largest_[control] = widest;
    int need = 0;
    if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        // The spin edit's own size takes its bounds' texts, the arrows and the frame.
        need = spin->sizeHint().width();
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        need = WidthToShow(edit, widest);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        // The label is measured by showing the widest text for a moment, so its margins and frame
        // are counted too; the text it had is then put back.
        const QString shown = label->text();
        label->setText(widest);
        need = label->sizeHint().width();
        label->setText(shown);
    }
    control->setMinimumWidth(std::max(control->minimumWidth(), need));
}

QWidget* TEntryScreen::PositionControl(int n) const {
    const auto it = positions_.find(n);
    return it == positions_.end() ? nullptr : it->second;
}

// The page is switched before the focus is set, because a control on a hidden page cannot take the
// focus. The switch passes through PageControlChange, which does nothing for a form page, so a
// jump from a finding stores nothing.
void TEntryScreen::GoToPosition(int n) {
    QWidget* control = PositionControl(n);
    if (control == nullptr)
        return;
    for (int i = 0; i < pageControl_->count(); ++i) {
        QWidget* page = pageControl_->widget(i);
        if (page->isAncestorOf(control)) {
            pageControl_->setCurrentIndex(i);
            break;
        }
    }
    control->setFocus(Qt::OtherFocusReason);
    // By now the current tab is the control's own page, so it is the right one to scroll.
    if (auto* scroll = qobject_cast<QScrollArea*>(pageControl_->currentWidget()))
        scroll->ensureWidgetVisible(control);
}

// A labelled screen ignores left and top and keeps atDefaultSize_ true, so WidenForPages may still
// widen it. A grid screen with a restored placement is left at the size the user gave it.
void TEntryScreen::PlaceWindow(int left, int top, int width, int height) {
    if (style_ == Style::Labelled) {
        setFixedSize(width, height);
        return;
    }
    atDefaultSize_ = !RestorePlacement(this, Placement(), formName_);
    if (atDefaultSize_)
        setGeometry(left, top, width, height);
}

// Runs from the Show event, when the layout has given the pages their real width. The widened_
// flag keeps later showings from resizing the window again.
void TEntryScreen::WidenForPages() {
    if (widened_ || !atDefaultSize_)
        return;
    widened_ = true;
    // The first page stands for all of them, since the tabs share one area and a page not yet
    // shown may not have its final size.
    const QWidget* first = pageControl_->widget(0);
    int need = 0;
    for (int i = 0; i < pageControl_->count(); ++i)
        if (auto* scroll = qobject_cast<QScrollArea*>(pageControl_->widget(i)))
            need = std::max(need, scroll->widget()->minimumSizeHint().width());
    // A page scrolls up and down beside its scroll bar.
    const int room = first->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, first);
    if (need <= room)
        return;
    if (style_ == Style::Labelled)
        setFixedSize(width() + need - room, height());
    else
        resize(width() + need - room, height());
}

// The order matters: the focused control commits its value, StoreRecord collects the controls into
// the record, and then the record is saved. Leaving before accept keeps the window open, and
// FormClose does not run.
void TEntryScreen::PostBtnClick() {
    CommitFocusedInput(this);
    StoreRecord();
    try {
        if (!SaveRecord())
            return;
    } catch (const std::exception& e) {
        screens::WarnFailure(e);
        return;
    }
    accept();
}

// Both accept and reject end here, so saving, cancelling, Escape and the title bar's close button
// all reach FormClose. It runs first, while the window is not yet hidden and its result not yet
// announced.
void TEntryScreen::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TEntryScreen::PageControlChange(int index) {
    if (pageControl_->widget(index) != tabWeryf_)
        return;
    // Stored first, so that the findings judge what is on the screen now and not the values of the
    // last store.
    StoreRecord();
    ShowFindings();
}

// For screens made with Findings::Text; on the others edWeryf_ is null. Setting the text makes new
// blocks whose state is -1, so a double click on the `none` text leads nowhere.
void TEntryScreen::ShowFindingsText(FindingLines found, const QString& none) {
    found = WithFindingsInOrder(std::move(found), TextCutFindings());
    edWeryf_->clear();
    edWeryf_->setPlainText(found.empty() ? none : TextOf(found));
    // Each line's blocks (one for each line break it holds) keep the position it leads to.
    QTextBlock block = edWeryf_->document()->begin();
    for (const FindingLine& line : found) {
        // A "\r\n" pair counts once in each of the first two counts, so one is taken off again:
        // "a\r\nb\r\n" gives 2 + 2 - 2 = 2 blocks. A text without any break still fills one block,
        // hence the minimum of 1.
        const qsizetype breaks = std::max<qsizetype>(
            line.Text.count(u'\n') + line.Text.count(u'\r') - line.Text.count(QStringLiteral("\r\n")), 1);
        for (qsizetype i = 0; i < breaks && block.isValid(); ++i, block = block.next())
            block.setUserState(line.NrPola);
    }
}

// For screens made with Findings::Grid; on the others bladPan_ is null.
void TEntryScreen::RefreshFindingsGrid() {
    // The grid follows the findings table by itself; the panel gives their number.
    bladPan_->setText(BledySummary());
}

// Sees the dialog's own events, as the constructor installed it on itself, and those of the
// findings text's viewport.
bool TEntryScreen::eventFilter(QObject* watched, QEvent* event) {
    // Each showing offers what other users have saved since: the lists the database
    // keeps are read again at their next use.
    if (watched == this && event->type() == QEvent::Show) {
        WidenForPages();
        ReadHeaderListsAfresh();
    }
    if (edWeryf_ != nullptr && watched == edWeryf_->viewport() &&
        event->type() == QEvent::MouseButtonDblClick) {
        JumpFromFindingsText(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Consumed, so the text view does not also select the word under the double click.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// A later cut of the same control replaces the earlier one, so each control has at most one
// finding.
void TEntryScreen::NoteTextCut(QWidget* control, int n, int length) {
    // The change handler is attached once per control and outlives ForgetTextCuts, which empties
    // cuts_ but not this list; without the check, each new cut would add another handler.
    if (std::find(cutWatched_.begin(), cutWatched_.end(), control) == cutWatched_.end()) {
        cutWatched_.push_back(control);
        // The user's own change of the text: the cut is the user's to judge now.
        OnUserTextChange(control, this, [this, control] { cuts_.erase(control); });
    }
    cuts_[control] = {n, length};
}

// The map is ordered by the controls' addresses, not by position, so both users of this list pass
// it on to a step that puts the findings in order.
std::vector<TBlad> TEntryScreen::TextCutFindings() const {
    std::vector<TBlad> found;
    found.reserve(cuts_.size());
    for (const auto& [control, cut] : cuts_)
        found.push_back({0, cut.Pole, TextCutMessage(cut.Length)});
    return found;
}

void TEntryScreen::AddTextCutFindings() const {
    AddBladyInOrder(TextCutFindings());
}

void TEntryScreen::JumpFromFindingsText(const QPoint& at) {
    // ShowFindingsText left the position in each block's state. A block without one has -1, which
    // the check below drops.
    const int n = edWeryf_->cursorForPosition(at).block().userState();
    if (n > 0)
        GoToPosition(n);
}

void TEntryScreen::JumpFromFindingsGrid(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // Takes the position from column 0 of the clicked row, whichever column was clicked. A value
    // that is not a number converts to 0 and leads nowhere.
    const int n = index.model()->index(index.row(), 0).data().toInt();
    if (n > 0)
        GoToPosition(n);
}
