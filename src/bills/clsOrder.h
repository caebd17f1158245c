#pragma once
// The header of one bill of any bill type: number, dates, parties,
// warehouses, accounts, states, money fields and the source-bill links.
#include "core/Money.h"

#include <QString>
#include <QStringList>

class ControlItems;
class Recordset;

class clsOrder {
public:
    int ID = 0;
    int ObjID = 0;
    QString Code;
    QString RelBillCode;
    QString InDepartMent, OutDepartMent;
    QString CustomerCode, Vender, Customer;
    QString LinkMan, LinkCall, CorpAddress, CorpFax, HeadShip;
    QString DHDate, JHDate, JHAddress;
    Money TotalSumHK;  // before the header discount
    Money TotalPrice;  // after it: the amount due
    Money YUSFK;
    Money RealSFMoney;
    int FlagE = 0;  // -1 voided, 0 open, 1 executed
    Money DJQMoney, SSMoney, QDMoney, SKMoney, BKZFMoney;
    QString JSTypeEx;
    Money YSFMoney;
    Money YTMoney;
    QString EmpCode, EmpMan, BGMan, YSMan;
    int CheckFlag = 0;
    QString OldCode, CheckCode, MoneyType;
    int FlagY = 0;
    int FlagF = 0;
    QString DDState, Remark, OrderCaption, SHType;
    int JHQX = 0;
    QString InCK, Branch, OutCK, SRType, ZCType;
    QString Custom1, Custom2, Custom3, Custom4, Custom5, Custom6, Custom7, Custom8, Custom9, Custom10;
    QString HTCode, ProjName, InAccount, OutAccount, FKMode, SKMode;
    int FKType = 0, SKType = 0, TKType = 0;
    QString FKTypeT, SKTypeT, TKTypeT;
    int JSType = 0;
    QString JSState;
    int SFKTimeLimit = 0;
    QString AgioType;
    Money Agio;
    Money Cess;
    QString ChangeType;
    int InOutType = 0;  // 1 into stock, -1 out of stock
    QString InvoiceType;
    int ZZCXType = 0;
    Money TotalJF;
    QString MemGrade;
    bool HasRelOrder = false;
    int OperType = 0;  // set and read by the windows acting on the bill
    int FlowID = 0;
    QString AuthStatus;
    QString BillMan, BillDate, AuthMan, AuthDate;
    // The stored header's change count and the user of its last write, as
    // loaded: a write of the stored bill compares them (the store raises
    // them; Serial never writes them).
    int EditNo = 0;
    QString EditMan;
    bool HasSCD = false;  // a production bill (types 4701 to 4704) once
    bool HasCW = false;   // a voucher (type 5101) once

    // The header discount, to 2 places; a TotalSumHK of 0 is first taken
    // from TotalPrice.
    Money YHMoney();
    void SetYHMoney(Money discount);
    // The change to hand back: BKZFMoney - SSMoney, to 2 places.
    Money GetZLMoney() const;
    // Still to receive or pay: TotalPrice - YSFMoney - YTMoney - YUSFK.
    Money WSFMoney() const;
    int OrderType() const { return orderType_; }
    void SetOrderType(int type);

    // Copies the header from (bLoad) or into the current row, column by
    // column. A column whose value cannot be taken is passed over; the names
    // of the columns that could not be copied are the result. When the row
    // has a "totalprice" column its stored total stands: a "yhmoney" column
    // only keeps the discount then.
    QStringList Serial(bool bLoad, Recordset& rs);
    // A copy with every field; a new bill made from it clears what is the
    // source's own (BillStore::NewBillFrom).
    clsOrder Clone() const;

    // The exchange with the header input fields, in the fields' order;
    // labels, buttons and up-downs are passed over, and a field whose name
    // the header does not know changes nothing. Load shows the header in the
    // fields (false only without fields). Save takes the fields over, checks
    // the picks a bill needs, then applies the rules of the transfer,
    // assembly and account-transfer bills; false after the warning of the
    // first check that failed, or without fields. A field whose control
    // will not take or give its value is named to the user in a warning: a
    // load goes on with the other fields, a save stops there with false.
    bool LoadControls(ControlItems* items);
    bool SaveControls(ControlItems* items);
    bool SerilaControl(bool bLoad, ControlItems* items);

private:
    int orderType_ = 0;
    Money yhMoney_;
};
