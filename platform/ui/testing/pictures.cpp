// The embedded pictures as the toolkit reads them.

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include "platform/ui/impl/pictures.h"
#include "platform/ui/testing/testing.h"

namespace vomakl::ui {

namespace {
// The ":/" prefix makes this a path in Qt's resource system, not on the disk.
const QString FOLDER = QStringLiteral(":/vomakl/pictures");
}

// The names come without the folder, in the form toolkitPicture takes.
std::vector<std::string> embeddedPictureNames() {
    std::vector<std::string> names;
    for (const QString& entry : QDir(FOLDER).entryList(QDir::Files)) {
        names.push_back(entry.toStdString());
    }
    return names;
}

ToolkitPicture toolkitPicture(std::string_view name) {
    // A string_view need not end in a zero byte, so the length is passed along.
    const QString path = FOLDER + QLatin1Char('/') +
                         QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    ToolkitPicture p;
    p.read = detail::toBitmap(QImage(path));
    const QImage handed = detail::loadPicture(name);
    // The toolkit's readers give one bit a pixel for the same pictures.
    if (handed.depth() == QImage(path).depth()) {
        p.handedOver = detail::toBitmap(handed);
    }
    // Two null images compare equal in Qt, so without the null test a name that neither reader
    // finds would count as the same picture. Converting both to ARGB32 lets pictures stored at
    // different depths be compared by value.
    p.sameArgb = !handed.isNull() && handed.convertToFormat(QImage::Format_ARGB32) ==
                                         QImage(path).convertToFormat(QImage::Format_ARGB32);
    return p;
}

PluginSearchFolder::PluginSearchFolder(const std::string& folder) : folder_(folder) {
    QCoreApplication::addLibraryPath(QString::fromStdString(folder_));
}

// Removes the path that the constructor added; folder_ is a copy, so the caller's string may be
// gone by now.
PluginSearchFolder::~PluginSearchFolder() {
    QCoreApplication::removeLibraryPath(QString::fromStdString(folder_));
}

}  // namespace vomakl::ui
