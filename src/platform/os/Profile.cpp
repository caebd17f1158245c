#include "platform/os/Profile.h"

#include "platform/os/IniDocument.h"

#include <algorithm>

namespace Os::Profile {
namespace {

QString withoutQuotes(const QString& value) {
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first) return value.mid(1, value.size() - 2);
    }
    return value;
}

QString chopTrailingBlanks(QString text) {
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
    return text;
}

std::optional<QString> rawValue(const QString& file, const QString& section, const QString& key) {
    if (file.trimmed().isEmpty()) return std::nullopt;
    const auto doc = IniDocument::Load(file);
    if (!doc) return std::nullopt;
    return doc->Value(section, key);
}

template <typename Change>
bool rewrite(const QString& file, Change change) {
    if (file.trimmed().isEmpty()) return false;
    auto doc = IniDocument::Load(file);
    if (!doc) return false;
    if (!change(*doc)) return true;  // nothing to change
    return doc->Save(file);
}

}  // namespace

QString ReadString(const QString& file, const QString& section, const QString& key,
                   const QString& defaultValue, int maxChars) {
    const auto value = rawValue(file, section, key);
    const QString text = value ? withoutQuotes(*value) : chopTrailingBlanks(defaultValue);
    return text.left(qMax(0, maxChars));
}

std::optional<qint32> ReadInt(const QString& file, const QString& section, const QString& key) {
    const auto value = rawValue(file, section, key);
    if (!value) return std::nullopt;
    const QString text = withoutQuotes(*value);
    int pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) negative = text[pos++] == u'-';
    qint64 number = 0;
    for (; pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128; ++pos) {
        number = qMin<qint64>(number * 10 + text[pos].digitValue(), qint64(1) << 32);
    }
    if (negative) number = -number;
    return qint32(std::clamp<qint64>(number, INT32_MIN, INT32_MAX));
}

bool WriteString(const QString& file, const QString& section, const QString& key, const QString& value) {
    if (!IniDocument::IsValidSectionName(section) || !IniDocument::IsValidKeyName(key) ||
        !IniDocument::IsValidValue(value)) {
        return false;
    }
    return rewrite(file, [&](IniDocument& doc) {
        doc.SetValue(section.trimmed(), key.trimmed(), value);
        return true;
    });
}

bool DeleteKey(const QString& file, const QString& section, const QString& key) {
    return rewrite(file, [&](IniDocument& doc) { return doc.RemoveKey(section, key); });
}

bool DeleteSection(const QString& file, const QString& section) {
    return rewrite(file, [&](IniDocument& doc) { return doc.RemoveSection(section); });
}

QStringList Sections(const QString& file) {
    const auto doc = IniDocument::Load(file);
    return doc ? doc->Sections() : QStringList{};
}

QStringList Keys(const QString& file, const QString& section) {
    const auto doc = IniDocument::Load(file);
    return doc ? doc->Keys(section) : QStringList{};
}

}  // namespace Os::Profile
