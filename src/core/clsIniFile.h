#pragma once
// The one reader and writer of the program's INI files ("SysInfo.ini",
// "Config.ini", "web.ini"). It keeps no copy of the file: every read looks at
// the file afresh and every write changes the one line it concerns.
#include <QString>
#include <QVariant>

class clsIniFile {
public:
    // Sets the file (outer blanks removed). Nothing is opened; the first write
    // creates a missing file. With bForce a write is attempted even when no
    // file was given.
    void SpecifyIni(const QString& FilePathName, bool bForce = false);
    const QString& FilePath() const { return file_; }

    // True when the value was written. Without a file (and without the force
    // flag) nothing is written and ErrorMsg says so.
    bool WriteString(const QString& Section, const QString& Key, const QString& Value);
    // At most 255 characters, as stored; empty when the key is missing.
    QString ReadString(const QString& Section, const QString& Key);
    // At most 511 characters, NULs made blanks, outer blanks removed; the
    // default (of any type) when the key is missing or empty. Without a file
    // the empty text, not the default.
    QVariant ReadStringEx(const QString& Section, const QString& Key, const QVariant& Default = {});
    // The whole number at the start of the value; 0 with ErrorMsg "不能读取"
    // when the key is missing.
    qint32 ReadInt(const QString& Section, const QString& Key);

    // The failure of the last operation that reported one.
    QString ErrorMsg;

private:
    bool checkFile();

    QString file_;
    bool force_ = false;
};
