#pragma once
// The demo shop with the settings of a workstation that never opened a
// list, the rights dictionary read (every command allowed unless a test
// takes an operation away), and a list window to set up.
#include "core/mdlReg.h"
#include "core/mdlSystemDb.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Registry.h"
#include "recordlist/dlgCustomer.h"
#include "support/DemoShop.h"
#include "support/TestWindows.h"
#include "users/UserGlobals.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

class ListFixture : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        Os::Registry::SetUserFile(home.filePath(QStringLiteral("registry.ini")));
        mdlReg::ResetStore();
        mdlReg::InitRegPath(QStringLiteral("Software/OstrelTest"), QStringLiteral("Postion"), QStringLiteral("Setting"));
        gSysVer = mdlSystem::GetSysConfigVersion(*gDbSys);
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
    // A fresh window on the edition entry, loaded.
    dlgCustomer& Loaded(int entry, const std::function<void(dlgCustomer&)>& options = {}) {
        window = std::make_unique<dlgCustomer>();
        window->Init(entry, nullptr);
        if (options) options(*window);
        window->Form_Load();
        return *window;
    }
    // The texts of a column of the list's data rows.
    QStringList Column(const QString& key) const {
        QStringList texts;
        const int c = window->grdPage->ColIndex(key);
        for (int r = window->grdPage->FixedRows(); c >= 0 && r < window->grdPage->Rows(); ++r)
            texts << window->grdPage->TextMatrix(r, c);
        return texts;
    }
    int Count(const QString& sql) { return gDbAdo->Scalar(sql).toInt(); }
    // An offscreen picture of the shown window, named after the engine, in
    // the build's screenshot folder; false when it shows next to nothing.
    bool Picture(const QString& name) const { return Picture(*window, name); }
    bool Picture(QWidget& shown, const QString& name) const {
        const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
        const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        const QImage shot = shown.grab().toImage();
        return DrawnPixels(shot, 4) > 2000 &&
               shot.save(folder + QStringLiteral("/dlgCustomer-%1-%2.png").arg(name, TestDb::EngineName(GetParam())));
    }

    QTemporaryDir home;
    std::unique_ptr<dlgCustomer> window;
};
