#include "analysis/AnalysisCalls.h"
#include "hotel/HotelAnalyses.h"
#include "hotel/HotelCommands.h"
#include "platform/ui/Prompt.h"
#include "users/DataScope.h"

#include <QDate>

namespace mdlRpt {

namespace {

QString text(const AnalysisCall& call, std::size_t i) {
    return i < call.args.size() ? call.args[i].value.toString() : QString();
}
bool flag(const AnalysisCall& call, std::size_t i) { return i < call.args.size() && call.args[i].value.toBool(); }

// What a run that did not show everything says: an empty grid is no empty
// hotel, and occupancies of 0 are no empty rooms.
void Tell(HotelRun done, const QString& report) {
    if (done == HotelRun::Failed)
        Ui::MsgBox(report + QStringLiteral("统计失败，结果没有保存；原因已记入错误日志。"), Ui::Buttons::Ok, Ui::Icon::Warning);
    else if (done == HotelRun::NoRooms)
        Ui::MsgBox(QStringLiteral("没有房间资料，无法计算出租率"), Ui::Buttons::Ok, Ui::Icon::Information);
}

bool isHotelReport(const QString& procedure) {
    return procedure == QLatin1String("AnlyHotel") || procedure == QLatin1String("AnlyHotelPHB") ||
           procedure == QLatin1String("AnlyHotelRoomList") || procedure == QLatin1String("AnlyHotelYear");
}

// The values the front desk has written into a column of the room bills.
QString writtenValues(const char* column) {
    return QStringLiteral("Select Min(ID) As ID, %1 As Name From Hotel_BKKD Where %1<>'' Group By %1 Order By %1")
        .arg(QLatin1String(column));
}

// The window's condition with the rooms the user's group rights show: a
// manager of some room types counts only their bills.
QString withinRights(const QString& condition) {
    QString rooms;
    try {
        rooms = mdlSystem::GetGroupFilterSql(QStringLiteral("Hotel_Group"), QStringLiteral("ObjID"));
    } catch (const std::exception&) {
        rooms = QStringLiteral("ObjID In (0)");
    }
    return rooms.isEmpty() ? condition
                           : condition + QStringLiteral(" and Code In (Select Code From Hotel Where ") + rooms + u')';
}

class HotelAnalysisProvider : public AnalysisProvider {
public:
    // Rooms and room types as far as the user's group rights show them;
    // guest sources and kinds as the bills name them.
    std::optional<QString> FieldList(const QString& procedure, const QString& field) override {
        if (!isHotelReport(procedure)) return std::nullopt;
        if (field == QLatin1String("GroupName"))
            return QStringLiteral("Select ID, Name From Hotel_Group Where ") +
                   mdlSystem::VisibleGroupRows(QStringLiteral("Hotel_Group")) + QStringLiteral(" Order By OrderNo, ID");
        if (field == QLatin1String("Code"))
            return QStringLiteral("Select ID, Code As Name From Hotel Where ") + mdlHotel::VisibleRoomRows() +
                   QStringLiteral(" Order By Code");
        if (field == QLatin1String("CusSource")) return writtenValues("CusSource");
        if (field == QLatin1String("CusType")) return writtenValues("CusType");
        return std::nullopt;
    }

    std::optional<QString> Run(AnalysisCall& call) override {
        RecordsetPtr unused;
        RecordsetPtr& rs = call.result ? *call.result : unused;
        std::shared_ptr<QVariantMap> noValues;
        std::shared_ptr<QVariantMap>& values = call.values ? *call.values : noValues;
        if (call.procedure == QLatin1String("AnlyHotel"))
            Tell(AnlyHotel(rs, call.grid, values, text(call, 3), text(call, 4), withinRights(text(call, 5))),
                 QStringLiteral("客房"));
        else if (call.procedure == QLatin1String("AnlyHotelPHB"))
            Tell(AnlyHotelPHB(rs, call.grid, text(call, 2), text(call, 3), withinRights(text(call, 4))),
                 QStringLiteral("消费排行"));
        else if (call.procedure == QLatin1String("AnlyHotelRoomList"))
            Tell(AnlyHotelRoomList(rs, call.grid, text(call, 3), text(call, 4), flag(call, 6), flag(call, 7),
                                   withinRights(text(call, 5))),
                 QStringLiteral("客房明细"));
        else if (call.procedure == QLatin1String("AnlyHotelYear"))
        {
            // The window's clock names this year.
            const QDate today = QDate::fromString(text(call, 2), Qt::ISODate);
            Tell(AnlyHotelYear(rs, call.grid, today.isValid() ? today : QDate::currentDate(), withinRights(text(call, 3))),
                 QStringLiteral("年度对比"));
        }
        else
            return std::nullopt;
        return QString();
    }
};

}  // namespace

void RegisterHotelAnalyses() {
    static HotelAnalysisProvider provider;
    AddAnalysisProvider(&provider);
}

}  // namespace mdlRpt
