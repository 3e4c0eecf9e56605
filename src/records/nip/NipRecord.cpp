/*
 * Findings hands each finding tied to a position to AddBlad through the caller's TBlad, or
 * collects it as text in lines_; the constructor used decides which.
 */
#include "NipFindings.h"

#include <stdexcept>

namespace nip {

void NoPosition(int pole) {
    throw std::logic_error("NIP record without position " + std::to_string(pole));
}

QString NumberWarning(Number kind) {
    switch (kind) {
    case Number::Nip:
        return QStringLiteral("Nieprawidłowy NIP");
    case Number::Pesel:
        return QStringLiteral("Nieprawidłowy PESEL");
    case Number::Regon:
        return QStringLiteral("Nieprawidłowy REGON");
    case Number::Account:
        break;
    }
    return QStringLiteral("Nieprawidłowy numer rachunku");
}

// Gives one character even for an empty code: otherwise CodeText would come out shorter than
// seven, and SetCodes would read it back as seven blanks.
QString StatusChar(const QString& code) {
    return code == u"+" || code == u"-" ? code : QStringLiteral(" ");
}

// Keeps only the address, so blad must outlive this object.
Findings::Findings(TBlad& blad) : blad_(&blad) {
    ClearBledy();
}

Findings::Findings(const char* eol, const char* separator)
    : words_{.After = {}, .Separator = QString::fromLatin1(separator), .Eol = QString::fromLatin1(eol)} {}

void Findings::Add(int pole, const QString& message) {
    if (blad_) {
        blad_->NrPola = pole;
        blad_->Opis = message;
        AddBlad(*blad_);
        return;
    }
    lines_ += PozycjaLine(pole, message, words_);
}

// Goes to lines_ whichever constructor was used, unlike Add.
void Findings::Whole(const QString& line) {
    lines_ += RemarkLine(line + words_.Eol);
}

void Findings::Append(FindingLine line) {
    lines_ += std::move(line);
}

} // namespace nip
