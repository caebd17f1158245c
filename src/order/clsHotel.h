#pragma once
// A room, table or booth of the hotel layout with its open bill: the guest,
// the prices, the days booked and the money of the settlement. The amount
// due and the change are worked out when read, so that they follow every
// change of the totals, the deposit or what the guest paid.
#include "core/Money.h"

#include <QString>

class ControlItems;
namespace Flex { class FlexGrid; }

class clsHotel {
public:
    int ID = 0, FlagF = 0, IsHotel = 0, State = 0, HourJF = 0, CanHourJF = 0, YZDays = 0, XZDays = 0;
    int AmountBed = 0, CusCount = 0, MaxMans = 0, AutoCancel = 0, IsRoom = 1;
    QString BillCode, Code, Name, GroupName, BeginDate, EndDate, RemainTimes, YDLKDate, BillDate, BillMan, EmpMan;
    QString Remark, CustomerCode, Customer, CorpName, Tel, Address, Sex, CusGrade, CusType, CusAddress, CusSource;
    QString CusArea, IDClass, IDNumber, JSState, SKMode, FKMode, InCK, OutCK, InAccount, OutAccount;
    QString InDepartment, OutDepartment, InvoiceFlag, OrderCaption, RateType;
    QString Custom1, Custom2, Custom3, Custom4, Custom5;
    Money PriceDay, PriceHalf, PriceHour, Price, OriginPrice, PriceYJ, Agio = Money::FromInt(1);
    Money YJMoney, SKMoney, TotalPrice, TotalSumHK, ZLMoney, DJQMoney, BKZFMoney, QDMoney, GZMoney;
    Money MinConsume, RealSFMoney;
    bool mbTYJ = false;  // the deposit goes back to the guest

    clsHotel Clone() const { return *this; }

    // Due by the settlement kind: nothing for "退单" and "免费", the amount put
    // on account for "挂账", else the total less deposit, signed amount and
    // vouchers; to 2 places.
    Money SSMoney() const;
    // What the guest paid less what is due, to 2 places.
    Money GetZLMoney() const;
    // The discount is what the total falls short of the amount before it.
    Money YHMoney() const;
    void SetYHMoney(Money discount);
    // The list price by the charging kind (hour or day) times the discount,
    // a discount of 0 counting as 1.
    Money GetOriginPrice() const { return HourJF == 1 ? PriceHour : PriceDay; }
    void UpdatePrice();

    // Load true: every header field named after a member shows it (lists
    // loaded first, their first entry chosen); false: the room takes the
    // header's values. Labels, buttons and up-downs are passed over.
    bool SerialControls(bool bLoad, ControlItems& items);
    // Write true: the room's members into the row's cells by column key;
    // false: the room takes the cells.
    void SerialGridRow(bool bWrite, Flex::FlexGrid& grid, int row);

    // The member of that lower-case name as text; false when there is none.
    bool Get(const QString& name, QString& text) const;
    // False when there is no such member or it is worked out, not stored.
    bool Set(const QString& name, const QString& text);
};

#include <QMetaType>
#include <memory>
// The room a line of the room grid carries as its row data.
using HotelPtr = std::shared_ptr<clsHotel>;
Q_DECLARE_METATYPE(HotelPtr)
