#pragma once

// An error of the database or of the data-access layer. The message is the one the
// user sees: the database's own text, or ours where the layer refuses something.

#include <QString>
#include <stdexcept>

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// The library's error when a change through an update object touches no row or several.
inline const QString UpdateFailedMessage = QStringLiteral("Update Failed");
