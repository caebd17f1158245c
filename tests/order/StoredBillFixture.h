#pragma once
// The demo shop's stored bills in bill windows: a window on a stored bill,
// header fields and goods lines filled in, and the database read back.
#include "OrderFixture.h"
#include "bills/MoneyLiteral.h"
#include "core/mdlSysSetting.h"
#include "stock/GoodsLookups.h"
#include "users/PermDictionary.h"
#include "users/UserGlobals.h"

class StoredBillTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        if (HasFatalFailure()) return;
        gAutoCKTip = 1;
        gAllowZeroKC = 1;
        gAuditSame = 0;
        gAutoBuildLLD = 0;
        gOnlySeeMe = 0;
        gUserCKList.clear();
        gPermDict = PermDictionary{};
    }
    void TearDown() override {
        gAuditSame = 0;
        gAutoCKTip = 1;
        gOnlySeeMe = 0;
        gUserCKList.clear();
        gPermDict = PermDictionary{};
        OrderTest::TearDown();
    }
    // A window showing the stored bill of that number.
    std::unique_ptr<dlgOrder> Stored(int orderType, const QString& code, int seeMode = 0) {
        auto w = std::make_unique<dlgOrder>();
        clsOrder given;
        given.Code = code;
        given.SetOrderType(orderType);
        EXPECT_TRUE(w->Init(&given, orderType, 0, 0, {}));
        w->SetSeeMode(seeMode);
        w->Form_Load();
        return w;
    }
    // A new purchase receipt into the counter with 5 of 围城 and 2 of 活着, not saved.
    std::unique_ptr<dlgOrder> NewReceipt() {
        auto w = Window(31);
        Field(*w, "Vender", QStringLiteral("人民文学出版社"));
        Field(*w, "InCK", QStringLiteral("门市库"));
        Add(*w, kWeiCheng, "5");
        Add(*w, kHuoZhe, "2");
        return w;
    }
    static void Field(dlgOrder& w, const char* field, const QString& text) {
        ControlItem* item = w.mCtrlItems ? w.mCtrlItems->GetItem(QString::fromLatin1(field)) : nullptr;
        ASSERT_TRUE(item) << field;
        item->SetText(text);
    }
    static void Add(dlgOrder& w, const QString& code, const char* amount) {
        MtlPtr line = mdlGridEx::LoadMtlByField(code, w.mlngBusinessType, {}, QStringLiteral("Code"));
        ASSERT_TRUE(line && !line->Code.isEmpty()) << code.toStdString();
        line->SetAmount(M(amount));
        w.InsertMtl(*line, true);
        w.CalcOrderMtlPrice();
    }
    // The first column of the first row, as text; empty for none.
    QString Text(const QString& sql) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
        return rs && !rs->IsEOF() ? rs->Value(0).toString() : QString();
    }
    int Count(const QString& sql) { return Text(QStringLiteral("Select Count(*) From ") + sql).toInt(); }
    QString Snapshot(const QStringList& tables) { return TestDb::Snapshot(*gDbAdo, tables); }
    void Ok(int n = 1) {
        for (int i = 0; i < n; ++i) prompts.ThenButton(Ui::Answer::Ok);
    }
};
