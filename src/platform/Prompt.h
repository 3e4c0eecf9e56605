#pragma once

// The one way the program shows a message box. The program installs real message boxes
// (platform/MessageBoxPrompt.h) at its start; tests install a recording prompt and assert
// the exact text. Nothing here needs windows, so code without them can ask too.

#include <QString>
#include <deque>
#include <vector>

class Prompt {
public:
    virtual ~Prompt() = default;
    // A message box with an OK button and the exclamation icon.
    virtual void Warning(const QString& text, const QString& caption) = 0;
    // A message box with Yes and No buttons and the question icon; true on Yes.
    virtual bool Confirm(const QString& text, const QString& caption) = 0;

    // The prompt in force: the installed one; without one, the message goes to the error
    // output and a question is answered No (no one is there to answer it).
    static Prompt& Current();
    // Installs a prompt (not owned); nullptr leaves none installed. Returns the prompt
    // installed before (null: none).
    static Prompt* Install(Prompt* prompt);
};

// Remembers every message instead of showing it; answers questions from a queue.
class RecordingPrompt : public Prompt {
public:
    struct Shown {
        enum class Kind { Warning, Confirm } kind;
        QString text;
        QString caption;
    };

    void Warning(const QString& text, const QString& caption) override;
    bool Confirm(const QString& text, const QString& caption) override;

    // Answers for the coming questions, in order; when none is left, DefaultAnswer.
    void QueueAnswer(bool yes) { answers_.push_back(yes); }
    bool DefaultAnswer = false;

    const std::vector<Shown>& Messages() const { return shown_; }
    QString LastText() const { return shown_.empty() ? QString() : shown_.back().text; }
    void Clear() { shown_.clear(); }

private:
    std::vector<Shown> shown_;
    std::deque<bool> answers_;
};

// Installs a prompt for the lifetime of the guard, then puts back the one it replaced.
class ScopedPrompt {
public:
    explicit ScopedPrompt(Prompt& prompt) : previous_(Prompt::Install(&prompt)) {}
    ~ScopedPrompt() { Prompt::Install(previous_); }
    ScopedPrompt(const ScopedPrompt&) = delete;
    ScopedPrompt& operator=(const ScopedPrompt&) = delete;

private:
    Prompt* previous_;
};
