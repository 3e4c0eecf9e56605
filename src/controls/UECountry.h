#pragma once

// TUECountry: the drop-down list of the member states of the European Union with which a
// counterparty row of VAT-UE and its sheets picks its country. Item 0 is blank (three
// blanks: no country); items 1 to 24 are the entries of KrajeUE in table order, each its
// two-letter code followed by its Polish name, drawn as two columns. The user cannot type
// free text: typing into the closed list drops it down and picks the item by its code.
// The screens read and write the control through CountryCode.

#include <QComboBox>
#include <QString>
#include <array>

struct KrajUE {
    const char16_t* Code;
    const char16_t* Name;
};

// The member states, entry k (1 to 24) at index k - 1; look-ups take the first entry that
// matches. Greece is "EL" and the United Kingdom "GB".
inline constexpr std::array<KrajUE, 24> KrajeUE = {{
    {u"AT", u"Austria"},         {u"BE", u"Belgia"},     {u"DE", u"Niemcy"},    {u"DK", u"Dania"},
    {u"EL", u"Grecja"},          {u"ES", u"Hiszpania"},  {u"FI", u"Finlandia"}, {u"FR", u"Francja"},
    {u"GB", u"Wielka Brytania"}, {u"IE", u"Irlandia"},   {u"IT", u"Włochy"},    {u"LU", u"Luksemburg"},
    {u"NL", u"Holandia"},        {u"PT", u"Portugalia"}, {u"SE", u"Szwecja"},   {u"CY", u"Cypr"},
    {u"CZ", u"Czechy"},          {u"EE", u"Estonia"},    {u"LT", u"Litwa"},     {u"LV", u"Łotwa"},
    {u"MT", u"Malta"},           {u"SK", u"Słowacja"},   {u"SI", u"Słowenia"},  {u"HU", u"Węgry"},
}};

class TUECountry : public QComboBox {
    Q_OBJECT
public:
    explicit TUECountry(QWidget* parent = nullptr);
    // With its font set before the list has items, so that setting it does not lay out
    // every item of the list again.
    TUECountry(const QFont& font, QWidget* parent);

    // The code or name of the selected entry; empty for the blank item.
    QString CountryCode() const;
    QString CountryName() const;
    // A text of blanks only selects the blank item; otherwise the first entry whose code
    // (name) equals the value, both upper-cased, the value untrimmed; a value that matches
    // no entry leaves the selection as it was.
    void SetCountryCode(const QString& value);
    void SetCountryName(const QString& value);

    // A code held by a declaration: selected as SetCountryCode selects it, and a code
    // that is no entry of the list (an older "GR", a mistyped "XX") shown as it is in an
    // item of its own after the entries, so that CountryCode gives it back unchanged.
    void ShowCode(const QString& code);

    // The number of the selected item: 0 blank, 1 to 24 an entry, 25 a code of its own.
    int ItemIndex() const { return currentIndex(); }

    // Wide enough to show the longest name whole beside its code.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Part { Code, Name };
    void Select(const QString& value, Part part);
    void AddEntries();
    void DropOwnCode();
    QSize WithColumns(QSize size) const;
    static constexpr int Entries = static_cast<int>(KrajeUE.size());
};
