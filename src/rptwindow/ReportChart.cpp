/*
 * Turns a report's result rows into pie slices and draws them in the chart widget. Slices walks
 * the recordset once for the legends and the sum, then goes over its own list for the shares;
 * LoadCharToGrid builds a new QChart from that list and swaps it into the single view it keeps
 * under the widget. A missing column or recordset raises and ends in the log, with the earlier
 * chart still standing.
 */
#include "rptwindow/ReportChart.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "platform/db/Recordset.h"
#include "rptwindow/frmReport.h"

#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QPieSeries>
#include <QVBoxLayout>
#include <stdexcept>

namespace ReportChart {

std::vector<Slice> Slices(Recordset& rs) {
    if (!rs.HasField(QStringLiteral("Name")) || !rs.HasField(QStringLiteral("SumCount")))
        throw std::runtime_error("报表结果没有Name或SumCount列");
    std::vector<Slice> slices;
    double total = 0;
    int n = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const QString sum = rs.ValueOr(QStringLiteral("SumCount")).toString();
        const double value = Vb::ToDouble(sum).value_or(0);
        total += value;
        slices.push_back({QStringLiteral("%1. %2[%3]").arg(++n).arg(rs.ValueOr(QStringLiteral("Name")).toString(), sum),
                          value, {}});
    }
    // The shares need the finished total, hence the second pass: 10 and 30 give 25.00% and 75.00%.
    // A total of 0 gives 0.00% for every slice instead of a division by zero.
    for (Slice& s : slices) s.percent = QString::number(total != 0 ? 100 * s.value / total : 0, 'f', 2) + u'%';
    return slices;
}

}  // namespace ReportChart

void frmReport::LoadCharToGrid(QWidget* chart, Recordset* rs) {
    if (Vb::Val(mChartType) == 0) return;
    try {
        if (!rs) throw std::runtime_error("没有报表结果");
        // An empty result is no error: it leaves quietly, and a chart drawn before stays.
        if (rs->RecordCount() <= 0) return;
        const std::vector<ReportChart::Slice> slices = ReportChart::Slices(*rs);
        auto* view = chart->findChild<QChartView*>();
        if (!view) {
            auto* layout = new QVBoxLayout(chart);
            layout->setContentsMargins(0, 0, 0, 0);
            view = new QChartView(chart);
            view->setRenderHint(QPainter::Antialiasing);
            layout->addWidget(view);
        }
        auto* pie = new QChart;
        auto* series = new QPieSeries(pie);
        series->setName(mAnlyName);
        QFont labelFont = pie->font();
        labelFont.setPointSize(10);
        for (const ReportChart::Slice& s : slices) {
            QPieSlice* slice = series->append(s.percent, s.value);
            slice->setLabelVisible(true);
            slice->setLabelPosition(QPieSlice::LabelOutside);
            slice->setLabelFont(labelFont);
        }
        pie->addSeries(series);
        pie->setTitle(mAnlyName);
        pie->legend()->setVisible(true);
        pie->legend()->setAlignment(Qt::AlignRight);
        // The markers exist only once the series is in the chart. They start with the slice's own
        // label, the percentage, and get the longer legend text here, matched by position.
        const QList<QLegendMarker*> markers = pie->legend()->markers(series);
        for (qsizetype i = 0; i < markers.size() && i < qsizetype(slices.size()); ++i)
            markers[i]->setLabel(slices[size_t(i)].legend);
        // The view hands the old chart back to the caller when a new one is set, so it is deleted
        // here, after the swap.
        QChart* previous = view->chart();
        view->setChart(pie);
        delete previous;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("LoadCharToGrid"), {}, e);
    }
}
