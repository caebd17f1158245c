#pragma once
// A report window to set up on a demo set (its fixture Shop) with the
// shipped report catalogue, on a workstation that never opened the window
// (its settings in a fresh hive, its placement in the system database).
#include "core/mdlReg.h"
#include "forms/ControlItems.h"
#include "platform/os/Registry.h"
#include "platform/treeview/TreeView.h"
#include "rptwindow/frmReport.h"
#include "support/TestWindows.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

template <class Shop>
class ReportWindowFixture : public Shop {
protected:
    void SetUp() override {
        Shop::SetUp();
        if (this->HasFatalFailure()) return;
        Os::Registry::SetUserFile(home.filePath(QStringLiteral("registry.ini")));
        mdlReg::ResetStore();
        mdlReg::InitRegPath(QStringLiteral("Software/OstrelTest"), QStringLiteral("Postion"), QStringLiteral("Setting"));
        mdlReg::SetPosToDB(gDbSys.get());
        gPermUserID = 1;
        gPermDict = PermDictionary{};
        gPermDict.CommandRightsUnread = false;
    }
    void TearDown() override {
        window.reset();
        gPermDict = PermDictionary{};
        mdlReg::ResetStore();
        Os::Registry::SetUserFile({});
        gDbAdo.reset();
        gDbSys.reset();
    }
    // The reports of the ids ("|21|23|") the user may query.
    void AllowReports(const QString& ids) {
        clsPerm reports;
        reports.UserID = gPermUserID;
        reports.MsgID = mdlSystem::ReportRoleNumber();
        reports.PermString = ids;
        gPermDict.Put(reports);
    }
    void ExecSys(const QString& sql) {
        ASSERT_TRUE(gDbSys->ExecuteSql(sql)) << sql.toStdString() << ": " << gDbSys->LastErrorText().toStdString();
    }
    // A window set up like an opener does and loaded, its clock at now when given.
    frmReport& Opened(int report, bool nav = true, const QString& table = QStringLiteral("AnlyList"),
                      const QString& ids = QStringLiteral("1,2,3,5,6,9"), const QDateTime& now = {}) {
        if (!window) window = std::make_unique<frmReport>();
        window->Init(report, table, ids, nav);
        if (now.isValid()) window->SetClock([now] { return now; });
        window->Form_Load();
        return *window;
    }
    // The captions of the tree's nodes in the order of its node list.
    QStringList Captions() const {
        QStringList out;
        for (const TreeNode* n : window->treeGroup->Nodes()) out << n->Text();
        return out;
    }
    TreeNode* Node(int id) const { return window->treeGroup->Find(QString::number(id) + u'K'); }
    // The condition field of the name, or null.
    ControlItem* Field(const QString& name) const {
        return window->mCtrlItems ? window->mCtrlItems->GetItem(name) : nullptr;
    }
    // An offscreen picture of the shown window in the build's screenshot
    // folder; false when it shows next to nothing.
    bool Picture(const QString& name) const { return PictureOf(*window, QStringLiteral("frmReport-") + name); }
    bool PictureOf(QWidget& shown, const QString& name) const {
        const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
        const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        const QImage shot = shown.grab().toImage();
        return DrawnPixels(shot, 4) > 2000 &&
               shot.save(folder + QStringLiteral("/%1-%2.png").arg(name, TestDb::EngineName(this->GetParam())));
    }

    QTemporaryDir home;
    std::unique_ptr<frmReport> window;
};
