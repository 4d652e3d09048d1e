// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes of the main window: the numbered messages and questions
// in the current language (the model's texts), the fixed texts, and question 0 before a command
// ends the running game. Each box stands beside the main window and is
// answered through the injected answerer, so that a test sees and answers it.
#pragma once

#include "platform/Services.h"
#include "settings/Messages.h"

#include <QString>

class GameModel;
class QWidget;

class Prompts {
public:
    Prompts(const GameModel& model, platform::MessageAnswerer& answerer, QWidget& window);

    // Message m with its argument: the number of the winning row for message
    // 0, the name of the information file for message 6.
    void showMessage(Message m, const QString& informationFile = {});
    // The text message m shows, as above.
    QString messageText(Message m, const QString& informationFile = {}) const;
    // Question q; true only when it is answered Yes.
    bool askQuestion(Question q);
    void showFixedText(FixedText text, const QString& suffix = {});
    // A text that is neither in the tables nor a fixed text, as it stands.
    void showText(const QString& text);
    // A question of the program's own with the buttons of question 0 (Yes
    // and No, Yes the default, Escape No); true only when it is answered Yes.
    bool askOwnQuestion(const QString& text);
    // Question 0 before a command ends the running game; false when the
    // player keeps the game. The second player's code entry counts only when
    // asked to.
    bool mayEndRunningGame(bool includingCodeEntry = false);

private:
    platform::MessageRequest request(const QString& text) const;

    const GameModel& model_;
    platform::MessageAnswerer& answerer_;
    QWidget& window_;
};
