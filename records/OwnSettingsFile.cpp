// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/OwnSettingsFile.h"

#include "records/FileReading.h"

#include <QList>

namespace {

constexpr char strictPlayName[] = "strictPlay";

QByteArray line(const char* name, bool on) {
    return QByteArray(name) + '=' + (on ? '1' : '0') + '\n';
}

} // namespace

QByteArray encodeOwnSettings(const OwnSettings& settings) {
    // A further setting needs its line appended here and a matching branch in decodeOwnSettings.
    return line(strictPlayName, settings.strictPlay);
}

OwnSettings decodeOwnSettings(QByteArrayView bytes) {
    OwnSettings settings;
    if (bytes.size() > ownSettingsFileLimit) return settings;
    for (const QByteArray& l : bytes.toByteArray().split('\n')) {
        const qsizetype equals = l.indexOf('=');
        // The piece after the last line feed is empty and ends here too.
        if (equals < 0) continue;
        const QByteArray name = l.left(equals);
        const QByteArray value = l.mid(equals + 1);
        // The match is exact: "1 " or a "1" followed by a carriage return leaves the setting as it
        // was.
        if (value != "0" && value != "1") continue;
        // Of repeated lines the last valid one wins: "strictPlay=1", then "strictPlay=0", gives
        // false.
        if (name == strictPlayName) settings.strictPlay = value == "1";
    }
    return settings;
}

OwnSettings readOwnSettingsFile(const QString& path) {
    const FileContents file = readRegularFile(path, ownSettingsFileLimit);
    if (file.status != FileOpen::Opened || file.larger) return {};
    return decodeOwnSettings(file.bytes);
}

FileWrite writeOwnSettingsFile(const QString& path, const OwnSettings& settings,
                               const FileFault& fault) {
    // Leftovers go before the new write starts; only the outcome of the replacement is returned.
    removeAbandonedWrites(path);
    return replaceFile(path, encodeOwnSettings(settings), fault);
}
