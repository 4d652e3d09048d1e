// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace platform {
namespace {

std::shared_ptr<MessageAnswerer>& answererSlot() {
    // Created on first use and null until a setter or getter call fills it.
    static std::shared_ptr<MessageAnswerer> answerer;
    return answerer;
}

// The size the real message box takes for this request, so that it can be
// placed by its top-left corner yet end up centred.
QSize messageBoxSize(const MessageRequest& request) {
    // This box is never shown; it is filled with the request's caption and text only to be
    // measured.
    QMessageBox box;
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Ok);
    box.adjustSize();
    return box.size();
}

} // namespace

void reportException(const std::exception_ptr& exception) {
    if (!exception) return;
    MessageRequest request;
    request.caption = QString::fromLatin1(applicationTitle);
    try {
        // An exception_ptr gives no access to what it holds, so it is thrown again and sorted by
        // the handlers below.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        request.text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        request.text.clear();
    }
    request.buttons = {MessageButton::Ok};
    request.defaultButton = MessageButton::Ok;
    request.escapeButton = MessageButton::Ok;

    QWidget* parent = QApplication::activeWindow();
    QRect area;
    if (parent != nullptr)
        area = parent->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const QSize size = messageBoxSize(request);
    // An 800 x 600 window at (100, 100) has its centre at (499, 399), so a 300 x 120 box goes to
    // (349, 339).
    request.topLeft = area.center() - QPoint(size.width() / 2, size.height() / 2);

    Application::exceptionAnswerer()->answer(parent, request);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(applicationTitle));
}

bool deliverGuarded(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (...) {
        // std::current_exception() is null outside a handler, so the report has to be made in
        // here.
        reportException(std::current_exception());
        return false;
    }
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // The qualified call reaches the base class; a plain notify would come back to this override
    // and recurse without end.
    return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

void Application::setExceptionAnswerer(std::shared_ptr<MessageAnswerer> answerer) {
    answererSlot() = std::move(answerer);
}

std::shared_ptr<MessageAnswerer> Application::exceptionAnswerer() {
    std::shared_ptr<MessageAnswerer>& slot = answererSlot();
    // The default is made on demand, which is how a null answerer set earlier turns back into the
    // real message box. The pointer is returned by value, so an answerer replaced while it is
    // showing a message stays alive until that call ends.
    if (!slot) slot = std::make_shared<DialogAnswerer>();
    return slot;
}

} // namespace platform
