/*
 * Takes the text from Message() for database and printer errors, found by their dynamic type, and
 * from what() read as UTF-8 for others.
 */
#include "ErrorBox.h"

#include "platform/DbError.h"
#include "platform/PrinterCanvas.h"
#include "platform/Prompt.h"

void ShowError(const std::exception& error) {
    QString text;
    if (const auto* db = dynamic_cast<const DbError*>(&error))
        text = db->Message();
    else if (const auto* printer = dynamic_cast<const PrintError*>(&error))
        text = printer->Message();
    else
        text = QString::fromUtf8(error.what());
    Prompt::Current().Warning(text, QStringLiteral("Ewidar"));
}
