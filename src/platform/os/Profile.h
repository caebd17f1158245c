#pragma once
// Reads and writes of named INI files in the manner of the Windows profile
// calls the system's settings code was written against: each call reads the
// file afresh (no cache, so a value written is read back by the next call)
// and a write rewrites only the line it concerns.
#include <QString>
#include <QStringList>
#include <optional>

namespace Os::Profile {

// The value of the key with blanks around it removed and one pair of
// enclosing quotation marks (" or ') dropped, cut to maxChars characters.
// When the file, section or key is missing: the default without its trailing
// blanks, cut likewise. An empty value is returned as it is (empty).
QString ReadString(const QString& file, const QString& section, const QString& key,
                   const QString& defaultValue = {}, int maxChars = 255);

// The value read as a decimal whole number from its start (an optional sign,
// then digits; 0 when it starts with neither); nothing when the key is missing.
std::optional<qint32> ReadInt(const QString& file, const QString& section, const QString& key);

// Creates the file, section or key as needed. False when the file cannot be
// written, or when a name or the value would break the file's layout (a line
// break anywhere, "]" in a section name, "=" in a key name).
bool WriteString(const QString& file, const QString& section, const QString& key,
                 const QString& value);

// True when the key (or section) is absent afterwards.
bool DeleteKey(const QString& file, const QString& section, const QString& key);
bool DeleteSection(const QString& file, const QString& section);

QStringList Sections(const QString& file);
QStringList Keys(const QString& file, const QString& section);

}  // namespace Os::Profile
