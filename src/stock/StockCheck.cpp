#include "stock/StockCheck.h"

#include "core/DbGlobals.h"
#include "bills/RowValues.h"
#include "core/mdlFile.h"
#include "platform/ui/Prompt.h"
#include "stock/AccountQuery.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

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

// A test that could not run is no pass: the user learns why nothing happened.
void TellNotRun(const QString& ck, const QString& why) {
    Ui::MsgBox(QStringLiteral("无法读取仓库 [") + ck + QStringLiteral("] 的库存，库存检验没有完成：") + why, Ui::Buttons::Ok,
               Ui::Icon::Warning, Ui::AppTitle());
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

// What the store holds of one goods in one warehouse.
struct StockFigures {
    Money balance;  // the stock without the bill's own lines
    Money up, down;
};

constexpr int kCodesPerQuery = 500;

QString InList(const QStringList& codes) {
    QString in;
    for (const QString& code : codes) in += (in.isEmpty() ? QString() : QStringLiteral(",")) + Sql::Text(code);
    return in;
}

// The bill's stored lines in the warehouse, signed, by goods code: read
// through the bill's own index, whatever the goods.
QHash<QString, Money> StoredLines(const QString& ck, const QString& billCode) {
    QHash<QString, Money> own;
    const RecordsetPtr rs =
        Open(QStringLiteral("Select CKName, CLCode, Amount*IOType From v_cjkc Where BillCode=") + Sql::Text(billCode));
    for (; !rs->IsEOF(); rs->MoveNext())
        if (RowValues::Text(rs->Value(0)) == ck) own[RowValues::Text(rs->Value(1))] += NumberOf(rs->Value(2));
    return own;
}

// The figures of many goods at once: a bill of hundreds of lines would
// otherwise ask the store twice for every goods. billCode: the bill whose
// stored lines are left out (empty for a bill never stored).
QHash<QString, StockFigures> ReadFigures(const QString& ck, const QString& billCode, const QStringList& codes) {
    QHash<QString, StockFigures> figures;
    std::optional<QHash<QString, Money>> own;
    for (int from = 0; from < codes.size(); from += kCodesPerQuery) {
        const QString where = QStringLiteral(" Where CkName=") + Sql::Text(ck) + QStringLiteral(" And CLCode In (") +
                              InList(codes.mid(from, kCodesPerQuery)) + u')';
        const RecordsetPtr cache = Open(QStringLiteral("Select CLCode, UpAmount, DownAmount, Amount, GG From JXC_CKCJB") + where);
        // A cache row the saves write (GG '1') holds the balance of every
        // line, kept under the stock lock with them: read by its key, less
        // the bill's own lines, in place of summing all the goods' lines.
        QSet<QString> seen;  // the first record of a goods holds its limits
        QSet<QString> kept;
        for (; !cache->IsEOF(); cache->MoveNext()) {
            const QString key = RowValues::Text(cache->Value(0));
            if (seen.contains(key)) continue;
            seen.insert(key);
            StockFigures& f = figures[key];
            f.up = NumberOf(cache->Value(1));
            f.down = NumberOf(cache->Value(2));
            if (RowValues::Text(cache->Value(4)).trimmed() != QLatin1String("1")) continue;
            if (!billCode.isEmpty() && !own) own = StoredLines(ck, billCode);
            f.balance = NumberOf(cache->Value(3)) - (own ? own->value(key) : Money());
            kept.insert(key);
        }
        QStringList summed;
        for (int i = from; i < std::min<int>(codes.size(), from + kCodesPerQuery); ++i)
            if (!kept.contains(codes[i])) summed << codes[i];
        if (summed.isEmpty()) continue;
        // The balance view: the same lines as v_cjio, summed from the line table's stock index without the bill's.
        const RecordsetPtr sums = Open(QStringLiteral("Select CLCode, Sum(Amount*IOType) as SumAmount From v_cjkc Where CkName=") +
                                       Sql::Text(ck) + QStringLiteral(" And CLCode In (") + InList(summed) +
                                       QStringLiteral(") And BillCode <>") + Sql::Text(billCode) +
                                       QStringLiteral(" Group By CLCode"));
        for (; !sums->IsEOF(); sums->MoveNext())
            figures[RowValues::Text(sums->Value(0))].balance = NumberOf(sums->Value(1));
    }
    return figures;
}

// Tests the bill's quantity of the line's goods; the line takes the results.
bool TestQuantity(const QString& ck, clsMtl& mtl, int ioType, Money quantity, const StockFigures& figures) {
    const Money balance = figures.balance;
    const Money stock = balance + Money::FromInt(ioType).Times(quantity);
    mtl.CurCkSumAmount = stock;
    mtl.UpAmount = figures.up;
    mtl.DownAmount = figures.down;
    const QString warning = mtl.GetWarnMsg(ck);
    if (!HoldsNoStock(mtl.MtlType) && gAllowZeroKC == 0 && stock < Money()) {
        Ui::MsgBox(NegativeStockText(mtl, ck, balance, stock), Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle());
        return false;
    }
    if (!warning.isEmpty()) Ui::MsgBox(warning, Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle());
    return true;
}

}  // namespace

StockTest TestMtlsStock(const QString& sCkName, const std::vector<clsMtl*>& lines, int lngIOType) {
    if (lngIOType == 1) return StockTest::Passed;
    std::vector<std::vector<clsMtl*>> byCode;  // in the order the codes first come
    QHash<QString, size_t> group;
    for (clsMtl* line : lines) {
        const size_t next = byCode.size();
        const size_t at = group.value(line->Code, next);
        if (at == next) {
            group.insert(line->Code, next);
            byCode.push_back({});
        }
        byCode[at].push_back(line);
    }
    try {
        // Each goods is tested without the stored lines of its first line's bill.
        QHash<QString, QStringList> codesByBill;
        for (const auto& group : byCode) codesByBill[group[0]->BillCode] << group[0]->Code;
        QHash<QString, QHash<QString, StockFigures>> figuresByBill;
        for (auto it = codesByBill.cbegin(); it != codesByBill.cend(); ++it)
            figuresByBill.insert(it.key(), ReadFigures(sCkName, it.key(), it.value()));
        for (const auto& group : byCode) {
            Money quantity;
            for (const clsMtl* line : group) quantity += line->Amount();
            clsMtl& first = *group[0];
            const bool passed = TestQuantity(sCkName, first, lngIOType, quantity,
                                             figuresByBill.value(first.BillCode).value(first.Code));
            for (clsMtl* line : group) {
                line->CurCkSumAmount = first.CurCkSumAmount;
                line->UpAmount = first.UpAmount;
                line->DownAmount = first.DownAmount;
                line->KCFlag = first.KCFlag;
            }
            if (!passed) return StockTest::Refused;
        }
    } catch (const StockQueryFailed& e) {
        mdlFile::WriteErrLog("mdlMtl", QStringLiteral("IsValidMtlEx"), e.Sql, QString::fromUtf8(e.what()));
        TellNotRun(sCkName, QString::fromUtf8(e.what()));
        return StockTest::NotRun;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlMtl", QStringLiteral("IsValidMtlEx"), {}, e);
        TellNotRun(sCkName, QString::fromUtf8(e.what()));
        return StockTest::NotRun;
    }
    return StockTest::Passed;
}

bool IsValidMtlsEx(const QString& sCkName, const std::vector<clsMtl*>& lines, int lngIOType) {
    return TestMtlsStock(sCkName, lines, lngIOType) == StockTest::Passed;
}

bool IsValidMtlEx(const QString& sCkName, clsMtl& mtl, int lngIOType) {
    return IsValidMtlsEx(sCkName, {&mtl}, lngIOType);
}

}  // namespace mdlMtl
