/*
 * Compares the rows that configure menus, reports, grids and print layouts with what the program
 * and the databases really offer, and returns one readable line for each mismatch, so an empty
 * list means none was found. WorkbenchCommands and MenuCommands come first: they run commands
 * through the dispatcher and record the windows asked for, and the checks that take a command list
 * work on those recorded requests. The remaining checks read the tables directly. Both global
 * connections must be open, gDbSys for the configuration and gDbAdo for the account set, and the
 * parts that build menus or open windows need a running QApplication.
 */
#include "ConfigCheck.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "platform/commandbars/CommandBars.h"
#include "recordlist/ListMenus.h"
#include "recordlist/RecordListWindows.h"
#include "recordlist/dlgCustomer.h"
#include "rptwindow/ReportSql.h"
#include "shell/MainMenus.h"
#include "shell/TypedRequests.h"
#include "shell/mdlNavCommands.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <stdexcept>

namespace ConfigCheck {
namespace {

// Every row of the statement on the database, handed to the visitor.
void eachRow(DbLink& db, const QString& sql, const std::function<void(Recordset&)>& visit) {
    const RecordsetPtr rows = db.OpenRecordset(sql);
    // A failed query must not look like an empty table, since a check that visits no rows reports
    // nothing and would pass.
    if (!rows) throw std::runtime_error(("the check's own query failed: " + sql + ": " + db.LastErrorText()).toStdString());
    // The visitor gets the one recordset standing at its current row. It must copy what it wants
    // to keep and leave the moving to this loop.
    for (; !rows->IsEOF(); rows->MoveNext()) visit(*rows);
}

// Table and condition go into the statement as they are, so the caller quotes the values, as with
// Sql::Text or Sql::Num.
bool exists(DbLink& db, const QString& table, const QString& where) {
    return db.Scalar(QStringLiteral("Select Count(*) From ") + table + QStringLiteral(" Where ") + where, 0).toInt() > 0;
}

// A null field reads as an empty string and one of blanks is trimmed to it, so the checks need
// only isEmpty. In number, a null or a text that is no number becomes 0, which the callers treat
// as not set.
QString text(const Recordset& row, const char* field) { return row.ValueOr(QString::fromLatin1(field)).toString().trimmed(); }
int number(const Recordset& row, const char* field) { return row.ValueOr(QString::fromLatin1(field)).toInt(); }

QString commandText(const Command& c) { return QStringLiteral("command %1 %2").arg(c.id).arg(c.caption); }

// These names are pasted into SQL as table names, and MissingReports also uses the list to decide
// which catalogue a request may name.
const QStringList kCatalogues = {QStringLiteral("AnlyList"), QStringLiteral("AnlyListEx")};

// Each command run through the dispatcher with the windows it asks for recorded.
void runEach(QList<Command>& commands) {
    // A command that only tells the user something (no shared folder set, an
    // approval waiting) asks for no window: its message is not what is checked.
    const Ui::PromptScript messages([](const QString&) {});
    for (Command& c : commands) {
        // The recorder lives for one pass of the loop, so a request is filed under the command
        // that made it and not under the next one.
        const mdlNav::WindowOpenerScope recorded([&c](const mdlNav::WindowRequest& r) { c.requests << r; });
        mdlNav::WinCmdMsg(c.id, QString(), QString());
    }
}

// Walks a bar depth first. A control that has a bar of its own is only descended into, even when
// its id is served. Of the others, those the dispatcher serves are taken once; since seen is
// shared over the bars, a command found in several menus keeps the caption of its first place.
void collect(const Bars::CommandBar& bar, const QList<int>& served, QSet<int>& seen, QList<Command>& commands) {
    for (int i = 0; i < bar.Count(); ++i) {
        const Bars::Control* control = bar.At(i);
        if (control->Bar()) collect(*control->Bar(), served, seen, commands);
        else if (served.contains(control->Id()) && !seen.contains(control->Id())) {
            seen << control->Id();
            commands << Command{control->Id(), control->Caption(), {}};
        }
    }
}

}  // namespace

// A key such as "123K" stands for command 123, and rows with a key of another form are passed
// over. The two tables share seen, so a command listed in both is run once, under the name read
// first.
QList<Command> WorkbenchCommands() {
    QList<Command> commands;
    QSet<int> seen;
    static const QRegularExpression key(QStringLiteral("^(\\d+)K$"));
    for (const char* table : {"ListViewPos", "ListRelViewPos"})
        eachRow(*gDbSys, QStringLiteral("Select [Key], Name From ") + QString::fromLatin1(table), [&](Recordset& row) {
            const QRegularExpressionMatch m = key.match(text(row, "Key"));
            if (m.hasMatch() && !seen.contains(m.captured(1).toInt())) {
                seen << m.captured(1).toInt();
                commands << Command{m.captured(1).toInt(), text(row, "Name"), {}};
            }
        });
    // The commands run only when the list is complete: the recorder holds a reference to an
    // element, which a growing list could move.
    runEach(commands);
    return commands;
}

// Builds the real main bars on a widget that is never shown. The host is declared before the bars
// that point to it, so it is destroyed after them.
QList<Command> MenuCommands() {
    QWidget host;
    Bars::CommandBars bars(&host);
    mdlMainMenus::BuildMainBars(bars);
    // An entry whose id the dispatcher does not know is left out here, not reported.
    const QList<int> served = mdlNav::CommandIds();
    QSet<int> seen;
    QList<Command> commands;
    for (int b = 0; b < bars.BarCount(); ++b) collect(*bars.Bar(b), served, seen, commands);
    runEach(commands);
    return commands;
}

// Only the keys of toCome matter here: a window named there may still open its placeholder. A
// command that asks for two such windows gives two lines.
QStringList PlaceholderWindows(const QList<Command>& commands, const QMap<QString, QString>& toCome) {
    QStringList dangling;
    for (const Command& c : commands)
        for (const mdlNav::WindowRequest& r : c.requests)
            if (!mdlNav::HasWindowOpener(r) && !toCome.contains(r.window))
                dangling << commandText(c) + QStringLiteral(" opens the placeholder for ") + r.window;
    return dangling;
}

QStringList MissingReports(const QList<Command>& commands) {
    QStringList dangling;
    for (const Command& c : commands)
        for (const mdlNav::WindowRequest& r : c.requests) {
            // An id of 0 means that the request names no report, and it is then skipped below.
            int id = 0;
            QString catalogue = QStringLiteral("AnlyList");
            if (r.window == QLatin1String("frmReport")) {
                // This request carries its own catalogue, while a ShowReport request holds just an
                // id and is looked up in AnlyList.
                const mdlNav::ReportWindowRequest report = mdlNav::ReportWindowRequest::Read(r);
                id = report.report;
                catalogue = report.catalogue;
            } else if (r.window == QLatin1String("ShowReport")) {
                id = r.Arg(QStringLiteral("ShowReport"), 0).toInt();
            }
            // The catalogue name is compared with the known ones first. As the test stops there
            // for an unknown name, that name never becomes a table in the SQL, and the report
            // counts as missing.
            if (id > 0 && (!kCatalogues.contains(catalogue) || !exists(*gDbSys, catalogue, QStringLiteral("ID=") + Sql::Num(id))))
                dangling << commandText(c) + QStringLiteral(" opens report %1 of %2, which is not there").arg(id).arg(catalogue);
        }
    return dangling;
}

// Opens the list windows for real and asks each whether it serves the entries of its own menus.
// Only requests for dlgCustomer that are not modal are tried, and the prompts raised meanwhile are
// answered by the script.
QStringList UnservedPopupEntries(const QList<Command>& commands) {
    QStringList dangling;
    const Ui::PromptScript messages([](const QString&) {});
    QSet<QString> seen;
    for (const Command& c : commands)
        for (const mdlNav::WindowRequest& r : c.requests) {
            if (r.window != QLatin1String("dlgCustomer") || r.modal) continue;
            // QPointer turns null when the window is deleted, so list cannot be left dangling by
            // the close below.
            const QPointer<dlgCustomer> list = RecordListWindows::Open(r);
            if (!list) continue;
            // Every pane's menu as the window offers it, the entries shown only in some states with them.
            ListMenus::MenuState state = ListMenus::StateOf(*list, gSoftID);
            state.filePathAfterFirst = state.tabSettingsBuilt = true;
            // A std::function, because the lambda calls itself for submenus and an auto variable
            // could not be named in its own initializer. An entry with children is only the way to
            // them and is not checked itself.
            std::function<void(const std::vector<ListMenus::Item>&)> check = [&](const std::vector<ListMenus::Item>& items) {
                for (const ListMenus::Item& item : items) {
                    if (!item.children.empty()) check(item.children);
                    else if (!list->Serves(item.id) && !seen.contains(list->windowTitle() + QString::number(item.id))) {
                        // The key joins window title and entry id, so a window opened by several
                        // commands, or an entry found in several of its menus, is reported once,
                        // under the first command.
                        seen << list->windowTitle() + QString::number(item.id);
                        dangling << commandText(c) + QStringLiteral(" opens %1, whose pop-up menu offers %2 (%3), which the window has no action for")
                                                         .arg(list->windowTitle(), item.caption)
                                                         .arg(item.id);
                    }
                }
            };
            // The kinds are listed by hand; a new kind of menu is checked only once it is added
            // here.
            for (int kind : {ListMenus::GroupTree, ListMenus::ListGrid, ListMenus::PropGrid, ListMenus::PickerGrid,
                             ListMenus::TabStrip, ListMenus::AttachList, ListMenus::NavTree, ListMenus::ChildGrid,
                             ListMenus::PictureGrid})
                check(ListMenus::Items(kind, state));
            list->close();
            // A window that deletes itself on closing does so through a posted event, and no event
            // loop runs here to deliver it. Sending these events now removes the window before the
            // next request opens another.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    return dangling;
}

// Unlike the report catalogues, the category lists are looked up in the account set, through
// gDbAdo.
QStringList MissingTypeLists(const QList<Command>& commands) {
    QStringList dangling;
    static const QRegularExpression byId(QStringLiteral("^(\\d+)K$"));
    for (const Command& c : commands)
        for (const mdlNav::WindowRequest& r : c.requests) {
            if (r.window != QLatin1String("dlgTypeSet") || !r.Has(QStringLiteral("Init"))) continue;
            const QString key = r.Arg(QStringLiteral("Init"), 0).toString();
            if (key.isEmpty()) continue;  // the list of a field, looked up by the window
            const QRegularExpressionMatch m = byId.match(key);
            // A key like "12K" is looked up as ID=12, any other as a code. The captured part is
            // digits only and needs no quoting; the code is quoted.
            const QString where = m.hasMatch() ? QStringLiteral("ID=") + m.captured(1) : QStringLiteral("Code=") + Sql::Text(key);
            if (!exists(*gDbAdo, QStringLiteral("Pub_TypeList"), where))
                dangling << commandText(c) + QStringLiteral(" opens the category list %1, which is not there").arg(key);
        }
    return dangling;
}

// The predicate says whether the caller knows a kind, and who begins the message. It can only be
// asked, not listed, so each number in the range is tried. A kind counts as shipped when either
// catalogue has a row for it; kinds shipped but not named are not reported.
QStringList MissingKinds(const QString& who, const std::function<bool(int)>& named) {
    QSet<int> shipped;
    for (const QString& catalogue : kCatalogues)
        eachRow(*gDbSys, QStringLiteral("Select Distinct GridType From ") + catalogue,
                [&](Recordset& row) { shipped << number(row, "GridType"); });
    QStringList dangling;
    // The catalogue's kinds are grid types, below 10000.
    for (int kind = 1; kind < 10000; ++kind)
        if (named(kind) && !shipped.contains(kind))
            dangling << who + QStringLiteral(" names the report kind %1, which no catalogue row has").arg(kind);
    return dangling;
}

// Two things are checked per row: that its grid has columns, and that its query returns the fields
// it is dated by. The first is done before the early return, so it also covers computed reports
// and rows without a query.
QStringList CatalogueRowsWithoutTheirParts() {
    QStringList dangling;
    for (const QString& catalogue : kCatalogues)
        eachRow(*gDbSys, QStringLiteral("Select ID, Name, GridType, BuildType, SqlQuery, DateCode From ") + catalogue +
                             QStringLiteral(" Where GridType>0"),
                [&](Recordset& row) {
                    const QString what = QStringLiteral("%1 %2 %3").arg(catalogue, text(row, "ID"), text(row, "Name"));
                    if (!exists(*gDbSys, QStringLiteral("GridDisp"), QStringLiteral("GridType=") + text(row, "GridType")))
                        dangling << what + QStringLiteral(" shows the grid %1, which has no columns").arg(text(row, "GridType"));
                    // A computed report's query feeds its analysis, whose result holds the dates.
                    const QString sql = text(row, "SqlQuery");
                    if (sql.isEmpty() || number(row, "BuildType") == 1 || text(row, "DateCode").isEmpty()) return;
                    // The stored query runs unchanged on the account set, so a statement the
                    // engine refuses shows up here with its error text.
                    const RecordsetPtr result = gDbAdo->OpenReadOnly(sql);
                    if (!result) {
                        dangling << what + QStringLiteral(" fails: ") + gDbAdo->LastErrorText();
                        return;
                    }
                    for (const QString& part : text(row, "DateCode").split(u',', Qt::SkipEmptyParts)) {
                        // DateCode may qualify its fields, while the result has bare names.
                        // "a.BillDate, PayDate" is split at the comma and cut after the last dot,
                        // giving BillDate and PayDate.
                        const QString column = part.section(u'.', -1).trimmed();
                        if (!result->HasField(column))
                            dangling << what + QStringLiteral(" dates by %1, which its query does not return").arg(column);
                    }
                });
    return dangling;
}

// Two checks on each stored query: that it accepts every condition field its grid offers, and that
// a list of bills returns what is needed to open one. The second needs the query to run as stored,
// the first runs it once per field.
QStringList StoredReportsWithoutTheirColumns() {
    QStringList dangling;
    // An ungrouped query over the bills, their lines or their money lists rows of bills.
    static const QRegularExpression bills(
        QStringLiteral("\\bfrom\\s+(jxc_iockcjb|jxc_iock|jxc_sfb|v_cjio|v_cjkc|v_cjstock|v_cjsale)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& catalogue : kCatalogues)
        eachRow(*gDbSys, QStringLiteral("Select ID, Name, GridType, BuildType, SqlQuery From ") + catalogue +
                             QStringLiteral(" Where GridType>0 And BuildType<>1"),
                [&](Recordset& row) {
                    const QString sql = text(row, "SqlQuery");
                    if (sql.isEmpty()) return;
                    const QString what = QStringLiteral("%1 %2 %3").arg(catalogue, text(row, "ID"), text(row, "Name"));
                    const int grid = number(row, "GridType");
                    // Each condition field joins the query's Where part as the window writes it.
                    eachRow(*gDbSys, QStringLiteral("Select [Key] From GridDisp Where SQLFlag=1 And GridType=") + Sql::Num(grid),
                            [&](Recordset& field) {
                                ReportSql::StoredQuery query;
                                query.sql = sql;
                                query.gridType = grid;
                                query.engine = gDbAdo->DbType;
                                // Is Null can be asked of a column of any type, so a failure
                                // points to the field or its place in the query and not to a value
                                // of the wrong type.
                                query.condition = QStringLiteral(" And ") + text(field, "Key") + QStringLiteral(" Is Null");
                                if (!gDbAdo->OpenReadOnly(ReportSql::BuildQuerySql(query)))
                                    dangling << what + QStringLiteral(" offers the condition field %1, which its query cannot take: ")
                                                           .arg(text(field, "Key")) + gDbAdo->LastErrorText();
                            });
                    // The pattern wants the table directly after From: "From jxc_iock a" matches,
                    // a table that is only joined does not. Grouped queries are left out, since
                    // their rows are sums and not single bills.
                    if (!bills.match(sql).hasMatch() || sql.contains(QLatin1String("group by"), Qt::CaseInsensitive)) return;
                    // A double-click on a row opens its bill: by its number and type.
                    const RecordsetPtr result = gDbAdo->OpenReadOnly(sql);
                    if (!result) return;  // named by the shipped reports' own test
                    const bool byCode = result->HasField(QStringLiteral("Code")) || result->HasField(QStringLiteral("BillCode"));
                    if (!byCode || !result->HasField(QStringLiteral("OrderType")))
                        dangling << what + QStringLiteral(" lists bills without the bill's number and type (Code or BillCode, OrderType)");
                });
    return dangling;
}

// A grid's own table in GridList must agree with the table of whoever shows it. A DBTblList row
// has one table to agree with; an OrderList row names several, and its grids may show any of
// these.
QStringList GridsOfOtherTables() {
    QStringList dangling;
    // A grid without a GridList row takes its table and columns from its owner.
    const auto gridTable = [](int gridType) {
        return gDbSys->Scalar(QStringLiteral("Select tblName From GridList Where GridType=") + Sql::Num(gridType)).toString();
    };
    eachRow(*gDbSys, QStringLiteral("Select ID, Caption, GridType, tblName From DBTblList Where GridType>0"), [&](Recordset& row) {
        const int grid = number(row, "GridType");
        const QString listed = gridTable(grid);
        // Table names are compared without regard to case, as the two lists may spell them
        // differently.
        if (!listed.isEmpty() && listed.compare(text(row, "tblName"), Qt::CaseInsensitive) != 0)
            dangling << QStringLiteral("DBTblList %1 %2 (%3) shows the grid %4 of %5")
                            .arg(text(row, "ID"), text(row, "Caption"), text(row, "tblName")).arg(grid).arg(listed);
    });
    eachRow(*gDbSys,
            QStringLiteral("Select ID, Caption, GridType, ChildGridType, TableName, tblName, TableView, TableSubView, "
                           "TableGroup, TableGroupEx, TableProp From OrderList"),
            [&](Recordset& row) {
                QStringList tables;
                // Lower case on both sides, because contains on a QStringList is case-sensitive by
                // default. Empty fields are left out, which also keeps them out of the message.
                for (const char* field : {"TableName", "tblName", "TableView", "TableSubView", "TableGroup", "TableGroupEx", "TableProp"})
                    if (!text(row, field).isEmpty()) tables << text(row, field).toLower();
                for (const char* field : {"GridType", "ChildGridType"}) {
                    const int grid = number(row, field);
                    // A grid type of 0 or less means the row has no such grid.
                    if (grid <= 0) continue;
                    const QString listed = gridTable(grid);
                    if (!listed.isEmpty() && !tables.contains(listed.toLower()))
                        dangling << QStringLiteral("OrderList %1 %2 shows the grid %3 of %4, none of its tables %5")
                                        .arg(text(row, "ID"), text(row, "Caption")).arg(grid).arg(listed, tables.join(u','));
                }
            });
    return dangling;
}

// A layout may use the templates of an ancestor, so one is reported only when neither it nor a
// parent within reach has any.
QStringList LayoutsWithoutTemplates() {
    // Both maps are filled before the walk, since a parent's row may come after its child's.
    QMap<int, int> parentOf;
    QMap<int, QString> captionOf;
    eachRow(*gDbSys, QStringLiteral("Select ID, ParentID, Caption From DBTblList"), [&](Recordset& row) {
        parentOf[number(row, "ID")] = number(row, "ParentID");
        captionOf[number(row, "ID")] = text(row, "Caption");
    });
    QSet<int> withTemplates;
    eachRow(*gDbSys, QStringLiteral("Select Distinct ObjID From DBTblDftRpt"),
            [&](Recordset& row) { withTemplates << number(row, "ObjID"); });
    QStringList dangling;
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        int layout = it.key();
        // Climbs until a layout with templates is met. If 30 has none and its parent 20 does, the
        // walk stops at 20 and 30 is fine. A parent without a row of its own yields 0 as the next
        // step, which ends the walk, and the limit of 16 steps ends it when rows name each other
        // as parents.
        for (int hops = 0; layout > 0 && !withTemplates.contains(layout) && hops < 16; ++hops) layout = parentOf.value(layout);
        if (!withTemplates.contains(layout))
            dangling << QStringLiteral("DBTblList %1 %2 has no default print templates").arg(it.key()).arg(captionOf[it.key()]);
    }
    return dangling;
}

}  // namespace ConfigCheck
