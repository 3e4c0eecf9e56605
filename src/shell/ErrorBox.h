#pragma once

// What the program does with an error nothing else handles: the error's own text in a
// message box captioned with the program's title, after which work goes on.

#include <exception>

void ShowError(const std::exception& error);

// Runs a handler of a window command; an error it raises is shown by ShowError instead
// of leaving the handler.
template <typename Handler> void Guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowError(e);
    }
}
