/*
 * Turns embedded picture bytes into QImages for the toolkit and Bitmaps for the canvas layer.
 * pictureData finds the bytes by name, decodeBmp gets the first try at them, and readOtherPicture
 * takes what it declines, first as a bitmap with alpha and then through Qt's readers. Bitmap::load
 * writes palette pictures straight into a surface and sends the others through toBitmap. A Bitmap
 * itself is a handle on a shared Surface, and without one its queries give zero, false or black.
 */
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include "platform/bmp/bmp.h"
#include "platform/ui/canvas.h"
#include "platform/ui/impl/fonts.h"
#include "platform/ui/impl/pictures.h"
#include "platform/ui/impl/surface.h"

namespace vomakl::ui {

namespace detail {

namespace {

// The span borrows the array's memory: data must stay alive and unchanged while it is in use.
std::span<const std::uint8_t> bytesOf(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

QImage toImage(const IndexedPicture& p) {
    // The formats the toolkit's own reader gives these pictures.
    const bool mono = p.bitsPerPixel == 1;
    QImage image(p.width, p.height, mono ? QImage::Format_Mono : QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const std::uint32_t c : p.palette) {
        // Palette entries carry no alpha, so it is set to opaque here: 0x0000FF becomes
        // 0xFF0000FF.
        table.push_back(0xFF000000u | c);
    }
    image.setColorTable(table);
    for (int y = 0; y < p.height; ++y) {
        // Indices are packed without row padding, so row 2 of a picture 10 wide starts at index
        // 20. The cast comes before the product to keep it out of int range limits.
        const std::uint8_t* in = p.indices.data() + static_cast<std::size_t>(y) * p.width;
        uchar* out = image.scanLine(y);
        if (mono) {
            // A new QImage holds undefined bytes, and the loop below only ORs bits in.
            std::fill(out, out + image.bytesPerLine(), uchar{0});
            for (int x = 0; x < p.width; ++x) {
                // The leftmost pixel is the highest bit of its byte: x = 10 lands in byte 1,
                // shifted left by 5.
                out[x / 8] = static_cast<uchar>(out[x / 8] | in[x] << (7 - x % 8));
            }
        } else {
            // Copies the width, not bytesPerLine: QImage pads each line to 4 bytes, so a row of 5
            // pixels occupies 8.
            std::copy(in, in + p.width, out);
        }
    }
    return image;
}

Bitmap bitmapOf(const IndexedPicture& p) {
    const bool mono = p.bitsPerPixel == 1;
    Bitmap b = mono ? Bitmap::monochrome(p.width, p.height) : Bitmap::colour(p.width, p.height);
    // Each palette entry turned into the surface's pixel once.
    std::vector<std::uint32_t> pixels;
    for (const std::uint32_t c : p.palette) {
        const std::uint32_t opaque = 0xFF000000u | c;
        // Black or white follows from the entry's colour, not its index, so a palette that lists
        // its light colour first still comes out right.
        pixels.push_back(mono ? nearestMono(toColour(opaque)) : opaque);
    }
    for (int y = 0; y < p.height; ++y) {
        const std::uint8_t* in = p.indices.data() + static_cast<std::size_t>(y) * p.width;
        std::uint32_t* out = b.surface()->row(y);
        for (int x = 0; x < p.width; ++x) {
            // The lookup is unchecked; it relies on decodeBmp refusing a picture with an index
            // past its palette.
            out[x] = pixels[in[x]];
        }
    }
    return b;
}

QImage toImage(const AlphaPicture& p) {
    // The format the toolkit's own reader gives these pictures.
    QImage image(p.width, p.height, QImage::Format_ARGB32);
    for (int y = 0; y < p.height; ++y) {
        const std::uint32_t* in = p.pixels.data() + static_cast<std::size_t>(y) * p.width;
        // Both sides have 4 bytes a pixel, so these lines need no padding and can be copied whole.
        std::copy(in, in + p.width, reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    return image;
}

QImage readOtherPicture(const QByteArray& data) {
    if (const auto bmp = decodeAlphaBmp(bytesOf(data))) {
        return toImage(*bmp);
    }
    // Naming the format keeps the toolkit from asking every image plugin about the data.
    const char* format = data.startsWith("\x89PNG\r\n\x1a\n") ? "png"
                         : data.startsWith("BM")                  ? "bmp"
                                                                  : nullptr;
    if (format == nullptr) {
        // Neither signature matched, so Qt has to probe the data. Empty data ends up here too and
        // gives a null image.
        return QImage::fromData(data);
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // With detection left on, the reader could still try other formats after the named one.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QByteArray pictureData(std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // An empty name would otherwise leave the path of the folder itself.
    if (wanted.isEmpty()) {
        return {};
    }
    const QString folder = QStringLiteral(":/vomakl/pictures");
    // The exact name is tried first, so the folder is listed only when that fails. If entries
    // differ only in case, an inexact name gets the first one listed.
    QResource resource(folder + QLatin1Char('/') + wanted);
    if (!resource.isValid()) {
        // Resource names of the game never cared about case.
        for (const QString& entry : QDir(folder).entryList(QDir::Files)) {
            if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
                resource.setFileName(folder + QLatin1Char('/') + entry);
                break;
            }
        }
    }
    // Resources may be stored compressed; the decoders need the plain bytes.
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

QImage readPicture(const QByteArray& data) {
    if (const auto bmp = decodeBmp(bytesOf(data))) {
        return toImage(*bmp);
    }
    return readOtherPicture(data);
}

QImage loadPicture(std::string_view name) {
    return readPicture(pictureData(name));
}

// Depth alone picks the kind: 1 bit gives a monochrome bitmap, anything else a colour one. A null
// image gives a null Bitmap, which is how a failed read or a missing picture reaches the caller of
// load.
Bitmap toBitmap(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const bool mono = image.depth() == 1;
    Bitmap b = mono ? Bitmap::monochrome(image.width(), image.height())
                    : Bitmap::colour(image.width(), image.height());
    // One 32-bit layout for every source format lets the loop read whole pixels; transparency is
    // lost here.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        std::uint32_t* out = b.surface()->row(y);
        for (int x = 0; x < width; ++x) {
            out[x] = mono ? nearestMono(toColour(in[x])) : (in[x] | 0xFF000000u);
        }
    }
    return b;
}

}  // namespace detail

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;
Bitmap::Bitmap(std::shared_ptr<detail::Surface> s) : surface_(std::move(s)) {}

Bitmap Bitmap::colour(int width, int height) {
    return Bitmap(std::make_shared<detail::Surface>(width, height, false));
}

Bitmap Bitmap::monochrome(int width, int height) {
    return Bitmap(std::make_shared<detail::Surface>(width, height, true));
}

// For a missing picture data is empty, both decoding paths yield nothing, and the result is a null
// bitmap.
Bitmap Bitmap::load(std::string_view name) {
    const QByteArray data = detail::pictureData(name);
    if (const auto bmp = decodeBmp(detail::bytesOf(data))) {
        return detail::bitmapOf(*bmp);
    }
    return detail::toBitmap(detail::readOtherPicture(data));
}

bool Bitmap::isNull() const {
    return !surface_;
}
bool Bitmap::isMonochrome() const {
    return surface_ && surface_->isMonochrome();
}
int Bitmap::width() const {
    return surface_ ? surface_->width() : 0;
}
int Bitmap::height() const {
    return surface_ ? surface_->height() : 0;
}

Colour Bitmap::pixel(int x, int y) const {
    // row() hands out a raw pointer, so the position has to be checked before indexing.
    if (!surface_ || !surface_->bounds().contains({x, y})) {
        return BLACK;
    }
    return detail::toColour(surface_->row(y)[x]);
}

bool Bitmap::savePng(const std::string& path) const {
    if (!surface_ || surface_->width() == 0 || surface_->height() == 0) {
        return false;
    }
    return surface_->image()
        .copy(0, 0, surface_->width(), surface_->height())
        .save(QString::fromLocal8Bit(path.c_str()), "PNG");
}

Bitmap Bitmap::copy() const {
    if (!surface_) {
        return {};
    }
    // The new bitmap is of the same kind, so SrcCopy moves the pixels without colour conversion.
    // It has a surface of its own, and drawing on one does not show in the other.
    Bitmap b = surface_->isMonochrome() ? monochrome(width(), height()) : colour(width(), height());
    detail::blit(*b.surface_, b.surface_->bounds(), *surface_, {0, 0}, RasterOp::SrcCopy, {}, {});
    return b;
}

}  // namespace vomakl::ui
