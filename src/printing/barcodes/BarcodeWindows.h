#pragma once
// The barcode dialog's opener: the template designer's code view (its
// "seecode" command) asks the dispatcher for dlgQRCode, modal, with Init and
// the table name "Equipment".
namespace BarcodeWindows {

void Register();

}  // namespace BarcodeWindows
