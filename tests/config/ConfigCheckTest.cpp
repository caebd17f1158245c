// The shipped system database, template set and demo shop agree with the
// code on both engines: every reference between them, and between their
// rows, holds, but for the ones listed with their reason; and each dangling
// reference of the past, put back into a copy, fails the check by name.
#include "ConfigCheck.h"

#include "WiredDemoShop.h"
#include "rptwindow/ReportDispatch.h"
#include "rptwindow/ReportOptions.h"

#include "platform/db/DbLink.h"

#include <QSet>

namespace {

// What the check names on the shipped rows and why it stands: part of the
// line, and the reason.
const QMap<QString, QString> kKnown = {
    // The date condition of these grouped queries goes inside the query,
    // which returns no date column: told, for the report conditions' rework.
    {QStringLiteral("AnlyList 23 "), QStringLiteral("grouped sales ranking, dated inside its query")},
    {QStringLiteral("AnlyList 61 "), QStringLiteral("grouped customer sales, dated inside its query")},
    {QStringLiteral("AnlyList 74 "), QStringLiteral("grouped business report, dated inside its query")},
    {QStringLiteral("AnlyList 315 "), QStringLiteral("grouped purchase and sales report, dated inside its query")},
    {QStringLiteral("AnlyListEx 101 "), QStringLiteral("grouped supplier purchases, dated inside its query")},
    {QStringLiteral("AnlyListEx 201 "), QStringLiteral("grouped customer sales, dated inside its query")},
    // Lists that print nothing of their own: told.
    {QStringLiteral("DBTblList 122 "), QStringLiteral("常用摘要, a list of phrases")},
    {QStringLiteral("DBTblList 2112 "), QStringLiteral("客户联系人, printed with its customer")},
    {QStringLiteral("DBTblList 4139 "), QStringLiteral("期初余额, printed from its report")},
    {QStringLiteral("DBTblList 8164 "), QStringLiteral("审批流程, a setting")},
    // The equipment edition's records, whose grids and templates come with it.
    {QStringLiteral("DBTblList 600"), QStringLiteral("the equipment edition")},
    {QStringLiteral("DBTblList 602"), QStringLiteral("the equipment edition")},
};

// The windows of the edition modules still to come, with the reason.
const QMap<QString, QString> kToCome = {
};

// Report kinds the code serves for edition modules still to come (contracts,
// equipment, the planning bills): their catalogue rows come with them.
const QSet<int> kKindsToCome = {218,  1603, 1604, 2073, 2074, 2146, 2147, 2150, 2156, 4140, 4141, 4142, 4143, 4144,
                                4145, 4146, 4172, 4173, 5026, 5029, 5035, 5074, 5117, 5119, 5313, 6097, 6122};

bool DifferentBoxes(int kind) {
    const ReportOptions::Boxes b = ReportOptions::BoxesFor(kind), plain;
    return b.unitHB != plain.unitHB || b.qmShowZero != plain.qmShowZero || b.showSizeColor != plain.showSizeColor ||
           b.notShowDel != plain.notShowDel || b.showUnExec != plain.showUnExec || b.showZero != plain.showZero ||
           b.hideBF != plain.hideBF || b.totals != plain.totals || b.monthToDate != plain.monthToDate ||
           b.paged != plain.paged;
}

class ConfigCheckTest : public WiredDemoShop {
protected:
    // Every check's findings, less the known ones.
    static QStringList Dangling() {
        // The workbench's captions are the lists' names; a menu entry's carries its key and dots.
        const QList<ConfigCheck::Command> icons = ConfigCheck::WorkbenchCommands();
        const QList<ConfigCheck::Command> commands = icons + ConfigCheck::MenuCommands();
        QStringList found = ConfigCheck::PlaceholderWindows(commands, kToCome) + ConfigCheck::MissingReports(commands) +
                            ConfigCheck::UnservedPopupEntries(commands) +
                            ConfigCheck::MissingTypeLists(icons) +
                            ConfigCheck::MissingKinds(QStringLiteral("the report options"),
                                                      [](int kind) { return DifferentBoxes(kind) && !kKindsToCome.contains(kind); }) +
                            ConfigCheck::MissingKinds(QStringLiteral("the computed reports' dispatch"), [](int kind) {
                                return ReportDispatch::Find(kind) != nullptr && !kKindsToCome.contains(kind);
                            }) +
                            ConfigCheck::CatalogueRowsWithoutTheirParts() + ConfigCheck::StoredReportsWithoutTheirColumns() +
                            ConfigCheck::GridsOfOtherTables() +
                            ConfigCheck::LayoutsWithoutTemplates();
        found.removeIf([](const QString& line) {
            for (auto it = kKnown.cbegin(); it != kKnown.cend(); ++it)
                if (line.contains(it.key())) return true;
            return false;
        });
        return found;
    }
};

TEST_P(ConfigCheckTest, TheShippedRowsAndTheCodeAgree) {
    const QStringList dangling = Dangling();
    EXPECT_TRUE(dangling.isEmpty()) << dangling.join(u'\n').toStdString();
}

TEST_P(ConfigCheckTest, EachDanglingReferenceOfThePastFailsTheCheck) {
    const struct {
        const char* what;
        bool systemDb;
        const char* sql;
        const char* named;
    } past[] = {
        {"the option boxes read by report id: the catalogue numbers its kinds by id", true,
         "Update AnlyList Set GridType=ID Where GridType In (73,74)", "the report options names the report kind 73"},
        {"1418 opens report 74, which the catalogue lacks", true, "Delete From AnlyList Where ID=74",
         "command 1418 经营报表 opens report 74 of AnlyList"},
        {"the customer form's grid type 2101 is the publisher list", true,
         "Update GridList Set tblName='Pub_Publisher' Where GridType=2101", "DBTblList 2101 客户资料 (Pub_Customer) shows the grid 2101"},
        {"the warehouses' category list is 41K", false, "Update Pub_TypeList Set ID=41 Where ID=71",
         "opens the category list 71K, which is not there"},
        {"layout 210101 without templates", true, "Update DBTblList Set ParentID=0 Where ID=210101",
         "DBTblList 210101 学校客户资料 has no default print templates"},
        {"report 519 dates by a column its query lacks", true, "Update AnlyList Set DateCode='BillDate' Where ID=519",
         "AnlyList 519 操作员上线统计 dates by BillDate"},
        {"the purchases list's bills without their type, which its double-click opens them by", true,
         "Update AnlyList Set SqlQuery='Select BillCode, BillDate, Vender, CLCode, CLName, Unit, Amount, CJPrice, SumP, CKName, "
         "BillMan From v_cjStock Where OrderType In (31,36)' Where ID=11",
         "AnlyList 11 进货明细表 lists bills without the bill's number and type"},
        {"a condition field of the sales list its query has no column for", true,
         "Update GridDisp Set [Key]='CustomerName' Where GridType=1121 And [Key]='Customer'",
         "AnlyList 21 销售明细表 offers the condition field CustomerName"},
    };
    for (const auto& p : past) {
        DbLink& db = p.systemDb ? *gDbSys : *gDbAdo;
        ASSERT_TRUE(db.ExecuteSql(QString::fromUtf8(p.sql))) << p.what << ": " << db.LastErrorText().toStdString();
    }
    const QString found = Dangling().join(u'\n');
    for (const auto& p : past) EXPECT_TRUE(found.contains(QString::fromUtf8(p.named))) << p.what << "\nthe check named:\n" << found.toStdString();
}

OSTREL_ON_EVERY_ENGINE(ConfigCheckTest);

}  // namespace
