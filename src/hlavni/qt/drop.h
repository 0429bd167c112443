// What a drop on the window names, as a file manager hands it over.
#pragma once

#include <QMimeData>
#include <optional>
#include <string>

namespace qt {

// The path of the first item of a drop, when it is a file or folder on this computer:
// a "file:" address without a host or with "localhost" or this computer's host name
// (in any letter case), or, for a drop of plain text, an absolute path on its first
// line. The path keeps every byte of the name on disk, UTF-8 or not. Nothing for a
// drop whose first item names nothing local.
std::optional<std::string> LocalPathOfDrop(const QMimeData& data);

}  // namespace qt
