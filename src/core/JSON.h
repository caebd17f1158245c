#pragma once
// JSON text read into a tree of dictionaries and lists, and written back.
// The reader is lenient (single quotes, unquoted keys, missing commas,
// comments, parentheses as blanks), never fails and never recurses without
// bound: it returns what it could read and keeps its messages in ErrorText().
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace JSON {

class Value;
using List = std::vector<Value>;

// Text keys in insertion order, compared exactly, each at most once.
class Dictionary {
public:
    int Count() const { return int(keys_.size()); }
    bool Exists(const QString& key) const { return index_.contains(key); }
    const QStringList& Keys() const { return keys_; }
    // The member's value; the empty value for a key that is not there.
    const Value& Item(const QString& key) const;
    const Value& ItemAt(int i) const;  // 0-based, in insertion order
    // Adds a new member; raises the duplicate-key error when the key exists.
    void Add(const QString& key, Value value);
    // Adds or replaces.
    void Set(const QString& key, Value value);

    bool operator==(const Dictionary& other) const;

private:
    QStringList keys_;
    List values_;
    QHash<QString, int> index_;
};

class Value {
public:
    enum class Kind { Empty, Null, Boolean, Number, Text, Date, Dictionary, List };

    Value() = default;  // the empty value (nothing readable, a missing member)
    Value(std::nullptr_t) : data_(NullTag{}) {}
    Value(bool b) : data_(b) {}
    Value(int n) : data_(double(n)) {}
    Value(double n) : data_(n) {}
    Value(const QString& s) : data_(s) {}
    Value(const char16_t* s) : data_(QString::fromUtf16(s)) {}
    Value(const char* s) : data_(QString::fromUtf8(s)) {}
    Value(const QDateTime& d) : data_(d) {}
    Value(JSON::Dictionary d) : data_(std::move(d)) {}
    Value(JSON::List l) : data_(std::move(l)) {}

    Kind kind() const { return Kind(data_.index()); }
    bool IsEmpty() const { return kind() == Kind::Empty; }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsText() const { return kind() == Kind::Text; }
    bool IsDictionary() const { return kind() == Kind::Dictionary; }
    bool IsList() const { return kind() == Kind::List; }

    bool ToBool() const;      // false unless a true boolean
    double ToNumber() const;  // 0 unless a number
    // A text, or the plain text of a number, boolean or date; empty otherwise.
    QString Text() const;
    QDateTime ToDate() const;

    // The dictionary or list held; an empty one for any other kind.
    const JSON::Dictionary& AsDictionary() const;
    const JSON::List& AsList() const;
    JSON::Dictionary* DictionaryPtr() { return std::get_if<JSON::Dictionary>(&data_); }
    JSON::List* ListPtr() { return std::get_if<JSON::List>(&data_); }

    // Member of a dictionary, element of a list counting from 1; the empty
    // value when there is none.
    const Value& operator[](const QString& key) const;
    const Value& operator[](int position) const;

    bool operator==(const Value& other) const { return data_ == other.data_; }

private:
    struct NullTag {
        bool operator==(const NullTag&) const { return true; }
    };
    std::variant<std::monostate, NullTag, bool, double, QString, QDateTime, JSON::Dictionary, JSON::List> data_;
};

// Reads a JSON text: the top-level dictionary or list, or nothing when the
// text starts (after blanks) with neither "{" nor "[".
std::optional<Value> parse(const QString& text);
// The messages of the last parse; empty when it found nothing wrong.
QString ErrorText();
// Compact JSON text of a value, members in their order.
QString Serialize(const Value& value);

// Deeper nesting than this stops the reader with a message.
constexpr int MaxDepth = 512;

}  // namespace JSON
