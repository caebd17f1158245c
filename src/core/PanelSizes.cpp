#include "core/PanelSizes.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QEvent>
#include <QSplitter>

namespace mdlControl {
namespace {

constexpr int kCollapsedTwips = 20;
// An open part narrower than this counts as hidden.
constexpr int kShownPanePixels = 50;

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

// The part at index takes the wanted size and its neighbour the difference,
// so that the other parts keep theirs; a size that would leave an open part
// (or the neighbour) too narrow to use is not taken.
bool applySize(QSplitter* panel, int index, int wanted) {
    QList<int> sizes = panel->sizes();
    const int neighbour = index + 1 < sizes.size() ? index + 1 : index - 1;
    if (neighbour < 0) return false;
    const int rest = sizes[neighbour] + sizes[index] - wanted;
    if ((wanted != 0 && wanted < kShownPanePixels) || rest < kShownPanePixels) return false;
    sizes[neighbour] = rest;
    sizes[index] = wanted;
    panel->setSizes(sizes);
    return true;
}

class RetryAtShow : public QObject {
public:
    RetryAtShow(QSplitter* panel, int index, int wanted) : QObject(panel), panel_(panel), index_(index), wanted_(wanted) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == panel_ && event->type() == QEvent::Show) {
            panel_->removeEventFilter(this);
            if (index_ < panel_->count()) applySize(panel_, index_, wanted_);
            deleteLater();
        }
        return false;
    }

private:
    QSplitter* panel_;
    int index_, wanted_;
};

}  // namespace

void RegLoadSaveElasticPos(const QString& key, QSplitter* panel, int kind, int index, int& state) {
    if (!panel || index < 0 || index >= panel->count()) return;
    try {
        const RecordsetPtr rs = openRow(key);
        if (rs->RecordCount() < 1) {
            state = 1;
            return;
        }
        state = number(*rs, QStringLiteral("State"));
        const int wanted = state == 1 ? number(*rs, sizeColumn(kind)) / mdlReg::kTwipsPerPixel : 0;
        applySize(panel, index, wanted);
        // Before it is first shown a panel has no size of its own: the kept size is tried again then.
        if (!panel->isVisible()) panel->installEventFilter(new RetryAtShow(panel, index, wanted));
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
