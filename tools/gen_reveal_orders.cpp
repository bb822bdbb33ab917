// Writes the 30 tile reveal orders of the built-in test (content/meridax/Cwiat.txt) and prints
// any of them as a 10 x 10 grid so that its pattern can be checked by eye.
//
//   gen_reveal_orders <Cwiat.txt>        write the content file
//   gen_reveal_orders --print <k>        print order k (1..30): the step of every tile
//   gen_reveal_orders --print-all        print all 30 orders
//
// Tile i of an order is grid row i / 10 (from the top) and grid column i % 10 (from the left);
// the order holds the step 1..100 at which the tile is painted. Each pattern below names the
// tiles that are painted first, in drawing order; the tiles it leaves out follow in the order
// that the pattern gives for the rest (row by row unless stated).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Side = 10;
constexpr int Tiles = Side * Side;

class Order {
public:
    // Paints tile (r, c) at the next step, unless it lies outside the grid or is painted already.
    void add(int r, int c)
    {
        if (r < 0 || r >= Side || c < 0 || c >= Side)
            return;
        int &s = step_[r * Side + c];
        if (s == 0)
            s = next_++;
    }
    void rowSpan(int r, int c0, int c1) // c0 to c1 inclusive, either direction
    {
        const int d = c1 >= c0 ? 1 : -1;
        for (int c = c0;; c += d) {
            add(r, c);
            if (c == c1)
                break;
        }
    }
    void columnSpan(int c, int r0, int r1)
    {
        const int d = r1 >= r0 ? 1 : -1;
        for (int r = r0;; r += d) {
            add(r, c);
            if (r == r1)
                break;
        }
    }
    void rect(int r0, int c0, int r1, int c1) // row by row
    {
        for (int r = r0; r <= r1; ++r)
            rowSpan(r, c0, c1);
    }
    // The remaining tiles in ascending order of key(r, c); ties row by row.
    void restBy(const std::function<double(int, int)> &key)
    {
        std::vector<int> rest;
        for (int i = 0; i < Tiles; ++i)
            if (step_[i] == 0)
                rest.push_back(i);
        std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) {
            return key(a / Side, a % Side) < key(b / Side, b % Side);
        });
        for (int i : rest)
            add(i / Side, i % Side);
    }
    void restRowByRow()
    {
        restBy([](int, int) { return 0.0; });
    }
    void restColumnByColumn()
    {
        restBy([](int r, int c) { return double(c * Side + r); });
    }
    const std::array<int, Tiles> &steps() const { return step_; }

private:
    std::array<int, Tiles> step_{};
    int next_ = 1;
};

struct Pattern {
    const char *description;
    std::function<void(Order &)> draw;
};

// Distance helpers for the sweeping patterns.
double centreDistance(int r, int c)
{
    return std::hypot(r - 4.5, c - 4.5);
}

// Diagonal sweeps from a corner, each diagonal from its top end; `alternate` reverses every
// second diagonal so that each one starts at the end where the previous one stopped.
void diagonals(Order &o, bool fromTopRight, bool alternate)
{
    for (int d = 0; d <= 2 * (Side - 1); ++d) {
        std::vector<std::pair<int, int>> line;
        for (int r = 0; r < Side; ++r) {
            // From the top right corner: d = r + (9 - c). From the bottom left: d = (9 - r) + c.
            const int c = fromTopRight ? (Side - 1) - (d - r) : d - (Side - 1 - r);
            if (c >= 0 && c < Side)
                line.emplace_back(r, c);
        }
        if (alternate && d % 2 == 0)
            std::reverse(line.begin(), line.end());
        for (auto [r, c] : line)
            o.add(r, c);
    }
}

std::vector<Pattern> patterns()
{
    std::vector<Pattern> p;

    p.push_back({"Централен пясъчен часовник, запълван отгоре", [](Order &o) {
        // The hourglass: rows narrowing to the middle and widening again, row by row.
        for (int r = 0; r < Side; ++r) {
            const int inset = r < 5 ? r : 9 - r;
            o.rowSpan(r, inset, 9 - inset);
        }
        o.restColumnByColumn();
    }});

    p.push_back({"Запълване по четирите основни триъгълника", [](Order &o) {
        // The two diagonals cut the window into four triangles: top, right, bottom, left,
        // each filled from its outer side inwards.
        auto triangle = [](int r, int c) {
            const int d[4] = {r, 9 - c, 9 - r, c};
            return int(std::min_element(d, d + 4) - d);
        };
        for (int t = 0; t < 4; ++t)
            for (int depth = 0; depth < 5; ++depth)
                for (int k = 0; k < Side; ++k) {
                    const int r = t == 0 ? depth : t == 1 ? k : t == 2 ? 9 - depth : 9 - k;
                    const int c = t == 0 ? k : t == 1 ? 9 - depth : t == 2 ? 9 - k : depth;
                    if (triangle(r, c) == t)
                        o.add(r, c);
                }
        o.restRowByRow();
    }});

    p.push_back({"По четирите основни квадрата, по посока на часовниковата стрелка", [](Order &o) {
        o.rect(0, 0, 4, 4);
        o.rect(0, 5, 4, 9);
        o.rect(5, 5, 9, 9);
        o.rect(5, 0, 9, 4);
    }});

    p.push_back({"По четирите основни квадрата - от центъра навън, първо квадратите по главния диагонал",
                 [](Order &o) {
        // Each square grows in rings around its corner at the centre of the window; the
        // squares of the main diagonal (top left, bottom right) come first.
        const int corners[4][2] = {{0, 0}, {5, 5}, {0, 5}, {5, 0}};
        for (const auto &q : corners) {
            std::vector<int> tiles;
            for (int r = q[0]; r < q[0] + 5; ++r)
                for (int c = q[1]; c < q[1] + 5; ++c)
                    tiles.push_back(r * Side + c);
            auto ring = [](int i) {
                return std::max(std::abs(i / Side * 2 - 9), std::abs(i % Side * 2 - 9));
            };
            auto angle = [](int i) { return std::atan2(i / Side - 4.5, i % Side - 4.5); };
            std::stable_sort(tiles.begin(), tiles.end(), [&](int a, int b) {
                if (ring(a) != ring(b))
                    return ring(a) < ring(b);
                return angle(a) < angle(b);
            });
            for (int i : tiles)
                o.add(i / Side, i % Side);
        }
    }});

    p.push_back({"Първо се изписва буквата Ш", [](Order &o) {
        o.columnSpan(1, 1, 8);
        o.columnSpan(2, 1, 8);
        o.columnSpan(4, 1, 8);
        o.columnSpan(5, 1, 8);
        o.columnSpan(7, 1, 8);
        o.columnSpan(8, 1, 8);
        o.rowSpan(8, 1, 8);
        o.restRowByRow();
    }});

    p.push_back({"Две хоризонтални стрелки, насочени една към друга", [](Order &o) {
        // Left arrow pointing right, right arrow pointing left, drawn together from the tails.
        auto column = [&](int c) {
            const int m = c < 5 ? c : 9 - c;  // distance from the tail side
            if (m <= 1)
                o.columnSpan(c, 4, 5);          // shafts
            else if (m == 2)
                o.columnSpan(c, 1, 8);          // heads, from their wide back
            else if (m == 3)
                o.columnSpan(c, 2, 7);
            else
                o.columnSpan(c, 4, 5);          // tips
        };
        for (int m = 0; m < 5; ++m) {
            column(m);
            column(9 - m);
        }
        o.restBy([](int r, int c) { return std::abs(r - 4.5) * 10 + std::abs(c - 4.5); });
    }});

    p.push_back({"Първо четири малки кръстчета, след това ромб", [](Order &o) {
        const int centres[4][2] = {{2, 2}, {2, 7}, {7, 7}, {7, 2}};
        for (const auto &x : centres) {
            o.add(x[0] - 1, x[1]);
            o.add(x[0], x[1] - 1);
            o.add(x[0], x[1]);
            o.add(x[0], x[1] + 1);
            o.add(x[0] + 1, x[1]);
        }
        // The rhombus grows from the centre until its corners touch the middles of the sides.
        o.restBy([](int r, int c) {
            return std::abs(r - 4.5) + std::abs(c - 4.5) + std::atan2(r - 4.5, c - 4.5) / 100;
        });
    }});

    p.push_back({"От средата: прозорецът се разделя на четири квадрата, след това - затворническа решетка",
                 [](Order &o) {
        // The middle cross grows outwards from the centre.
        for (int k = 0; k < 5; ++k) {
            for (int r : {4 - k, 5 + k})
                for (int c : {4, 5})
                    o.add(r, c);
            for (int c : {4 - k, 5 + k})
                for (int r : {4, 5})
                    o.add(r, c);
        }
        // Bars of the grille through the middles of the four squares, top to bottom, then
        // its cross bars from the left.
        for (int c : {2, 7})
            o.columnSpan(c, 0, 9);
        for (int r : {2, 7})
            o.rowSpan(r, 0, 9);
        o.restRowByRow();
    }});

    p.push_back({"Дърво", [](Order &o) {
        o.rect(7, 4, 9, 5);            // trunk
        o.rowSpan(6, 1, 8);            // lowest branches, then the crown upwards
        o.rowSpan(5, 2, 7);
        o.rowSpan(4, 1, 8);
        o.rowSpan(3, 2, 7);
        o.rowSpan(2, 3, 6);
        o.rowSpan(1, 3, 6);
        o.rowSpan(0, 4, 5);
        o.restBy([](int r, int c) { return -r * 10 + std::abs(c - 4.5); });
    }});

    p.push_back({"Дебела буква сигма", [](Order &o) {
        // Written as by hand: the top bar from the right, the stroke down to the middle point,
        // back to the lower left, then the bottom bar.
        o.rowSpan(0, 8, 1);
        o.rowSpan(1, 8, 1);
        const int stroke[][2] = {{2, 1}, {2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4}, {4, 5},
                                 {5, 3}, {5, 4}, {5, 5}, {6, 2}, {6, 3}, {7, 1}, {7, 2}};
        for (const auto &t : stroke)
            o.add(t[0], t[1]);
        o.rowSpan(8, 1, 8);
        o.rowSpan(9, 1, 8);
        o.restRowByRow();
    }});

    p.push_back({"Знаците „по-голямо или равно“ и „по-малко или равно“", [](Order &o) {
        // Left half: the greater-or-equal sign; right half: the less-or-equal sign.
        for (int r = 0; r <= 6; ++r) {
            const int k = r <= 3 ? r : 6 - r;
            o.add(r, k);
            o.add(r, 9 - k);
        }
        o.rowSpan(8, 0, 3);
        o.rowSpan(8, 9, 6);
        o.restRowByRow();
    }});

    p.push_back({"Тройка, която става шестица, а после осмица", [](Order &o) {
        // Segments of a digit in the frame of rows 0..9, columns 2..7.
        auto top = [&] { o.rowSpan(0, 2, 7); };
        auto upperRight = [&] { o.columnSpan(7, 0, 4); };
        auto middle = [&] { o.rowSpan(4, 7, 2); };
        auto lowerRight = [&] { o.columnSpan(7, 5, 9); };
        auto bottom = [&] { o.rowSpan(9, 7, 2); };
        auto upperLeft = [&] { o.columnSpan(2, 4, 0); };
        auto lowerLeft = [&] { o.columnSpan(2, 5, 9); };
        top();
        upperRight();
        middle();
        lowerRight();
        bottom();       // a three
        lowerLeft();
        upperLeft();    // the six's strokes, which close the eight
        o.restRowByRow();
    }});

    p.push_back({"Четири квадрата, чиито страни са разделени на три", [](Order &o) {
        // In every quadrant the outline of its 5 x 5 square: first the corner thirds of each
        // side, then the middle thirds, then the inside.
        const int corners[4][2] = {{0, 0}, {0, 5}, {5, 5}, {5, 0}};
        for (const auto &q : corners)
            for (int k : {0, 1, 3, 4}) {
                o.add(q[0], q[1] + k);
                o.add(q[0] + 4, q[1] + k);
                o.add(q[0] + k, q[1]);
                o.add(q[0] + k, q[1] + 4);
            }
        for (const auto &q : corners) {
            o.add(q[0], q[1] + 2);
            o.add(q[0] + 2, q[1] + 4);
            o.add(q[0] + 4, q[1] + 2);
            o.add(q[0] + 2, q[1]);
        }
        o.restRowByRow();
    }});

    p.push_back({"Вложени квадрати", [](Order &o) {
        // Rings 0, 2 and 4 (counted from the outside) first, then rings 1 and 3; each ring
        // clockwise from its top left corner.
        auto ring = [&](int k) {
            o.rowSpan(k, k, 9 - k);
            o.columnSpan(9 - k, k, 9 - k);
            o.rowSpan(9 - k, 9 - k, k);
            o.columnSpan(k, 9 - k, k);
        };
        for (int k : {0, 2, 4, 1, 3})
            ring(k);
    }});

    p.push_back({"Ханойски кули", [](Order &o) {
        o.rowSpan(9, 0, 9);               // the base
        o.columnSpan(1, 8, 3);            // three pegs, bottom up
        o.columnSpan(8, 8, 3);
        o.columnSpan(4, 8, 1);
        o.columnSpan(5, 8, 1);
        o.rowSpan(8, 2, 7);               // the discs on the middle peg, largest first
        o.rowSpan(7, 3, 6);
        o.rowSpan(6, 3, 6);
        o.restBy([](int r, int c) { return -r * 10 + std::abs(c - 4.5); });
    }});

    p.push_back({"Бокал", [](Order &o) {
        o.rowSpan(9, 1, 8);               // foot
        o.rowSpan(8, 3, 6);
        o.columnSpan(4, 7, 5);            // stem
        o.columnSpan(5, 7, 5);
        o.rowSpan(4, 3, 6);               // bowl, bottom up
        o.rowSpan(3, 2, 7);
        o.rowSpan(2, 1, 8);
        o.rowSpan(1, 1, 8);
        o.rowSpan(0, 1, 8);
        o.restRowByRow();
    }});

    p.push_back({"Фигура, подобна на лира", [](Order &o) {
        // Two arms curving out and in again, the yoke on top, the base and the strings.
        const int arm[][2] = {{8, 2}, {7, 1}, {6, 1}, {5, 1}, {4, 2}, {3, 2}, {2, 1}, {1, 0}, {0, 0}};
        for (const auto &t : arm) {
            o.add(t[0], t[1]);
            o.add(t[0], 9 - t[1]);
        }
        o.rowSpan(9, 2, 7);
        o.rowSpan(1, 1, 8);
        for (int c : {3, 6, 4, 5})
            o.columnSpan(c, 2, 8);
        o.restRowByRow();
    }});

    p.push_back({"Петниста гъба", [](Order &o) {
        // Cap and stem first, then the background, the spots of the cap last.
        const int spots[][2] = {{1, 3}, {2, 6}, {3, 1}, {3, 8}, {4, 4}};
        auto isSpot = [&](int r, int c) {
            for (const auto &s : spots)
                if (s[0] == r && s[1] == c)
                    return true;
            return false;
        };
        const int capFrom[5] = {3, 1, 0, 0, 0};
        for (int r = 0; r < 5; ++r)
            for (int c = capFrom[r]; c <= 9 - capFrom[r]; ++c)
                if (!isSpot(r, c))
                    o.add(r, c);
        o.rect(5, 4, 8, 5);
        o.rowSpan(9, 3, 6);
        o.restBy([&](int r, int c) { return isSpot(r, c) ? 1.0 : 0.0; });
    }});

    p.push_back({"Зъбците на крепостна кула", [](Order &o) {
        for (int r = 9; r >= 2; --r)       // the tower, bottom up
            o.rowSpan(r, 1, 8);
        for (int c : {1, 2, 4, 5, 7, 8})   // the merlons on top
            o.columnSpan(c, 1, 0);
        o.restRowByRow();
    }});

    p.push_back({"Тризъбец", [](Order &o) {
        o.columnSpan(4, 9, 5);             // shaft, bottom up
        o.columnSpan(5, 9, 5);
        o.rowSpan(4, 1, 8);                // cross piece
        for (int c : {1, 8, 4, 5})         // prongs
            o.columnSpan(c, 3, 0);
        o.add(1, 0);                       // barbs of the outer prongs
        o.add(1, 9);
        o.restRowByRow();
    }});

    p.push_back({"Диагонали от горния десен ъгъл, всеки диагонал започва от горния си край",
                 [](Order &o) { diagonals(o, true, false); }});
    p.push_back({"Диагонали от горния десен ъгъл, всеки диагонал започва от края, където е спрял предишният",
                 [](Order &o) { diagonals(o, true, true); }});
    p.push_back({"Диагонали от долния ляв ъгъл, всеки диагонал започва от горния си край",
                 [](Order &o) { diagonals(o, false, false); }});
    p.push_back({"Диагонали от долния ляв ъгъл, всеки диагонал започва от края, където е спрял предишният",
                 [](Order &o) { diagonals(o, false, true); }});

    p.push_back({"Последователно от горния ляв и от долния десен ъгъл", [](Order &o) {
        for (int d = 0; d < Side; ++d) {
            for (int r = 0; r <= d; ++r)
                o.add(r, d - r);
            for (int r = 9; r >= 9 - d; --r)
                o.add(r, 18 - d - r);
        }
    }});

    p.push_back({"Последователно от горния десен и от долния ляв ъгъл", [](Order &o) {
        for (int d = 0; d < Side; ++d) {
            for (int r = 0; r <= d; ++r)
                o.add(r, 9 - (d - r));
            for (int r = 9; r >= 9 - d; --r)
                o.add(r, d - (9 - r));
        }
    }});

    p.push_back({"От четирите ъгъла навътре", [](Order &o) {
        o.restBy([](int r, int c) {
            const int dr = std::min(r, 9 - r), dc = std::min(c, 9 - c);
            return double(dr + dc) * 10 + std::abs(dr - dc);
        });
    }});

    p.push_back({"Големи U-образни движения от горния ляв ъгъл", [](Order &o) {
        // Down the first column, up the second, down the third ...
        for (int c = 0; c < Side; ++c)
            o.columnSpan(c, c % 2 == 0 ? 0 : 9, c % 2 == 0 ? 9 : 0);
    }});

    p.push_back({"Отвътре навън към четирите ъгъла", [](Order &o) {
        o.restBy([](int r, int c) {
            return std::round(centreDistance(r, c) * 100) + (std::atan2(r - 4.5, c - 4.5) + 4) / 10;
        });
    }});

    p.push_back({"От средите на външните страни", [](Order &o) {
        o.restBy([](int r, int c) {
            const double toTop = r + std::abs(c - 4.5);
            const double toBottom = (9 - r) + std::abs(c - 4.5);
            const double toLeft = c + std::abs(r - 4.5);
            const double toRight = (9 - c) + std::abs(r - 4.5);
            return std::min({toTop, toRight, toBottom, toLeft});
        });
    }});

    return p;
}

std::array<int, Tiles> build(const Pattern &pattern)
{
    Order o;
    pattern.draw(o);
    o.restRowByRow(); // a pattern that leaves tiles out ends row by row
    return o.steps();
}

bool isPermutation(const std::array<int, Tiles> &steps)
{
    std::array<bool, Tiles + 1> seen{};
    for (int s : steps) {
        if (s < 1 || s > Tiles || seen[s])
            return false;
        seen[s] = true;
    }
    return true;
}

void print(int k, const Pattern &pattern)
{
    const auto steps = build(pattern);
    std::printf("Order %d: %s\n", k, pattern.description);
    for (int r = 0; r < Side; ++r) {
        for (int c = 0; c < Side; ++c)
            std::printf("%4d", steps[r * Side + c]);
        std::printf("\n");
    }
    // The first 30 steps as a picture: '#' painted, '.' not yet painted.
    std::printf("after 30 steps:\n");
    for (int r = 0; r < Side; ++r) {
        std::printf("  ");
        for (int c = 0; c < Side; ++c)
            std::printf("%c", steps[r * Side + c] <= 30 ? '#' : '.');
        std::printf("    ");
        for (int c = 0; c < Side; ++c)
            std::printf("%c", steps[r * Side + c] <= 60 ? '#' : '.');
        std::printf("\n");
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    const auto all = patterns();
    if (argc == 3 && std::string(argv[1]) == "--print") {
        const int k = std::atoi(argv[2]);
        if (k < 1 || k > int(all.size())) {
            std::fprintf(stderr, "order number 1..%d expected\n", int(all.size()));
            return 2;
        }
        print(k, all[k - 1]);
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--print-all") {
        for (int k = 1; k <= int(all.size()); ++k)
            print(k, all[k - 1]);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: gen_reveal_orders <Cwiat.txt> | --print <k> | --print-all\n");
        return 2;
    }

    std::ofstream out(argv[1], std::ios::binary);
    out << "Reveal orders of the explanation pictures, written by tools/gen_reveal_orders.\n"
           "Rev_Graf(k) rows 0..99: the step (1..100) of tile i = grid row i div 10, column i mod 10;\n"
           "row 100: the pattern.\n";
    out << "=== Rev_Graf(0)\n" << all.size() << "\n"
        << "Редове 0-99 на всяка подредба: стъпката (1-100), на която се рисува съответната плочка\n"
        << "Плочка i: ред i div 10 отгоре, колона i mod 10 отляво; ред 100: описание на фигурата\n";
    for (int k = 1; k <= int(all.size()); ++k) {
        const auto steps = build(all[k - 1]);
        if (!isPermutation(steps)) {
            std::fprintf(stderr, "order %d is not a permutation of 1..100\n", k);
            return 1;
        }
        out << "=== Rev_Graf(" << k << ")\n";
        for (int s : steps)
            out << s << "\n";
        out << all[k - 1].description << "\n";
    }
    return out ? 0 : 1;
}
