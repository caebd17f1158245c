#pragma once
// The checked-out stays behind the guest statistics, as a hotel adds them:
// each stay's revenue is what its lines charge, as far as its receipt
// (结账单 or 散客结账) took it (a checkout's discount spread over the
// receipt's bills by their lines, a cancelled stay nothing), and its
// nights are the dates it held its room, from the day it began up to the
// day it left (a stay begun and ended on one day holds that day). A sale
// to a walk-in guest or a bill without a room is revenue but lets no room.
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace mdlRpt {

class AnalysisRun;

struct Stay {
    QString source, group, room;
    QDate from, to;   // began, left
    bool let = false; // a room let, not a sale without one
    double revenue = 0;
    // The room's nights within the days from first to last.
    QSet<qint64> Nights(const QDate& first, const QDate& last) const;
};

// The stays checked out from the day `first` up to the end of `last`, not
// cancelled, that the window's condition (normalised) keeps.
QList<Stay> CheckedOutStays(AnalysisRun& run, const QDate& first, const QDate& last, const QString& kept);

// The figures of a set of stays over the days from first to last: stays
// let, revenue, and the room nights they held (each room's night counted
// once, whichever stays shared it).
struct StayTotals {
    int lets = 0;
    double revenue = 0;
    QSet<QString> nights;  // "room|day"
    void Add(const Stay& stay, const QDate& first, const QDate& last);
    // Nights let over the nights the rooms had, in percent; 0 without rooms.
    double Occupancy(int rooms, const QDate& first, const QDate& last) const;
    // Revenue per let stay (per 1 when none was let).
    double PerStay() const { return revenue / (lets > 0 ? lets : 1); }
};

}  // namespace mdlRpt
