#include "TextInput.h"

#include "platform/Prompt.h"
#include "platform/Win1250.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QValidator>

namespace {

bool Dropped(QChar c, bool keepLineBreaks) {
    return c.category() == QChar::Other_Control && !(keepLineBreaks && c == u'\n');
}

// A validator that accepts any text once its control characters are gone; the line edit
// takes the cleaned text and caret in place of what arrived.
class ControlCharacterFilter : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        qsizetype kept = 0;
        int caret = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (Dropped(input[i], false)) {
                if (i < pos)
                    --caret;
                continue;
            }
            input[kept++] = input[i];
        }
        input.truncate(kept);
        pos = caret;
        return Acceptable;
    }
};

} // namespace

QString WithoutControlCharacters(const QString& text, bool keepLineBreaks) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!Dropped(c, keepLineBreaks))
            out.append(c);
    return out;
}

void FilterControlCharacters(QLineEdit* edit) {
    edit->setValidator(new ControlCharacterFilter(edit));
}

void WidenFor(QLineEdit* edit, const QString& sample) {
    edit->setMinimumWidth(WidthToShow(edit, sample));
}

int WidthToShow(const QLineEdit* edit, const QString& sample) {
    // The text's width, the edit's own margins beside it and the frame the style draws.
    constexpr int InnerMargin = 2;
    const QMargins margins = edit->textMargins();
    const QSize text(edit->fontMetrics().horizontalAdvance(sample) + 2 * InnerMargin + margins.left() +
                         margins.right(),
                     edit->sizeHint().height());
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
}

void ShowControl(QWidget* control) {
    for (QWidget* w = control; w != nullptr; w = w->parentWidget()) {
        auto* pages = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (pages == nullptr)
            continue;
        // A page control's pages lie in a stack of its own; its tabs follow only it.
        if (auto* tabs = qobject_cast<QTabWidget*>(pages->parentWidget());
            tabs != nullptr && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
        else
            pages->setCurrentWidget(w);
    }
    control->setFocus(Qt::OtherFocusReason);
}

bool CheckCodePage(const std::vector<TextField>& fields) {
    for (const TextField& f : fields) {
        const QString refusal = Win1250::Refusal(f.Field, f.Text);
        if (refusal.isEmpty())
            continue;
        Prompt::Current().Warning(refusal, QStringLiteral("Uwaga"));
        if (f.Control != nullptr)
            ShowControl(f.Control);
        return false;
    }
    return true;
}
