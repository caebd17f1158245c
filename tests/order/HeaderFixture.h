#pragma once
// The bill window's header fields as a test fills them: typed with Enter,
// chosen from a list, and the pick list answered.
#include "OrderFixture.h"
#include "grid/popBillCode.h"
#include "stock/GoodsLookups.h"
#include "support/TestModals.h"

class HeaderTest : public OrderTest {
protected:
    static ControlItem* Field(dlgOrder& w, const char* name) { return w.mCtrlItems->GetItem(QString::fromLatin1(name)); }
    static QString Text(dlgOrder& w, const char* name) {
        ControlItem* item = Field(w, name);
        return item ? item->Text() : QStringLiteral("<none>");
    }
    static int Enter(dlgOrder& w, const char* name, const QString& text) {
        ControlItem* item = Field(w, name);
        EXPECT_NE(item, nullptr) << name;
        if (!item) return 0;
        item->SetText(text);
        int key = 13;
        w.mCtrlItems_KeyPress(item, key);
        return key;
    }
    // A field the shipped layout of the bill type lacks.
    static ControlItem* AddField(dlgOrder& w, int kind, const char* name) {
        w.mCtrlItems->AddCtrl(kind, QString::fromLatin1(name), QString::fromLatin1(name), 0, 0, 1200, 300);
        return Field(w, name);
    }
    static void Choose(dlgOrder& w, ControlItem& item, int data) {
        if (!item.IsLoadList) w.mCtrlItems_GotFocus(&item);
        const int at = item.cmbBox->findData(data);
        ASSERT_GE(at, 0) << data;
        item.cmbBox->setCurrentIndex(at);
        w.mCtrlItems_Click(&item);
    }
    // The pick list answered with its data row at index pick, or closed when -1.
    static void PickRow(TestModals& modals, int pick, QStringList* listed = nullptr) {
        modals.On<popBillCode>([pick, listed](popBillCode& pop) {
            Flex::FlexGrid& grid = *pop.grdPage;
            if (listed)
                for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
                    listed->append(grid.TextMatrix(r, grid.ColIndex(QStringLiteral("Code"))));
            if (pick < 0) return pop.reject();
            grid.SetRow(grid.FixedRows() + pick);
            pop.ModalResult = 1;
            pop.accept();
        });
    }
    void AddLine(dlgOrder& w, const QString& code, int amount) {
        MtlPtr goods = mdlGridEx::LoadMtlByField(code, 2, {}, QStringLiteral("Code"));
        ASSERT_FALSE(goods->Code.isEmpty()) << code.toStdString();
        goods->SetAmount(Money::FromInt(amount));
        w.InsertMtl(*goods, true);
    }
};
