#pragma once
// The branches of the recalculation after a save that leave a summary of a
// master row's detail rows in the master row itself: a contract's latest
// approval, approvers, change, archiving and document codes; an employee's
// latest transfer and this month's overtime balance, a staff file's in/out
// state, a customer's last contact and stock values, a service's dates and a
// supplier's latest grading. The call's owner is the master row. A branch
// whose detail rows are all gone keeps what the master row had.
namespace Recalc {
struct Saved;

// Contract documents (HTB).
void ApprovalSaved(const Saved& s);        // OA_AUTH
void ApproversSaved(const Saved& s);       // HT_SCS
void ChangeSaved(const Saved& s);          // HT_CBG
void ArchivingSaved(const Saved& s);       // HT_GD
void DocumentSaved(const Saved& s);        // HT_ZLZW

// Staff (RS_Employee, RS_DAB).
void TransferSaved(const Saved& s);        // RS_DDGL
void AttendanceSaved(const Saved& s);      // RS_KQB
void StaffFileMoveSaved(const Saved& s);   // RS_DAIO

// Customers, services and suppliers.
void ContactSaved(const Saved& s);         // CRM_NOTE
void ServiceVisitSaved(const Saved& s);    // CRM_SALEBY
void SecondVisitSaved(const Saved& s);     // CRM_SALEBY2
void GradingSaved(const Saved& s);         // VEN_GRADE
void CustomerStockSaved(const Saved& s);   // CRM_STOCK

}  // namespace Recalc
