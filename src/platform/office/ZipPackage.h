#pragma once
// The zip packages that Office files are (.xlsx, .docx): parts read one by
// one with a bound on their inflated size, and a package written whole.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace Office {

// No part of a shop's file comes near this; a part beyond it is a crafted
// file (a few kilobytes inflating to gigabytes) and is refused unread.
constexpr qint64 kMaxPartBytes = qint64(64) << 20;

// One part of the package: its bytes, or why it was not read ("" when the
// package has no such part).
struct PartRead {
    std::optional<QByteArray> bytes;
    QString refused;
};

// The package, opened for reading its parts; closed when it goes.
class ZipPackage {
public:
    explicit ZipPackage(const QString& file);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;
    bool IsOpen() const { return zip_ != nullptr; }

    PartRead Part(const QString& name);
    // The names of the parts, in the package's order.
    QStringList Names();

private:
    void* zip_;
};

using ZipParts = std::vector<std::pair<QString, QByteArray>>;

// Writes the parts, deflated, in their order, replacing the file only once
// the whole package is written. False, with the reason in error, otherwise.
bool WriteZip(const QString& file, const ZipParts& parts, QString* error = nullptr);

}  // namespace Office
