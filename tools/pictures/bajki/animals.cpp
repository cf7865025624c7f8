// Outlined cartoon characters of the children's scenes: animals, birds, sea
// creatures, bugs and people. Each is drawn in a local frame about 100 units
// tall whose origin is where it touches the ground.
#include "bajki.h"

namespace bajki {

namespace {
// Works without a frame of its own, so x, y and r are in the units of whichever character calls
// it. The ink ellipse is a quarter taller than wide, and the white glint sits up and to the right:
// for r = 4 the eye is 4 by 5 and the glint lies 1.2 right of the middle and 1.8 above it. The
// glint is filled second, or the ink would cover it.
void eye(cairo_t *cr, double x, double y, double r)
{
    path_ellipse(cr, x, y, r, r * 1.25);
    fill_only(cr, ink);
    path_ellipse(cr, x + r * 0.3, y - r * 0.45, r * 0.38, r * 0.38);
    fill_only(cr, 0xffffff);
}

// A white eyeball with eye() as its pupil, at half the radius and pushed slightly right and down.
// For r = 11 the pupil has radius 5.5 and is shifted by 1.65 and 1.1. The shift does not depend on
// the side, so a pair of these looks in one direction instead of squinting.
void big_eye(cairo_t *cr, double x, double y, double r, double w)
{
    blob(cr, x, y, r, r, 0xffffff, w);
    eye(cr, x + r * 0.15, y + r * 0.1, r * 0.5);
}

// In cairo y grows downwards, so an arc from 0.35 to pi - 0.35 passes through the bottom of the
// circle and turns up at both ends. The point (x, y) is the centre of that circle, so the mouth
// itself appears about r below it.
void smile(cairo_t *cr, double x, double y, double r, double w)
{
    // Starts the arc afresh; cairo_arc would otherwise draw a straight line from any current point
    // to the arc's first point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0.35, M_PI - 0.35);
    set_hex(cr, ink);
    cairo_set_line_width(cr, w);
    // The round cap stays set in the cairo state for later strokes, until that state is restored
    // or changed.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Places two blushes at x - dx and x + dx. Heads seen from the side pass dx = 0.01, which lays
// both ellipses on one spot and so shows a single cheek. Both are in one path and filled once, so
// the overlap does not double the 0.8 opacity.
void cheeks(cairo_t *cr, double x, double y, double dx, double r)
{
    path_ellipse(cr, x - dx, y, r, r * 0.65);
    path_ellipse(cr, x + dx, y, r, r * 0.65);
    fill_only(cr, 0xff8a9a, 0.8);
}

// Pattern marks over the path last filled: clip to it and draw.
void marks(cairo_t *cr, int pattern, uint32_t dark, double cx, double cy, double rx, double ry, double w)
{
    // Pattern 0 means a plain coat, 1 stripes, 2 spots, and any other value two large patches. The
    // return comes before cairo_save, so the save and the restore at the end stay paired.
    if (pattern == 0) return;
    cairo_save(cr);
    // The clip is rebuilt from the arguments rather than taken from the body's path, so callers
    // have to pass the same centre and radii they drew the body with. If one is changed without
    // the other, marks spill over the edge or stop short of it.
    path_ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    if (pattern == 1) {
        // Seven wavy stripes spaced 0.3 rx apart. On the sitting body (rx = 30) they start around
        // x = -27, -18 and so on up to 27, and run from the top edge to just below the middle.
        for (int i = -3; i <= 3; i++) {
            double x = cx + i * rx * 0.3;
            cairo_move_to(cr, x - rx * 0.08, cy - ry);
            cairo_curve_to(cr, x + rx * 0.1, cy - ry * 0.5, x - rx * 0.1, cy - ry * 0.1, x + rx * 0.02, cy + ry * 0.1);
            set_hex(cr, dark);
            cairo_set_line_width(cr, w * 2.2);
            cairo_stroke(cr);
        }
    } else if (pattern == 2) {
        // Seven x, y pairs, given as fractions of the radii so that the same spots fit a body of
        // any size. A pair added here also needs the loop limit raised.
        const double p[] = {-0.5, -0.4, 0.3, -0.6, 0.6, 0.1, -0.2, 0.3, 0.1, -0.1, -0.7, 0.4, 0.4, 0.6};
        for (int i = 0; i < 7; i++) {
            path_ellipse(cr, cx + p[2 * i] * rx, cy + p[2 * i + 1] * ry, rx * 0.13, ry * 0.12);
            fill_only(cr, dark);
        }
    } else {
        // Both patches reach past the edge of the body on purpose of shape; the clip cuts them to
        // its curve, so they look like part of the coat.
        path_ellipse(cr, cx - rx * 0.5, cy - ry * 0.4, rx * 0.45, ry * 0.4);
        path_ellipse(cr, cx + rx * 0.6, cy + ry * 0.3, rx * 0.4, ry * 0.5);
        flat(cr, dark, w * 0.6);
    }
    // Lifts the clip; without this, the rest of the character would be cut to the body ellipse
    // too. The colour and line width set above are undone as well.
    cairo_restore(cr);
}

// Draws a head seen from the front, centred at (cx, cy), with every measure a fraction of r, so
// that sitting() can ask for 28 and standing() for 24. The order is layered: ears, head, markings,
// eyes, cheeks, snout. The head covers the roots of the ears, and the eyes stay visible over a
// dark patch.
void face(cairo_t *cr, double cx, double cy, double r, const animal &a, double w)
{
    // ears behind the head
    switch (a.ears) {
    // Round ears with the belly colour inside. For r = 28 they sit 21 units out and up from the
    // centre with radius 9.8. The panda branch in sitting() relies on this position when it paints
    // dark ears over them.
    case 0:
        blob(cr, cx - r * 0.75, cy - r * 0.75, r * 0.35, r * 0.35, a.fur, w);
        blob(cr, cx + r * 0.75, cy - r * 0.75, r * 0.35, r * 0.35, a.fur, w);
        blob(cr, cx - r * 0.75, cy - r * 0.75, r * 0.18, r * 0.18, a.belly, 0);
        blob(cr, cx + r * 0.75, cy - r * 0.75, r * 0.18, r * 0.18, a.belly, 0);
        break;
    // Pointed ears with a pink inner triangle. The loop variable sd is -1 and then 1 and
    // multiplies each x offset, so one set of numbers serves both sides.
    case 1:
        for (int sd = -1; sd <= 1; sd += 2) {
            poly(cr, {cx + sd * r * 0.25, cy - r * 0.8, cx + sd * r * 0.95, cy - r * 1.3, cx + sd * r * 0.9, cy - r * 0.3});
            shaded(cr, a.fur, w);
            poly(cr, {cx + sd * r * 0.45, cy - r * 0.75, cx + sd * r * 0.85, cy - r * 1.1, cx + sd * r * 0.82, cy - r * 0.5});
            fill_only(cr, 0xffb0b8);
        }
        break;
    case 2:
        for (int sd = -1; sd <= 1; sd += 2) {
            blob(cr, cx + sd * r * 0.4, cy - r * 1.35, r * 0.28, r * 0.75, a.fur, w);
            blob(cr, cx + sd * r * 0.4, cy - r * 1.3, r * 0.14, r * 0.55, 0xffb0b8, 0);
        }
        break;
    // Hanging ears in the dark colour. They are centred at 0.95 r, so the head drawn afterwards
    // hides their inner half and they seem to lie against its sides.
    case 3:
        for (int sd = -1; sd <= 1; sd += 2) {
            path_ellipse(cr, cx + sd * r * 0.95, cy - r * 0.05, r * 0.3, r * 0.62);
            shaded(cr, a.dark, w);
        }
        break;
    // A mane: a 14-pointed star larger than the head, in the dark colour. The small round ears
    // come after it, or the mane would swallow them.
    case 4:
        path_star(cr, cx, cy + r * 0.05, r * 1.55, r * 1.2, 14, 0);
        shaded(cr, a.dark, w);
        blob(cr, cx - r * 0.72, cy - r * 0.72, r * 0.26, r * 0.26, a.fur, w);
        blob(cr, cx + r * 0.72, cy - r * 0.72, r * 0.26, r * 0.26, a.fur, w);
        break;
    case 5:
        for (int sd = -1; sd <= 1; sd += 2) {
            poly(cr, {cx + sd * r * 0.3, cy - r * 0.85, cx + sd * r * 0.85, cy - r * 1.15, cx + sd * r * 0.8, cy - r * 0.45});
            shaded(cr, a.fur, w);
        }
        break;
    // Cream horns near the top and flat ears sticking out sideways below them. An ears value
    // outside 0 to 6 matches no case and gives a head without ears.
    case 6:
        for (int sd = -1; sd <= 1; sd += 2) {
            poly(cr, {cx + sd * r * 0.35, cy - r * 0.8, cx + sd * r * 0.6, cy - r * 1.35, cx + sd * r * 0.6, cy - r * 0.75});
            shaded(cr, 0xfff0d0, w);
            path_ellipse(cr, cx + sd * r * 1.05, cy - r * 0.45, r * 0.42, r * 0.2);
            shaded(cr, a.fur, w);
        }
        break;
    }
    blob(cr, cx, cy, r, r * 0.9, a.fur, w);
    // Three short stripes on the forehead, repeating the body pattern that marks() draws for the
    // same value.
    if (a.pattern == 1) {
        for (int i = -1; i <= 1; i++) line(cr, cx + i * r * 0.25, cy - r * 0.88, cx + i * r * 0.2, cy - r * 0.55, a.dark, w * 1.3);
    }
    // One patch round the right eye. It has to come before the eyes, since its dark fill would
    // cover the eye there.
    if (a.pattern == 3) {
        path_ellipse(cr, cx + r * 0.45, cy - r * 0.35, r * 0.32, r * 0.28);
        fill_only(cr, a.dark);
    }
    uint32_t f = a.fur;
    // Adds the three colour channels, 765 at most. Fur 0x5a3020 gives 90 + 48 + 32 = 170 and gets
    // the white discs; 0xb0b0c0 gives 176 + 176 + 192 = 544 and does not. The discs share the
    // eyes' centres, so moving the eyes means moving these too.
    if (((f >> 16) & 255) + ((f >> 8) & 255) + (f & 255) < 300) {
        // dark fur: white round the eyes so the face still reads
        blob(cr, cx - r * 0.36, cy - r * 0.15, r * 0.22, r * 0.25, 0xffffff, 0);
        blob(cr, cx + r * 0.36, cy - r * 0.15, r * 0.22, r * 0.25, 0xffffff, 0);
    }
    eye(cr, cx - r * 0.36, cy - r * 0.15, r * 0.13);
    eye(cr, cx + r * 0.36, cy - r * 0.15, r * 0.13);
    cheeks(cr, cx, cy + r * 0.22, r * 0.62, r * 0.14);
    // 1 is a muzzle with a nose and smile, 2 a round snout with two nostrils, 3 a broad muzzle
    // with two nostrils. The last two have no separate mouth. Other values take the default: a
    // small pink nose over a double-curved mouth.
    switch (a.snout) {
    case 1:
        blob(cr, cx, cy + r * 0.3, r * 0.38, r * 0.28, a.belly, w * 0.8);
        blob(cr, cx, cy + r * 0.15, r * 0.14, r * 0.1, ink, 0);
        smile(cr, cx, cy + r * 0.25, r * 0.18, w * 0.7);
        break;
    case 2:
        blob(cr, cx, cy + r * 0.28, r * 0.34, r * 0.24, darker(a.fur, 0.1), w * 0.8);
        blob(cr, cx - r * 0.12, cy + r * 0.28, r * 0.06, r * 0.09, darker(a.fur, 0.5), 0);
        blob(cr, cx + r * 0.12, cy + r * 0.28, r * 0.06, r * 0.09, darker(a.fur, 0.5), 0);
        break;
    case 3:
        blob(cr, cx, cy + r * 0.4, r * 0.55, r * 0.35, a.belly, w * 0.8);
        blob(cr, cx - r * 0.2, cy + r * 0.35, r * 0.07, r * 0.09, ink, 0);
        blob(cr, cx + r * 0.2, cy + r * 0.35, r * 0.07, r * 0.09, ink, 0);
        break;
    default:
        poly(cr, {cx - r * 0.1, cy + r * 0.08, cx + r * 0.1, cy + r * 0.08, cx, cy + r * 0.2});
        flat(cr, 0xff7a8a, w * 0.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - r * 0.1, cy + r * 0.22, r * 0.1, 0.2, M_PI - 0.2);
        // Separates the two halves of the mouth; without it cairo_arc would join the end of the
        // first arc to the start of the second with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * 0.1, cy + r * 0.22, r * 0.1, 0.2, M_PI - 0.2);
        set_hex(cr, ink);
        cairo_set_line_width(cr, w * 0.6);
        cairo_stroke(cr);
        // Whiskers need the default snout together with ears 1 or 5. A fox has pointed ears but
        // snout 1, so it never gets here. On each side the upper whisker rises outwards and the
        // lower one is almost level.
        if (a.ears == 1 || a.ears == 5) {
            for (int sd = -1; sd <= 1; sd += 2)
                for (int k = 0; k < 2; k++)
                    line(cr, cx + sd * r * 0.3, cy + r * (0.15 + k * 0.12), cx + sd * r * 0.85, cy + r * (0.05 + k * 0.2), ink,
                         w * 0.4);
        }
    }
}

// Both callers draw the tail first and the body after it, so the root at (x, y) is hidden and does
// not need a neat end. The shapes use fixed units, not a size argument, and rely on the caller's
// frame for scaling.
void tail(cairo_t *cr, const animal &a, double x, double y, double w)
{
    switch (a.tail) {
    case 1:
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 30, y, x + 40, y - 20, x + 30, y - 45);
        // An outlined rope made from one path stroked twice: a wide line in ink, then a narrower
        // one in fur. With widths of 3.2 w and 1.8 w, 0.7 w of ink remains on each side.
        // cairo_stroke_preserve keeps the path for the second stroke.
        set_hex(cr, ink);
        cairo_set_line_width(cr, w * 3.2);
        cairo_stroke_preserve(cr);
        set_hex(cr, a.fur);
        cairo_set_line_width(cr, w * 1.8);
        cairo_stroke(cr);
        break;
    // A bushy tail: a closed shape that swells and comes to a point, with a belly-coloured tip
    // laid over the point.
    case 2:
        cairo_move_to(cr, x - 4, y + 4);
        cairo_curve_to(cr, x + 30, y + 10, x + 50, y - 20, x + 36, y - 50);
        cairo_curve_to(cr, x + 30, y - 30, x + 20, y - 14, x - 4, y - 10);
        cairo_close_path(cr);
        shaded(cr, a.fur, w);
        blob(cr, x + 36, y - 46, 7, 7, a.belly, w * 0.6);
        break;
    // A curl: a full turn from pi to 3 pi, starting at the circle's left side, next to the body.
    // It is only a line, so the fur colour plays no part.
    case 3:
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + 8, y - 6, 7, M_PI, 3 * M_PI);
        set_hex(cr, ink);
        cairo_set_line_width(cr, w * 1.5);
        cairo_stroke(cr);
        break;
    case 4:
        blob(cr, x + 2, y, 9, 9, a.belly, w);
        break;
    // Any other value, 0 included, gives a short stub in the fur colour.
    default:
        blob(cr, x + 4, y - 2, 9, 6, a.fur, w);
    }
}
} // namespace

// The values after the three colours are ears, snout, pattern and tail, matched by position. So 1,
// 0, 1, 1 is pointed ears, the small nose (with whiskers, because the ears are 1), stripes and a
// long curved tail. The numbers are the case labels in face(), marks() and tail().
animal cat_of(uint32_t fur) { return {fur, lighter(fur, 0.55), darker(fur, 0.3), 1, 0, 1, 1}; }
// Pattern 3 works in two places: marks() puts two patches on the body, and face() puts one round
// the right eye.
animal dog_of(uint32_t fur) { return {fur, lighter(fur, 0.5), darker(fur, 0.35), 3, 1, 3, 0}; }
animal bunny_of(uint32_t fur) { return {fur, 0xffffff, darker(fur, 0.2), 2, 0, 0, 4}; }
animal bear_of(uint32_t fur) { return {fur, lighter(fur, 0.45), darker(fur, 0.2), 0, 1, 0, 0}; }
// Takes no colour because pigs come in one; ears 5 are pointed ears without the pink lining that
// ears 1 have.
animal pig_of() { return {0xffb0c0, 0xffd0da, 0xe08090, 5, 2, 0, 3}; }
animal mouse_of() { return {0xb0b0c0, 0xffd0da, 0x808090, 0, 0, 0, 1}; }
animal fox_of() { return {0xff8a30, 0xfff4e8, 0x5a3020, 1, 1, 0, 2}; }
// Ears 4 draw the mane in the third colour, so changing that colour recolours the mane.
animal lion_of() { return {0xffc040, 0xfff0c0, 0xc06a20, 4, 1, 0, 1}; }
animal tiger_of() { return {0xff9a30, 0xfff4e8, 0x3a2a20, 0, 1, 1, 1}; }
// The coat is white like the panda's, but ears 6 keep the cow out of the panda branch in
// sitting().
animal cow_of() { return {0xffffff, 0xffc8d0, 0x3a3a3a, 6, 3, 3, 1}; }
// White fur together with ears 0 is what sitting() looks for to add the dark paws, ears and eye
// patches. A different white here would turn that branch off.
animal panda_of() { return {0xffffff, 0xffffff, 0x2a2a2a, 0, 1, 0, 0}; }

// Seen from the front and built from back to front: tail, body, coat pattern, belly, paws, head.
// The width w returned by enter() is the base outline width for the whole figure, and finer
// details use fractions of it.
void sitting(cairo_t *cr, double x, double y, double s, const animal &a, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    tail(cr, a, 24, -12, w);
    path_ellipse(cr, 0, -32, 30, 32);
    shaded(cr, a.fur, w);
    marks(cr, a.pattern, a.dark, 0, -32, 30, 32, w);
    // Laid over the pattern, so stripes and patches show only round the sides and the belly stays
    // plain.
    blob(cr, 0, -28, 17, 22, a.belly, 0);
    // The panda test, made here and again below. It looks at the ears and the exact fur value and
    // at nothing else, so any animal with ears 0 and fur 0xffffff is painted this way.
    uint32_t paw = a.ears == 0 && a.fur == 0xffffff ? a.dark : a.fur;
    blob(cr, -14, -4, 12, 7, paw, w);
    blob(cr, 14, -4, 12, 7, paw, w);
    blob(cr, -12, -30, 7, 14, paw, w);
    blob(cr, 12, -30, 7, 14, paw, w);
    if (a.ears == 0 && a.fur == 0xffffff) {
        // panda: dark ears and eye patches
        animal p = a;
        p.fur = 0xffffff;
        face(cr, 0, -80, 28, p, w);
        // Laid over the white ears face() has just drawn. These sit in front of the head instead
        // of behind it, as the head is already painted.
        blob(cr, -21, -103, 9, 9, a.dark, w);
        blob(cr, 21, -103, 9, 9, a.dark, w);
        // The patches cover the eyes that face() drew at about (-10, -84) and (10, -84), which is
        // why both eyes are drawn again after them.
        blob(cr, -10, -84, 7, 9, a.dark, 0);
        blob(cr, 10, -84, 7, 9, a.dark, 0);
        eye(cr, -10, -84, 3);
        eye(cr, 10, -84, 3);
    } else {
        face(cr, 0, -80, 28, a, w);
    }
    leave(cr);
}

// Seen from the side facing right, though the head is still the front view from face(). It is
// drawn last at (40, -78), over the front end of the body.
void standing(cairo_t *cr, double x, double y, double s, const animal &a, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    tail(cr, a, -44, -52, w);
    // legs, the far pair a shade darker
    for (int i = 0; i < 4; i++) {
        // Gives legs at x = -30, -20, 22 and 32: i / 2 picks the back or front pair and i % 2
        // shifts the second leg of the pair by 10. The even ones are the far legs and are drawn
        // before their neighbours, so the near legs overlap them.
        double lx = (i < 2 ? -30 : 22) + (i % 2) * 10;
        path_rounded_rect(cr, lx, -36, 13, 36, 5);
        shaded(cr, i % 2 ? a.fur : darker(a.fur, 0.12), w);
    }
    // Covers the tops of the legs, which reach up to -36 while the belly line is at -24.
    path_ellipse(cr, 0, -48, 46, 24);
    shaded(cr, a.fur, w);
    marks(cr, a.pattern, a.dark, 0, -48, 46, 24, w);
    blob(cr, 2, -36, 28, 9, a.belly, 0);
    face(cr, 40, -78, 24, a, w);
    leave(cr);
}

void sheep(cairo_t *cr, double x, double y, double s, uint32_t wool, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    for (int i = 0; i < 4; i++) {
        double lx = (i < 2 ? -28 : 18) + (i % 2) * 10;
        rect(cr, lx, -30, 9, 30);
        flat(cr, 0x3a3a3a, w);
    }
    // The fleece is gathered from many ellipses into one path, so anything left in the path would
    // be outlined along with it.
    cairo_new_path(cr);
    // Twelve puffs, 30 degrees apart, on an ellipse round the body. With the large ellipse added
    // they give the fleece its scalloped edge.
    for (int i = 0; i < 12; i++) {
        double a = i * M_PI / 6;
        path_ellipse(cr, 42 * std::cos(a), -50 + 24 * std::sin(a), 14, 14);
    }
    path_ellipse(cr, 0, -50, 42, 24);
    shaded(cr, wool, w);
    // Plain wool over the middle hides the outlines of the puffs that fall inside the fleece,
    // leaving only the outer scallops. It is slightly smaller than the body ellipse so as not to
    // touch them.
    path_ellipse(cr, 0, -50, 40, 22);
    fill_only(cr, wool);
    // Small curls on the fleece. In cairo's downward y, pi to 2 pi is the upper half of a circle,
    // so they are humps; every second one is 8 units lower.
    for (int i = 0; i < 5; i++) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, -24 + i * 12, -52 + (i % 2) * 8, 5, M_PI, 2 * M_PI);
        set_hex(cr, darker(wool, 0.15));
        cairo_set_line_width(cr, w * 0.6);
        cairo_stroke(cr);
    }
    blob(cr, 40, -66, 14, 20, 0x3a3a3a, w);
    blob(cr, 28, -76, 10, 5, 0x3a3a3a, w);
    blob(cr, 52, -76, 10, 5, 0x3a3a3a, w);
    for (int i = 0; i < 4; i++) blob(cr, 32 + i * 5, -86 + (i % 2) * 3, 6, 6, wool, w * 0.5);
    // The face is nearly black, so an ink eye alone would vanish; the white discs give it
    // something to show against.
    blob(cr, 34, -68, 3.5, 3.5, 0xffffff, 0);
    blob(cr, 46, -68, 3.5, 3.5, 0xffffff, 0);
    eye(cr, 34, -68, 2);
    eye(cr, 46, -68, 2);
    leave(cr);
}

// The horse's outline, shared with the zebra: a deep chest and round rump,
// legs that taper to their hooves, an arched neck and a long head with its
// muzzle, facing right; mane and tail flow behind.
static void horse_shape(cairo_t *cr, double w, uint32_t c, uint32_t mane, bool stripes)
{
    // The tail, swept back and down.
    cairo_move_to(cr, -52, -74);
    cairo_curve_to(cr, -82, -70, -86, -30, -74, -12);
    cairo_curve_to(cr, -70, -30, -66, -50, -50, -62);
    cairo_close_path(cr);
    shaded(cr, mane, w);
    // Legs: the far pair a shade darker, knees and hocks bent a little.
    static const double legs[4][3] = {{-42, -4, -36}, {-30, 6, -26}, {26, 2, 30}, {38, 12, 40}};
    for (int i = 0; i < 4; i++) {
        // The three numbers are not all positions: top and foot are x positions, but knee is only
        // an amount of bend, used at a tenth of its value to shift two control points. For the
        // first leg the inner controls are at -36 - 6 - 0.4 = -42.4 and -36 + 5 - 0.4 = -31.4.
        double top = legs[i][0], knee = legs[i][1], foot = legs[i][2];
        cairo_move_to(cr, top - 7, -58);
        cairo_curve_to(cr, top - 6, -36, foot - 6 + knee * 0.1, -24, foot - 5, -8);
        cairo_line_to(cr, foot + 5, -8);
        cairo_curve_to(cr, foot + 5 + knee * 0.1, -26, top + 8, -36, top + 9, -58);
        cairo_close_path(cr);
        shaded(cr, i % 2 ? c : darker(c, 0.14), w);
        // The hoof reaches one unit above the end of the leg at -8, so no gap shows between them.
        path_rounded_rect(cr, foot - 6.5, -9, 13, 9, 3);
        flat(cr, 0x4a3a3a, w);
    }
    // The body, then the neck rising from the chest and the head on it.
    cairo_move_to(cr, -56, -70);
    cairo_curve_to(cr, -58, -96, -20, -92, 0, -88);
    cairo_curve_to(cr, 22, -86, 40, -96, 50, -80);
    cairo_curve_to(cr, 58, -66, 50, -46, 36, -44);
    cairo_curve_to(cr, 10, -40, -20, -42, -40, -44);
    cairo_curve_to(cr, -56, -46, -58, -58, -56, -70);
    cairo_close_path(cr);
    shaded(cr, c, w);
    // The base of the neck lies inside the body, and the head in turn overlaps the top of the
    // neck. Changing one of the three shapes means checking that these overlaps still hold.
    cairo_move_to(cr, 30, -84);
    cairo_curve_to(cr, 34, -110, 46, -132, 62, -140);
    cairo_line_to(cr, 78, -124);
    cairo_curve_to(cr, 66, -110, 60, -90, 56, -64);
    cairo_close_path(cr);
    shaded(cr, c, w);
    cairo_move_to(cr, 56, -146);
    cairo_curve_to(cr, 70, -150, 96, -124, 100, -112);
    cairo_curve_to(cr, 102, -102, 90, -98, 80, -104);
    cairo_curve_to(cr, 70, -110, 58, -122, 52, -134);
    cairo_close_path(cr);
    shaded(cr, c, w);
    // Placed after the coat but before the muzzle, ear, eye and mane, which therefore stay free of
    // stripes.
    if (stripes) {
        // Bold stripes across the body, neck and legs, and down the face.
        for (int i = 0; i < 7; i++) {
            double sx = -46 + i * 13;
            cairo_move_to(cr, sx, -90);
            cairo_curve_to(cr, sx + 6, -74, sx - 2, -60, sx + 4, -46);
            line(cr, sx, -90, sx, -90, ink, 0);
            cairo_set_line_width(cr, 5);
            set_hex(cr, ink);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 4; i++)
            line(cr, 36 + i * 5, -96 - i * 10, 58 + i * 5, -92 - i * 10, ink, 4);
        for (int i = 0; i < 3; i++)
            line(cr, 66 + i * 8, -138 + i * 8, 62 + i * 8, -128 + i * 8, ink, 3);
    }
    // The striped coat is almost white, so its muzzle is darkened by 0.6 rather than 0.2 to stand
    // out.
    blob(cr, 94, -108, 9, 7, darker(c, stripes ? 0.6 : 0.2), 0);
    blob(cr, 96, -110, 2.2, 1.8, ink, 0);
    poly(cr, {58, -142, 60, -160, 68, -144});
    shaded(cr, c, w);
    eye(cr, 70, -132, 3.2);
    cheeks(cr, 82, -116, 0.01, 4);
    // The mane falls along the crest of the neck in locks.
    for (int i = 0; i < 5; i++) {
        // Here t goes from 0 to 1 down the neck, moving the lock from (58, -142) behind the ear to
        // (30, -86) at the shoulders. These ends follow the neck's back edge, so a reshaped neck
        // needs new numbers. Each lock overlaps the one above it, and alternate shades keep them
        // apart.
        double t = i / 4.0, mx = 58 - t * 28, my = -142 + t * 56;
        cairo_move_to(cr, mx + 4, my - 6);
        cairo_curve_to(cr, mx - 10, my - 4, mx - 14, my + 8, mx - 8, my + 16);
        cairo_curve_to(cr, mx - 4, my + 8, mx + 2, my + 4, mx + 6, my + 4);
        cairo_close_path(cr);
        shaded(cr, i % 2 ? mane : lighter(mane, 0.2), w * 0.8);
    }
}

void horse(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t mane, bool unicorn, bool flip)
{
    // Sized as the old horse was, so the scenes keep their places: the new
    // outline is drawn at three quarters of its own size.
    double w = enter(cr, x, y, s * 0.78, flip);
    horse_shape(cr, w, c, mane, false);
    // The horn's coordinates are in the frame of horse_shape(), with its base just inside the top
    // of the head. It must come after the shape, and must move with the head if that is ever
    // redrawn.
    if (unicorn) {
        poly(cr, {62, -146, 70, -144, 76, -178});
        shaded(cr, 0xffe060, w);
        line(cr, 65, -152, 71, -153, 0xd0a020, w * 0.6);
        line(cr, 68, -162, 73, -163, 0xd0a020, w * 0.6);
    }
    leave(cr);
}

// The layers go legs, body, tail, trunk, head, ear, eye and tusk. The head is drawn over the root
// of the trunk, and the ear over the back of the head, where it also hides the join with the body.
void elephant(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    for (int i = 0; i < 4; i++) {
        // Legs at x = -40, -28, 14 and 26, paired and shaded in the same way as in standing().
        double lx = (i < 2 ? -40 : 14) + (i % 2) * 12;
        path_rounded_rect(cr, lx, -44, 18, 44, 6);
        shaded(cr, i % 2 ? c : darker(c, 0.12), w);
    }
    blob(cr, 0, -58, 52, 36, c, w);
    line(cr, -52, -60, -62, -40, ink, w * 1.2);
    // trunk
    cairo_move_to(cr, 50, -70);
    cairo_curve_to(cr, 76, -60, 74, -20, 88, -18);
    cairo_line_to(cr, 90, -30);
    cairo_curve_to(cr, 84, -30, 86, -66, 60, -88);
    cairo_close_path(cr);
    shaded(cr, c, w);
    blob(cr, 46, -80, 28, 26, c, w);
    blob(cr, 28, -78, 22, 26, darker(c, 0.08), w);
    blob(cr, 28, -78, 13, 17, 0xffb0c0, 0);
    eye(cr, 54, -88, 3.5);
    cheeks(cr, 60, -74, 0.01, 5);
    poly(cr, {60, -66, 74, -62, 62, -60});
    flat(cr, 0xffffff, w * 0.6);
    leave(cr);
}

void giraffe(cairo_t *cr, double x, double y, double s, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    const uint32_t c = 0xffc850, sp = 0xc87a30;
    for (int i = 0; i < 4; i++) {
        double lx = (i < 2 ? -30 : 16) + (i % 2) * 9;
        rect(cr, lx, -60, 9, 60);
        shaded(cr, i % 2 ? c : darker(c, 0.1), w);
    }
    path_ellipse(cr, 0, -66, 40, 20);
    shaded(cr, c, w);
    // Borrows the spotted coat without an animal record: pattern 2, with the centre and radii of
    // the body ellipse above.
    marks(cr, 2, sp, 0, -66, 40, 20, w);
    cairo_move_to(cr, 18, -74);
    cairo_line_to(cr, 36, -168);
    cairo_line_to(cr, 50, -166);
    cairo_line_to(cr, 40, -62);
    cairo_close_path(cr);
    shaded(cr, c, w);
    // Spots climbing the sloping neck, each 2.5 right of and 22 above the last, from (34, -86) to
    // (41.5, -152). The slope is matched by hand to the neck's edges.
    for (int i = 0; i < 4; i++) blob(cr, 34 + i * 2.5, -86 - i * 22, 5, 6, sp, 0);
    // The horns start inside the head's outline, and the head drawn after them hides their lower
    // ends.
    line(cr, 38, -168, 36, -182, ink, w * 1.2);
    line(cr, 46, -168, 48, -182, ink, w * 1.2);
    blob(cr, 36, -182, 3.5, 3.5, sp, w * 0.5);
    blob(cr, 48, -182, 3.5, 3.5, sp, w * 0.5);
    path_rounded_rect(cr, 32, -176, 40, 22, 10);
    shaded(cr, c, w);
    blob(cr, 66, -166, 2, 2, ink, 0);
    eye(cr, 46, -168, 3);
    cheeks(cr, 56, -160, 0.01, 4);
    leave(cr);
}

void zebra(cairo_t *cr, double x, double y, double s, bool flip)
{
    // The same outline as the horse at a slightly smaller scale, 0.72 against 0.78, with the
    // stripes switched on.
    double w = enter(cr, x, y, s * 0.72, flip);
    horse_shape(cr, w, 0xfbfbf6, 0x2a2a2a, true);
    leave(cr);
}

void monkey(cairo_t *cr, double x, double y, double s, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    const uint32_t c = 0x9a6234, f = 0xf0c898;
    // The tail and the raised arm are both open curves stroked twice, ink first and then the fur
    // colour in a narrower line, to give an outlined limb of even thickness.
    cairo_move_to(cr, 20, -20);
    cairo_curve_to(cr, 60, -20, 60, -70, 40, -76);
    set_hex(cr, ink);
    cairo_set_line_width(cr, w * 3.4);
    cairo_stroke_preserve(cr);
    set_hex(cr, c);
    cairo_set_line_width(cr, w * 2);
    cairo_stroke(cr);
    blob(cr, 0, -32, 24, 28, c, w);
    blob(cr, 0, -28, 14, 18, f, 0);
    blob(cr, -14, -4, 11, 6, c, w);
    blob(cr, 14, -4, 11, 6, c, w);
    // one arm up, waving
    cairo_move_to(cr, -18, -44);
    cairo_curve_to(cr, -34, -56, -40, -74, -36, -90);
    set_hex(cr, ink);
    cairo_set_line_width(cr, w * 4.4);
    cairo_stroke_preserve(cr);
    set_hex(cr, c);
    cairo_set_line_width(cr, w * 3);
    cairo_stroke(cr);
    blob(cr, -36, -92, 7, 7, f, w);
    // The ears go before the head so that it covers their inner sides.
    blob(cr, -26, -80, 10, 10, c, w);
    blob(cr, 26, -80, 10, 10, c, w);
    blob(cr, -26, -80, 6, 6, f, 0);
    blob(cr, 26, -80, 6, 6, f, 0);
    blob(cr, 0, -80, 24, 22, c, w);
    blob(cr, 0, -74, 17, 13, f, 0);
    // Two discs in the face colour with no outline, overlapping the muzzle disc; the three merge
    // into one face mask with a rounded top.
    blob(cr, -7, -86, 6, 6, f, 0);
    blob(cr, 7, -86, 6, 6, f, 0);
    eye(cr, -7, -86, 2.6);
    eye(cr, 7, -86, 2.6);
    smile(cr, 0, -76, 7, w * 0.7);
    leave(cr);
}

void bird(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t wing, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    line(cr, -4, -10, -6, 0, 0xe08a20, w);
    line(cr, 6, -10, 6, 0, 0xe08a20, w);
    // The tail feathers, in the wing colour, are tucked under the body; the wing itself is drawn
    // last and lies on top of it.
    poly(cr, {-24, -28, -44, -40, -40, -20});
    shaded(cr, wing, w);
    blob(cr, 0, -28, 26, 20, c, w);
    blob(cr, 4, -22, 14, 10, lighter(c, 0.5), 0);
    blob(cr, 16, -48, 15, 14, c, w);
    poly(cr, {28, -52, 42, -46, 28, -42});
    flat(cr, 0xffa020, w * 0.7);
    eye(cr, 20, -52, 2.5);
    path_ellipse(cr, -8, -28, 14, 9);
    shaded(cr, wing, w);
    leave(cr);
}

// Uses no enter() frame: every offset is multiplied by s by hand, and (x, y) is the point where
// the wings meet, not a point on the ground. The colour, line width and round cap stay set in the
// caller's cairo state afterwards.
void flying_bird(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    cairo_move_to(cr, x - 16 * s, y - 4 * s);
    cairo_curve_to(cr, x - 10 * s, y - 12 * s, x - 4 * s, y - 10 * s, x, y);
    cairo_curve_to(cr, x + 4 * s, y - 10 * s, x + 10 * s, y - 12 * s, x + 16 * s, y - 4 * s);
    set_hex(cr, c);
    // The width grows with the square root of the size, so that large birds are not too heavy and
    // small ones not too faint. At s = 4 the line is 7 wide rather than 14, and at s = 0.25 it is
    // 1.75. A negative s has no square root.
    cairo_set_line_width(cr, 3.5 * std::sqrt(s));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void duck(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip, bool swimming)
{
    double w = enter(cr, x, y, s, flip);
    // The feet are left out on water, where the ripples at the end are drawn instead.
    if (!swimming) {
        poly(cr, {-10, 0, -2, -12, 6, 0});
        flat(cr, 0xff9a20, w);
        poly(cr, {4, 0, 12, -12, 20, 0});
        flat(cr, 0xff9a20, w);
    }
    cairo_move_to(cr, -40, -34);
    cairo_curve_to(cr, -40, -8, 30, -4, 36, -24);
    cairo_curve_to(cr, 38, -40, 0, -44, -20, -38);
    cairo_line_to(cr, -46, -48);
    cairo_close_path(cr);
    shaded(cr, c, w);
    path_ellipse(cr, -4, -28, 18, 9);
    shaded(cr, darker(c, 0.08), w);
    blob(cr, 22, -52, 15, 15, c, w);
    blob(cr, 38, -48, 12, 5, 0xff9a20, w * 0.8);
    eye(cr, 25, -56, 2.6);
    cheeks(cr, 28, -46, 0.01, 3.5);
    if (swimming) {
        // Three ripples in front of the lower body, gathered in one path and stroked once. The
        // offsets run from -4 to 4, and std::abs raises the middle one: their ends are at y = -3,
        // -6 and -3.
        for (int i = -1; i <= 1; i++) {
            cairo_move_to(cr, -50 + i * 4, -6 + std::abs(i) * 3);
            cairo_curve_to(cr, -20, -14, 20, -14, 50 + i * 4, -6 + std::abs(i) * 3);
        }
        set_hex(cr, 0xffffff, 0.8);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    leave(cr);
}

void hen(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    line(cr, -6, -16, -8, 0, 0xe08a20, w * 1.2);
    line(cr, 8, -16, 8, 0, 0xe08a20, w * 1.2);
    // Three tail feathers stacked 9 units apart, the middle one darker so they can be told apart.
    // The body covers their inner ends.
    for (int i = 0; i < 3; i++) {
        path_ellipse(cr, -34, -56 + i * 9, 14, 5);
        shaded(cr, i == 1 ? darker(c, 0.3) : darker(c, 0.15), w * 0.7);
    }
    blob(cr, 0, -36, 32, 24, c, w);
    path_ellipse(cr, -6, -36, 16, 10);
    shaded(cr, darker(c, 0.1), w);
    blob(cr, 20, -64, 14, 16, c, w);
    blob(cr, 14, -82, 5, 5, 0xe8302a, w * 0.6);
    blob(cr, 20, -84, 5, 6, 0xe8302a, w * 0.6);
    blob(cr, 26, -81, 5, 5, 0xe8302a, w * 0.6);
    poly(cr, {32, -68, 42, -62, 32, -58});
    flat(cr, 0xffa020, w * 0.7);
    blob(cr, 32, -54, 3, 5, 0xe8302a, w * 0.5);
    eye(cr, 24, -68, 2.5);
    leave(cr);
}

// Fills only the lower half of the frame: the top of the head is at -47, against -90 for the hen's
// comb. At the same s it is therefore already about half as tall as a hen.
void chick(cairo_t *cr, double x, double y, double s, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    line(cr, -4, -8, -4, 0, 0xe08a20, w);
    line(cr, 4, -8, 4, 0, 0xe08a20, w);
    blob(cr, 0, -20, 16, 14, 0xffe040, w);
    blob(cr, 6, -36, 11, 11, 0xffe040, w);
    poly(cr, {15, -38, 22, -35, 15, -32});
    flat(cr, 0xff9a20, w * 0.6);
    eye(cr, 9, -39, 2);
    path_ellipse(cr, -4, -22, 8, 5);
    shaded(cr, 0xffd020, w * 0.6);
    leave(cr);
}

// Takes no flip because it faces the viewer. The ear tufts come before the body, so only their
// tips show above the head.
void owl(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    poly(cr, {-26, -70, -30, -92, -12, -76});
    shaded(cr, c, w);
    poly(cr, {26, -70, 30, -92, 12, -76});
    shaded(cr, c, w);
    blob(cr, 0, -40, 30, 40, c, w);
    blob(cr, 0, -26, 19, 22, lighter(c, 0.5), 0);
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 2; k++) {
            // Keeps the six feather marks apart; all of them share one path and are stroked
            // together after the loops.
            cairo_new_sub_path(cr);
            cairo_arc(cr, -8 + i * 8, -32 + k * 10, 4, 0.2, M_PI - 0.2);
        }
    set_hex(cr, darker(c, 0.2));
    cairo_set_line_width(cr, w * 0.6);
    cairo_stroke(cr);
    blob(cr, -26, -36, 8, 20, darker(c, 0.12), w);
    blob(cr, 26, -36, 8, 20, darker(c, 0.12), w);
    // Both pupils are shifted to the right by big_eye(), so the owl seems to glance sideways.
    big_eye(cr, -12, -62, 11, w);
    big_eye(cr, 12, -62, 11, w);
    poly(cr, {-5, -52, 5, -52, 0, -42});
    flat(cr, 0xffa020, w * 0.6);
    blob(cr, -8, 0, 7, 4, 0xffa020, w * 0.6);
    blob(cr, 8, 0, 7, 4, 0xffa020, w * 0.6);
    leave(cr);
}

void penguin(cairo_t *cr, double x, double y, double s, uint32_t scarf, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    blob(cr, -10, -3, 11, 5, 0xffa020, w);
    blob(cr, 10, -3, 11, 5, 0xffa020, w);
    blob(cr, 0, -42, 30, 40, 0x2a3040, w);
    blob(cr, 0, -38, 21, 32, 0xffffff, 0);
    blob(cr, -28, -42, 7, 18, 0x2a3040, w);
    blob(cr, 28, -42, 7, 18, 0x2a3040, w);
    // Two white discs run into the white front and form the face, so that the ink eyes do not fall
    // on the dark body.
    blob(cr, -8, -66, 7, 8, 0xffffff, 0);
    blob(cr, 8, -66, 7, 8, 0xffffff, 0);
    eye(cr, -7, -66, 3);
    eye(cr, 7, -66, 3);
    poly(cr, {-6, -58, 6, -58, 0, -50});
    flat(cr, 0xffa020, w * 0.6);
    cheeks(cr, 0, -56, 14, 3.5);
    // A scarf colour of 0 means no scarf, so pure black cannot be chosen; a value such as 0x010101
    // would be drawn.
    if (scarf) {
        path_rounded_rect(cr, -24, -50, 48, 9, 4);
        flat(cr, scarf, w * 0.7);
        rect(cr, 8, -46, 9, 20);
        flat(cr, scarf, w * 0.7);
    }
    leave(cr);
}

void parrot(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    // The tail hangs to y = 24, below the origin, while the feet end at 0. The origin is therefore
    // the perch the bird sits on, and it needs free space beneath it.
    poly(cr, {-6, -20, -20, 20, -4, 24, 4, -18});
    shaded(cr, 0x3a80ff, w);
    blob(cr, 0, -40, 18, 28, c, w);
    path_ellipse(cr, -8, -36, 10, 20);
    shaded(cr, 0xffe040, w);
    blob(cr, 4, -72, 15, 15, c, w);
    cairo_move_to(cr, 14, -78);
    cairo_curve_to(cr, 30, -78, 30, -60, 20, -60);
    cairo_line_to(cr, 14, -66);
    cairo_close_path(cr);
    flat(cr, 0xfff0d0, w * 0.7);
    blob(cr, 6, -76, 5, 5, 0xffffff, 0);
    eye(cr, 7, -76, 2.5);
    line(cr, -4, -12, -4, 0, ink, w);
    line(cr, 6, -12, 6, 0, ink, w);
    leave(cr);
}

void fish(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t stripe, bool flip)
{
    // (x, y) is the middle of the fish here
    double w = enter(cr, x, y, s, flip);
    poly(cr, {-30, 0, -50, -18, -46, 0, -50, 18});
    shaded(cr, stripe, w);
    poly(cr, {-6, -18, 6, -30, 14, -16});
    shaded(cr, stripe, w);
    blob(cr, 0, 0, 34, 20, c, w);
    // The stripes are 22 units tall on a body of 20, so the clip gives them ends that follow its
    // curve.
    cairo_save(cr);
    path_ellipse(cr, 0, 0, 34, 20);
    cairo_clip(cr);
    for (int i = 0; i < 2; i++) {
        path_ellipse(cr, -12 + i * 16, 0, 4, 22);
        fill_only(cr, stripe);
    }
    cairo_restore(cr);
    // The stripes have covered the inner half of the body's outline, so it is stroked again once
    // the clip is gone. Inside the clip its outer half would be cut off.
    path_ellipse(cr, 0, 0, 34, 20);
    set_hex(cr, ink);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    blob(cr, 20, -4, 5, 5, 0xffffff, w * 0.5);
    eye(cr, 21, -4, 2.6);
    smile(cr, 26, 4, 4, w * 0.6);
    leave(cr);
}

// The body reaches down to y = 30, so the origin is inside the whale and not under it. The tail is
// drawn first and its root is hidden by the body.
void whale(cairo_t *cr, double x, double y, double s, uint32_t c, bool flip, bool spouting)
{
    double w = enter(cr, x, y, s, flip);
    cairo_move_to(cr, -60, -10);
    cairo_curve_to(cr, -80, -40, -96, -40, -100, -50);
    cairo_curve_to(cr, -90, -20, -90, -10, -84, -6);
    cairo_curve_to(cr, -96, 0, -100, 10, -100, 20);
    cairo_curve_to(cr, -90, 6, -76, 6, -60, 0);
    cairo_close_path(cr);
    shaded(cr, c, w);
    cairo_move_to(cr, -64, 0);
    cairo_curve_to(cr, -60, -50, 40, -60, 70, -16);
    cairo_curve_to(cr, 80, 10, 50, 30, 0, 30);
    cairo_curve_to(cr, -40, 30, -64, 20, -64, 0);
    cairo_close_path(cr);
    shaded(cr, c, w);
    cairo_move_to(cr, -40, 20);
    cairo_curve_to(cr, -10, 32, 50, 28, 70, 4);
    cairo_curve_to(cr, 50, 18, -10, 22, -40, 20);
    flat(cr, lighter(c, 0.6), w * 0.6);
    eye(cr, 40, -8, 4);
    cheeks(cr, 50, 4, 0.01, 6);
    // Three jets from one blowhole at (10, -44), ending at x = -6, 10 and 26.
    if (spouting)
        for (int i = -1; i <= 1; i++) line(cr, 10, -44, 10 + i * 16, -70, 0x8fd8ff, w * 1.5);
    leave(cr);
}

void dolphin(cairo_t *cr, double x, double y, double s, uint32_t c, double turn)
{
    double w = enter(cr, x, y, s);
    // Turns the whole animal about its local origin, in the middle of the body. The angle is in
    // radians, and a positive one turns the nose down, because y grows downwards. It must follow
    // enter(), which sets up the frame being turned.
    cairo_rotate(cr, turn);
    // tail flukes, the fin, then the plump body with its beak and flipper
    cairo_move_to(cr, -60, 0);
    cairo_curve_to(cr, -76, -14, -92, -12, -100, -22);
    cairo_curve_to(cr, -94, -4, -94, 6, -100, 20);
    cairo_curve_to(cr, -90, 12, -76, 12, -60, 10);
    cairo_close_path(cr);
    shaded(cr, c, w);
    cairo_move_to(cr, -18, -30);
    cairo_curve_to(cr, -14, -50, -4, -60, 10, -62);
    cairo_curve_to(cr, 4, -50, 6, -40, 14, -32);
    cairo_close_path(cr);
    shaded(cr, darker(c, 0.1), w);
    cairo_move_to(cr, -66, 4);
    cairo_curve_to(cr, -50, -34, 10, -46, 46, -22);
    cairo_curve_to(cr, 56, -16, 66, -14, 84, -10);
    cairo_curve_to(cr, 92, -6, 90, 4, 80, 4);
    cairo_curve_to(cr, 66, 6, 56, 8, 48, 12);
    cairo_curve_to(cr, 20, 32, -30, 30, -66, 10);
    cairo_close_path(cr);
    shaded(cr, c, w);
    cairo_move_to(cr, -44, 14);
    cairo_curve_to(cr, -10, 28, 30, 24, 52, 8);
    cairo_curve_to(cr, 66, 4, 76, 4, 82, 2);
    cairo_curve_to(cr, 60, 10, 40, 6, 20, 14);
    cairo_curve_to(cr, -10, 22, -30, 20, -44, 14);
    flat(cr, lighter(c, 0.65), w * 0.5);
    // The flipper is drawn after the body and its pale belly, so it lies on the near side, whereas
    // the back fin above was drawn first and has its base hidden.
    cairo_move_to(cr, 0, 16);
    cairo_curve_to(cr, -4, 30, -12, 40, -22, 44);
    cairo_curve_to(cr, -10, 34, 6, 26, 18, 18);
    cairo_close_path(cr);
    shaded(cr, darker(c, 0.1), w);
    eye(cr, 40, -14, 4);
    smile(cr, 64, -6, 9, w * 0.6);
    cheeks(cr, 50, -2, 0.01, 5);
    leave(cr);
}

void octopus(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    for (int i = 0; i < 6; i++) {
        // Six arms rooted 12 units apart and fanned out by (i - 2.5), which is -2.5 for the first
        // and 2.5 for the last. Their tips are at bx + (i - 2.5) * 14, so the outermost ones end
        // at -65 and 65.
        double bx = -30 + i * 12;
        cairo_move_to(cr, bx, -40);
        cairo_curve_to(cr, bx + (i - 2.5) * 6, -20, bx + (i - 2.5) * 14 - 10, -10, bx + (i - 2.5) * 14, 0);
        set_hex(cr, ink);
        cairo_set_line_width(cr, w * 4.2);
        cairo_stroke_preserve(cr);
        set_hex(cr, darker(c, 0.05));
        cairo_set_line_width(cr, w * 2.8);
        cairo_stroke(cr);
    }
    // The head reaches down to -36 and the arms start at -40, so drawing it last hides where they
    // begin.
    cairo_move_to(cr, -36, -36);
    cairo_curve_to(cr, -44, -100, 44, -100, 36, -36);
    cairo_close_path(cr);
    shaded(cr, c, w);
    blob(cr, -12, -56, 6, 7, 0xffffff, w * 0.5);
    blob(cr, 12, -56, 6, 7, 0xffffff, w * 0.5);
    eye(cr, -12, -55, 3);
    eye(cr, 12, -55, 3);
    smile(cr, 0, -48, 7, w * 0.7);
    cheeks(cr, 0, -46, 20, 4);
    blob(cr, -10, -80, 5, 4, lighter(c, 0.4), 0);
    leave(cr);
}

void crab(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    // Three legs on each side, each ending 4 units further out and 4 lower than the one before.
    // The body drawn later covers their inner ends.
    for (int i = 0; i < 3; i++) {
        line(cr, -20, -14, -40 - i * 4, -4 + i * 4, ink, w * 1.3);
        line(cr, 20, -14, 40 + i * 4, -4 + i * 4, ink, w * 1.3);
    }
    line(cr, -24, -20, -40, -40, ink, w * 1.3);
    line(cr, 24, -20, 40, -40, ink, w * 1.3);
    for (int sd = -1; sd <= 1; sd += 2) {
        cairo_move_to(cr, sd * 40, -40);
        cairo_arc(cr, sd * 40, -46, 11, 0, 2 * M_PI);
        shaded(cr, c, w);
        // A pale wedge laid over the claw makes it look open. The .0 matters: sd is an int, and a
        // braced list of doubles does not accept a non-constant int without a conversion.
        poly(cr, {sd * 40.0, -46, sd * 52.0, -56, sd * 48.0, -44});
        flat(cr, 0xfff0f0, 0);
    }
    blob(cr, 0, -18, 28, 16, c, w);
    line(cr, -8, -30, -10, -42, ink, w);
    line(cr, 8, -30, 10, -42, ink, w);
    blob(cr, -10, -44, 5, 5, 0xffffff, w * 0.5);
    blob(cr, 10, -44, 5, 5, 0xffffff, w * 0.5);
    eye(cr, -10, -44, 2.2);
    eye(cr, 10, -44, 2.2);
    smile(cr, 0, -20, 6, w * 0.6);
    leave(cr);
}

void starfish(cairo_t *cr, double x, double y, double s, uint32_t c, double turn)
{
    double w = enter(cr, x, y, s);
    cairo_rotate(cr, turn);
    // Starts at -pi / 2, so with turn = 0 the first of the five points is straight up. The origin
    // is the centre of the star.
    path_star(cr, 0, 0, 30, 13, 5, -M_PI / 2);
    shaded(cr, c, w);
    for (int i = 0; i < 5; i++) {
        // Repeats the star's starting angle and step, so each dot lies along the middle of an arm.
        // If the number of points changes, this has to change with it.
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        blob(cr, 16 * std::cos(a), 16 * std::sin(a), 2.5, 2.5, lighter(c, 0.5), 0);
    }
    eye(cr, -5, -2, 2);
    eye(cr, 5, -2, 2);
    leave(cr);
}

void jellyfish(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    for (int i = 0; i < 5; i++) {
        double bx = -20 + i * 10;
        cairo_move_to(cr, bx, -40);
        // The control points swing 8 units to one side and then the other, giving a gentle S that
        // ends directly below its start.
        cairo_curve_to(cr, bx - 8, -28, bx + 8, -14, bx, 0);
        set_hex(cr, darker(c, 0.1));
        cairo_set_line_width(cr, w * 1.2);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -28, -40);
    cairo_curve_to(cr, -30, -84, 30, -84, 28, -40);
    cairo_close_path(cr);
    shaded(cr, c, w);
    eye(cr, -8, -54, 2.5);
    eye(cr, 8, -54, 2.5);
    smile(cr, 0, -50, 5, w * 0.6);
    leave(cr);
}

void turtle(cairo_t *cr, double x, double y, double s, uint32_t shell_c, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    const uint32_t skin = 0x8ad060;
    blob(cr, -30, -6, 10, 7, skin, w);
    blob(cr, 24, -6, 10, 7, skin, w);
    poly(cr, {-44, -18, -56, -14, -44, -10});
    flat(cr, skin, w);
    blob(cr, 50, -30, 16, 14, skin, w);
    eye(cr, 56, -34, 2.6);
    smile(cr, 56, -30, 5, w * 0.6);
    // The shell is drawn after the legs, tail and head, so it covers their inner ends and they
    // appear to come out from under it.
    cairo_move_to(cr, -46, -12);
    cairo_curve_to(cr, -46, -66, 44, -66, 44, -12);
    cairo_close_path(cr);
    shaded(cr, shell_c, w);
    for (int i = -1; i <= 1; i++) {
        // Three six-sided plates centred at x = -24, 0 and 24. The i * 24.0 form keeps the values
        // doubles, as the braced list needs.
        poly(cr, {i * 24.0 - 8, -30, i * 24.0, -40, i * 24.0 + 8, -30, i * 24.0 + 8, -20, i * 24.0, -14, i * 24.0 - 8, -20});
        flat(cr, lighter(shell_c, 0.3), w * 0.6);
    }
    rect(cr, -46, -14, 90, 4);
    flat(cr, darker(shell_c, 0.3), w * 0.5);
    leave(cr);
}

void butterfly(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b)
{
    double w = enter(cr, x, y, s);
    // Draws one side and then its mirror image. The two colours trade places: the upper wings are
    // a with spots of b, the lower wings b with spots of a. The body comes last and covers the
    // seam.
    for (int sd = -1; sd <= 1; sd += 2) {
        path_ellipse(cr, sd * 16, -12, 16, 14);
        shaded(cr, a, w);
        path_ellipse(cr, sd * 13, 10, 11, 10);
        shaded(cr, b, w);
        blob(cr, sd * 18, -14, 5, 5, b, w * 0.5);
        blob(cr, sd * 12, 10, 3.5, 3.5, a, 0);
    }
    blob(cr, 0, 0, 4, 18, 0x3a2a3a, w * 0.5);
    line(cr, -1, -16, -8, -28, ink, w * 0.7);
    line(cr, 1, -16, 8, -28, ink, w * 0.7);
    leave(cr);
}

void bee(cairo_t *cr, double x, double y, double s, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    blob(cr, -4, -16, 10, 12, 0xe8f8ff, w * 0.7);
    blob(cr, 8, -16, 10, 12, 0xe8f8ff, w * 0.7);
    path_ellipse(cr, 0, 0, 20, 14);
    shaded(cr, 0xffd020, w);
    // As on the fish, the bands are cut to the body by a clip, which is lifted before the outline
    // they covered is stroked again. The bands are 6 wide, centred at x = -12, 0 and 12.
    cairo_save(cr);
    path_ellipse(cr, 0, 0, 20, 14);
    cairo_clip(cr);
    for (int i = -1; i <= 1; i++) {
        rect(cr, i * 12 - 3, -16, 6, 32);
        fill_only(cr, 0x2a2a2a);
    }
    cairo_restore(cr);
    path_ellipse(cr, 0, 0, 20, 14);
    set_hex(cr, ink);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    poly(cr, {-20, -2, -28, 0, -20, 3});
    flat(cr, ink, 0);
    blob(cr, 20, -4, 10, 10, 0xffd020, w);
    eye(cr, 23, -6, 2);
    line(cr, 22, -13, 26, -22, ink, w * 0.6);
    leave(cr);
}

void ladybug(cairo_t *cr, double x, double y, double s, double turn)
{
    double w = enter(cr, x, y, s);
    // With turn = 0 the head points up the picture; the origin is the middle of the body, so the
    // beetle turns on the spot.
    cairo_rotate(cr, turn);
    blob(cr, 0, -18, 9, 8, 0x2a2a2a, w);
    blob(cr, 0, 0, 16, 18, 0xe8302a, w);
    line(cr, 0, -16, 0, 18, ink, w * 0.8);
    // The remainder picks the side and the whole-number division the row: i = 0 and 1 give y = -6,
    // 2 and 3 give 3, 4 and 5 give 12, each pair at x = -8 and 8.
    for (int i = 0; i < 6; i++) blob(cr, (i % 2 ? 1 : -1) * 8, -6 + (i / 2) * 9, 3, 3, 0x2a2a2a, 0);
    leave(cr);
}

void snail(cairo_t *cr, double x, double y, double s, uint32_t shell_c, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    cairo_move_to(cr, -40, 0);
    cairo_curve_to(cr, -40, -10, 20, -12, 30, -20);
    cairo_curve_to(cr, 34, -40, 46, -40, 44, -16);
    cairo_curve_to(cr, 44, -2, 20, 0, -40, 0);
    cairo_close_path(cr);
    shaded(cr, 0xf0d8a0, w);
    line(cr, 36, -36, 34, -50, ink, w * 0.7);
    line(cr, 42, -36, 46, -50, ink, w * 0.7);
    eye(cr, 38, -28, 2.4);
    blob(cr, -6, -30, 26, 26, shell_c, w);
    cairo_move_to(cr, -6, -30);
    // A spiral from 40 short lines: angle and radius grow together. The last step, i = 39, has a =
    // 13.65, a little over two turns, and r = 21.45, which stays inside the shell's radius of 26.
    for (int i = 0; i < 40; i++) {
        double a = i * 0.35, r = i * 0.55;
        cairo_line_to(cr, -6 + r * std::cos(a), -30 + r * std::sin(a));
    }
    set_hex(cr, darker(shell_c, 0.35));
    cairo_set_line_width(cr, w * 0.8);
    cairo_stroke(cr);
    leave(cr);
}

void frog(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    blob(cr, -24, -8, 14, 9, c, w);
    blob(cr, 24, -8, 14, 9, c, w);
    blob(cr, 0, -26, 30, 24, c, w);
    blob(cr, 0, -20, 18, 14, lighter(c, 0.5), 0);
    // The eye bulges come after the body, so they stand on top of the head; the white discs and
    // the pupils then go over them.
    blob(cr, -14, -50, 11, 11, c, w);
    blob(cr, 14, -50, 11, 11, c, w);
    blob(cr, -14, -51, 7, 7, 0xffffff, 0);
    blob(cr, 14, -51, 7, 7, 0xffffff, 0);
    eye(cr, -14, -50, 3.5);
    eye(cr, 14, -50, 3.5);
    smile(cr, 0, -40, 13, w * 0.8);
    cheeks(cr, 0, -34, 20, 4);
    blob(cr, -10, -6, 8, 5, c, w);
    blob(cr, 10, -6, 8, 5, c, w);
    leave(cr);
}

void hedgehog(cairo_t *cr, double x, double y, double s, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    cairo_new_path(cr);
    cairo_move_to(cr, -46, 0);
    // Fifteen points along the upper half circle, from pi to 2 pi. Even steps reach 50 and odd
    // ones 38, giving eight spikes with seven notches between them. The limit should stay even so
    // that both ends are spikes.
    for (int i = 0; i <= 14; i++) {
        double a = M_PI + i * M_PI / 14, r = i % 2 ? 38 : 50;
        cairo_line_to(cr, r * std::cos(a) * 0.95, -6 + r * std::sin(a) * 0.85);
    }
    cairo_close_path(cr);
    shaded(cr, 0x7a5a40, w);
    // The face is drawn over the front spikes, so the snout comes out from under them.
    cairo_move_to(cr, 20, 0);
    cairo_curve_to(cr, 20, -30, 40, -34, 60, -10);
    cairo_curve_to(cr, 60, -4, 50, 0, 20, 0);
    cairo_close_path(cr);
    shaded(cr, 0xf0d0a0, w);
    blob(cr, 60, -10, 4, 4, ink, 0);
    eye(cr, 40, -18, 2.6);
    cheeks(cr, 46, -10, 0.01, 4);
    // A red ball and a leaf carried on the back, drawn after the spines so that they rest on them.
    blob(cr, -10, -30, 7, 7, 0xe8302a, w * 0.7);
    leaf(cr, -26, -34, 0.5, 0.5, 0xffa020);
    leave(cr);
}

void squirrel(cairo_t *cr, double x, double y, double s, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    const uint32_t c = 0xd0702a;
    // The tail comes first because it curls up behind the back; the nut with its cap comes last
    // because it is held in front of the chest.
    cairo_move_to(cr, -10, -6);
    cairo_curve_to(cr, -60, -10, -60, -80, -24, -90);
    cairo_curve_to(cr, -10, -80, -30, -40, -4, -20);
    cairo_close_path(cr);
    shaded(cr, c, w);
    blob(cr, 6, -26, 18, 24, c, w);
    blob(cr, 10, -24, 10, 14, 0xfff0d8, 0);
    blob(cr, 14, -60, 16, 14, c, w);
    poly(cr, {4, -70, 6, -86, 14, -72});
    shaded(cr, c, w);
    eye(cr, 20, -62, 2.6);
    blob(cr, 29, -58, 2.5, 2, ink, 0);
    blob(cr, 20, -34, 7, 8, 0x9a6030, w * 0.6);
    blob(cr, 20, -40, 7, 3, 0x6a4020, w * 0.5);
    leave(cr);
}

// Kind 0 is the long-necked dinosaur with a spotted body; every other value gives the one with
// plates along its back. The colour spots is used for the spots of the first and the plates of the
// second.
void dino(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t spots, int kind, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    if (kind == 0) {
        // long neck
        for (int i = 0; i < 4; i++) {
            double lx = (i < 2 ? -40 : 14) + (i % 2) * 12;
            path_rounded_rect(cr, lx, -40, 16, 40, 6);
            shaded(cr, i % 2 ? c : darker(c, 0.12), w);
        }
        cairo_move_to(cr, -50, -50);
        cairo_curve_to(cr, -80, -40, -100, -30, -130, -20);
        cairo_curve_to(cr, -100, -46, -80, -70, -44, -70);
        cairo_close_path(cr);
        shaded(cr, c, w);
        cairo_move_to(cr, 24, -70);
        cairo_curve_to(cr, 40, -100, 44, -140, 60, -160);
        cairo_line_to(cr, 76, -150);
        cairo_curve_to(cr, 62, -130, 56, -90, 48, -50);
        cairo_close_path(cr);
        shaded(cr, c, w);
        blob(cr, 0, -56, 50, 30, c, w);
        marks(cr, 2, spots, 0, -56, 50, 30, w);
        blob(cr, 74, -160, 22, 14, c, w);
        eye(cr, 76, -164, 3);
        smile(cr, 84, -160, 6, w * 0.6);
        cheeks(cr, 84, -154, 0.01, 4);
    } else {
        // standing one with back plates
        for (int i = 0; i < 5; i++) {
            double px = -50 + i * 22;
            // The plates follow the arch of the back through std::abs(i - 2). The middle one runs
            // from -66 up to -96, the outermost from -54 up to -80. The body is drawn after them
            // and hides their lower edges.
            poly(cr, {px - 10, -66 + std::abs(i - 2) * 6.0, px, -96 + std::abs(i - 2) * 8.0, px + 10, -66 + std::abs(i - 2) * 6.0});
            shaded(cr, spots, w);
        }
        cairo_move_to(cr, -50, -40);
        cairo_curve_to(cr, -80, -30, -100, -20, -120, -4);
        cairo_curve_to(cr, -90, -16, -70, -10, -40, -20);
        cairo_close_path(cr);
        shaded(cr, c, w);
        path_rounded_rect(cr, -34, -36, 16, 36, 6);
        shaded(cr, darker(c, 0.1), w);
        path_rounded_rect(cr, 18, -36, 16, 36, 6);
        shaded(cr, darker(c, 0.1), w);
        blob(cr, 0, -46, 54, 30, c, w);
        blob(cr, 6, -34, 34, 12, lighter(c, 0.4), 0);
        blob(cr, 60, -64, 24, 20, c, w);
        eye(cr, 64, -70, 3);
        smile(cr, 70, -62, 8, w * 0.6);
        cheeks(cr, 74, -58, 0.01, 4);
    }
    leave(cr);
}

void dragon(cairo_t *cr, double x, double y, double s, uint32_t c, uint32_t wing, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    // The wing is painted before the body, so it rises from behind the back.
    cairo_move_to(cr, -10, -70);
    cairo_line_to(cr, -60, -150);
    cairo_line_to(cr, -40, -120);
    cairo_line_to(cr, -20, -140);
    cairo_line_to(cr, -10, -110);
    cairo_line_to(cr, 10, -126);
    cairo_line_to(cr, 10, -80);
    cairo_close_path(cr);
    shaded(cr, wing, w);
    // The body is the plated dinosaur, drawn inside the dragon's own frame, hence position 0, 0
    // and scale 1. Its flip is false because the outer frame already mirrors it; a second flip
    // would turn the body away from its wing. The nostril, horns and flames below are placed for
    // that dinosaur's head at (60, -64) and have to move with it.
    dino(cr, 0, 0, 1, c, wing, 1, false);
    blob(cr, 84, -60, 3, 2, ink, 0);
    poly(cr, {52, -82, 48, -100, 60, -84});
    shaded(cr, 0xfff0c0, w);
    poly(cr, {66, -82, 70, -100, 74, -80});
    shaded(cr, 0xfff0c0, w);
    blob(cr, 100, -62, 8, 5, 0xffa020, w * 0.5);
    blob(cr, 112, -64, 6, 4, 0xffe040, w * 0.5);
    leave(cr);
}

void snowman(cairo_t *cr, double x, double y, double s, uint32_t scarf, uint32_t hat)
{
    double w = enter(cr, x, y, s);
    // The stick arms start inside the middle ball, which is drawn later and covers their inner
    // ends.
    line(cr, -24, -70, -56, -96, 0x6a4020, w * 1.4);
    line(cr, 24, -70, 56, -96, 0x6a4020, w * 1.4);
    blob(cr, 0, -34, 38, 34, 0xffffff, w);
    blob(cr, 0, -88, 28, 26, 0xffffff, w);
    blob(cr, 0, -132, 21, 20, 0xffffff, w);
    for (int i = 0; i < 3; i++) blob(cr, 0, -100 + i * 12, 3.5, 3.5, 0x2a2a2a, 0);
    path_rounded_rect(cr, -24, -116, 48, 10, 5);
    flat(cr, scarf, w);
    rect(cr, 10, -112, 10, 26);
    flat(cr, scarf, w);
    eye(cr, -8, -138, 3);
    eye(cr, 8, -138, 3);
    poly(cr, {-2, -132, 2, -132, 22, -128});
    flat(cr, 0xff8a20, w * 0.6);
    smile(cr, 0, -130, 8, w * 0.7);
    rect(cr, -26, -152, 52, 6);
    flat(cr, hat, w);
    // The crown overlaps the top of the brim by 2 units, so the two parts of the hat join without
    // a gap.
    rect(cr, -16, -178, 32, 28);
    shaded(cr, hat, w);
    leave(cr);
}

void gnome(cairo_t *cr, double x, double y, double s, uint32_t hat, uint32_t coat)
{
    double w = enter(cr, x, y, s);
    blob(cr, -9, -4, 10, 5, 0x5a3a2a, w);
    blob(cr, 9, -4, 10, 5, 0x5a3a2a, w);
    poly(cr, {-22, -6, 22, -6, 14, -50, -14, -50});
    shaded(cr, coat, w);
    rect(cr, -20, -24, 40, 5);
    flat(cr, 0x3a2a1a, w * 0.6);
    // The order from here up matters: the beard covers the coat, the face covers the top of the
    // beard, and the hat covers the top of the face.
    poly(cr, {-14, -60, 14, -60, 16, -40, 0, -24, -16, -40});
    flat(cr, 0xffffff, w);
    blob(cr, 0, -66, 12, 11, 0xffd0b0, w);
    blob(cr, 0, -62, 4, 4, 0xff9a8a, w * 0.5);
    eye(cr, -5, -68, 1.8);
    eye(cr, 5, -68, 1.8);
    poly(cr, {-16, -72, 16, -72, 4, -112});
    shaded(cr, hat, w);
    leave(cr);
}

void robot(cairo_t *cr, double x, double y, double s, uint32_t c, int kind)
{
    double w = enter(cr, x, y, s);
    // Kind 1 stands on a single rounded base; any other value has two legs.
    if (kind == 1) {
        blob(cr, 0, -10, 20, 10, 0x555555, w);
    } else {
        rect(cr, -16, -22, 10, 22);
        flat(cr, 0x888888, w);
        rect(cr, 6, -22, 10, 22);
        flat(cr, 0x888888, w);
    }
    // Each arm is the same line drawn twice, a wide one in ink and a narrower grey one, which
    // leaves 0.7 w of outline on each side. The body then covers the shoulder ends.
    line(cr, -26, -50, -44, -70, ink, w * 3.4);
    line(cr, -26, -50, -44, -70, 0x9a9aa8, w * 2);
    line(cr, 26, -50, 40, -30, ink, w * 3.4);
    line(cr, 26, -50, 40, -30, 0x9a9aa8, w * 2);
    blob(cr, -46, -74, 6, 6, c, w);
    blob(cr, 42, -26, 6, 6, c, w);
    path_rounded_rect(cr, -26, -64, 52, 44, 6);
    shaded(cr, c, w);
    rect(cr, -16, -56, 32, 18);
    flat(cr, 0x2a3a4a, w * 0.6);
    for (int i = 0; i < 3; i++) blob(cr, -10 + i * 10, -47, 3, 3, i == 0 ? 0xff4040 : i == 1 ? 0xffe040 : 0x40ff60, 0);
    path_rounded_rect(cr, -20, -96, 40, 30, 8);
    shaded(cr, lighter(c, 0.15), w);
    blob(cr, -8, -82, 6, 6, 0xffffff, w * 0.6);
    blob(cr, 8, -82, 6, 6, 0xffffff, w * 0.6);
    eye(cr, -8, -82, 2.5);
    eye(cr, 8, -82, 2.5);
    rect(cr, -8, -74, 16, 3);
    fill_only(cr, ink);
    line(cr, 0, -96, 0, -108, ink, w);
    blob(cr, 0, -110, 4, 4, 0xff4040, w * 0.6);
    leave(cr);
}

namespace {

// Shoulder, elbow and hand of a child's left arm in each pose, in the child's
// frame; the right arm is the same mirrored unless it has its own row.
struct arm_shape { double ex, ey, hx, hy; };
// Indexed directly by the kid_pose value, so the rows must stay in the order of that enum, and a
// new pose needs a row here and in right_arm. Each row holds the elbow and then the hand; the
// shoulder is fixed in arm().
const arm_shape left_arm[] = {
    {-22, -49, -30, -40}, // arms_down
    {-22, -74, -30, -90}, // arms_up
    {-22, -49, -30, -40}, // waving
    {-22, -49, -30, -40}, // pointing
    {-24, -46, -7, -42},  // holding
    {-31, -50, -17, -38}, // hands_on_hips
    {-30, -61, -46, -64}, // balancing
    {-28, -44, -20, -32}, // running: this arm swings back
    {-32, -60, -48, -58}, // kicking: out for balance
    {-24, -76, -22, -96}, // climbing: reaching for the next rung
    {-30, -76, -40, -94}, // jumping
    {-22, -78, -14, -98}, // carrying: a load held overhead
};
// The same order of poses as left_arm, four to a line. Nothing is mirrored by code: symmetric
// poses simply repeat the left row with the sign of x changed, so altering one means altering both
// tables. Waving, pointing, running and climbing have right arms of their own.
const arm_shape right_arm[] = {
    {22, -49, 30, -40}, {22, -74, 30, -90}, {27, -72, 31, -97}, {31, -62, 48, -67},
    {24, -46, 7, -42},  {31, -50, 17, -38}, {30, -61, 46, -64}, {28, -64, 38, -76},
    {32, -60, 48, -58}, {26, -52, 24, -40}, {30, -76, 40, -94}, {22, -78, 14, -98},
};

// Knee and foot of each leg in the poses that bend them; the hips are fixed.
struct leg_shape { double kx, ky, fx, fy; };
struct legs { leg_shape left, right; };
// A range test, so running, kicking, climbing and jumping must stay next to each other in the
// enum. A pose inserted between them would get bent legs, and the jumping ones unless legs_of()
// gains a case for it.
bool bends_legs(kid_pose p) { return p >= running && p <= jumping; }
legs legs_of(kid_pose p)
{
    switch (p) {
    // The left foot is behind at (-34, -12), off the ground, while the right one comes down in
    // front at (18, -4), next to ground level.
    case running: return {{-20, -18, -34, -12}, {12, -20, 18, -4}};
    case kicking: return {{-8, -18, -8, -4}, {22, -24, 40, -22}};
    case climbing: return {{-8, -18, -8, -4}, {12, -28, 12, -16}};
    default: return {{-16, -22, -10, -10}, {16, -22, 10, -10}}; // jumping: knees tucked
    }
}

// The ink pass is wider by w on each side and the trousers go over it, leaving an outline that
// also runs smoothly round the knee. The hip at 7.5 and the width of 11 match the straight legs in
// kid(), whose rectangles are 11 wide and centred at -7.5 and 7.5.
void leg(cairo_t *cr, double side, const leg_shape &l, uint32_t pants, double w)
{
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, side * 7.5, -32);
        cairo_line_to(cr, l.kx, l.ky);
        cairo_line_to(cr, l.fx, l.fy);
        set_hex(cr, pass ? pants : ink);
        cairo_set_line_width(cr, pass ? 11 : 11 + 2 * w);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // the shoe points the way the lower leg goes
    double a = std::atan2(l.fy - l.ky, l.fx - l.kx) - M_PI / 2;
    // A shin pointing straight down has angle pi / 2, so a is 0 and the shoe is level. For the
    // kicking leg, from (22, -24) to (40, -22), a is about -1.46, which stands the shoe almost
    // upright with the toes up. The shift by 3 moves the shoe along its own length towards the
    // toes.
    path_ellipse_turned(cr, l.fx + side * 3 * std::cos(a), l.fy + 2 + 3 * std::sin(a), 10, 5, a);
    flat(cr, 0x4a3a3a, w);
}

// The elbow and hand are used as given; side only places the shoulder and nudges the hand one unit
// outwards. Unlike the legs, the sleeve's thickness is a multiple of w, so it follows the outline
// width.
void arm(cairo_t *cr, double side, const arm_shape &a, uint32_t shirt, uint32_t skin, double w)
{
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, side * 14, -58);
        cairo_line_to(cr, a.ex, a.ey);
        cairo_line_to(cr, a.hx, a.hy);
        set_hex(cr, pass ? shirt : ink);
        cairo_set_line_width(cr, w * (pass ? 2 : 3.4));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    blob(cr, a.hx + side, a.hy, 5, 5, skin, w * 0.7);
}

} // namespace

// The child is layered from the legs up: legs, arms, clothes, head, hair, face. Hair kind 1 means
// a dress and two bunches, 2 a cap in a lighter shade of the shirt, and anything else short hair
// with a shirt. The pose indexes both arm tables, so it must be one of their twelve rows.
void kid(cairo_t *cr, double x, double y, double s, uint32_t skin, uint32_t hair, uint32_t shirt, uint32_t pants,
         int hair_kind, kid_pose pose)
{
    double w = enter(cr, x, y, s);
    if (bends_legs(pose)) {
        legs l = legs_of(pose);
        leg(cr, -1, l.left, pants, w);
        leg(cr, 1, l.right, pants, w);
    } else {
        blob(cr, -9, -4, 10, 5, 0x4a3a3a, w);
        blob(cr, 9, -4, 10, 5, 0x4a3a3a, w);
        rect(cr, -13, -34, 11, 30);
        flat(cr, pants, w);
        rect(cr, 2, -34, 11, 30);
        flat(cr, pants, w);
    }
    // hands held in front of the body are drawn over it
    bool in_front = pose == holding || pose == hands_on_hips;
    // In the other poses the arms go under the shirt, which hides the shoulder ends. For holding
    // and hands_on_hips they wait until the shirt is painted, or it would cover the hands.
    if (!in_front) {
        arm(cr, -1, left_arm[pose], shirt, skin, w);
        arm(cr, 1, right_arm[pose], shirt, skin, w);
    }
    if (hair_kind == 1) {
        // a skirt or dress
        poly(cr, {-14, -66, 14, -66, 22, -28, -22, -28});
        shaded(cr, shirt, w);
    } else {
        path_rounded_rect(cr, -16, -66, 32, 36, 8);
        shaded(cr, shirt, w);
    }
    if (hair_kind == 1) {
        // The bunches come before the head, so they seem to hang from behind it.
        blob(cr, -20, -78, 7, 12, hair, w);
        blob(cr, 20, -78, 7, 12, hair, w);
    }
    if (in_front) {
        arm(cr, -1, left_arm[pose], shirt, skin, w);
        arm(cr, 1, right_arm[pose], shirt, skin, w);
    }
    blob(cr, 0, -84, 18, 18, skin, w);
    cairo_new_sub_path(cr);
    // The hair is the upper half of a circle one unit larger than the head, so no skin shows round
    // it. The curve back from right to left bends upwards and forms the fringe.
    cairo_arc(cr, 0, -86, 19, M_PI * 1.0, M_PI * 2.0);
    cairo_curve_to(cr, 10, -92, -10, -92, -19, -86);
    cairo_close_path(cr);
    shaded(cr, hair, w);
    if (hair_kind == 2) {
        path_ellipse(cr, 0, -100, 20, 6);
        flat(cr, lighter(shirt, 0.1), w);
        path_ellipse(cr, 0, -104, 13, 8);
        flat(cr, lighter(shirt, 0.1), w);
    }
    eye(cr, -6, -84, 2.2);
    eye(cr, 6, -84, 2.2);
    smile(cr, 0, -80, 5, w * 0.6);
    cheeks(cr, 0, -78, 11, 3);
    leave(cr);
}

void knight(cairo_t *cr, double x, double y, double s, uint32_t plume, uint32_t shield)
{
    double w = enter(cr, x, y, s);
    const uint32_t steel = 0xb8c4d0;
    rect(cr, -13, -34, 11, 34);
    flat(cr, steel, w);
    rect(cr, 2, -34, 11, 34);
    flat(cr, steel, w);
    // The sword arm, the sword and its guard come before the breastplate, which covers the
    // shoulder. The hand end stays clear of it at x = 30.
    line(cr, 16, -58, 30, -40, ink, w * 3.4);
    line(cr, 16, -58, 30, -40, steel, w * 2);
    line(cr, 30, -30, 34, -110, 0x888888, w * 1.4);
    line(cr, 24, -42, 38, -44, 0x8a5a20, w * 1.6);
    path_rounded_rect(cr, -17, -68, 34, 38, 6);
    shaded(cr, steel, w);
    blob(cr, 0, -86, 18, 19, steel, w);
    // A dark slit stands for the visor, so the knight needs none of the face helpers used for the
    // other people.
    rect(cr, -12, -90, 24, 5);
    fill_only(cr, ink);
    cairo_move_to(cr, 0, -104);
    cairo_curve_to(cr, -10, -120, -24, -112, -30, -96);
    cairo_curve_to(cr, -16, -106, -8, -104, 0, -100);
    flat(cr, plume, w);
    // The shield is drawn last because it is carried in front: it covers the left side of the
    // body, where no arm is drawn. Its two gold lines form the cross.
    cairo_move_to(cr, -34, -70);
    cairo_line_to(cr, -6, -70);
    cairo_line_to(cr, -6, -46);
    cairo_curve_to(cr, -8, -34, -16, -30, -20, -28);
    cairo_curve_to(cr, -24, -30, -32, -34, -34, -46);
    cairo_close_path(cr);
    shaded(cr, shield, w);
    line(cr, -20, -66, -20, -34, 0xffe040, w * 1.3);
    line(cr, -30, -54, -10, -54, 0xffe040, w * 1.3);
    leave(cr);
}

void clown(cairo_t *cr, double x, double y, double s, uint32_t suit, uint32_t hair)
{
    double w = enter(cr, x, y, s);
    blob(cr, -14, -5, 16, 7, 0xe8302a, w);
    blob(cr, 14, -5, 16, 7, 0xe8302a, w);
    line(cr, -16, -56, -36, -84, ink, w * 3.4);
    line(cr, -16, -56, -36, -84, suit, w * 2);
    line(cr, 16, -56, 36, -84, ink, w * 3.4);
    line(cr, 16, -56, 36, -84, suit, w * 2);
    blob(cr, -37, -88, 6, 6, 0xffffff, w * 0.7);
    blob(cr, 37, -88, 6, 6, 0xffffff, w * 0.7);
    path_rounded_rect(cr, -22, -68, 44, 62, 16);
    shaded(cr, suit, w);
    for (int i = 0; i < 3; i++) blob(cr, 0, -56 + i * 16, 4.5, 4.5, 0xffe040, w * 0.5);
    blob(cr, -16, -40, 5, 5, 0xffffff, 0);
    blob(cr, 14, -24, 5, 5, 0xffffff, 0);
    // The ruff lies over the top of the suit and under the head, so it covers the join at the
    // neck.
    path_star(cr, 0, -70, 18, 10, 8, 0);
    flat(cr, 0xffffff, w * 0.7);
    // The tufts of hair are drawn before the face, which leaves them showing only at the sides.
    blob(cr, -18, -90, 11, 11, hair, w);
    blob(cr, 18, -90, 11, 11, hair, w);
    blob(cr, 0, -88, 17, 17, 0xfff0e8, w);
    blob(cr, 0, -86, 5, 5, 0xe8302a, w * 0.6);
    eye(cr, -6, -92, 2.2);
    eye(cr, 6, -92, 2.2);
    smile(cr, 0, -84, 8, w * 0.8);
    poly(cr, {-10, -102, 10, -102, 0, -126});
    flat(cr, 0x40b0ff, w);
    blob(cr, 0, -127, 4, 4, 0xffe040, w * 0.6);
    leave(cr);
}

void camel(cairo_t *cr, double x, double y, double s, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    const uint32_t c = 0xd8a860;
    // Long legs with knobbly knees and broad feet, the far pair darker.
    static const double legs[4] = {-34, -24, 20, 30};
    for (int i = 0; i < 4; i++) {
        // From here the leg is traced down one side and up the other. It is widest at y = -26,
        // where the outline steps out for the knee, and the foot is laid over its end.
        double lx = legs[i];
        cairo_move_to(cr, lx - 5, -56);
        cairo_line_to(cr, lx - 4, -30);
        cairo_line_to(cr, lx - 6, -26);
        cairo_line_to(cr, lx - 4, -6);
        cairo_line_to(cr, lx + 5, -6);
        cairo_line_to(cr, lx + 6, -26);
        cairo_line_to(cr, lx + 5, -30);
        cairo_line_to(cr, lx + 6, -56);
        cairo_close_path(cr);
        shaded(cr, i % 2 ? c : darker(c, 0.12), w);
        blob(cr, lx + 1, -4, 8, 4, darker(c, 0.3), w * 0.7);
    }
    // The body with its hump, a tufted tail.
    cairo_move_to(cr, -46, -56);
    cairo_curve_to(cr, -50, -76, -30, -82, -22, -86);
    cairo_curve_to(cr, -12, -118, 14, -118, 20, -86);
    cairo_curve_to(cr, 30, -82, 40, -74, 38, -56);
    cairo_curve_to(cr, 30, -46, -36, -44, -46, -56);
    cairo_close_path(cr);
    shaded(cr, c, w);
    line(cr, -46, -66, -54, -40, darker(c, 0.3), w * 1.2);
    blob(cr, -55, -38, 3, 5, darker(c, 0.45), 0);
    // The neck curving down and up again to the head.
    cairo_move_to(cr, 30, -80);
    cairo_curve_to(cr, 50, -76, 52, -96, 58, -116);
    cairo_line_to(cr, 72, -114);
    cairo_curve_to(cr, 66, -92, 62, -62, 36, -58);
    cairo_close_path(cr);
    shaded(cr, c, w);
    cairo_move_to(cr, 54, -118);
    cairo_curve_to(cr, 56, -132, 74, -132, 82, -124);
    cairo_curve_to(cr, 90, -118, 90, -108, 82, -106);
    cairo_curve_to(cr, 74, -104, 60, -108, 54, -118);
    cairo_close_path(cr);
    shaded(cr, c, w);
    blob(cr, 60, -128, 4, 6, darker(c, 0.15), w * 0.6);
    eye(cr, 68, -121, 2.6);
    blob(cr, 86, -114, 1.6, 1.2, ink, 0);
    line(cr, 80, -108, 86, -109, ink, w * 0.6);
    // A striped blanket over the hump.
    cairo_move_to(cr, -22, -86);
    // Follows the hump a little lower: with its control points at -112 the curve peaks at about
    // -105.5, while the hump, with -118, reaches -110. The top of the hump therefore shows above
    // the blanket. If the hump changes, this curve should change with it.
    cairo_curve_to(cr, -12, -112, 14, -112, 20, -86);
    cairo_line_to(cr, 22, -70);
    cairo_line_to(cr, -24, -70);
    cairo_close_path(cr);
    shaded(cr, 0xe8302a, w * 0.8);
    line(cr, -23, -76, 21, -76, 0xffd040, w * 0.9);
    for (int i = 0; i < 5; i++) blob(cr, -20 + i * 10, -69, 2.5, 3.5, 0xffd040, 0);
    leave(cr);
}

void seal(cairo_t *cr, double x, double y, double s, bool flip)
{
    double w = enter(cr, x, y, s, flip);
    const uint32_t c = 0x8a9aaa;
    cairo_move_to(cr, -50, -4);
    cairo_curve_to(cr, -30, -20, 0, -30, 10, -50);
    cairo_curve_to(cr, 20, -70, 44, -66, 44, -46);
    cairo_curve_to(cr, 44, -20, 30, 0, -50, 0);
    cairo_close_path(cr);
    shaded(cr, c, w);
    poly(cr, {-50, -4, -64, -14, -62, 4});
    flat(cr, darker(c, 0.1), w);
    // The front flipper goes over the finished body, while the eyes, nose and the ball above it
    // follow.
    blob(cr, 14, -8, 12, 5, darker(c, 0.1), w);
    eye(cr, 26, -54, 2.6);
    eye(cr, 38, -54, 2.6);
    blob(cr, 34, -46, 4, 3, ink, 0);
    ball(cr, 34, -80, 12, 0xff4050, 0xffffff);
    leave(cr);
}

void alien(cairo_t *cr, double x, double y, double s, uint32_t c)
{
    double w = enter(cr, x, y, s);
    blob(cr, -10, -4, 8, 5, darker(c, 0.2), w);
    blob(cr, 10, -4, 8, 5, darker(c, 0.2), w);
    blob(cr, 0, -26, 18, 24, c, w);
    // The feelers start at -60, inside the head, and the head drawn after them hides their lower
    // ends.
    line(cr, -10, -60, -18, -80, ink, w);
    line(cr, 10, -60, 18, -80, ink, w);
    blob(cr, -18, -82, 5, 5, 0xffe040, w * 0.6);
    blob(cr, 18, -82, 5, 5, 0xffe040, w * 0.6);
    blob(cr, 0, -56, 20, 16, c, w);
    // A single eye in the middle of the face, with the pupil slightly off centre as big_eye()
    // places it.
    big_eye(cr, 0, -58, 8, w);
    smile(cr, 0, -52, 6, w * 0.7);
    leave(cr);
}

// The origin is the middle of the brim and the cone is only 30 units tall, so (x, y) should be the
// spot on a head where the hat sits, with s chosen to suit that head.
void party_hat(cairo_t *cr, double x, double y, double s, uint32_t a, uint32_t b)
{
    double w = enter(cr, x, y, s);
    poly(cr, {-12, 0, 12, 0, 0, -30});
    shaded(cr, a, w);
    line(cr, -6, -14, 6, -18, b, w * 1.5);
    blob(cr, 0, -31, 4, 4, b, w * 0.6);
    leave(cr);
}

} // namespace bajki
