#pragma once
// The zip packages that Office files are (.xlsx, .docx): parts read one by
// one with a bound on their inflated size, and a package written whole.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Office {

// No part of a shop's file comes near this; a part beyond it is a crafted
// file (a few kilobytes inflating to gigabytes) and is refused unread.
constexpr qint64 kMaxPartBytes = qint64(64) << 20;

// A sheet is read as it inflates, never whole: its bound is on the work of
// reading it (5,000,000 cells take some 300 MB of markup), the memory being
// bounded by the cells it keeps.
constexpr qint64 kMaxStreamedPartBytes = qint64(512) << 20;
// Far more than the longest text a cell holds (32,767 characters).
constexpr qint64 kMaxMarkupRun = qint64(1) << 20;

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
    // The part as a device that inflates it while it is read, or nothing when
    // the package has no such part. Reading stops with an error past
    // maxBytes, or at a run of more than kMaxMarkupRun bytes without a '<'
    // (an XML reader holds such a text whole); Refused() then tells why. One
    // part at a time: opening another ends the one before.
    class Stream;
    std::unique_ptr<Stream> OpenStream(const QString& name, qint64 maxBytes = kMaxStreamedPartBytes);
    // The names of the parts, in the package's order.
    QStringList Names();

private:
    void* zip_;
};

class ZipPackage::Stream : public QIODevice {
public:
    Stream(void* zip, QString name, qint64 maxBytes);
    ~Stream() override;
    bool isSequential() const override { return true; }
    // Why the part was not read to its end: beyond the bound, or damaged; "" when it was.
    QString Refused() const { return refused_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void* zip_;
    QString name_;
    qint64 maxBytes_, read_ = 0, run_ = 0;
    bool ended_ = false;
    QString refused_;
};

using ZipParts = std::vector<std::pair<QString, QByteArray>>;

// Writes the parts, deflated, in their order, replacing the file only once
// the whole package is written. False, with the reason in error, otherwise.
bool WriteZip(const QString& file, const ZipParts& parts, QString* error = nullptr);

}  // namespace Office
