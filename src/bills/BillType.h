#pragma once
// The bill types (OrderType) that carry rules of their own on a save, by
// what each is: a bill's type is a number in the database, so these stay
// plain numbers that compare with clsOrder::OrderType().
namespace BillType {

constexpr int MaterialRequirement = 7;  // its header's DDState follows its lines
constexpr int PurchaseReceipt = 31;
constexpr int MaterialIssue = 51;       // the picking bill
constexpr int ProductionReceipt = 53;
constexpr int PriceChange = 54;         // its lines set the goods' sale price
constexpr int Assembly = 58;            // one assembled goods row beside its parts

}  // namespace BillType
