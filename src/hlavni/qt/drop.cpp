#include "hlavni/qt/drop.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "os/os.h"

namespace qt {
namespace {

bool IsThisComputer(const QString& host) {
  return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
         host.compare(QString::fromStdString(os::HostName()), Qt::CaseInsensitive) == 0;
}

// The local path `url` names, or nothing. The path is decoded from its percent-encoded
// form, not through toLocalFile(), which would turn the bytes of a name that is not
// UTF-8 into U+FFFD and a host into a network path.
std::optional<std::string> LocalPath(const QUrl& url) {
  if (!url.isValid() || !url.isLocalFile() || !IsThisComputer(url.host())) return std::nullopt;
  const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  if (!path.startsWith('/') || path.contains('\0')) return std::nullopt;  // no name holds NUL
  return path.toStdString();
}

}  // namespace

std::optional<std::string> LocalPathOfDrop(const QMimeData& data) {
  if (data.hasUrls()) {
    for (const QUrl& url : data.urls()) {
      // A comment line of text/uri-list ("# ...") reads as an address of a fragment alone.
      if (url.toEncoded().startsWith('#')) continue;
      return LocalPath(url);  // the first item decides
    }
    return std::nullopt;
  }
  // Plain text: an absolute path as it is, or an address, on its first line.
  for (QString line : data.text().split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.isEmpty()) continue;
    if (line.startsWith(QLatin1Char('/'))) return line.toStdString();
    return LocalPath(QUrl::fromEncoded(line.toUtf8()));
  }
  return std::nullopt;
}

}  // namespace qt
