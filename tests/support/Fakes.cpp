// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fakes.h"

#include <QDir>

namespace testing_support {

int ScriptedRandom::below(int n) {
    // A single possible outcome uses up no queued value.
    if (n <= 1) return 0;
    if (!queued_.empty()) {
        int v = queued_.front();
        queued_.pop_front();
        // Lifts negatives into range: -1 with n = 6 gives 5.
        return ((v % n) + n) % n;
    }
    state_ = state_ * 1103515245u + 12345u;
    // The lowest bits repeat soonest, so they are dropped.
    return static_cast<int>((state_ >> 8) % static_cast<unsigned>(n));
}

TempFolders::TempFolders() {
    QDir root(dir_.path());
    root.mkpath("program");
    root.mkpath("user");
    root.mkpath("shared");
    program_ = root.filePath("program");
    user_ = root.filePath("user");
    // withoutSharedFolder() later replaces only this path; the directory stays.
    shared_ = root.filePath("shared");
}

} // namespace testing_support
