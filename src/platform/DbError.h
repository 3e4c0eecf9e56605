#pragma once

// An error of the database or of the data-access layer. The message is the one the
// user sees: for an error of the database, what happened said in Polish (chosen by the
// engine's error codes, never by its text), then the engine's own text as a detail;
// ours where the layer refuses something. An error of the database also carries the
// engine's error codes and the system's error numbers it gave, so that a caller can tell
// one kind of failure from another without reading the text.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

class DbError : public std::runtime_error {
public:
    // `text` says what happened; `detail`, when given, is the engine's own text, shown
    // after it on a line of its own.
    explicit DbError(const QString& text, std::vector<std::intptr_t> codes = {}, const QString& detail = {},
                     std::vector<std::intptr_t> systemErrors = {})
        : DbError(text, WithDetail(text, detail), std::move(codes), detail, std::move(systemErrors)) {}

    // A fault of the program's own layers (a dataset asked for what its state does not allow,
    // a field or parameter it does not have): never the user's doing, and its words, the
    // developer's, are never shown. The user reads that the operation was not done and the
    // open windows kept their data; `fault` is kept as Fault() and what().
    static DbError Internal(const QString& fault) {
        return DbError(InternalText, InternalText, {}, {}, {}, fault);
    }
    // The fault's own words for an error of the program's layers; empty otherwise.
    const QString& Fault() const { return fault_; }
    inline static const QString InternalText =
        QStringLiteral("Wewnętrzny błąd programu: ta operacja nie została wykonana. Dane w otwartych oknach "
                       "pozostały.");

    // The whole text shown to the user.
    const QString& Message() const { return message_; }
    // What happened, without the engine's text.
    const QString& Text() const { return text_; }
    // The engine's own text; empty for an error of the layer.
    const QString& Detail() const { return detail_; }
    // True when the engine gave this error code anywhere in its status.
    bool HasCode(std::intptr_t code) const {
        return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
    }
    // True when the engine's status carries this error number of the system (errno).
    bool HasSystemError(std::intptr_t number) const {
        return std::find(systemErrors_.begin(), systemErrors_.end(), number) != systemErrors_.end();
    }
    const std::vector<std::intptr_t>& Codes() const { return codes_; }
    const std::vector<std::intptr_t>& SystemErrors() const { return systemErrors_; }

    // The text, then the engine's text under "Komunikat bazy danych:".
    static QString WithDetail(const QString& text, const QString& detail) {
        if (detail.isEmpty())
            return text;
        return text + QStringLiteral("\r\rKomunikat bazy danych:\r") + detail;
    }

private:
    DbError(const QString& text, const QString& message, std::vector<std::intptr_t> codes,
            const QString& detail, std::vector<std::intptr_t> systemErrors, const QString& fault = {})
        : std::runtime_error((fault.isEmpty() ? message : fault).toStdString()), message_(message),
          text_(text), detail_(detail), fault_(fault), codes_(std::move(codes)),
          systemErrors_(std::move(systemErrors)) {}

    QString message_;
    QString text_;
    QString detail_;
    QString fault_;
    std::vector<std::intptr_t> codes_;
    std::vector<std::intptr_t> systemErrors_;
};

// What happened, in Polish, for a failure of the engine with these error codes and
// system error numbers: another user's work, data deleted meanwhile, a full disk, a
// read-only database, a lost connection, missing rights and the like.
QString DbFailureText(const std::vector<std::intptr_t>& codes,
                      const std::vector<std::intptr_t>& systemErrors);

// The library's error when a change through an update object touches no row or several.
inline const QString UpdateFailedMessage = QStringLiteral("Update Failed");
// What the user reads for it: the row changed or went since it was read.
inline const QString UpdateFailedText = QStringLiteral(
    "Inny użytkownik w międzyczasie usunął albo zmienił te dane. Nic nie zostało zmienione - otwórz "
    "wykaz ponownie.");
