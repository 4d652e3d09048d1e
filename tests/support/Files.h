// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for tests of files: whole files read and written, stored
// numbers changed in place, and bytes in a heap block of exactly their size,
// so that the sanitizers see every read beyond the end.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace testing_support {

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Stores `value` at `offset` as a little-endian number of `width` bytes, as
// the data files store their numbers: 2 bytes in the record file and the
// archive, 4 in the configuration file.
inline void setLittleEndian(QByteArray& bytes, qsizetype offset, int value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
inline void setWord16(QByteArray& bytes, qsizetype offset, int value) {
    setLittleEndian(bytes, offset, value, 2);
}
inline void setWord32(QByteArray& bytes, qsizetype offset, int value) {
    setLittleEndian(bytes, offset, value, 4);
}

class ExactBuffer {
public:
    explicit ExactBuffer(const QByteArray& bytes)
        : size_(bytes.size()), data_(std::make_unique<char[]>(static_cast<size_t>(size_))) {
        std::copy(bytes.begin(), bytes.end(), data_.get());
    }
    QByteArrayView view() const { return QByteArrayView(data_.get(), size_); }

private:
    qsizetype size_;
    std::unique_ptr<char[]> data_;
};

} // namespace testing_support
