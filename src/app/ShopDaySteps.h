#pragma once
// The steps of the shop day, in the order a user takes them; each one a
// small function that fails with UserHands::StepFailure, naming what went
// wrong. What a step finds (bill numbers, stock) is kept in the Day for
// the steps after it.
#include "core/Money.h"

#include <QString>
#include <functional>
#include <vector>

class QDialog;

namespace ShopDay {

struct Day {
    QString folder;  // pictures and files go here
    QString password = QStringLiteral("chenguang2026");
    QString receiptCode, saleCode;
    Money stockBefore;  // 围城 before the day's bills
};

struct Step {
    QString name;
    std::function<void(Day&)> run;
};

// Answer the chooser and the login window (run inside their modal turn).
void ChooseDemoSet(QDialog& chooser);
void LogIn(QDialog& login);

// The day after the login, in order.
std::vector<Step> DaySteps();
// A new supplier submitted into the approval flow (ShopDayAuditSteps.cpp).
std::vector<Step> AuditSteps();

}  // namespace ShopDay
