// The floor of the start-up benchmarks: a Qt program and nothing else, showing a window
// under the main window's title with one line of text (so that the benchmark sees it
// painted) at the size of the program's main window, linked to the Qt libraries alone.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ewidar 3.0"));
    auto* text = new QLabel(QStringLiteral("Pusty program: okno i nic więcej"), &window);
    text->setMargin(20);
    window.setCentralWidget(text);
    window.resize(726, 450); // the main window's size when the program starts
    window.show();
    return app.exec();
}
