#pragma once
// The demo shop with the till's settings: the list price as the sale price,
// money at two places; and the demo titles the tests ring up.
#include "core/DbGlobals.h"
#include "core/mdlSysSetting.h"
#include "support/DemoShop.h"

#include <QString>

inline const QString kWeicheng = QStringLiteral("9787020024759");  // 围城, list price 39
inline const QString kHuozhe = QStringLiteral("9787506365437");    // 活着, list price 45
inline const QString kBaiye = QStringLiteral("9787544258609");     // 白夜行, list price 59.6

class PosFixture : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        gDftPriceType = 0;
        gMoneyLen = 2;
    }
    // The connections close with the test, before Qt's SQL state goes at exit.
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    double Number(const QString& sql) { return gDbAdo->Scalar(sql).toDouble(); }
};
