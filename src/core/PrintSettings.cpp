#include "PrintSettings.h"

QString PrintFontName = QStringLiteral("Arial");
int PrintFontSize = 11;
bool PrintShading = true;
