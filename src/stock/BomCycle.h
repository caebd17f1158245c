#pragma once
// The cycle test of a bill of material being edited: no goods may contain
// itself, directly or through its components.
#include <QString>

class DbLink;
namespace Flex { class FlexGrid; }

namespace mdlMtl {

// The grid's Code column holds the components of the goods strCode; below
// them the saved bills of material (SC_BOM) are walked. True when no code
// repeats one above it. Otherwise the cycles are shown, "," as "->",
// followed by "该物料清单存在循环引用问题！", and the result is false; false too
// (told and logged) when the saved bills of material cannot be read.
bool IsValidBOM(Flex::FlexGrid& grd, const QString& strCode);

// Walks the saved bill of material of strCode below the codes of strPath
// (joined by ","): each component that repeats a code of the path adds a
// carriage return, the path and the component to strCycles. True when
// strCycles is still empty at the end and everything could be read.
bool IsValidBOMCode(const QString& strCode, const QString& strPath, QString& strCycles);

}  // namespace mdlMtl
