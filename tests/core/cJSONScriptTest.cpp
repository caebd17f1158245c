#include "core/VbError.h"
#include "core/cJSONScript.h"
#include "platform/ui/Prompt.h"

#include <gtest/gtest.h>

namespace {

// Every prompt a script shows must be one the test expects.
struct ScriptPrompts : Ui::PromptScript {
    ScriptPrompts() : Ui::PromptScript([](const QString& why) { ADD_FAILURE() << why.toStdString(); }) {}
};

int errorNumberOf(cJSONScript& script, const QString& text) {
    try {
        script.Eval(text);
    } catch (const VbError& e) {
        return e.Number();
    }
    return 0;
}

TEST(JsonScript, ExamplesGiveTheirOutput) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"['abc', null]", u"abcnull"},
        {u"[{'set':{'name':'n','value':'7'}},{'get':{'name':'n'}}]", u"7"},
        {u"[{'get':{'name':'x','default':'none'}}]", u"none"},
        {u"[{'if':{'value1':'10','value2':'9','type':'gt','true':'yes','false':'no'}}]", u"no"},
        {u"[{'if':{'value1':'Ab','value2':'aB','type':'EQ','true':'yes','false':'no'}}]", u"yes"},
        {u"[{'if':{'value1':'b','value2':'b','type':'gte','true':'yes','false':'no'}}]", u"yes"},
        {u"[{'if':{'value1':'a','value2':'b','type':'lte','true':'yes','false':'no'}}]", u"yes"},
        {u"[{'if':{'value1':'a','value2':'b','type':'lt','true':'yes','false':'no'}}]", u"yes"},
        {u"[{'if':{'value1':'a','value2':'b','type':'ne','true':'yes','false':'no'}}]", u"no"},
        {u"[{'switch':{'default':'?','case':'B','items':[{'case':'a','return':'1'},{'case':'b','return':'2'}]}}]", u"2"},
        {u"[{'switch':{'default':'?','case':'c','items':[{'case':'a','return':'1'}]}}]", u"?"},
        {u"[{'switch':{'default':'?','case':'b','items':[{'case':'B','return':'x'},{'case':'b','return':'y'}]}}]", u"x"},
        {u"[{'price':{'a':'1','b':'2'}}]", u"<%PRICE(1,2)%>"},
        {u"[{'return':'x','Tag':'y'}]", u"x<%TAG(y)%>"},
        {u"[{'Unit':{'n':1.5,'ok':true}}]", u"<%UNIT(1.5,true)%>"},
        {u"[{'list':['a']}]", u"<%LIST()%>"},
        {u"[{'if':{'value1':1.5,'value2':'1.5','type':'eq','true':['a',{'return':'b'}],'false':'no'}}]", u"ab"},
        {u"[]", u""},
        {u"{}", u""},
        {u"[[\"x\", null, true]]", u"xnulltrue"},
    };
    for (const auto& [text, output] : cases) {
        ScriptPrompts prompts;
        cJSONScript script;
        EXPECT_EQ(script.Eval(QString::fromUtf16(text)), QString::fromUtf16(output)) << QString::fromUtf16(text).toStdString();
    }
}

TEST(JsonScript, AlertAndInputGoThroughThePrompts) {
    ScriptPrompts prompts;
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenText(QStringLiteral("张三")).Then(Ui::Reply::Cancel());
    cJSONScript script;
    EXPECT_EQ(script.Eval(QStringLiteral("[{'alert':{'message':'Hello','title':'Info'}},{'ALERT':{'message':'again'}}]")), "");
    EXPECT_EQ(script.Eval(QStringLiteral("[{'Input':{'prompt':'Name?','title':'T','default':'d'}},'|',"
                                         "{'input':{'prompt':'Again?'}}]")),
              QString::fromUtf16(u"张三|"));
    ASSERT_EQ(prompts.Asked().size(), 4u);
    EXPECT_EQ(prompts.Asked()[0].kind, Ui::PromptKind::Message);
    EXPECT_EQ(prompts.Asked()[0].text, "Hello");
    EXPECT_EQ(prompts.Asked()[0].title, "Info");
    EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Information);
    EXPECT_EQ(prompts.Asked()[2].kind, Ui::PromptKind::Input);
    EXPECT_EQ(prompts.Asked()[2].text, "Name?");
    EXPECT_EQ(prompts.Asked()[2].title, "T");
    EXPECT_EQ(prompts.Asked()[2].defaultText, "d");
}

TEST(JsonScript, SwitchEvaluatesItsDefaultEvenWhenAnItemMatches) {
    ScriptPrompts prompts;
    prompts.ThenText(QStringLiteral("typed"));
    cJSONScript script;
    EXPECT_EQ(script.Eval(QStringLiteral("[{'switch':{'default':{'input':{'prompt':'p'}},'case':'a',"
                                         "'items':[{'case':'A','return':'hit'}]}}]")),
              "hit");
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST(JsonScript, VariablesLiveAsLongAsTheInterpreter) {
    ScriptPrompts prompts;
    cJSONScript script;
    script.Eval(QStringLiteral("[{'set':{'name':'v','value':'1'}},{'set':{'name':'v','value':'2'}}]"));
    EXPECT_EQ(script.Eval(QStringLiteral("[{'get':{'name':'v'}}]")), "2");
    script.Eval(QStringLiteral("[{'set':{'name':'e','value':''}}]"));
    EXPECT_EQ(script.Eval(QStringLiteral("[{'get':{'name':'e','default':'dft'}}]")), "dft");
    EXPECT_EQ(cJSONScript().Eval(QStringLiteral("[{'get':{'name':'v'}}]")), "");
}

TEST(JsonScript, TextThatDoesNotReadShowsTheParserError) {
    for (const char* text : {"", "abc", "[1"}) {
        ScriptPrompts prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        cJSONScript script;
        EXPECT_EQ(script.Eval(QString::fromLatin1(text)), "");
        ASSERT_EQ(prompts.Asked().size(), 1u);
        EXPECT_EQ(prompts.Asked()[0].title, "Parser Error");
        EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Warning);
        if (QByteArray(text) != "[1") {
            EXPECT_EQ(prompts.Asked()[0].text, "Invalid JSON");
        }
    }
}

TEST(JsonScript, BrokenRulesEndTheRunWithAnError) {
    ScriptPrompts prompts;
    cJSONScript script;
    EXPECT_EQ(errorNumberOf(script, QStringLiteral("[1]")), VbErr::ObjectRequired);
    EXPECT_EQ(errorNumberOf(script, QStringLiteral("[true]")), VbErr::ObjectRequired);
    EXPECT_EQ(errorNumberOf(script, QStringLiteral("{'a':'b'}")), VbErr::TypeMismatch);
    EXPECT_EQ(errorNumberOf(script, QStringLiteral("[{'x':1}]")), VbErr::ObjectRequired);
    EXPECT_EQ(errorNumberOf(script, QStringLiteral("[{'alert':'text'}]")), VbErr::ObjectRequired);
    EXPECT_EQ(errorNumberOf(script, QStringLiteral("[{'switch':{'default':'d'}}]")), VbErr::ObjectRequired);
    EXPECT_EQ(errorNumberOf(script, QStringLiteral("[{'return':{'a':'b'}}]")), VbErr::TypeMismatch);
    EXPECT_EQ(errorNumberOf(script, QStringLiteral("[{'tag':{'a':{'b':'c'}}}]")), VbErr::TypeMismatch);
    EXPECT_EQ(errorNumberOf(script, QStringLiteral("[{'tag':{'a':null}}]")), VbErr::TypeMismatch);
    // Variables set before the failure stay set.
    EXPECT_EQ(errorNumberOf(script, QStringLiteral("[{'set':{'name':'k','value':'kept'}},7]")), VbErr::ObjectRequired);
    EXPECT_EQ(script.Eval(QStringLiteral("[{'get':{'name':'k'}}]")), "kept");
}

QString nestedIfs(int levels) {
    QString script = QStringLiteral("'core'");
    for (int i = levels; i >= 1; --i)
        script = QStringLiteral("{'if':{'value1':'a','value2':'a','type':'eq','true':['L%1,',%2]}}").arg(i).arg(script);
    return u'[' + script + u']';
}

TEST(JsonScript, DeepNestingYieldsTheMessageAndKeepsTheOuterOutput) {
    ScriptPrompts prompts;
    cJSONScript script;
    const QString out = script.Eval(nestedIfs(50));
    EXPECT_TRUE(out.startsWith(QStringLiteral("L1,L2,L3,"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("ERROR: Nesting level exceeded."))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("core")));
    EXPECT_FALSE(out.contains(QStringLiteral("L50")));

    // The count of evaluations is back to zero after a run, even a failed one.
    EXPECT_EQ(errorNumberOf(script, QStringLiteral("[{'if':{'value1':'a','value2':'a','type':'eq','true':[{'x':1}]}}]")),
              VbErr::ObjectRequired);
    EXPECT_EQ(script.Eval(nestedIfs(10)), "L1,L2,L3,L4,L5,L6,L7,L8,L9,L10,core");
}

}  // namespace
