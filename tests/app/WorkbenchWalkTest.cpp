// Every workbench icon and every menu entry of the shipped edition, chosen
// one after another on the demo shop as a user chooses them: each leads to
// a window whose caption names what its icon says, inside the main
// window's work area, or says in words what happened. Only the windows on
// the list of those still to come may be the placeholder; no bill type is
// missing and no statement reaches the screen.
#include "SmokeProcess.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The windows later versions bring: none now.
const QSet<int> kStillToCome = {};

// Icons whose window names the same thing in other words.
const QList<QPair<QString, QString>> kSameThing = {
    {"公司信息", "单位资料"},   {"操作员管理", "用户权限设置"}, {"用户设置", "用户权限设置"},
    {"口令设置", "修改密码"},   {"切换用户", "登录"},
    // The analyses open the report window on their part of the second catalogue.
    {"采购分析", "报表统计"},   {"销售分析", "报表统计"},       {"仓库分析", "报表统计"},
    {"往来分析", "报表统计"},
    // The equipment plans open it on their plan report, states brought up to date.
    {"维修计划", "报表统计"},   {"检验计划", "报表统计"},
};

struct Walked {
    QString kind, place, label, window, caption, message, heldMenus;
    int id = 0;
    QRect frame, area;
};

QRect rectOf(const QString& text) {
    const QStringList p = text.split(u',');
    return p.size() == 4 ? QRect(p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt()) : QRect();
}

QList<Walked> walk() {
    const TestProgramFolder program(TestProgramFolder::Contents::AsBuilt);
    EXPECT_TRUE(program.IsValid());
    QProcessEnvironment env;
    env.insert(QStringLiteral("OSTREL_SMOKE_SCREENSHOT"), program.Path(QStringLiteral("main.png")));
    env.insert(QStringLiteral("OSTREL_SMOKE_WALK"), QStringLiteral("1"));
    // The screen of a shop's usual laptop.
    QFile screen(program.Path(QStringLiteral("screen.json")));
    EXPECT_TRUE(screen.open(QIODevice::WriteOnly));
    screen.write(R"({"screens": [{"name": "shop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96,
                 "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.close();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen.fileName());
    const SmokeResult run = RunSmoke(program, env);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QList<Walked> out;
    for (const QString& line : run.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u'\t');
        if (f.size() != 10) continue;
        out.append({f[0], f[1], f[3], f[4], f[5], f[6], f[9], f[2].toInt(), rectOf(f[7]), rectOf(f[8])});
    }
    return out;
}

QSet<QChar> hanOf(const QString& text) {
    QSet<QChar> chars;
    for (QChar c : text)
        if (c.script() == QChar::Script_Han) chars.insert(c);
    return chars;
}

// The caption names the icon's thing: one holds the other, they share two
// characters ("销售开单", "销售出库单"), or the table says they are the same.
bool namesTheSame(const QString& label, const QString& caption) {
    if (caption.contains(label) || label.contains(caption)) return true;
    if ((hanOf(label) & hanOf(caption)).size() >= 2) return true;
    for (const auto& [icon, window] : kSameThing)
        if (label == icon && caption.contains(window)) return true;
    return false;
}

TEST(WorkbenchWalk, EveryIconAndMenuEntryLeadsWhereItSays) {
    const QList<Walked> walked = walk();
    int icons = 0, entries = 0;
    for (const Walked& w : walked) {
        const std::string where = (w.kind + u' ' + w.place + u' ' + w.label + u' ' + QString::number(w.id)).toStdString();
        (w.kind == QLatin1String("icon") ? icons : entries)++;
        EXPECT_FALSE(w.message.contains(QStringLiteral("没有设置，无法打开单据"))) << where << ": a bill type is missing";
        EXPECT_FALSE(w.message.contains(QRegularExpression(QStringLiteral("\\b(Select|Where|From)\\b"),
                                                           QRegularExpression::CaseInsensitiveOption)) ||
                     w.message.contains(QStringLiteral("数据库可能是旧版本")))
            << where << ": a statement on screen: " << w.message.toStdString();
        const bool placeholder = w.window == QLatin1String("frmPlaceholder") || w.window == QLatin1String("dlgPlaceholder");
        EXPECT_EQ(placeholder, kStillToCome.contains(w.id)) << where << " opened " << w.window.toStdString();
        if (w.kind == QLatin1String("icon")) EXPECT_NE(w.window, "none") << where << ": the icon does nothing";
        if (w.window == QLatin1String("message") || w.window == QLatin1String("none")) continue;
        // 类别维护 opens the category window on the list chosen last, named after that list.
        EXPECT_FALSE(w.caption.contains(QRegularExpression(QStringLiteral("注意|GridType|Code"))))
            << where << ": developer words in the caption " << w.caption.toStdString();
        if (w.id != 1246)
            EXPECT_TRUE(namesTheSame(w.label, w.caption)) << where << " opened a window called " << w.caption.toStdString();
        EXPECT_TRUE(w.area.contains(w.frame)) << where << " opened outside the work area";
        // Every button with a drop-down opens it on one click (its arrow, or the whole button).
        EXPECT_TRUE(w.heldMenus.isEmpty()) << where << ": opens a drop-down only when held down: "
                                           << w.heldMenus.toStdString();
    }
    EXPECT_GT(icons, 100);
    EXPECT_GT(entries, 20);
}

}  // namespace
