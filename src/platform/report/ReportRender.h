#pragma once
// Laid-out pages drawn on any paint device: a picture for the preview and
// for files, or a PDF (which a print job sends to the printer).
#include "platform/report/ReportLayout.h"

#include <QImage>
#include <QString>
#include <vector>

class QPainter;

namespace Report {

// A template keeps a picture it was given by its name inside the program's
// picture folder, so that the template moves with the program: the folder
// the report windows set here (the picture reader finds a stored name in it).
void SetPictureFolder(const QString& folder);
QString PictureFolder();

// Draws the page with the painter's origin at the paper's top left corner.
void PaintPage(QPainter& painter, const Page& page, double dotsPerMm);
QImage PageImage(const Page& page, const PageSetup& setup, double dpi = 96);

// The pages as a PDF whose text layer reads back as drawn; a print job is
// this file too (PrintJob.h).
bool WritePdf(const QString& file, const PageSet& pages, const PageSetup& setup, QString* error = nullptr);

}  // namespace Report
