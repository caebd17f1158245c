#pragma once
// An INI file held as its lines, so that a write touches only the line it
// concerns and keeps comments, blank lines and the order of everything else.
// Sections and keys are found without regard to letter case; of duplicates
// the first wins, as the Windows profile functions had it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace Os {

class IniDocument {
public:
    // Files written by older workstations may be in the Chinese ANSI code
    // page; such a file is read as GB18030 and written back the same way.
    enum class Encoding { Utf8, Utf8Bom, Gb18030 };

    static IniDocument FromBytes(const QByteArray& bytes);
    QByteArray ToBytes() const;

    // A missing file gives an empty document; nothing when the file exists
    // but cannot be read.
    static std::optional<IniDocument> Load(const QString& path);
    // Replaces the file as a whole, so a failed write leaves the old one; the
    // file is then readable and writable by its owner only.
    bool Save(const QString& path) const;

    Encoding FileEncoding() const { return encoding_; }

    QStringList Sections() const;
    bool HasSection(const QString& section) const;
    QStringList Keys(const QString& section) const;
    // The text after "=", blanks and tabs around it removed.
    std::optional<QString> Value(const QString& section, const QString& key) const;

    // Replaces the first line of the key, or adds one after the section's
    // last key (the section is added at the end when missing).
    void SetValue(const QString& section, const QString& key, const QString& value);
    void AddSection(const QString& section);
    bool RemoveKey(const QString& section, const QString& key);
    // Removes the section's heading and its lines; comments that follow its
    // last entry stay, as they usually introduce the next section.
    bool RemoveSection(const QString& section);

    // Names that cannot be written without breaking the file's layout.
    static bool IsValidSectionName(const QString& section);
    static bool IsValidKeyName(const QString& key);
    static bool IsValidValue(const QString& value);

private:
    struct Range {
        int header = -1;  // line of "[section]"
        int end = 0;      // one past the section's last line
    };
    std::optional<Range> FindSection(const QString& section) const;
    int FindKeyLine(const Range& range, const QString& key) const;
    int LastEntryLine(const Range& range) const;

    QStringList lines_;
    QString eol_ = QStringLiteral("\n");
    Encoding encoding_ = Encoding::Utf8;
};

}  // namespace Os
