// Member consumption imported into the bill table while a sale is being
// saved at another workstation: on a server the sale draws its header's id
// from the table's sequence and holds it uncommitted, so an import counting
// on from the greatest stored id would take the same one. Every header
// keeps an id of its own, and so does the next sale.
#include "ImportFixture.h"
#include "billstore/BillSteps.h"
#include "billstore/CounterSale.h"
#include "core/mdlSysSetting.h"
#include "dataimport/ImportRun.h"
#include "support/OtherSession.h"

namespace {

using Ui::Answer;

// A sale of one 围城 at the demo shop's counter.
bool SaveASale() {
    clsOrder bill = CounterSale({});
    mdlJxc::GoodsList rows = WeiChengLines(1);
    mdlJxc::BillLines lines;
    lines.Goods = &rows;
    QString error;
    const bool ok = mdlJxc::SaveBill(bill, lines, &error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
}

class ImportBesideASaveTest : public ImportFixture {};

TEST_P(ImportBesideASaveTest, HeadersOfASaleAndAnImportKeepIdsOfTheirOwn) {
    gGoodsPriceCalcType = 0;
    ASSERT_TRUE(SaveASale());  // the set's sales have drawn from its sequence before
    Source({"ObjCode", "Code", "BillDate", "TotalPrice"},
           {{"M0002", "XF9101", "2026-12-10", "36"}, {"M0001", "XF9102", "2026-12-10", "20"}, {"M0002", "XF9103", "2026-12-10", "8"}});
    DataImport::ImportRun run = Run(QStringLiteral("JXC_IOCK"), QStringLiteral("Member"));
    run.parentId = 2;
    run.groupId = 2;
    OtherSession other(shop.Connect());
    const auto import = [&] {
        other.Run([&] {
            prompts.ThenButton(Answer::Ok);
            EXPECT_TRUE(DataImport::ProcImpProp(run));
        });
    };
    // A file has one writer: there the import follows the save.
    const bool server = shop.DbType() == DbEngine::PostgreSQL;
    bool imported = false;
    BillStore::SetStepProbe([&](const QString& step) {
        if (server && step == QStringLiteral("lines") && !imported) imported = true, import();
        return true;
    });
    ASSERT_TRUE(SaveASale());
    BillStore::SetStepProbe({});
    if (!server) import();
    EXPECT_EQ(prompts.AskedTexts().last(), "已成功导入3记录！");
    ASSERT_TRUE(SaveASale());
    EXPECT_EQ(Count("Select Count(*) From JXC_IOCK Where Code Like 'XF91%'"), 3);
    EXPECT_EQ(Count("Select Count(*) From (Select ID From JXC_IOCK Group By ID Having Count(*) > 1) T"), 0);
}

OSTREL_ON_EVERY_ENGINE(ImportBesideASaveTest);

}  // namespace
