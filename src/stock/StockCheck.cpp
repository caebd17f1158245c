#include "stock/StockCheck.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "platform/ui/Prompt.h"
#include "stock/AccountQuery.h"

#include <algorithm>

namespace mdlMtl {

namespace {

// The kinds of goods that hold no stock: labour and services, rooms, and kind 6.
bool HoldsNoStock(int mtlType) { return mtlType == 1 || mtlType == 2 || mtlType == 6; }

QString NegativeStockText(const clsMtl& mtl, const QString& ck, Money balance, Money stock) {
    return QStringLiteral("  商品[") + mtl.Code + QStringLiteral("  ") + mtl.Name + QStringLiteral("]在仓库 [") + ck +
           QStringLiteral("]中当前库存为 [ ") + balance.ToText() + QStringLiteral("],将出现负库存") + stock.ToText() +
           QStringLiteral("小于零!\r\r 因为您在系统选项中设置了不允许零库存出库,整张单据将无法保存，请您先增加该商品库存再做出库操作！"
                          "\r\r您可以在【系统维护】-【系统选项】中的【常规】设置中 【仓库选项设置】中设置 是否运行负库存出库！");
}

class StockQueryFailed : public std::runtime_error {
public:
    StockQueryFailed(const QString& sql, const QString& why) : std::runtime_error(why.toStdString()), Sql(sql) {}
    QString Sql;
};

RecordsetPtr Open(const QString& sql) {
    RecordsetPtr rs = OpenOnAdo(sql);
    if (!rs) throw StockQueryFailed(sql, gDbAdo ? gDbAdo->LastErrorText() : QStringLiteral("没有打开帐套"));
    return rs;
}

// Tests the bill's quantity of the line's goods; the line takes the results.
bool TestQuantity(const QString& ck, clsMtl& mtl, int ioType, Money quantity) {
    const QString where = QStringLiteral(" Where CkName=") + Sql::Text(ck) + QStringLiteral(" And CLCode=") +
                          Sql::Text(mtl.Code);
    const Money balance =
        FirstNumber(Open(QStringLiteral("Select Sum(Amount*IOType) as SumAmount From v_cjio") + where +
                         QStringLiteral(" And BillCode <>") + Sql::Text(mtl.BillCode)),
                    QStringLiteral("SumAmount"));
    const RecordsetPtr limits = Open(QStringLiteral("Select * From JXC_CKCJB") + where);
    const Money stock = balance + Money::FromInt(ioType).Times(quantity);
    mtl.CurCkSumAmount = stock;
    mtl.UpAmount = FirstNumber(limits, QStringLiteral("UpAmount"));
    mtl.DownAmount = FirstNumber(limits, QStringLiteral("DownAmount"));
    const QString warning = mtl.GetWarnMsg(ck);
    if (!HoldsNoStock(mtl.MtlType) && gAllowZeroKC == 0 && stock < Money()) {
        Ui::MsgBox(NegativeStockText(mtl, ck, balance, stock), Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle());
        return false;
    }
    if (!warning.isEmpty()) Ui::MsgBox(warning, Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle());
    return true;
}

}  // namespace

bool IsValidMtlsEx(const QString& sCkName, const std::vector<clsMtl*>& lines, int lngIOType) {
    if (lngIOType == 1) return true;
    std::vector<std::vector<clsMtl*>> byCode;
    for (clsMtl* line : lines) {
        auto same = std::find_if(byCode.begin(), byCode.end(), [line](const auto& g) { return g[0]->Code == line->Code; });
        if (same == byCode.end()) byCode.push_back({line});
        else same->push_back(line);
    }
    try {
        for (const auto& group : byCode) {
            Money quantity;
            for (const clsMtl* line : group) quantity += line->Amount();
            clsMtl& first = *group[0];
            const bool passed = TestQuantity(sCkName, first, lngIOType, quantity);
            for (clsMtl* line : group) {
                line->CurCkSumAmount = first.CurCkSumAmount;
                line->UpAmount = first.UpAmount;
                line->DownAmount = first.DownAmount;
                line->KCFlag = first.KCFlag;
            }
            if (!passed) return false;
        }
    } catch (const StockQueryFailed& e) {
        mdlFile::WriteErrLog("mdlMtl", QStringLiteral("IsValidMtlEx"), e.Sql, QString::fromUtf8(e.what()));
        return false;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlMtl", QStringLiteral("IsValidMtlEx"), {}, e);
        return false;
    }
    return true;
}

bool IsValidMtlEx(const QString& sCkName, clsMtl& mtl, int lngIOType) {
    return IsValidMtlsEx(sCkName, {&mtl}, lngIOType);
}

}  // namespace mdlMtl
