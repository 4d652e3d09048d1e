// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures of the window designs and writes them as JPEG files:
// the logo, the two textures and the two photographs behind the board, and
// the donation picture of the about box, each at the size of the design
// (name.jpg) and at twice that size for screens of twice the density
// (name@2x.jpg, the same scene with every edge at the finer pixel); and the
// program's icon at the sizes a desktop uses, as PNG files
// dorvanta-<size>.png, whose larger sizes serve the denser screens. Everything is painted
// here from gradients, noise and shapes, with a fixed seed, so that a run
// gives the same pictures again.
//
//   make_pictures [output folder] [--icons icon folder] [--preview board.png]
//
// --preview also writes a mock-up of the board (grey numbered cubes, colour
// cubes, empty cells and evaluation markers) over each background, for
// judging whether the board stays readable.

#include "platform/Jpeg.h"
#include "platform/ProgramIcon.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr int boardWidth = 360;
constexpr int boardHeight = 424;
constexpr int jpegQuality = 85;
// A pixel of a picture at twice the density covers a quarter of the screen a
// pixel of the design does: its faults show less, and it is four times as
// many pixels to keep.
constexpr int jpegQuality2x = 80;
constexpr double pi = 3.14159265358979323846;

// ---------------------------------------------------------------- numbers

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double smoothstep(double edge0, double edge1, double v) {
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

// A colour with components in 0..255 as doubles, so that blends do not round
// at every step.
struct Rgb {
    double r = 0, g = 0, b = 0;

    static Rgb of(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }
    QRgb toQRgb() const {
        auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
        return qRgb(channel(r), channel(g), channel(b));
    }
    Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
};

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)};
}

// Colour along a gradient of stops (position 0..1, colour), sorted by position.
struct Stop {
    double at;
    Rgb colour;
};

Rgb gradient(std::initializer_list<Stop> stops, double t) {
    const Stop* previous = stops.begin();
    if (t <= previous->at) return previous->colour;
    for (const Stop* s = stops.begin() + 1; s != stops.end(); ++s) {
        if (t <= s->at)
            return mix(previous->colour, s->colour, (t - previous->at) / (s->at - previous->at));
        previous = s;
    }
    return previous->colour;
}

// Smooth value noise in 0..1 with one lattice point per unit, and its
// fractal sum. Each octave is shifted so that the lattices do not line up.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    double at(double x, double y) const {
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = int(fx), iy = int(fy);
        const double tx = fade(x - fx), ty = fade(y - fy);
        const double top = mix(lattice(ix, iy), lattice(ix + 1, iy), tx);
        const double bottom = mix(lattice(ix, iy + 1), lattice(ix + 1, iy + 1), tx);
        return mix(top, bottom, ty);
    }

    double fbm(double x, double y, int octaves, double gain = 0.5) const {
        double sum = 0, amplitude = 1, total = 0, frequency = 1;
        for (int i = 0; i < octaves; ++i) {
            sum += amplitude * at(x * frequency + 17.3 * i, y * frequency - 9.1 * i);
            total += amplitude;
            amplitude *= gain;
            frequency *= 2.03;
        }
        return sum / total;
    }

private:
    static double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

    double lattice(int x, int y) const {
        std::uint32_t h =
            std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed_ * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        h ^= h >> 16;
        return h / 4294967295.0;
    }

    std::uint32_t seed_;
};

// Deterministic white noise for film grain and speckles, -0.5..0.5.
double hashNoise(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        std::uint32_t(x) * 2654435761u ^ std::uint32_t(y) * 2246822519u ^ seed * 3266489917u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    return h / 4294967295.0 - 0.5;
}

// A picture of width x height pixels of the design, painted with `scale`
// pixels of the image to each of them (1 for the design's own picture, 2 for
// a screen of twice the density). `pixel` gets the position in pixels of the
// design, at the top left corner of the image pixel, so that at scale 1 it is
// the pixel itself and every edge of the design falls on an edge of the image;
// and the image pixel, for the grain of the image itself.
using PixelPainter = std::function<Rgb(double x, double y, int px, int py)>;

QImage paintPixels(int width, int height, int scale, const PixelPainter& pixel) {
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    for (int py = 0; py < image.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        const double y = double(py) / scale;
        for (int px = 0; px < image.width(); ++px)
            line[px] = pixel(double(px) / scale, y, px, py).toQRgb();
    }
    return image;
}

Rgb pixelAt(const QImage& image, double x, double y) {
    const int ix = std::clamp(int(std::floor(x)), 0, image.width() - 1);
    const int iy = std::clamp(int(std::floor(y)), 0, image.height() - 1);
    return Rgb::of(image.pixel(ix, iy));
}

// Film grain and a soft darkening towards the corners: what makes a painted
// gradient read as a photograph. The grain is that of the image's own pixels.
void finishAsPhoto(QImage& image, double grain, double vignette, std::uint32_t seed) {
    const double cx = image.width() / 2.0, cy = image.height() / 2.0;
    const double reach = std::hypot(cx, cy);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            Rgb c = Rgb::of(line[x]);
            const double d = std::hypot(x - cx, y - cy) / reach;
            c = c * (1 - vignette * d * d);
            const double n = hashNoise(x, y, seed) * grain;
            c = c + Rgb{n + hashNoise(x, y, seed + 1) * grain * 0.3, n,
                        n + hashNoise(x, y, seed + 2) * grain * 0.3};
            line[x] = c.toQRgb();
        }
    }
}

// ------------------------------------------------------------- textures

// Textúra 1: planks of light oak, grain running top to bottom.
QImage paintWood(int scale) {
    const Noise grain(11), fibre(12), tone(13);
    const int seams[] = {0, 118, 241, boardWidth};
    const Rgb light{216, 190, 151}, dark{188, 152, 108}, late{170, 132, 92};
    const double plankTone[] = {0.97, 0.97, 1.03};
    return paintPixels(boardWidth, boardHeight, scale, [&](double x, double y, int, int) {
        // The joints lie between pixels of the design, a pixel wide.
        const int column = int(std::floor(x));
        int plank = 0;
        while (column >= seams[plank + 1]) ++plank;
        const double u = x - seams[plank] + 57.0 * plank;
        const double v = y + 300.0 * plank;
        // Growth rings, bent by slow noise so that they wander like real grain.
        const double bend =
            9.0 * grain.fbm(u * 0.012, v * 0.0022, 4) + 1.5 * grain.fbm(u * 0.05, v * 0.01, 2);
        const double ring = 0.5 + 0.5 * std::sin((u * 0.085 + bend) * 2 * pi * 0.5);
        const double lateWood = std::pow(ring, 6.0);
        const double fibres = fibre.fbm(u * 0.7, v * 0.012, 3);
        const double shade = tone.fbm(u * 0.01 + plank * 5.0, v * 0.004, 3);
        Rgb c =
            mix(light, dark, clamp01(0.15 + 0.9 * (shade - 0.5) + 0.55 * (fibres - 0.5) + 0.25));
        c = mix(c, late, 0.45 * lateWood);
        c = c * plankTone[plank];
        // The joint between planks: a dark gap and a lit edge.
        const int fromSeam = column - seams[plank];
        if (plank > 0 && fromSeam == 0) c = c * 0.72;
        if (plank > 0 && fromSeam == 1) c = c * 1.05;
        if (column == seams[plank + 1] - 1 && plank < 2) c = c * 0.9;
        return c * (1.02 - 0.05 * y / boardHeight);
    });
}

// Textúra 2: coarse linen in a cool grey-blue, with slubs in the threads and
// a faint mottle.
QImage paintLinen(int scale) {
    const Noise warp(21), weft(22), mottle(23);
    const Rgb base{186, 196, 204}, shadow{160, 171, 182};
    QImage image = paintPixels(boardWidth, boardHeight, scale, [&](double x, double y, int, int) {
        // A thread is a pixel of the design wide. Each keeps its thickness
        // along its length: noise of one coordinate only, with rare thicker
        // slubs.
        const int warpThread = int(std::floor(x)), weftThread = int(std::floor(y));
        const double column = warp.fbm(warpThread * 0.9, y * 0.015, 2) - 0.5;
        const double row = weft.fbm(x * 0.015, weftThread * 0.9, 2) - 0.5;
        const double slub = smoothstep(0.72, 0.9, weft.at(x * 0.04, weftThread * 0.5)) * 0.6;
        // Over-and-under: warp on top where the threads' sum is even, weft
        // elsewhere.
        const bool warpOnTop = ((warpThread + weftThread) & 1) == 0;
        const double thread = warpOnTop ? column * 1.1 - 0.08 : row * 1.1 + 0.06 + slub;
        const double blotch = mottle.fbm(x * 0.008, y * 0.008, 4) - 0.5;
        Rgb c = mix(base, shadow, clamp01(0.35 - thread * 0.9 - blotch * 0.8));
        return c;
    });
    finishAsPhoto(image, 5, 0.08, 24);
    return image;
}

// ----------------------------------------------------------- photographs

// Foto 1: a mountain lake at dawn, ridges fading into mist and mirrored in
// the still water.
QImage paintLake(int scale) {
    constexpr int horizon = 232;
    const Noise ridges(31), clouds(32), water(33), trees(34);
    const Rgb skyTop{108, 124, 162}, skyMid{176, 168, 192}, skyWarm{236, 198, 174};
    const Rgb skyLow{236, 212, 192}, glowColour{255, 232, 196};
    const QPointF sun(226, 80);

    struct Layer {
        double base, height, scale;
        Rgb colour;
        double mist;
        bool forest;
    };
    const Layer layers[] = {
        {150, 62, 0.006, {168, 160, 184}, 0.55, false},
        {178, 44, 0.010, {131, 131, 160}, 0.5, false},
        {204, 30, 0.016, {96, 106, 128}, 0.45, false},
        {222, 14, 0.020, {72, 86, 96}, 0.35, true},
    };
    auto ridgeTop = [&](const Layer& layer, int index, double x) {
        // Ridged noise gives the sharp crests of mountains.
        double n = ridges.fbm(x * layer.scale + index * 13.0, index * 7.0, 5);
        n = 1 - std::abs(2 * n - 1);
        double top = layer.base - layer.height * n;
        if (layer.forest) {
            // Conifers: narrow spikes of varying height along the shore.
            const double spacing = 4.5 + 2 * trees.at(x * 0.1, 3);
            const double phase = std::fmod(x + 100 * trees.at(x * 0.02, 1), spacing) / spacing;
            const double tall = 5 + 9 * trees.fbm(x * 0.08, 5, 2);
            top -= tall * (1 - std::abs(2 * phase - 1));
        }
        return top;
    };

    QImage above = paintPixels(boardWidth, horizon, scale, [&](double x, double y, int, int) {
        const double t = double(y) / horizon;
        Rgb c = gradient({{0, skyTop}, {0.3, skyMid}, {0.55, skyWarm}, {1, skyLow}}, t);
        const double distance = std::hypot((x - sun.x()) * 0.7, y - sun.y());
        c = mix(c, glowColour, 0.8 * std::exp(-distance / 70.0));
        c = mix(c, Rgb{255, 246, 226}, 0.9 * std::exp(-distance / 9.0));
        // Long thin clouds lit pink from below.
        const double band = clouds.fbm(x * 0.006, y * 0.045, 5);
        const double cover = smoothstep(0.55, 0.72, band) * (1 - t) * 0.8;
        c = mix(c, Rgb{236, 196, 198}, cover * 0.6);
        for (int i = 0; i < 4; ++i) {
            const Layer& layer = layers[i];
            const double top = ridgeTop(layer, i, x);
            // A crest is smoothed over one pixel of the image.
            const double coverage = clamp01((y - top) * scale + 0.5);
            if (coverage <= 0) continue;
            // Mist rises from the foot of each ridge.
            const double depth = clamp01((y - top) / std::max(1.0, horizon - top));
            Rgb rock = layer.colour * (0.96 + 0.08 * ridges.fbm(x * 0.05, y * 0.05, 3));
            rock = mix(rock, skyLow, layer.mist * smoothstep(0.1, 1.0, depth));
            c = mix(c, rock, coverage);
        }
        return c;
    });

    QImage image(boardWidth * scale, boardHeight * scale, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.drawImage(0, 0, above);
    }
    // The water: positions in pixels of the design, as above; the mirror
    // image is read at the pixels of this scale.
    const Rgb deep{70, 86, 106};
    auto mirror = [&](double x, double y) { return pixelAt(above, x * scale, y * scale); };
    for (int py = horizon * scale; py < boardHeight * scale; ++py) {
        const double y = double(py) / scale;
        const double d = (y - horizon) / (boardHeight - horizon);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < boardWidth * scale; ++px) {
            const double x = double(px) / scale;
            // Ripples grow towards the viewer; the reflection is blurred
            // along them.
            const double wobble =
                (water.fbm(x * 0.03, y * 0.35, 3) - 0.5) * (0.6 + 15 * std::pow(d, 1.3)) +
                std::sin(y * 0.8 + 3 * water.at(x * 0.02, y * 0.1)) * d * 2;
            const double mirrored = horizon - 1 - (y - horizon) * 0.92;
            Rgb r = mirror(x + wobble, mirrored) * 0.5 +
                    mirror(x + wobble, mirrored - 2 - 4 * d) * 0.3 +
                    mirror(x + wobble, mirrored + 2 + 4 * d) * 0.2;
            r = r * 0.88;
            r = mix(r, deep, 0.15 + 0.45 * d);
            // Glints where a ripple faces the sky.
            const double glint =
                smoothstep(0.68, 0.8, water.at(x * 0.02 + 40, y * 0.7)) * (0.55 - 0.35 * d);
            r = mix(r, Rgb{222, 214, 216}, glint * 0.45);
            // A band of mist lies on the water along the far shore.
            r = mix(r, skyLow, 0.5 * std::exp(-(y - horizon) / 7.0));
            line[px] = r.toQRgb();
        }
    }
    finishAsPhoto(image, 7, 0.18, 35);
    return image;
}

// Foto 2: a sandy beach under a summer sky, surf running in.
QImage paintBeach(int scale) {
    constexpr int horizon = 150;
    constexpr double surf = 246;
    const Noise clouds(41), waves(42), sand(43), shore(44);
    const Rgb skyTop{104, 146, 192}, skyLow{200, 218, 230};
    const Rgb seaFar{82, 122, 146}, seaNear{116, 160, 164};
    const Rgb wetSand{172, 160, 138}, drySand{220, 203, 168}, drySandShade{198, 178, 142};

    auto shoreLine = [&](double x) {
        return surf + 14 * (shore.fbm(x * 0.008, 0.5, 4) - 0.5) + 5 * std::sin(x * 0.018);
    };
    auto waterLine = [&](double x) {
        return shoreLine(x) + 16 + 14 * shore.fbm(x * 0.012, 9.5, 3);
    };

    QImage image = paintPixels(boardWidth, boardHeight, scale, [&](double x, double y, int px,
                                                                   int py) {
        if (y < horizon) {
            const double t = double(y) / horizon;
            Rgb c = gradient({{0, skyTop}, {1, skyLow}}, std::pow(t, 0.8));
            // Fair-weather clouds: dense noise made soft-edged, shaded where
            // there is more cloud above than below.
            const double fx = x * 0.011, fy = y * 0.028;
            const double n = clouds.fbm(fx, fy, 5) - 0.18 * t;
            const double cover = smoothstep(0.5, 0.66, n);
            const double lit = clamp01(0.5 + 6 * (clouds.fbm(fx, fy + 0.12, 5) - n - 0.18 * t));
            const Rgb cloud = mix(Rgb{248, 249, 250}, Rgb{184, 194, 210}, 1 - lit);
            return mix(c, cloud, cover * 0.85);
        }
        const double shoreY = shoreLine(x);
        if (y < shoreY) {
            // Sea: perspective compresses the swell near the horizon.
            const double t = (y - horizon) / (shoreY - horizon);
            const double distance = 1.0 / (y - horizon + 6);
            Rgb c = mix(seaFar, seaNear, std::pow(t, 1.4));
            const double swell = std::sin(distance * 900 + 6 * waves.fbm(x * 0.01, y * 0.05, 3));
            c = c * (1 + 0.06 * swell * (0.3 + t));
            const double crest =
                smoothstep(0.72, 0.86, waves.fbm(x * 0.02 * (1 + 3 * distance * 20), y * 0.25, 3));
            c = mix(c, Rgb{226, 234, 236}, crest * (0.25 + 0.35 * t));
            // The breaking wave: a band of foam right above the sand.
            const double foam =
                smoothstep(shoreY - 12, shoreY - 1, y) * waves.fbm(x * 0.06, y * 0.3, 3);
            return mix(c, Rgb{240, 242, 240}, clamp01(foam * 1.6));
        }
        const double wetEnd = waterLine(x);
        // Lace of thinning foam on the wet sand.
        const double lace =
            smoothstep(0.58, 0.7, waves.fbm(x * 0.05, y * 0.16, 4)) * smoothstep(wetEnd, shoreY, y);
        if (y < wetEnd) {
            const double t = (y - shoreY) / (wetEnd - shoreY);
            Rgb c = mix(mix(wetSand, skyLow, 0.25 * (1 - t)), wetSand, t);
            return mix(c, Rgb{236, 236, 232}, lace * 0.7);
        }
        // Dry sand: wind ripples seen in perspective, and grains.
        const double distance = 1.0 / (y - horizon + 30);
        const double ripple =
            std::sin(distance * 40000 + 9 * sand.fbm(x * 0.015, y * 0.02, 3) + x * 0.02);
        const double dunes = sand.fbm(x * 0.006, y * 0.012, 4);
        Rgb c = mix(drySand, drySandShade, clamp01(0.45 + 0.25 * ripple + 0.9 * (dunes - 0.5)));
        const double damp = smoothstep(wetEnd + 14, wetEnd, y);
        c = mix(c, wetSand, damp * 0.6);
        return c + Rgb{1, 1, 1} * (hashNoise(px, py, 45) * 14);
    });
    finishAsPhoto(image, 6, 0.14, 46);
    return image;
}

// --------------------------------------------------------- logo and about

// A cube of the game as its panels draw it: a raised bevel, lit from the top
// left. Markers are drawn the same way, narrow.
void drawBevelled(QPainter& p, const QRectF& r, const QColor& colour, int bevel) {
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, colour.lighter(112));
    face.setColorAt(1, colour.darker(108));
    p.fillRect(r, face);
    for (int i = 0; i < bevel; ++i) {
        const QRectF e = r.adjusted(i, i, -i, -i);
        const QColor light = colour.value() > 230 ? QColor(255, 255, 255) : colour.lighter(170);
        const QColor shade = colour.value() < 40 ? QColor(0, 0, 0) : colour.darker(190);
        p.setPen(QPen(light, 1));
        p.drawLine(QPointF(e.left() + 0.5, e.bottom() - 0.5),
                   QPointF(e.left() + 0.5, e.top() + 0.5));
        p.drawLine(QPointF(e.left() + 0.5, e.top() + 0.5), QPointF(e.right() - 0.5, e.top() + 0.5));
        p.setPen(QPen(shade, 1));
        p.drawLine(QPointF(e.right() - 0.5, e.top() + 0.5),
                   QPointF(e.right() - 0.5, e.bottom() - 0.5));
        p.drawLine(QPointF(e.right() - 0.5, e.bottom() - 0.5),
                   QPointF(e.left() + 0.5, e.bottom() - 0.5));
    }
}

QFont titleFont(double pixelSize) {
    QFont font(QStringLiteral("URW Bookman"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(int(pixelSize));
    return font;
}

// Fills a text with a gradient over a soft shadow and a thin dark outline.
void drawEmbossedText(QPainter& p, const QString& text, const QFont& font, const QPointF& baseline,
                      const QColor& top, const QColor& bottom) {
    QPainterPath path;
    path.addText(baseline, font, text);
    const QRectF box = path.boundingRect();
    for (int i = 3; i >= 1; --i) {
        p.fillPath(path.translated(i * 0.7, i * 0.9), QColor(0, 0, 0, 60));
    }
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(0.55, bottom);
    fill.setColorAt(1, bottom.darker(115));
    p.setPen(QPen(QColor(40, 26, 6, 200), 1.0));
    p.setBrush(fill);
    p.drawPath(path);
}

// A picture of the design's size in pixels, painted in the coordinates of the
// design at `scale` image pixels to each of them.
struct ScaledPicture {
    QImage image;
    QRect rect; // the whole picture, in pixels of the design

    ScaledPicture(int width, int height, int scale)
        : image(width * scale, height * scale, QImage::Format_RGB32), rect(0, 0, width, height) {}
};

void scalePainter(QPainter& p, int scale) {
    if (scale != 1) p.scale(scale, scale);
}

QImage paintLogo(int scale) {
    ScaledPicture picture(230, 114, scale);
    QImage& image = picture.image;
    QPainter p(&image);
    scalePainter(p, scale);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient back(0, 0, 0, 114);
    back.setColorAt(0, QColor(36, 52, 98));
    back.setColorAt(1, QColor(14, 20, 46));
    p.fillRect(picture.rect, back);
    QRadialGradient halo(115, 50, 110);
    halo.setColorAt(0, QColor(90, 120, 190, 120));
    halo.setColorAt(1, QColor(90, 120, 190, 0));
    p.fillRect(picture.rect, halo);
    // A faint star field of specks.
    for (int i = 0; i < 70; ++i) {
        const double x = (hashNoise(i, 1, 7) + 0.5) * 230, y = (hashNoise(i, 2, 7) + 0.5) * 114;
        p.fillRect(QRectF(x, y, 1, 1),
                   QColor(200, 215, 255, 40 + int((hashNoise(i, 3, 7) + 0.5) * 70)));
    }

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(9);
    small.setBold(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 3.2);
    p.setFont(small);
    p.setPen(QColor(168, 186, 226));
    p.drawText(QRectF(0, 7, 230, 12), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("MASTERMIND"));

    const QFont title = titleFont(38);
    const QString name = QStringLiteral("Dorvanta");
    const double width = QFontMetricsF(title).horizontalAdvance(name);
    drawEmbossedText(p, name, title, QPointF((230 - width) / 2, 59), QColor(255, 240, 180),
                     QColor(222, 160, 52));

    // A row of the game: five colour cubes and their evaluation, two hits and
    // one displaced cube, in a recessed tray.
    const QColor cubes[] = {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF),
                            QColor(0x00, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00),
                            QColor(0x80, 0x00, 0x80)};
    const QRectF tray(17, 74, 196, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 184));
    p.drawRoundedRect(tray, 3, 3);
    // Its shadowed top edge, a pixel of the design high.
    p.fillRect(QRectF(tray.left() + 2, tray.top(), tray.width() - 3, 1), QColor(70, 78, 104));
    double x = tray.left() + 5;
    for (const QColor& c : cubes) {
        drawBevelled(p, QRectF(x, tray.top() + 4, 26, 20), c, 2);
        x += 30;
    }
    x += 4;
    const QColor pegs[] = {Qt::black, Qt::black, Qt::white};
    for (const QColor& c : pegs) {
        drawBevelled(p, QRectF(x, tray.top() + 4, 8, 20), c, 1);
        p.setPen(QColor(60, 60, 60));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x + 0.5, tray.top() + 4.5, 7, 19));
        x += 11;
    }
    // A raised frame, like the bevel of the window's own panels: a pixel of
    // the design wide, light at the top and left, dark at the right and
    // bottom.
    p.fillRect(QRect(0, 0, 1, 114), QColor(120, 140, 190));
    p.fillRect(QRect(0, 0, 230, 1), QColor(120, 140, 190));
    p.fillRect(QRect(229, 0, 1, 114), QColor(6, 8, 20));
    p.fillRect(QRect(0, 113, 230, 1), QColor(6, 8, 20));
    p.end();
    finishAsPhoto(image, 3, 0.0, 8);
    return image;
}

// The about box's picture that opens the donation page: a cup of coffee and
// a heart on a warm gold plate.
QImage paintDonate(int scale) {
    ScaledPicture picture(150, 59, scale);
    QImage& image = picture.image;
    QPainter p(&image);
    scalePainter(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 59);
    back.setColorAt(0, QColor(255, 244, 214));
    back.setColorAt(1, QColor(236, 198, 126));
    p.fillRect(picture.rect, back);
    p.setPen(QPen(QColor(180, 130, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 1.5, 147, 56), 6, 6);

    // The cup, the saucer and rising steam.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 50, 70));
    p.drawEllipse(QRectF(18, 45, 50, 8));
    QLinearGradient china(20, 0, 62, 0);
    china.setColorAt(0, QColor(255, 255, 255));
    china.setColorAt(1, QColor(206, 200, 196));
    p.setBrush(china);
    p.setPen(QPen(QColor(120, 96, 80), 1));
    p.drawEllipse(QRectF(16, 41, 54, 9));
    QPainterPath cup;
    cup.moveTo(24, 22);
    cup.lineTo(58, 22);
    cup.cubicTo(58, 36, 52, 45, 41, 45);
    cup.cubicTo(30, 45, 24, 36, 24, 22);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(206, 200, 196), 3.5));
    p.drawArc(QRectF(53, 25, 12, 11), -80 * 16, 170 * 16);
    p.setPen(QPen(QColor(120, 96, 80), 1));
    p.drawArc(QRectF(51.5, 23.5, 15, 14), -80 * 16, 170 * 16);
    p.setBrush(QColor(96, 58, 30));
    p.drawEllipse(QRectF(25, 19.5, 33, 5.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 120, 100, 140), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        QPainterPath steam;
        const double sx = 33 + i * 8;
        steam.moveTo(sx, 17);
        steam.cubicTo(sx - 4, 13, sx + 4, 10, sx, 5);
        p.drawPath(steam);
    }

    // The heart.
    QPainterPath heart;
    heart.moveTo(108, 48);
    heart.cubicTo(92, 36, 82, 28, 84, 18);
    heart.cubicTo(86, 9, 102, 7, 108, 18);
    heart.cubicTo(114, 7, 130, 9, 132, 18);
    heart.cubicTo(134, 28, 124, 36, 108, 48);
    p.fillPath(heart.translated(1.5, 2), QColor(120, 60, 20, 80));
    QRadialGradient red(100, 20, 30);
    red.setColorAt(0, QColor(255, 120, 120));
    red.setColorAt(0.5, QColor(220, 30, 40));
    red.setColorAt(1, QColor(150, 10, 20));
    p.setBrush(red);
    p.setPen(QPen(QColor(110, 10, 16), 1));
    p.drawPath(heart);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(91, 15, 7, 5));
    p.end();
    return image;
}

// ------------------------------------------------------------------- icon

// A cube of the icon: a face lit from the top left, with a light and a dark
// edge once the cube is large enough to carry them.
void drawIconCube(QPainter& p, const QRectF& r, const QColor& colour, double edge) {
    QLinearGradient face(r.topLeft(), r.bottomRight());
    face.setColorAt(0, colour.lighter(125));
    face.setColorAt(1, colour.darker(115));
    p.fillRect(r, face);
    if (edge < 1) return;
    const QColor light = colour.value() > 230 ? QColor(255, 255, 255) : colour.lighter(175);
    const QColor shade = colour.value() < 40 ? QColor(0, 0, 0) : colour.darker(200);
    QPainterPath lit;
    lit.moveTo(r.bottomLeft());
    lit.lineTo(r.topLeft());
    lit.lineTo(r.topRight());
    lit.lineTo(r.topRight() + QPointF(-edge, edge));
    lit.lineTo(r.topLeft() + QPointF(edge, edge));
    lit.lineTo(r.bottomLeft() + QPointF(edge, -edge));
    p.fillPath(lit, light);
    QPainterPath dark;
    dark.moveTo(r.topRight());
    dark.lineTo(r.bottomRight());
    dark.lineTo(r.bottomLeft());
    dark.lineTo(r.bottomLeft() + QPointF(edge, -edge));
    dark.lineTo(r.bottomRight() + QPointF(-edge, -edge));
    dark.lineTo(r.topRight() + QPointF(-edge, edge));
    p.fillPath(dark, shade);
}

// The program's icon: a dark board with rows of colour cubes, each row
// followed by the black and white markers of its evaluation, the top row
// solved. Small sizes show two rows of two cubes so that each cube keeps a
// few pixels; every edge lies on a whole pixel so that they stay sharp.
QImage paintIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const double corner = std::max(2.0, size * 0.14);
    const QRectF board(0, 0, size, size);
    QLinearGradient back(0, 0, 0, size);
    back.setColorAt(0, QColor(104, 124, 176));
    back.setColorAt(1, QColor(52, 64, 108));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(board, corner, corner);
    if (size >= 32) {
        // A light rim round the board.
        const double rim = std::max(1.0, std::round(size / 48.0));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(150, 174, 230, 140), rim));
        p.drawRoundedRect(board.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), corner - rim / 2,
                          corner - rim / 2);
    }

    const QColor colours[] = {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF),
                              QColor(0x00, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00),
                              QColor(0x80, 0x00, 0x80)};
    const QColor hole(34, 42, 76, 160);
    // Row by row from the top: the cubes' colours, then the hits and the
    // displaced cubes of the row's evaluation.
    struct Row {
        int colour[3];
        int hits, displaced;
    };
    const Row largeRows[] = {{{3, 0, 1}, 3, 0}, {{0, 3, 4}, 1, 1}, {{1, 2, 0}, 0, 2}};
    const Row smallRows[] = {{{3, 0, 0}, 2, 0}, {{0, 3, 0}, 0, 2}};
    const bool small = size < 32;
    const Row* rows = small ? smallRows : largeRows;
    const int rowCount = small ? 2 : 3, cubeCount = small ? 2 : 3;
    auto markerColour = [&](const Row& row, int m) {
        return m < row.hits                   ? QColor(Qt::black)
               : m < row.hits + row.displaced ? QColor(Qt::white)
                                              : hole;
    };

    if (small) {
        // In whole pixels: two cubes a pixel apart, then a column of two
        // square markers.
        const int markerWidth = std::max(2, int(std::lround(size / 8.0)));
        const int cubeWidth = (size - 4 - 2 - markerWidth) / 2;
        const int cubeHeight = cubeWidth + 1, rowGap = 2;
        const int left = (size - (2 * cubeWidth + 2 + markerWidth)) / 2;
        const int top = (size - 2 * cubeHeight - rowGap) / 2;
        const int marker = (cubeHeight - 1) / 2;
        for (int r = 0; r < rowCount; ++r) {
            const int y = top + r * (cubeHeight + rowGap);
            for (int c = 0; c < cubeCount; ++c)
                drawIconCube(p, QRectF(left + c * (cubeWidth + 1), y, cubeWidth, cubeHeight),
                             colours[rows[r].colour[c]], size >= 22 ? 1 : 0);
            const int x = left + 2 * (cubeWidth + 1);
            for (int m = 0; m < 2; ++m)
                p.fillRect(QRectF(x, y + m * (cubeHeight - marker), markerWidth, marker),
                           markerColour(rows[r], m));
        }
    } else {
        // In units, rounded to pixels: a cube is 6 wide and 5 high, 1 from
        // its neighbour; rows are 2 apart; after a gap of 2 the markers of a
        // row lie in a block of two by two squares of 2 with 1 between.
        const double unit = size / 31.0;
        auto px = [&](double units) { return std::round(units * unit); };
        const double edge = std::max(1.0, std::floor(size / 40.0));
        for (int r = 0; r < rowCount; ++r) {
            const double y0 = px(6 + r * 7), y1 = px(11 + r * 7);
            for (int c = 0; c < cubeCount; ++c) {
                const double x0 = px(2.5 + c * 7), x1 = px(8.5 + c * 7);
                drawIconCube(p, QRectF(x0, y0, x1 - x0, y1 - y0), colours[rows[r].colour[c]], edge);
            }
            for (int m = 0; m < 4; ++m) {
                const double mx = 23.5 + (m % 2) * 3, my = 6 + r * 7 + (m / 2) * 3;
                const QRectF square(px(mx), px(my), px(mx + 2) - px(mx), px(my + 2) - px(my));
                p.fillRect(square, markerColour(rows[r], m));
            }
        }
    }
    p.end();
    return image;
}

// ----------------------------------------------------------------- preview

// The board over a background as the game shows it: empty cells, rows of
// grey numbered cubes and of colour cubes, and evaluation markers.
QImage boardMockUp(const QImage& background) {
    QImage image = background.copy();
    QPainter p(&image);
    const QColor face(0xF0, 0xF0, 0xF0);
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(11);
    bold.setBold(true);
    p.setFont(bold);
    const QColor colours[] = {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF),
                              QColor(0x00, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00),
                              QColor(0x80, 0x00, 0x80), QColor(0x00, 0x00, 0x00),
                              QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x80)};
    for (int row = 1; row <= 15; ++row) {
        const int top = 398 - 28 * (row - 1);
        if (row > 6 && row < 14) continue;
        for (int i = 0; i < 6; ++i) {
            const QRect cell(6 + 44 * i, top, 40, 22);
            if (row == 6 || row >= 14) {
                // Empty cells of the current row and the hidden code.
                p.fillRect(cell, row == 15 ? QColor(0xB8, 0xB8, 0xB8) : face);
                p.setPen(Qt::white);
                p.drawRect(cell.adjusted(0, 0, -1, -1));
                p.setPen(QColor(0xA0, 0xA0, 0xA0));
                p.drawRect(cell.adjusted(1, 1, -2, -2));
                continue;
            }
            if (row % 2 == 1) {
                drawBevelled(p, cell, face, 3);
                p.setPen(Qt::black);
                p.drawText(cell, Qt::AlignCenter, QString::number((row * 7 + i * 5) % 25 + 1));
            } else {
                drawBevelled(p, cell, colours[(row + i) % 8], 3);
            }
        }
        if (row <= 5)
            for (int m = 0; m < 6; ++m) {
                const QColor peg = m < row % 4 ? Qt::black : (m < 4 ? Qt::white : face);
                drawBevelled(p, QRect(276 + 12 * m, top, 9, 22), peg, 1);
            }
    }
    return image;
}

bool writeIcon(const QDir& folder, int size, QTextStream& out) {
    const QString name = QStringLiteral("dorvanta-%1.png").arg(size);
    if (!paintIcon(size).save(folder.filePath(name), "PNG")) {
        out << "cannot write " << folder.filePath(name) << Qt::endl;
        return false;
    }
    out << name << "  " << size << " x " << size << Qt::endl;
    return true;
}

QString pictureFileName(const char* name, int scale) {
    return QLatin1String(name) + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) +
           QStringLiteral(".jpg");
}

bool writePicture(const QDir& folder, const QString& name, const QImage& image, int scale,
                  QTextStream& out) {
    const QByteArray bytes = platform::encodeJpeg(image, scale == 1 ? jpegQuality : jpegQuality2x);
    QFile file(folder.filePath(name));
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        out << "cannot write " << file.fileName() << Qt::endl;
        return false;
    }
    out << name << "  " << image.width() << " x " << image.height() << "  " << bytes.size()
        << " bytes" << Qt::endl;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);

    QString folderPath = QStringLiteral(DORVANTA_PICTURES_DIR);
    QString iconFolderPath = QStringLiteral(DORVANTA_ICONS_DIR);
    QString previewPath;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--preview") && i + 1 < args.size())
            previewPath = args[++i];
        else if (args[i] == QLatin1String("--icons") && i + 1 < args.size())
            iconFolderPath = args[++i];
        else
            folderPath = args[i];
    }
    QDir folder(folderPath), iconFolder(iconFolderPath);
    for (const QDir& d : {folder, iconFolder}) {
        if (!d.mkpath(QStringLiteral("."))) {
            out << "cannot create " << d.path() << Qt::endl;
            return 1;
        }
    }

    // Each picture at the design's size, and at twice its size for screens
    // of twice the density, as name@2x.jpg.
    const struct {
        const char* name;
        QImage (*paint)(int scale);
    } pictures[] = {{"logo", paintLogo},   {"text1", paintWood}, {"text2", paintLinen},
                    {"foto1", paintLake},  {"foto2", paintBeach}, {"donate", paintDonate}};
    bool ok = true;
    for (int scale : {1, 2})
        for (const auto& picture : pictures)
            ok = writePicture(folder, pictureFileName(picture.name, scale), picture.paint(scale),
                              scale, out) &&
                 ok;
    for (int size : platform::programIconSizes) ok = writeIcon(iconFolder, size, out) && ok;

    if (!previewPath.isEmpty()) {
        // What the game will show: the pictures as decoded from the files.
        QImage sheet(4 * boardWidth + 3 * 8, boardHeight, QImage::Format_RGB32);
        sheet.fill(QColor(0xF0, 0xF0, 0xF0));
        QPainter p(&sheet);
        int x = 0;
        for (const char* name : {"text1.jpg", "text2.jpg", "foto1.jpg", "foto2.jpg"}) {
            p.drawImage(
                x, 0,
                boardMockUp(platform::loadJpegResource(folder.filePath(QLatin1String(name)))));
            x += boardWidth + 8;
        }
        p.end();
        ok = sheet.save(previewPath) && ok;
    }
    return ok ? 0 : 1;
}
