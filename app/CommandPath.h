// SPDX-License-Identifier: GPL-3.0-or-later
// Every command the main window runs, with its handler: the one table the
// window's command path reads. Each group of handlers binds its own
// commands; a command without a handler is never offered.
#pragma once

#include "rules/Commands.h"

#include <array>
#include <functional>

class CommandPath {
public:
    // What the window does before a handler's own steps.
    enum Before : unsigned {
        Nothing = 0,
        ClosePanels = 1u << 0, // the best-scores list and the information panel close
        AbortDrag = 1u << 1,   // a cube being dragged goes back where it stands
    };

    void bind(Command c, unsigned before, std::function<void()> run) {
        handlers_[index(c)] = {before, std::move(run)};
    }
    // The window has a handler for the command.
    bool runs(Command c) const { return static_cast<bool>(handlers_[index(c)].run); }
    unsigned before(Command c) const { return handlers_[index(c)].before; }
    // The handler's own steps.
    void call(Command c) const { handlers_[index(c)].run(); }

private:
    static constexpr std::size_t index(Command c) { return static_cast<std::size_t>(c); }

    struct Handler {
        unsigned before = Nothing;
        std::function<void()> run;
    };
    std::array<Handler, commandCount> handlers_;
};
