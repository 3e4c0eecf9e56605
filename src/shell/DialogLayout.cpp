#include "DialogLayout.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SideButtons AddSideButtons(QDialog* dialog, QLayout* content, const QString& okCaption,
                           const QString& cancelCaption) {
    // The buttons join the dialog after its content, so that Tab visits the fields first and
    // a dialog whose fields were made before it was laid out opens with the keyboard in its
    // first field, not on a button that a typed space would press.
    const SideButtons b{new QPushButton(okCaption), new QPushButton(cancelCaption)};
    QObject::connect(b.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(b.Ok);
    buttons->addWidget(b.Cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(dialog);
    layout->addLayout(content, 1);
    layout->addLayout(buttons);
    return b;
}

SideButtons AddSideButtons(QDialog* dialog, QWidget* content, const QString& okCaption,
                           const QString& cancelCaption) {
    auto* wrapper = new QVBoxLayout;
    wrapper->setContentsMargins(0, 0, 0, 0);
    wrapper->addWidget(content);
    return AddSideButtons(dialog, wrapper, okCaption, cancelCaption);
}

QGroupBox* InfoGroup(const QString& text, QWidget* parent) {
    auto* info = new QGroupBox(QStringLiteral("Informacja"), parent);
    auto* layout = new QVBoxLayout(info);
    layout->addWidget(new QLabel(text, info));
    return info;
}
