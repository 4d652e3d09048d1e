// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FileWriting.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>
#include <utility>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

std::filesystem::path nativePath(const QString& path) {
#if defined(Q_OS_WIN)
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Pushes what the system holds of the file to the disk, so that a rename
// after it never puts an empty file in place of the earlier one.
bool syncToDisk(QFile& file) {
#if defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(file);
    return true;
#endif
}

// A new file of its own beside `target`, created exclusively (never through
// an existing name or link).
bool createBeside(const QString& target, QFile& file) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name =
            QStringLiteral("%1.%2.new")
                .arg(target, QString::number(QRandomGenerator::global()->generate(), 16));
        file.setFileName(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
        if (QFileInfo::exists(name)) continue; // taken: try another name
        return false;
    }
    return false;
}

// The whole contents written over the open existing file from its start.
FileWrite overwrite(FileUpdate& existing, const QByteArray& contents) {
    if (!existing.writeAt(0, contents)) return FileWrite::Failed;
    if (existing.size() > contents.size() && !existing.resize(contents.size()))
        return FileWrite::Failed;
    return existing.finish() ? FileWrite::Written : FileWrite::Failed;
}

} // namespace

FileUpdate::FileUpdate(const QString& path, FileFault fault)
    : file_(path), fault_(std::move(fault)) {}

bool FileUpdate::open() {
    if (refused(FileStep::Open)) return false;
    return file_.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered);
}

std::optional<QByteArray> FileUpdate::readAt(qint64 offset, qsizetype count) {
    if (refused(FileStep::Seek) || !file_.seek(offset)) return std::nullopt;
    if (refused(FileStep::Read)) return std::nullopt;
    QByteArray bytes = file_.read(count);
    if (bytes.size() != count) return std::nullopt;
    return bytes;
}

bool FileUpdate::writeAt(qint64 offset, QByteArrayView bytes) {
    if (refused(FileStep::Seek)) return false;
    // A device has no places to seek to; it is only ever written from its
    // start.
    if (file_.isSequential() ? offset != 0 : !file_.seek(offset)) return false;
    if (refused(FileStep::Write)) return false;
    return file_.write(bytes.data(), bytes.size()) == bytes.size();
}

bool FileUpdate::resize(qint64 size) {
    return !refused(FileStep::Resize) && file_.resize(size);
}

bool FileUpdate::finish() {
    if (refused(FileStep::Flush) || !file_.flush()) return false;
    if (refused(FileStep::Sync) || !syncToDisk(file_)) return false;
    if (refused(FileStep::Close)) return false;
    file_.close();
    return file_.error() == QFileDevice::NoError;
}

FileWrite replaceFile(const QString& path, const QByteArray& contents, const FileFault& fault) {
    // A link is followed to the file it names, so that the link stays.
    QString target = path;
    const QFileInfo named(path);
    if (named.isSymLink() && named.exists()) target = named.canonicalFilePath();
    const QFileInfo info(target);
    const bool exists = info.exists();

    FileUpdate existing(target, fault);
    if (exists) {
        // Opening it for writing first keeps a read-only file as it is: the
        // rename would replace it all the same.
        if (!existing.open()) return FileWrite::ReadOnly;
        if (!info.isFile()) return overwrite(existing, contents);
    }

    QFile fresh;
    if (fault && fault(FileStep::Open)) return FileWrite::Failed;
    if (!createBeside(target, fresh)) {
        if (exists) return overwrite(existing, contents);
        return FileWrite::NotCreated;
    }
    if (exists) fresh.setPermissions(info.permissions());

    const auto discard = [&fresh] {
        fresh.close();
        fresh.remove();
        return FileWrite::Failed;
    };
    const auto refused = [&fault](FileStep step) { return fault && fault(step); };
    if (refused(FileStep::Write) || fresh.write(contents) != contents.size()) return discard();
    if (refused(FileStep::Flush) || !fresh.flush()) return discard();
    if (refused(FileStep::Sync) || !syncToDisk(fresh)) return discard();
    if (refused(FileStep::Close)) return discard();
    fresh.close();
    if (fresh.error() != QFileDevice::NoError) return discard();

    std::error_code error;
    if (!refused(FileStep::Rename))
        std::filesystem::rename(nativePath(fresh.fileName()), nativePath(target), error);
    else
        error = std::make_error_code(std::errc::operation_not_permitted);
    if (error) {
        fresh.remove();
        // The rename was refused (a shared folder where the file belongs to
        // another user): the earlier file is still whole, and the new
        // contents, which the disk had room for just now, go over it in
        // place.
        if (exists) return overwrite(existing, contents);
        return FileWrite::Failed;
    }
    return FileWrite::Written;
}
