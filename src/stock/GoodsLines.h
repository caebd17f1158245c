#pragma once
// The goods lines of bill grids for the grid toolkit: installed at start-up
// as its goods-line port, so that rows copied or edited by the toolkit carry
// real goods lines.
namespace GoodsLines {

void Register();

}  // namespace GoodsLines
