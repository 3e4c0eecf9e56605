#pragma once

// The program's icon: the sheet of a form with its letter, drawn in the sizes a title
// bar, a task bar and the about box ask for. Every window shows it.

class QIcon;

// The icon in its sizes of up to `largest` pixels.
QIcon ProgramIcon(int largest = 256);
