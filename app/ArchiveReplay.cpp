// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ArchiveReplay.h"

#include "app/Prompts.h"
#include "rules/GameModel.h"

ArchiveReplay::ArchiveReplay(GameModel& model, Prompts& prompts)
    : model_(model), prompts_(prompts) {}

ArchiveReplay::Result ArchiveReplay::show(int index) {
    // The question comes before the model is touched. On a refusal nothing has been replayed, and
    // Kept tells the caller that the old game still stands.
    if (!prompts_.mayEndRunningGame()) return Kept;
    switch (model_.replayArchivedGame(index)) {
    case ArchiveRead::Loaded:
        return Shown;
    case ArchiveRead::Missing:
        prompts_.showMessage(Message::ArchiveMissing);
        return Failed;
    // Damaged is the one case that leaves the switch; its message and Failed follow below.
    case ArchiveRead::Damaged:
        break;
    }
    prompts_.showMessage(Message::ArchiveDamaged);
    return Failed;
}

bool ArchiveReplay::prepareRandomGame() {
    if (!prompts_.mayEndRunningGame()) return false;
    model_.prepareRandomArchiveGame();
    return true;
}
