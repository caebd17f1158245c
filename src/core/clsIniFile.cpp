#include "core/clsIniFile.h"

#include "platform/os/Profile.h"

namespace {
const QString kNoFile = QStringLiteral("没有指定 INI 文件");
const QString kWriteFailed = QStringLiteral("写入失败");
const QString kUnreadable = QStringLiteral("不能读取");
}  // namespace

void clsIniFile::SpecifyIni(const QString& FilePathName, bool bForce) {
    file_ = FilePathName.trimmed();
    force_ = bForce;
}

bool clsIniFile::checkFile() {
    if (file_.isEmpty()) {
        ErrorMsg = kNoFile;
        return false;
    }
    ErrorMsg.clear();
    return true;
}

bool clsIniFile::WriteString(const QString& Section, const QString& Key, const QString& Value) {
    if (!checkFile() && !force_) return false;
    if (!Os::Profile::WriteString(file_, Section, Key, Value)) {
        ErrorMsg = kWriteFailed;
        return false;
    }
    return true;
}

QString clsIniFile::ReadString(const QString& Section, const QString& Key) {
    if (!checkFile()) return {};
    return Os::Profile::ReadString(file_, Section, Key, {}, 255);
}

QVariant clsIniFile::ReadStringEx(const QString& Section, const QString& Key, const QVariant& Default) {
    if (!checkFile()) return QString();
    QString text = Os::Profile::ReadString(file_, Section, Key, {}, 511);
    text.replace(QChar(u'\0'), QChar(u' '));
    text = text.trimmed();
    if (text.isEmpty()) return Default;
    return text;
}

qint32 clsIniFile::ReadInt(const QString& Section, const QString& Key) {
    const auto number = Os::Profile::ReadInt(file_, Section, Key);
    if (!number) {
        ErrorMsg = kUnreadable;
        return 0;
    }
    return *number;
}
