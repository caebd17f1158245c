#pragma once
// The settings hive of the current user, kept as an INI file of the user's
// own: one section per key path ("SOFTWARE\QzWare\ostrel\Setting"), one line
// per value. Values are texts or 32-bit numbers, as the callers stored them;
// a text is written in quotes ("name"="text" form) and a number as
// name=dword:<decimal>, so a person can read and edit the file.
// Key paths and value names are compared without regard to letter case.
// Every call reads the file afresh and every change rewrites it whole.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <variant>

namespace Os {

using RegValue = std::variant<QString, qint32>;

class Registry {
public:
    explicit Registry(QString filePath);

    // The current user's store: the file given to SetUserFile, else the one
    // named by OSTREL_REGISTRY_FILE, else <config folder>/ostrel/registry.ini.
    static Registry User();
    static void SetUserFile(const QString& path);  // empty: back to the default

    const QString& FilePath() const { return file_; }

    bool KeyExists(const QString& key) const;
    // Creates the key and every key above it; true when it exists afterwards.
    bool CreateKey(const QString& key);
    // Deletes a key without sub-keys; false when it is missing or has some.
    bool DeleteKey(const QString& key);
    // Deletes the key with all its sub-keys; false when it is missing.
    bool DeleteKeyTree(const QString& key);
    QStringList SubKeys(const QString& key) const;
    QStringList ValueNames(const QString& key) const;

    std::optional<RegValue> Value(const QString& key, const QString& name) const;
    // The value as a QString or an int variant; the default when missing.
    QVariant Get(const QString& key, const QString& name, const QVariant& defaultValue = {}) const;
    std::optional<qint32> GetDword(const QString& key, const QString& name) const;

    // These create the key when needed.
    bool SetString(const QString& key, const QString& name, const QString& text);
    bool SetDword(const QString& key, const QString& name, qint32 number);
    // By the value's type: whole numbers that fit 32 bits and Booleans
    // (true = -1) become numbers; floating-point numbers, dates and texts
    // become text; anything else (null, lists, objects) stores nothing.
    bool SetVariant(const QString& key, const QString& name, const QVariant& value);
    bool DeleteValue(const QString& key, const QString& name);

private:
    bool Store(const QString& key, const QString& name, const QString& encoded);

    QString file_;
};

}  // namespace Os
