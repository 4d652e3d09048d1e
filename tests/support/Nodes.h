// SPDX-License-Identifier: GPL-3.0-or-later
// Things that are no plain file, standing where the game writes a file: a
// named pipe, a folder, a socket and, for the superuser, a character
// device; each at the name itself or where a link of that name leads. The
// device is a node made with mknod in the test's own temporary folder for
// the device that is always full, never a node of the machine's /dev: a
// writer that wrongly wrote into it would write nothing anywhere, and one
// that wrongly replaced it would replace only the test's node.
#pragma once

#include "support/Fifos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace testing_support {

enum class NodeKind { Pipe, Folder, Socket, Device };

struct NotAFile {
    std::string what;
    NodeKind kind;
    bool behindLink; // the name is a link to the node, which stands elsewhere
};

// Every kind at the name and behind a link; the device only for the
// superuser, who alone may make one.
inline std::vector<NotAFile> notAFiles() {
    std::vector<NotAFile> all;
    const std::pair<NodeKind, const char*> kinds[] = {{NodeKind::Pipe, "a named pipe"},
                                                      {NodeKind::Folder, "a folder"},
                                                      {NodeKind::Socket, "a socket"},
                                                      {NodeKind::Device, "a device"}};
    for (const auto& [kind, name] : kinds) {
        if (kind == NodeKind::Device && ::geteuid() != 0) continue;
        all.push_back({name, kind, false});
        all.push_back({std::string("a link to ") + name, kind, true});
    }
    return all;
}

// The few of them the window's tests try: links to a named pipe, to a
// folder and, for the superuser, to a device.
inline std::vector<NotAFile> linkedNotAFiles() {
    std::vector<NotAFile> some;
    for (const NotAFile& thing : notAFiles())
        if (thing.behindLink && thing.kind != NodeKind::Socket) some.push_back(thing);
    return some;
}

// Makes the node of `thing` for the name `path`: at `path` itself, or as
// "<path>.node" with a link at `path`. A named pipe is made through `fifos`,
// which lets go a reader that waits on it. Answers where the node stands, or
// nothing when it could not be made.
inline QString makeNotAFile(const NotAFile& thing, const QString& path, Fifos& fifos) {
    const QString node = thing.behindLink ? path + QStringLiteral(".node") : path;
    const QByteArray at = QFile::encodeName(node);
    bool made = false;
    switch (thing.kind) {
    case NodeKind::Pipe:
        made = fifos.make(node);
        break;
    case NodeKind::Folder:
        made = QDir().mkdir(node);
        break;
    case NodeKind::Socket: {
        // The socket's name stays when its descriptor is closed.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (static_cast<size_t>(at.size()) >= sizeof(address.sun_path)) return {};
        std::copy(at.begin(), at.end(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        if (fd >= 0) ::close(fd);
        break;
    }
    case NodeKind::Device:
        made = ::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
        break;
    }
    if (!made) return {};
    if (thing.behindLink && !QFile::link(node, path)) return {};
    return node;
}

// The node at `node` is still of its kind (no link followed).
inline bool stillIs(NodeKind kind, const QString& node) {
    struct stat st {};
    if (::lstat(QFile::encodeName(node).constData(), &st) != 0) return false;
    switch (kind) {
    case NodeKind::Pipe:
        return S_ISFIFO(st.st_mode);
    case NodeKind::Folder:
        return S_ISDIR(st.st_mode) && QDir(node).isEmpty();
    case NodeKind::Socket:
        return S_ISSOCK(st.st_mode);
    case NodeKind::Device:
        return S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 7);
    }
    return false;
}

// The name is as `makeNotAFile` left it: the node itself, or a link to it.
inline bool standsAsMade(const NotAFile& thing, const QString& path, const QString& node) {
    if (!stillIs(thing.kind, node)) return false;
    if (!thing.behindLink) return true;
    const QFileInfo link(path);
    return link.isSymLink() && link.symLinkTarget() == QFileInfo(node).absoluteFilePath();
}

// Runs `trial(thing, fifos)` for each of `things`, each under its own trace,
// with the named pipes made through `fifos` watched throughout, and stops at
// the first fatal failure. Fails the test when `waiter` ("the game") waited
// on a named pipe.
template <typename Trial>
void tryEach(const std::vector<NotAFile>& things, const char* waiter, Trial trial) {
    Fifos fifos;
    fifos.watch();
    for (const NotAFile& thing : things) {
        SCOPED_TRACE(thing.what);
        trial(thing, fifos);
        if (::testing::Test::HasFatalFailure()) break;
    }
    EXPECT_FALSE(fifos.stop()) << waiter << " waited on a named pipe";
}

} // namespace testing_support
