#pragma once

// An error of the database or of the data-access layer. The message is the one the
// user sees: the database's own text, or ours where the layer refuses something. An
// error of the database also carries the engine's error codes, so that a caller can
// tell one kind of failure from another without reading the text.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, std::vector<std::intptr_t> codes = {})
        : std::runtime_error(message.toStdString()), message_(message), codes_(std::move(codes)) {}
    const QString& Message() const { return message_; }
    // True when the engine gave this error code anywhere in its status.
    bool HasCode(std::intptr_t code) const {
        return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
    }

private:
    QString message_;
    std::vector<std::intptr_t> codes_;
};

// The library's error when a change through an update object touches no row or several.
inline const QString UpdateFailedMessage = QStringLiteral("Update Failed");
