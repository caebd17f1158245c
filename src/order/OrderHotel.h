#pragma once
// What the bill window asks of the hotel module in the hotel layout: the
// room bill loaded into the window and saved from it, the rooms found by
// their code, and the timing of a consumption line. The book-shop edition
// installs none; the window then loads no room bill and saves nothing.
#include "order/clsHotel.h"

#include <QString>
#include <memory>

class dlgOrder;
namespace Flex { class FlexGrid; }

namespace mdlHotel {

class HotelModule {
public:
    virtual ~HotelModule() = default;
    // Fills the side tree or grid, sets the checkout mode, the place word and
    // the line kind (3 for rooms), and loads the room's bill.
    virtual void LoadOrderEx(dlgOrder& window) = 0;
    // The save and the other bill commands of the hotel layout.
    virtual bool SaveOrderEx(dlgOrder& window) = 0;
    // The room of the first row whose field holds the code, in the table or
    // the query; nullptr when there is none.
    virtual std::unique_ptr<clsHotel> GetHotelByCode(const QString& code, const QString& tableOrQuery,
                                                     const QString& field) = 0;
    // 1 stops, 0 restarts the timing of the grid's current consumption line.
    virtual void ProcEditStopJS(Flex::FlexGrid& grid, clsHotel& room, int value) = 0;
    // The next free technician of the rota takes the grid's current new
    // service line ("轮单"); false when the line cannot take one.
    virtual bool ChooseByRota(Flex::FlexGrid& grid) { return false; }
    // The room's step after a saved command (the consumption entry after an
    // opening, the checkout after a consumption entry), when chosen.
    virtual void OpenNextStep(int msgId, const clsHotel& room) {}
    // A line of the window was added, changed or removed: the room's totals
    // and money follow where the command shows them.
    virtual void LinesChanged(dlgOrder& window) {}
};

// Installs the module (or none); returns the previous one.
std::unique_ptr<HotelModule> InstallHotelModule(std::unique_ptr<HotelModule> module);
HotelModule* Installed();

// Every line up to the first subtotal row is shown when the code is empty,
// else only those whose goods line carries that bill code.
void UpdateGridShow(Flex::FlexGrid& grid, const QString& billCode);

}  // namespace mdlHotel
