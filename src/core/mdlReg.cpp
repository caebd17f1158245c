#include "core/mdlReg.h"

#include "core/VbConvert.h"
#include "core/clsIniFile.h"

#include <QDate>
#include <QDateTime>
#include <memory>

namespace mdlReg {
namespace {

struct Store {
    QString regPath;
    QString postionPath;
    QString settingPath;
    std::unique_ptr<clsIniFile> ini;  // set: named settings live in it
    DbLink* posDb = nullptr;          // set: placement lives in RegPostion
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

void InitRegPath(const QString& rootPath, const QString& positionWord, const QString& settingWord) {
    Store& s = store();
    s.regPath = rootPath;
    s.postionPath = rootPath + u'\\' + positionWord;
    s.settingPath = rootPath + u'\\' + settingWord;
}

void SetIniFile(const QString& iniPath) {
    auto ini = std::make_unique<clsIniFile>();
    ini->SpecifyIni(iniPath, true);
    store().ini = std::move(ini);
}

void SetPosToDB(DbLink* db) { store().posDb = db; }

void ResetStore() { store() = Store{}; }

QString RegPath() { return store().regPath; }
QString PostionPath() { return store().postionPath; }
QString SettingPath() { return store().settingPath; }
bool UsesIni() { return store().ini != nullptr; }
bool PosToDB() { return store().posDb != nullptr; }
DbLink* PosDb() { return store().posDb; }
clsIniFile* IniFile() { return store().ini.get(); }

QString ValueText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return Vb::NumberText(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return value.toString();
    }
}

QVariant GetRegSetting(const QString& name, const QVariant& defaultValue) {
    Os::Registry hive = Os::Registry::User();
    return RegGetValue(hive, SettingPath(), name, defaultValue, false);
}

void SaveRegSetting(const QString& name, const QVariant& value) {
    Os::Registry hive = Os::Registry::User();
    RegSetValue(hive, SettingPath(), name, value, false);
}

QVariant RegGetValue(const Os::Registry& root, const QString& keyPath, const QString& name,
                     const QVariant& defaultValue, bool force) {
    clsIniFile* ini = IniFile();
    if (force || !ini) {
        const auto value = root.Value(keyPath, name);
        if (!value) return defaultValue;
        if (const auto* text = std::get_if<QString>(&*value)) return *text;
        return std::get<qint32>(*value);
    }
    return ini->ReadStringEx(keyPath, name, ValueText(defaultValue));
}

void RegSetValue(Os::Registry& root, const QString& keyPath, const QString& name, const QVariant& value,
                 bool force) {
    clsIniFile* ini = IniFile();
    if (force || !ini) {
        root.SetVariant(keyPath, name, value);
        return;
    }
    ini->WriteString(keyPath, name, ValueText(value));
}

qint32 RegGetDword(const Os::Registry& root, const QString& keyPath, const QString& name,
                   qint32 defaultValue) {
    return root.GetDword(keyPath, name).value_or(defaultValue);
}

bool RegDeleteKeyTree(Os::Registry& root, const QString& keyPath) { return root.DeleteKeyTree(keyPath); }

void DeleteSettingKey() {
    Os::Registry hive = Os::Registry::User();
    hive.DeleteKey(SettingPath());
}

void DeletePositionKeys() {
    Os::Registry hive = Os::Registry::User();
    RegDeleteKeyTree(hive, PostionPath());
}

}  // namespace mdlReg
