// Test entry point: a headless Qt application and a recording prompt, so no test
// ever waits on a message box.

#include "platform/Prompt.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RecordingPrompt prompt;
    Prompt::Install(&prompt);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
