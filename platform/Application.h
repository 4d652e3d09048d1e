// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: an exception that escapes an event handler is
// shown to the user in a message box and the program goes on.
#pragma once

#include "platform/Services.h"

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>

namespace platform {

// The application title, used as the caption of the exception display.
inline constexpr char applicationTitle[] = "Dorvanta";

// Shows the text of an exception in a message box with the application
// title as caption and a single OK button, centred on the active window (or
// the primary screen when no window is active). A std::exception shows its
// what(); an exception of any other kind shows an empty text. A null pointer
// shows nothing.
void reportException(const std::exception_ptr& exception);

// Runs deliver and returns its result; an exception thrown by it is reported
// as above and the result is false. Application::notify delivers every event
// this way.
bool deliverGuarded(const std::function<bool()>& deliver);

class Application : public QApplication {
    Q_OBJECT

public:
    // Sets the application name to the application title.
    Application(int& argc, char** argv);

    // Delivers the event; an exception thrown on the way is reported and
    // the event counts as not handled.
    bool notify(QObject* receiver, QEvent* event) override;

    // What shows the exception display; by default the real message box.
    // A null answerer restores the default.
    static void setExceptionAnswerer(std::shared_ptr<MessageAnswerer> answerer);
    static std::shared_ptr<MessageAnswerer> exceptionAnswerer();
};

} // namespace platform
