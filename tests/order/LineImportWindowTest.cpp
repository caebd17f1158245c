// A purchase receipt of the demo shop takes goods lines from a file through
// the import window: the file's 商品编码, 数量 and 单价 matched by their
// captions, each line built from its goods record, an unknown code refused.
#include "OrderFixture.h"
#include "bills/MoneyLiteral.h"
#include "dataimport/SourceGrid.h"
#include "dataimport/dlgImpData.h"
#include "stock/GoodsLines.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

class LineImportWindowTest : public OrderTest {
protected:
    QTemporaryDir dir;
};

TEST_P(LineImportWindowTest, AReceiptTakesTheFilesLinesWithTheirFigures) {
    DataImportWindows::Register();
    GoodsLines::Register();  // file lines become goods lines as in the program
    auto w = Window(31);
    w->resize(1000, 640);
    w->show();
    w->tbrProp_ButtonClick(QStringLiteral("Import"));
    dlgImpData* imp = DataImportWindows::OpenWindow();
    ASSERT_TRUE(imp);
    std::unique_ptr<dlgImpData> closing(imp);
    EXPECT_EQ(imp->mlImpType, 1);
    EXPECT_TRUE(imp->mstrField.isEmpty());

    const QString file = dir.filePath(QStringLiteral("到货.csv"));
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(QStringLiteral("商品编码,商品名称,数量,单价,备注\r\n%1,围城,4,30,首批\r\n%2,活着,6,20.5,\r\n9999999999999,无此书,1,1,\r\n")
                  .arg(kWeiCheng, kHuoZhe)
                  .toUtf8());
    csv.close();
    imp->optDbType[2]->setChecked(true);
    prompts.Then(Ui::Reply::Text(file));
    imp->cmdBrow->click();
    QStringList keys;
    for (int c = 1; c < imp->grdTbl->Cols(); ++c) keys << imp->grdTbl->ColKey(c);
    EXPECT_EQ(keys, (QStringList{"CLCode", "CLName", "Amount", "Price", "Remark"}));
    imp->chkCodeAuto->setChecked(true);
    imp->resize(900, 420);
    imp->show();
    const QImage shot = imp->grab().toImage();
    EXPECT_GT(DrawnPixels(shot, 4), 2000);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgImpData-lines-%1.png").arg(TestDb::EngineName(GetParam())))));

    prompts.ThenButton(Ui::Answer::Ok);
    imp->tbrTop_ButtonClick(QStringLiteral("Import"));
    const QString told = prompts.AskedTexts().last();
    EXPECT_TRUE(told.startsWith(QStringLiteral("成功导入2条记录!")) && told.contains(QStringLiteral("9999999999999")))
        << told.toStdString();
    ASSERT_EQ(Lines(*w), 2);
    const int first = w->grdPage->FixedRows();
    EXPECT_EQ(Cell(*w, first, "CLCode"), kWeiCheng);
    EXPECT_EQ(Cell(*w, first, "CLName"), QStringLiteral("围城"));
    EXPECT_EQ(Cell(*w, first, "Remark"), QStringLiteral("首批"));
    const struct {
        const char* amount;
        const char* price;
        const char* sum;
    } figures[] = {{"4", "30", "120"}, {"6", "20.5", "123"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const MtlPtr line = mdlMtl::RowMtl(*w->grdPage, first + i);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->Amount(), M(figures[i].amount));
        EXPECT_EQ(line->Price(), M(figures[i].price));
        EXPECT_EQ(line->SumP(), M(figures[i].sum));
    }
    // The refused row is marked and left out of the selection.
    EXPECT_FALSE(imp->grdTbl->IsSelected(DataImport::kFirstDataRow + 2));
}

OSTREL_ON_EVERY_ENGINE(LineImportWindowTest);

}  // namespace
