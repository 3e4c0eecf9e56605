#pragma once

// The tax advisory office's own data and its representative: seventeen texts kept as
// named values of declaration 0, one value per text, under names beginning "BIURO_".

#include <QString>

class TBiuro {
public:
    // The most characters a named value holds (the width of its column).
    static constexpr int ValueWidth = 80;

    QString Nip;      // the office's NIP as typed (dashes allowed)
    QString Nazwa;    // the office's name
    QString Nazwisko; // the representative's surname
    QString Imie;     // the representative's first name
    QString NipFiz;   // the representative's NIP as typed
    QString AdresFiz; // the representative's correspondence address, one line
    QString Kraj;
    QString Wojew;
    QString Powiat;
    QString Gmina;
    QString Ulica;
    QString Posesja;
    QString Lokal;
    QString Miasto;
    QString KodPoczt;
    QString Poczta;
    QString AdresKor; // the office's correspondence address, one line

    void SetNip(const QString& value) { Nip = value; }
    void SetNipFiz(const QString& value) { NipFiz = value; }
    // The NIPs with every character but the digits 0 to 9 dropped.
    QString NipDigits() const { return Digits(Nip); }
    QString NipFizDigits() const { return Digits(NipFiz); }

    void Clear();
    // Every field from its named value (empty when there is none).
    void Load();
    // Every field into its named value, by the value store's rule: an empty text adds no
    // row, a changed text rewrites the row it has.
    void Save() const;

private:
    static QString Digits(const QString& text);
};
