// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Jpeg.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

// The design pictures (resources/pictures.qrc) live in a static library, where
// nothing else refers to them; registering them here keeps the linker from
// leaving them out. Q_INIT_RESOURCE must be used outside any namespace.
static void registerDesignPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace platform {
namespace {

// A picture of more pixels than this is refused before any pixel memory is
// taken: a damaged header can claim up to 65500 x 65500.
constexpr unsigned long long maxPixels = 1ULL << 26;

// The library reports a fatal error by calling error_exit, which must not
// return. It jumps back to the setjmp of the step that called the library.
// Every such step below keeps only trivially destructible locals, so that the
// jump skips no destructor; the frames it leaves are the library's own C code.
struct ErrorManager {
    jpeg_error_mgr base; // first, so that cinfo->err points at the whole manager
    std::jmp_buf jump;
};

[[noreturn]] void errorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// A warning (level -1) means the data is corrupt though the library could go
// on, for example a file cut short that it would finish with grey; such a
// picture counts as damaged. Trace messages (level >= 0) are ignored.
void emitMessage(j_common_ptr info, int level) {
    if (level < 0) errorExit(info);
}

void outputMessage(j_common_ptr) {}

void installErrorManager(ErrorManager& errors) {
    jpeg_std_error(&errors.base);
    errors.base.error_exit = errorExit;
    errors.base.emit_message = emitMessage;
    errors.base.output_message = outputMessage;
}

// The library's colour spaces whose byte order matches QImage::Format_RGB32
// (0xffRRGGBB in a native 32-bit word), with and without a defined alpha byte.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE rgb32Out = JCS_EXT_BGRA;
constexpr J_COLOR_SPACE rgb32In = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE rgb32Out = JCS_EXT_ARGB;
constexpr J_COLOR_SPACE rgb32In = JCS_EXT_XRGB;
#endif

struct Decoder {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
};

bool startDecoding(Decoder& d, const unsigned char* bytes, unsigned long size, int eighths) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, bytes, size);
    jpeg_read_header(&d.info, TRUE);
    if (static_cast<unsigned long long>(d.info.image_width) * d.info.image_height > maxPixels)
        return false;
    d.info.scale_num = static_cast<unsigned int>(eighths);
    d.info.scale_denom = 8;
    jpeg_calc_output_dimensions(&d.info);
    if (static_cast<unsigned long long>(d.info.output_width) * d.info.output_height > maxPixels)
        return false;
    // CMYK cannot be converted by the library; its rows are converted below.
    const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    d.info.out_color_space = cmyk ? JCS_CMYK : rgb32Out;
    jpeg_start_decompress(&d.info);
    return d.info.output_components == 4;
}

// Adobe writes CMYK inverted (255 = no ink), which is what every CMYK JPEG in
// practice carries; the library hands those bytes over unchanged.
void cmykToRgb32(const JSAMPLE* cmyk, QRgb* out, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        const int k = cmyk[3];
        out[x] = qRgb(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255);
    }
}

// Reads every row into the image; cmykRow is a row buffer for CMYK data, or
// null when the library writes RGB32 rows directly.
bool readRows(Decoder& d, uchar* bits, qsizetype stride, JSAMPLE* cmykRow) {
    if (setjmp(d.errors.jump)) return false;
    while (d.info.output_scanline < d.info.output_height) {
        uchar* line = bits + stride * d.info.output_scanline;
        JSAMPROW row = cmykRow ? cmykRow : line;
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1) return false;
        if (cmykRow) cmykToRgb32(cmykRow, reinterpret_cast<QRgb*>(line), d.info.output_width);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

struct Encoder {
    jpeg_compress_struct info{};
    ErrorManager errors{};
    // Output buffer of the library's memory destination, allocated with
    // malloc and owned by the caller in every case.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

bool writeJpeg(Encoder& e, const QImage& rgb32, int quality) {
    if (setjmp(e.errors.jump)) return false;
    jpeg_create_compress(&e.info);
    jpeg_mem_dest(&e.info, &e.buffer, &e.size);
    e.info.image_width = static_cast<JDIMENSION>(rgb32.width());
    e.info.image_height = static_cast<JDIMENSION>(rgb32.height());
    e.info.input_components = 4;
    e.info.in_color_space = rgb32In;
    jpeg_set_defaults(&e.info);
    jpeg_set_quality(&e.info, quality, TRUE);
    e.info.optimize_coding = TRUE;
    // At high quality the colour is kept at full resolution, so that the
    // thin coloured edges of a window picture stay sharp.
    if (quality >= 90) {
        for (int c = 0; c < e.info.num_components; ++c) {
            e.info.comp_info[c].h_samp_factor = 1;
            e.info.comp_info[c].v_samp_factor = 1;
        }
    }
    jpeg_start_compress(&e.info, TRUE);
    while (e.info.next_scanline < e.info.image_height) {
        JSAMPROW row =
            const_cast<uchar*>(rgb32.constScanLine(static_cast<int>(e.info.next_scanline)));
        jpeg_write_scanlines(&e.info, &row, 1);
    }
    jpeg_finish_compress(&e.info);
    return true;
}

} // namespace

QImage decodeJpeg(QByteArrayView data) {
    return decodeJpeg(data, 8);
}

QImage decodeJpeg(QByteArrayView data, int eighths) {
    if (data.isEmpty()) return {};
    Decoder d;
    installErrorManager(d.errors);
    d.info.err = &d.errors.base;

    QImage image;
    if (startDecoding(d, reinterpret_cast<const unsigned char*>(data.data()),
                      static_cast<unsigned long>(data.size()), std::clamp(eighths, 1, 16))) {
        image = QImage(static_cast<int>(d.info.output_width),
                       static_cast<int>(d.info.output_height), QImage::Format_RGB32);
        std::vector<JSAMPLE> cmykRow;
        if (d.info.out_color_space == JCS_CMYK)
            cmykRow.resize(std::size_t{4} * d.info.output_width);
        if (image.isNull() || !readRows(d, image.bits(), image.bytesPerLine(),
                                        cmykRow.empty() ? nullptr : cmykRow.data()))
            image = QImage();
    }
    jpeg_destroy_decompress(&d.info);
    return image;
}

QByteArray encodeJpeg(const QImage& image, int quality) {
    if (image.isNull()) return {};
    const QImage rgb32 = image.format() == QImage::Format_RGB32
                             ? image
                             : image.convertToFormat(QImage::Format_RGB32);
    if (rgb32.isNull()) return {};

    Encoder e;
    installErrorManager(e.errors);
    e.info.err = &e.errors.base;
    QByteArray out;
    if (writeJpeg(e, rgb32, std::clamp(quality, 1, 100)))
        out = QByteArray(reinterpret_cast<const char*>(e.buffer), static_cast<qsizetype>(e.size));
    jpeg_destroy_compress(&e.info);
    std::free(e.buffer);
    return out;
}

QImage loadJpegResource(const QString& path, int eighths) {
    static const bool registered = (registerDesignPictures(), true);
    Q_UNUSED(registered);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // A resource is read in place, without a copy of its bytes.
    if (const uchar* mapped = file.map(0, file.size()))
        return decodeJpeg(QByteArrayView(mapped, file.size()), eighths);
    return decodeJpeg(file.readAll(), eighths);
}

} // namespace platform
