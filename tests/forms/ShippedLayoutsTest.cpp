// Every shipped input layout, record forms and bill headers alike, built as
// the windows build it: each field lies inside the form's margins, no field
// covers another, and every caption can be read whole.
#include "FormHost.h"
#include "core/DbGlobals.h"
#include "forms/ControlItem.h"
#include "forms/Controls.h"
#include "forms/FormBuilder.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QLabel>
#include <QMap>

namespace {

struct Layout {
    QString name, sql;
};

// The layout rows as the record entry dialog and the bill window open them.
std::vector<Layout> ShippedLayouts(DbLink& sys) {
    std::vector<Layout> out;
    // A list row without fields is a data list (a sub-report's rows), no form.
    const RecordsetPtr records =
        sys.OpenRecordset("Select ID From DBTblList Where ID In (Select ObjID From DBTblField) Order By ID");
    for (; records && !records->IsEOF(); records->MoveNext()) {
        const QString id = records->Value(0).toString();
        out.push_back({QStringLiteral("record layout ") + id,
                       QStringLiteral("SELECT DBTblList.*, DBTblField.* FROM DBTblList INNER JOIN DBTblField ON "
                                      "DBTblList.ID = DBTblField.ObjID  Where DBTblField.ObjID=") +
                           id + QStringLiteral(" Order By Row,Col")});
    }
    const RecordsetPtr bills = sys.OpenRecordset("Select Distinct ObjID From OrderListField Order By ObjID");
    for (; bills && !bills->IsEOF(); bills->MoveNext()) {
        const QString id = bills->Value(0).toString();
        out.push_back({QStringLiteral("bill layout ") + id,
                       QStringLiteral("Select * From OrderListField  Where ObjID=") + id + QStringLiteral(" Order By Row,Col")});
    }
    return out;
}

// The part of a caption's control that shows its text: a field's input
// begins inside the caption's box, and what lies under it cannot be read.
int ReadableWidth(const ControlItem& label, const std::vector<ControlItem*>& fields) {
    const QRect box = label.mCtrl->geometry();
    int width = box.width();
    for (const ControlItem* f : fields)
        if (f->mCtrl && f->FieldName == label.FieldName && f->mCtrl->x() > box.x() && f->mCtrl->geometry().intersects(box))
            width = std::min(width, f->mCtrl->x() - box.x());
    return width;
}

class ShippedLayoutsTest : public testing::TestWithParam<int> {
protected:
    TestDb::FreshDb sys{GetParam(), TestDb::SystemData()};
};

TEST_P(ShippedLayoutsTest, EveryFieldIsInsideTheFormClearOfTheOthersAndReadable) {
    const std::vector<Layout> layouts = ShippedLayouts(sys.Link());
    ASSERT_GE(layouts.size(), 6u);
    const int margin = Twips::ToPixels(120);
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name.toStdString());
        const RecordsetPtr rs = sys->OpenRecordset(layout.sql);
        ASSERT_TRUE(rs && !rs->IsEOF()) << sys->LastErrorText().toStdString();
        FormHost host;
        mdlControl::InitControls(host.items, *rs);
        std::vector<ControlItem*> fields = host.items.Fields();
        const std::vector<ControlItem*> labels = host.items.Labels();
        ASSERT_FALSE(fields.empty());
        std::vector<ControlItem*> all = fields;
        all.insert(all.end(), labels.begin(), labels.end());
        for (const ControlItem* c : all) {
            ASSERT_TRUE(c->mCtrl) << c->FieldName.toStdString();
            const QRect box = c->mCtrl->geometry();
            EXPECT_GE(box.left(), margin) << c->FieldName.toStdString() << " starts left of the form";
            EXPECT_GE(box.top(), margin) << c->FieldName.toStdString() << " starts above the form";
            EXPECT_TRUE(host.frame->rect().contains(box)) << c->FieldName.toStdString();
            for (const ControlItem* other : all)
                if (other->FieldName.compare(c->FieldName, Qt::CaseInsensitive) != 0)
                    EXPECT_FALSE(box.intersects(other->mCtrl->geometry()))
                        << c->FieldName.toStdString() << " covers " << other->FieldName.toStdString();
        }
        for (const ControlItem* l : labels) {
            const auto* label = qobject_cast<const QLabel*>(l->mCtrl);
            ASSERT_TRUE(label);
            const QFontMetrics metrics(label->font());
            EXPECT_LE(metrics.horizontalAdvance(label->text()), ReadableWidth(*l, fields))
                << "caption " << label->text().toStdString() << " is cut";
            EXPECT_LE(metrics.height(), label->height()) << label->text().toStdString();
        }
        for (const ControlItem* f : fields)
            if (const auto* check = qobject_cast<const QCheckBox*>(f->mCtrl))
                EXPECT_LE(check->sizeHint().width(), check->width()) << check->text().toStdString();
    }
}

OSTREL_ON_EVERY_ENGINE(ShippedLayoutsTest);

}  // namespace
