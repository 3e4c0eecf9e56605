#pragma once

// The program-wide print settings read by the overprint routines and the report pages:
// the font of all printed data and whether report pages shade their boxes. The main
// window reads them from its settings file and writes them back when it closes; the
// font and shading dialogs change them in memory.

#include <QString>

extern QString PrintFontName; // "Arial" until the settings are read
extern int PrintFontSize;     // points; 11 until the settings are read
extern bool PrintShading;     // true until the settings are read
