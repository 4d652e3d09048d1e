#include "platform/Services.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

namespace platform {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

void SystemClock::sleep(int milliseconds) {
    if (QCoreApplication::instance() == nullptr) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max(milliseconds, 0)));
        return;
    }
    if (milliseconds <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // Pending window events are handled while the time passes.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

SystemRandom::SystemRandom() {
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{device(), device(), static_cast<unsigned>(ticks),
                       static_cast<unsigned>(ticks >> 32)};
    engine_.seed(seed);
}

int SystemRandom::below(int n) {
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

QString SystemFolders::startDirectory() const {
    return QDir::currentPath();
}

QString SystemFolders::executableFolder() const {
    return QCoreApplication::applicationDirPath();
}

QString SystemFolders::userDataFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString SystemFolders::sharedFolder() const {
    return QStringLiteral("/var/games");
}

namespace {

QMessageBox::StandardButton standardButton(MessageButton b) {
    switch (b) {
    case MessageButton::Ok:
        return QMessageBox::Ok;
    case MessageButton::Cancel:
        return QMessageBox::Cancel;
    case MessageButton::Yes:
        return QMessageBox::Yes;
    case MessageButton::No:
        return QMessageBox::No;
    case MessageButton::None:
        break;
    }
    return QMessageBox::NoButton;
}

MessageButton messageButton(QMessageBox::StandardButton b) {
    switch (b) {
    case QMessageBox::Ok:
        return MessageButton::Ok;
    case QMessageBox::Cancel:
        return MessageButton::Cancel;
    case QMessageBox::Yes:
        return MessageButton::Yes;
    case QMessageBox::No:
        return MessageButton::No;
    default:
        return MessageButton::None;
    }
}

} // namespace

MessageButton DialogAnswerer::answer(QWidget* parent, const MessageRequest& request) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);

    QMessageBox::StandardButtons buttons;
    for (MessageButton b : request.buttons) buttons |= standardButton(b);
    if (buttons == QMessageBox::NoButton) buttons = QMessageBox::Ok;
    box.setStandardButtons(buttons);

    if (box.button(standardButton(request.defaultButton)) != nullptr)
        box.setDefaultButton(standardButton(request.defaultButton));
    // Without an Escape button of its own the box lets Escape and the close
    // box choose Cancel or No, never Yes or OK of a question.
    if (QAbstractButton* esc = box.button(standardButton(request.escapeButton)))
        box.setEscapeButton(esc);

    // Placed before it is shown: a moved dialog is not centred again.
    box.adjustSize();
    box.move(request.topLeft);
    box.exec();

    QAbstractButton* clicked = box.clickedButton();
    if (clicked == nullptr) return MessageButton::None;
    return messageButton(box.standardButton(clicked));
}

Services Services::completed() const {
    Services s = *this;
    if (!s.clock) s.clock = std::make_shared<SystemClock>();
    if (!s.random) s.random = std::make_shared<SystemRandom>();
    if (!s.folders) s.folders = std::make_shared<SystemFolders>();
    if (!s.answerer) s.answerer = std::make_shared<DialogAnswerer>();
    return s;
}

} // namespace platform
