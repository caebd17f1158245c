#include "core/PanelSizes.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QSplitter>

namespace mdlControl {
namespace {

constexpr int kCollapsedTwips = 20;

QString sizeColumn(int kind) { return kind == kPanelRowKind ? QStringLiteral("Height") : QStringLiteral("Width"); }

RecordsetPtr openRow(const QString& key) {
    if (!gDbSys) throw std::runtime_error("the system database is not open");
    RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From RegPostion Where Name =") + Sql::Text(key),
                                            2, 3, 3, 300);
    if (!rs) throw std::runtime_error(gDbSys->LastErrorText().toStdString());
    return rs;
}

int number(const Recordset& rs, const QString& column) {
    return int(Vb::Val(rs.ValueOr(column).toString()));
}

}  // namespace

void RegLoadSaveElasticPos(const QString& key, QSplitter* panel, int kind, int index, int& state) {
    if (!panel || index < 0 || index >= panel->count()) return;
    try {
        const RecordsetPtr rs = openRow(key);
        QList<int> sizes = panel->sizes();
        int pixels = sizes[index];
        if (rs->RecordCount() > 0) {
            state = number(*rs, QStringLiteral("State"));
            pixels = number(*rs, sizeColumn(kind)) / mdlReg::kTwipsPerPixel;
        } else {
            state = 1;
        }
        const int wanted = state == 1 ? pixels : 0;
        // The neighbour takes up the difference, so that the other parts keep their sizes.
        const int neighbour = index + 1 < sizes.size() ? index + 1 : index - 1;
        if (neighbour >= 0) sizes[neighbour] = std::max(0, sizes[neighbour] + sizes[index] - wanted);
        sizes[index] = wanted;
        panel->setSizes(sizes);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlControl", QStringLiteral("RegLoadSaveElasticPos"), {}, e);
    }
}

void RegSaveElasticPos(const QString& key, QSplitter* panel, int kind, int index, int state) {
    if (!panel || index < 0 || index >= panel->count()) return;
    try {
        const int twips = panel->sizes()[index] * mdlReg::kTwipsPerPixel;
        const RecordsetPtr rs = openRow(key);
        if (rs->RecordCount() > 0) rs->MoveFirst();
        else rs->AddNew();
        rs->SetValue(QStringLiteral("Name"), key);
        rs->SetValue(QStringLiteral("State"), state);
        if (twips > kCollapsedTwips) rs->SetValue(sizeColumn(kind), twips);
        if (!rs->Update()) {
            rs->CancelUpdate();
            throw std::runtime_error(gDbSys->LastErrorText().toStdString());
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlControl", QStringLiteral("RegSaveElasticPos"), {}, e);
    }
}

}  // namespace mdlControl
