#include "core/cJSONScript.h"

#include "core/VbError.h"
#include "core/cStringBuilder.h"
#include "platform/ui/Prompt.h"

namespace {

using ScriptKind = JSON::Value::Kind;

const JSON::Dictionary& scriptObjectArg(const JSON::Value& argument) {
    if (!argument.IsDictionary()) throw VbError::ObjectRequired();
    return argument.AsDictionary();
}

// A value used as text where only plain values may stand.
QString scriptPlainText(const JSON::Value& value) {
    switch (value.kind()) {
    case ScriptKind::Text:
    case ScriptKind::Number:
    case ScriptKind::Boolean:
    case ScriptKind::Date:
    case ScriptKind::Empty: return value.Text();
    default: throw VbError::TypeMismatch();
    }
}

// Keeps the count of evaluations under way, however an evaluation ends.
class ScriptNestingGuard {
public:
    explicit ScriptNestingGuard(int& counter) : counter_(counter) { ++counter_; }
    ~ScriptNestingGuard() { --counter_; }
    ScriptNestingGuard(const ScriptNestingGuard&) = delete;
    ScriptNestingGuard& operator=(const ScriptNestingGuard&) = delete;

private:
    int& counter_;
};

}  // namespace

QString cJSONScript::Eval(const QString& sJSON) {
    const std::optional<JSON::Value> script = JSON::parse(sJSON);
    const QString errors = JSON::ErrorText();
    if (!errors.isEmpty() || !script) {
        Ui::MsgBox(errors, Ui::Buttons::Ok, Ui::Icon::Warning, QStringLiteral("Parser Error"));
        return {};
    }
    if (script->IsDictionary()) {
        if (script->AsDictionary().Count() > 0) throw VbError::TypeMismatch();
        return {};
    }
    cStringBuilder output;
    for (const JSON::Value& element : script->AsList()) {
        switch (element.kind()) {
        case ScriptKind::Null: output.Append(QStringLiteral("null")); break;
        case ScriptKind::Text:
        case ScriptKind::Date: output.Append(element.Text()); break;
        case ScriptKind::Number:
        case ScriptKind::Boolean: throw VbError::ObjectRequired();
        default: output.Append(ExecCommand(element));
        }
    }
    return output.toString();
}

QString cJSONScript::ExecCommand(const JSON::Value& obj) {
    if (nesting_ >= MaxNesting) return QStringLiteral("ERROR: Nesting level exceeded.");
    ScriptNestingGuard guard(nesting_);
    switch (obj.kind()) {
    case ScriptKind::Null: return QStringLiteral("null");
    case ScriptKind::List: {
        cStringBuilder output;
        for (const JSON::Value& element : obj.AsList()) output.Append(ExecCommand(element));
        return output.toString();
    }
    case ScriptKind::Dictionary: return runCommands(obj.AsDictionary());
    default: return obj.Text();
    }
}

QString cJSONScript::runCommands(const JSON::Dictionary& commands) {
    cStringBuilder output;
    for (int i = 0; i < commands.Count(); ++i) {
        const JSON::Value& argument = commands.ItemAt(i);
        const ScriptKind kind = argument.kind();
        if (kind == ScriptKind::Number || kind == ScriptKind::Boolean || kind == ScriptKind::Null) throw VbError::ObjectRequired();
        output.Append(runCommand(commands.Keys().at(i).toLower(), argument));
    }
    return output.toString();
}

QString cJSONScript::runCommand(const QString& word, const JSON::Value& argument) {
    if (word == u"alert") {
        const JSON::Dictionary& arg = scriptObjectArg(argument);
        const QString message = ExecCommand(arg.Item(QStringLiteral("message")));
        const QString title = ExecCommand(arg.Item(QStringLiteral("title")));
        Ui::MsgBox(message, Ui::Buttons::Ok, Ui::Icon::Information, title);
        return {};
    }
    if (word == u"input") {
        const JSON::Dictionary& arg = scriptObjectArg(argument);
        const QString prompt = ExecCommand(arg.Item(QStringLiteral("prompt")));
        const QString title = ExecCommand(arg.Item(QStringLiteral("title")));
        const QString defaultText = ExecCommand(arg.Item(QStringLiteral("default")));
        return Ui::InputBox(prompt, title, defaultText).value_or(QString());
    }
    if (word == u"switch") return runSwitch(scriptObjectArg(argument));
    if (word == u"set") {
        const JSON::Dictionary& arg = scriptObjectArg(argument);
        const QString value = ExecCommand(arg.Item(QStringLiteral("value")));
        variables_.insert(ExecCommand(arg.Item(QStringLiteral("name"))), value);
        return {};
    }
    if (word == u"get") {
        const JSON::Dictionary& arg = scriptObjectArg(argument);
        const QString name = ExecCommand(arg.Item(QStringLiteral("name")));
        const QString value = ExecCommand(JSON::Value(variables_.value(name)));
        return value.isEmpty() ? ExecCommand(arg.Item(QStringLiteral("default"))) : value;
    }
    if (word == u"if") return runIf(scriptObjectArg(argument));
    if (word == u"return") return scriptPlainText(argument);

    // Any other word is left in the output as a placeholder for its caller.
    QString arguments;
    if (argument.IsText()) {
        arguments = argument.Text();
    } else if (argument.IsDictionary()) {
        const JSON::Dictionary& arg = argument.AsDictionary();
        QStringList texts;
        for (int i = 0; i < arg.Count(); ++i) texts << scriptPlainText(arg.ItemAt(i));
        arguments = texts.join(u',');
    }
    return QStringLiteral("<%") + word.toUpper() + u'(' + arguments + QStringLiteral(")%>");
}

QString cJSONScript::runSwitch(const JSON::Dictionary& arg) {
    QString result = ExecCommand(arg.Item(QStringLiteral("default")));
    const QString wanted = ExecCommand(arg.Item(QStringLiteral("case"))).toLower();
    const JSON::Value& items = arg.Item(QStringLiteral("items"));
    if (!items.IsList()) throw VbError::ObjectRequired();
    for (const JSON::Value& item : items.AsList()) {
        const JSON::Dictionary& entry = scriptObjectArg(item);
        if (scriptPlainText(entry.Item(QStringLiteral("case"))).toLower() == wanted)
            return ExecCommand(entry.Item(QStringLiteral("return")));
    }
    return result;
}

QString cJSONScript::runIf(const JSON::Dictionary& arg) {
    const QString value1 = ExecCommand(arg.Item(QStringLiteral("value1")));
    const QString value2 = ExecCommand(arg.Item(QStringLiteral("value2")));
    const QString type = scriptPlainText(arg.Item(QStringLiteral("type"))).toLower();
    const int order = QString::compare(value1, value2, Qt::CaseSensitive);
    bool holds = false;
    if (type == u"eq") holds = QString::compare(value1, value2, Qt::CaseInsensitive) == 0;
    else if (type == u"gt") holds = order > 0;
    else if (type == u"lt") holds = order < 0;
    else if (type == u"gte") holds = order >= 0;
    else if (type == u"lte") holds = order <= 0;
    return ExecCommand(arg.Item(holds ? QStringLiteral("true") : QStringLiteral("false")));
}
