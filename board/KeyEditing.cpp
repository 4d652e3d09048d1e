// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/KeyEditing.h"

#include "board/BoardView.h"
#include "platform/Accessibility.h"
#include "platform/FocusFrame.h"
#include "platform/Panel.h"
#include "rules/GameModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

using platform::Panel;

namespace {

// Modifiers that make a key another one: Ctrl+1 recalls a favourite.
constexpr Qt::KeyboardModifiers commandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

// The window is the QObject parent, so it deletes this editor with itself. The model, the board
// and the widget table are held by reference and must outlive it. Both callbacks are run without a
// test for being empty, so each must be given.
KeyEditor::KeyEditor(const GameModel& model, BoardView& board, const MainWidgets& ui,
                     QWidget& window, std::function<void()> shownNumbersChanged,
                     std::function<bool(const QKeyEvent&)> boardKey)
    : QObject(&window), model_(model), board_(board), ui_(ui), window_(window),
      shownNumbersChanged_(std::move(shownNumbersChanged)), boardKey_(std::move(boardKey)),
      frame_(new platform::FocusFrame(ui.client)) {
    frame_->setObjectName("frmKlavesnica");
    // Every key and button of the program tells whether the keyboard is in
    // use, and the focus moving on or off a cell whether the frame shows.
    QCoreApplication::instance()->installEventFilter(this);
}

KeyEditor::~KeyEditor() {
    // The application object may already be gone at shutdown, and then no filter is left to
    // remove.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

std::optional<Command> KeyEditor::commandOf(const QKeyEvent& key) {
    // What the board said last is old news at the next key.
    announcement_.clear();
    const Qt::KeyboardModifiers held = key.modifiers();
    // The keypad modifier is not among these, so digits typed on the number pad still count.
    if (held & commandModifiers) return std::nullopt;
    const bool shift = held & Qt::ShiftModifier;
    switch (key.key()) {
    case Qt::Key_Left:
        return shift ? std::nullopt : std::optional(Command::PreviousCell);
    case Qt::Key_Right:
        return shift ? std::nullopt : std::optional(Command::NextCell);
    case Qt::Key_Up:
        return shift ? std::nullopt : std::optional(Command::NextCube);
    case Qt::Key_Down:
        return shift ? std::nullopt : std::optional(Command::PreviousCube);
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return shift ? std::nullopt : std::optional(Command::TakeBackCube);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (shift) return std::nullopt;
        return model_.state().enteringCode() ? Command::ConfirmCode : Command::ConfirmRow;
    default:
        break;
    }
    // Digits and the minus by what they type: on many keyboards a digit
    // needs Shift.
    const QString text = key.text();
    // Keys that type nothing, such as Shift alone, have an empty text and ask for no command.
    if (text.size() != 1) return std::nullopt;
    const QChar c = text.front();
    if (c == u'-') return Command::BlockCubeNumber;
    if (c >= u'0' && c <= u'9') {
        // The character '7' gives 7. The value stays until the next digit, so typedDigit() belongs
        // to the latest TypeCubeNumber.
        digit_ = c.unicode() - u'0';
        return Command::TypeCubeNumber;
    }
    return std::nullopt;
}

// Null for an index outside the row, and also when the board has no panels, so callers test the
// result.
Panel* KeyEditor::cellPanel(int i) const {
    if (i < 0 || i >= maxPositions) return nullptr;
    const auto at = static_cast<std::size_t>(i);
    return model_.state().enteringCode() ? board_.secretCells[at] : board_.rowCells[at];
}

bool KeyEditor::boardHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    // Both rows are searched, because the focus may still be on a cell of the row that was edited
    // before. draw() then carries it over to the chosen cell.
    for (std::size_t i = 0; i < maxPositions; ++i)
        if (focus == board_.rowCells[i] || focus == board_.secretCells[i]) return true;
    return false;
}

void KeyEditor::focusBoard() {
    // Set before the focus moves: the FocusIn event runs draw() at once, and that needs the flag
    // to show the frame.
    keyboard_ = true;
    if (Panel* cell = cellPanel(model_.keys().chosenCell()); cell && cell->isVisible())
        cell->setFocus(Qt::OtherFocusReason);
    draw();
}

void KeyEditor::focusBoardForKeyboard() {
    if (keyboard_) focusBoard();
}

void KeyEditor::draw() {
    if (!board_.rowCells[0]) return; // released: the program is quitting
    const int chosen = model_.keys().chosenCell();
    Panel* cell = cellPanel(chosen);
    const bool focused = boardHasFocus();
    // Only the chosen cell is a stop of the tab chain.
    for (std::size_t i = 0; i < maxPositions; ++i) {
        board_.rowCells[i]->setFocusPolicy(Qt::NoFocus);
        board_.secretCells[i]->setFocusPolicy(Qt::NoFocus);
    }
    if (cell && cell->isVisible()) {
        cell->setFocusPolicy(Qt::TabFocus);
        // The focus moves only if some board cell had it, so a redraw never pulls it from a
        // button. The FocusIn this causes runs draw() once more, which stops here because the cell
        // has the focus by then.
        if (focused && !cell->hasFocus()) cell->setFocus(Qt::OtherFocusReason);
    }
    const bool framed = keyboard_ && cell && cell->isVisible() && cell->hasFocus();
    frame_->surround(framed ? board_.editCellRect(model_, chosen) : QRect());
    // Every other cell gets an empty description, so an old announcement does not stay on a cell
    // the player has left.
    for (std::size_t i = 0; i < maxPositions; ++i)
        for (Panel* p : {board_.rowCells[i], board_.secretCells[i]})
            platform::setSpokenDescription(p, p == cell ? announcement_ : QString());
}

void KeyEditor::announce(const QString& text) {
    if (text.isEmpty()) return;
    if (board_.announcer) board_.announcer->announce(text);
    announcement_ = text;
    draw();
}

void KeyEditor::showNumbers(bool shown) {
    // A held Shift repeats, and one press can arrive as ShortcutOverride and again as KeyPress;
    // the callback runs only on a real change.
    if (shown == numbersShown_) return;
    numbersShown_ = shown;
    shownNumbersChanged_();
}

bool KeyEditor::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    // ShortcutOverride counts too, since a key taken by a shortcut may never arrive as KeyPress.
    case QEvent::ShortcutOverride: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        keyboard_ = true;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        // The filter also sees events of objects that are not widgets and of other windows. Their
        // keys mark the keyboard as in use but do nothing more.
        if (!widget || widget->window() != &window_) break;
        if (key->key() == Qt::Key_Shift) showNumbers(true);
        // A button would move the focus to its neighbour.
        const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                           key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        // Only KeyPress is passed on, or one arrow press would act twice. A true result keeps the
        // key from the button.
        if (event->type() == QEvent::KeyPress && arrow && qobject_cast<const QPushButton*>(widget))
            return boardKey_(*key);
        break;
    }
    case QEvent::KeyRelease:
        // The window is not checked here, so a Shift released in a dialog also hides the numbers.
        if (static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Shift) showNumbers(false);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (keyboard_) {
            keyboard_ = false;
            draw();
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // When Tab leaves the cell for a button, its FocusOut leads here and draw() takes the
        // frame away.
        if (watched == cellPanel(model_.keys().chosenCell())) draw();
        break;
    case QEvent::ApplicationStateChange:
    // The release of Shift may go to another program once the window is left, so the numbers are
    // hidden without waiting for it.
    case QEvent::WindowDeactivate:
        showNumbers(false);
        break;
    default:
        break;
    }
    return false;
}
