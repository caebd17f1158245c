#include "platform/os/Registry.h"

#include "platform/os/IniDocument.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Os {
namespace {

QString& userFileOverride() {
    static QString path;
    return path;
}

// "SOFTWARE\\QzWare\" and "\SOFTWARE\QzWare" name the same key; a path with
// a character the file cannot hold in a section name is no key at all.
std::optional<QString> normalisedKey(const QString& key) {
    const QStringList parts = key.split(u'\\', Qt::SkipEmptyParts);
    if (parts.isEmpty()) return std::nullopt;
    const QString joined = parts.join(u'\\');
    if (!IniDocument::IsValidSectionName(joined) || joined.contains(u'[')) return std::nullopt;
    return joined;
}

bool isUnder(const QString& section, const QString& key) {
    return section.size() > key.size() && section[key.size()] == u'\\' &&
           section.startsWith(key, Qt::CaseInsensitive);
}

// Names and texts are escaped so that no character can break the line
// layout: "\\" for a backslash, "\n" and "\r", and "\xHH" for the rest.
QString escaped(const QString& text, bool isName) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool edge = i == 0 || i == text.size() - 1;
        const bool special = c.unicode() < 0x20 || c == u'\\' ||
                             (isName && (c == u'=' || (i == 0 && (c == u'[' || c == u';' || c == u'#')) ||
                                         (edge && c == u' ')));
        if (!special) {
            out += c;
        } else if (c == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else {
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

QString unescaped(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar n = text[++i];
        bool ok = false;
        const ushort code = n == u'x' ? text.mid(i + 1, 2).toUShort(&ok, 16) : 0;
        if (n == u'n') {
            out += u'\n';
        } else if (n == u'r') {
            out += u'\r';
        } else if (ok && i + 2 < text.size()) {
            out += QChar(code);
            i += 2;
        } else {
            out += n;
        }
    }
    return out;
}

const QString kDword = QStringLiteral("dword:");

std::optional<RegValue> decoded(const QString& stored) {
    if (stored.size() >= 2 && stored.front() == u'"' && stored.back() == u'"') {
        return RegValue{unescaped(stored.mid(1, stored.size() - 2))};
    }
    if (stored.startsWith(kDword, Qt::CaseInsensitive)) {
        bool ok = false;
        const qint64 n = stored.mid(kDword.size()).trimmed().toLongLong(&ok);
        if (ok && n >= INT32_MIN && n <= UINT32_MAX) return RegValue{qint32(quint32(n))};
        return std::nullopt;  // a damaged number reads as missing
    }
    return RegValue{stored};  // a line edited by hand without quotes
}

std::optional<qint32> asDword(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? -1 : 0;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        if (ok && n >= INT32_MIN && n <= INT32_MAX) return qint32(n);
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<QString> asText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return std::nullopt;
    }
}

}  // namespace

Registry::Registry(QString filePath) : file_(std::move(filePath)) {}

Registry Registry::User() {
    if (!userFileOverride().isEmpty()) return Registry(userFileOverride());
    const QString fromEnv = qEnvironmentVariable("OSTREL_REGISTRY_FILE");
    if (!fromEnv.isEmpty()) return Registry(fromEnv);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return Registry(config + QStringLiteral("/ostrel/registry.ini"));
}

void Registry::SetUserFile(const QString& path) { userFileOverride() = path; }

bool Registry::KeyExists(const QString& key) const {
    const auto k = normalisedKey(key);
    const auto doc = IniDocument::Load(file_);
    if (!k || !doc) return false;
    for (const QString& section : doc->Sections()) {
        if (section.compare(*k, Qt::CaseInsensitive) == 0 || isUnder(section, *k)) return true;
    }
    return false;
}

bool Registry::CreateKey(const QString& key) {
    const auto k = normalisedKey(key);
    if (!k) return false;
    auto doc = IniDocument::Load(file_);
    if (!doc) return false;
    if (doc->HasSection(*k)) return true;
    const QStringList parts = k->split(u'\\');
    for (int n = 1; n <= parts.size(); ++n) doc->AddSection(parts.mid(0, n).join(u'\\'));
    QDir().mkpath(QFileInfo(file_).absolutePath());
    return doc->Save(file_);
}

bool Registry::DeleteKey(const QString& key) {
    if (!KeyExists(key) || !SubKeys(key).isEmpty()) return false;
    auto doc = IniDocument::Load(file_);
    if (!doc) return false;
    doc->RemoveSection(*normalisedKey(key));
    return doc->Save(file_);
}

bool Registry::DeleteKeyTree(const QString& key) {
    const auto k = normalisedKey(key);
    auto doc = IniDocument::Load(file_);
    if (!k || !doc || !KeyExists(*k)) return false;
    for (const QString& section : doc->Sections()) {
        if (section.compare(*k, Qt::CaseInsensitive) == 0 || isUnder(section, *k)) doc->RemoveSection(section);
    }
    return doc->Save(file_);
}

QStringList Registry::SubKeys(const QString& key) const {
    QStringList names;
    const auto k = normalisedKey(key);
    const auto doc = IniDocument::Load(file_);
    if (!k || !doc) return names;
    for (const QString& section : doc->Sections()) {
        if (!isUnder(section, *k)) continue;
        const QString child = section.mid(k->size() + 1).section(u'\\', 0, 0);
        if (!names.contains(child, Qt::CaseInsensitive)) names << child;
    }
    return names;
}

QStringList Registry::ValueNames(const QString& key) const {
    QStringList names;
    const auto k = normalisedKey(key);
    const auto doc = IniDocument::Load(file_);
    if (!k || !doc) return names;
    for (const QString& name : doc->Keys(*k)) names << unescaped(name);
    return names;
}

std::optional<RegValue> Registry::Value(const QString& key, const QString& name) const {
    const auto k = normalisedKey(key);
    const auto doc = IniDocument::Load(file_);
    if (!k || !doc) return std::nullopt;
    const auto stored = doc->Value(*k, escaped(name, true));
    if (!stored) return std::nullopt;
    return decoded(*stored);
}

QVariant Registry::Get(const QString& key, const QString& name, const QVariant& defaultValue) const {
    const auto value = Value(key, name);
    if (!value) return defaultValue;
    if (const auto* text = std::get_if<QString>(&*value)) return *text;
    return std::get<qint32>(*value);
}

std::optional<qint32> Registry::GetDword(const QString& key, const QString& name) const {
    const auto value = Value(key, name);
    if (!value || !std::holds_alternative<qint32>(*value)) return std::nullopt;
    return std::get<qint32>(*value);
}

bool Registry::SetString(const QString& key, const QString& name, const QString& text) {
    return Store(key, name, u'"' + escaped(text, false) + u'"');
}

bool Registry::SetDword(const QString& key, const QString& name, qint32 number) {
    return Store(key, name, kDword + QString::number(number));
}

bool Registry::SetVariant(const QString& key, const QString& name, const QVariant& value) {
    if (const auto number = asDword(value)) return SetDword(key, name, *number);
    if (const auto text = asText(value)) return SetString(key, name, *text);
    return false;
}

bool Registry::DeleteValue(const QString& key, const QString& name) {
    const auto k = normalisedKey(key);
    auto doc = IniDocument::Load(file_);
    if (!k || !doc) return false;
    if (!doc->RemoveKey(*k, escaped(name, true))) return false;
    return doc->Save(file_);
}

bool Registry::Store(const QString& key, const QString& name, const QString& encoded) {
    const auto k = normalisedKey(key);
    if (!k || !CreateKey(*k)) return false;
    auto doc = IniDocument::Load(file_);
    if (!doc) return false;
    doc->SetValue(*k, escaped(name, true), encoded);
    return doc->Save(file_);
}

}  // namespace Os
