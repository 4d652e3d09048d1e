// SPDX-License-Identifier: GPL-3.0-or-later
// A process that behaves as on a file system without unnamed files (a
// network file system, say): from refuseUnnamedFiles() on, every open with
// O_TMPFILE fails with EOPNOTSUPP, as such a file system answers, and every
// other call goes on as before. It holds for the rest of the process and
// its children, so a test calls it in a process of its own.
#pragma once

#include <cstddef>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

inline bool refuseUnnamedFiles() {
#if defined(__x86_64__)
    constexpr unsigned arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned arch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    // The flag that tells O_TMPFILE from O_DIRECTORY, which it includes.
    constexpr unsigned unnamed = O_TMPFILE & ~O_DIRECTORY;
    constexpr unsigned refusal = SECCOMP_RET_ERRNO | EOPNOTSUPP;
    // The low half of the flags: the third argument of openat, the second of
    // open (where the machine has it).
    constexpr unsigned openatFlags = offsetof(seccomp_data, args) + 2 * sizeof(__u64);
#if defined(__NR_open)
    constexpr unsigned openFlags = offsetof(seccomp_data, args) + 1 * sizeof(__u64);
    constexpr unsigned openCall = __NR_open;
#else
    constexpr unsigned openFlags = openatFlags;
    constexpr unsigned openCall = __NR_openat;
#endif
    // Calls of another machine's kind, and every call but the two opens,
    // are allowed; so is an open without O_TMPFILE.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, openCall, 4, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        // openat
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, openatFlags),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, unnamed, 4, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        // open
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, openFlags),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, unnamed, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, refusal),
    };
    sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]), program};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

} // namespace testing_support
