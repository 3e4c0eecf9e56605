#pragma once

// The main window's idle time in a benchmark: the window reads the registers a packet at a
// time while idle, and a benchmark that wants them read gives it that time.

#include <chrono>

// Runs the event loop until the window has stopped reading the registers: read to the
// end, or nothing more read for 200 ms; at most `limit`.
void IdleUntilRegistersRead(std::chrono::seconds limit);
