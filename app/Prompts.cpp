// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Prompts.h"

#include "app/MainDesign.h"
#include "rules/GameModel.h"

#include <QWidget>

namespace {

// Where a message box stands: this far right of and below the main window's
// top-left corner.
constexpr QPoint besideTheWindow(150, 130);

} // namespace

// Builds the message boxes of the main window and passes them to the answerer. Each public call
// that shows a box starts from request(), which gives a plain OK box, and the questions then
// replace its buttons. Texts are looked up in the model at the moment of the call, so a change of
// language shows in the next box.
Prompts::Prompts(const GameModel& model, platform::MessageAnswerer& answerer, QWidget& window)
    : model_(model), answerer_(answerer), window_(window) {}

platform::MessageRequest Prompts::request(const QString& text) const {
    platform::MessageRequest r;
    r.caption = design::applicationTitle;
    r.text = text;
    r.buttons = {platform::MessageButton::Ok};
    r.defaultButton = r.escapeButton = platform::MessageButton::Ok;
    // Read for each box, so that it follows a window that has been moved.
    r.topLeft = window_.pos() + besideTheWindow;
    return r;
}

void Prompts::showMessage(Message m, const QString& informationFile) {
    answerer_.answer(&window_, request(messageText(m, informationFile)));
}

QString Prompts::messageText(Message m, const QString& informationFile) const {
    return formatMessage(model_.texts().messageTables(), m, model_.state().currentRow,
                         informationFile);
}

bool Prompts::askQuestion(Question q) {
    const QuestionButtons b = questionButtons(q);
    platform::MessageRequest r = request(formatQuestion(model_.texts().messageTables(), q));
    r.buttons = b.buttons;
    r.defaultButton = b.defaultButton;
    r.escapeButton = b.escapeButton;
    // Any answer but Yes counts as a refusal, including closing the box with Escape.
    return answerer_.answer(&window_, r) == platform::MessageButton::Yes;
}

void Prompts::showFixedText(FixedText text, const QString& suffix) {
    answerer_.answer(&window_, request(fixedText(text, model_.settings().chosenLanguage) + suffix));
}

void Prompts::showText(const QString& text) {
    answerer_.answer(&window_, request(text));
}

bool Prompts::askOwnQuestion(const QString& text) {
    // Only the buttons are borrowed from this question; its text is not shown.
    const QuestionButtons b = questionButtons(Question::EndRunningGame);
    platform::MessageRequest r = request(text);
    r.buttons = b.buttons;
    r.defaultButton = b.defaultButton;
    r.escapeButton = b.escapeButton;
    return answerer_.answer(&window_, r) == platform::MessageButton::Yes;
}

bool Prompts::mayEndRunningGame(bool includingCodeEntry) {
    const GameState& s = model_.state();
    // With no game running but playerGame set, the default call returns true without asking, while
    // includingCodeEntry brings up the question.
    if (!s.gameRunning() && !(includingCodeEntry && s.playerGame)) return true;
    return askQuestion(Question::EndRunningGame);
}
