#pragma once

// The program-wide print settings read by the overprint routines and the report pages:
// the font of all printed data and whether report pages shade their boxes. The main
// window reads them from its settings file and writes them back when it closes; the
// font and shading dialogs change them in memory.

#include <QString>

extern QString PrintFontName; // "Arial" until the settings are read
extern int PrintFontSize;     // points; 11 until the settings are read
extern bool PrintShading;     // true until the settings are read

// The font sizes a print setting may hold, those the font dialog offers: every page and
// sheet keeps its values whole and apart up to the largest. A size read outside them (a
// file edited by hand) takes the default.
inline constexpr int MinPrintFontSize = 6;
inline constexpr int MaxPrintFontSize = 15;
inline constexpr int DefaultPrintFontSize = 11;
// The size as read, or the default when it lies outside 6 to 15 points.
int ValidPrintFontSize(int size);
// The font name as read, or "Arial" when it is empty: a font must be named to be printed in.
QString ValidPrintFontName(const QString& name);
