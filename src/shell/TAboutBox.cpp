/*
 * Builds the about dialog, a fixed-size box with the icon, the product line and an OK button;
 * FormActivate fills in the icon and text, once during construction and again at each activation
 * of the window.
 */
#include "TAboutBox.h"

#include "ProgramIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programie..."));
    ProgramIcon = new QLabel(this);
    ProgramIcon->setFixedSize(32, 32);
    ProductName = new QLabel(this);
    QFont bold = ProductName->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    ProductName->setFont(bold);
    OkBtn = new QPushButton(QStringLiteral("&OK"), this);
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    top->addWidget(ProductName, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(OkBtn, 0, Qt::AlignHCenter);
    // The labels are still empty here, so they are filled before sizeHint measures them; otherwise
    // the fixed size would not allow for the product line.
    FormActivate();
    setFixedSize(sizeHint().expandedTo(QSize(260, 120)));
}

bool TAboutBox::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TAboutBox::FormActivate() {
    // The leading :: reaches the free function; inside the class the plain name means the label.
    ProgramIcon->setPixmap(::ProgramIcon().pixmap(32, 32));
    // The carriage return of the product line stands on a line of its own.
    const QString product = QStringLiteral("Ewidar") + QStringLiteral("\rWersja 3.0 [2006 r.]");
    ProductName->setText(QString(product).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}
