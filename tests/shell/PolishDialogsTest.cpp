// Qt's own texts in Polish once the start-up routine has loaded Qt's translation.

#include "shell/ApplicationMain.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(PolishDialogsTest, StandardButtonsReadInPolish) {
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm");
    if (!QFileInfo::exists(file))
        GTEST_SKIP() << "Qt's Polish translation is not installed: " << file.toStdString();
    ASSERT_TRUE(LoadQtTranslation());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ewidar"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    for (const auto& [button, caption] :
         {std::pair{QMessageBox::Yes, "Tak"}, std::pair{QMessageBox::No, "Nie"},
          std::pair{QMessageBox::Cancel, "Anuluj"}})
        EXPECT_EQ(box.button(button)->text().remove(u'&'), QString::fromUtf8(caption));
}

} // namespace
