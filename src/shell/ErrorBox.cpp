#include "ErrorBox.h"

#include "platform/DbError.h"
#include "platform/Prompt.h"

void ShowError(const std::exception& error) {
    const auto* db = dynamic_cast<const DbError*>(&error);
    Prompt::Current().Warning(db ? db->Message() : QString::fromLocal8Bit(error.what()),
                              QStringLiteral("Ewidar"));
}
