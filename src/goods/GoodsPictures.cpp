// The pictures of the goods shown in the tabs, beside them in lstProp.
#include "goods/frmGoods.h"

#include "attach/mdlDraw.h"
#include "core/mdlFile.h"
#include "goods/GoodsWindowParts.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <QListWidget>

using namespace GoodsWindow;

namespace {

// loadPictures spells this table name out in its SQL, so a change here has to be made there as
// well.
const QString kPictureTable = QStringLiteral("Pub_CJImg");
const QString kContent = QStringLiteral("ContB");

}  // namespace

void frmGoods::loadPictures(int ownerId) {
    // Clearing comes before the checks, so the previous goods' pictures do not stay beside another
    // one when the table is absent or the query fails.
    lstProp->clear();
    // A goods library file keeps no pictures.
    if (!mDbAdo || !mDbAdo->TableExists(kPictureTable)) return;
    const RecordsetPtr rs = mDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_CJImg Where ObjID=") + Sql::Num(ownerId) +
                                                  QStringLiteral(" Order By ID"));
    if (!rs) return;
    mdlDraw::LoadListViewPic(*lstProp, *rs);
}

// Keys match in any letter case. Both "find" and "edit" open the picture just as a double click
// does, and an exception from any of the branches is logged here instead of reaching the toolbar.
void frmGoods::tbrPropEx_ButtonClick(const QString& key) {
    if (!mDbAdo) return;
    const QString k = key.toLower();
    try {
        if (k == QLatin1String("add"))
            mdlDraw::ListViewAddPic(*lstProp, *mDbAdo, kPictureTable, kContent, QStringLiteral("ObjID"),
                                    mTabMtl ? mTabMtl->ID : 0);
        else if (k == QLatin1String("rename")) mdlDraw::ListViewRenamePic(*lstProp, *mDbAdo, kPictureTable);
        else if (k == QLatin1String("delete")) mdlDraw::ListViewDelPic(*lstProp, *mDbAdo, kPictureTable);
        else if (k == QLatin1String("find") || k == QLatin1String("edit")) lstProp_DblClick();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("tbrPropEx_ButtonClick"), key, e);
    }
}

void frmGoods::lstProp_DblClick() {
    // The content column is passed along because opening needs the picture data itself, whereas
    // renaming and deleting name only the table.
    if (mDbAdo) mdlDraw::ListViewOpenPic(*lstProp, *mDbAdo, kPictureTable, kContent);
}
