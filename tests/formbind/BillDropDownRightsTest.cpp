// The customer and supplier drop-downs of a bill's header keep to the
// groups the user may see, as the lists do, on the demo shop on each engine.
#include "forms/FormHost.h"
#include "formbind/FieldFocus.h"
#include "forms/CmbListSources.h"
#include "forms/Controls.h"
#include "support/DemoShop.h"
#include "users/UserGlobals.h"

#include <QComboBox>

namespace {

// Fills the customer and supplier drop-downs of a bill under three rights settings and compares
// each list with names queried straight from its table. For every setting the test rewrites
// Sys_Permission, builds the expected names by SQL, then fills the list along two routes: the
// focus handler of a form field and the plain combo loader. Both routes must give the same names.
// Both sides are sorted first, so the order of entries is not compared.
class BillDropDownRightsTest : public DemoShopFixture {
protected:
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    QStringList Names(const QString& sql) {
        QStringList names;
        const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
        for (; rs && !rs->IsEOF(); rs->MoveNext()) names << rs->Value("Name").toString();
        names.sort();
        return names;
    }
    static QStringList Sorted(const QComboBox& box) {
        QStringList names;
        for (int i = 0; i < box.count(); ++i) names << box.itemText(i);
        names.sort();
        return names;
    }
};

TEST_P(BillDropDownRightsTest, CustomersAndSuppliersOfTheUsersGroupsOnly) {
    // Has to match the UserID 1 of the Insert below; otherwise the limit would belong to another
    // user.
    gPermUserID = 1;
    const struct {
        const char* field;
        const char* table;
        int role;
    } boxes[] = {{"Customer", "Pub_Customer", 120059}, {"Vender", "Pub_Vender", 110059}};
    const struct {
        const char* name;
        const char* permString;  // nullptr: no limit
        const char* groups;
    } rights[] = {{"one group", "|1|", "1,0"}, {"another group", "|2|", "2,0"}, {"every group", nullptr, ""}};
    for (const auto& b : boxes) {
        for (const auto& r : rights) {
            SCOPED_TRACE(std::string(b.field) + ", " + r.name);
            // Cleared every round: the third setting inserts no row, and one left over from the
            // round before would still limit it.
            Exec("Delete From Sys_Permission");
            if (r.permString)
                Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (1, %1, '%2')")
                         .arg(b.role)
                         .arg(QString::fromLatin1(r.permString)));
            QString sql = QStringLiteral("Select Name From ") + QString::fromLatin1(b.table);
            // Rows of group 0 are expected beside the permitted group: "|1|" gives Where GroupID
            // In (1,0), while the empty text leaves the query without a filter.
            if (*r.groups) sql += QStringLiteral(" Where GroupID In (") + QString::fromLatin1(r.groups) + u')';
            const QStringList expected = Names(sql);
            // Two empty lists would compare equal and prove nothing.
            ASSERT_FALSE(expected.isEmpty());

            FormHost host;
            host.items.AddCtrl(CtrlKind::ComboBox, b.field, b.field, 0, 0, 1000, 300);
            ControlItem* item = host.items.GetItem(b.field);
            mdlControl::LoadFieldListOnFocus(host.items, *item, 0);
            EXPECT_EQ(Sorted(*item->cmbBox), expected);

            QComboBox box;
            mdlSystem::LoadCmbList(&box, QString::fromLatin1(b.field).toLower(), true, 0);
            EXPECT_EQ(Sorted(box), expected);
        }
    }
}

OSTREL_ON_EVERY_ENGINE(BillDropDownRightsTest);

}  // namespace
