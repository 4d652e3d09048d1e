// SPDX-License-Identifier: GPL-3.0-or-later
// The X server the benchmarks draw on: a virtual one (Xvfb) of their own,
// 1280 x 1024 at 24 bits with a black root window, no window manager and no
// compositor, so that nothing of a desktop changes what is measured. It
// ends with the object.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

class VirtualDisplay {
public:
    bool start() {
        int ready[2];
        if (pipe(ready) != 0) return false;
        const std::string fd = std::to_string(ready[1]);
        const char* argv[] = {"Xvfb",   "-displayfd", fd.c_str(), "-screen",  "0",
                              "1280x1024x24", "-br", "-nolisten", "tcp",  "-noreset",
                              nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr,
                                         const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        if (spawned != 0) {
            std::fprintf(stderr, "cannot start Xvfb: %s (Debian package xvfb)\n",
                         std::strerror(spawned));
            close(ready[0]);
            pid_ = 0;
            return false;
        }
        // Xvfb writes the number of its display once it accepts clients.
        std::string number;
        char c = 0;
        pollfd p{ready[0], POLLIN, 0};
        while (poll(&p, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (number.empty()) {
            std::fputs("Xvfb did not start\n", stderr);
            return false;
        }
        display_ = ":" + number;
        return true;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    const std::string& name() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

} // namespace bench
