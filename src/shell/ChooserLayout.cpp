/*
 * Makes two buttons owned by the dialog, ties them to its accept and reject, and returns them for
 * further use by the caller.
 */
#include "ChooserLayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ChooserButtons LayOutChooser(QDialog* dialog, QWidget* choice, QSize designSize) {
    ChooserButtons b{new QPushButton(QStringLiteral("&OK"), dialog),
                     new QPushButton(QStringLiteral("&Anuluj"), dialog)};
    QObject::connect(b.Ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(b.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(b.Ok);
    buttons->addWidget(b.Cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(dialog);
    layout->addWidget(choice, 1);
    layout->addLayout(buttons);
    // Measured once the layout is filled; the larger width and height win separately, so a hint of
    // 300x120 with a design size of 250x200 gives 300x200.
    dialog->setFixedSize(dialog->sizeHint().expandedTo(designSize));
    return b;
}
