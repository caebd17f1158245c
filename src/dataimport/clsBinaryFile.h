#pragma once
// The sectioned binary data file: a 1024-byte header (the magic "Pelkan
// DATA", the file type, two version numbers, the scrambled passwords), the
// values of named sections back to back from position 1025, sixteen bytes
// 0xFF and the section table. Values carry no type: reader and writer agree
// on the order of kinds inside a section. Texts are in code page 936 (GBK);
// pictures are stored as PNG files. Positions are counted from 1.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QVector>

class clsBinaryFile {
public:
    static constexpr int ErrFileType = 1101;  // "文件类型错误"
    static constexpr int kHeaderSize = 1024;

    clsBinaryFile() = default;
    ~clsBinaryFile() { CloseFile(); }
    clsBinaryFile(const clsBinaryFile&) = delete;
    clsBinaryFile& operator=(const clsBinaryFile&) = delete;

    int SectCount() const { return int(sections_.size()); }
    QString FileName() const { return fileName_; }
    bool IsOpening() const { return file_.isOpen(); }
    bool IsLoading() const { return loading_; }
    // Why the last operation failed.
    QString LastError() const { return lastError_; }

    // 0 when the file is open for reading, else the error number (the file
    // is then closed): ErrFileType for a file not of this kind.
    int OpenFileForRead(const QString& sFileName);
    // 0 when a new file is open for writing at position 1025, else the error
    // number. A file of that name is kept as the backup: the name with its
    // last character replaced by "$", in place of an older backup.
    int OpenFileForWrite(const QString& sFileName);
    // Finishes a written file (section table, header) and closes it.
    void CloseFile();

    // Starts a section here (sSectPosi 0) or at that position. Refused
    // (false) for a name of more than 11 bytes.
    bool AddSect(const QString& sSectName, qint32 sSectPosi = 0);
    // To the first section of that name; false when there is none.
    bool GotoSect(const QString& sSectName);
    // To section iBlock (from 1); false outside 1 to SectCount.
    bool IndexBlock(int iBlock);
    // "" outside 1 to SectCount.
    QString SectName(int iBlock) const;

    // The values at the current position. A failed read gives false, 0, "",
    // an empty array or a null picture; ReadLong also says so through ok.
    bool ReadBool();
    void WriteBool(bool blnValue);
    qint32 ReadLong(bool* ok = nullptr);
    void WriteLong(qint32 lngValue);
    double ReadDouble();
    void WriteDouble(double dblValue);
    QString ReadString();
    void WriteString(const QString& strValue);
    QByteArray ReadBinary();
    void WriteBinary(const QByteArray& binValue);
    QImage ReadPicture();
    void WritePicture(const QImage& pic);

    // The header record, written as it stands when a written file closes.
    // A file type over 15 bytes and a password over 255 are refused (false).
    QString FileType() const { return fileType_; }
    bool SetFileType(const QString& type);
    qint32 VerMajor() const { return verMajor_; }
    void SetVerMajor(qint32 v) { verMajor_ = v; }
    qint32 VerMinor() const { return verMinor_; }
    void SetVerMinor(qint32 v) { verMinor_ = v; }
    QString PwdAccessAll() const { return pwdAccessAll_; }
    bool SetPwdAccessAll(const QString& pwd);
    QString PwdReadOnly() const { return pwdReadOnly_; }
    bool SetPwdReadOnly(const QString& pwd);

    // The passwords' scrambling of code-page bytes: each character's last
    // byte XOR the next character of the fixed key; the same call undoes it.
    static QByteArray Scramble(const QByteArray& ansi);
    // A text in the code page, and back.
    static QByteArray ToAnsi(const QString& text);
    static QString FromAnsi(const QByteArray& bytes);

private:
    struct Section {
        QString name;
        qint32 position = 0;
    };
    bool seekTo(qint64 position);  // 1-based
    qint64 position() const { return file_.pos() + 1; }
    bool readBytes(qint64 n, QByteArray& into);  // n bytes, refused when fewer are left
    bool readRaw(char* into, qint64 n);
    void writeBytes(const QByteArray& bytes);
    void writeRaw(const char* bytes, qint64 n);
    QByteArray readShortString();
    void writeShortString(const QByteArray& ansi);
    bool fits(const QString& text, int maxBytes, const char* what);
    bool setFitting(QString& field, const QString& text, int maxBytes, const char* what);
    void writeSectTable();
    void writeHeader();
    int fail(int number, const QString& text);

    QFile file_;
    QString fileName_;
    bool loading_ = false;
    QString fileType_, pwdAccessAll_, pwdReadOnly_;
    qint32 verMajor_ = 0, verMinor_ = 0;
    QVector<Section> sections_;
    qint32 sectTablePos_ = 0;
    qint64 fileSize_ = 0;  // of the file being read
    QString lastError_;
};
