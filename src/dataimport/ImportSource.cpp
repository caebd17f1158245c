// Reading the chosen file into the import window's grid.
#include "dataimport/SourceGrid.h"
#include "dataimport/dlgImpData.h"

#include "core/AppInfo.h"
#include "grid/GridCells.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

using DataImport::SourceKind;

void dlgImpData::cmdBrow_Click() {
    const QFileInfo present(txtFile->text().trimmed());
    // The dialog starts in the folder of the file now entered if that folder still exists, else in
    // the default one.
    const QString folder = !txtFile->text().trimmed().isEmpty() && present.dir().exists() ? present.absolutePath()
                                                                                         : gDftPathOutput;
    // The result replaces the path as it is; if it is empty, LoadSource drops the old source,
    // leaves the import disabled and stops.
    txtFile->setText(Ui::GetOpenFileName(QStringLiteral("选择导入文件"), folder, DataImport::SourceFilter(SourceKind())));
    LoadSource(0);
}

void dlgImpData::LoadSource(int lReload) {
    mSource.reset();
    // Switched off first, so an early return leaves no import possible; only a table read with
    // success switches it on again.
    setImportEnabled(false);
    const QString path = txtFile->text().trimmed();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    // The rows of the file before go first: read beside them, a large file
    // took longer each time it was read again.
    mRows = {};
    DataImport::ClearSource(*grdTbl);
    cmbSheet->clear();
    GridCells::WaitCursor wait;
    Ui::ProgressScope progress(QStringLiteral("开始加载数据"));
    // Reading a workbook again goes straight to its first sheet. FillTableEx opens the book for
    // itself, so the sheet box and mSource stay empty on this path.
    if (lReload == 1 && SourceKind() == SourceKind::Workbook) {
        FillTableEx(0, path);
        return;
    }
    QString why;
    mSource = DataImport::OpenSource(SourceKind(), path, &why);
    if (!mSource) return refuseSource(path, why);
    showTables();
}

void dlgImpData::showTables() {
    const QStringList tables = mSource->Tables();
    if (tables.isEmpty()) return refuseSource(txtFile->text().trimmed(), QStringLiteral("文件中没有可导入的表"));
    cmbSheet->addItems(tables);
    cmbSheet->setCurrentIndex(0);
    cmbSheet_Click();
}

void dlgImpData::cmbSheet_Click() { FillTable(cmbSheet->currentText()); }

void dlgImpData::showRows(int heading) {
    // The columns must be in the grid before they can be matched, so the order of these two calls
    // matters.
    DataImport::ShowTable(*grdTbl, mRows, heading);
    DataImport::AutoMatchColumns(*grdTbl, mdicDisp, 0, mShownHeadings);
    // Setting the range and value from code would otherwise signal a change the user did not make.
    const QSignalBlocker quiet(spnHeading);
    spnHeading->setRange(1, std::max<int>(1, int(mRows.size())));
    // heading counts from 0 and the box from 1, so heading 0 shows as 1. The range keeps at least
    // 1 even when there are no rows.
    spnHeading->setValue(heading + 1);
}

bool dlgImpData::FillTable(const QString& sTable) {
    const QString path = txtFile->text().trimmed();
    QString why;
    // The source may be gone, as after a reload through FillTableEx, and is then opened again. A
    // failure to open and a failure to read both end in the refusal below.
    if (!mSource) mSource = DataImport::OpenSource(SourceKind(), path, &why);
    auto rows = mSource ? mSource->Rows(sTable, &why) : std::nullopt;
    if (!rows) {
        refuseSource(path, why);
        return false;
    }
    mRows = std::move(*rows);
    showRows(DataImport::HeadingRow(mRows, mdicDisp, mShownHeadings));
    setImportEnabled(true);
    return true;
}

bool dlgImpData::FillTableEx(int iSheetNumber, const QString& strFile) {
    setImportEnabled(false);
    QString why;
    auto book = DataImport::OpenSource(SourceKind::Workbook, strFile, &why);
    const QStringList sheets = book ? book->Tables() : QStringList();
    // Sheets count from 0, so a book of 2 sheets refuses number 2.
    if (book && iSheetNumber >= sheets.size()) why = QStringLiteral("工作簿中没有这个工作表");
    auto rows = book && iSheetNumber < sheets.size() ? book->Rows(sheets[iSheetNumber], &why) : std::nullopt;
    if (!rows) {
        refuseSource(strFile, why);
        return false;
    }
    // An empty sheet leaves the grid without a mapping row, as there is nothing to map.
    if (rows->empty()) {
        mRows.clear();
        DataImport::ClearSource(*grdTbl);
        return false;
    }
    mRows = std::move(*rows);
    showRows(DataImport::HeadingRow(mRows, mdicDisp, mShownHeadings));
    setImportEnabled(true);
    return true;
}

void dlgImpData::refuseSource(const QString& path, const QString& why) {
    // Rows, grid and import button are reset together, so nothing of an earlier file can be
    // imported after a refusal.
    mRows.clear();
    DataImport::ClearSource(*grdTbl);
    setImportEnabled(false);
    Ui::MsgBox(QStringLiteral("无法读取文件[%1]：%2").arg(path, why), Ui::Buttons::Ok, Ui::Icon::Warning);
}
