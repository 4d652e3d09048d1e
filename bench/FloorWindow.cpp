// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up figures: the least a Qt 6 program with a window
// of text does before its first frame. A main window of the game's size
// with a menu and a label, nothing else; it runs until it is ended.
// dorvanta_startup_bench starts it beside the game and compares the two.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(788, 568);
    window.menuBar()->addMenu(QStringLiteral("Súbor"))->addAction(QStringLiteral("Koniec"));
    window.setCentralWidget(new QLabel(QStringLiteral("Mastermind Dorvanta"), &window));
    window.show();
    return QApplication::exec();
}
