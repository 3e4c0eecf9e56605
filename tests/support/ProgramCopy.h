#pragma once
// The built program copied into a folder of its own with the settings file "Ewidar.ini"
// beside it (where the program reads it), run on Qt's offscreen platform with the
// folder as the user's configuration folder too.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ProgramCopy {
public:
    // `settings`: the settings file's text.
    ProgramCopy(const QString& built, const QByteArray& settings) {
        EXPECT_TRUE(folder_.isValid());
        program_ = folder_.filePath(QStringLiteral("ewidar"));
        EXPECT_TRUE(QFile::copy(built, program_));
        QFile file(folder_.filePath(QStringLiteral("Ewidar.ini")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }

    // A run of the program, started.
    std::unique_ptr<QProcess> Start() const {
        auto run = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.path());
        run->setProcessEnvironment(environment);
        run->start(program_, {});
        EXPECT_TRUE(run->waitForStarted());
        return run;
    }

    // Ends a run that is still going.
    static void Kill(QProcess& run) {
        if (run.state() == QProcess::NotRunning)
            return;
        run.kill();
        run.waitForFinished();
    }

private:
    QTemporaryDir folder_;
    QString program_;
};
