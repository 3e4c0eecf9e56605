#pragma once

// The program started as at start-up on a fresh embedded database: the start-up objects,
// a settings file naming the database, and a configuration folder of the test's own
// (the main window's settings file and the per-window store), with a recording prompt.

#include "core/DataModule.h"
#include "platform/Database.h"
#include "platform/Prompt.h"
#include "platform/Query.h"
#include "platform/Transaction.h"
#include "shell/ApplicationMain.h"
#include "shell/TMainForm.h"
#include "support/DirectSql.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        settingsFile = config.filePath(QStringLiteral("Ewidar.ini"));
        WriteFile(settingsFile, "[Baza]\nPlik=" + db.Path().toUtf8() + "\nUzytkownik=" + db.User().toUtf8() +
                                    "\nHaslo=" + db.Password().toUtf8() + "\n");
    }

    void TearDown() override { Stop(); }

    // The start-up objects, connected; false when the connection failed.
    bool Start() {
        objects = std::make_unique<StartupObjects>();
        return ConnectDatabase(settingsFile);
    }
    // Destroys the start-up objects as the end of the run does.
    void Stop() { objects.reset(); }

    static void WriteFile(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Runs `open`, which shows a modal window, and `whileShown` once that window is up;
    // a window still open afterwards is cancelled.
    static void WhileModal(const std::function<void()>& open,
                           const std::function<void(QWidget*)>& whileShown) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ran = true;
            if (modal == nullptr)
                return;
            whileShown(modal);
            if (QWidget* still = QApplication::activeModalWidget())
                still->close();
        });
        open();
        EXPECT_TRUE(ran);
    }

    // Statements run on a connection of their own before the program starts, each once
    // per row of its parameter values (texts travel as parameters, never in the SQL).
    struct Statement {
        QString Sql;
        std::vector<std::vector<FieldValue>> Rows = {{}};
    };
    void FillDatabase(const std::vector<Statement>& statements) {
        Database base;
        base.DatabaseName = db.Path();
        base.UserName = QStringLiteral("SYSDBA");
        base.Connect();
        Transaction tr(&base);
        Query q(&base, &tr);
        for (const Statement& s : statements) {
            q.SetSQL({s.Sql});
            for (const auto& row : s.Rows) {
                for (std::size_t i = 0; i < row.size(); ++i)
                    q.ParamByName(q.ParamNames()[qsizetype(i)]) = row[i];
                q.ExecSQL();
            }
        }
        tr.Commit();
    }

    template <typename T = QLineEdit> static T* Control(QWidget* form, const char* name) {
        T* control = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // "&Dodaj" on the current tab, the fields typed, "&Zapisz"; answers whether the editor
    // was still open afterwards.
    static bool Add(const std::vector<std::pair<const char*, QString>>& fields) {
        bool open = false;
        WhileModal([] { MainForm->InsertBtn->click(); },
                   [&](QWidget* form) {
                       for (const auto& [name, text] : fields)
                           Control(form, name)->setText(text);
                       Control<QPushButton>(form, "PostBtn")->click();
                       open = form->isVisible();
                   });
        return open;
    }

    TestDatabase db;
    QTemporaryDir config;
    QString settingsFile;
    RecordingPrompt prompt;
    ScopedPrompt scoped{prompt};
    std::unique_ptr<StartupObjects> objects;
};
