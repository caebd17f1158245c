/*
 * Writes and reads one sectioned data file through file_, with loading_ telling the two modes
 * apart. When writing, OpenFileForWrite reserves an empty header, AddSect notes where each section
 * starts while the Write methods append values, and CloseFile adds the section table and then goes
 * back to fill in the header. When reading, OpenFileForRead checks the header and loads the table
 * into sections_, after which GotoSect or IndexBlock sets the position for the Read methods.
 * Values pass through readRaw and writeRaw at the current file position, so they must be read in
 * the order they were written.
 */
#include "dataimport/clsBinaryFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <cstring>

namespace {

constexpr char kMagic[] = "Pelkan DATA";
constexpr int kMagicLength = 11;
// Counted from 1. The file type takes one length byte and up to 15 bytes, so it ends at 32, just
// before the versions at 33. Two passwords of 255 bytes, each with its length byte, would end at
// 704, still inside the header.
constexpr qint64 kFileTypePos = 17, kVersionPos = 33, kSectInfoPos = 65, kPasswordPos = 193;
// A table entry is one length byte, 11 name bytes and a 4-byte position at offset 12, which makes
// 16; a longer name would run into the position.
constexpr int kEntrySize = 16, kSectNameMax = 11;
// The scrambling key of the passwords; files written with it need it unchanged.
constexpr char kPwdKey[] = "kQ7mX2pL9R";
constexpr int kPwdKeyLength = 10;

QByteArray littleEndian32(qint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

}  // namespace

QByteArray clsBinaryFile::ToAnsi(const QString& text) {
    if (text.isEmpty()) return {};
    // The converter is kept per thread, and its state is reset before each text because an earlier
    // one may have ended in half a character.
    thread_local QStringEncoder gbk("GBK");
    gbk.resetState();
    return gbk.encode(text);
}

QString clsBinaryFile::FromAnsi(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    thread_local QStringDecoder gbk("GBK");
    gbk.resetState();
    return gbk.decode(bytes);
}

// The key advances per character, not per byte: for a single-byte, a double-byte and a single-byte
// character, bytes 0, 2 and 3 are changed with key characters 0, 1 and 2. Since lead bytes stay as
// they are and ASCII stays ASCII, a second pass finds the same character borders and restores the
// text. The length does not change.
QByteArray clsBinaryFile::Scramble(const QByteArray& ansi) {
    QByteArray out = ansi;
    int k = 0;
    for (int i = 0; i < out.size(); ++i, k = (k + 1) % kPwdKeyLength) {
        // A double-byte character keeps its lead byte: the XOR with an ASCII
        // key character changes its code's low byte only.
        if (quint8(out[i]) >= 0x81 && i + 1 < out.size()) ++i;
        out[i] = char(out[i] ^ kPwdKey[k]);
    }
    return out;
}

// Callers read the number and text from file_ before this closes it. Returning through here leaves
// no half-loaded sections behind.
int clsBinaryFile::fail(int number, const QString& text) {
    lastError_ = text;
    if (file_.isOpen()) file_.close();
    loading_ = false;
    sections_.clear();
    return number;
}

// The limit counts GBK bytes: five Chinese characters take 10 and pass as a section name, six take
// 12 and are refused.
bool clsBinaryFile::fits(const QString& text, int maxBytes, const char* what) {
    if (ToAnsi(text).size() <= maxBytes) return true;
    lastError_ = QString::fromUtf8(what) + QStringLiteral("超过%1个字节：").arg(maxBytes) + text;
    return false;
}

// A refused text leaves the field at its former value.
bool clsBinaryFile::setFitting(QString& field, const QString& text, int maxBytes, const char* what) {
    if (!fits(text, maxBytes, what)) return false;
    field = text;
    return true;
}

bool clsBinaryFile::SetFileType(const QString& type) { return setFitting(fileType_, type, 15, "文件类型"); }
bool clsBinaryFile::SetPwdAccessAll(const QString& pwd) { return setFitting(pwdAccessAll_, pwd, 255, "密码"); }
bool clsBinaryFile::SetPwdReadOnly(const QString& pwd) { return setFitting(pwdReadOnly_, pwd, 255, "密码"); }

// A file still open is closed here without its table and header; CloseFile is the call that
// finishes it.
int clsBinaryFile::OpenFileForWrite(const QString& sFileName) {
    if (file_.isOpen()) file_.close();
    fileName_ = sFileName;
    lastError_.clear();
    if (QFileInfo::exists(sFileName)) {
        // For example, "stock.dat" is kept as "stock.da$". The older backup has to go first
        // because QFile::rename does not overwrite.
        const QString backup = sFileName.left(sFileName.size() - 1) + u'$';
        if (QFileInfo::exists(backup) && !QFile::remove(backup))
            return fail(int(QFileDevice::RemoveError), QStringLiteral("无法删除旧的备份文件：") + backup);
        if (!QFile::rename(sFileName, backup))
            return fail(int(QFileDevice::RenameError), QStringLiteral("无法备份文件：") + sFileName);
    }
    file_.setFileName(sFileName);
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Truncate)) return fail(int(file_.error()), file_.errorString());
    loading_ = false;
    sections_.clear();
    sectTablePos_ = 0;
    // The zeros hold the header's place, so the first value lands at position 1025; writeHeader
    // fills them in at closing.
    writeBytes(QByteArray(kHeaderSize, '\0'));
    if (file_.error() != QFileDevice::NoError) return fail(int(file_.error()), file_.errorString());
    return 0;
}

// The file type, versions and passwords are kept, so they also go into the next file written
// unless they are set again.
void clsBinaryFile::CloseFile() {
    if (file_.isOpen() && !loading_) {
        writeSectTable();
        writeHeader();
    }
    if (file_.isOpen()) file_.close();
    fileName_.clear();
    loading_ = false;
    sections_.clear();
}

// Starts at the current position, which must therefore be behind the last value. With 100 bytes of
// values the marker takes 1125 to 1140, the table starts at 1141 and its second entry at 1157.
void clsBinaryFile::writeSectTable() {
    writeBytes(QByteArray(16, char(0xFF)));
    sectTablePos_ = qint32(position());
    seekTo(kSectInfoPos);
    writeBytes(littleEndian32(SectCount()) + littleEndian32(sectTablePos_));
    for (int i = 0; i < SectCount(); ++i) {
        QByteArray entry(kEntrySize, '\0');
        const QByteArray name = ToAnsi(sections_[i].name);
        entry[0] = char(name.size());
        std::memcpy(entry.data() + 1, name.constData(), size_t(name.size()));
        qToLittleEndian(sections_[i].position, entry.data() + 12);
        seekTo(sectTablePos_ + qint64(i) * kEntrySize);
        writeBytes(entry);
    }
}

void clsBinaryFile::writeHeader() {
    seekTo(1);
    writeBytes(QByteArray(kMagic, kMagicLength));
    seekTo(kFileTypePos);
    writeShortString(ToAnsi(fileType_));
    seekTo(kVersionPos);
    writeBytes(littleEndian32(verMajor_) + littleEndian32(verMinor_));
    seekTo(kPasswordPos);
    writeShortString(Scramble(ToAnsi(pwdAccessAll_)));
    // Follows the first password directly, so its place depends on that one's length and both must
    // be read in this order.
    writeShortString(Scramble(ToAnsi(pwdReadOnly_)));
}

int clsBinaryFile::OpenFileForRead(const QString& sFileName) {
    if (file_.isOpen()) file_.close();
    fileName_ = sFileName;
    lastError_.clear();
    sections_.clear();
    file_.setFileName(sFileName);
    if (!file_.open(QIODevice::ReadOnly)) return fail(int(file_.error()), file_.errorString());
    // readBytes measures against this size, so it must be set before the first call.
    fileSize_ = file_.size();
    QByteArray magic;
    if (!readBytes(16, magic) || !magic.startsWith(QByteArray(kMagic, kMagicLength)))
        return fail(ErrFileType, QStringLiteral("文件类型错误"));
    seekTo(kFileTypePos);
    fileType_ = FromAnsi(readShortString());
    seekTo(kVersionPos);
    bool ok = false;
    verMajor_ = ReadLong(&ok);
    verMinor_ = ok ? ReadLong(&ok) : 0;
    if (!ok) return fail(ErrFileType, QStringLiteral("文件类型错误"));
    seekTo(kPasswordPos);
    pwdAccessAll_ = FromAnsi(Scramble(readShortString()));
    pwdReadOnly_ = FromAnsi(Scramble(readShortString()));
    seekTo(kSectInfoPos);
    const qint32 count = ReadLong(&ok);
    sectTablePos_ = ok ? ReadLong(&ok) : 0;
    // The table must fit whole: two entries from position 1141 need a file of at least 1172 bytes.
    if (!ok || count < 0) return fail(ErrFileType, QStringLiteral("文件类型错误"));
    // Each section takes an entry of the table at the file's end: a count
    // the file has no room for is a damaged or crafted file, not read on.
    if (count > 0 && (sectTablePos_ < 1 || sectTablePos_ - 1 + qint64(count) * kEntrySize > fileSize_))
        return fail(ErrFileType, QStringLiteral("文件已损坏：它声称的 %1 个节超出了文件的大小（%2 字节）").arg(count).arg(fileSize_));
    for (int i = 0; i < count; ++i) {
        Section s;
        if (seekTo(sectTablePos_ + qint64(i) * kEntrySize)) s.name = FromAnsi(readShortString());
        // The name's length varies, so the position is sought at its fixed offset. One that cannot
        // be read stays 0, which seekTo refuses.
        if (seekTo(sectTablePos_ + qint64(i) * kEntrySize + 12)) s.position = ReadLong();
        sections_ << s;
    }
    loading_ = true;
    return 0;
}

bool clsBinaryFile::AddSect(const QString& sSectName, qint32 sSectPosi) {
    if (!fits(sSectName, kSectNameMax, "节名称")) return false;
    sections_ << Section{sSectName, sSectPosi != 0 ? sSectPosi : qint32(position())};
    if (sSectPosi != 0) seekTo(sSectPosi);
    return true;
}

bool clsBinaryFile::GotoSect(const QString& sSectName) {
    for (const Section& s : sections_)
        if (s.name == sSectName) return seekTo(s.position);
    return false;
}

bool clsBinaryFile::IndexBlock(int iBlock) {
    return iBlock >= 1 && iBlock <= SectCount() && seekTo(sections_[iBlock - 1].position);
}

QString clsBinaryFile::SectName(int iBlock) const {
    return iBlock >= 1 && iBlock <= SectCount() ? sections_[iBlock - 1].name : QString();
}

// Position 1 is QFile's offset 0.
bool clsBinaryFile::seekTo(qint64 pos) { return file_.isOpen() && pos >= 1 && file_.seek(pos - 1); }

bool clsBinaryFile::readBytes(qint64 n, QByteArray& into) {
    // Checked before the resize, so a damaged length cannot ask for a huge buffer. Zero bytes
    // count as a successful read.
    if (n <= 0 || !file_.isOpen() || n > fileSize_ - file_.pos()) {
        into.clear();
        return n == 0;
    }
    into.resize(n);
    return readRaw(into.data(), n);
}

bool clsBinaryFile::readRaw(char* into, qint64 n) { return file_.isOpen() && file_.read(into, n) == n; }

void clsBinaryFile::writeBytes(const QByteArray& bytes) { writeRaw(bytes.constData(), bytes.size()); }

void clsBinaryFile::writeRaw(const char* bytes, qint64 n) {
    // A file open for reading ignores writes.
    if (file_.isOpen() && !loading_) file_.write(bytes, n);
}

QByteArray clsBinaryFile::readShortString() {
    QByteArray length, bytes;
    if (!readBytes(1, length) || length[0] == 0) return {};
    // The length is unsigned: byte 0xC8 means 200, not a negative number.
    return readBytes(quint8(length[0]), bytes) ? bytes : QByteArray();
}

// One byte holds the length, so callers keep to 255 bytes; the setters' limits ensure it.
void clsBinaryFile::writeShortString(const QByteArray& ansi) {
    writeBytes(QByteArray(1, char(ansi.size())) + ansi);
}

bool clsBinaryFile::ReadBool() {
    char b[2];
    return readRaw(b, 2) && qFromLittleEndian<qint16>(b) != 0;
}

void clsBinaryFile::WriteBool(bool blnValue) {
    char b[2];
    // True is stored as -1, the bytes FF FF; ReadBool takes any value but 0 as true.
    qToLittleEndian<qint16>(blnValue ? -1 : 0, b);
    writeRaw(b, 2);
}

qint32 clsBinaryFile::ReadLong(bool* ok) {
    char b[4];
    const bool read = readRaw(b, 4);
    if (ok) *ok = read;
    return read ? qFromLittleEndian<qint32>(b) : 0;
}

void clsBinaryFile::WriteLong(qint32 lngValue) {
    char b[4];
    qToLittleEndian(lngValue, b);
    writeRaw(b, 4);
}

double clsBinaryFile::ReadDouble() {
    char b[8];
    return readRaw(b, 8) ? qFromLittleEndian<double>(b) : 0.0;
}

void clsBinaryFile::WriteDouble(double dblValue) {
    char b[8];
    qToLittleEndian(dblValue, b);
    writeRaw(b, 8);
}

QString clsBinaryFile::ReadString() { return FromAnsi(ReadBinary()); }

void clsBinaryFile::WriteString(const QString& strValue) { WriteBinary(ToAnsi(strValue)); }

// Reads a 4-byte length and then that many bytes. An empty value and a failed read both give an
// empty array.
QByteArray clsBinaryFile::ReadBinary() {
    bool ok = false;
    const qint32 n = ReadLong(&ok);
    QByteArray bytes;
    if (!ok || n <= 0 || !readBytes(n, bytes)) return {};
    return bytes;
}

void clsBinaryFile::WriteBinary(const QByteArray& binValue) {
    WriteLong(qint32(binValue.size()));
    writeBytes(binValue);
}

QImage clsBinaryFile::ReadPicture() { return QImage::fromData(ReadBinary()); }

// A null picture leaves the buffer empty, so a length of 0 is written and ReadPicture returns a
// null picture again.
void clsBinaryFile::WritePicture(const QImage& pic) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pic.save(&buffer, "PNG");
    WriteBinary(png);
}
