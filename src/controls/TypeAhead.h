#pragma once

// Completion of single-line editors from a dictionary: as soon as the typed text is the
// beginning of a known value, the editor shows the whole value and selects the part that
// was added, so that the next keystroke either continues over the selection or Backspace
// refuses the proposal.
//
// One TypeAhead is one completion handler: it serves a set of editors from one source.
// A handler shared by several editors completes the editor whose text changed, but only
// while the window's focused control is one of its editors; a handler per editor
// (one TypeAhead bound to one editor) completes only while that editor has the focus.
//
// Per editor the state is its tag: the caret position left by the last change of its
// text, or the length of its text when the editor was entered. Only a change that moved
// the caret right of the tag (forward typing) searches. While a proposal stands (the
// added tail selected, nothing done since), Esc takes it back: the editor holds the text
// as typed again, and the key goes no further (the window is not closed by it).

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class Dataset;
class QLineEdit;

// Where the values come from: a data-module dataset and the field read back
// (e.g. {&DM->Miasta, "MIASTO"}), or the fixed list of the sixteen voivodeships.
struct TypeAheadSource {
    Dataset* dataset = nullptr;
    QString field;
    // Opens the dictionary when it is first needed: a window that offers several
    // dictionaries reads only those the user types into. Null: a closed dictionary
    // completes nothing.
    void (*open)() = nullptr;

    static TypeAheadSource Wojewodztwa() { return {}; }
    bool IsWojewodztwa() const { return dataset == nullptr; }
};

class TypeAhead : public QObject {
    Q_OBJECT
public:
    // caseSensitive: the dictionary search respects case (a one-character key is still
    // upper-cased first). The voivodeship list is always compared upper-cased.
    TypeAhead(TypeAheadSource source, QObject* parent, bool caseSensitive = false);

    // Adds an editor to the handler's set: typing into it runs Change, a text set by the
    // program only sets its tag, Esc takes a standing proposal back, and, unless
    // trackEnter is false, receiving the focus runs Enter.
    void Bind(QLineEdit* editor, bool trackEnter = true);
    const std::vector<QPointer<QLineEdit>>& Editors() const { return editors_; }

    // The enter handler: the editor's tag := the length of its text.
    static void Enter(QLineEdit* editor);
    // The change handler for one of the handler's editors, after the user changed its text.
    void Change(QLineEdit* editor);

    // The editor's tag (0 before anything set it).
    static int Tag(const QLineEdit* editor);
    static void SetTag(QLineEdit* editor, int tag);

    // The first value of the source that begins with key (case as the handler says),
    // or a null string when none does.
    QString Find(const QString& key) const;

    // Whether a proposal stands in the editor: its added tail selected, nothing typed,
    // moved or set since.
    static bool ProposalShown(const QLineEdit* editor);
    // Takes a standing proposal back: the text as typed, the caret where it was. False
    // when no proposal stands.
    static bool TakeBackProposal(QLineEdit* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool GuardPasses(QLineEdit* editor) const;

    TypeAheadSource source_;
    bool caseSensitive_;
    std::vector<QPointer<QLineEdit>> editors_;
    std::vector<QPointer<QLineEdit>> untracked_; // bound without trackEnter
};
