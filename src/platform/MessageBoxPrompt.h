#pragma once

// Real message boxes (Qt Widgets): the prompt the program installs at its start.

#include "platform/Prompt.h"

class MessageBoxPrompt : public Prompt {
public:
    void Warning(const QString& text, const QString& caption) override;
    bool Confirm(const QString& text, const QString& caption) override;
};
