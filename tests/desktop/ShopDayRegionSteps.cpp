// The shop day in a customer's form: the province and city chosen with the
// mouse and the keyboard fill the post code, which the save keeps; then the
// customer list's 高级 query by that province and city; the form opened
// again lists the cities of the stored province.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Modal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>

namespace ShopDay {

using namespace UserHands;

void ChooseInFilledList(QComboBox* list, const QString& entry) {
    Click(list);
    Require(WaitUntil([list, &entry] { return list->findText(entry) >= 0; }, 2000),
            QStringLiteral("%1 does not offer \"%2\" once clicked").arg(list->objectName(), entry));
    if (list->view()->isVisible()) Press(Qt::Key_Escape);
    Choose(list, entry);
}

namespace {

// 客户资料 → 修改 on 文三路小学: 省份 浙江, then 城市 杭州市 from the
// cities that 浙江 lists; 邮编 shows 310000, and 确定 stores it.
void customerRegion(Day& day) {
    QWidget* list = OpenSchoolInCustomerList();

    EditInEntryForm(list, [&day](QDialog& form) {
        ChooseInFilledList(Find<QComboBox>(&form, QStringLiteral("frameParentCorpProvince")), QStringLiteral("浙江"));
        auto* cities = Find<QComboBox>(&form, QStringLiteral("frameParentCorpCity"));
        Require(WaitUntil([cities] { return cities->findText(QStringLiteral("宁波市")) >= 0; }, 2000),
                QStringLiteral("城市 does not list the cities of 浙江"));
        Choose(cities, QStringLiteral("杭州市"));
        auto* post = Find<QLineEdit>(&form, QStringLiteral("frameParentCorpPost"));
        Require(WaitUntil([post] { return post->text() == QStringLiteral("310000"); }, 2000),
                QStringLiteral("邮编 shows \"%1\" for 杭州市").arg(post->text()));
        Picture(QDir(day.folder).filePath(QStringLiteral("customer-region.png")));
        ClickButton(Action(&form, QStringLiteral("OK")));
        Require(WaitUntil([&form] { return !form.isVisible(); }, 3000), QStringLiteral("确定 did not save the customer"));
    });
    const RecordsetPtr saved = gDbAdo->OpenRecordset(
        QStringLiteral("Select CorpProvince, CorpCity, CorpPost From Pub_Customer Where Name='文三路小学'"));
    Require(saved && !saved->IsEOF(), QStringLiteral("文三路小学 is no longer in Pub_Customer"));
    const auto column = [&saved](const char* name) { return saved->Value(QString::fromLatin1(name)).toString(); };
    Require(column("CorpProvince") == QStringLiteral("浙江") && column("CorpCity") == QStringLiteral("杭州市") &&
                column("CorpPost") == QStringLiteral("310000"),
            QStringLiteral("文三路小学 was stored in %1 %2 %3").arg(column("CorpProvince"), column("CorpCity"), column("CorpPost")));
    ClickButton(Action(list, QStringLiteral("Exit")));
}

// 客户资料 → 修改 on 文三路小学 again: 城市 shows 杭州市 and lists the
// cities of its stored 浙江 before anything is chosen.
void customerRegionReopened(Day& day) {
    QWidget* list = OpenSchoolInCustomerList();
    EditInEntryForm(list, [&day](QDialog& form) {
        auto* cities = Find<QComboBox>(&form, QStringLiteral("frameParentCorpCity"));
        Require(cities->currentText() == QStringLiteral("杭州市"), QStringLiteral("城市 shows \"%1\"").arg(cities->currentText()));
        Require(cities->findText(QStringLiteral("宁波市")) >= 0, QStringLiteral("城市 of the stored 浙江 lists no cities"));
        Picture(QDir(day.folder).filePath(QStringLiteral("customer-region-reopened.png")));
        ClickButton(Action(&form, QStringLiteral("OK")));
        Require(WaitUntil([&form] { return !form.isVisible(); }, 3000), QStringLiteral("确定 did not close the customer"));
    });
    ClickButton(Action(list, QStringLiteral("Exit")));
}

// 客户资料 → 高级: 省份 浙江 lists its cities in 城市; 杭州市 and 确定 list
// the school the form above placed there, alone.
void customerRegionQuery(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    Ui::ModalScript modals([](const QString& what) { NoteFailure(QStringLiteral("unexpected window: ") + what); });
    modals.Then(QStringLiteral("dlgAdvSql"), [&day](QDialog& query) {
        try {
            AwaitShown(&query);
            ChooseInFilledList(Find<QComboBox>(&query, QStringLiteral("CorpProvince")), QStringLiteral("浙江"));
            auto* cities = Find<QComboBox>(&query, QStringLiteral("CorpCity"));
            Require(WaitUntil([cities] { return cities->findText(QStringLiteral("宁波市")) >= 0; }, 2000),
                    QStringLiteral("高级's 城市 does not list the cities of 浙江"));
            Choose(cities, QStringLiteral("杭州市"));
            Picture(QDir(day.folder).filePath(QStringLiteral("customer-region-query.png")));
            ClickButton(Action(&query, QStringLiteral("OK")));
        } catch (const StepFailure& failure) {
            NoteFailure(QStringLiteral("dlgAdvSql: ") + failure.what);
        }
    });
    ClickButton(Action(Find(list, QStringLiteral("tbrTop2")), QStringLiteral("AdvSql")));
    Require(modals.Pending() == 0, QStringLiteral("高级 opened no query dialog"));
    Settle(200);
    ThrowNoted();
    const QStringList names = ListedNames(list);
    Require(names == QStringList{QStringLiteral("文三路小学")},
            QStringLiteral("浙江 杭州市 listed: %1").arg(names.join(QStringLiteral("、"))));
    ClickButton(Action(list, QStringLiteral("Exit")));
}

}  // namespace

std::vector<Step> RegionSteps() {
    return {{QStringLiteral("customer-region"), customerRegion},
            {QStringLiteral("customer-region-reopened"), customerRegionReopened},
            {QStringLiteral("customer-region-query"), customerRegionQuery}};
}

}  // namespace ShopDay
