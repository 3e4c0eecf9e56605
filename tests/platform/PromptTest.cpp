#include "platform/Prompt.h"

#include <gtest/gtest.h>

// A process with no prompt installed (no windows to show one) must not wait on an answer:
// the warning is told to the error output and a question is answered No.
TEST(Prompt, WithNoneInstalledAQuestionIsAnsweredNo) {
    Prompt* const before = Prompt::Install(nullptr);
    Prompt::Current().Warning(QStringLiteral("Brak danych."), QStringLiteral("Uwaga"));
    const bool answer =
        Prompt::Current().Confirm(QStringLiteral("Zapisać?"), QStringLiteral("Potwierdzenie"));
    Prompt::Install(before);
    EXPECT_FALSE(answer);
}
