/*
 * Selects a font family by name, ignoring case, and adds a name the list lacks at its top.
 */
#include "FontPicker.h"

#include <QFontDatabase>

TFontPicker::TFontPicker(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    addItems(QFontDatabase::families());
}

void TFontPicker::SetFontName(const QString& name) {
    int index = findText(name, Qt::MatchFixedString);
    if (index < 0) {
        insertItem(0, name);
        index = 0;
    }
    setCurrentIndex(index);
}
