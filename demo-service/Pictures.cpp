/*
 * Produces the JPEG behind a picture id and takes in new photos. A request goes through the
 * catalogue, then the cache file, and only on a miss is the picture drawn or the stored upload
 * decoded, fitted to 480 by 360 and cached. An upload is checked and decoded, kept unchanged below
 * the data folder, entered in the catalogue for its id, and cached at once. Illustrations come
 * from a seeded generator that the drawing helpers share, so the order of their random draws is
 * part of the result.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSaveFile>

#include "Http.h"

namespace {

// What a plate of each category looks like.
enum class Dish {
    Plate, Chicken, Cookies, Beef, Dessert, Fish, Cake, Kuih, Laksa, Noodles, Drink,
    Rice, Dip, Roti, Greens, Prawns, Chips, Soup, Tart, Eggs, Steak, Spice
};

// The kind wins over the style: a glossary entry is Spice whatever its number. Otherwise the style
// counts from 1, so 1 gives Chicken and 20 gives Steak, while 0, 21 or a negative number falls
// through to Plate.
Dish dishOf(const QString &kind, int style)
{
    if (kind == u"glossary")
        return Dish::Spice;
    // The position in this table is the category id less one, so a new entry belongs at the end;
    // inserting one earlier changes the dish of the categories behind it.
    static const Dish byCategory[] = {
        Dish::Chicken, Dish::Cookies, Dish::Beef, Dish::Dessert, Dish::Fish, Dish::Cake, Dish::Kuih,
        Dish::Laksa, Dish::Noodles, Dish::Drink, Dish::Rice, Dish::Dip, Dish::Roti, Dish::Greens,
        Dish::Prawns, Dish::Chips, Dish::Soup, Dish::Tart, Dish::Eggs, Dish::Steak,
    };
    if (style >= 1 && style <= int(std::size(byCategory)))
        return byCategory[style - 1];
    return Dish::Plate;
}

// A QPainter and a seeded generator used together by drawDish() and the helpers. Shapes are
// painted at once, so later ones cover earlier ones. Helpers expect no pen on entry and leave none
// behind, but many leave their brush set, so code that paints through p directly must set its own
// first. Adding, dropping or moving one rnd() call changes the shapes drawn after it.
class Painter
{
public:
    Painter(QImage &image, quint32 seed)
        : p(&image)
        , rng(seed)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
    }

    double rnd(double lo, double hi) { return lo + (hi - lo) * rng.generateDouble(); }
    // Keeps the hue and shifts saturation and value by up to spread, held to the 0 to 255 that
    // fromHsv() accepts: a saturation of 250 moved by 11 stops at 255. The alpha of c is not
    // carried over.
    QColor vary(QColor c, int spread = 12)
    {
        return QColor::fromHsv(c.hsvHue(), qBound(0, c.hsvSaturation() + int(rnd(-spread, spread)), 255),
                               qBound(0, c.value() + int(rnd(-spread, spread)), 255));
    }

    // Fills the whole image, so it has to come before anything else in a dish.
    void table(QColor base)
    {
        QLinearGradient g(0, 0, Pictures::kWidth, Pictures::kHeight);
        g.setColorAt(0, base.lighter(112));
        g.setColorAt(1, base.darker(118));
        p.fillRect(0, 0, Pictures::kWidth, Pictures::kHeight, g);
        // Wood grain.
        p.setPen(QPen(base.darker(130), 1.2));
        // Each line starts at a random height and is steered by points at most 14 pixels above or
        // below it, so the grain runs nearly level from edge to edge.
        for (int i = 0; i < 14; ++i) {
            const double y = rnd(0, Pictures::kHeight);
            QPainterPath grain;
            grain.moveTo(0, y);
            grain.cubicTo(160, y + rnd(-14, 14), 320, y + rnd(-14, 14), Pictures::kWidth, y + rnd(-10, 10));
            p.drawPath(grain);
        }
        p.setPen(Qt::NoPen);
    }

    // Drawn 8 to the right and 12 down, as if lit from the upper left, so the object painted next
    // must leave that edge uncovered. The gradient is round with the horizontal radius: the shade
    // fades out fully at the left and right ends, but not at the top and bottom of a flatter
    // ellipse.
    void shadow(QPointF c, double rx, double ry)
    {
        QRadialGradient g(c + QPointF(8, 12), rx * 1.1);
        g.setColorAt(0.75, QColor(0, 0, 0, 70));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(g);
        p.drawEllipse(c + QPointF(8, 12), rx * 1.1, ry * 1.1);
    }

    // Heights are about 0.8 of the widths, which gives the tilted view the other shapes follow.
    // Ellipses go from the outside in; with r at 160 the rim is 160 by 128 and the flat middle 112
    // by 88, the room a dish has for its food.
    void plate(QPointF c, double r, QColor rim = QColor(250, 250, 246))
    {
        shadow(c, r, r * 0.8);
        p.setBrush(rim.darker(108));
        p.drawEllipse(c, r, r * 0.8);
        QRadialGradient g(c - QPointF(r * 0.2, r * 0.2), r);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, rim);
        p.setBrush(g);
        p.drawEllipse(c, r * 0.93, r * 0.74);
        p.setBrush(rim.darker(103));
        p.drawEllipse(c, r * 0.7, r * 0.55);
    }

    // Built like plate(), with the broth painted last, so whatever floats in it must be drawn
    // after this call. With r at 160 the broth reaches about 128 by 101 from the centre.
    void bowl(QPointF c, double r, QColor broth, QColor rim = QColor(245, 240, 230))
    {
        shadow(c, r, r * 0.8);
        p.setBrush(rim.darker(112));
        p.drawEllipse(c, r, r * 0.8);
        p.setBrush(rim);
        p.drawEllipse(c, r * 0.94, r * 0.75);
        QRadialGradient g(c - QPointF(r * 0.15, r * 0.15), r * 0.85);
        g.setColorAt(0, broth.lighter(120));
        g.setColorAt(1, broth.darker(115));
        p.setBrush(g);
        p.drawEllipse(c, r * 0.8, r * 0.63);
    }

    // Walks once round the centre, giving each corner its own random radius. The control points
    // lie halfway between corners at 1.15 r, which makes the edge bulge between them. The last
    // corner returns to the first angle with a new radius, and the fill closes what remains with a
    // straight line. One call uses lumps + 1 random numbers.
    void blob(QPointF c, double r, QColor color, int lumps = 7)
    {
        QPainterPath path;
        for (int i = 0; i <= lumps; ++i) {
            const double a = 2 * M_PI * i / lumps;
            const double rr = r * rnd(0.82, 1.08);
            const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.8);
            if (i == 0)
                path.moveTo(pt);
            else
                path.quadTo(c + QPointF(std::cos(a - M_PI / lumps) * r * 1.15, std::sin(a - M_PI / lumps) * r * 0.92), pt);
        }
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
        g.setColorAt(0, color.lighter(130));
        g.setColorAt(1, color.darker(125));
        p.setBrush(g);
        p.drawPath(path);
    }

    // Drawn lying flat around the origin, then moved and turned by angle degrees. size is half the
    // length; the curves reach half the height of their control points, so size 130 gives a leaf
    // 260 long and 78 wide.
    void leaf(QPointF c, double size, double angle, QColor color = QColor(64, 150, 60))
    {
        // Without the save and restore pair, the move and rotation would carry over to the shapes
        // drawn next.
        p.save();
        p.translate(c);
        p.rotate(angle);
        QPainterPath path;
        path.moveTo(-size, 0);
        path.quadTo(0, -size * 0.6, size, 0);
        path.quadTo(0, size * 0.6, -size, 0);
        p.setBrush(vary(color));
        p.drawPath(path);
        p.setPen(QPen(color.lighter(140), 1));
        p.drawLine(QPointF(-size * 0.9, 0), QPointF(size * 0.9, 0));
        p.setPen(Qt::NoPen);
        p.restore();
    }

    // Like leaf(), size is half the length and angle is in degrees. The green stem cap sits at the
    // -size end, so an angle of 0 puts it on the left.
    void chili(QPointF c, double size, double angle)
    {
        p.save();
        p.translate(c);
        p.rotate(angle);
        QPainterPath path;
        path.moveTo(-size, 0);
        path.cubicTo(-size * 0.3, -size * 0.35, size * 0.5, -size * 0.2, size, size * 0.3);
        path.cubicTo(size * 0.4, size * 0.05, -size * 0.4, size * 0.25, -size, 0);
        p.setBrush(vary(QColor(205, 30, 30)));
        p.drawPath(path);
        p.setBrush(QColor(60, 130, 40));
        p.drawEllipse(QPointF(-size, 0), size * 0.16, size * 0.12);
        p.restore();
    }

    void cucumber(QPointF c, double r)
    {
        p.setBrush(QColor(70, 140, 60));
        p.drawEllipse(c, r, r * 0.8);
        p.setBrush(QColor(200, 230, 170));
        p.drawEllipse(c, r * 0.82, r * 0.64);
        p.setBrush(QColor(230, 240, 200));
        p.drawEllipse(c, r * 0.35, r * 0.25);
    }

    // Halved means a boiled egg cut open, made of two plain ellipses without random draws.
    // Otherwise it is a fried one, with a lumpy white and a yolk nudged off centre, which takes
    // twelve random numbers: ten in blob() and two for the yolk.
    void egg(QPointF c, double r, bool halved)
    {
        if (halved) {
            p.setBrush(QColor(252, 250, 240));
            p.drawEllipse(c, r, r * 0.75);
            p.setBrush(QColor(250, 185, 40));
            p.drawEllipse(c, r * 0.5, r * 0.42);
            return;
        }
        blob(c, r, QColor(253, 252, 246), 9);
        QRadialGradient g(c - QPointF(r * 0.1, r * 0.1), r * 0.4);
        g.setColorAt(0, QColor(255, 210, 80));
        g.setColorAt(1, QColor(240, 150, 20));
        p.setBrush(g);
        p.drawEllipse(c + QPointF(rnd(-4, 4), rnd(-4, 4)), r * 0.36, r * 0.32);
    }

    // Scatters over a rectangle, not a circle, with the height cut to 0.7 to suit the tilted
    // plate: a spread of 60 reaches 60 sideways and 42 up or down.
    void dots(QPointF c, double spread, int count, QColor color, double size)
    {
        for (int i = 0; i < count; ++i) {
            p.setBrush(vary(color, 20));
            p.drawEllipse(c + QPointF(rnd(-spread, spread), rnd(-spread, spread) * 0.7), size * rnd(0.7, 1.2),
                          size * rnd(0.6, 1.0));
        }
    }

    // Strands are strokes, so the brush must be off, or each curve would be filled as a solid
    // shape. Starts fall within 0.8 r by 0.55 r: with r at 100 that is 80 by 55, inside the flat
    // middle of a 160 plate. The brush stays off afterwards.
    void noodles(QPointF c, double r, QColor color)
    {
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 26; ++i) {
            p.setPen(QPen(vary(color, 18), rnd(3.5, 5.5), Qt::SolidLine, Qt::RoundCap));
            QPainterPath path;
            const QPointF start = c + QPointF(rnd(-r, r) * 0.8, rnd(-r, r) * 0.55);
            path.moveTo(start);
            path.cubicTo(start + QPointF(rnd(-40, 40), rnd(-30, 30)), start + QPointF(rnd(-40, 40), rnd(-30, 30)),
                         c + QPointF(rnd(-r, r) * 0.75, rnd(-r, r) * 0.5));
            p.drawPath(path);
        }
        p.setPen(Qt::NoPen);
    }

    // Five outlined segments from 0 to 144 degrees along an arc of radius size. c is the centre of
    // that arc, so the body lies to one side of it and angle decides which.
    void prawn(QPointF c, double size, double angle)
    {
        p.save();
        p.translate(c);
        p.rotate(angle);
        p.setPen(QPen(QColor(200, 70, 30), 2));
        for (int i = 0; i < 5; ++i) {
            const double a = M_PI * 0.2 * i;
            p.setBrush(vary(QColor(245, 120, 60), 10));
            p.drawEllipse(QPointF(std::cos(a) * size, std::sin(a) * size), size * 0.42, size * 0.36);
        }
        p.setPen(Qt::NoPen);
        p.restore();
    }

    QPainter p;
    // The only source of chance in a drawing; drawDish() also draws from it directly to pick a
    // cake's colours.
    QRandomGenerator rng;
};

// Each case paints from back to front: table, then plate or bowl, then food, then garnish. Moving
// a call changes both what covers what and which random numbers the later calls receive.
void drawDish(Painter &d, Dish dish)
{
    QPainter &p = d.p;
    // The middle of the image, 240 and 180, moved by up to 10 and 6. Everything but the table is
    // placed relative to c, so the dish shifts as a whole.
    const QPointF c(Pictures::kWidth / 2.0 + d.rnd(-10, 10), Pictures::kHeight / 2.0 + d.rnd(-6, 6));
    switch (dish) {
    case Dish::Rice:
        d.table(QColor(150, 100, 60));
        d.leaf(c + QPointF(-40, 10), 130, d.rnd(-20, 20), QColor(50, 120, 50)); // banana leaf
        d.blob(c + QPointF(-30, -10), 62, QColor(248, 246, 238), 11);
        d.blob(c + QPointF(50, -30), 30, QColor(200, 40, 30));            // sambal
        d.egg(c + QPointF(60, 40), 32, true);
        // Slices are 32 wide but only 26 apart, so each one overlaps the slice before it.
        for (int i = 0; i < 3; ++i)
            d.cucumber(c + QPointF(-60 + i * 26, 70), 16);
        d.dots(c + QPointF(-90, -40), 18, 14, QColor(170, 110, 60), 5);    // peanuts
        d.dots(c + QPointF(-20, 60), 16, 10, QColor(120, 80, 50), 4);      // anchovies
        break;
    case Dish::Noodles:
        d.table(QColor(120, 80, 50));
        d.plate(c, 160);
        d.noodles(c, 100, QColor(220, 170, 60));
        d.dots(c, 70, 10, QColor(240, 120, 70), 8);                        // prawns and fish cake
        for (int i = 0; i < 5; ++i)
            d.leaf(c + QPointF(d.rnd(-70, 70), d.rnd(-40, 40)), 14, d.rnd(0, 180));
        d.chili(c + QPointF(90, -50), 22, 30);
        break;
    case Dish::Laksa:
        d.table(QColor(95, 70, 55));
        d.bowl(c, 160, QColor(225, 110, 40));
        // A smaller radius than on the noodle plate, as the broth is about 128 by 101: strands
        // start within 64 by 44 of the centre.
        d.noodles(c, 80, QColor(250, 235, 200));
        d.egg(c + QPointF(-50, -30), 24, true);
        d.dots(c + QPointF(40, 20), 30, 8, QColor(245, 220, 170), 9);     // tofu puffs
        for (int i = 0; i < 6; ++i)
            d.leaf(c + QPointF(d.rnd(-60, 60), d.rnd(-40, 40)), 12, d.rnd(0, 180), QColor(90, 160, 60));
        d.chili(c + QPointF(60, -45), 18, -20);
        break;
    case Dish::Soup:
        d.table(QColor(110, 90, 70));
        d.bowl(c, 160, QColor(190, 140, 80));
        d.dots(c, 60, 9, QColor(150, 90, 60), 14);                         // meat
        d.dots(c, 60, 7, QColor(240, 140, 40), 9);                         // carrot
        d.dots(c, 60, 6, QColor(235, 220, 170), 12);                       // potato
        for (int i = 0; i < 8; ++i)
            d.leaf(c + QPointF(d.rnd(-70, 70), d.rnd(-45, 45)), 9, d.rnd(0, 180));
        break;
    case Dish::Chicken:
    case Dish::Beef:
    case Dish::Fish:
    // Four dishes share the plate and the garnish; only the table colour and the main food differ.
    // Plate is also what dishOf() gives for a style it does not know.
    case Dish::Plate: {
        d.table(dish == Dish::Fish ? QColor(70, 100, 130) : QColor(140, 95, 60));
        d.plate(c, 165);
        if (dish == Dish::Fish) {
            QPainterPath fish;
            fish.moveTo(c + QPointF(-110, 0));
            fish.cubicTo(c + QPointF(-40, -70), c + QPointF(60, -60), c + QPointF(90, 0));
            fish.cubicTo(c + QPointF(60, 60), c + QPointF(-40, 70), c + QPointF(-110, 0));
            // The tail is a subpath of its own, so closeSubpath() joins it back to this point and
            // not to the nose.
            fish.moveTo(c + QPointF(85, 0));
            fish.lineTo(c + QPointF(130, -40));
            fish.lineTo(c + QPointF(130, 40));
            fish.closeSubpath();
            QLinearGradient g(c + QPointF(0, -60), c + QPointF(0, 60));
            g.setColorAt(0, QColor(200, 120, 50));
            g.setColorAt(1, QColor(140, 70, 30));
            p.setBrush(g);
            p.drawPath(fish);
            d.blob(c + QPointF(-10, 0), 40, QColor(210, 60, 30));          // sambal on top
        } else {
            const QColor meat = dish == Dish::Beef ? QColor(110, 55, 30)
                                                   : dish == Dish::Chicken ? QColor(200, 120, 45)
                                                                           : QColor(190, 140, 90);
            for (int i = 0; i < 6; ++i)
                d.blob(c + QPointF(d.rnd(-70, 70), d.rnd(-45, 45)), d.rnd(24, 36), d.vary(meat, 15));
            // The plain plate also gets a white mound on the left. It comes after the meat and so
            // lies over it.
            if (dish == Dish::Plate)
                d.blob(c + QPointF(-60, -20), 50, QColor(248, 246, 238), 11);
        }
        d.cucumber(c + QPointF(100, 60), 16);
        d.cucumber(c + QPointF(120, 35), 14);
        for (int i = 0; i < 4; ++i)
            d.leaf(c + QPointF(d.rnd(-90, 90), d.rnd(-60, 60)), 12, d.rnd(0, 180));
        d.chili(c + QPointF(-100, 60), 22, d.rnd(-40, 40));
        break;
    }
    case Dish::Prawns:
        d.table(QColor(60, 95, 120));
        d.plate(c, 165);
        d.blob(c, 80, QColor(215, 90, 40), 9);                              // sauce
        for (int i = 0; i < 6; ++i)
            d.prawn(c + QPointF(d.rnd(-70, 70), d.rnd(-45, 45)), 16, d.rnd(0, 360));
        for (int i = 0; i < 5; ++i)
            d.leaf(c + QPointF(d.rnd(-80, 80), d.rnd(-55, 55)), 12, d.rnd(0, 180));
        break;
    case Dish::Cake: {
        d.table(QColor(235, 200, 205));
        d.plate(c, 160);
        // A slice seen from the side: its layers, and the top in a lighter shade.
        const QColor palettes[][2] = {{QColor(120, 65, 35), QColor(225, 170, 90)},  // chocolate and butter
                                      {QColor(200, 60, 70), QColor(245, 200, 90)},  // kek lapis
                                      {QColor(70, 150, 70), QColor(245, 225, 170)}}; // pandan
        // The bound must equal the number of rows in palettes: bounded(3) gives 0, 1 or 2.
        const auto &palette = palettes[d.rng.bounded(3)];
        const QRectF side(c.x() - 100, c.y() - 20, 200, 90);
        QPainterPath top;
        // The top shares its front edge with the side, 200 wide, and narrows to 70 at the back, 60
        // pixels higher, which gives the slice its depth.
        top.moveTo(side.topLeft());
        top.lineTo(side.topRight());
        top.lineTo(c + QPointF(40, -80));
        top.lineTo(c + QPointF(-30, -80));
        top.closeSubpath();
        p.setBrush(palette[0].lighter(135));
        p.drawPath(top);
        const int stripes = 6;
        // Six stripes of 15 pixels share the height of 90. The extra half pixel makes each run
        // under the next, so smoothed edges leave no thin line between layers.
        for (int i = 0; i < stripes; ++i) {
            p.setBrush(i % 2 ? palette[1] : palette[0]);
            p.drawRect(QRectF(side.left(), side.top() + i * side.height() / stripes, side.width(),
                              side.height() / stripes + 0.5));
        }
        d.dots(c + QPointF(5, -62), 8, 3, QColor(200, 30, 50), 9);          // cherries
        d.leaf(c + QPointF(30, -66), 12, -30);
        break;
    }
    case Dish::Tart:
        d.table(QColor(180, 130, 90));
        d.plate(c, 165);
        // 1.256 radians is about a fifth of a turn, so the five tarts stand evenly on an oval of
        // 80 by 55. Only the colour of their filling is random.
        for (int i = 0; i < 5; ++i) {
            const QPointF t = c + QPointF(std::cos(i * 1.256) * 80, std::sin(i * 1.256) * 55);
            p.setBrush(QColor(205, 150, 70));
            p.drawEllipse(t, 40, 32);
            p.setBrush(d.vary(QColor(250, 200, 60)));
            p.drawEllipse(t, 29, 23);
        }
        break;
    case Dish::Cookies:
        d.table(QColor(170, 120, 80));
        d.plate(c, 165, QColor(240, 245, 250));
        for (int i = 0; i < 7; ++i) {
            // Picked once and used for both calls, so the chips land on their own cookie. A later
            // cookie can cover an earlier one along with its chips.
            const QPointF k = c + QPointF(d.rnd(-85, 85), d.rnd(-55, 55));
            d.blob(k, 28, QColor(215, 160, 90), 9);
            d.dots(k, 14, 5, QColor(80, 45, 25), 4);
        }
        break;
    case Dish::Kuih:
        d.table(QColor(200, 180, 140));
        d.leaf(c, 150, d.rnd(-10, 10), QColor(60, 130, 55));
        for (int i = 0; i < 6; ++i) {
            // Three columns by two rows, with k as the top left corner: piece 4 is column 1, row
            // 1, at (-20, 40) from c. As a row has an odd number of pieces, the alternating
            // colours form a chequered pattern.
            const QPointF k = c + QPointF(-100 + (i % 3) * 80, -30 + (i / 3) * 70);
            const QColor top = i % 2 ? QColor(60, 170, 90) : QColor(235, 110, 150);
            p.setBrush(QColor(250, 245, 230));
            p.drawRoundedRect(QRectF(k, QSizeF(60, 50)), 6, 6);
            p.setBrush(top);
            // Covers the upper 28 of the 50 pixels, so the white piece below shows as a second
            // layer.
            p.drawRoundedRect(QRectF(k, QSizeF(60, 28)), 6, 6);
        }
        break;
    case Dish::Dessert:
        d.table(QColor(120, 160, 150));
        d.bowl(c, 150, QColor(245, 240, 235), QColor(250, 250, 250));
        d.noodles(c, 60, QColor(80, 170, 70));                             // cendol
        d.dots(c, 50, 12, QColor(130, 60, 50), 7);                         // red beans
        d.blob(c + QPointF(20, -20), 34, QColor(120, 70, 30));              // gula Melaka
        break;
    case Dish::Drink: {
        d.table(QColor(240, 220, 180));
        // The cut to int gives a hue from 0 to 359, the range fromHsv() takes. Fixed saturation
        // and value keep the drink equally strong in any colour.
        const QColor drink = QColor::fromHsv(int(d.rnd(0, 360)), 150, 220);
        const QRectF glass(c.x() - 60, c.y() - 120, 120, 230);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(QPointF(c.x() + 10, glass.bottom()), 70, 18);
        QLinearGradient g(glass.topLeft(), glass.topRight());
        g.setColorAt(0, drink.darker(110));
        g.setColorAt(0.4, drink.lighter(125));
        g.setColorAt(1, drink.darker(120));
        p.setBrush(g);
        // The drink begins 40 below the rim and 4 in from each side, leaving the upper part of the
        // glass empty.
        p.drawRoundedRect(glass.adjusted(4, 40, -4, 0), 12, 12);
        p.setBrush(QColor(255, 255, 255, 90));
        // Cubes are 26 high and 30 apart, so they never overlap. The right edge is at most 94 into
        // a glass 120 wide.
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(glass.left() + 14 + d.rnd(0, 50), glass.top() + 50 + i * 30, 30, 26), 5, 5);
        p.setPen(QPen(QColor(255, 255, 255, 170), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(glass, 12, 12);
        p.setPen(QPen(QColor(230, 60, 80), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() + 20, glass.top() + 60), QPointF(c.x() + 55, glass.top() - 30));
        // The leaf that follows fills its shape with whatever pen is set, so the thick straw pen
        // has to go first.
        p.setPen(Qt::NoPen);
        d.leaf(QPointF(c.x() - 40, glass.top() + 36), 20, -30);
        break;
    }
    case Dish::Roti:
        d.table(QColor(140, 100, 70));
        d.plate(c, 165);
        d.blob(c + QPointF(-25, 0), 95, QColor(225, 170, 80), 12);
        // Outlines only: with a brush set, the widest ring, drawn last, would hide the others and
        // the bread under them.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(190, 120, 40), 3));
        for (int i = 1; i < 4; ++i)
            p.drawEllipse(c + QPointF(-25, 0), 24.0 * i, 18.0 * i);
        p.setPen(Qt::NoPen);
        d.bowl(c + QPointF(105, -50), 48, QColor(200, 110, 40));            // curry dip
        break;
    case Dish::Greens:
        d.table(QColor(130, 110, 80));
        d.plate(c, 165);
        for (int i = 0; i < 40; ++i)
            d.leaf(c + QPointF(d.rnd(-85, 85), d.rnd(-55, 55)), d.rnd(22, 36), d.rnd(0, 180), QColor(55, 140, 50));
        d.dots(c, 60, 8, QColor(240, 230, 200), 6);                        // garlic
        d.chili(c + QPointF(40, 20), 20, 40);
        break;
    case Dish::Dip:
        d.table(QColor(120, 90, 60));
        d.plate(c, 165);
        d.bowl(c, 62, QColor(190, 35, 30));
        // Eight slices, 45 degrees apart, on an oval of 115 by 85, close to the edge of the
        // plate's flat middle.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            d.cucumber(c + QPointF(std::cos(a) * 115, std::sin(a) * 85), 16);
        }
        break;
    case Dish::Chips:
        d.table(QColor(200, 70, 60));
        d.bowl(c, 160, QColor(235, 200, 110), QColor(240, 240, 240));
        for (int i = 0; i < 20; ++i)
            d.blob(c + QPointF(d.rnd(-85, 85), d.rnd(-55, 55)), d.rnd(16, 26), QColor(240, 195, 90), 6);
        break;
    case Dish::Eggs:
        d.table(QColor(90, 130, 160));
        d.plate(c, 165);
        d.egg(c + QPointF(-45, -10), 55, false);
        d.egg(c + QPointF(50, 15), 50, false);
        d.dots(c + QPointF(0, -40), 60, 10, QColor(60, 60, 60), 2.5);      // pepper
        d.leaf(c + QPointF(80, -50), 14, 20);
        break;
    case Dish::Steak:
        d.table(QColor(60, 50, 45));
        d.plate(c, 165);
        d.blob(c + QPointF(-30, 0), 70, QColor(120, 60, 35), 8);
        p.setPen(QPen(QColor(70, 35, 20), 5));
        // Three parallel slanting marks, 25 apart: the first runs from (-95, -30) to (-45, 30)
        // relative to c.
        for (int i = -1; i <= 1; ++i)
            p.drawLine(c + QPointF(-70 + i * 25, -30), c + QPointF(-20 + i * 25, 30));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 9; ++i) {
            // Saved and restored for each piece, or the moves and turns would add up. The
            // rectangle is centred on the origin, so it turns about its own middle.
            p.save();
            p.translate(c + QPointF(80 + d.rnd(-20, 20), d.rnd(-50, 50)));
            p.rotate(d.rnd(0, 180));
            p.setBrush(d.vary(QColor(240, 190, 80)));
            p.drawRoundedRect(QRectF(-30, -6, 60, 12), 4, 4);
            p.restore();
        }
        d.leaf(c + QPointF(20, -60), 16, -30);
        break;
    case Dish::Spice: {
        d.table(QColor(170, 140, 110));
        // A hue from 0 to 59 keeps the spice between red and yellow; the smaller bowl may take any
        // hue.
        const QColor spice = QColor::fromHsv(int(d.rnd(0, 60)), int(d.rnd(120, 220)), int(d.rnd(140, 230)));
        d.bowl(c + QPointF(-60, 0), 90, spice);
        d.dots(c + QPointF(-60, 0), 45, 24, spice.darker(130), 4);
        d.bowl(c + QPointF(100, -50), 50, QColor::fromHsv(int(d.rnd(0, 360)), 150, 200));
        d.leaf(c + QPointF(100, 70), 34, d.rnd(-40, 40));
        d.leaf(c + QPointF(130, 50), 26, d.rnd(-40, 40));
        d.chili(c + QPointF(20, 110), 30, d.rnd(-20, 20));
        break;
    }
    }
}

QByteArray encodeJpeg(const QImage &image)
{
    QByteArray bytes;
    // The buffer writes into bytes through this pointer, so bytes must be declared first and
    // outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// Where a picture's JPEG is kept, below the data folder.
QString cacheName(int id)
{
    // Relative, because readInside() refuses absolute paths; cacheFile() adds the data folder for
    // writing. The name holds only the id, so after a change to the drawing code, pictures already
    // cached keep their old look until their files are removed.
    return QStringLiteral("cache/%1.jpg").arg(id);
}

} // namespace

QImage Pictures::draw(const QString &kind, int style, int id)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The unsigned product wraps modulo 2^32, which is well defined, and sets neighbouring ids far
    // apart. The style is added, so one id with two styles gets two seeds. A change to this
    // formula redraws every illustration not yet cached.
    Painter painter(image, quint32(id) * 2654435761u + quint32(style));
    drawDish(painter, dishOf(kind, style));
    return image;
}

// Goes by the leading bytes, never by a file name. store() uses the result both as the decoder's
// format and as the extension of the kept file, so a new entry must suit both.
const char *Pictures::imageFormat(const QByteArray &data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (data.startsWith("\xff\xd8\xff"))
        return "jpg";
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return "gif";
    // RIFF is a container for other kinds of data too, so the tag at bytes 8 to 11 decides; hence
    // the minimum of 12 bytes.
    if (data.size() >= 12 && data.startsWith("RIFF") && data.mid(8, 4) == "WEBP")
        return "webp";
    return nullptr;
}

QString Pictures::cacheFile(int id) const
{
    return QDir(m_catalogue.dataDir()).filePath(cacheName(id));
}

QString Pictures::insideDataDir(const QString &relative) const
{
    // Whole path parts are compared, so "cache/../x" is refused while "a..b.jpg" passes.
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.split(u'/').contains(QStringLiteral("..")))
        return {};
    // canonicalPath() follows links and is empty for a folder that does not exist, which the test
    // below turns into a refusal.
    const QString root = QDir(m_catalogue.dataDir()).canonicalPath();
    const QFileInfo file(QDir(root).filePath(relative));
    // Its folder, followed through any link, must lie inside the data folder.
    const QString folder = file.absoluteDir().canonicalPath();
    // The added slash matters: with the root /srv/data, a plain prefix test would also accept
    // /srv/data2.
    if (root.isEmpty() || folder.isEmpty() || (folder != root && !folder.startsWith(root + u'/')))
        return {};
    // Only the folder has been resolved. The last part may still be a link, which readInside()
    // rejects when it opens the file.
    return QDir(folder).filePath(file.fileName());
}

// Opens first and then examines the open descriptor, so the file that was checked is the file that
// is read, even if the path changes meanwhile. O_NONBLOCK keeps the open from waiting on a pipe
// that has no writer.
std::optional<QByteArray> Pictures::readInside(const QString &relative) const
{
    const QString path = insideDataDir(relative);
    if (path.isEmpty())
        return std::nullopt;
    // Only a regular file, and never through a link put in its place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    // The size limit is four times the upload limit, 32 MiB; a larger file gives no value.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxUploadBytes * 4) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    // On success the QFile owns the descriptor and closes it; on failure it is still ours to
    // close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    return file.readAll();
}

// The name has to match the catalogue before a file is touched. A cached JPEG is returned as it
// is; otherwise the picture is made, cached and returned.
std::optional<QByteArray> Pictures::jpeg(int id, const QString &name)
{
    const std::optional<Catalogue::Picture> picture = m_catalogue.picture(id);
    if (!picture || picture->name != name)
        return std::nullopt;
    if (const std::optional<QByteArray> cached = readInside(cacheName(id)))
        return cached;

    QImage image;
    if (picture->kind == u"upload") {
        std::optional<QByteArray> stored = readInside(picture->file);
        if (!stored)
            return std::nullopt;
        // Points at the bytes held in stored, which must therefore outlive the buffer and the
        // reader.
        QBuffer buffer(&*stored);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // Applies the orientation recorded in the photo, so that it is turned upright before it is
        // scaled and encoded again.
        reader.setAutoTransform(true);
        image = reader.read();
        if (image.isNull())
            return std::nullopt;
        // Fits the photo inside the frame without cropping: 4000 by 3000 becomes 480 by 360, and
        // 3000 by 4000 becomes 270 by 360. Smaller photos are enlarged.
        image = image.scaled(kWidth, kHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else {
        image = draw(picture->kind, picture->style, picture->id);
    }
    const QByteArray bytes = encodeJpeg(image);
    // QSaveFile puts the file in place only on commit(), so another request never reads half a
    // JPEG. If the cache cannot be written the bytes are still returned, and the next request
    // makes them again.
    QSaveFile out(cacheFile(id));
    if (out.open(QIODevice::WriteOnly)) {
        out.write(bytes);
        out.commit();
    }
    return bytes;
}

// Cheap checks come first: size, leading bytes, dimensions, then the full decode. Nothing is
// written until all have passed. The original bytes are kept, and only the cached copy is scaled.
Pictures::Upload Pictures::store(const QByteArray &data, const QString &originalName)
{
    if (data.size() > kMaxUploadBytes)
        return {UploadError::TooLarge, 0};
    const char *format = imageFormat(data);
    if (!format)
        return {UploadError::NotAnImage, 0};
    // Decode it once now: a file that only starts like a picture is refused,
    // and a picture too large to decode safely too.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    // Must come before read(): the dimensions are normally taken from the header, so an oversized
    // picture is refused before its pixels are decoded. 8000 by 8000 still passes.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > 8000 || size.height() > 8000)
        return {UploadError::NotAnImage, 0};
    const QImage image = reader.read();
    if (image.isNull())
        return {UploadError::NotAnImage, 0};

    // Made from a random token and the detected format alone; no part of originalName reaches the
    // path on disk.
    const QString storedName = QStringLiteral("uploads/") + QString::fromLatin1(Http::randomToken(18)) + u'.'
        + QLatin1String(format);
    QSaveFile file(QDir(m_catalogue.dataDir()).filePath(storedName));
    // The order of the tests matters: commit() runs only after a complete write, and without it
    // the destructor discards the temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return {UploadError::Storage, 0};

    // The name in the picture's address: the original base name, tamed.
    QString base;
    // A run of other characters becomes a single underscore and the last extension is dropped: "my
    // photo (1).png" gives "my_photo_1_".
    for (QChar c : QFileInfo(originalName).completeBaseName()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
            || c == u'_')
            base += c;
        else if (!base.endsWith(u'_'))
            base += u'_';
    }
    if (base.isEmpty() || base == u"_")
        base = QStringLiteral("photo");

    Catalogue::Picture picture;
    picture.kind = QStringLiteral("upload");
    // At most 44 characters, and .jpg whatever was uploaded, since jpeg() serves nothing else.
    // Names may repeat; the id tells pictures apart.
    picture.name = base.left(40) + QStringLiteral(".jpg");
    picture.file = storedName;
    const int id = m_catalogue.addPicture(picture);
    // An id of 0 means the catalogue did not take the picture, so the file just written is removed
    // and not left behind without an entry.
    if (id == 0) {
        QFile::remove(QDir(m_catalogue.dataDir()).filePath(storedName));
        return {UploadError::Storage, 0};
    }
    // The same scaling as in jpeg(), done here because the image is already decoded; keep the two
    // alike. A failed cache write does no harm, as jpeg() rebuilds the file from the upload.
    const QImage thumb = image.scaled(kWidth, kHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QSaveFile out(cacheFile(id));
    if (out.open(QIODevice::WriteOnly)) {
        out.write(encodeJpeg(thumb));
        out.commit();
    }
    return {UploadError::None, id};
}
