#pragma once
// The grid toolkit: layouts and their cache, styling, loading, totals and
// row tools, as one module.
#include "grid/GridLoad.h"
#include "grid/GridRowTools.h"
#include "grid/GridStyle.h"
#include "grid/GridTotals.h"
