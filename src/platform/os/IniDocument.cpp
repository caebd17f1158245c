#include "platform/os/IniDocument.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Os {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool isComment(const QString& trimmed) {
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

std::optional<QString> sectionOf(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(u'[')) return std::nullopt;
    const int close = t.indexOf(u']');
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

std::optional<QString> keyOf(const QString& line) {
    const QString t = line.trimmed();
    if (t.isEmpty() || isComment(t) || t.startsWith(u'[')) return std::nullopt;
    const int eq = t.indexOf(u'=');
    if (eq < 0) return std::nullopt;
    return t.left(eq).trimmed();
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool hasLineBreak(const QString& s) { return s.contains(u'\n') || s.contains(u'\r'); }

QString decode(const QByteArray& bytes, IniDocument::Encoding* encoding) {
    if (bytes.startsWith(kUtf8Bom)) {
        *encoding = IniDocument::Encoding::Utf8Bom;
        return QString::fromUtf8(bytes.mid(kUtf8Bom.size()));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        *encoding = IniDocument::Encoding::Utf8;
        return text;
    }
    QStringDecoder gb("GB18030");
    if (gb.isValid()) {
        *encoding = IniDocument::Encoding::Gb18030;
        return gb(bytes);
    }
    *encoding = IniDocument::Encoding::Utf8;
    return text;  // invalid sequences already replaced
}

}  // namespace

IniDocument IniDocument::FromBytes(const QByteArray& bytes) {
    IniDocument doc;
    QString text = decode(bytes, &doc.encoding_);
    if (text.contains(QStringLiteral("\r\n"))) doc.eol_ = QStringLiteral("\r\n");
    text.remove(u'\r');
    if (text.isEmpty()) return doc;
    if (text.endsWith(u'\n')) text.chop(1);
    doc.lines_ = text.split(u'\n');
    return doc;
}

QByteArray IniDocument::ToBytes() const {
    QString text;
    for (const QString& line : lines_) text += line + eol_;
    switch (encoding_) {
    case Encoding::Utf8Bom: return kUtf8Bom + text.toUtf8();
    case Encoding::Gb18030: {
        QStringEncoder gb("GB18030");
        if (gb.isValid()) return gb(text);
        return text.toUtf8();
    }
    case Encoding::Utf8: break;
    }
    return text.toUtf8();
}

std::optional<IniDocument> IniDocument::Load(const QString& path) {
    QFile file(path);
    if (!file.exists()) return IniDocument{};
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return FromBytes(file.readAll());
}

bool IniDocument::Save(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Profiles hold secrets (the server password, remembered logins): owner only.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = ToBytes();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QStringList IniDocument::Sections() const {
    QStringList names;
    for (const QString& line : lines_) {
        if (auto name = sectionOf(line)) names << *name;
    }
    return names;
}

bool IniDocument::HasSection(const QString& section) const { return FindSection(section).has_value(); }

QStringList IniDocument::Keys(const QString& section) const {
    QStringList keys;
    const auto range = FindSection(section);
    if (!range) return keys;
    for (int i = range->header + 1; i < range->end; ++i) {
        if (auto key = keyOf(lines_[i])) keys << *key;
    }
    return keys;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    const int line = FindKeyLine(*range, key);
    if (line < 0) return std::nullopt;
    const QString& text = lines_[line];
    return text.mid(text.indexOf(u'=') + 1).trimmed();
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value) {
    auto range = FindSection(section);
    if (!range) {
        AddSection(section);
        range = FindSection(section);
    }
    const int line = FindKeyLine(*range, key);
    if (line >= 0) {
        const QString& old = lines_[line];
        lines_[line] = old.left(old.indexOf(u'=') + 1) + value;
        return;
    }
    lines_.insert(LastEntryLine(*range) + 1, key + u'=' + value);
}

void IniDocument::AddSection(const QString& section) {
    if (HasSection(section)) return;
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_ << QString();
    lines_ << u'[' + section + u']';
}

bool IniDocument::RemoveKey(const QString& section, const QString& key) {
    const auto range = FindSection(section);
    if (!range) return false;
    const int line = FindKeyLine(*range, key);
    if (line < 0) return false;
    lines_.removeAt(line);
    return true;
}

bool IniDocument::RemoveSection(const QString& section) {
    const auto range = FindSection(section);
    if (!range) return false;
    const int last = LastEntryLine(*range);
    lines_.remove(range->header, last - range->header + 1);
    return true;
}

bool IniDocument::IsValidSectionName(const QString& section) {
    return !section.trimmed().isEmpty() && !section.contains(u']') && !hasLineBreak(section);
}

bool IniDocument::IsValidKeyName(const QString& key) {
    const QString t = key.trimmed();
    return !t.isEmpty() && !key.contains(u'=') && !hasLineBreak(key) && !t.startsWith(u'[') &&
           !isComment(t);
}

bool IniDocument::IsValidValue(const QString& value) { return !hasLineBreak(value); }

std::optional<IniDocument::Range> IniDocument::FindSection(const QString& section) const {
    const QString wanted = section.trimmed();
    for (int i = 0; i < lines_.size(); ++i) {
        const auto name = sectionOf(lines_[i]);
        if (!name || !same(*name, wanted)) continue;
        Range range{i, int(lines_.size())};
        for (int j = i + 1; j < lines_.size(); ++j) {
            if (sectionOf(lines_[j])) {
                range.end = j;
                break;
            }
        }
        return range;
    }
    return std::nullopt;
}

int IniDocument::FindKeyLine(const Range& range, const QString& key) const {
    const QString wanted = key.trimmed();
    for (int i = range.header + 1; i < range.end; ++i) {
        const auto k = keyOf(lines_[i]);
        if (k && same(*k, wanted)) return i;
    }
    return -1;
}

int IniDocument::LastEntryLine(const Range& range) const {
    for (int i = range.end - 1; i > range.header; --i) {
        const QString t = lines_[i].trimmed();
        if (!t.isEmpty() && !isComment(t)) return i;
    }
    return range.header;
}

}  // namespace Os
