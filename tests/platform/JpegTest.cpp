// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Jpeg.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

using platform::decodeJpeg;
using platform::encodeJpeg;
using platform::loadJpegResource;

namespace {

// A picture with smooth gradients and flat blocks of the cube colours, the
// kind of content the window pictures and the export hold.
QImage samplePicture() {
    // The factors keep each channel within 0 to 255 at this size: at x = 23 and y = 15 red is 230,
    // green is 225 and blue is 85. A larger picture is made by scaling this one, not by raising
    // the loop bounds.
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(10 * x, 15 * y, 200 - 5 * x));
    // A red block goes to the top-left corner and a blue one to the bottom-right. Both line up
    // with the 8 x 8 blocks in which JPEG transforms a picture.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            image.setPixel(x, y, qRgb(255, 0, 0));
            image.setPixel(16 + x, 8 + y, qRgb(0, 0, 255));
        }
    return image;
}

// The loops run over the size of a, so b must be at least as large; callers make sure the sizes
// agree first. Alpha is not compared.
int largestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// Writes a flat picture in a colour space the program's own encoder never
// produces (grey, CMYK), straight through the library.
QByteArray flatJpeg(J_COLOR_SPACE space, std::vector<JSAMPLE> pixel, int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which already reports its
    // own errors through info.err.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the output itself and enlarges it as
    // needed. Both variables hold their final values only after jpeg_finish_compress, and the
    // memory is then the caller's to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = static_cast<int>(pixel.size());
    info.in_color_space = space;
    // The defaults depend on in_color_space, so that is set first. They also load standard
    // quantisation tables, so the quality has to come after them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> line;
    // Each row of a flat picture is the same, so one line serves for all: 17 CMYK pixels make 17 *
    // 4 = 68 samples.
    for (int x = 0; x < width; ++x) line.insert(line.end(), pixel.begin(), pixel.end());
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // QByteArray copies the bytes, so the library's buffer can be freed right after.
    QByteArray out(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return out;
}

} // namespace

TEST(Jpeg, RoundTripKeepsSizeAndColours) {
    const QImage original = samplePicture();
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        SCOPED_TRACE(format);
        const QByteArray bytes = encodeJpeg(original.convertToFormat(format), 95);
        // FF D8 is the marker that starts a JPEG stream.
        ASSERT_TRUE(bytes.startsWith("\xFF\xD8"));
        const QImage decoded = decodeJpeg(bytes);
        // Stops here on a wrong size, because the comparison below reads both pictures at the same
        // coordinates.
        ASSERT_EQ(decoded.size(), original.size());
        EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
        // JPEG is lossy, most of all at the hard edges of the flat blocks, so the colours only
        // have to come close.
        EXPECT_LE(largestChannelDifference(decoded, original), 24);
        EXPECT_EQ(qAlpha(decoded.pixel(5, 5)), 255);
    }
}

TEST(Jpeg, QualityIsHonoured) {
    // Sixteen times the area of the sample, so that the picture data weighs more against the
    // headers when the two sizes are compared.
    const QImage original = samplePicture().scaled(96, 64);
    const QByteArray rough = encodeJpeg(original, 10);
    const QByteArray fine = encodeJpeg(original, 95);
    EXPECT_LT(rough.size(), fine.size());
    EXPECT_EQ(decodeJpeg(rough).size(), original.size());
    // Out-of-range qualities are clamped rather than refused.
    EXPECT_FALSE(encodeJpeg(original, 0).isEmpty());
    EXPECT_FALSE(encodeJpeg(original, 500).isEmpty());
}

TEST(Jpeg, NullImageEncodesToNothing) {
    EXPECT_TRUE(encodeJpeg(QImage()).isEmpty());
}

TEST(Jpeg, GreyAndCmykPicturesDecodeToRgb) {
    const struct {
        const char* name;
        J_COLOR_SPACE space;
        std::vector<JSAMPLE> pixel;
        // With inverted CMYK a channel is the colour sample times the black sample over 255: {255,
        // 255, 255, 100} gives 255 * 100 / 255 = 100 for red, green and blue alike.
        QRgb expected;
    } cases[] = {
        {"grey", JCS_GRAYSCALE, {128}, qRgb(128, 128, 128)},
        // Inverted CMYK as Adobe writes it: no cyan, full magenta and yellow.
        {"cmyk red", JCS_CMYK, {255, 0, 0, 255}, qRgb(255, 0, 0)},
        {"cmyk grey", JCS_CMYK, {255, 255, 255, 100}, qRgb(100, 100, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 17 x 9 is no multiple of the 8-sample block, so the decoder has to cut the padding off
        // the last blocks to give the right size.
        const QImage decoded = decodeJpeg(flatJpeg(c.space, c.pixel, 17, 9));
        ASSERT_EQ(decoded.size(), QSize(17, 9));
        EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
        QImage expected(decoded.size(), QImage::Format_RGB32);
        expected.fill(c.expected);
        EXPECT_LE(largestChannelDifference(decoded, expected), 6);
    }
}

TEST(Jpeg, DamagedDataGivesNullImage) {
    const QByteArray good = encodeJpeg(samplePicture().scaled(64, 48), 90);
    // The undamaged picture must decode, or the null results below would prove nothing.
    ASSERT_FALSE(decodeJpeg(good).isNull());

    QByteArray noise(4096, '\0');
    // A fixed seed gives the same noise in each run, so a failure can be repeated.
    QRandomGenerator random(1234);
    for (char& c : noise) c = static_cast<char>(random.bounded(256));
    QByteArray noiseAfterMarker = noise;
    // Three bytes replace three, so the length stays 4096. The data now passes for a JPEG at its
    // start and fails only further in.
    noiseAfterMarker.replace(0, 3, "\xFF\xD8\xFF");

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"start marker only", good.left(2)},
        {"cut in the header", good.left(40)},
        {"cut in the picture data", good.left(good.size() / 2)},
        {"end marker missing", good.left(good.size() - 2)},
        {"random bytes", noise},
        {"random bytes after a start marker", noiseAfterMarker},
        {"not a picture at all", QByteArray("GIF89a this is something else")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Damage gives no partial picture: even the stream that lacks just its two-byte end marker
        // is refused.
        EXPECT_TRUE(decodeJpeg(c.bytes).isNull());
    }
}

TEST(Jpeg, HugeClaimedSizeGivesNullImage) {
    QByteArray bytes = encodeJpeg(samplePicture(), 90);
    // The frame header: marker, length (2), precision (1), height (2), width
    // (2). 60000 x 60000 is within the format's limits but far beyond any
    // picture of the game, and the data behind it is a few hundred bytes.
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    // indexOf gives -1 when there is no baseline frame header, and the writes below would then hit
    // the wrong bytes.
    ASSERT_GT(frame, 0);
    // 60000 is 0xEA60, stored high byte first: height at offsets 5 and 6 from the marker, width at
    // 7 and 8.
    bytes[frame + 5] = bytes[frame + 7] = '\xEA';
    bytes[frame + 6] = bytes[frame + 8] = '\x60';
    EXPECT_TRUE(decodeJpeg(bytes).isNull());
}

TEST(Jpeg, CorruptedPictureDataNeverCrashes) {
    const QByteArray good = encodeJpeg(samplePicture().scaled(64, 48), 90);
    QRandomGenerator random(99);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes = good;
        // Positions start at 2, so the start marker survives and the damage reaches the code
        // behind the first check. The same position may be drawn twice.
        for (int i = 0; i < 4; ++i)
            bytes[random.bounded(2, static_cast<int>(bytes.size()))] =
                static_cast<char>(random.bounded(256));
        const QImage decoded = decodeJpeg(bytes);
        // A changed byte in the entropy-coded data may go unnoticed; whatever
        // comes out is either nothing or a whole picture.
        if (!decoded.isNull()) {
            EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
        }
    }
}

TEST(Jpeg, LoadsFromAFileAndRefusesMissingOnes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("picture.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodeJpeg(samplePicture()));
    // Closing writes out what QFile still buffers, so the load below sees the whole file.
    file.close();
    EXPECT_EQ(loadJpegResource(path).size(), QSize(24, 16));
    EXPECT_TRUE(loadJpegResource(dir.filePath("missing.jpg")).isNull());
}

// Each picture at the design's size, and at twice that size for screens of
// twice the density.
TEST(Jpeg, DesignPicturesDecodeAtTheirSizes) {
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {
        {"logo", {230, 114}},  {"text1", {360, 424}}, {"text2", {360, 424}},
        {"foto1", {360, 424}}, {"foto2", {360, 424}}, {"donate", {150, 59}},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const QString path = QStringLiteral(":/pictures/%1").arg(QLatin1String(p.name));
        EXPECT_EQ(loadJpegResource(path + QStringLiteral(".jpg")).size(), p.size);
        EXPECT_EQ(loadJpegResource(path + QStringLiteral("@2x.jpg")).size(), p.size * 2);
    }
}

// The decoder scales by eighths on the way, each side rounded up, and a
// picture scaled down keeps its colours.
TEST(Jpeg, DecodesScaledByEighths) {
    const QByteArray bytes = encodeJpeg(samplePicture(), 95);
    const struct {
        int eighths;
        QSize size;
    } cases[] = {{8, {24, 16}}, {4, {12, 8}}, {6, {18, 12}}, {5, {15, 10}},
                 {16, {48, 32}}, {0, {3, 2}}, {40, {48, 32}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eighths);
        const QImage decoded = decodeJpeg(bytes, c.eighths);
        EXPECT_EQ(decoded.size(), c.size);
        EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
    }
    // The red block of the top left corner, at half the size.
    QImage red(3, 3, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    EXPECT_LE(largestChannelDifference(decodeJpeg(bytes, 4).copy(0, 0, 3, 3), red), 24);
}
