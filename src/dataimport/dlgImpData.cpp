#include "dataimport/dlgImpData.h"

#include "accounts/AccountHooks.h"
#include "core/AppInfo.h"
#include "platform/office/Workbook.h"
#include "dataimport/ImportTargets.h"
#include "grid/GridImport.h"
#include "grid/WorkbookFiles.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "shell/WindowRequest.h"
#include "shell/frmPlaceholder.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kWindow = QStringLiteral("dlgImpData");

void warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

// File columns carry keys of their own until one is matched to the field.
QString columnKey(int col) { return QStringLiteral("Col") + QString::number(col); }

}  // namespace

dlgImpData::dlgImpData(QWidget* parent) : QDialog(parent) {
    setObjectName(kWindow);
    setWindowTitle(QStringLiteral("导入数据"));
    setModal(false);
    auto* main = new QVBoxLayout(this);

    auto* fileRow = new QHBoxLayout;
    txtFile = new QLineEdit(this);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setReadOnly(true);
    cmdFile = new QToolButton(this);
    cmdFile->setObjectName(QStringLiteral("cmdFile"));
    cmdFile->setText(QStringLiteral("选择文件..."));
    fileRow->addWidget(new QLabel(QStringLiteral("数据文件"), this));
    fileRow->addWidget(txtFile, 1);
    fileRow->addWidget(cmdFile);
    main->addLayout(fileRow);

    grdData = new Flex::FlexGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetSelectionMode(Flex::SelListBox);
    grdData->SetCols(1);
    grdData->SetRows(1);
    grdData->SetFixedRows(1);
    grdData->SetFixedCols(1);
    grdData->SetTextMatrix(0, 0, QStringLiteral("导入"));
    grdData->SetColWidth(0, 600);
    main->addWidget(grdData, 1);

    auto* matchRow = new QHBoxLayout;
    lblField = new QLabel(this);
    lblField->setObjectName(QStringLiteral("lblField"));
    cmbColumn = new QComboBox(this);
    cmbColumn->setObjectName(QStringLiteral("cmbColumn"));
    cmbColumn->setMinimumWidth(160);
    optRows[0] = new QRadioButton(QStringLiteral("全部行"), this);
    optRows[0]->setObjectName(QStringLiteral("optRows0"));
    optRows[1] = new QRadioButton(QStringLiteral("选定行"), this);
    optRows[1]->setObjectName(QStringLiteral("optRows1"));
    optRows[0]->setChecked(true);
    cmdImport = new QPushButton(QStringLiteral("导入"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdClose = new QPushButton(QStringLiteral("关闭"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    matchRow->addWidget(lblField);
    matchRow->addWidget(cmbColumn);
    matchRow->addSpacing(16);
    matchRow->addWidget(optRows[0]);
    matchRow->addWidget(optRows[1]);
    matchRow->addStretch();
    matchRow->addWidget(cmdImport);
    matchRow->addWidget(cmdClose);
    main->addLayout(matchRow);

    connect(cmdFile, &QToolButton::clicked, this, &dlgImpData::cmdFile_Click);
    connect(cmdImport, &QPushButton::clicked, this, &dlgImpData::cmdImport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(cmbColumn, &QComboBox::currentIndexChanged, this, [this] { matchColumn(); });
    resize(720, 480);
}

void dlgImpData::InitEx(QWidget* frmP, QObject* grid, int lngGridType, const QString& strTable, int lngObjID,
                        const QString& strFieldName) {
    mfrmOpener = frmP;
    mgrdTarget = grid;
    mlngGridType = lngGridType;
    mstrTable = strTable;
    mlngObjID = lngObjID;
    mstrFieldName = strFieldName;
    lblField->setText(QStringLiteral("[%1]对应的列").arg(strFieldName));
    // A column the file itself names after the field is taken at once.
    for (int i = 1; i < cmbColumn->count(); ++i)
        if (cmbColumn->itemText(i).trimmed().compare(strFieldName, Qt::CaseInsensitive) == 0) cmbColumn->setCurrentIndex(i);
    matchColumn();
}

bool dlgImpData::LoadFile(const QString& file) {
    QString why;
    const auto rows = mdlIO::ReadTable(file, &why);
    if (!rows || rows->empty()) {
        warn(QStringLiteral("无法读取文件：") + file + (why.isEmpty() ? QString() : u'\r' + why));
        return false;
    }
    txtFile->setText(file);
    const QStringList& captions = rows->front();
    int cols = 0;
    for (const QStringList& row : *rows) cols = std::max(cols, int(row.size()));
    grdData->SetRedraw(false);
    grdData->SetRows(1);
    grdData->SetCols(1 + cols);
    cmbColumn->blockSignals(true);
    cmbColumn->clear();
    cmbColumn->addItem(QStringLiteral("（未选择）"));
    for (int c = 0; c < cols; ++c) {
        const QString caption = captions.value(c).trimmed().isEmpty() ? Office::ColumnName(c) : captions.value(c).trimmed();
        grdData->SetColKey(c + 1, columnKey(c + 1));
        grdData->SetTextMatrix(0, c + 1, caption);
        cmbColumn->addItem(caption);
    }
    grdData->SetRows(int(rows->size()));
    for (size_t r = 1; r < rows->size(); ++r)
        for (int c = 0; c < (*rows)[r].size(); ++c) grdData->SetTextMatrix(int(r), c + 1, (*rows)[r][c]);
    grdData->AutoSize(1, cols);
    grdData->SetRedraw(true);
    cmbColumn->setCurrentIndex(0);
    cmbColumn->blockSignals(false);
    if (!mstrFieldName.isEmpty())
        for (int i = 1; i < cmbColumn->count(); ++i)
            if (cmbColumn->itemText(i).compare(mstrFieldName, Qt::CaseInsensitive) == 0) {
                cmbColumn->setCurrentIndex(i);
                break;
            }
    matchColumn();
    if (grdData->Rows() <= grdData->FixedRows()) {
        warn(QStringLiteral("文件中没有数据！"));
        return false;
    }
    return true;
}

void dlgImpData::cmdFile_Click() {
    const QString file = Ui::GetOpenFileName(QStringLiteral("选择数据文件"), gDftPathOutput,
                                             QStringLiteral("数据文件 (*.xlsx *.csv);;Excel 文件 (*.xlsx);;CSV 文件 (*.csv)"));
    if (!file.isEmpty()) LoadFile(file);
}

void dlgImpData::matchColumn() {
    // Only the chosen column answers to the field's name.
    for (int c = grdData->FixedCols(); c < grdData->Cols(); ++c) grdData->SetColKey(c, columnKey(c));
    const int col = cmbColumn->currentIndex();
    if (col > 0 && col < grdData->Cols() && !mstrFieldName.isEmpty()) grdData->SetColKey(col, mstrFieldName);
}

int dlgImpData::MatchedColumn() const {
    const int col = mstrFieldName.isEmpty() ? -1 : grdData->ColIndex(mstrFieldName);
    return col >= grdData->FixedCols() ? col : -1;
}

void dlgImpData::cmdImport_Click() {
    if (grdData->Rows() <= grdData->FixedRows()) return warn(QStringLiteral("没有可导入的数据，请先选择数据文件！"));
    if (MatchedColumn() < 0) return warn(QStringLiteral("请选择[%1]对应的列！").arg(mstrFieldName));
    auto* target = dynamic_cast<DataImport::CodeListTarget*>(mfrmOpener.data());
    if (!target) return warn(QStringLiteral("导入的目标窗口已经关闭！"));
    if (optRows[0]->isChecked()) {
        for (int r = grdData->FixedRows(); r < grdData->Rows(); ++r) grdData->SetIsSelected(r, true);
    } else {
        bool any = false;
        for (int r = grdData->FixedRows(); r < grdData->Rows() && !any; ++r) any = grdData->IsSelected(r);
        if (!any) return warn(QStringLiteral("请选择要导入的行！"));
    }
    target->GridImpMtlByBarCode(grdData);
}

namespace DataImportWindows {

namespace {
QPointer<dlgImpData>& openWindow() {
    static QPointer<dlgImpData> window;
    return window;
}
}  // namespace

dlgImpData* OpenWindow() { return openWindow().data(); }

void Register() {
    // InitEx(opener, grid, grid type, table, owner id, field name). Without a
    // field name the lines of a file go straight into the grid; the list and
    // tree imports (Init, InitTree) are not in this edition yet.
    mdlNav::RegisterWindowOpener(kWindow, [](const mdlNav::WindowRequest& r) {
        const QString init = QStringLiteral("InitEx");
        if (!r.Has(init)) return frmPlaceholder::Open(r);
        auto* opener = qobject_cast<QWidget*>(r.Arg(init, 0).value<QObject*>());
        QObject* grid = r.Arg(init, 1).value<QObject*>();
        const QString field = r.Arg(init, 5).toString();
        if (field.isEmpty()) {
            if (auto* lines = qobject_cast<Flex::FlexGrid*>(grid))
                mdlIO::GridImportMtl(mdlSystem::MainWindowOrNull(), *lines, r.Arg(init, 2).toInt(), r.Arg(init, 3).toString(),
                                     r.Arg(init, 4).toInt());
            return;
        }
        dlgImpData* window = openWindow();
        if (!window) {
            window = new dlgImpData(mdlSystem::MainWindowOrNull());
            window->setAttribute(Qt::WA_DeleteOnClose);
            openWindow() = window;
        }
        window->InitEx(opener, grid, r.Arg(init, 2).toInt(), r.Arg(init, 3).toString(), r.Arg(init, 4).toInt(), field);
        window->show();
        window->raise();
    });
}

}  // namespace DataImportWindows
