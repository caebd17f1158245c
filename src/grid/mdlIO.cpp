/*
 * Writes a grid to a file as a workbook, as comma text or as labels spread over a sheet, once
 * dialogs have settled the type and the place. The three exports run their work inside logged, so
 * a false result covers a cancelled dialog as well as a failed write. ProcExport and
 * ProcExportGrid get the target from the wizard, while ProcExportExcel gets it from
 * ShowFileDialogByExt. A grid that cannot be saved is reported through writeFailed, and a finished
 * file ends in OfferFile or OfferFolder. The database type is handed over whole to
 * ExportListTables.
 */
#include "grid/mdlIO.h"

#include "core/AppInfo.h"
#include "core/mdlFile.h"
#include "dialogs/dlgInput.h"
#include "grid/mdlIOSteps.h"
#include "grid/dlgExport.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/GridFile.h"
#include "platform/office/XlsxFile.h"
#include "platform/office/clsExcel.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <array>
#include <cmath>

namespace mdlIO {
namespace {

// One row ties the extensions of a file type to its dialog filter and start folder. The folder is
// held as a pointer to the setting, so a setting changed while the program runs is seen the next
// time a dialog opens.
struct SaveKind {
    const char16_t* keys;  // separated by ","
    const char16_t* filter;
    QString* folder;
};

// The save dialog's own rows: the open dialog's table differs in filters and folders.
const std::array<SaveKind, 9>& saveKinds() {
    static const std::array<SaveKind, 9> kinds{{
        {u"grd", u"设计样式文件(*.grd) (*.grd);;所有文件(*.*) (*)", &gDftPathWork},
        {u"mdb", u"Access数据库(*.mdb) (*.mdb);;所有文件(*.*) (*)", &gDftPathWork},
        {u"csv", u"电子表格文件(*.csv) (*.csv);;所有文件(*.*) (*)", &gDftPathOutput},
        {u"xlsx", u"电子表格文件(*.xlsx) (*.xlsx);;所有文件(*.*) (*)", &gDftPathOutput},
        {u"tab,rpt", u"报表文件(*.tab) (*.tab);;报表文件(*.rpt) (*.rpt);;所有文件(*.*) (*)", &gDftPathRpt},
        {u"bak", u"备份文件(*.bak) (*.bak);;所有文件(*.*) (*)", &gDftPathBackup},
        {u"bmp", u"位图文件(*.bmp) (*.bmp);;所有文件(*.*) (*)", &gDftPathBackup},
        {u"txt", u"文本文件(*.txt) (*.txt);;所有文件(*.*) (*)", &gDftPathBackup},
        {u"mtl", u"电子表格文件(*.mtl) (*.mtl);;所有文件(*.*) (*)", &gDftPathMtl},
    }};
    return kinds;
}

// Matches whole keys without regard to case: "RPT" finds the "tab,rpt" row, while "xls" does not
// match "xlsx". An unlisted or empty extension gives null, which callers must check. The pointer
// stays valid because the table is static.
const SaveKind* saveKindOf(const QString& ext) {
    const QString key = ext.toLower();
    for (const SaveKind& kind : saveKinds())
        if (QString::fromUtf16(kind.keys).split(u',').contains(key)) return &kind;
    return nullptr;
}

// Logs the reason, or a general text when there is none, and shows the user the file name only. It
// returns false in every case, so a caller can report and leave in one return statement.
bool writeFailed(QWidget* window, const QString& file, const QString& why) {
    mdlFile::WriteErrLog(window, QStringLiteral("ProcExport"), file, why.isEmpty() ? QStringLiteral("导出失败") : why);
    Ui::MsgBox(QStringLiteral("导出失败，文件无法写入：") + file, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

bool saveGrid(QWidget* window, Flex::FlexGrid& grid, const QString& file, int format) {
    return grid.SaveGrid(file, format, Flex::SaveFixedRows | Flex::SaveFixedCols) || writeFailed(window, file, {});
}

// An export's unexpected error goes to the log for the window, without a message.
template <class Work>
bool logged(QWidget* window, const QString& procName, const QString& extra, Work&& work) {
    // Only exceptions derived from std::exception are caught here. An ordinary false from the work
    // passes through without a log entry, since the work has by then reported what it wanted to
    // report.
    try {
        return work();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(window, procName, extra, e);
        return false;
    }
}

// The wizard for one export; nothing when the user cancelled.
struct WizardChoice {
    int type = kExportWorkbook;
    QString folder;
    QString file;
};
// Runs the wizard modally and reads its fields only after it closed with 1. The file name is built
// here from the typed name and the chosen type, so its extension fits the format that will be
// written.
std::optional<WizardChoice> askWizard(QWidget* window, const QString& caption) {
    dlgExport wizard(window);
    wizard.Init(1, window, caption);
    Ui::ExecModal(wizard);
    if (wizard.mRet != 1) return std::nullopt;
    return WizardChoice{wizard.mlngExportType, wizard.mstrPath,
                        ExportFileName(wizard.mstrPath, wizard.mstrFileName, wizard.mlngExportType)};
}

// Shared by the plain and the label export. It writes the whole grid, and offers the folder rather
// than the file.
bool writeCsv(QWidget* window, Flex::FlexGrid& grid, const WizardChoice& choice) {
    if (!saveGrid(window, grid, choice.file, Flex::FileCommaText)) return false;
    OfferFolder(choice.folder);
    return true;
}

// The label column and the count per sheet row, from the input dialog.
struct LabelChoice {
    // Stays -1 when no column fits; writeLabels then writes no labels.
    int column = -1;
    int perRow = 3;
};
std::optional<LabelChoice> askLabelColumn(QWidget* window, Flex::FlexGrid& grid) {
    dlgInput input(window);
    input.Init(9, grid.Tag(), {});
    // Captions come from the last fixed row: with two fixed rows that is row 1. Without fixed rows
    // the maximum keeps the index at 0 instead of -1.
    const int heading = std::max(0, grid.FixedRows() - 1);
    // The user picks a column by its caption; the key goes along as the item's data.
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const QString caption = grid.TextMatrix(heading, c).trimmed();
        // A column without a caption is listed under its key, so the user can still pick it.
        input.cmbField->addItem(caption.isEmpty() ? grid.ColKey(c) : caption, grid.ColKey(c));
    }
    input.RegLoadCmbField();
    input.txtEdit->setText(QStringLiteral("3"));
    Ui::ExecModal(input);
    if (input.mRet != 1) return std::nullopt;
    LabelChoice choice;
    choice.column = grid.ColIndex(input.FieldKey());
    // Text that is no number reads as 0 and is raised to 1, and "2.5" rounds to 3. The minimum of
    // 1 matters because writeLabels divides by this count.
    choice.perRow = std::max(1, int(std::lround(input.txtEdit->text().toDouble())));
    return choice;
}

// Row j of the grid goes to the next label place; the row breaks after a
// row number that the count divides, so with two fixed rows the first sheet
// row takes one label fewer.
bool writeLabels(const Flex::FlexGrid& grid, const LabelChoice& labels, const QString& file) {
    const QString temp = App::Path() + QStringLiteral("/Temp.xlsx");
    // QFile::copy does not overwrite, so an earlier file of that name has to go first.
    QFile::remove(file);
    // The lambda is called on the spot, and only when there is no template to copy; either branch
    // yields whether the file now exists to be filled.
    const bool copied = QFileInfo::exists(temp) ? QFile::copy(temp, file) : [&] {
        Office::Workbook blank;
        blank.AddSheet(QStringLiteral("Sheet1"));
        return Office::WriteXlsx(file, blank);
    }();
    if (!copied) return false;
    // With no rows below the first or no column chosen, the fresh copy is left as it is and counts
    // as a success.
    if (grid.Rows() <= 1 || labels.column < 0) return true;
    clsExcel book;
    if (!book.OpenExcelBook(file)) return false;
    int row = 1, col = 1;
    // With one fixed row and three labels per row, rows 1, 2 and 3 go to columns 1, 3 and 5 of
    // sheet row 1. As 3 % 3 is 0, row 4 then starts sheet row 2 at column 1.
    for (int j = grid.FixedRows(); j < grid.Rows(); ++j) {
        book.SetCell(1, QString::number(row), col, grid.TextMatrix(j, labels.column));
        if (j % labels.perRow == 0) {
            ++row;
            col = 1;
        } else {
            col += 2;
        }
    }
    return book.CloseExcel(true);
}

}  // namespace

QString ExportFileName(const QString& folder, const QString& typedName, int exportType) {
    // The database export is one of our own SQLite files: named as such, not as an Access file it is not.
    const QString ext = exportType == kExportDatabase ? QStringLiteral(".sys")
                        : exportType == kExportCsv    ? QStringLiteral(".csv")
                                                      : QStringLiteral(".xlsx");
    // Taking the file part drops any folder typed with the name, so the result lies in the given
    // folder. Only the last extension is cut: "old/list.v2.txt" as a text export becomes
    // "list.v2.csv". A type other than database or text gets ".xlsx".
    const QFileInfo typed(typedName);
    const QString name = typed.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return mdlFile::JoinPath(folder, (dot < 0 ? name : name.left(dot)) + ext);
}

bool ProcExport(QWidget* window, Flex::FlexGrid& grid, const QString& caption) {
    return logged(window, QStringLiteral("ProcExport"), caption, [&] {
        const auto choice = askWizard(window, caption);
        if (!choice) return false;
        switch (choice->type) {
        case kExportWorkbook: {
            Ui::CursorScope busy(Qt::WaitCursor);
            if (!saveGrid(window, grid, choice->file, Flex::FileWorkbook)) return false;
            OfferFile(choice->file);
            return true;
        }
        case kExportCsv: return writeCsv(window, grid, *choice);
        case kExportDatabase: return ExportListTables(window, choice->file, choice->folder);
        default: OfferFolder(choice->folder); return false;
        }
    });
}

bool ProcExportExcel(QWidget* window, Flex::FlexGrid& grid) {
    return logged(window, QStringLiteral("ProcExportExcel"), {}, [&] {
        const QString caption = window ? window->windowTitle() : QString();
        // The window title is proposed as the file name. With an empty title the path ends in "/",
        // which ShowFileDialogByExt takes as a folder without a name.
        const QString file = ShowFileDialogByExt(gDftPathOutput + u'/' + caption, QStringLiteral("xlsx"), {});
        if (file.isEmpty()) return false;
        Ui::CursorScope busy(Qt::WaitCursor);
        if (!saveGrid(window, grid, file, Flex::FileWorkbook)) return false;
        // The second pass reads the height of the first data row, so a grid holding nothing but
        // fixed rows skips it and keeps the file as saved.
        if (grid.FixedRows() < grid.Rows()) {
            clsExcel book;
            if (book.OpenExcelBook(file)) {
                // The file takes the grid's colours; a plain sheet keeps only its rows' height.
                book.SetCellColorEx(1, 1, grid.FixedCols(), grid.Rows(), grid.Cols(), -4142);
                book.SetRowHeight(1, 1, grid.Rows(), grid.RowHeight(grid.FixedRows()));
            }
            QString why;
            if (!book.CloseExcel(true, &why)) return writeFailed(window, file, why);
        }
        OfferFile(file);
        return true;
    });
}

bool ProcExportGrid(QWidget* window, Flex::FlexGrid& grid, const QString& caption) {
    return logged(window, QStringLiteral("ProcExport"), caption, [&] {
        // Both dialogs come before any writing, so cancelling either one leaves no file behind.
        // The label choice has no effect on the text type, which goes through writeCsv.
        const auto labels = askLabelColumn(window, grid);
        if (!labels) return false;
        const auto choice = askWizard(window, caption);
        if (!choice) return false;
        switch (choice->type) {
        case kExportWorkbook: {
            Ui::CursorScope busy(Qt::WaitCursor);
            if (!writeLabels(grid, *labels, choice->file)) return writeFailed(window, choice->file, {});
            OfferFile(choice->file);
            return true;
        }
        case kExportCsv: return writeCsv(window, grid, *choice);
        default:
            // Labels are a sheet or a text; a database file has no place for them.
            Ui::MsgBox(QStringLiteral("标签只能导出到 Excel 或 CSV 文件！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
    });
}

QString ShowFileDialogByExt(const QString& path, const QString& ext, const QString& title) {
    try {
        QString folder, name;
        // Splits the path at its last slash: "D:/out/" is a folder alone, "D:/out/a" is folder
        // "D:/out" and name "a", and "a" is a name without a folder. The root "/" is kept whole,
        // since cutting its slash would leave nothing.
        if (path.endsWith(u'/')) {
            folder = path.size() > 1 ? path.chopped(1) : path;
        } else {
            const qsizetype slash = path.lastIndexOf(u'/');
            name = path.mid(slash + 1);
            folder = slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : path.left(slash);
        }
        const SaveKind* kind = saveKindOf(ext);
        // The setting fills in only for a path without a folder; a folder given by the caller
        // wins.
        if (folder.isEmpty() && kind) folder = *kind->folder;
        const QString start = name.isEmpty() ? folder : folder.isEmpty() ? name : mdlFile::JoinPath(folder, name);
        QString file = Ui::GetSaveFileName(title.isEmpty() ? QStringLiteral("另存为...") : title, start,
                                           kind ? QString::fromUtf16(kind->filter) : QString());
        if (file.isEmpty()) return {};
        // A name that has some suffix is kept as typed: "list.2024" gets nothing added. This must
        // come before the file is examined below, so that the read-only question concerns the
        // final name.
        if (!ext.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += u'.' + ext;
        QFileInfo info(file);
        if (info.exists() && !info.permission(QFileDevice::WriteOwner)) {
            if (Ui::MsgBox(u'[' + file + QStringLiteral("]是一个只读文件,是否强行覆盖它?"), Ui::Buttons::YesNo,
                           Ui::Icon::Question, Ui::AppTitle()) != Ui::Answer::Yes)
                return {};
            // Asked to overwrite, the caller's write must be able to.
            QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
        }
        return file;
    } catch (const std::exception&) {
        // An error looks like a cancelled dialog to the caller, which then writes nothing.
        return {};
    }
}

}  // namespace mdlIO
