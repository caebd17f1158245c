// The advanced query of the customer list hands a chosen list entry to the
// shared click, as wired in the program: a province lists its cities from
// the shipped regions, and the query then narrows by them.
#include "dialogs/dlgAdvSql.h"
#include "formbind/PlainFields.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Modal.h"
#include "support/DemoShop.h"
#include "support/TestModals.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QImage>
#include <QToolBar>

namespace {

const QStringList kZhejiang{"杭州市", "宁波市", "温州市", "嘉兴市", "湖州市", "绍兴市",
                            "金华市", "衢州市", "舟山市", "台州市", "丽水市"};

class PlainFields : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        dlgAdvSql::SharedFields() = {mdlControl::LoadPlainList, mdlControl::HandOnPlainClick};
    }
    void TearDown() override {
        dlgAdvSql::SharedFields() = {};
        gDbAdo.reset();
        gDbSys.reset();
    }
    static QComboBox* List(dlgAdvSql& d, const char* name) {
        auto* list = qobject_cast<QComboBox*>(d.Field(QString::fromLatin1(name)));
        EXPECT_TRUE(list) << name;
        return list;
    }
    static QStringList Entries(const QComboBox& list) {
        QStringList out;
        for (int i = 0; i < list.count(); ++i) out << list.itemText(i);
        return out;
    }
    // The user's way into a list: focus, then an entry chosen.
    static void Choose(QComboBox& list, const QString& text) {
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(&list, &in);
        const int at = list.findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        list.setCurrentIndex(at);
        Q_EMIT list.activated(at);
    }
    // The customer list's query dialog, acted on by act.
    void Run(dlgAdvSql& dlg, const std::function<void(dlgAdvSql&)>& act) {
        TestModals modals;
        modals.On<dlgAdvSql>(act);
        dlg.Init(2013, 25, nullptr, QStringLiteral("Pub_CusGroup"));
        Ui::ExecModal(dlg);
    }
};

TEST_P(PlainFields, AProvinceChosenInTheQueryListsItsCities) {
    struct Case {
        const char* province;
        QStringList cities;  // after "所有"
    };
    const Case cases[] = {
        {"浙江", kZhejiang},
        {"北京", {}},   // no cities shipped for it
        {"所有", {}},   // no province: no cities
    };
    for (const Case& c : cases) {
        dlgAdvSql dlg;
        Run(dlg, [&](dlgAdvSql& d) {
            QComboBox* province = List(d, "CorpProvince");
            QComboBox* city = List(d, "CorpCity");
            ASSERT_TRUE(province && city);
            Choose(*province, QString::fromUtf8(c.province));
            EXPECT_EQ(province->count(), 35);  // "所有" and the 34 regions
            EXPECT_EQ(Entries(*city), QStringList{"所有"} + c.cities) << c.province;
            EXPECT_EQ(city->currentText(), "所有") << c.province;
            d.tbrTop->findChild<QAction*>("Cancel")->trigger();
        });
    }
}

TEST_P(PlainFields, TheChosenProvinceAndCityNarrowTheCustomerList) {
    // The demo customers carry no province or city: two get them as a clerk types them.
    for (const char* sql : {"Update Pub_Customer Set CorpProvince='浙江', CorpCity='杭州市' Where Code='C004'",
                            "Update Pub_Customer Set CorpProvince='浙江' Where Code='C006'"})
        ASSERT_TRUE(gDbAdo->ExecuteSql(sql)) << sql << ": " << gDbAdo->LastErrorText().toStdString();
    dlgAdvSql dlg;
    Run(dlg, [](dlgAdvSql& d) {
        Choose(*List(d, "CorpProvince"), "浙江");
        Choose(*List(d, "CorpCity"), "杭州市");
        d.show();
        const QImage shot = d.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_NE(shot.pixel(shot.width() / 4, shot.height() / 8), shot.pixel(shot.width() - 2, shot.height() - 2));
        d.tbrTop->findChild<QAction*>("OK")->trigger();
    });
    ASSERT_EQ(dlg.mRet, 1);
    const RecordsetPtr rs = gDbAdo->OpenRecordset("Select ID From Pub_Customer Where 1=1" + dlg.mstrSqlCont + " Order By ID");
    ASSERT_TRUE(rs) << dlg.mstrSqlCont.toStdString() << ": " << gDbAdo->LastErrorText().toStdString();
    QList<int> ids;
    for (; !rs->IsEOF(); rs->MoveNext()) ids << rs->Value("ID").toInt();
    EXPECT_EQ(ids, QList<int>{4}) << dlg.mstrSqlCont.toStdString();
}

OSTREL_ON_EVERY_ENGINE(PlainFields);

}  // namespace
