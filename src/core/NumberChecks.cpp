/*
 * Checks identification and account numbers by their length, character set and check digits, using
 * only the text passed in. The IsValid functions accept an empty number first and then narrow the
 * text down to plain digits before any arithmetic, since the digit helpers do no checking of their
 * own. NIP and REGON share one modulo 11 routine, PESEL has its own modulo 10 sum, and accounts
 * use a table of weights modulo 97. The birth date and sex functions first run a PESEL check and
 * then read digits at fixed places.
 */
#include "NumberChecks.h"

#include <array>

namespace {

bool IsAsciiDigit(QChar c) {
    // Only 0 to 9 count, because DigitAt subtracts the code of '0'; digits of other scripts would
    // give wrong values.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsSeparator(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_');
}

int DigitAt(const QString& text, qsizetype i) {
    // The caller must have made sure that the index is in range and the character is an ASCII
    // digit.
    return text[i].unicode() - '0';
}

// True when the text is exactly `length` ASCII digits.
bool AllDigits(const QString& text, qsizetype length) {
    if (text.size() != length)
        return false;
    for (const QChar c : text) {
        if (!IsAsciiDigit(c))
            return false;
    }
    return true;
}

// Weighted sum of the first weights.size() digits modulo 11, a remainder of 10
// counting as 0, compared with the digit that follows them.
template <std::size_t N> bool Modulo11CheckOk(const QString& digits, const std::array<int, N>& weights) {
    // Demands one digit more than there are weights, the last being the check digit.
    if (!AllDigits(digits, N + 1))
        return false;
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i)
        sum += weights[i] * DigitAt(digits, static_cast<qsizetype>(i));
    // A sum of 21 leaves 10 modulo 11, which the second modulo turns into 0.
    const int check = sum % 11 % 10;
    return check == DigitAt(digits, N);
}

int TwoDigits(const QString& text, qsizetype i) {
    return DigitAt(text, i) * 10 + DigitAt(text, i + 1);
}

// 10 to the power of i, modulo 97, for the i-th digit counted from the right (from 0).
constexpr std::array<int, 30> AccountWeights = {1,  10, 3,  30, 9,  90, 27, 76, 81, 34, 49, 5,  50, 15, 53,
                                                45, 62, 38, 89, 17, 73, 51, 25, 56, 75, 71, 31, 19, 93, 57};

constexpr bool AccountWeightsArePowersOfTen() {
    int power = 1;
    for (const int weight : AccountWeights) {
        if (weight != power)
            return false;
        // Reducing at each step keeps the numbers small: after 76 comes 760 % 97 = 81, as in the
        // table.
        power = power * 10 % 97;
    }
    return true;
}
// A mistyped weight stops the build instead of misjudging accounts at run time.
static_assert(AccountWeightsArePowersOfTen());

} // namespace

QString StripSeparators(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!IsSeparator(c))
            result += c;
    }
    return result;
}

bool IsEmptyNip(const QString& text) {
    return StripSeparators(text).isEmpty();
}
bool IsEmptyRegon(const QString& text) {
    return IsEmptyNip(text);
}
bool IsEmptyPesel(const QString& text) {
    return IsEmptyNip(text);
}
bool IsEmptyAccount(const QString& text) {
    return IsEmptyNip(text);
}

bool NipChecksumOk(const QString& digits) {
    // For 123456321 the weighted sum is 118, which leaves 8 modulo 11, so the tenth digit must be
    // 8.
    return Modulo11CheckOk(digits, std::array<int, 9>{6, 5, 7, 2, 3, 4, 5, 6, 7});
}

bool IsValidNip(const QString& text) {
    const QString nip = text.trimmed();
    if (IsEmptyNip(nip))
        return true;
    // Thirteen characters leave room for ten digits and three separators.
    if (nip.size() != 10 && nip.size() != 13)
        return false;
    QString digits;
    for (const QChar c : nip) {
        if (IsAsciiDigit(c))
            digits += c;
        else if (!IsSeparator(c))
            return false;
    }
    // The length test alone would let through 13 plain digits, or ten characters that include a
    // separator.
    if (digits.size() != 10)
        return false;
    for (qsizetype i = 0; i < 3; ++i) {
        if (digits[i] == QLatin1Char('0'))
            return false;
    }
    return NipChecksumOk(digits);
}

bool RegonChecksumOk(const QString& digits) {
    return Modulo11CheckOk(digits, std::array<int, 8>{8, 9, 2, 3, 4, 5, 6, 7});
}

bool IsValidRegon(const QString& text) {
    const QString regon = text.trimmed();
    if (IsEmptyRegon(regon))
        return true;
    if (regon.size() != 9 && regon.size() != 14)
        return false;
    // Of 14 characters only the first nine are checked. For 12345678 the sum is 192, which leaves
    // 5, so the ninth digit must be 5.
    return RegonChecksumOk(regon.left(9));
}

bool PeselChecksumOk(const QString& digits) {
    static constexpr std::array<int, 10> weights = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    if (!AllDigits(digits, 11))
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < 10; ++i)
        sum += weights[static_cast<std::size_t>(i)] * DigitAt(digits, i);
    const int r = sum % 10;
    // A sum of 101 leaves 1 and asks for check digit 9; a remainder of 0 is handled apart because
    // 10 - 0 is not a digit.
    return (r == 0 ? 0 : 10 - r) == DigitAt(digits, 10);
}

bool PeselCheckDigitOk(const QString& digits) {
    return PeselChecksumOk(digits);
}

bool IsValidPesel(const QString& text) {
    if (IsEmptyPesel(text))
        return true;
    if (!AllDigits(text, 11))
        return false;
    const int month = TwoDigits(text, 2);
    // The month part is the month plus a multiple of 20: 32 is December with offset 20, while 33
    // leaves 13 and fails.
    if (month % 20 < 1 || month % 20 > 12 || month / 20 > 4)
        return false;
    const int day = TwoDigits(text, 4);
    // The day is tested without regard to the month, so 31 passes even for February; only the
    // comparison with a real date settles that.
    if (day < 1 || day > 31)
        return false;
    return PeselChecksumOk(text);
}

bool PeselMatchesBirthDate(const QString& text, const QDate& birthDate) {
    // Emptiness is asked separately because IsValidPesel accepts an empty number, which has no
    // digits to read below.
    if (IsEmptyPesel(text) || !IsValidPesel(text) || !birthDate.isValid())
        return false;
    // The month part carries the century: +80 for the 1800s, +0, +20, +40, +60 for
    // the 1900s to the 2200s.
    static constexpr std::array<int, 5> centuries = {1900, 2000, 2100, 2200, 1800};
    const int monthPart = TwoDigits(text, 2);
    // Month part 25 with year digits 07 gives index 1, so 2000 + 7 = 2007, and month 5.
    const int year = centuries[static_cast<std::size_t>(monthPart / 20)] + TwoDigits(text, 0);
    const int month = monthPart % 20;
    const int day = TwoDigits(text, 4);
    return birthDate.year() == year && birthDate.month() == month && birthDate.day() == day;
}

bool IsValidAccount(const QString& text) {
    const QString account = StripSeparators(text);
    if (account.isEmpty())
        return true;
    if (!AllDigits(account, 26))
        return false;
    // The IBAN's check number: the account's digits 3 to 26, the code PL as "2521",
    // then its two check digits; valid when that 30-digit number leaves 1 modulo 97.
    const QString number = account.mid(2) + QStringLiteral("2521") + account.left(2);
    int remainder = 0;
    // Weights count from the right, so the first digit takes the last one. Thirty products below 9
    // * 97 fit easily in an int, and one modulo at the end is enough.
    for (qsizetype i = 0; i < number.size(); ++i)
        remainder += DigitAt(number, i) * AccountWeights[static_cast<std::size_t>(number.size() - 1 - i)];
    return remainder % 97 == 1;
}

bool IsWellFormedPesel(const QString& text) {
    // Only a text of no characters counts as empty here: a single blank passes IsValidPesel but
    // fails this check.
    return text.isEmpty() || PeselCheckDigitOk(text);
}

int PeselSex(const QString& text) {
    // The empty text is well formed, so it must be caught here before the tenth digit is read.
    if (text.isEmpty() || !IsWellFormedPesel(text))
        return 0;
    return DigitAt(text, 9) % 2 == 0 ? 1 : 2;
}
