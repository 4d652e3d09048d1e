// SPDX-License-Identifier: GPL-3.0-or-later
// The X server the benchmarks draw on: a virtual one (Xvfb) of their own,
// 1280 x 1024 at 24 bits with a black root window, no window manager and no
// compositor, so that nothing of a desktop changes what is measured. It
// ends with the object, and with the benchmark however that ends.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

class VirtualDisplay {
public:
    // Starts the server; to be called while the benchmark has one thread.
    bool start() {
        const std::string program = onPath("Xvfb");
        if (program.empty()) {
            std::fputs("Xvfb is not installed (Debian package xvfb)\n", stderr);
            return false;
        }
        int ready[2];
        if (pipe(ready) != 0) return false;
        const std::string fd = std::to_string(ready[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                              "-br", "-nolisten", "tcp", "-noreset", nullptr};
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // The server goes when the benchmark goes, even when it is killed.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            close(ready[0]);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, STDERR_FILENO);
            execv(program.c_str(), const_cast<char* const*>(argv));
            _exit(127);
        }
        close(ready[1]);
        if (pid_ < 0) {
            std::fprintf(stderr, "cannot start Xvfb: %s\n", std::strerror(errno));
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

    // The full path of a program on the PATH; empty when it is not there.
    static std::string onPath(const char* program) {
        const char* path = std::getenv("PATH");
        const std::string folders = path && *path ? path : "/usr/bin:/bin";
        size_t begin = 0;
        while (begin <= folders.size()) {
            size_t end = folders.find(':', begin);
            if (end == std::string::npos) end = folders.size();
            const std::string candidate = folders.substr(begin, end - begin) + "/" + program;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
            begin = end + 1;
        }
        return {};
    }

private:
    pid_t pid_ = 0;
    std::string display_;
};

} // namespace bench
