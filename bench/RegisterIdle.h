#pragma once

// The main window's idle time in a benchmark: the window reads a register's rows as its grid
// needs them (the grid asks for more from posted events once its last rows show), and a
// benchmark that wants that reading done before it times anything gives it that time.

#include <chrono>

// Runs the event loop until the window has stopped reading the registers: read to the
// end, or nothing more read for 200 ms; at most `limit`.
void IdleUntilRegistersRead(std::chrono::seconds limit);
