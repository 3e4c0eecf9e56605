/*
 * Holds the start values of the print settings and replaces an unusable size or font name with a
 * default.
 */
#include "PrintSettings.h"

QString PrintFontName = QStringLiteral("Arial");
int PrintFontSize = 11;
bool PrintShading = true;

int ValidPrintFontSize(int size) {
    return size >= MinPrintFontSize && size <= MaxPrintFontSize ? size : DefaultPrintFontSize;
}

QString ValidPrintFontName(const QString& name) {
    // A name of blanks alone counts as empty; other names are returned untrimmed.
    return name.trimmed().isEmpty() ? QStringLiteral("Arial") : name;
}
