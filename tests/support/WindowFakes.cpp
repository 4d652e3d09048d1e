// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowFakes.h"

namespace testing_support {

platform::MessageButton RecordingAnswerer::answer(QWidget*,
                                                  const platform::MessageRequest& request) {
    shown_.push_back(request);
    if (!answers_.empty()) {
        auto b = answers_.front();
        answers_.pop_front();
        return b;
    }
    return request.escapeButton;
}

} // namespace testing_support
