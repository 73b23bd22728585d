#include <QDir>
#include <QImage>

#include "platform/ui/canvas.h"
#include "platform/ui/impl/fonts.h"
#include "platform/ui/impl/pictures.h"
#include "platform/ui/impl/surface.h"

namespace vomakl::ui {

namespace detail {

QImage loadPicture(std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (wanted.isEmpty()) {
        return {};
    }
    const QString folder = QStringLiteral(":/vomakl/pictures");
    QImage image(folder + QLatin1Char('/') + wanted);
    if (image.isNull()) {
        // Resource names of the game never cared about case.
        for (const QString& entry : QDir(folder).entryList(QDir::Files)) {
            if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
                image = QImage(folder + QLatin1Char('/') + entry);
                break;
            }
        }
    }
    return image;
}

}  // namespace detail

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;
Bitmap::Bitmap(std::unique_ptr<detail::Surface> s) : surface_(std::move(s)) {}

Bitmap Bitmap::colour(int width, int height) {
    auto s = std::make_unique<detail::Surface>(width, height, false);
    s->font = detail::gameFont();
    return Bitmap(std::move(s));
}

Bitmap Bitmap::monochrome(int width, int height) {
    auto s = std::make_unique<detail::Surface>(width, height, true);
    s->font = detail::gameFont();
    return Bitmap(std::move(s));
}

Bitmap Bitmap::load(std::string_view name) {
    const QImage image = detail::loadPicture(name);
    if (image.isNull()) {
        return {};
    }
    const bool mono = image.depth() == 1;
    Bitmap b =
        mono ? monochrome(image.width(), image.height()) : colour(image.width(), image.height());
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        std::uint32_t* out = b.surface_->row(y);
        for (int x = 0; x < image.width(); ++x) {
            out[x] = mono ? detail::nearestMono(detail::toColour(in[x])) : (in[x] | 0xFF000000u);
        }
    }
    return b;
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
    Bitmap b = surface_->isMonochrome() ? monochrome(width(), height()) : colour(width(), height());
    detail::blit(*b.surface_, b.surface_->bounds(), *surface_, {0, 0}, RasterOp::SrcCopy, {}, {});
    return b;
}

}  // namespace vomakl::ui
