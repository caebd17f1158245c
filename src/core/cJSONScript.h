#pragma once
// A small interpreter of scripts written as JSON: a list of command objects
// whose output texts are joined. Commands show messages, ask for texts, keep
// variables, choose and compare; their arguments are evaluated in turn, so
// commands nest. Variables live as long as the interpreter.
#include "core/JSON.h"

#include <QHash>
#include <QString>

class cJSONScript {
public:
    // The output of the whole script; a text that does not read cleanly is
    // shown in a "Parser Error" message and gives the empty text. A script
    // that breaks its own rules (a number where a command must stand, an
    // argument that is not an object) raises a VbError to the caller.
    QString Eval(const QString& sJSON);
    // The text one value evaluates to.
    QString ExecCommand(const JSON::Value& obj);

    // How many evaluations may be under way at once.
    static constexpr int MaxNesting = 41;

private:
    QString runCommands(const JSON::Dictionary& commands);
    QString runCommand(const QString& word, const JSON::Value& argument);
    QString runSwitch(const JSON::Dictionary& arg);
    QString runIf(const JSON::Dictionary& arg);

    QHash<QString, QString> variables_;
    int nesting_ = 0;
};
