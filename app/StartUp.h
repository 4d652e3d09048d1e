// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up of the program's folders: the program folder, the player's
// data folder and the folder shared by all users of the computer, each made
// and seeded from the program folder when it is missing.
#pragma once

#include "platform/Services.h"
#include "system/Services.h"

#include <QSize>
#include <QString>

class Prompts;

struct ProgramFolders {
    QString program; // the folder the program runs from
    QString data;    // the folder of the data files
    QString shared;  // the data folder shared by all users
    bool sharedInUse = false;
};

// The program folder is the start directory when it holds the executable,
// else its own subfolder when that does, else the folder the executable was
// started from. The data folder is the user's one, or the program folder
// when it cannot be made (message 12 when that failed unexpectedly); the
// shared folder is in use only when it could be made.
ProgramFolders prepareProgramFolders(const sys::Folders& system, Prompts& prompts);

// The size of the primary screen, or the size a test stands in for it.
QSize primaryScreenSize(const platform::Services& services);
