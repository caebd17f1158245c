#pragma once
// Pictures in place of cell texts on the laid-out pages: a dynamic picture
// cell (user value 1005) shows the picture its text names, a QR cell (6) a
// QR Code of its hidden data text with "[Field]"s of its record filled in
// (its own text when it has no data text), a Code 128 cell (5) the bars of
// its text. The code pictures are written into the picture folder, named
// after their data (or the record's ID when the data has fields): "Bar" +
// text for the bars; a name that a file name cannot hold never leaves the folder.
#include "platform/report/ReportLayout.h"

namespace mdlRpt {

constexpr int kCellDynamicPicture = 1005, kCellQRCode = 6, kCellCode128 = 5;

// "Image/BarQRCode" under the working folder.
QString CodePictureFolder();
// The folders whose pictures a report shows: the photo folder (Image beside
// the program when none is set), Image under the working folder, and the
// output folder the preview writes its chart pictures into.
QStringList PictureFolders();

// The code pictures of page index of the whole set, as it is made (folder
// made when missing). Without lines the cells keep their texts and the
// missing records are logged; false then.
bool CalcRptQRCode(Report::Page& page, const Report::PageSet& whole, int index, const Report::ReportData& data,
                   const QString& folder);

// The dynamic pictures, then the code pictures, of page index of the whole
// set. Pictures kept on the file server (imgSaveMode 1) are fetched by
// their address into the folder; a local one is shown only when it is a
// file inside the picture folders or the folder (a relative name is taken
// inside the photo folder).
void LoadRptPictures(Report::Page& page, const Report::PageSet& whole, int index, const Report::ReportData& data,
                     int imgSaveMode, const QString& folder);

}  // namespace mdlRpt
