// The goods window's commands over whole catalogues: the goods library
// file (export, browse, import) and the synchronisation of bill lines.
#include "goods/frmGoods.h"

#include "core/mdlFile.h"
#include "goods/GoodsWindowParts.h"
#include "goodsdata/GoodsLibrary.h"
#include "goodsdata/GoodsMaintenance.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "stock/PriceFile.h"

#include <QFileInfo>
#include <QListWidget>

using namespace GoodsWindow;

// Keys match in any letter case, and an unknown key does nothing.
void frmGoods::GroupButtonClick(const QString& key) {
    const QString k = key.toLower();
    if (k == QLatin1String("open")) ProcOpenDBFile();
    else if (k == QLatin1String("save")) ProcSaveDBFile();
    else if (k == QLatin1String("impmtl")) ProcImpMtlFile();
}

// mDbAdo is the connection on display, either the account set or, after ProcOpenDBFile, the
// library file, so the command acts on whichever of them is shown.
void frmGoods::ProcSaveDBFile() {
    if (mDbAdo) GoodsLibrary::ProcSaveDBFile(*mDbAdo, RightCommand());
}

void frmGoods::ProcImpMtlFile() {
    if (mDbAdo) GoodsLibrary::ProcImpMtlFile(*mDbAdo);
}

void frmGoods::ProcOpenDBFile() {
    try {
        const QString path =
            mdlFile::ShowFileDialog(QFileInfo(mdlMtl::PriceFileTemplatePath()).absolutePath() + u'/', QStringLiteral("mtl"));
        if (path.isEmpty()) return;
        QString error;
        // The file is opened into a local pointer first, so a failure leaves the window and its
        // present connection untouched.
        std::unique_ptr<DbLink> file = GoodsLibrary::OpenForBrowsing(path, error);
        if (!file) {
            mdlFile::WriteErrLog(kName, QStringLiteral("ProcOpenDBFile"), path, error);
            return;
        }
        // Nothing of the account set stays on screen under the file's connection.
        grdPage->SetRows(grdPage->FixedRows());
        for (Flex::FlexGrid* grid : grdProp) grid->SetRows(grid->FixedRows());
        lstProp->clear();
        mCurMtl = nullptr;
        mTabMtl = nullptr;
        mAdvRs = nullptr;
        mCurGroupIndex = -1;
        // The assignment destroys the link of a file opened earlier, which is why everything read
        // through it is dropped above. mDbAdo is a plain pointer and must be set to the new link
        // before loadTree uses it.
        mFileDb = std::move(file);
        mDbAdo = mFileDb.get();
        loadTree();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("ProcOpenDBFile"), {}, e);
    }
}

bool frmGoods::UpdateMtlIO(Flex::FlexGrid& grid, const QString& field) {
    // Every field other than "Unit", in any letter case, is synchronised as Names.
    const bool unit = field.compare(QLatin1String("Unit"), Qt::CaseInsensitive) == 0;
    return GoodsMaintenance::UpdateMtlIO(grid, unit ? GoodsMaintenance::SyncField::Unit : GoodsMaintenance::SyncField::Names,
                                         RightCommand());
}
