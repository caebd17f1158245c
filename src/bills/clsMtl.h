#pragma once
// One goods line of any bill, or a goods record of a list or picker: the
// goods data, the quantity in the base unit and up to two auxiliary units,
// the price triangle list price / discount ratio / deal price, the tax rate
// and the line sums. Amounts, prices and quantities are money values; the
// sums round only where the line total is rounded (SumP, to gMoneyLen
// places) and otherwise keep the type's 4 places.
#include "core/Money.h"

#include <QString>
#include <QStringList>
#include <optional>

class Recordset;

class clsMtl {
public:
    // Discount ratio 1, AgioFlag 1, XFDate now, XQDate today.
    clsMtl();

    QString ParentCode;
    int ParentID = 0;
    int ObjID = 0;
    QString BillCode;
    int PreID = 0;
    int ID = 0;
    int MtlType = 0;  // 0 goods, 1 labour and services, 2 rooms, 3 dishes, 7 fees and sundries
    int RowLevel = 0;
    int OrderNo = 0;
    QString Code;
    QString BarCode;
    QString Color;
    int ColorID = 0;
    QString SizeEx;
    QString PinPai;
    QString SNPre;
    QString SNLen;
    QString FCode;
    QString PosCode;
    QString sName;
    QString Name;
    int GroupID = 0;
    QString GroupName;
    QString XHType;
    QString MoneyType;
    QString CodeEx;
    QString Unit;
    Money AmountOut;
    Money AmountExec;
    Money QMAmount;
    Money PDAmount;
    Money UpAmount;    // 0: no upper stock limit
    Money DownAmount;  // 0: no lower stock limit
    Money CurCkSumAmount;
    Money CurCkPHSumAmount;
    Money BuyPrice;
    Money CostPrice;
    Money SalePrice;
    QString EmpMan;
    Money JF;
    QString DefaultCK;
    QString Remark;
    QString Memos;
    int AgioFlag = 1;
    QString Provide;
    QString ProductArea;
    int UseDate = 0;
    Money Price1;
    Money Price2;
    Money PriceNew;
    QString RelBillCode;
    int RelOrderType = 0;
    QString RelBillDate;
    int CustomerID = 0;
    Money UnAmountExec;
    int KCFlag = 0;  // 1 above the upper limit, -1 below the lower one
    int IOType = 0;
    int IsRoom = 0;
    int RateType = 0;
    bool IsSaved = false;
    int TDFlag = 0;
    int CheckFlag = 0;
    QString AuthDate;
    QString AuthMan;
    QString BillMan;
    QString BillDate;
    QString CKName;
    Money YSFY;  // extra charge of the whole line, spread over the quantity in Price
    Money CusVal1, CusVal2, CusVal3;
    QString CusText1, CusText2, CusText3, CusText4, CusText5;
    QString XFDate;
    QString XQDate;
    QString SJJHDate;
    Money JS;
    int PrintFlag = 0;
    int EditFlag = 0;
    bool IsNeedCalcUnit = false;
    QString CKAmountInfo;
    QString CKPHAmountInfo;
    int StopJS = 0;
    int HourJF = 0;
    int SizeGroupID = 0;
    int ColorGroupID = 0;
    QString PiHao;
    QString ExpDate;
    QString BookInDate;  // the day the goods entered the catalogue, empty when not known

    // --- quantities and units
    Money Amount() const { return amount_; }
    void SetAmount(Money value) { amount_ = value; }
    Money KCAmount() const { return amount_ - AmountOut; }

    // "name=factor 1=factor 2": an empty text changes nothing; a text with
    // fewer fields keeps the factors it does not name.
    QString FZUnit() const { return fzUnit_; }
    void SetFZUnit(const QString& text);
    void CalcUnitXS();
    Money UXS1() const { return uxs1_; }
    Money UXS2() const { return uxs2_; }

    Money UBAmount() const { return ubAmount_; }
    void SetUBAmount(Money value) { ubAmount_ = value; }
    Money UAmount1() const { return uAmount1_; }
    void SetUAmount1(Money value) { uAmount1_ = value; }
    Money UAmount2() const { return uAmount2_; }
    // Also recomputes Amount from the unit quantities.
    void SetUAmount2(Money value);
    Money UPrice1() const;
    void SetUPrice1(Money value);
    void SetUPrice2(Money value);
    void CalcSumAmount();
    // Splits Amount into the unit quantities. A factor whose whole-number
    // value is 0 (between -0.5 and 0.5) splits nothing, as a factor of 0.
    void CalcFJAmount();
    Money PerJS();

    QString GetWarnMsg(const QString& sCkName);

    // --- the price triangle (a discount ratio of 0 counts as 1)
    Money CJPrice() const { return cjPrice_; }
    void SetCJPrice(Money value);
    Money OriginPrice() const { return originPrice_; }
    void SetOriginPrice(Money value);
    Money Agio() const { return agio_; }
    void SetAgio(Money value);

    // --- tax; a rate of -100 per cent is refused (false, the rate stays),
    // so that the price with tax can always be turned back into a deal price.
    Money Cess() const { return cess_; }
    bool SetCess(Money value);

    // The price with tax and the extra charge per unit, to 4 places.
    Money Price() const;
    void SetPrice(Money value);
    void UpdatePrice(Money value);
    // Takes a typed line total: the line keeps it (rounded at gMoneyLen) as
    // long as its quantity, deal price, tax and charge stay, and the deal
    // price follows from it with one rounding. With no quantity it warns and
    // changes nothing (false).
    bool UpdateSumP(Money total);
    // A stored line total kept where the stored prices follow from it, as
    // a total typed before the save did.
    void KeepStoredSumP(Money total);

    // Changes the unit to one holding toBase base units from one holding
    // fromBase: the quantity and list price convert by the exact ratio and
    // the line total stays. Converting straight back returns the figures
    // the line had before.
    void ChangeUnit(const QString& unit, Money fromBase, Money toBase);

    // --- sums
    Money SumHK() const;
    // The line at its list price with its tax: what it comes to before any discount.
    Money SumBeforeDiscount() const;
    Money SumPrice() const { return SumHK(); }
    Money SumP() const;
    Money SumPEx() const;
    Money SumJF() const;
    Money SumYH() const;
    Money SumDiffPrice() const;
    Money SumCess() const;
    Money SumLR() const;
    Money SumLRRate() const;
    Money SumCost() const;

    QString GetCellText() const;

    clsMtl Clone() const;
    // Copies the line from (bLoad) or into the current row, column by column
    // in the row's order. A column that cannot be copied is logged and
    // passed over; the names of those columns are the result (empty when
    // every column was copied), so that the caller can report them.
    QStringList Serial(bool bLoad, Recordset& rs);

private:
    Money ratio() const { return agio_.IsZero() ? Money::FromInt(1) : agio_; }
    Money DealPriceOf(Money total) const;
    Money ComputedSumP() const;

    // The figures a kept total or a unit change was made with.
    struct Figures {
        Money amount, originPrice, cjPrice, agio, cess, charge;
        bool operator==(const Figures&) const = default;
    };
    Figures figures() const { return {amount_, originPrice_, cjPrice_, agio_, cess_, YSFY}; }
    struct KeptTotal {
        Money total;
        Figures with;
    };
    struct UnitChange {
        QString unit;  // the unit before
        Figures before, after;
        std::optional<KeptTotal> keptBefore;
    };
    std::optional<KeptTotal> keptSumP_;
    std::optional<UnitChange> lastUnitChange_;

    Money amount_;
    Money originPrice_;
    Money cjPrice_;
    Money agio_;
    Money cess_;
    QString fzUnit_;
    Money ubAmount_;
    Money uAmount1_;
    Money uxs1_;
    Money uAmount2_;
    Money uxs2_;
};

// One size-and-colour quantity cell of a goods line.
struct clsMtlSL {
    QString BillCode;
    QString CLCode;
    int ObjID = 0;
    int SizeID = 0;
    int ColorID = 0;
    Money SL;
    QString Key() const { return QString::number(ColorID) + u'_' + QString::number(SizeID); }
};
