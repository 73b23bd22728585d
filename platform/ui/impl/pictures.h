#pragma once
// Pictures embedded with vomakl_embed_pictures.

#include <QByteArray>
#include <QImage>
#include <string_view>

#include "platform/ui/canvas.h"

namespace vomakl::ui::detail {

// The file of the embedded picture of that name (exact case first, then any case); empty if
// missing.
QByteArray pictureData(std::string_view name);

// A picture file read into an image, in the formats the toolkit's own readers give; a null
// image if it reads as nothing.
QImage readPicture(const QByteArray& file);

// The picture of that name (exact case first, then any case); a null image if missing.
QImage loadPicture(std::string_view name);

// An image as a bitmap: monochrome when the image has one bit a pixel.
Bitmap toBitmap(const QImage& image);

}  // namespace vomakl::ui::detail
