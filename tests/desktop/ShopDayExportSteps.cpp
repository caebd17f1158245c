// The customer list exported through the export wizard: as a workbook and
// as a text file, both read back by the standard readers (openpyxl, python's
// csv) with the cells the list shows, and as a database file holding the
// shop's customers and their groups.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>

namespace ShopDay {

using namespace UserHands;

// Carries one export through the wizard and leaves the file at the given path. The row chooses the
// kind of file; the calls below use 0 for the workbook, 1 for the database file and 2 for the text
// file. The path's extension must fit the row, because the wizard is given the name without it.
void ExportByWizard(QAction* button, int typeRow, const QString& file) {
    const QFileInfo target(file);
    const QString name = button->text();
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    // The answers are queued in the order the questions come: the folder, the overwriting, the
    // opening. The middle one is queued just when the file is already there, so a first export
    // takes two answers and a repeated one three.
    prompts.ThenText(target.absolutePath());  // the folder chosen in the browser
    if (target.exists()) prompts.ThenButton(Ui::Answer::Ok);
    prompts.ThenButton(Ui::Answer::No);  // not opened in another program
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    modals.Then(QStringLiteral("dlgExport"), [&](QDialog& wizard) {
        try {
            AwaitShown(&wizard);
            auto* types = Find<QListWidget>(&wizard, QStringLiteral("lstType"));
            // The click gives the list the focus, Home goes to row 0 and each Down moves one
            // further, so typeRow 2 takes two presses. The row is then checked, as a lost key
            // would export another kind of file.
            Click(types->viewport());
            Press(Qt::Key_Home);
            for (int i = 0; i < typeRow; ++i) Press(Qt::Key_Down);
            Require(types->currentRow() == typeRow, QStringLiteral("the wizard's type list did not take the keys"));
            // completeBaseName drops the folder and the last extension, so 客户资料.xlsx is entered as
            // 客户资料.
            Fill(Find(&wizard, QStringLiteral("txtFileName")), target.completeBaseName());
            // This click uses up the first queued answer, the folder; the next check sees that it
            // arrived in the box.
            Click(Find(&wizard, QStringLiteral("cmbBrowFilePath")));
            Require(Find<QComboBox>(&wizard, QStringLiteral("cmbFilePath"))->currentText() == target.absolutePath(),
                    QStringLiteral("the wizard does not show the chosen folder"));
            Click(Find(&wizard, QStringLiteral("cmdOk")));
            Require(!wizard.isVisible(), QStringLiteral("the wizard stayed open after 确定"));
        } catch (const StepFailure& failure) {
            NoteFailure(QStringLiteral("the export wizard: ") + failure.what);
        }
    });
    ClickButton(button);
    Require(modals.Pending() == 0, name + QStringLiteral(" opened no export wizard"));
    ThrowNoted();
    // No answer may be left over, so every expected question was really asked. As at least two
    // were queued, the list of asked texts is not empty and last() below is allowed.
    Require(prompts.Pending() == 0, name + QStringLiteral(" asked [%1]").arg(prompts.AskedTexts().join(u'|')));
    Require(prompts.AskedTexts().last().startsWith(QStringLiteral("已成功导出")),
            QStringLiteral("%1 said \"%2\"").arg(name, prompts.AskedTexts().last()));
    // A new QFileInfo is made because target was asked about the file before the export and may
    // still hold the old answer. A missing file has size 0 and fails too.
    Require(QFileInfo(file).size() > 0, QStringLiteral("no file at %1").arg(file));
}

namespace {

// The file's rows as the standard reader gives them, each cell a text.
QList<QStringList> readBack(const QString& file) {
    const bool csv = file.endsWith(QLatin1String(".csv"));
    // For the text file, utf-8-sig drops a leading byte order mark that would otherwise stick to
    // the first cell, and newline='' leaves line breaks inside cells to the csv reader. For the
    // workbook, an empty cell becomes an empty text and other values go through str.
    const QString script = csv ? QStringLiteral("import csv, json, sys\n"
                                                "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                                "    print(json.dumps(list(csv.reader(f))))")
                               : QStringLiteral("import json, sys, openpyxl\n"
                                                "s = openpyxl.load_workbook(sys.argv[1]).active\n"
                                                "t = lambda v: '' if v is None else str(v)\n"
                                                "print(json.dumps([[t(v) for v in r] for r in s.iter_rows(values_only=True)]))");
    QProcess python;
    // The path is passed as an argument of its own and read from sys.argv, so blanks or quotes in
    // it cannot disturb the script.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
    // The reader has one minute. A python that does not start or ends with an error also fails
    // here, with its error output in the message.
    Require(python.waitForFinished(60000) && python.exitCode() == 0,
            QStringLiteral("the standard reader could not read %1: %2").arg(file, QString::fromUtf8(python.readAllStandardError())));
    QList<QStringList> rows;
    // Output that is not valid JSON gives no rows, which the row count in requireGridInFile then
    // reports.
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray()) cells << cell.toString();
        rows << cells;
    }
    return rows;
}

// The same cell: the same text, or the same figure written another way.
bool sameCell(const QString& shown, const QString& read) {
    // Texts are compared first, then figures: "12.50" and "12.5" are the same cell. Both sides
    // must be numbers for that, so an empty cell does not equal "0".
    if (shown == read) return true;
    bool a = false, b = false;
    const double x = shown.toDouble(&a), y = read.toDouble(&b);
    return a && b && x == y;
}

void requireGridInFile(const Flex::FlexGrid& grid, const QString& file) {
    const QList<QStringList> rows = readBack(file);
    // The grid's count includes its heading rows, so the file has to hold the headings as well.
    Require(rows.size() == grid.Rows(), QStringLiteral("%1 holds %2 rows, the list shows %3").arg(file).arg(rows.size()).arg(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList shown;
        for (int c = 0; c < grid.Cols(); ++c)
            if (!grid.ColHidden(c)) shown << grid.TextMatrix(r, c);
        // Hidden columns were left out of shown, so the file's cells must follow the visible
        // columns in order. Cells beyond that width are cut off, and value() gives an empty text
        // where the file's row is shorter.
        const QStringList read = rows[r].mid(0, shown.size());
        for (int c = 0; c < shown.size(); ++c)
            Require(sameCell(shown[c], read.value(c)),
                    QStringLiteral("%1 row %2 reads [%3], the list shows [%4]").arg(file).arg(r).arg(read.join(u'|'), shown.join(u'|')));
    }
    // A heading alone would match an empty list, so at least one more row and a cell reading
    // exactly kSchool are required.
    Require(rows.size() > 1 && std::any_of(rows.begin(), rows.end(), [](const QStringList& row) { return row.contains(kSchool); }),
            QStringLiteral("%1 lacks %2").arg(file, kSchool));
}

// A query without a usable result counts as 0. That is why the caller also asks for more than 0:
// two failed counts would otherwise agree.
int count(DbLink& db, const QString& table) { return db.Scalar(QStringLiteral("Select Count(*) From ") + table).toInt(); }

void customersExported(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    // The school must be on the page shown, as requireGridInFile looks for it in the exported
    // rows.
    Require(RowOf(*grid, QStringLiteral("Name"), kSchool) >= 0, QStringLiteral("客户资料 does not list ") + kSchool);
    QAction* exportButton = Action(Find(list, QStringLiteral("tbrTop1")), QStringLiteral("Export"));
    const QString xlsx = QDir(day.folder).filePath(QStringLiteral("客户资料.xlsx"));
    const QString csv = QDir(day.folder).filePath(QStringLiteral("客户资料.csv"));
    ExportByWizard(exportButton, 0, xlsx);
    requireGridInFile(*grid, xlsx);
    ExportByWizard(exportButton, 2, csv);
    requireGridInFile(*grid, csv);

    // The database file holds every customer of the shop and their groups, not only the page shown.
    const QString mdb = QDir(day.folder).filePath(QStringLiteral("客户资料.sys"));
    ExportByWizard(exportButton, 1, mdb);
    // The exported file gets a connection of its own, so its tables can be counted next to those
    // of the shop's database in gDbAdo.
    DbLink file;
    file.DataSource = mdb;
    Require(file.Open(), QStringLiteral("the exported database file cannot be opened: ") + file.LastErrorText());
    for (const QString& table : {QStringLiteral("Pub_Customer"), QStringLiteral("Pub_CusGroup")})
        Require(count(file, table) == count(*gDbAdo, table) && count(file, table) > 0,
                QStringLiteral("the database file holds %1 rows of %2, the shop %3")
                    .arg(count(file, table))
                    .arg(table)
                    .arg(count(*gDbAdo, table)));
    // Equal counts do not show whose rows they are, so one known customer is looked up by name and
    // must be there exactly once.
    Require(file.Scalar(QStringLiteral("Select Count(*) From Pub_Customer Where Name='") + kSchool + u'\'').toInt() == 1,
            QStringLiteral("the database file lacks ") + kSchool);
    file.Close();
    CloseWindow(list);
}

}  // namespace

std::vector<Step> ExportSteps() { return {{QStringLiteral("customers-exported"), customersExported}}; }

}  // namespace ShopDay
