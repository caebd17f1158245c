#include "core/JSON.h"

#include "core/VbConvert.h"
#include "core/VbError.h"

namespace JSON {
namespace {

const Value& theEmptyValue() {
    static const Value empty;
    return empty;
}

QString& lastParseErrors() {
    static QString errors;
    return errors;
}

// Messages quote the text around the fault; a cap keeps a hostile text with
// many faults from making the messages grow with the square of its size.
constexpr qsizetype kRestExcerpt = 100;
const QString kLineEnd = QStringLiteral("\r\n");

class Reader {
public:
    explicit Reader(const QString& text) : s_(text) {}

    std::optional<Value> ReadTop() {
        skipBlanks();
        if (at(u'{')) return readObject();
        if (at(u'[')) return readArray();
        errors_ = QStringLiteral("Invalid JSON");
        return std::nullopt;
    }

    const QString& Errors() const { return errors_; }

private:
    bool atEnd() const { return pos_ >= s_.size(); }
    bool at(QChar c) const { return !atEnd() && s_.at(pos_) == c; }
    QString position() const { return QString::number(pos_ + 1); }
    QString rest() const { return s_.mid(pos_, kRestExcerpt); }
    QString next20() const { return s_.mid(pos_, 20); }
    QString last20() const { return s_.right(20); }
    void message(const QString& text) { errors_ += text + kLineEnd; }

    void skipBlanks() {
        bool pending = false, inComment = false, block = false;
        for (; !atEnd(); ++pos_) {
            const QChar c = s_.at(pos_);
            if (c == u'\r' || c == u'\n') {
                if (!block) pending = inComment = false;
            } else if (c == u'\t' || c == u' ' || c == u'(' || c == u')') {
            } else if (c == u'/') {
                if (!block) {
                    inComment = pending;
                    pending = !pending;
                } else if (pending) {
                    pending = inComment = block = false;
                }
            } else if (c == u'*') {
                if (pending) {
                    inComment = block = true;
                    pending = false;
                } else {
                    pending = true;
                }
            } else if (!inComment) {
                return;
            }
        }
    }

    // Counts the containers open on the way down; past the limit the whole
    // reading stops where it is.
    bool enterContainer() {
        if (++depth_ <= MaxDepth) return true;
        message(QStringLiteral("Nesting deeper than %1 levels at position %2").arg(MaxDepth).arg(position()));
        stopped_ = true;
        return false;
    }

    Value readObject() {
        Dictionary dict;
        ++pos_;
        if (enterContainer()) {
            while (!stopped_) {
                skipBlanks();
                if (atEnd()) {
                    message(QStringLiteral("Missing '}': ") + last20());
                    break;
                }
                if (at(u'}')) {
                    ++pos_;
                    break;
                }
                if (at(u',')) {
                    ++pos_;
                    skipBlanks();
                }
                if (!readMember(dict)) break;
            }
        }
        --depth_;
        return dict;
    }

    bool readMember(Dictionary& dict) {
        const QString key = readKey();
        Value value;
        QString failure = readValue(value);
        if (failure.isEmpty() && dict.Exists(key)) failure = VbError::DuplicateKey().Description();
        if (failure.isEmpty()) {
            dict.Add(key, std::move(value));
            return true;
        }
        if (!stopped_) message(failure + QStringLiteral(": ") + key);
        return false;
    }

    Value readArray() {
        List list;
        ++pos_;
        if (enterContainer()) {
            while (!stopped_) {
                skipBlanks();
                if (atEnd()) {
                    message(QStringLiteral("Missing ']': ") + last20());
                    break;
                }
                if (at(u']')) {
                    ++pos_;
                    break;
                }
                if (at(u',')) {
                    ++pos_;
                    skipBlanks();
                }
                Value element;
                const QString failure = readValue(element);
                if (!failure.isEmpty()) {
                    if (!stopped_) message(failure + QStringLiteral(": ") + next20());
                    break;
                }
                list.push_back(std::move(element));
            }
        }
        --depth_;
        return list;
    }

    // The value at the position into `out`; the description of a failure
    // that ends the enclosing container, or the empty text.
    QString readValue(Value& out) {
        skipBlanks();
        const QChar c = atEnd() ? QChar() : s_.at(pos_);
        if (c == u'{') out = readObject();
        else if (c == u'[') out = readArray();
        else if (c == u'"' || c == u'\'') out = readString();
        else if (c == u't' || c == u'f') out = readBoolean();
        else if (c == u'n') out = readNull();
        else return readNumber(out);
        return stopped_ ? QStringLiteral("stopped") : QString();
    }

    QString readKey() {
        skipBlanks();
        bool inDouble = false, inSingle = false;
        QString key;
        while (!atEnd()) {
            const QChar c = s_.at(pos_);
            if ((inDouble || inSingle) && c == u'\\') {
                ++pos_;
                readEscape(key);
            } else if ((c == u'"' && !inSingle) || (c == u'\'' && !inDouble)) {
                bool& quoted = c == u'"' ? inDouble : inSingle;
                ++pos_;
                if (!quoted) {
                    quoted = true;
                } else {
                    skipBlanks();
                    if (!at(u':')) {
                        message(QStringLiteral("Invalid Key at position ") + position() + QStringLiteral(" : ") + key);
                        return key;
                    }
                    quoted = false;
                }
            } else if (c == u':') {
                ++pos_;
                if (!inDouble && !inSingle) return key;
                key += c;
            } else if (c == u'\r' || c == u'\n' || c == u'\t' || c == u' ') {
                ++pos_;
            } else {
                key += c;
                ++pos_;
            }
        }
        return key;
    }

    Value readString() {
        const QChar quote = s_.at(pos_++);
        QString text;
        while (!atEnd()) {
            const QChar c = s_.at(pos_);
            if (c == u'\\') {
                ++pos_;
                readEscape(text);
            } else if (c == quote) {
                ++pos_;
                break;
            } else {
                text += c;
                ++pos_;
            }
        }
        return text;
    }

    // After a backslash: appends the character the escape stands for and
    // moves past it. An unknown escape is left to be read as it stands.
    void readEscape(QString& text) {
        if (atEnd()) return;
        const QChar e = s_.at(pos_);
        if (e == u'"' || e == u'\\' || e == u'/' || e == u'\'') text += e;
        else if (e == u'b') text += u'\b';
        else if (e == u'f') text += u'\f';
        else if (e == u'n') text += u'\n';
        else if (e == u'r') text += u'\r';
        else if (e == u't') text += u'\t';
        else if (e == u'u') {
            ++pos_;
            text += QChar(char16_t(leadingHex(s_.mid(pos_, 4))));
            pos_ += 3;
        } else {
            return;
        }
        ++pos_;
    }

    static uint leadingHex(const QString& four) {
        uint value = 0;
        for (QChar c : four) {
            const int d = QString(c).toInt(nullptr, 16);
            if (d == 0 && c != u'0') break;
            value = value * 16 + uint(d);
        }
        return value;
    }

    // A letter that starts no literal is passed over, so that the reading
    // always moves on.
    Value readBoolean() {
        if (QStringView(s_).mid(pos_, 4) == u"true") {
            pos_ += 4;
            return true;
        }
        if (QStringView(s_).mid(pos_, 5) == u"false") {
            pos_ += 5;
            return false;
        }
        message(QStringLiteral("Invalid Boolean at position ") + position() + QStringLiteral(" : ") + rest());
        ++pos_;
        return false;
    }

    Value readNull() {
        if (QStringView(s_).mid(pos_, 4) == u"null") {
            pos_ += 4;
            return nullptr;
        }
        message(QStringLiteral("Invalid null value at position ") + position() + QStringLiteral(" : ") + rest());
        ++pos_;
        return {};
    }

    QString readNumber(Value& out) {
        const qsizetype start = pos_;
        while (!atEnd()) {
            const QChar c = s_.at(pos_);
            const bool part = c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E' ||
                              (c >= u'0' && c <= u'9');
            if (!part) break;
            ++pos_;
        }
        if (atEnd()) {
            out = Value();
            return {};
        }
        const std::optional<double> number = Vb::ToDouble(s_.mid(start, pos_ - start));
        if (!number) return VbError::TypeMismatch().Description();
        out = *number;
        return {};
    }

    const QString& s_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    bool stopped_ = false;
    QString errors_;
};

QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\b': out += QStringLiteral("\\b"); break;
        case u'\f': out += QStringLiteral("\\f"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
            else
                out += c;
        }
    }
    return out;
}

void serializeInto(QString& out, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Empty:  // written as null so that the text stays valid JSON
    case Value::Kind::Null: out += QStringLiteral("null"); break;
    case Value::Kind::Boolean:
    case Value::Kind::Number: out += value.Text(); break;
    case Value::Kind::Text:
    case Value::Kind::Date: out += u'"' + escaped(value.Text()) + u'"'; break;
    case Value::Kind::Dictionary: {
        const Dictionary& dict = value.AsDictionary();
        out += u'{';
        for (int i = 0; i < dict.Count(); ++i) {
            if (i > 0) out += u',';
            out += u'"' + escaped(dict.Keys().at(i)) + QStringLiteral("\":");
            serializeInto(out, dict.ItemAt(i));
        }
        out += u'}';
        break;
    }
    case Value::Kind::List: {
        out += u'[';
        bool first = true;
        for (const Value& element : value.AsList()) {
            if (!first) out += u',';
            first = false;
            serializeInto(out, element);
        }
        out += u']';
        break;
    }
    }
}

}  // namespace

const Value& Dictionary::Item(const QString& key) const {
    const auto it = index_.constFind(key);
    return it == index_.cend() ? theEmptyValue() : values_[size_t(*it)];
}

const Value& Dictionary::ItemAt(int i) const {
    return i >= 0 && i < Count() ? values_[size_t(i)] : theEmptyValue();
}

void Dictionary::Add(const QString& key, Value value) {
    if (Exists(key)) throw VbError::DuplicateKey();
    index_.insert(key, Count());
    keys_.append(key);
    values_.push_back(std::move(value));
}

void Dictionary::Set(const QString& key, Value value) {
    const auto it = index_.constFind(key);
    if (it == index_.cend()) Add(key, std::move(value));
    else values_[size_t(*it)] = std::move(value);
}

bool Dictionary::operator==(const Dictionary& other) const {
    return keys_ == other.keys_ && values_ == other.values_;
}

bool Value::ToBool() const {
    const bool* b = std::get_if<bool>(&data_);
    return b && *b;
}

double Value::ToNumber() const {
    const double* n = std::get_if<double>(&data_);
    return n ? *n : 0.0;
}

QDateTime Value::ToDate() const {
    const QDateTime* d = std::get_if<QDateTime>(&data_);
    return d ? *d : QDateTime();
}

QString Value::Text() const {
    switch (kind()) {
    case Kind::Text: return std::get<QString>(data_);
    case Kind::Number: return Vb::NumberText(std::get<double>(data_));
    case Kind::Boolean: return std::get<bool>(data_) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Date: {
        const QDateTime& d = std::get<QDateTime>(data_);
        const bool midnight = d.time() == QTime(0, 0);
        return d.toString(midnight ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default: return {};
    }
}

const Dictionary& Value::AsDictionary() const {
    static const Dictionary none;
    const Dictionary* d = std::get_if<Dictionary>(&data_);
    return d ? *d : none;
}

const List& Value::AsList() const {
    static const List none;
    const List* l = std::get_if<List>(&data_);
    return l ? *l : none;
}

const Value& Value::operator[](const QString& key) const { return AsDictionary().Item(key); }

const Value& Value::operator[](int position) const {
    const List& list = AsList();
    return position >= 1 && position <= int(list.size()) ? list[size_t(position - 1)] : theEmptyValue();
}

std::optional<Value> parse(const QString& text) {
    Reader reader(text);
    std::optional<Value> result = reader.ReadTop();
    lastParseErrors() = reader.Errors();
    return result;
}

QString ErrorText() { return lastParseErrors(); }

QString Serialize(const Value& value) {
    QString out;
    serializeInto(out, value);
    return out;
}

}  // namespace JSON
