#pragma once
// The grid toolkit: layouts and their cache, styling, loading, totals and
// row tools, as one module.
#include "grid/GridBatchEdit.h"
#include "grid/GridColours.h"
#include "grid/GridComboList.h"
#include "grid/GridJson.h"
#include "grid/GridLoad.h"
#include "grid/GridMarks.h"
#include "grid/GridOperCols.h"
#include "grid/GridPopList.h"
#include "grid/GridRowCopy.h"
#include "grid/GridRowDelete.h"
#include "grid/GridRowOrder.h"
#include "grid/GridRowTools.h"
#include "grid/GridSizeCols.h"
#include "grid/GridStyle.h"
#include "grid/GridTotals.h"
#include "grid/GridTree.h"
