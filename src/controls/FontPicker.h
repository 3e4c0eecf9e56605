#pragma once

// A drop-down list of the font families available for printing. A name that is not
// installed is still shown and kept, so that opening and saving a dialog never changes
// a setting the user did not touch.

#include <QComboBox>

class TFontPicker : public QComboBox {
    Q_OBJECT
public:
    explicit TFontPicker(QWidget* parent = nullptr);

    QString FontName() const { return currentText(); }
    void SetFontName(const QString& name);
};
