#pragma once
// Drawing helpers of the picture generators: convex crystals drawn from their corner points with
// flat shading, faceted and cabochon gems, captions, labels, scale bars and the Mohs scale, and
// the common start of a generator's main(). Header-only, used by tools/gen_pictures.cpp and
// tools/gen_button_arrows.cpp.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace kit {

// ---------------------------------------------------------------- vectors and convex hulls

struct V3 {
    double x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double length(V3 a) { return std::sqrt(dot(a, a)); }
inline V3 unit(V3 a) { const double l = length(a); return l > 0 ? a * (1 / l) : a; }

struct Face {
    std::vector<int> corners; // counter-clockwise seen from outside
    V3 normal;                // outward
};

// Faces of the convex hull of the points: every plane through three points that has all the
// other points on one side, with all the points that lie on it. Small point sets only.
inline std::vector<Face> convexHull(const std::vector<V3> &pts)
{
    const double eps = 1e-7;
    V3 centre;
    for (const V3 &p : pts)
        centre = centre + p;
    centre = centre * (1.0 / double(pts.size()));
    std::vector<Face> faces;
    const int n = int(pts.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                V3 normal = cross(pts[j] - pts[i], pts[k] - pts[i]);
                if (length(normal) < 1e-9)
                    continue;
                normal = unit(normal);
                double d = dot(normal, pts[i]);
                if (dot(normal, centre) > d) {
                    normal = normal * -1;
                    d = -d;
                }
                bool supporting = true;
                for (const V3 &p : pts)
                    if (dot(normal, p) > d + eps) {
                        supporting = false;
                        break;
                    }
                if (!supporting)
                    continue;
                bool known = false;
                for (const Face &f : faces)
                    if (length(f.normal - normal) < 1e-6) {
                        known = true;
                        break;
                    }
                if (known)
                    continue;
                Face face;
                face.normal = normal;
                V3 mid;
                for (int m = 0; m < n; ++m)
                    if (std::abs(dot(normal, pts[m]) - d) < 1e-6) {
                        face.corners.push_back(m);
                        mid = mid + pts[m];
                    }
                mid = mid * (1.0 / double(face.corners.size()));
                const V3 u = unit(pts[face.corners[0]] - mid);
                const V3 v = cross(normal, u);
                std::sort(face.corners.begin(), face.corners.end(), [&](int a, int b) {
                    const V3 pa = pts[a] - mid, pb = pts[b] - mid;
                    return std::atan2(dot(pa, v), dot(pa, u)) < std::atan2(dot(pb, v), dot(pb, u));
                });
                faces.push_back(face);
            }
    return faces;
}

// ---------------------------------------------------------------- crystal shapes
// Model axes: x to the right, y up (the crystal's long axis), z towards the viewer.

inline std::vector<QPointF> regularPolygon(int n, double r, double phaseDeg = 0)
{
    std::vector<QPointF> section;
    for (int i = 0; i < n; ++i) {
        const double a = (phaseDeg + 360.0 * i / n) * M_PI / 180;
        section.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return section;
}

// The cross-section (x, z) placed at height y, scaled by s.
inline void addRing(std::vector<V3> &pts, const std::vector<QPointF> &section, double y, double s = 1)
{
    for (const QPointF &p : section)
        pts.push_back({p.x() * s, y, p.y() * s});
}

inline std::vector<V3> box(double a, double b, double c)
{
    std::vector<V3> pts;
    for (int i = 0; i < 8; ++i)
        pts.push_back({(i & 1 ? a : -a), (i & 2 ? b : -b), (i & 4 ? c : -c)});
    return pts;
}

inline std::vector<V3> octahedron(double r)
{
    return {{r, 0, 0}, {-r, 0, 0}, {0, r, 0}, {0, -r, 0}, {0, 0, r}, {0, 0, -r}};
}

inline std::vector<V3> rhombicDodecahedron(double r)
{
    std::vector<V3> pts = box(r / 2, r / 2, r / 2);
    for (V3 p : octahedron(r))
        pts.push_back(p);
    return pts;
}

// The pentagon dodecahedron of pyrite (pyritohedron).
inline std::vector<V3> pyritohedron(double r, double h = 0.45)
{
    std::vector<V3> pts = box(r, r, r);
    const double a = r * (1 + h), b = r * (1 - h * h);
    for (double s1 : {-1.0, 1.0})
        for (double s2 : {-1.0, 1.0}) {
            pts.push_back({0, s1 * a, s2 * b});
            pts.push_back({s1 * a, s2 * b, 0});
            pts.push_back({s2 * b, 0, s1 * a});
        }
    return pts;
}

// A cube stretched along its body diagonal: the cleavage rhombohedron of calcite.
inline std::vector<V3> rhombohedron(double r, double stretch = -0.25)
{
    std::vector<V3> pts;
    const V3 d = unit({1, 1, 1});
    for (V3 p : box(r, r, r))
        pts.push_back(p + d * (stretch * dot(p, d)));
    return pts;
}

// Parallelepiped with edge lengths a, b, c along x, y, z and the angles alpha (b, c), beta (a, c)
// and gamma (a, b) in degrees: the unit cells of the lower crystal systems.
inline std::vector<V3> parallelepiped(double a, double b, double c, double alpha, double beta, double gamma)
{
    const double ra = alpha * M_PI / 180, rb = beta * M_PI / 180, rg = gamma * M_PI / 180;
    const V3 ea{a, 0, 0};
    const V3 eb{b * std::cos(rg), b * std::sin(rg), 0};
    const double cx = c * std::cos(rb);
    const double cy = c * (std::cos(ra) - std::cos(rb) * std::cos(rg)) / std::sin(rg);
    const V3 ec{cx, cy, std::sqrt(std::max(0.0, c * c - cx * cx - cy * cy))};
    const V3 centre = (ea + eb + ec) * 0.5;
    std::vector<V3> pts;
    for (int i = 0; i < 8; ++i)
        pts.push_back((i & 1 ? ea : V3{}) + (i & 2 ? eb : V3{}) + (i & 4 ? ec : V3{}) - centre);
    // The model's long axis is y: turn the c edge upright.
    for (V3 &p : pts)
        p = {p.x, p.z, -p.y};
    return pts;
}

// The part of the convex solid spanned by `pts` where dot(normal, x) <= offset: the corners on
// that side and the points where the solid's edges cross the cutting plane.
inline std::vector<V3> cutConvex(const std::vector<V3> &pts, V3 normal, double offset)
{
    const double eps = 1e-9;
    std::vector<V3> kept;
    for (const V3 &q : pts)
        if (dot(normal, q) <= offset + eps)
            kept.push_back(q);
    for (const Face &face : convexHull(pts)) {
        const int m = int(face.corners.size());
        for (int e = 0; e < m; ++e) {
            const V3 a = pts[face.corners[e]], b = pts[face.corners[(e + 1) % m]];
            const double da = dot(normal, a) - offset, db = dot(normal, b) - offset;
            if ((da < -eps && db > eps) || (da > eps && db < -eps)) {
                // Every edge belongs to two faces: keep its crossing once.
                const V3 cut = a + (b - a) * (da / (da - db));
                if (std::none_of(kept.begin(), kept.end(), [&](const V3 &k) { return length(k - cut) < 1e-9; }))
                    kept.push_back(cut);
            }
        }
    }
    return kept;
}

// The points turned by 180 degrees about the vertical (long) axis.
inline std::vector<V3> halfTurn(const std::vector<V3> &pts)
{
    std::vector<V3> out;
    for (const V3 &q : pts)
        out.push_back({-q.x, q.y, -q.z});
    return out;
}

// ---------------------------------------------------------------- drawing crystals

struct View {
    double yaw = 25;   // degrees about the vertical axis
    double pitch = 18; // degrees, top tilted towards the viewer
    double roll = 0;   // degrees in the picture plane
};

inline V3 turn(V3 p, const View &v)
{
    const double y1 = v.yaw * M_PI / 180, p1 = v.pitch * M_PI / 180, r1 = v.roll * M_PI / 180;
    V3 a{p.x * std::cos(y1) + p.z * std::sin(y1), p.y, -p.x * std::sin(y1) + p.z * std::cos(y1)};
    V3 b{a.x, a.y * std::cos(p1) - a.z * std::sin(p1), a.y * std::sin(p1) + a.z * std::cos(p1)};
    return {b.x * std::cos(r1) - b.y * std::sin(r1), b.x * std::sin(r1) + b.y * std::cos(r1), b.z};
}

enum class Stripes { None, Across, Along, Pyrite };

struct Crystal {
    std::vector<V3> points;
    QColor colour;
    QColor tipColour;       // valid: the colour changes along the long axis towards the top
    double alpha = 1.0;     // below 1 for clear crystals
    Stripes stripes = Stripes::None;
    double stripeStep = 0.12;
};

inline QColor shaded(const QColor &c, double light, double alpha)
{
    auto ch = [&](int v) { return std::clamp(int(v * light), 0, 255); };
    QColor out(ch(c.red()), ch(c.green()), ch(c.blue()));
    out.setAlphaF(alpha);
    return out;
}

// Where a turned model point lands in the picture: one model unit is `scale` pixels, y up.
inline QPointF onPicture(V3 turned, QPointF centre, double scale)
{
    return QPointF(centre.x() + turned.x * scale, centre.y() - turned.y * scale);
}

// The rectangle that drawCrystal covers with the same arguments (its outline, without the pen).
inline QRectF crystalBounds(const Crystal &crystal, QPointF centre, double scale, const View &view)
{
    double left = centre.x(), right = centre.x(), top = centre.y(), bottom = centre.y();
    for (const V3 &q : crystal.points) {
        const QPointF at = onPicture(turn(q, view), centre, scale);
        left = std::min(left, at.x());
        right = std::max(right, at.x());
        top = std::min(top, at.y());
        bottom = std::max(bottom, at.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Draws the crystal centred at `centre`, one model unit being `scale` pixels.
inline void drawCrystal(QPainter &p, const Crystal &crystal, QPointF centre, double scale, const View &view)
{
    const std::vector<Face> faces = convexHull(crystal.points);
    const V3 light = unit({-0.5, 0.55, 0.75});
    std::vector<V3> turned;
    for (const V3 &q : crystal.points)
        turned.push_back(turn(q, view));
    auto project = [&](V3 q) { return onPicture(q, centre, scale); };

    double yMin = 1e9, yMax = -1e9;
    for (const V3 &q : crystal.points) {
        yMin = std::min(yMin, q.y);
        yMax = std::max(yMax, q.y);
    }
    const QPointF axisLow = project(turn({0, yMin, 0}, view));
    const QPointF axisHigh = project(turn({0, yMax, 0}, view));

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const Face &face : faces) {
        const V3 n = turn(face.normal, view);
        if (n.z <= 1e-6)
            continue;
        QPolygonF poly;
        for (int i : face.corners)
            poly << project(turned[i]);
        const double shade = 0.55 + 0.6 * std::max(0.0, dot(n, light));
        if (crystal.tipColour.isValid()) {
            QLinearGradient g(axisLow, axisHigh);
            g.setColorAt(0, shaded(crystal.colour, shade, crystal.alpha));
            g.setColorAt(0.42, shaded(crystal.colour, shade, crystal.alpha));
            g.setColorAt(0.58, shaded(crystal.tipColour, shade, crystal.alpha));
            g.setColorAt(1, shaded(crystal.tipColour, shade, crystal.alpha));
            p.setBrush(g);
        } else {
            p.setBrush(shaded(crystal.colour, shade, crystal.alpha));
        }
        p.setPen(QPen(shaded(crystal.colour, 0.45, 1.0), 1.1));
        p.drawPolygon(poly);

        if (crystal.stripes == Stripes::None)
            continue;
        // Stripes: where the face meets the planes k . x = const.
        V3 k;
        if (crystal.stripes == Stripes::Across) {
            k = {0, 1, 0};
        } else if (crystal.stripes == Stripes::Along) {
            k = cross(face.normal, {0, 1, 0});
            if (length(k) < 0.3)
                continue; // end faces have no lengthwise stripes
            k = unit(k);
        } else {
            const V3 fn = face.normal;
            const double ax = std::abs(fn.x), ay = std::abs(fn.y), az = std::abs(fn.z);
            k = ax >= ay && ax >= az ? V3{0, 0, 1} : ay >= az ? V3{1, 0, 0} : V3{0, 1, 0};
        }
        if (crystal.stripes == Stripes::Across && std::abs(face.normal.y) > 0.3)
            continue; // only the prism faces are striated across
        double lo = 1e9, hi = -1e9;
        for (int i : face.corners) {
            lo = std::min(lo, dot(k, crystal.points[i]));
            hi = std::max(hi, dot(k, crystal.points[i]));
        }
        p.setPen(QPen(shaded(crystal.colour, shade * 0.72, 0.9), 0.8));
        for (double c = lo + crystal.stripeStep / 2; c < hi; c += crystal.stripeStep) {
            std::vector<QPointF> hits;
            const int m = int(face.corners.size());
            for (int e = 0; e < m; ++e) {
                const V3 a = crystal.points[face.corners[e]], b = crystal.points[face.corners[(e + 1) % m]];
                const double da = dot(k, a) - c, db = dot(k, b) - c;
                if ((da < 0) != (db < 0)) {
                    const double t = da / (da - db);
                    hits.push_back(project(turn(a + (b - a) * t, view)));
                }
            }
            if (hits.size() >= 2)
                p.drawLine(hits[0], hits[1]);
        }
    }
    p.restore();
}

// ---------------------------------------------------------------- gems, plates, text

// A brilliant seen from above: an octagonal outline, the table and the facets between them.
inline void facetedGem(QPainter &p, QPointF c, double r, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const auto outer = regularPolygon(8, r, 22.5);
    const auto table = regularPolygon(8, r * 0.55, 22.5);
    for (int i = 0; i < 8; ++i) {
        const QPointF o1 = c + outer[i], o2 = c + outer[(i + 1) % 8];
        const QPointF t1 = c + table[i], t2 = c + table[(i + 1) % 8];
        const double light = 0.75 + 0.45 * std::cos((i * 45 - 110) * M_PI / 180);
        p.setBrush(shaded(colour, light, 1));
        p.setPen(QPen(shaded(colour, 0.45, 1), 0.9));
        p.drawPolygon(QPolygonF({o1, o2, t2, t1}));
        p.drawLine(o1, (t1 + t2) / 2);
    }
    QPolygonF tablePoly;
    for (const QPointF &t : table)
        tablePoly << c + t;
    QRadialGradient g(c - QPointF(r * 0.2, r * 0.2), r * 0.7);
    g.setColorAt(0, shaded(colour, 1.45, 1));
    g.setColorAt(1, shaded(colour, 0.95, 1));
    p.setBrush(g);
    p.drawPolygon(tablePoly);
    p.restore();
}

// A smooth domed stone seen from above.
inline void cabochon(QPainter &p, const QRectF &rect, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(rect.center() - QPointF(rect.width() * 0.18, rect.height() * 0.2), rect.width() * 0.7);
    g.setColorAt(0, shaded(colour, 1.5, 1));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, shaded(colour, 0.55, 1));
    p.setBrush(g);
    p.setPen(QPen(shaded(colour, 0.4, 1), 1));
    p.drawEllipse(rect);
    p.restore();
}

inline QFont font(double px, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(6, int(std::lround(px))));
    f.setBold(bold);
    return f;
}

// Text centred on a point (or aligned to it), shrunk to fit `maxWidth` when given.
inline void text(QPainter &p, QPointF at, const QString &s, double px, const QColor &colour = QColor(40, 40, 40),
                 bool bold = false, Qt::Alignment align = Qt::AlignCenter, double maxWidth = 0)
{
    QFont f = font(px, bold);
    if (maxWidth > 0)
        while (QFontMetricsF(f).horizontalAdvance(s) > maxWidth && f.pixelSize() > 7)
            f.setPixelSize(f.pixelSize() - 1);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(s), h = fm.height();
    double x = at.x() - w / 2;
    if (align & Qt::AlignLeft)
        x = at.x();
    else if (align & Qt::AlignRight)
        x = at.x() - w;
    p.save();
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(x, at.y() - h / 2, w + 2, h), Qt::AlignLeft | Qt::AlignVCenter, s);
    p.restore();
}

// A label with a thin leader line to the thing it names.
inline void pointer(QPainter &p, QPointF labelAt, QPointF target, const QString &s, double px,
                    Qt::Alignment align = Qt::AlignCenter)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 0.9));
    p.drawLine(labelAt, target);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(target, 1.6, 1.6);
    p.restore();
    const QFontMetricsF fm(font(px));
    QPointF at = labelAt;
    if (align & (Qt::AlignLeft | Qt::AlignRight))
        at.ry() -= fm.height() * 0.55; // the text stands on the end of its line
    else
        at.ry() += (target.y() > labelAt.y() ? -1 : 1) * fm.height() * 0.55;
    text(p, at, s, px, QColor(30, 30, 30), false, align);
}

// The background of a picture: a soft vertical gradient like a museum card.
inline void background(QPainter &p, const QSize &size, const QColor &top = QColor(247, 244, 236),
                       const QColor &bottom = QColor(222, 216, 200))
{
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(QPoint(0, 0), size), g);
}

// The caption band along the bottom edge; returns its height.
inline double caption(QPainter &p, const QSize &size, const QString &s)
{
    const double h = std::clamp(size.height() * 0.1, 18.0, 30.0);
    p.fillRect(QRectF(0, size.height() - h, size.width(), h), QColor(38, 52, 64));
    text(p, QPointF(size.width() / 2.0, size.height() - h / 2), s, h * 0.56, QColor(250, 248, 240), true,
         Qt::AlignCenter, size.width() - 8);
    return h;
}

// A scale bar of the given length in pixels with its text, e.g. "1 см".
inline void scaleBar(QPainter &p, QPointF left, double lengthPx, const QString &s)
{
    p.save();
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.fillRect(QRectF(left.x(), left.y() - 2, lengthPx / 2, 4), QColor(30, 30, 30));
    p.fillRect(QRectF(left.x() + lengthPx / 2, left.y() - 2, lengthPx / 2, 4), QColor(250, 250, 250));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left.x(), left.y() - 2, lengthPx, 4));
    p.restore();
    text(p, QPointF(left.x() + lengthPx / 2, left.y() - 9), s, 9);
}

// A streak plate (unglazed porcelain) with the streak a mineral leaves on it.
inline void streakPlate(QPainter &p, const QRectF &r, const QColor &streak, const QString &label)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(246, 244, 238));
    p.setPen(QPen(QColor(150, 145, 135), 1));
    p.drawRoundedRect(r, 3, 3);
    QPainterPath streakPath;
    streakPath.moveTo(r.left() + r.width() * 0.15, r.center().y() + r.height() * 0.12);
    streakPath.cubicTo(r.left() + r.width() * 0.4, r.center().y() - r.height() * 0.2,
                       r.left() + r.width() * 0.6, r.center().y() + r.height() * 0.2,
                       r.right() - r.width() * 0.15, r.center().y() - r.height() * 0.1);
    p.setPen(QPen(streak, r.height() * 0.28, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(streakPath);
    p.restore();
    text(p, QPointF(r.center().x(), r.bottom() + 8), label, 9);
}

// The ten minerals of the Mohs scale.
inline QStringList mohsNames()
{
    return {QStringLiteral("талк"), QStringLiteral("гипс"), QStringLiteral("калцит"),
            QStringLiteral("флуорит"), QStringLiteral("апатит"), QStringLiteral("ортоклаз"),
            QStringLiteral("кварц"), QStringLiteral("топаз"), QStringLiteral("корунд"),
            QStringLiteral("диамант")};
}

// The Mohs scale as a bar from 1 to 10 in `area`. `hidden` (1..10) shows a large red "?" instead
// of that name; the steps below `firstNamed` show a small grey "?", so that a question picture
// names none of the minerals among its answers. markLow..markHigh (when markHigh > 0) is a
// highlighted range of hardness.
inline void mohsScale(QPainter &p, const QRectF &area, int hidden = 0, double markLow = 0, double markHigh = 0,
                      int firstNamed = 1)
{
    const QStringList names = mohsNames();
    const double x0 = area.left() + area.width() * 0.07, x1 = area.right() - area.width() * 0.07;
    auto xOf = [&](double h) { return x0 + (x1 - x0) * (h - 1) / 9; };
    const double barY = area.top() + area.height() * 0.42, barH = std::max(8.0, area.height() * 0.12);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (markHigh > 0) {
        p.setBrush(QColor(255, 214, 90, 170));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(xOf(markLow), area.top() + 2, xOf(markHigh) - xOf(markLow), area.height() - 4));
    }
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, QColor(200, 225, 240));
    g.setColorAt(1, QColor(40, 70, 140));
    p.setBrush(g);
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.drawRoundedRect(QRectF(x0, barY - barH / 2, x1 - x0, barH), barH / 2, barH / 2);
    p.restore();
    const double px = std::clamp(area.width() / 42, 8.0, 12.0);
    for (int i = 1; i <= 10; ++i) {
        const double x = xOf(i);
        p.save();
        p.setPen(QPen(QColor(30, 30, 50), 1.2));
        p.drawLine(QPointF(x, barY - barH / 2 - 4), QPointF(x, barY + barH / 2 + 4));
        p.restore();
        text(p, QPointF(x, barY - barH / 2 - px), QString::number(i), px, QColor(20, 20, 60), true);
        const double y = barY + barH / 2 + px * (i % 2 ? 1.0 : 2.2);
        if (i == hidden)
            text(p, QPointF(x, y), QStringLiteral("?"), px * 1.6, QColor(190, 20, 20), true);
        else if (i < firstNamed)
            text(p, QPointF(x, y), QStringLiteral("?"), px, QColor(130, 130, 140));
        else
            text(p, QPointF(x, y), names[i - 1], px, QColor(30, 30, 30));
    }
}

// ---------------------------------------------------------------- the generator's main()

// Runs a generator: a QGuiApplication that draws offscreen (unless QT_QPA_PLATFORM names a
// platform), then `write` with the one argument, the output folder; without it, prints
// "usage: <usage>" and returns 2. Returns what `write` returns.
inline int runGenerator(int argc, char **argv, const char *usage,
                        const std::function<int(const QString &folder)> &write)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    return write(QString::fromLocal8Bit(argv[1]));
}

} // namespace kit
