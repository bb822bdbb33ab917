// Draws the pictures of the built-in test and writes their holder files.
//
//   gen_pictures <content folder>      e.g. gen_pictures content/meridax
//
// Writes <folder>/pictures/*.jpg (the start picture, question pictures 1..17 and explanation
// pictures 1..20) and <folder>/Test_GraW.txt and <folder>/Test_GraO.txt, whose sections list
// every picture with the outer size of its holder in twips: the image size at 15 twips a pixel
// plus 60 twips for the sunken border. Runs without a display (offscreen platform).

#include "tools/picture_kit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <functional>

using namespace kit;

namespace {

// ---------------------------------------------------------------- crystals of the test

const QColor Ruby(192, 22, 48), Sapphire(30, 66, 170), Emerald(22, 140, 76), Aquamarine(110, 192, 214),
    Amethyst(138, 80, 184), Citrine(232, 168, 58), DiamondWhite(226, 238, 246), PyriteGold(201, 176, 60),
    HaliteWhite(238, 236, 232), CalciteCream(240, 234, 214), Orthoclase(228, 178, 150), Garnet(140, 24, 40),
    Demantoid(70, 160, 70), Spessartine(226, 112, 34), Turquoise(64, 190, 182), Jadeite(46, 158, 90),
    Nephrite(64, 104, 60), TopazGold(238, 186, 90), TopazBlue(142, 202, 230), TourmalinePink(222, 92, 136),
    TourmalineGreen(56, 150, 74), Malachite(30, 136, 76), Azurite(34, 64, 160), Hematite(88, 88, 96),
    HematiteRed(140, 44, 28), Magnetite(44, 44, 48), Graphite(80, 80, 88), Morganite(240, 176, 184),
    Heliodor(236, 206, 70), RockCrystal(228, 238, 244), SmokyQuartz(120, 96, 80), RoseQuartz(240, 186, 196),
    Talc(214, 222, 206), Gypsum(236, 232, 220), Fluorite(150, 110, 190);

// The points are two hexagonal rings at heights -half and +half plus one apex on the axis, tip
// above the top ring. This makes a six-sided prism ending in a point, striped across every 0.22.
// The defaults give a prism 2.2 tall with its apex 0.75 above the top ring.
Crystal quartzPoint(const QColor &colour, double r = 0.5, double half = 1.1, double tip = 0.75)
{
    Crystal c;
    const auto hex = regularPolygon(6, r, 0);
    addRing(c.points, hex, -half);
    addRing(c.points, hex, half);
    c.points.push_back({0, half + tip, 0});
    c.colour = colour;
    c.stripes = Stripes::Across;
    c.stripeStep = 0.22;
    return c;
}

// Two rings of one hexagon, so the prism has flat ends; it has no stripes and keeps the default
// alpha.
Crystal hexPrism(const QColor &colour, double r, double half)
{
    Crystal c;
    const auto hex = regularPolygon(6, r, 0);
    addRing(c.points, hex, -half);
    addRing(c.points, hex, half);
    c.colour = colour;
    return c;
}

Crystal corundumBarrel(const QColor &colour)
{
    Crystal c;
    const auto hex = regularPolygon(6, 1, 0);
    addRing(c.points, hex, -1.35, 0.42);
    addRing(c.points, hex, -0.45, 0.8);
    addRing(c.points, hex, 0.45, 0.8);
    addRing(c.points, hex, 1.35, 0.42);
    c.colour = colour;
    return c;
}

// The six-point section is 1.5 wide and 0.84 deep. Its rings are not symmetric: the bottom ring is
// at -1.2, the top ring at 0.9, and a third ring is passed 0.4 at 1.35, so only one end closes in
// a roof. Stripes run along the length every 0.14.
Crystal topazCrystal(const QColor &colour)
{
    Crystal c;
    const std::vector<QPointF> section = {{0.75, 0}, {0.45, 0.42}, {-0.45, 0.42}, {-0.75, 0}, {-0.45, -0.42}, {0.45, -0.42}};
    addRing(c.points, section, -1.2);
    addRing(c.points, section, 0.9);
    addRing(c.points, section, 1.35, 0.4);
    c.colour = colour;
    c.stripes = Stripes::Along;
    c.stripeStep = 0.14;
    return c;
}

// Eighteen points around a circle, starting at 90 degrees, with a radius that swells and shrinks
// three times. At i = 0 (90°) the radius is r × 1.16; at i = 3 (150°) it is r × 0.84. The three
// bulges at 90°, 210° and 330° give a triangle with round sides, one corner at the top.
std::vector<QPointF> roundedTriangle(double r)
{
    std::vector<QPointF> section;
    for (int i = 0; i < 18; ++i) {
        const double a = 2 * M_PI * i / 18 + M_PI / 2;
        const double rr = r * (1 + 0.16 * std::cos(3 * (a - M_PI / 2)));
        section.emplace_back(rr * std::cos(a), rr * std::sin(a));
    }
    return section;
}

// A rounded-triangle prism from -half to half. A small triangle of radius 0.2, turned 90 degrees,
// is placed 0.22 above the top ring, so the top closes in a short pyramid. The body is pink with a
// green tip colour and stripes along every 0.1.
Crystal tourmalineCrystal(double half = 1.6)
{
    Crystal c;
    const auto section = roundedTriangle(0.42);
    addRing(c.points, section, -half);
    addRing(c.points, section, half);
    addRing(c.points, regularPolygon(3, 0.2, 90), half + 0.22);
    c.colour = TourmalinePink;
    c.tipColour = TourmalineGreen;
    c.stripes = Stripes::Along;
    c.stripeStep = 0.1;
    return c;
}

// Gives the points a colour and an alpha, 1 meaning opaque, and leaves every other Crystal field
// at its default.
Crystal solid(std::vector<V3> points, const QColor &colour, double alpha = 1.0)
{
    Crystal c;
    c.points = std::move(points);
    c.colour = colour;
    c.alpha = alpha;
    return c;
}

// The stripe step grows with the cube: 0.28 for r = 1 and 0.14 for r = 0.5, so both sizes show the
// same number of stripes.
Crystal pyriteCube(double r = 1)
{
    Crystal c = solid(box(r, r, r), PyriteGold);
    c.stripes = Stripes::Pyrite;
    c.stripeStep = 0.28 * r;
    return c;
}

// A prismatic orthoclase crystal, tabular on the side pinacoid {010}. Model axes: x along the
// crystal axis a, y along c, z along b (towards the viewer). The prism {110} meets at the ends
// of a; the top is a roof of the basal face (001), gently sloping, and the steeper face (-201),
// meeting at a ridge left of the middle; the bottom is the top turned about b, as the
// monoclinic symmetry has it.
std::vector<V3> orthoclasePoints()
{
    // a is the half-length of the prism edge along x and a0 is where the prism faces meet the side
    // faces at depth ±b; h is the height of the ridge at x = ridge. top(x) falls by basal per unit
    // to the right of the ridge and by steep per unit to its left. So x = 1.05 gives 1.6 − 0.55 ×
    // 1.45 ≈ 0.80, and x = −1.05 gives 1.6 − 1.3 × 0.65 ≈ 0.76.
    const double a = 1.05, a0 = 0.7, b = 0.38, h = 1.6, ridge = -0.4, basal = 0.55, steep = 1.3;
    auto top = [&](double x) { return x >= ridge ? h - basal * (x - ridge) : h - steep * (ridge - x); };
    const std::vector<QPointF> section = {{a0, b}, {a, 0}, {a0, -b}, {-a0, -b}, {-a, 0}, {-a0, b}};
    std::vector<V3> upper;
    for (const QPointF &c : section)
        upper.push_back({c.x(), top(c.x()), c.y()});
    // The two ridge points, at the front and back faces, make the top a roof of two faces instead
    // of one slope.
    upper.push_back({ridge, h, b});
    upper.push_back({ridge, h, -b});
    std::vector<V3> pts = upper;
    // Each upper point (x, y, z) gets a copy at (−x, −y, z), which is a half turn about the z
    // axis, so the lower end repeats the upper one turned round.
    for (const V3 &q : upper)
        pts.push_back({-q.x, -q.y, q.z});
    return pts;
}

Crystal orthoclaseCrystal()
{
    return solid(orthoclasePoints(), Orthoclase);
}

// A Carlsbad twin of orthoclase: the left half of one crystal beside the same half turned by
// 180 degrees about c, so that the basal faces of the two halves meet in a notch at the top.
std::vector<Crystal> orthoclaseTwin()
{
    // The half is cut at the plane x = 0, and halfTurn makes its partner. The second half is
    // darkened by QColor::darker(110), that is, its brightness is divided by 1.1.
    const std::vector<V3> half = cutConvex(orthoclasePoints(), {1, 0, 0}, 0);
    // The two halves catch the light a little differently, as on a real twin.
    return {solid(half, Orthoclase), solid(halfTurn(half), Orthoclase.darker(110))};
}

// Draws touching convex crystals back to front, so that the nearer one covers the other.
void drawGroup(QPainter &p, std::vector<Crystal> crystals, QPointF centre, double scale, const View &view)
{
    // A crystal's depth is the z of its mean point after the view's turn. The sort puts the
    // smallest z first, so lower-z crystals are drawn first and those drawn later paint over them.
    // Because the sort is stable, equal depths keep the order they were given in. The vector is
    // taken by value, so the caller's order stays as it was.
    auto depth = [&](const Crystal &c) {
        V3 mid;
        for (const V3 &q : c.points)
            mid = mid + q;
        return turn(mid * (1.0 / double(c.points.size())), view).z;
    };
    std::stable_sort(crystals.begin(), crystals.end(),
                     [&](const Crystal &l, const Crystal &r) { return depth(l) < depth(r); });
    for (const Crystal &c : crystals)
        drawCrystal(p, c, centre, scale, view);
}

// The drawing area above the caption.
QRectF area(const QSize &s, double captionHeight)
{
    // The caption height comes from caption(), which every picture calls before it lays out
    // anything else.
    return QRectF(0, 0, s.width(), s.height() - captionHeight);
}

// Little arrow between two points.
void arrow(QPainter &p, QPointF a, QPointF b, const QColor &colour = QColor(60, 60, 60), double width = 2)
{
    // save and restore keep the caller's pen and brush. The head is 4 + 2.5 × width long, 9 pixels
    // for width 2, with its two barbs 0.45 radians on either side of the line, measured back from
    // b.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width));
    p.drawLine(a, b);
    const double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
    const double len = 4 + width * 2.5;
    QPolygonF head({b, b - QPointF(len * std::cos(ang - 0.45), len * std::sin(ang - 0.45)),
                    b - QPointF(len * std::cos(ang + 0.45), len * std::sin(ang + 0.45))});
    p.setBrush(colour);
    p.drawPolygon(head);
    p.restore();
}

// Concentric bands of malachite in an irregular polished slab.
void malachiteSlab(QPainter &p, const QRectF &r)
{
    // Inside the rounded outline, two sets of 30 ellipses are painted from the largest (i = 30) to
    // the smallest, so each inner band covers the middle of the one before. Each radius is i ×
    // width × 0.022, shifted by up to 8 percent, and is 1.15 times wider than tall. The colour
    // repeats every three bands. The outline is stroked only after the clip is restored, so its
    // full line width shows.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(r, r.width() * 0.18, r.height() * 0.22);
    p.setClipPath(outline);
    p.fillRect(r, Malachite.darker(160));
    const QPointF centres[] = {r.topLeft() + QPointF(r.width() * 0.3, r.height() * 0.35),
                               r.topLeft() + QPointF(r.width() * 0.78, r.height() * 0.72)};
    for (const QPointF &c : centres)
        for (int i = 30; i >= 1; --i) {
            const double rr = i * r.width() * 0.022 * (1 + 0.08 * std::sin(i * 1.7));
            p.setPen(Qt::NoPen);
            p.setBrush(i % 3 == 0 ? QColor(14, 96, 54) : i % 3 == 1 ? QColor(44, 164, 98) : QColor(28, 130, 76));
            p.drawEllipse(c, rr * 1.15, rr);
        }
    p.restore();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(10, 60, 30), 1.2));
    p.drawPath(outline);
    p.restore();
}

// A polished opal with patches of spectral colours.
void opalStone(QPainter &p, const QRectF &r)
{
    // The patches are drawn inside an ellipse 3 pixels smaller than the stone, so the cabochon's
    // edge stays clear. Each pentagon has a turn of i radians and a radius of 0.05, 0.08 or 0.11
    // of the width at each corner. The five colours, all at alpha 170, repeat in order, so
    // overlapping patches blend.
    cabochon(p, r, QColor(216, 226, 232));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addEllipse(r.adjusted(3, 3, -3, -3));
    p.setClipPath(clip);
    const QColor fire[] = {QColor(255, 60, 60, 170), QColor(255, 170, 0, 170), QColor(60, 220, 90, 170),
                           QColor(40, 140, 255, 170), QColor(170, 70, 255, 170)};
    for (int i = 0; i < 30; ++i) {
        // Patches on a 6 x 5 grid, each shifted a little.
        const double fx = r.left() + r.width() * ((i % 6 + 0.5) / 6 + 0.05 * std::sin(i * 2.1));
        const double fy = r.top() + r.height() * ((i / 6 + 0.5) / 5 + 0.05 * std::cos(i * 1.3));
        p.setPen(Qt::NoPen);
        p.setBrush(fire[i % 5]);
        QPolygonF patch;
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 + i;
            const double rr = r.width() * (0.05 + 0.03 * ((i + k) % 3));
            patch << QPointF(fx + rr * std::cos(a), fy + rr * 0.8 * std::sin(a));
        }
        p.drawPolygon(patch);
    }
    p.restore();
}

// A turquoise nugget with a dark web of veins.
void turquoiseNugget(QPainter &p, const QRectF &r, const QColor &colour = Turquoise)
{
    // The 12 rim points lie at 0.78 to 0.98 of the half-sizes. The path starts at the midpoint
    // between the last and first points, and each quadTo uses a rim point as its control and ends
    // at the next midpoint, giving a closed curve with no corners. The clip is set only after the
    // lump is drawn, so its outline is not cut, while the nine veins are clipped to it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A rounded lump: a smooth curve through points at slightly varying distances.
    const QPointF c = r.center();
    std::vector<QPointF> rim;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * M_PI / 12;
        const double k = 0.88 + 0.1 * std::sin(i * 2.3);
        rim.emplace_back(c.x() + r.width() / 2 * k * std::cos(a), c.y() + r.height() / 2 * k * std::sin(a));
    }
    QPainterPath shape;
    shape.moveTo((rim[11] + rim[0]) / 2);
    for (int i = 0; i < 12; ++i)
        shape.quadTo(rim[i], (rim[i] + rim[(i + 1) % 12]) / 2);
    QRadialGradient g(c - QPointF(r.width() * 0.15, r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(1, colour.darker(130));
    p.setBrush(g);
    p.setPen(QPen(colour.darker(170), 1));
    p.drawPath(shape);
    p.setClipPath(shape);
    p.setPen(QPen(QColor(80, 60, 40, 200), 1.1));
    for (int i = 0; i < 9; ++i) {
        // fmod keeps each vein start inside the box: starts step by 0.31 of the width and 0.47 of
        // the height and wrap round at 1.
        const QPointF a(r.left() + r.width() * std::fmod(0.1 + i * 0.31, 1.0), r.top() + r.height() * std::fmod(0.2 + i * 0.47, 1.0));
        const QPointF b = a + QPointF(r.width() * 0.22 * std::cos(i * 1.7), r.height() * 0.22 * std::sin(i * 1.7));
        const QPointF m = (a + b) / 2 + QPointF(r.width() * 0.04, -r.height() * 0.04);
        QPainterPath vein;
        vein.moveTo(a);
        vein.quadTo(m, b);
        p.drawPath(vein);
    }
    p.restore();
}

// A slice across a watermelon tourmaline: pink core, white rim zone and green skin.
void watermelonSlice(QPainter &p, QPointF c, double r)
{
    // Three nested rounded triangles are painted largest first: the green skin at full size, the
    // white band at 0.78 and the pink core at 0.7. This leaves a green edge of 22 percent of r and
    // a white band of 8 percent. y is negated because screen y grows downwards, so the corner at
    // 90 degrees points up.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    auto shape = [&](double scale) {
        QPolygonF poly;
        for (const QPointF &q : roundedTriangle(r * scale))
            poly << c + QPointF(q.x(), -q.y());
        return poly;
    };
    p.setPen(QPen(TourmalineGreen.darker(170), 1));
    p.setBrush(TourmalineGreen);
    p.drawPolygon(shape(1));
    p.setBrush(QColor(236, 230, 220));
    p.drawPolygon(shape(0.78));
    p.setBrush(TourmalinePink);
    p.drawPolygon(shape(0.7));
    p.restore();
}

// ---------------------------------------------------------------- the pictures

using Draw = std::function<void(QPainter &, const QSize &)>;

// One picture: which holder file it belongs to, the element number written into its section and
// file name, its size in pixels, and the function that paints it on an image of that size.
struct Picture {
    char holder;   // 'W' question pictures (0 = start picture), 'O' explanation pictures
    int element;
    int width;     // pixels
    int height;
    Draw draw;
};

// The list order is the order in which the pictures are drawn, saved and written to the holder
// files: the start picture W0, questions W1 to W17, then explanations O1 to O20.
std::vector<Picture> pictures()
{
    std::vector<Picture> list;

    // ---- start picture
    list.push_back({'W', 0, 300, 200, [](QPainter &p, const QSize &s) {
        background(p, s, QColor(30, 40, 62), QColor(70, 52, 96));
        const double ch = caption(p, s, QStringLiteral("MERIDAX – тест за 9.–12. клас"));
        text(p, QPointF(s.width() / 2.0, 22), QStringLiteral("Минерали и скъпоценни камъни"), 17,
             QColor(255, 236, 170), true, Qt::AlignCenter, s.width() - 16);
        // The row of crystals sits at 62 percent of the height above the caption, and the two cut
        // stones go 48 pixels below that row.
        const double y = (s.height() - ch) * 0.62;
        drawCrystal(p, solid(rhombicDodecahedron(0.9), Garnet), QPointF(38, y + 8), 22, {20, 20, 0});
        drawCrystal(p, quartzPoint(Amethyst), QPointF(88, y), 28, {15, 12, -8});
        drawCrystal(p, solid(octahedron(1.1), DiamondWhite), QPointF(150, y + 6), 28, {30, 15, 0});
        drawCrystal(p, hexPrism(Emerald, 0.55, 1.0), QPointF(208, y), 28, {20, 20, 8});
        drawCrystal(p, pyriteCube(0.8), QPointF(262, y + 10), 22, {35, 25, 0});
        facetedGem(p, QPointF(60, y + 48), 11, Ruby);
        facetedGem(p, QPointF(240, y + 48), 11, Sapphire);
    }});

    // ---- question pictures
    list.push_back({'W', 1, 200, 180, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Четири скъпоценни камъка"));
        const QRectF a = area(s, ch);
        const QColor colours[] = {Ruby, Emerald, Sapphire, Amethyst};
        const QString names[] = {QStringLiteral("рубин"), QStringLiteral("изумруд"), QStringLiteral("сапфир"),
                                 QStringLiteral("аметист")};
        // Two rows of a stone with its name just under it; the lower names stay clear of the
        // caption.
        for (int i = 0; i < 4; ++i) {
            // A 2 × 2 grid with columns at 28 and 72 percent and rows at 20 and 67 percent of the
            // drawing area; each name sits 35 pixels below its stone.
            const QPointF c(a.width() * (i % 2 ? 0.72 : 0.28), a.height() * (i < 2 ? 0.2 : 0.67));
            facetedGem(p, c, 26, colours[i]);
            text(p, c + QPointF(0, 35), names[i], 11);
        }
    }});

    list.push_back({'W', 2, 460, 200, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Скалата на Моос: кой минерал стои на първо място?"));
        // Steps 2 to 4 stay unnamed too: their minerals are among the answers.
        mohsScale(p, area(s, ch).adjusted(0, 10, 0, -10), 1, 0, 0, 5);
    }});

    list.push_back({'W', 3, 210, 210, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Кои от тях са берил?"));
        const QRectF a = area(s, ch);
        struct Sample { Crystal crystal; double x; View view; QString name; };
        const Sample samples[] = {
            {topazCrystal(TopazGold), 0.14, {25, 15, 0}, QStringLiteral("топаз")},
            {tourmalineCrystal(1.2), 0.35, {20, 15, 0}, QStringLiteral("турмалин")},
            {hexPrism(Emerald, 0.5, 1.1), 0.595, {20, 15, 0}, QStringLiteral("изумруд")},
            {hexPrism(Aquamarine, 0.5, 1.3), 0.85, {10, 15, 0}, QStringLiteral("аквамарин")},
        };
        // The names stand in one row just under the crystals, each centred under its own; the
        // crystals are spaced so that the names fit side by side.
        double bottom = 0;
        for (const Sample &c : samples) {
            const QPointF at(a.width() * c.x, a.height() * 0.46);
            drawCrystal(p, c.crystal, at, 26, c.view);
            // bottom ends at the lowest crystal edge on screen, so all four names share one row 10
            // pixels below the lowest crystal.
            bottom = std::max(bottom, crystalBounds(c.crystal, at, 26, c.view).bottom());
        }
        for (const Sample &c : samples)
            text(p, QPointF(a.width() * c.x, bottom + 10), c.name, 9);
    }});

    list.push_back({'W', 4, 420, 330, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Диамант и графит"));
        const QRectF a = area(s, ch);
        drawCrystal(p, solid(octahedron(1.3), DiamondWhite, 0.92), QPointF(a.width() * 0.25, a.height() * 0.45), 62,
                    {30, 18, 0});
        text(p, QPointF(a.width() * 0.25, a.height() * 0.88), QStringLiteral("диамант"), 14, QColor(30, 30, 30), true);
        // Graphite: a stack of thin dark hexagonal flakes.
        for (int i = 0; i < 6; ++i)
            drawCrystal(p, hexPrism(Graphite, 1.15 - 0.04 * i, 0.07), QPointF(a.width() * 0.73, a.height() * 0.6 - i * 11), 62,
                        {12, 62, 0});
        text(p, QPointF(a.width() * 0.73, a.height() * 0.88), QStringLiteral("графит"), 14, QColor(30, 30, 30), true);
        scaleBar(p, QPointF(a.width() * 0.05, a.height() - 12), 60, QStringLiteral("1 см"));
    }});

    list.push_back({'W', 5, 180, 300, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Кристал от кварц"));
        const QRectF a = area(s, ch);
        Crystal c = quartzPoint(RockCrystal, 0.5, 1.3, 0.8);
        c.alpha = 0.85;
        drawCrystal(p, c, QPointF(a.width() * 0.5, a.height() * 0.55), 62, {20, 12, -6});
        scaleBar(p, QPointF(10, a.height() - 12), 40, QStringLiteral("1 см"));
    }});

    list.push_back({'W', 6, 220, 200, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Аметист и цитрин"));
        const QRectF a = area(s, ch);
        // Three amethyst points 22 pixels apart, the middle one 14 pixels higher, with the third
        // view angle at −15, 0 and 15, so the cluster fans out.
        for (int i = 0; i < 3; ++i)
            drawCrystal(p, quartzPoint(Amethyst, 0.45, 0.6, 0.7), QPointF(a.width() * 0.16 + i * 22, a.height() * 0.58 - (i == 1) * 14),
                        30, {20, 14, -15.0 + 15 * i});
        for (int i = 0; i < 2; ++i)
            drawCrystal(p, quartzPoint(Citrine, 0.45, 0.7, 0.7), QPointF(a.width() * 0.7 + i * 26, a.height() * 0.55 - i * 8), 30,
                        {25, 14, -8.0 + 16 * i});
    }});

    list.push_back({'W', 7, 200, 200, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Пирит – „златото на глупците“"));
        const QRectF a = area(s, ch);
        drawCrystal(p, pyriteCube(), QPointF(a.width() * 0.42, a.height() * 0.55), 48, {35, 25, 0});
        drawCrystal(p, pyriteCube(0.5), QPointF(a.width() * 0.8, a.height() * 0.72), 40, {20, 22, 10});
    }});

    list.push_back({'W', 8, 320, 210, [](QPainter &p, const QSize &s) {
        background(p, s, QColor(236, 240, 246), QColor(200, 208, 222));
        const double ch = caption(p, s, QStringLiteral("Кой е този минерал?"));
        const QRectF a = area(s, ch);
        drawCrystal(p, solid(box(1, 1, 1), HaliteWhite, 0.9), QPointF(a.width() * 0.3, a.height() * 0.52), 46, {35, 25, 0});
        // Three small cleavage pieces 30 pixels apart; the middle one is 12 percent of the height
        // higher.
        for (int i = 0; i < 3; ++i)
            drawCrystal(p, solid(box(0.5, 0.5, 0.5), HaliteWhite, 0.9),
                        QPointF(a.width() * 0.66 + i * 30, a.height() * (0.62 - 0.12 * (i % 2))), 30, {35, 25, 0});
        text(p, QPointF(a.width() * 0.75, a.height() * 0.2), QStringLiteral("цепителни късчета"), 11);
    }});

    list.push_back({'W', 9, 210, 210, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Ромбоедър от калцит"));
        const QRectF a = area(s, ch);
        drawCrystal(p, solid(rhombohedron(1.0), CalciteCream, 0.9), QPointF(a.width() * 0.5, a.height() * 0.5), 52, {40, 30, 0});
    }});

    list.push_back({'W', 10, 200, 190, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Ортоклаз: карлсбадски двойник"));
        const QRectF a = area(s, ch);
        const QPointF c(a.width() * 0.36, a.height() * 0.56);
        const View view{-12, 18, 0};
        const double scale = 40;
        drawGroup(p, orthoclaseTwin(), c, scale, view);
        // The seam where the two halves meet runs down the middle of the front face.
        const V3 seam = turn({0, -0.3, 0.38}, view);
        pointer(p, QPointF(a.width() * 0.98, a.height() * 0.1), c + QPointF(seam.x * scale, -seam.y * scale),
                QStringLiteral("двойников шев"), 10, Qt::AlignRight);
    }});

    list.push_back({'W', 11, 210, 320, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Гранати"));
        const QRectF a = area(s, ch);
        drawCrystal(p, solid(rhombicDodecahedron(1.0), Garnet), QPointF(a.width() * 0.5, a.height() * 0.3), 58, {22, 20, 0});
        drawCrystal(p, solid(rhombicDodecahedron(1.0), Spessartine), QPointF(a.width() * 0.28, a.height() * 0.75), 34, {40, 15, 0});
        drawCrystal(p, solid(rhombicDodecahedron(1.0), Demantoid), QPointF(a.width() * 0.72, a.height() * 0.75), 34, {10, 25, 0});
    }});

    list.push_back({'W', 12, 200, 170, [](QPainter &p, const QSize &s) {
        background(p, s, QColor(40, 40, 48), QColor(20, 20, 26));
        const double ch = caption(p, s, QStringLiteral("Благороден опал"));
        const QRectF a = area(s, ch);
        opalStone(p, QRectF(a.width() * 0.18, a.height() * 0.14, a.width() * 0.64, a.height() * 0.72));
    }});

    list.push_back({'W', 13, 190, 180, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Тюркоаз"));
        const QRectF a = area(s, ch);
        turquoiseNugget(p, QRectF(a.width() * 0.15, a.height() * 0.12, a.width() * 0.7, a.height() * 0.76));
    }});

    list.push_back({'W', 14, 360, 260, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Изделия от жад"));
        const QRectF a = area(s, ch);
        // A disc with a hole (a Chinese "bi") and a smooth pendant.
        const QPointF c(a.width() * 0.3, a.height() * 0.48);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath disc;
        // A QPainterPath fills with the odd-even rule by default, so the inner circle inside the
        // outer one stays empty and becomes the hole of the disc.
        disc.addEllipse(c, 70, 70);
        disc.addEllipse(c, 24, 24);
        QRadialGradient g(c - QPointF(20, 25), 90);
        g.setColorAt(0, Nephrite.lighter(150));
        g.setColorAt(1, Nephrite.darker(120));
        p.setBrush(g);
        p.setPen(QPen(Nephrite.darker(170), 1.2));
        p.drawPath(disc);
        p.restore();
        // The pendant is 90 pixels wide, so the label at its left edge plus 45 is centred under
        // it.
        cabochon(p, QRectF(a.width() * 0.62, a.height() * 0.18, 90, 120), Jadeite);
        text(p, QPointF(c.x(), a.height() - 10), QStringLiteral("нефрит"), 12);
        text(p, QPointF(a.width() * 0.62 + 45, a.height() - 10), QStringLiteral("жадеит"), 12);
    }});

    list.push_back({'W', 15, 180, 320, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Кристал от топаз"));
        const QRectF a = area(s, ch);
        drawCrystal(p, topazCrystal(TopazBlue), QPointF(a.width() * 0.5, a.height() * 0.52), 62, {28, 14, 0});
        scaleBar(p, QPointF(10, a.height() - 12), 40, QStringLiteral("1 см"));
    }});

    list.push_back({'W', 16, 200, 360, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Кристал от турмалин"));
        const QRectF a = area(s, ch);
        drawCrystal(p, tourmalineCrystal(1.9), QPointF(a.width() * 0.5, a.height() * 0.5), 64, {18, 10, -8});
        scaleBar(p, QPointF(10, a.height() - 12), 40, QStringLiteral("1 см"));
    }});

    list.push_back({'W', 17, 220, 200, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Кой е този минерал?"));
        const QRectF a = area(s, ch);
        malachiteSlab(p, a.adjusted(a.width() * 0.1, a.height() * 0.1, -a.width() * 0.1, -a.height() * 0.1));
    }});

    // ---- explanation pictures
    list.push_back({'O', 1, 496, 396, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Корунд Al₂O₃: рубин и сапфир"));
        const QRectF a = area(s, ch);
        drawCrystal(p, hexPrism(Ruby, 1.2, 0.3), QPointF(a.width() * 0.26, a.height() * 0.38), 64, {15, 35, 0});
        drawCrystal(p, corundumBarrel(Sapphire), QPointF(a.width() * 0.7, a.height() * 0.4), 62, {15, 12, 0});
        text(p, QPointF(a.width() * 0.26, a.height() * 0.66), QStringLiteral("рубин: плочест кристал"), 13, QColor(30, 30, 30), true);
        text(p, QPointF(a.width() * 0.7, a.height() * 0.75), QStringLiteral("сапфир: бъчвовиден кристал"), 13, QColor(30, 30, 30), true);
        text(p, QPointF(a.width() * 0.26, a.height() * 0.72), QStringLiteral("червен цвят: Cr³⁺"), 12, Ruby.darker(120));
        text(p, QPointF(a.width() * 0.7, a.height() * 0.81), QStringLiteral("син цвят: Fe и Ti"), 12, Sapphire.darker(110));
        for (int i = 0; i < 5; ++i) {
            const QColor tones[] = {QColor(240, 200, 60), QColor(250, 160, 170), QColor(90, 170, 90), QColor(240, 130, 60),
                                    QColor(160, 120, 200)};
            // Five small stones from the middle of the width in steps of 5 percent, in the five
            // tones above, along the bottom row next to their label.
            facetedGem(p, QPointF(a.width() * (0.5 + 0.05 * i), a.height() * 0.92), 9, tones[i]);
        }
        text(p, QPointF(a.width() * 0.04, a.height() * 0.92), QStringLiteral("сапфири и в други цветове:"), 11,
             QColor(40, 40, 40), false, Qt::AlignLeft);
        text(p, QPointF(a.width() * 0.86, a.height() * 0.92), QStringLiteral("твърдост 9"), 12, QColor(30, 30, 30), true);
        scaleBar(p, QPointF(a.width() * 0.86 - 32, a.height() * 0.08), 64, QStringLiteral("1 см"));
    }});

    list.push_back({'O', 2, 480, 240, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Скалата на Моос: 1 – най-мекият, 10 – най-твърдият"));
        const QRectF a = area(s, ch);
        mohsScale(p, QRectF(0, 4, a.width(), a.height() * 0.7));
        const double x0 = a.width() * 0.07, x1 = a.width() * 0.93;
        // Maps hardness 1 to 10 onto 7 to 93 percent of the width; hardness 2.5 gives 0.07 + 0.86
        // × 1.5 / 9 ≈ 21 percent.
        auto xOf = [&](double h) { return x0 + (x1 - x0) * (h - 1) / 9; };
        // The 3.5 label is set lower than its two neighbours, keeping it clear of the label at 2.5
        // next to it.
        const struct { double h; double y; const char *name; } tools[] = {
            {2.5, 0.8, "нокът 2,5"}, {3.5, 0.94, "медна монета 3,5"}, {5.5, 0.8, "стъкло, стоманен нож 5,5"}};
        for (const auto &t : tools) {
            // Each arrow starts 7 pixels above its label and ends at 55 percent of the height,
            // over the scale.
            arrow(p, QPointF(xOf(t.h), a.height() * t.y - 7), QPointF(xOf(t.h), a.height() * 0.55), QColor(150, 40, 40), 1.4);
            text(p, QPointF(xOf(t.h), a.height() * t.y), QString::fromUtf8(t.name), 10, QColor(150, 40, 40));
        }
    }});

    list.push_back({'O', 3, 300, 330, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Берил Be₃Al₂Si₆O₁₈"));
        const QRectF a = area(s, ch);
        const QColor colours[] = {Emerald, Aquamarine, Morganite, Heliodor};
        const QString names[] = {QStringLiteral("изумруд"), QStringLiteral("аквамарин"), QStringLiteral("морганит"),
                                 QStringLiteral("хелиодор")};
        const QString causes[] = {QStringLiteral("хром, ванадий"), QStringLiteral("желязо"), QStringLiteral("манган"),
                                  QStringLiteral("желязо")};
        for (int i = 0; i < 4; ++i) {
            // A 2 × 2 grid; the name goes 52 pixels below each crystal and the cause of its colour
            // 14 pixels lower.
            const QPointF c(a.width() * (i % 2 ? 0.72 : 0.28), a.height() * (i < 2 ? 0.25 : 0.68));
            drawCrystal(p, hexPrism(colours[i], 0.5, 0.9), c, 38, {20, 18, 0});
            text(p, c + QPointF(0, 52), names[i], 12, QColor(30, 30, 30), true);
            text(p, c + QPointF(0, 66), causes[i], 10, QColor(70, 70, 70));
        }
    }});

    list.push_back({'O', 4, 440, 300, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Алотропни форми на въглерода: диамант и графит"));
        const QRectF a = area(s, ch);
        // Diamond: one atom bonded to four at the corners of a tetrahedron.
        const QPointF c(a.width() * 0.24, a.height() * 0.45);
        // Four bond ends around the central atom. The six dashed lines below join every pair of
        // them, the edges of the tetrahedron.
        const QPointF ends[] = {c + QPointF(0, -62), c + QPointF(-58, 26), c + QPointF(58, 26), c + QPointF(12, 44)};
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 120, 140), 5));
        for (const QPointF &e : ends)
            p.drawLine(c, e);
        p.setPen(QPen(QColor(160, 160, 180), 1, Qt::DashLine));
        p.drawLine(ends[0], ends[1]);
        p.drawLine(ends[0], ends[2]);
        p.drawLine(ends[1], ends[2]);
        p.drawLine(ends[1], ends[3]);
        p.drawLine(ends[2], ends[3]);
        p.drawLine(ends[0], ends[3]);
        p.restore();
        // The atoms are drawn after the bonds, so they cover the bond ends and the centre.
        cabochon(p, QRectF(c.x() - 13, c.y() - 13, 26, 26), QColor(60, 60, 70));
        for (const QPointF &e : ends)
            cabochon(p, QRectF(e.x() - 10, e.y() - 10, 20, 20), QColor(90, 90, 100));
        text(p, QPointF(c.x(), a.height() * 0.86), QStringLiteral("диамант: тримерна мрежа"), 12, QColor(30, 30, 30), true,
             Qt::AlignCenter, a.width() * 0.44);
        text(p, QPointF(c.x(), a.height() * 0.94), QStringLiteral("твърдост 10, изолатор"), 11);
        // Graphite: flat layers of hexagons, loosely held together.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        for (int layer = 0; layer < 3; ++layer) {
            // Three layers 52 pixels apart, each with two rows of four hexagons of radius 15,
            // squashed to 0.4 of their height so the layers look seen at a slant. The second row
            // is shifted half a hexagon width, about 13 pixels.
            const double y0 = a.height() * 0.22 + layer * 52;
            const double hr = 15, squash = 0.4;
            for (int row = 0; row < 2; ++row)
                for (int i = 0; i < 4; ++i) {
                    const QPointF hc(a.width() * 0.52 + i * hr * std::sqrt(3.0) + row * hr * std::sqrt(3.0) / 2,
                                     y0 + row * hr * 1.5 * squash);
                    QPolygonF hex;
                    for (const QPointF &q : regularPolygon(6, hr, 30))
                        hex << hc + QPointF(q.x(), q.y() * squash);
                    p.setPen(QPen(QColor(70, 70, 80), 1.8));
                    p.setBrush(Qt::NoBrush);
                    p.drawPolygon(hex);
                }
            // Dotted links only between neighbouring layers, hence none below the last. They are
            // spaced 26 pixels, about one hexagon width (15 × √3), so each column gets one link.
            if (layer < 2) {
                p.setPen(QPen(QColor(150, 150, 160), 1, Qt::DotLine));
                for (int i = 0; i < 4; ++i)
                    p.drawLine(QPointF(a.width() * 0.52 + (i + 0.5) * 26, y0 + 16), QPointF(a.width() * 0.52 + (i + 0.5) * 26, y0 + 46));
            }
        }
        p.restore();
        text(p, QPointF(a.width() * 0.73, a.height() * 0.86), QStringLiteral("графит: слоеве от шестоъгълници"), 12,
             QColor(30, 30, 30), true, Qt::AlignCenter, a.width() * 0.5);
        text(p, QPointF(a.width() * 0.73, a.height() * 0.94), QStringLiteral("твърдост 1–2, провежда ток"), 11);
    }});

    list.push_back({'O', 5, 220, 380, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Кварц SiO₂"));
        const QRectF a = area(s, ch);
        Crystal c = quartzPoint(RockCrystal, 0.5, 1.2, 0.8);
        c.alpha = 0.88;
        const QPointF centre(a.width() * 0.42, a.height() * 0.38);
        drawCrystal(p, c, centre, 58, {20, 10, 0});
        // The three pointer ends are offsets from the crystal's centre at this scale of 58.
        pointer(p, QPointF(a.width() * 0.95, a.height() * 0.08), centre + QPointF(6, -88), QStringLiteral("ромбоедрични стени"), 9,
                Qt::AlignRight);
        pointer(p, QPointF(a.width() * 0.97, a.height() * 0.5), centre + QPointF(20, 10), QStringLiteral("призма"), 10, Qt::AlignRight);
        pointer(p, QPointF(a.width() * 0.97, a.height() * 0.62), centre + QPointF(22, 45), QStringLiteral("щриховка"), 10, Qt::AlignRight);
        const QColor colours[] = {RockCrystal, Amethyst, Citrine, SmokyQuartz, Magnetite, RoseQuartz};
        const QString names[] = {QStringLiteral("планински кристал"), QStringLiteral("аметист"), QStringLiteral("цитрин"),
                                 QStringLiteral("опушен кварц"), QStringLiteral("морион"), QStringLiteral("розов кварц")};
        for (int i = 0; i < 6; ++i) {
            // Six legend rows 15 pixels apart, starting at 72 percent of the height, each a small
            // stone followed by its name set to the left.
            const double y = a.height() * 0.72 + i * 15;
            facetedGem(p, QPointF(18, y), 6, colours[i]);
            text(p, QPointF(30, y), names[i], 10, QColor(30, 30, 30), false, Qt::AlignLeft);
        }
    }});

    list.push_back({'O', 6, 300, 220, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Аметист + нагряване = цитрин"));
        const QRectF a = area(s, ch);
        drawCrystal(p, quartzPoint(Amethyst, 0.5, 0.8, 0.75), QPointF(a.width() * 0.2, a.height() * 0.5), 44, {20, 14, 0});
        drawCrystal(p, quartzPoint(Citrine, 0.5, 0.8, 0.75), QPointF(a.width() * 0.8, a.height() * 0.5), 44, {20, 14, 0});
        arrow(p, QPointF(a.width() * 0.36, a.height() * 0.5), QPointF(a.width() * 0.64, a.height() * 0.5), QColor(200, 70, 20), 3);
        text(p, QPointF(a.width() * 0.5, a.height() * 0.38), QStringLiteral("нагряване"), 12, QColor(200, 70, 20), true);
        text(p, QPointF(a.width() * 0.5, a.height() * 0.64), QStringLiteral("SiO₂, твърдост 7"), 10);
        text(p, QPointF(a.width() * 0.2, a.height() * 0.93), QStringLiteral("аметист"), 12, QColor(30, 30, 30), true);
        text(p, QPointF(a.width() * 0.8, a.height() * 0.93), QStringLiteral("цитрин"), 12, QColor(30, 30, 30), true);
    }});

    list.push_back({'O', 7, 380, 260, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Пирит FeS₂ и злато: форми и черта"));
        const QRectF a = area(s, ch);
        drawCrystal(p, pyriteCube(0.8), QPointF(a.width() * 0.14, a.height() * 0.32), 36, {35, 25, 0});
        drawCrystal(p, solid(pyritohedron(0.7), PyriteGold), QPointF(a.width() * 0.42, a.height() * 0.32), 36, {18, 16, 0});
        drawCrystal(p, solid(octahedron(1.1), PyriteGold), QPointF(a.width() * 0.7, a.height() * 0.32), 36, {30, 15, 0});
        text(p, QPointF(a.width() * 0.14, a.height() * 0.62), QStringLiteral("куб"), 11);
        text(p, QPointF(a.width() * 0.42, a.height() * 0.62), QStringLiteral("пентагондодекаедър"), 11);
        text(p, QPointF(a.width() * 0.7, a.height() * 0.62), QStringLiteral("октаедър"), 11);
        // Two streak plates, each 90 × 26 pixels, side by side below the three forms.
        streakPlate(p, QRectF(a.width() * 0.06, a.height() * 0.72, 90, 26), QColor(40, 50, 30), QStringLiteral("пирит: зеленикавочерна"));
        streakPlate(p, QRectF(a.width() * 0.5, a.height() * 0.72, 90, 26), QColor(220, 180, 40), QStringLiteral("злато: златистожълта"));
        text(p, QPointF(a.width() * 0.9, a.height() * 0.26), QStringLiteral("твърдост"), 11, QColor(30, 30, 30), true);
        text(p, QPointF(a.width() * 0.9, a.height() * 0.36), QStringLiteral("6–6,5"), 11, QColor(30, 30, 30), true);
    }});

    list.push_back({'O', 8, 260, 220, [](QPainter &p, const QSize &s) {
        background(p, s, QColor(236, 240, 246), QColor(200, 208, 222));
        const double ch = caption(p, s, QStringLiteral("Халит NaCl: цепителност по куба"));
        const QRectF a = area(s, ch);
        Crystal big = solid(box(1, 1, 1), HaliteWhite, 0.92);
        drawCrystal(p, big, QPointF(a.width() * 0.3, a.height() * 0.5), 40, {35, 25, 0});
        arrow(p, QPointF(a.width() * 0.5, a.height() * 0.5), QPointF(a.width() * 0.64, a.height() * 0.5));
        // Four small cubes in a 2 × 2 grid, at 74 and 87 percent across and 36 and 66 percent
        // down, to the right of the arrow.
        for (int i = 0; i < 4; ++i)
            drawCrystal(p, solid(box(0.5, 0.5, 0.5), HaliteWhite, 0.92),
                        QPointF(a.width() * (0.74 + 0.13 * (i % 2)), a.height() * (0.36 + 0.3 * (i / 2))), 26, {35, 25, 0});
        text(p, QPointF(a.width() * 0.3, a.height() * 0.9), QStringLiteral("три направления под 90°"), 10);
    }});

    list.push_back({'O', 9, 360, 280, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Калцит CaCO₃: двойно лъчепречупване и шупване"));
        const QRectF a = area(s, ch);
        // The double image: a line of text seen through a clear rhombohedron.
        const QPointF c(a.width() * 0.28, a.height() * 0.5);
        text(p, c + QPointF(0, -2), QStringLiteral("CaCO₃"), 22, QColor(20, 20, 20), true);
        // The same text again, shifted 5 pixels right and 7 down and at alpha 120, makes the
        // second image. The crystal drawn next at alpha 0.45 lets both copies show through it.
        text(p, c + QPointF(5, 7), QStringLiteral("CaCO₃"), 22, QColor(20, 20, 20, 120), true);
        drawCrystal(p, solid(rhombohedron(1.0), CalciteCream, 0.45), c, 50, {40, 30, 0});
        text(p, QPointF(c.x(), a.height() * 0.93), QStringLiteral("исландски шпат"), 11);
        // A drop of dilute hydrochloric acid on calcite: bubbles of carbon dioxide.
        const QPointF d(a.width() * 0.74, a.height() * 0.62);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(CalciteCream.darker(110));
        p.setPen(QPen(CalciteCream.darker(170), 1));
        p.drawRoundedRect(QRectF(d.x() - 60, d.y(), 120, 36), 6, 6);
        p.setBrush(QColor(200, 230, 250, 160));
        p.drawEllipse(QRectF(d.x() - 26, d.y() - 9, 52, 16));
        p.setPen(QPen(QColor(90, 130, 170), 1));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 9; ++i)
            p.drawEllipse(QPointF(d.x() - 18 + (i * 11) % 40, d.y() - 12 - (i * 7) % 30), 2 + i % 3, 2 + i % 3);
        p.setBrush(QColor(230, 240, 250));
        p.setPen(QPen(QColor(100, 100, 110), 1));
        // The dropper tube stands 46 to 90 pixels above the top of the block.
        p.drawRect(QRectF(d.x() - 5, d.y() - 90, 10, 44));
        p.restore();
        text(p, QPointF(d.x(), a.height() * 0.1), QStringLiteral("HCl"), 12, QColor(30, 30, 30), true);
        text(p, QPointF(d.x() + 44, d.y() - 30), QStringLiteral("CO₂"), 11, QColor(40, 80, 130), true);
        text(p, QPointF(d.x(), a.height() * 0.93), QStringLiteral("шупване"), 11);
    }});

    list.push_back({'O', 10, 300, 300, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Фелдшпати: две цепителности"));
        const QRectF a = area(s, ch);
        drawCrystal(p, orthoclaseCrystal(), QPointF(a.width() * 0.5, a.height() * 0.3), 34, {-12, 18, 0});
        // Cleavage angles: 90° in orthoclase, about 86° in plagioclase.
        auto angle = [&](QPointF o, double deg, const QString &label, const QString &name) {
            const double r = 46, rad = deg * M_PI / 180;
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(120, 60, 40), 2));
            p.drawLine(o, o + QPointF(r, 0));
            p.drawLine(o, o + QPointF(r * std::cos(rad), -r * std::sin(rad)));
            p.setPen(QPen(QColor(120, 60, 40), 1));
            p.drawArc(QRectF(o.x() - 14, o.y() - 14, 28, 28), 0, int(deg * 16));
            p.restore();
            text(p, o + QPointF(r * 0.55, -r * 0.4), label, 11, QColor(120, 60, 40), true, Qt::AlignLeft);
            text(p, o + QPointF(r * 0.4, 16), name, 11);
        };
        angle(QPointF(a.width() * 0.12, a.height() * 0.85), 90, QStringLiteral("90°"), QStringLiteral("ортоклаз"));
        angle(QPointF(a.width() * 0.6, a.height() * 0.85), 86, QStringLiteral("около 86°"), QStringLiteral("плагиоклази"));
    }});

    list.push_back({'O', 11, 400, 280, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Гранати X₃Y₂(SiO₄)₃ – кубична сингония"));
        const QRectF a = area(s, ch);
        const QColor colours[] = {Garnet, Spessartine, Demantoid, QColor(30, 120, 50)};
        const QString names[] = {QStringLiteral("алмандин, пироп"), QStringLiteral("спесартин"), QStringLiteral("демантоид"),
                                 QStringLiteral("уваровит")};
        for (int i = 0; i < 4; ++i) {
            // Four crystals 24 percent of the width apart starting at 14 percent; the first view
            // angle grows by 8 degrees for each one, so each crystal is turned differently.
            const QPointF c(a.width() * (0.14 + 0.24 * i), a.height() * 0.42);
            drawCrystal(p, solid(rhombicDodecahedron(1.0), colours[i]), c, 36, {22.0 + 8 * i, 20, 0});
            text(p, c + QPointF(0, 58), names[i], 11);
        }
        text(p, QPointF(a.width() / 2, a.height() * 0.92), QStringLiteral("ромбододекаедър; твърдост 6,5–7,5"), 12, QColor(30, 30, 30), true);
    }});

    list.push_back({'O', 12, 320, 260, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Опал: подредени сфери от SiO₂"));
        const QRectF a = area(s, ch);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const double r = 12;
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 6; ++col) {
                // Odd rows are shifted by one radius and rows are r × 1.73 (about r√3) apart, the
                // packing in which each sphere touches its neighbours. Drawing with radius r − 0.5
                // leaves a thin gap between them.
                const QPointF c(20 + col * 2 * r + (row % 2) * r, 24 + row * r * 1.73);
                QRadialGradient g(c - QPointF(4, 4), r);
                g.setColorAt(0, QColor(250, 252, 255));
                g.setColorAt(1, QColor(170, 185, 200));
                p.setBrush(g);
                p.setPen(QPen(QColor(120, 130, 150), 0.8));
                p.drawEllipse(c, r - 0.5, r - 0.5);
            }
        p.restore();
        // Light diffracted into colours.
        const QColor rays[] = {QColor(230, 40, 40), QColor(250, 160, 0), QColor(40, 190, 70), QColor(40, 110, 240),
                               QColor(150, 60, 220)};
        for (int i = 0; i < 5; ++i)
            arrow(p, QPointF(170, 70), QPointF(250 + i * 6, 20 + i * 22), rays[i], 2);
        arrow(p, QPointF(300, 140), QPointF(172, 74), QColor(250, 250, 200).darker(130), 2.5);
        text(p, QPointF(260, 152), QStringLiteral("бяла светлина"), 10);
        opalStone(p, QRectF(a.width() * 0.56, a.height() * 0.66, 100, 62));
        text(p, QPointF(a.width() * 0.28, a.height() * 0.82), QStringLiteral("сфери 0,15–0,35 микрометра"), 10);
    }});

    list.push_back({'O', 13, 210, 200, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Тюркоаз: медта и желязото"));
        const QRectF a = area(s, ch);
        turquoiseNugget(p, QRectF(a.width() * 0.08, a.height() * 0.1, a.width() * 0.4, a.height() * 0.5), QColor(70, 180, 220));
        turquoiseNugget(p, QRectF(a.width() * 0.52, a.height() * 0.1, a.width() * 0.4, a.height() * 0.5), QColor(100, 176, 120));
        text(p, QPointF(a.width() * 0.28, a.height() * 0.68), QStringLiteral("мед"), 11, QColor(30, 30, 30), true);
        text(p, QPointF(a.width() * 0.72, a.height() * 0.68), QStringLiteral("мед + желязо"), 11, QColor(30, 30, 30), true);
        text(p, QPointF(a.width() * 0.5, a.height() * 0.87), QStringLiteral("фосфат, твърдост 5–6"), 10);
    }});

    list.push_back({'O', 14, 400, 240, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Строеж на жада под микроскоп"));
        const QRectF a = area(s, ch);
        // Jadeite: interlocking grains; nephrite: felted fibres.
        const QRectF left(a.width() * 0.06, a.height() * 0.1, a.width() * 0.38, a.height() * 0.66);
        const QRectF right(a.width() * 0.56, a.height() * 0.1, a.width() * 0.38, a.height() * 0.66);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(left);
        p.fillRect(left, Jadeite.lighter(130));
        p.setPen(QPen(Jadeite.darker(180), 1.2));
        // A honeycomb of grains whose corners are shifted by a smooth function of their
        // position, so that neighbouring grains still share their borders.
        auto jitter = [](QPointF v) { return v + QPointF(4 * std::sin(v.x() * 0.37 + v.y() * 0.11), 4 * std::cos(v.x() * 0.23 - v.y() * 0.41)); };
        // Grains of radius 13 are w ≈ 22.5 pixels apart across and 1.5 R = 19.5 pixels apart down,
        // with odd rows shifted by half a grain; 12 rows by 10 columns fill the clipped panel.
        const double R = 13, w = R * std::sqrt(3.0);
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 10; ++col) {
                const QPointF c(left.left() + col * w + (row % 2) * w / 2, left.top() + row * R * 1.5);
                QPolygonF grain;
                for (const QPointF &q : regularPolygon(6, R, 30))
                    grain << jitter(c + q);
                // (row × 7 + col × 3) mod 4 picks one of four shades, so neighbouring grains
                // mostly differ.
                const int tone = (row * 7 + col * 3) % 4;
                p.setBrush(tone == 0 ? Jadeite : tone == 1 ? Jadeite.lighter(115) : tone == 2 ? Jadeite.lighter(130) : Jadeite.darker(110));
                p.drawPolygon(grain);
            }
        p.setClipRect(right);
        p.fillRect(right, Nephrite.lighter(140));
        for (int i = 0; i < 70; ++i) {
            // fmod with steps of 0.137 and 0.291 spreads the 70 fibre starts over the panel. Each
            // start is moved 30 pixels left, so fibres also enter from the left edge; the clip
            // cuts them at the panel's border.
            const double y = right.top() + right.height() * std::fmod(i * 0.137, 1.0);
            const double x = right.left() + right.width() * std::fmod(i * 0.291, 1.0) - 30;
            QPainterPath fibre;
            fibre.moveTo(x, y);
            fibre.cubicTo(x + 30, y - 10 + (i % 5) * 4, x + 60, y + 10 - (i % 3) * 6, x + 110, y - 4 + (i % 4) * 3);
            p.setPen(QPen(i % 2 ? Nephrite.darker(130) : Nephrite.lighter(120), 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(fibre);
        }
        p.restore();
        text(p, QPointF(left.center().x(), a.height() * 0.83), QStringLiteral("жадеит: сраснали зърна"), 11, QColor(30, 30, 30), true);
        text(p, QPointF(left.center().x(), a.height() * 0.94), QStringLiteral("пироксен NaAlSi₂O₆"), 10);
        text(p, QPointF(right.center().x(), a.height() * 0.83), QStringLiteral("нефрит: сплетени влакна"), 11, QColor(30, 30, 30), true);
        text(p, QPointF(right.center().x(), a.height() * 0.94), QStringLiteral("агрегат от тремолит–актинолит"), 10);
    }});

    list.push_back({'O', 15, 220, 360, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Топаз Al₂SiO₄(F,OH)₂"));
        const QRectF a = area(s, ch);
        const QPointF c(a.width() * 0.42, a.height() * 0.36);
        drawCrystal(p, topazCrystal(TopazGold), c, 52, {28, 14, 0});
        // The basal cleavage, across the length of the crystal.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 30, 30), 2, Qt::DashLine));
        // A dashed red line across the crystal marks the cleavage; the pointer below ends near its
        // right end.
        p.drawLine(c + QPointF(-50, 12), c + QPointF(50, 2));
        p.restore();
        pointer(p, QPointF(a.width() * 0.97, a.height() * 0.1), c + QPointF(40, 3), QStringLiteral("цепителност"), 10, Qt::AlignRight);
        text(p, QPointF(a.width() * 0.5, a.height() * 0.7), QStringLiteral("ромбична сингония, твърдост 8"), 10, QColor(30, 30, 30), true,
             Qt::AlignCenter, a.width() - 8);
        const QColor colours[] = {QColor(246, 246, 250), TopazGold, QColor(236, 140, 90), QColor(240, 170, 190), TopazBlue};
        for (int i = 0; i < 5; ++i)
            facetedGem(p, QPointF(a.width() * (0.12 + 0.19 * i), a.height() * 0.84), 12, colours[i]);
        text(p, QPointF(a.width() * 0.5, a.height() * 0.96), QStringLiteral("цветове на топаза"), 10);
    }});

    list.push_back({'O', 16, 260, 380, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Турмалин: форма и зонално оцветяване"));
        const QRectF a = area(s, ch);
        drawCrystal(p, tourmalineCrystal(1.7), QPointF(a.width() * 0.3, a.height() * 0.45), 62, {18, 10, -6});
        watermelonSlice(p, QPointF(a.width() * 0.75, a.height() * 0.3), 42);
        text(p, QPointF(a.width() * 0.75, a.height() * 0.46), QStringLiteral("напречен срез"), 11, QColor(30, 30, 30), true);
        text(p, QPointF(a.width() * 0.75, a.height() * 0.52), QStringLiteral("розово ядро,"), 10);
        text(p, QPointF(a.width() * 0.75, a.height() * 0.57), QStringLiteral("зелена обвивка"), 10);
        text(p, QPointF(a.width() * 0.3, a.height() * 0.93), QStringLiteral("тригонална сингония"), 11);
        text(p, QPointF(a.width() * 0.75, a.height() * 0.75), QStringLiteral("твърдост 7–7,5"), 11);
    }});

    list.push_back({'O', 17, 300, 240, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Малахит Cu₂CO₃(OH)₂ и азурит"));
        const QRectF a = area(s, ch);
        malachiteSlab(p, QRectF(a.width() * 0.05, a.height() * 0.08, a.width() * 0.55, a.height() * 0.72));
        turquoiseNugget(p, QRectF(a.width() * 0.66, a.height() * 0.2, a.width() * 0.3, a.height() * 0.38), Azurite);
        text(p, QPointF(a.width() * 0.32, a.height() * 0.9), QStringLiteral("малахит"), 12, QColor(30, 30, 30), true);
        text(p, QPointF(a.width() * 0.81, a.height() * 0.68), QStringLiteral("азурит"), 12, QColor(30, 30, 30), true);
    }});

    list.push_back({'O', 18, 400, 260, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Хематит Fe₂O₃ и магнетит Fe₃O₄"));
        const QRectF a = area(s, ch);
        drawCrystal(p, hexPrism(Hematite, 0.9, 0.18), QPointF(a.width() * 0.16, a.height() * 0.3), 40, {15, 40, 0});
        drawCrystal(p, solid(octahedron(1.1), Magnetite), QPointF(a.width() * 0.66, a.height() * 0.3), 40, {30, 15, 0});
        streakPlate(p, QRectF(a.width() * 0.06, a.height() * 0.62, 96, 26), HematiteRed, QStringLiteral("червенокафява черта"));
        streakPlate(p, QRectF(a.width() * 0.55, a.height() * 0.62, 96, 26), QColor(25, 25, 25), QStringLiteral("черна черта"));
        // A horseshoe magnet pulling at the magnetite.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath magnet;
        const QPointF m(a.width() * 0.9, a.height() * 0.28);
        // The path runs up the left leg, arcs over the top (from 180 degrees through a −180 sweep,
        // clockwise on screen, by way of 12 o'clock) and down the right leg. Flat caps stop the
        // red stroke exactly at the leg ends, where the grey pole tips continue for 8 pixels.
        magnet.moveTo(m + QPointF(-16, 28));
        magnet.lineTo(m + QPointF(-16, 0));
        magnet.arcTo(QRectF(m.x() - 16, m.y() - 16, 32, 32), 180, -180);
        magnet.lineTo(m + QPointF(16, 28));
        p.setPen(QPen(QColor(190, 30, 30), 9, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(magnet);
        p.setPen(QPen(QColor(200, 200, 205), 9, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(m + QPointF(-16, 28), m + QPointF(-16, 36));
        p.drawLine(m + QPointF(16, 28), m + QPointF(16, 36));
        p.restore();
        arrow(p, QPointF(a.width() * 0.74, a.height() * 0.3), QPointF(a.width() * 0.84, a.height() * 0.3), QColor(60, 60, 60), 1.5);
        text(p, QPointF(a.width() * 0.16, a.height() * 0.5), QStringLiteral("хематит"), 12, QColor(30, 30, 30), true);
        text(p, QPointF(a.width() * 0.66, a.height() * 0.5), QStringLiteral("магнетит"), 12, QColor(30, 30, 30), true);
    }});

    list.push_back({'O', 19, 480, 220, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Драска стъкло (5,5), драска се от кварц (7): твърдост около 6"));
        const QRectF a = area(s, ch);
        mohsScale(p, QRectF(0, 6, a.width(), a.height() * 0.82), 0, 5.5, 7);
    }});

    list.push_back({'O', 20, 460, 380, [](QPainter &p, const QSize &s) {
        background(p, s);
        const double ch = caption(p, s, QStringLiteral("Седемте сингонии"));
        const QRectF a = area(s, ch);
        struct Cell { const char *name; const char *example; Crystal crystal; View view; };
        const std::vector<Cell> cells = {
            {"кубична", "диамант, пирит, халит", solid(box(0.8, 0.8, 0.8), QColor(200, 200, 220)), {30, 20, 0}},
            {"тетрагонална", "циркон", solid(box(0.6, 1.1, 0.6), QColor(200, 180, 150)), {30, 20, 0}},
            {"хексагонална", "берил, графит", hexPrism(QColor(120, 190, 150), 0.7, 0.9), {20, 20, 0}},
            {"тригонална", "кварц, калцит, корунд", solid(rhombohedron(0.8), QColor(230, 220, 190)), {40, 30, 0}},
            {"ромбична", "топаз, оливин", solid(box(0.5, 1.0, 0.75), QColor(240, 200, 110)), {30, 20, 0}},
            {"моноклинна", "гипс, ортоклаз", solid(parallelepiped(1.1, 0.9, 1.6, 90, 115, 90), Orthoclase), {30, 18, 0}},
            {"триклинна", "микроклин, тюркоаз", solid(parallelepiped(1.1, 0.9, 1.5, 80, 112, 75), Turquoise), {30, 18, 0}},
        };
        for (int i = 0; i < int(cells.size()); ++i) {
            // The first four crystals fill the top row at 12.5, 37.5, 62.5 and 87.5 percent; the
            // other three form a centred lower row at 25, 50 and 75 percent (i = 5 gives col 1, at
            // 50 percent).
            const int col = i < 4 ? i : i - 4;
            const double cx = i < 4 ? a.width() * (0.125 + 0.25 * col) : a.width() * (0.25 + 0.25 * col);
            const double cy = i < 4 ? a.height() * 0.22 : a.height() * 0.68;
            drawCrystal(p, cells[i].crystal, QPointF(cx, cy), 34, cells[i].view);
            text(p, QPointF(cx, cy + 58), QString::fromUtf8(cells[i].name), 12, QColor(30, 30, 30), true);
            text(p, QPointF(cx, cy + 72), QString::fromUtf8(cells[i].example), 10, QColor(60, 60, 60), false, Qt::AlignCenter, a.width() * 0.24);
        }
    }});

    return list;
}

// Outer holder size in twips: the image at 15 twips a pixel plus the sunken border.
int holderTwips(int pixels)
{
    // 15 twips a pixel plus 60 twips for the border: 200 pixels give 200 × 15 + 60 = 3060.
    return pixels * 15 + 60;
}

QString fileName(const Picture &pic)
{
    // 'w' or 'o', then the element number padded to two digits: the start picture becomes
    // pictures/w00.jpg and explanation 17 becomes pictures/o17.jpg.
    return QStringLiteral("pictures/%1%2.jpg").arg(QChar(pic.holder == 'W' ? 'w' : 'o')).arg(pic.element, 2, 10, QChar('0'));
}

bool writeText(const QString &path, const QString &content)
{
    // Returns false when the file cannot be opened; the text is written as UTF-8.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(content.toUtf8());
    return true;
}

// Writes the pictures and the two holder files into the content folder.
int writePictures(const QString &folder)
{
    QDir().mkpath(folder + QStringLiteral("/pictures"));

    QString graW, graO;
    // Both holder texts are built in memory and written to disk only after every picture has been
    // saved.
    QTextStream w(&graW), o(&graO);
    w << "Question pictures of the built-in test, written by tools/gen_pictures.\n"
         "Grafika_Spi(0) row q: the picture kind of question q (row 0: the start picture).\n"
         "Grafika(q): <file> <outer width in twips> <outer height in twips>.\n"
         "=== Grafika_Spi(0)\n";
    // Twenty-one rows, for q = 0 to 20: 1 for the start picture and questions 1 to 17, which have
    // pictures, and 0 for questions 18 to 20.
    for (int q = 0; q <= 20; ++q)
        w << (q <= 17 ? "1" : "0") << "\n";
    // Unlike the question file, this section has a caption line before its rows, and its rows
    // start at q = 1, one 1 for each of the 20 explanations.
    o << "Explanation pictures of the built-in test, written by tools/gen_pictures.\n"
         "Grafika_Spi(0) row q: the picture kind of the explanation of question q.\n"
         "Grafika(q): <file> <outer width in twips> <outer height in twips>.\n"
         "=== Grafika_Spi(0)\n"
      << QStringLiteral("Вид на графиката към обяснението (1 – има графика)") << "\n";
    for (int q = 1; q <= 20; ++q)
        o << "1\n";

    for (const Picture &pic : pictures()) {
        // The image has no alpha channel, as JPEG has none, so each picture must paint its own
        // background first.
        QImage image(pic.width, pic.height, QImage::Format_RGB32);
        {
            // The painter is in its own block so that it ends, and painting finishes, before the
            // image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            pic.draw(painter, image.size());
        }
        const QString name = fileName(pic);
        // Saved as JPEG at quality 72. The first picture that cannot be written stops the run with
        // 1; pictures saved before it stay on disk, and no holder file is written.
        if (!image.save(folder + QLatin1Char('/') + name, "JPG", 72)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        // Each picture's section goes into its holder's text in list order: its element number,
        // then its file name and outer width and height in twips.
        QTextStream &out = pic.holder == 'W' ? w : o;
        out << "=== Grafika(" << pic.element << ")\n"
            << name << " " << holderTwips(pic.width) << " " << holderTwips(pic.height) << "\n";
    }
    // Flushing the streams moves any buffered text into graW and graO before they are written out.
    w.flush();
    o.flush();
    if (!writeText(folder + QStringLiteral("/Test_GraW.txt"), graW)
        || !writeText(folder + QStringLiteral("/Test_GraO.txt"), graO)) {
        std::fprintf(stderr, "cannot write the holder files\n");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // runGenerator is given the usage line and writePictures, whose return value is 0 on success
    // or 1 on the first write failure.
    return kit::runGenerator(argc, argv, "gen_pictures <content folder>", writePictures);
}
