/*
 * Holds both ends of running a benchmark part in a process of its own. The parent starts its own
 * executable again with the part's name in the environment; in the child that name is looked up in
 * a registry filled during static initialisation, and the part's exit code and printed lines
 * travel back.
 */
#include "ChildRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

namespace {
// A local static, made at the first call, because parts register from static initialisers in other
// files, whose order against this one is not fixed.
std::map<std::string, ChildPart>& Parts() {
    static std::map<std::string, ChildPart> parts;
    return parts;
}
} // namespace

bool RegisterChildPart(const char* name, ChildPart part) {
    Parts()[name] = part;
    return true;
}

int RunChildPart() {
    const QByteArray name = qgetenv("EWIDAR_BENCH_CHILD");
    if (name.isEmpty())
        return -1;
    const auto it = Parts().find(name.toStdString());
    if (it == Parts().end()) {
        std::fprintf(stderr, "ewidar_bench: no part %s\n", name.constData());
        return 1;
    }
    return it->second();
}

QStringList RunInChild(const char* name, const QStringList& environment, int timeoutMs) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("EWIDAR_BENCH_CHILD"), QString::fromLatin1(name));
    // Splits at the first '=' only, so a value may itself contain the sign: "A=b=c" sets A to
    // "b=c".
    for (const QString& entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    child.setProcessEnvironment(env);
    // Only standard output is read as results; the child's error messages go straight to this
    // process's own stderr.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        throw std::runtime_error(std::string(name) + " did not finish in time");
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error(std::string(name) + " failed");
    return QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
