#pragma once
// The settings store of the workstation. Callers name a setting, never the
// back end: named settings live in the user's own hive (Os::Registry) until
// start-up points them at "Config.ini", one section per key path; window
// placement and drop-down histories are in mdlFormPos.h.
#include "platform/os/Registry.h"

#include <QString>
#include <QVariant>

class clsIniFile;
class DbLink;

namespace mdlReg {

// The settings root with its placement and settings keys below it.
void InitRegPath(const QString& rootPath, const QString& positionWord, const QString& settingWord);
// Named settings move into the INI file for the rest of the run.
void SetIniFile(const QString& iniPath);
// Window placement moves into the table RegPostion of this connection.
void SetPosToDB(DbLink* db);
// Back to the state before start-up: paths empty, hive form, no database.
void ResetStore();

QString RegPath();
QString PostionPath();
QString SettingPath();
bool UsesIni();
bool PosToDB();
DbLink* PosDb();
// The object on "Config.ini" once SetIniFile ran, else nullptr.
clsIniFile* IniFile();

// Never fails: a setting never written, or unreadable, gives the default. In
// the INI form the result is always text (the default's text form when the
// key is missing or empty).
QVariant GetRegSetting(const QString& name, const QVariant& defaultValue);
void SaveRegSetting(const QString& name, const QVariant& value);

// One value of a key path; the hive is used when force is set or named
// settings are not in the INI file.
QVariant RegGetValue(const Os::Registry& root, const QString& keyPath, const QString& name,
                     const QVariant& defaultValue, bool force);
void RegSetValue(Os::Registry& root, const QString& keyPath, const QString& name, const QVariant& value,
                 bool force);
// The number value; the default when it is missing or a text.
qint32 RegGetDword(const Os::Registry& root, const QString& keyPath, const QString& name,
                   qint32 defaultValue);
// True when the key and everything below it are gone; false for a missing key.
bool RegDeleteKeyTree(Os::Registry& root, const QString& keyPath);

// The first-run clean-up of the hive: the settings key, and the placement key
// with every window's key below it.
void DeleteSettingKey();
void DeletePositionKeys();

// The text a value is stored as in the INI form ("True"/"False" for
// Booleans, the general text of a number).
QString ValueText(const QVariant& value);

}  // namespace mdlReg
