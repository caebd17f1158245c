#pragma once
// A room, table, booth or hand tag of the hotel layout with the room bill
// open on it: the unit's prices and capacity, the stay, the guest and the
// money of the settlement, kept exact to four places. The amount due and
// the change are worked out when read, so that they follow every change of
// the totals, the deposit or what the guest paid. Date-times are kept as the
// texts the record or the field gave them.
#include "core/Money.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class ControlItems;
class DbLink;
class Recordset;
namespace Flex { class FlexGrid; }

// A record held by a shared pointer is the row data of a grid row it fills.
class clsHotel : public std::enable_shared_from_this<clsHotel> {
public:
    int ID = 0, OrderType = 0, ObjID = 0, OrderNo = 0, ParentID = 0;
    QString ParentCode, BillCode, Code, Name, GroupName;
    int State = 0;
    QString RoomTel, GateKeyCode, Address;
    int ForeColor = 0;
    QString BackColor, BeginDate, EndDate;
    int YZDays = 1, XZDays = 0;
    QString YDLKDate, BillMan, BillDate, RemainTimes, RZState;
    int AutoCancel = 0;
    QString OutDepartMent, InDepartMent, Remark;
    int FlagF = 0;
    Money ZLMoney;
    QString EmpMan, OrderCaption;
    Money MinConsume, MaxMans, PriceDay, PriceHalf, PriceHour, PriceYJ, OriginPrice, Price;
    int AmountBed = 0, CanHourJF = 0;
    Money TotalSumHK, TotalPrice;
    QString InvoiceFlag;
    Money YJMoney, DJQMoney, mSSMoney, QDMoney, SKMoney, mYHMoney, BKZFMoney;
    QString JSState;
    int mbTYJ = 0;  // 1: the deposit goes back to the guest
    int HourJF = 0;
    QString SKMode, FKMode, Sex, CusSource, CusType, CusGrade, CusArea, Grade, CustomerCode, Customer, CorpName;
    int CusCount = 1;
    QString CusAddress, Tel, IDClass, IDNumber, IDCard, AgioType;
    Money Agio = Money::FromInt(1), Cess;
    QString ChangeType;
    int InOutType = 0;
    QString InvoiceType;
    int ZZCXType = 0;
    Money TotalJF;
    QString InCK, OutCK, InAccount, OutAccount;
    int RateType = 0, IsHotel = 0, FJCount = 0;
    bool IsKTV = false;
    QString Custom1, Custom2, Custom3, Custom4, Custom5;
    Money GZMoney;

    // The discount: what the total after discount differs from the one
    // before it, to 2 places.
    Money YHMoney() const;
    // Sets the discount; the total after it follows.
    void SetYHMoney(Money discount);
    // Due by the settlement kind ("退单", "免费", "挂账" or a normal one),
    // kept unrounded in mSSMoney; the result to 2 places, negative when the
    // deposit is larger than the bill.
    Money SSMoney();
    // What the guest hands over less what is due, to 2 places.
    Money GetZLMoney();
    // The list price of the charging kind (hour or day), kept in OriginPrice.
    Money GetOriginPrice();
    // OriginPrice and the price after the discount, a discount of 0 counting as 1.
    void UpdatePrice();

    // The time since the stay began, as days, hours and minutes.
    QString HasXHSJ(const QDateTime& now = QDateTime::currentDateTime()) const;
    // The unit's code and the moment as yyMMddhhmmss, kept in BillCode.
    QString GenNewBillCode(const QDateTime& now = QDateTime::currentDateTime());
    // The name of the unit's state; empty for a state that has none.
    QString GetStrState() const;
    // The time used since BeginDate (set to now when empty): "1天1小时0分"
    // for edition 21, "25小时0分" otherwise; empty under one minute.
    QString GetYYTime(int lType, const QDateTime& now = QDateTime::currentDateTime());
    // The unit's cell on the front-desk board, lines joined by CR.
    QString GetCellText(int lShowState) const;
    // The unit's details for the board's tip, with the codes of the units
    // joined to it.
    QString GetDetailText(int lType, const QStringList& childCodes, const QDateTime& now = QDateTime::currentDateTime());
    // The codes of the units joined to this one, six to a line; sets
    // FJCount. Empty, FJCount kept, when the query fails.
    QString GetChildCodeList(DbLink& db);
    // The same text of codes already read; sets FJCount.
    QString ChildCodeText(const QStringList& codes);
    // The codes of the units of the view joined to another, by that unit's
    // ID, in their order, read in one statement (the board's every room).
    static QHash<int, QStringList> ChildCodesByParent(DbLink& db, const QString& view);
    // A KTV booth whose booked hours have less than 20 minutes left.
    bool IsOverTime(const QDateTime& now = QDateTime::currentDateTime()) const;
    // A copy with every field.
    clsHotel Clone() const;

    // The copies by name (column, field or grid column key, case ignored;
    // an unknown name is passed over). Serial: bLoad true reads the current
    // row, false writes it (the caller adds or positions the row and saves
    // it); a value that does not fit is passed over.
    void Serial(bool bLoad, Recordset& rs);
    // bLoad true shows the record in the header fields; false takes them.
    // A field that must hold a number or a date and does not leaves the
    // record untouched: false, with the field's name in failedField.
    bool SerialControls(bool bLoad, ControlItems* items, QString* failedField = nullptr);
    // bLoad true writes the record into the row (and, when a shared pointer
    // holds it, makes it the row's data); false takes the row's cells, false with the column's name
    // when a strict cell does not read, the record then untouched.
    bool SerialGridRow(bool bLoad, Flex::FlexGrid& grid, int lRow, QString* failedColumn = nullptr);

    // The member of that name (case ignored) as text, computed ones
    // (ssmoney, yhmoney) included; false when there is none.
    bool Get(const QString& name, QString& text);
    // Sets a stored member from text (number at the start of the text,
    // whole numbers halves to even); false when there is no such member.
    bool Set(const QString& name, const QString& text);
};

#include <QMetaType>
#include <memory>
// The room a line of the room grid carries as its row data.
using HotelPtr = std::shared_ptr<clsHotel>;
Q_DECLARE_METATYPE(HotelPtr)
