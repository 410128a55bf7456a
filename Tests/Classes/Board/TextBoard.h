#pragma once

// Boards drawn as text, top row first, with the lower-left cell of the picture at (0, 0).
//
//     Y R G P O B   the colours       R-  R|  combos   R*  special combo   R!  bomb   ^  rocket
//     y r g p o b   coloured jelly    J  jelly         C  cupcake
//     M  mouse      H  gingerbread    X  monster       .  empty cell       #  no cell

#include <string>
#include <vector>

#include "Board/BoardTables.h"
#include "Board/CCLevel.h"

using Rows = std::vector<std::string>;

engine::RefPtr<CCLevel> boardOf(const Rows& rows);
/// As wide and as high as the board's cells reach.
Rows picture(const CCLevel& level);

/// A level of 81 plain cells.
LevelFile openLevel(int moves = 20);
/// Sets the flags that a mark ('-', '|', '*' or '!') stands for.
void mark(CCCandy& candy, char sign);

/// Swaps as the player does. False, with nothing moved, when the rules refuse.
bool playSwap(CCLevel& level, board::Cell from, board::Cell to);
int scoreOf(const ChainList& chains);
