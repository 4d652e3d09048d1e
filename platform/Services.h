// The four services the main window takes from its surroundings: the clock,
// the random source, the folders and the message-box answerer. Each has a
// real implementation used by the program; tests hand in their own so that
// a game can be replayed exactly and every message box can be seen and
// answered without a person.
#pragma once

#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <random>

class QWidget;

namespace platform {

// Local date and time. All game time arithmetic reads the clock through here.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Waits the given number of milliseconds (the real clock lets pending
    // window events through meanwhile).
    virtual void sleep(int milliseconds) = 0;
};

// One pseudo-random generator for the whole run.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0..n-1; 0 when n <= 1.
    virtual int below(int n) = 0;
};

// Where things are: the directory the program was started in, the folder of
// the running executable, the user's application-data folder and the folder
// shared by all users of the computer.
class Folders {
public:
    virtual ~Folders() = default;
    virtual QString startDirectory() const = 0;
    virtual QString executableFolder() const = 0;
    virtual QString userDataFolder() const = 0;
    virtual QString sharedFolder() const = 0;
};

enum class MessageButton { None, Ok, Cancel, Yes, No };

// Everything a message box shows: its caption, text, buttons, which button
// Enter and Escape choose, and the screen position of its top-left corner.
struct MessageRequest {
    QString caption;
    QString text;
    QList<MessageButton> buttons;
    MessageButton defaultButton = MessageButton::Ok;
    MessageButton escapeButton = MessageButton::Ok;
    QPoint topLeft;
};

// Shows a modal message box and tells which button closed it
// (MessageButton::None when it was closed otherwise).
class MessageAnswerer {
public:
    virtual ~MessageAnswerer() = default;
    virtual MessageButton answer(QWidget* parent, const MessageRequest& request) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    void sleep(int milliseconds) override;
};

// Mersenne twister seeded once per run from a high-resolution source, so
// two games started within the same second still differ.
class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    int below(int n) override;

private:
    std::mt19937 engine_;
};

class SystemFolders final : public Folders {
public:
    QString startDirectory() const override;
    QString executableFolder() const override;
    QString userDataFolder() const override;
    QString sharedFolder() const override;
};

// The real message box, placed at the requested screen position.
class DialogAnswerer final : public MessageAnswerer {
public:
    MessageButton answer(QWidget* parent, const MessageRequest& request) override;
};

// The services handed to the main window. Missing ones are replaced by the
// real implementations; screenSize, when set, stands in for the size of the
// primary screen.
struct Services {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<RandomSource> random;
    std::shared_ptr<Folders> folders;
    std::shared_ptr<MessageAnswerer> answerer;
    std::optional<QSize> screenSize;

    // Fills every empty service with its real implementation.
    Services completed() const;
};

} // namespace platform
