// The board's rules on their own, apart from drawing and the game state: which
// tiles are home, and which tiles a swap sends home.
#include "board/board.h"

int count_tiles_home(const int *board, int tile_count)
{
    int home = 0;
    for (int c = 1; c <= tile_count; c++)
        home += board[c] == c;
    return home;
}

int tiles_sent_home(const int *board, int a, int b, int home_cells[2])
{
    int n = 0;
    if (a == b)
        return 0;
    // After the swap cell a holds the tile of b and cell b the tile of a.
    if (board[b] == a)
        home_cells[n++] = a;
    if (board[a] == b)
        home_cells[n++] = b;
    return n;
}
