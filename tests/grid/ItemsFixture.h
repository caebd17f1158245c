#pragma once
// A table of items on every engine, shown one record per row in a grid with
// a caption row: the number column, then ID, Code, Name and OrderNo.
#include "GridFixture.h"
#include "platform/ui/Prompt.h"

namespace GridTest {

struct StrictPrompts : Ui::PromptScript {
    StrictPrompts() : Ui::PromptScript([](const QString& why) { ADD_FAILURE() << why.toStdString(); }) {}
};

class ItemsTable : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table Items (ID Long, Code Text(20), Name Text(50), OrderNo Long, "
                                   "IsSys Long, MarkF Long, ParentID Long, GroupID Long, HasChild Long)"));
    }
    void Add(int id, const QString& code, int orderNo = 0, int isSys = 0, const QString& markF = "0",
             int parentId = 0) {
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Items (ID, Code, Name, OrderNo, IsSys, MarkF, ParentID) "
                                                  "Values (%1, %2, %3, %4, %5, %6, %7)")
                                       .arg(id)
                                       .arg(Sql::Text(code), Sql::Text(QStringLiteral("名") + code))
                                       .arg(orderNo)
                                       .arg(isSys)
                                       .arg(markF)
                                       .arg(parentId)))
            << db->LastErrorText().toStdString();
    }
    // Rows for the given ids (codes "C<id>"), in that order, each record added too.
    void Rows(Flex::FlexGrid& grid, const QList<int>& ids) {
        Shape(grid, 1, {"ID", "Code", "Name", "OrderNo"});
        for (int id : ids) {
            Add(id, QStringLiteral("C%1").arg(id), 0);
            const int r = grid.Rows();
            grid.AddItem(QString());
            grid.SetRowTexts(r, 0, {QString::number(r), QString::number(id), QStringLiteral("C%1").arg(id),
                                    QStringLiteral("名C%1").arg(id), QString()});
        }
    }
    // A field of one record, as text ("" when there is none).
    QString Field(const QString& field, int id) {
        return db->Scalar(QStringLiteral("Select %1 From Items Where ID=%2").arg(field).arg(id)).toString();
    }
    QStringList OrderNos(const QList<int>& ids) {
        QStringList out;
        for (int id : ids) out << Field("OrderNo", id);
        return out;
    }
    int Count(const QString& table = "Items") { return db->Scalar("Select Count(*) From " + table).toInt(); }
    TestDb::FreshDb db{GetParam()};
};

}  // namespace GridTest
