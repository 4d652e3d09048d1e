// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's window "Poradca": a window of its own beside the main window,
// opened and closed from the menu, that follows the running game. It draws
// what the coach's handlers (app/CoachCommands.h) found with the coach's
// rules (rules/Coach.h): the codes still possible after each evaluated row
// as a list and a small chart of logarithmic scale, the information each
// row gained, the check of the row being entered, the hints asked for (a
// code still possible and the best next row) and, once a game has ended,
// the look back at its rows. It keeps no fact of the game; its buttons only
// tell what the player asked for.
#pragma once

#include "dialogs/LanguageView.h"
#include "game/GameState.h"
#include "platform/Panel.h"
#include "rules/Coach.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class LanguageTexts;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// What the coach's window shows.
struct CoachPicture {
    enum class Scope {
        NoGame,       // no game is on the board
        CodeEntry,    // the second player enters the code
        Chaos,        // the coach does not apply
        RecordNotice, // a game that may bring a record, not shown yet
        Following,    // a running game
        Ended,        // a game that has ended: the look back
    };
    Scope scope = Scope::NoGame;
    bool strictPlay = false;
    // A game that could have brought a record, which the coach has shown.
    bool recordGameCoached = false;
    int positions = 0;
    CubeLabels labels{};
    // The codes possible before the first row, then after each evaluated row.
    std::vector<std::uint64_t> codes;
    // The check of the row being entered, when a cube stands in it, and
    // the cubes placed in it.
    std::optional<coach::RowCheck> check;
    int checkPlaced = 0;
    // The code still possible the player asked for, and whether the row
    // can take it now.
    std::optional<CodeCubes> possibleCode;
    bool codeFits = false;
    // The best next row found so far, and whether the search goes on.
    std::optional<coach::Suggestion> best;
    bool searching = false;
    // Ended: the look back once it is worked out; a code that stayed
    // hidden has none.
    bool codeHidden = false;
    std::optional<std::vector<coach::LookBackRow>> lookBack;
};

// A row of small cubes drawn as the board draws them: a coloured cube in its
// colour, a numbered one with its number.
class CoachCubes : public platform::Panel {
    Q_OBJECT

public:
    static constexpr int cubeStep = 16; // a cube and the gap after it
    static constexpr int cubeHeight = 12;
    explicit CoachCubes(QWidget* parent = nullptr);
    // No cubes: an empty strip.
    void setCubes(const std::optional<CodeCubes>& cubes, int positions, const CubeLabels& labels);
    // The colour of coloured cube 1..25.
    void setColours(std::function<QColor(int)> colours) { colours_ = std::move(colours); }
    const std::optional<CodeCubes>& cubes() const { return cubes_; }

    // Draws `positions` cubes of `cubes` from `topLeft`.
    static void drawCubes(QPainter& painter, QPoint topLeft, const CodeCubes& cubes, int positions,
                          const CubeLabels& labels, const std::function<QColor(int)>& colours,
                          const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<CodeCubes> cubes_;
    int positions_ = 0;
    CubeLabels labels_{};
    std::function<QColor(int)> colours_;
};

// The codes possible row by row on a logarithmic scale.
class CoachChart : public platform::Panel {
    Q_OBJECT

public:
    explicit CoachChart(QWidget* parent = nullptr);
    void setCodes(std::vector<std::uint64_t> codes);
    const std::vector<std::uint64_t>& codes() const { return codes_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::uint64_t> codes_;
};

// The codes possible row by row with the bits each row gained, in two
// columns of eight lines.
class CoachCountList : public platform::Panel {
    Q_OBJECT

public:
    static constexpr int lineHeight = 13;
    static constexpr int linesPerColumn = 8;
    explicit CoachCountList(QWidget* parent = nullptr);
    void setCodes(std::vector<std::uint64_t> codes, const QString& decimalSeparator);
    // The lines as drawn: row, codes, bits.
    QList<QStringList> lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::uint64_t> codes_;
    QString decimalSeparator_ = QStringLiteral(",");
};

// The look back: each row as played beside the best row at that point, with
// the codes each left.
class CoachLookBack : public platform::Panel {
    Q_OBJECT

public:
    static constexpr int lineHeight = 13;
    explicit CoachLookBack(QWidget* parent = nullptr);
    void setRows(std::vector<coach::LookBackRow> rows, int positions, const CubeLabels& labels,
                 const QString& decimalSeparator);
    void setColours(std::function<QColor(int)> colours) { colours_ = std::move(colours); }
    const std::vector<coach::LookBackRow>& rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<coach::LookBackRow> rows_;
    int positions_ = 0;
    CubeLabels labels_{};
    QString decimalSeparator_ = QStringLiteral(",");
    std::function<QColor(int)> colours_;
};

// A count of codes with its digits grouped by thin spaces.
QString groupedCount(std::uint64_t count);
// A count in at most six characters: up to 99 999 as it is, larger ones as
// a mantissa of two digits and a power of ten ("1,5·10¹¹").
QString compactCount(std::uint64_t count, const QString& decimalSeparator);

class Tfrm_Poradca : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize clientSize{440, 568};

    explicit Tfrm_Poradca(QWidget* parent = nullptr);

    // The colour of coloured cube 1..25, as the board draws it.
    void setCubeColours(const std::function<QColor(int)>& colours);
    // The texts of the language in force (settings/LanguageTexts.h).
    void showTexts(const LanguageTexts& texts);
    const LanguageView& languageView() const { return languageView_; }
    // Shows `picture` in the words of `texts`.
    void draw(const CoachPicture& picture, const LanguageTexts& texts);
    // The window stands beside `mainWindow` (frame included) on `screen`:
    // right of it where it fits, else left of it, else at the screen's
    // right edge; level with its top.
    void placeBeside(const QRect& mainWindow, const QRect& screen);

    // --- design components ------------------------------------------------------
    QCheckBox* cbxPrisna = nullptr;
    QLabel* lblStav = nullptr; // what the coach says of the game
    QPushButton* btnUkazat = nullptr;
    QGroupBox* gbxKody = nullptr;
    CoachChart* pnlGraf = nullptr;
    QLabel *lblRiadok1 = nullptr, *lblKody1 = nullptr, *lblBity1 = nullptr;
    QLabel *lblRiadok2 = nullptr, *lblKody2 = nullptr, *lblBity2 = nullptr;
    CoachCountList* pnlZoznam = nullptr;
    QGroupBox* gbxKontrola = nullptr;
    QLabel* lblKontrola = nullptr;
    QGroupBox* gbxRady = nullptr;
    QPushButton* btnMoznyKod = nullptr;
    CoachCubes* pnlMoznyKod = nullptr;
    QPushButton* btnDoRiadku = nullptr;
    QPushButton* btnNajlepsi = nullptr;
    CoachCubes* pnlNajlepsi = nullptr;
    QLabel* lblNajlepsiStav = nullptr;
    QGroupBox* gbxSpat = nullptr;
    QLabel *lblRiadok3 = nullptr, *lblHrany = nullptr, *lblKody3 = nullptr;
    QLabel *lblNajlepsi = nullptr, *lblKody4 = nullptr;
    CoachLookBack* pnlSpat = nullptr;
    QLabel* lblSpatStav = nullptr;

signals:
    // The player asked for the record game to be shown, for strict play to
    // be switched, for a possible code, for it to go into the row, for the
    // best next row.
    void showRequested();
    void strictPlayClicked();
    void possibleCodeRequested();
    void placeRequested();
    void bestRowRequested();
    // The window was closed, by its close box or otherwise.
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void drawCheck(const CoachPicture& picture, const LanguageTexts& texts);
    void drawHints(const CoachPicture& picture, const LanguageTexts& texts);
    void drawLookBack(const CoachPicture& picture, const LanguageTexts& texts);

    LanguageView languageView_;
};

// The words of a check: that the row can be the code, with the codes its
// cubes so far allow, or which earlier row it contradicts and how.
QString checkText(const coach::RowCheck& check, int placed, int positions,
                  const LanguageTexts& texts);

// Strict play's refusal of a row that cannot be the code, with the row that
// forbids it.
QString refusalText(const coach::RowCheck& check, int positions, const LanguageTexts& texts);
