/*
 * Fills a bill window's template list and turns a template name into the path of its .tab file.
 * The two functions share no state and do not call each other.
 */
#include "report/mdlRpt.h"

#include "core/DbGlobals.h"
#include "forms/ComboLoaders.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace mdlRpt {

void LoadOrderDftRptCombo(int orderType, const QString& templateName, QComboBox* box) {
    if (!box) return;
    if (gDbSys) {
        QString regName = box->window()->objectName() + box->objectName() + QString::number(orderType);
        mdlControl::LoadComboListBySql(box, *gDbSys,
                                       QStringLiteral("Select * From OrderDftRpt Where ObjID=") + Sql::Num(orderType) +
                                           QStringLiteral(" Order By OrderNo"),
                                       QStringLiteral("FileName"), regName, true);
    }
    // The match is exact and case-sensitive; without one, the position restored by the load stays
    // selected.
    const int named = box->findText(templateName);
    if (named >= 0) box->setCurrentIndex(named);
    // Also reached without a system database, when nothing was loaded at all.
    if (box->count() == 0) {
        box->addItem(templateName);
        box->setCurrentIndex(0);
    }
}

QString OrderTemplatePath(const QString& reportFolder, const QString& parentPath, const QString& templateName) {
    // Names may come with Windows separators from older configuration rows.
    QString base = templateName;
    base.replace(u'\\', u'/');
    // Cuts the last extension only: "old\Sale.v2.doc" gives "Sale.v2", so the path ends in
    // "Sale.v2.tab".
    base = QFileInfo(base).completeBaseName();
    QString folder = parentPath;
    folder.replace(u'\\', u'/');
    return QDir::cleanPath(reportFolder + u'/' + folder + u'/' + base + QStringLiteral(".tab"));
}

}  // namespace mdlRpt
