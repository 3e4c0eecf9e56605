#pragma once

// The window every entry screen shares, whatever its record: the save and cancel buttons,
// the page control with one scrolling page per paper page and the verification tab last,
// the frames of the form, the table that leads from a position to its control, and the
// remembered placement. EntryScreen<R> (EntryScreen.h) adds the record and its controls.

#include "core/Findings.h"

#include <QDialog>
#include <QString>
#include <map>
#include <vector>

class QGridLayout;
class QModelIndex;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QVBoxLayout;
class TKrata;

class TEntryScreen : public QDialog {
    Q_OBJECT
public:
    enum class Style { Grid, Labelled };
    enum class Findings { Text, Grid };

    ~TEntryScreen() override;

    QTabWidget* PageControl() const { return pageControl_; }
    QWidget* TabWeryf() const { return tabWeryf_; }
    QPlainTextEdit* EdWeryf() const { return edWeryf_; }
    QTableView* BledyGrid() const { return bledyGrid_; }
    QLabel* BladPan() const { return bladPan_; }
    QPushButton* PostBtn() const { return postBtn_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }

    // The inputs of form page `page` (0 for the first) in the order of the form: every
    // control the user types into, each box and each code list. Tab visits them in this order.
    const std::vector<QWidget*>& PageInputs(int page) const;

    // The control of position n (the first box of a box position); null when none.
    QWidget* PositionControl(int n) const;
    // The text of the widest value a value control shows (an amount edit or a computed
    // amount its field's largest or smallest, as formatted; a count its bound; a short
    // text its length in digits); the control is never narrower than that text needs.
    // Empty for any other control.
    QString LargestText(const QWidget* control) const;
    // Shows the page that holds position n's control and gives it the focus; nothing when
    // the position has no control.
    void GoToPosition(int n);

    // "&Zapisz": the focused control hands its value over, StoreRecord, the record saves;
    // the window closes with OK only when the save succeeded. A failed save shows the
    // error's text and leaves every value on the screen.
    void PostBtnClick();
    // The page control changed pages: on the verification tab, the findings afresh.
    void PageControlChange(int index);
    // Every control shows the record's value again.
    virtual void ShowRecord() = 0;

protected:
    // formName: the window's name, the key of its placement when `remembered`.
    TEntryScreen(const QString& formName, Style style, Findings findings, const QString& weryfCaption,
                 const QString& gridName, QWidget* parent);

    // A scrolling page before the verification tab; returns the page's column of sections.
    QVBoxLayout* AddPage(const QString& caption, const QString& name, const QString& scrollName);
    // A section of a page: a frame captioned with its heading, a group box or nothing
    // around a grid of `columns` equal columns.
    enum class SectionKind { Framed, Group, Bare };
    QGridLayout* AddSection(QVBoxLayout* page, const QString& caption, SectionKind kind, int columns);
    // A frame of the form around `control` (or around nothing), captioned, white when the
    // user types into it. Its height follows the caption's and the control's font.
    TKrata* AddFrame(QWidget* parent, const QString& name, const QString& caption, bool white,
                     QWidget* control);
    // The pages are complete: the verification tab is added, and Tab follows each page's
    // inputs in the order they were registered.
    void FinishPages();
    void RegisterPosition(int n, QWidget* control);
    // The widest of the texts in the control's font becomes its largest text, and the
    // control is made at least as wide as that text needs.
    void FitLargest(QWidget* control, const QStringList& texts);
    // The next input of the page added last. The wheel changes it (a count, a list) only
    // while it has the focus; otherwise the wheel scrolls the page.
    void RegisterInput(QWidget* input);

    // Design placement; a remembered one replaces it on grid screens.
    void PlaceWindow(int left, int top, int width, int height);

    // What the record behind the screen does.
    virtual void StoreRecord() {}
    virtual bool SaveRecord() = 0; // may throw; false: nothing saved (the record warned)
    virtual void ShowFindings() = 0;
    // Whenever the window closes, saved or not.
    virtual void FormClose() {}
    void done(int result) override;

    // The record's findings on the verification tab, a double click on a line leading to
    // its position, with a line for each text the screen cut, "Pozycja <n> - tekst skrócony
    // do <length> znaków", among them in the form's order (after those of its position and
    // the earlier ones); `none` when there is no line at all.
    void ShowFindingsText(FindingLines found, const QString& none);
    void RefreshFindingsGrid();

    // The text of position n was cut to the `length` characters its control holds (a value
    // taken from the register, or pasted): the verification says so, until the user
    // changes the control's text.
    void NoteTextCut(QWidget* control, int n, int length);
    void ForgetTextCuts() { cuts_.clear(); }
    // A row of the findings table for each cut, among the rows in the same order.
    void AddTextCutFindings() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A finding for each cut.
    std::vector<TBlad> TextCutFindings() const;
    void JumpFromFindingsText(const QPoint& at);
    void JumpFromFindingsGrid(const QModelIndex& index);
    // At the window's first showing at its default size: wider by what its widest page
    // lacks, so that every page shows its values whole without scrolling sideways.
    void WidenForPages();

    QString formName_;
    Style style_;
    QString weryfCaption_;
    QTabWidget* pageControl_ = nullptr;
    QWidget* tabWeryf_ = nullptr;
    QPlainTextEdit* edWeryf_ = nullptr;
    QTableView* bledyGrid_ = nullptr;
    QLabel* bladPan_ = nullptr;
    QPushButton* postBtn_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    std::map<int, QWidget*> positions_;
    std::map<const QWidget*, QString> largest_;
    struct TextCut {
        int Pole;
        int Length;
    };
    std::map<const QWidget*, TextCut> cuts_;
    std::vector<const QWidget*> cutWatched_; // the controls whose changes forget their cut
    bool atDefaultSize_ = true;              // no remembered placement replaced the design size
    bool widened_ = false;
    std::vector<std::vector<QWidget*>> inputs_; // per form page
};
