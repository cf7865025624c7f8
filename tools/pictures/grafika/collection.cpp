// A naturalist's glazed case of butterflies and beetles, each pinned over its
// handwritten label on linen, in a walnut frame.
#include "grafika.h"
#include <cmath>

namespace grafika {
namespace {

// Order matters here. The values index looks, specimen sends stag_beetle and whatever follows it
// to beetle, and kinds is both the table's length and the modulus that deals kinds out over the
// grid. A new butterfly therefore goes before stag_beetle, with its row in looks at the same
// position.
enum wing_kind {
    monarch, morpho, swallowtail, peacock, brimstone, red_admiral, cabbage_white, common_blue, birdwing,
    tortoiseshell, orange_tip, luna_moth, ulysses, clouded_yellow, stag_beetle, jewel_beetle, kinds
};

// The right forewing or hindwing of a butterfly spanning `span`, from the body
// at the origin (nothing drawn).
void path_forewing(cairo_t *cr, double span, double tip)
{
    // Wing coordinates are shares of s, half the span, with y running downwards, so negative y is
    // towards the head. A tip of 0.2 lifts the apex from -0.62 s to -0.82 s. The left wing comes
    // from the same outline when the caller scales x by -1.
    double s = span / 2;
    cairo_move_to(cr, 1, -2);
    cairo_curve_to(cr, s * 0.3, -s * 0.55, s * 0.7, -s * (0.7 + tip), s * 0.98, -s * (0.62 + tip));
    cairo_curve_to(cr, s * 0.92, -s * 0.3, s * 0.8, -s * 0.02, s * 0.62, s * 0.05);
    cairo_curve_to(cr, s * 0.4, s * 0.08, s * 0.15, s * 0.04, 1, 2);
    cairo_close_path(cr);
}

void path_hindwing(cairo_t *cr, double span, bool tail)
{
    double s = span / 2;
    cairo_move_to(cr, 1, 0);
    cairo_curve_to(cr, s * 0.35, -s * 0.05, s * 0.72, s * 0.02, s * 0.7, s * 0.3);
    // Both branches start at (0.7 s, 0.3 s) and end at (1, 0.3 s), so they are interchangeable.
    // The tailed one dips to 0.92 s below the body's origin before turning back up.
    if (tail) {
        cairo_curve_to(cr, s * 0.66, s * 0.45, s * 0.5, s * 0.52, s * 0.42, s * 0.56);
        cairo_curve_to(cr, s * 0.44, s * 0.75, s * 0.4, s * 0.9, s * 0.32, s * 0.92);
        cairo_curve_to(cr, s * 0.28, s * 0.8, s * 0.3, s * 0.65, s * 0.26, s * 0.58);
        cairo_curve_to(cr, s * 0.15, s * 0.6, s * 0.05, s * 0.45, 1, s * 0.3);
    } else {
        cairo_curve_to(cr, s * 0.68, s * 0.55, s * 0.4, s * 0.7, s * 0.2, s * 0.62);
        cairo_curve_to(cr, s * 0.08, s * 0.55, s * 0.02, s * 0.4, 1, s * 0.3);
    }
    cairo_close_path(cr);
}

// Veins fanning out from the wing root, in `ink`.
void veins(cairo_t *cr, double s, double from, double to, int count, uint32_t ink, double width)
{
    for (int k = 0; k < count; k++) {
        // Angles are spread evenly with both ends included: from -1.0 to 0.1 with a count of 6
        // gives steps of 0.22. The division by count - 1 means that count must be at least 2.
        double a = from + (to - from) * k / (count - 1);
        cairo_move_to(cr, 2, 0);
        // The end point lies 1.1 s from the root, past the wing's edge, so callers rely on the
        // wing's clip to trim the veins to its outline.
        cairo_curve_to(cr, s * 0.3 * std::cos(a), s * 0.3 * std::sin(a) + 2, s * 0.7 * std::cos(a), s * 0.7 * std::sin(a),
                       s * 1.1 * std::cos(a), s * 1.1 * std::sin(a));
    }
    stroke_hex(cr, ink, width);
}

// The markings of one wing, drawn inside its clip; s is half the span.
void fore_markings(cairo_t *cr, wing_kind k, double s)
{
    // Markings go on after the ground colour, the edge shading and the general veins, so whatever
    // is drawn here covers those. A kind with no case keeps the plain wing.
    switch (k) {
    case monarch:
        veins(cr, s, -1.0, 0.1, 6, 0x1a1008, s * 0.035);
        break;
    case morpho:
        // The paint has no shape of its own and floods the current clip. Called without a wing
        // clip, it would cover the whole picture.
        set_radial(cr, s * 0.2, -s * 0.1, 0, s * 0.2, -s * 0.1, s * 0.9, {{0, 0x8ae0ff}, {0.6, 0x2a8ae8}, {1, 0x1a3a9a}});
        cairo_paint(cr);
        break;
    case swallowtail:
        for (int b = 0; b < 4; b++) {
            cairo_move_to(cr, s * (0.1 + b * 0.2), -s * (0.7 - b * 0.05));
            cairo_line_to(cr, s * (0.05 + b * 0.17), s * 0.1);
            // The four bars alternate between widths of 0.1 s and 0.05 s, starting with a wide one
            // nearest the body.
            stroke_hex(cr, 0x1a1a1a, s * (b % 2 ? 0.05 : 0.1));
        }
        break;
    case peacock:
        // The eyespot is built from the largest disc to the smallest, so the order of these calls
        // decides which rings stay visible.
        fill_disc(cr, s * 0.68, -s * 0.52, s * 0.22, 0x1a1a2a);
        fill_disc(cr, s * 0.66, -s * 0.52, s * 0.16, 0x4a7ad8);
        fill_disc(cr, s * 0.6, -s * 0.56, s * 0.08, 0xf0e8a0);
        fill_disc(cr, s * 0.35, -s * 0.45, s * 0.06, 0x1a1a1a);
        break;
    case brimstone:
        fill_disc(cr, s * 0.5, -s * 0.25, s * 0.05, 0xe8802a);
        break;
    case red_admiral:
        cairo_move_to(cr, s * 0.25, -s * 0.7);
        cairo_curve_to(cr, s * 0.5, -s * 0.4, s * 0.55, -s * 0.1, s * 0.45, s * 0.1);
        stroke_hex(cr, 0xe8402a, s * 0.16);
        for (int d = 0; d < 4; d++)
            fill_disc(cr, s * (0.7 + d * 0.06), -s * (0.72 - d * 0.08), s * 0.045, 0xf8f8f8);
        break;
    case cabbage_white:
        veins(cr, s, -1.0, 0.1, 6, 0xc8c8b8, s * 0.02);
        fill_disc(cr, s * 0.55, -s * 0.3, s * 0.06, 0x2a2a2a);
        fill_disc(cr, s * 0.45, -s * 0.12, s * 0.05, 0x2a2a2a);
        break;
    case common_blue:
        set_radial(cr, 0, 0, 0, 0, 0, s, {{0, 0x8a9ae8}, {1, 0x6a7ad8}});
        cairo_paint(cr);
        break;
    case birdwing:
        cairo_move_to(cr, s * 0.05, -s * 0.2);
        cairo_curve_to(cr, s * 0.35, -s * 0.55, s * 0.7, -s * 0.7, s * 0.9, -s * 0.68);
        stroke_hex(cr, 0x2ad87a, s * 0.16);
        break;
    case tortoiseshell:
        for (int b = 0; b < 3; b++)
            fill_disc(cr, s * (0.25 + b * 0.2), -s * (0.55 - b * 0.05), s * 0.09, 0x1a1a1a);
        fill_disc(cr, s * 0.85, -s * 0.6, s * 0.08, 0xf8e8b0);
        break;
    case orange_tip:
        // The first stop equals this kind's fore colour in looks, so the orange grows out of the
        // ground instead of starting at a hard edge halfway along the wing.
        set_linear(cr, s * 0.5, 0, s, 0, {{0, 0xf8f4ec}, {0.2, 0xf8802a}, {1, 0xe85a1a}});
        // The rectangle is deliberately larger than the wing, from -2 s to s in height, and the
        // clip cuts it to shape.
        cairo_rectangle(cr, s * 0.5, -s * 2, s, s * 3);
        cairo_fill(cr);
        // The patch has just hidden the general veins on the outer half, so they are drawn again
        // on top of it.
        veins(cr, s, -1.0, 0.1, 6, 0xb8b8a0, s * 0.02);
        fill_disc(cr, s * 0.45, -s * 0.3, s * 0.04, 0x2a2a2a);
        break;
    case luna_moth:
        cairo_move_to(cr, 2, -2);
        cairo_line_to(cr, s * 0.9, -s * 0.75);
        stroke_hex(cr, 0xa84a6a, s * 0.05);
        fill_disc(cr, s * 0.45, -s * 0.3, s * 0.07, 0xd8a040);
        break;
    case ulysses:
        set_radial(cr, s * 0.1, 0, 0, s * 0.1, 0, s * 0.75, {{0, 0x3ae0ff}, {0.5, 0x1a8ae8}, {1, 0x1a1a2a}});
        cairo_paint(cr);
        break;
    case clouded_yellow:
        fill_disc(cr, s * 0.45, -s * 0.3, s * 0.06, 0x2a1a1a);
        break;
    default:
        break;
    }
}

void hind_markings(cairo_t *cr, wing_kind k, double s)
{
    switch (k) {
    case monarch:
        // Hindwing veins fan from 0.1 to 1.5 radians, which with y downwards is from nearly level
        // to almost straight down. The forewing's fan ends at 0.1, where this one begins.
        veins(cr, s, 0.1, 1.5, 5, 0x1a1008, s * 0.035);
        break;
    case morpho:
        set_radial(cr, s * 0.2, s * 0.2, 0, s * 0.2, s * 0.2, s * 0.7, {{0, 0x7ad8ff}, {0.6, 0x2a7ae0}, {1, 0x1a3a9a}});
        cairo_paint(cr);
        break;
    case swallowtail:
        cairo_move_to(cr, s * 0.1, 0);
        cairo_line_to(cr, s * 0.3, s * 0.6);
        stroke_hex(cr, 0x1a1a1a, s * 0.1);
        // The four spots step inwards and down together, from (0.62 s, 0.3 s) to (0.32 s, 0.54 s),
        // following the wing's lower outer edge.
        for (int d = 0; d < 4; d++)
            fill_disc(cr, s * (0.62 - d * 0.1), s * (0.3 + d * 0.08), s * 0.045, 0x4a7ad8);
        fill_disc(cr, s * 0.22, s * 0.52, s * 0.07, 0xe8402a);
        break;
    case peacock:
        fill_disc(cr, s * 0.45, s * 0.32, s * 0.17, 0x1a1a1a);
        fill_disc(cr, s * 0.45, s * 0.32, s * 0.11, 0x5a8ad8);
        fill_disc(cr, s * 0.42, s * 0.3, s * 0.04, 0xf0f0f0);
        break;
    case brimstone:
        fill_disc(cr, s * 0.4, s * 0.25, s * 0.05, 0xe8802a);
        break;
    case red_admiral:
        // Positive angles turn towards positive y in cairo, so this arc about the body sweeps
        // through the lower quarter, where the hindwing lies.
        cairo_arc(cr, 0, 0, s * 0.6, 0.1, 1.4);
        stroke_hex(cr, 0xe8402a, s * 0.1);
        break;
    case tortoiseshell:
        fill_disc(cr, s * 0.1, s * 0.1, s * 0.3, 0x3a2a1a);
        break;
    case birdwing:
        set_radial(cr, s * 0.35, s * 0.25, 0, s * 0.35, s * 0.25, s * 0.5, {{0, 0x8af0a0}, {0.8, 0x2ac86a}, {1, 0x1a1a1a}});
        cairo_paint(cr);
        for (int d = 0; d < 3; d++)
            fill_disc(cr, s * (0.35 + d * 0.1), s * (0.2 + d * 0.08), s * 0.05, 0x1a1a1a);
        break;
    case luna_moth:
        fill_disc(cr, s * 0.38, s * 0.3, s * 0.08, 0xd8a040);
        fill_disc(cr, s * 0.38, s * 0.3, s * 0.04, 0x5a2a3a);
        break;
    case ulysses:
        set_radial(cr, s * 0.1, s * 0.1, 0, s * 0.1, s * 0.1, s * 0.55, {{0, 0x3ae0ff}, {0.5, 0x1a8ae8}, {1, 0x1a1a2a}});
        cairo_paint(cr);
        break;
    case clouded_yellow:
        fill_disc(cr, s * 0.35, s * 0.25, s * 0.06, 0xe8802a);
        break;
    default:
        break;
    }
}

// What differs between butterflies but not the drawing steps: specimen reads these fields, while
// the markings are chosen by kind in the two switches.
struct wing_look {
    uint32_t fore, hind, margin; // ground colours and the dark border
    double border;               // the border's width, a share of half the span
    double tip;                  // how far the forewing's tip reaches up
    bool tail;
};

// Rows are matched to wing_kind by position alone. The two empty rows at the end stand for the
// beetles and are not read, because specimen hands those kinds to beetle before it looks anything
// up.
const wing_look looks[kinds] = {
    {0xf0881a, 0xe87a1a, 0x1a1008, 0.12, 0.1, false}, // monarch
    {0x2a8ae8, 0x2a7ae0, 0x141420, 0.14, 0.05, false}, // morpho
    {0xf8e89a, 0xf0e090, 0x1a1a1a, 0.12, 0.1, true},  // swallowtail
    {0xb83a24, 0xa8341e, 0x3a2418, 0.06, 0.05, false}, // peacock
    {0xe8e860, 0xe0e070, 0xb8b040, 0.0, 0.2, false},  // brimstone
    {0x1a1a1a, 0x2a241e, 0xe8402a, 0.03, 0.08, false}, // red admiral
    {0xf8f6ee, 0xf4f2e4, 0x2a2a2a, 0.0, 0.05, false}, // cabbage white
    {0x7a8ae0, 0x7a8ae0, 0xf8f8f8, 0.06, 0.0, false}, // common blue
    {0x1a1a1a, 0x2ac86a, 0x141414, 0.03, 0.15, false}, // birdwing
    {0xe8701a, 0xe06a1a, 0x2a1a14, 0.1, 0.05, false}, // tortoiseshell
    {0xf8f4ec, 0xf0ece0, 0xb8b8a8, 0.0, 0.05, false}, // orange tip
    {0xb8e8a0, 0xa8e090, 0x8ab070, 0.03, 0.1, true},  // luna moth
    {0x1a1a2a, 0x1a1a2a, 0x1a1a2a, 0.0, 0.05, true},  // ulysses
    {0xf8c020, 0xf0b818, 0x2a2018, 0.12, 0.05, false}, // clouded yellow
    {}, {},
};

// A beetle pinned through its wing case: stag or jewel, `len` long.
void beetle(cairo_t *cr, double x, double y, double len, wing_kind k)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    uint32_t shell = k == stag_beetle ? 0x4a2a1a : 0x1a9a6a;
    // Legs are laid down first, starting at 0.15 len from the middle. That is inside the wing case
    // drawn later, which hides their inner ends.
    for (int side = -1; side <= 1; side += 2)
        for (int l = 0; l < 3; l++) {
            cairo_move_to(cr, side * len * 0.15, -len * 0.1 + l * len * 0.15);
            cairo_line_to(cr, side * len * 0.4, -len * 0.2 + l * len * 0.25);
            cairo_line_to(cr, side * len * 0.45, l * len * 0.3);
            stroke_hex(cr, 0x1a1008, 1.6);
        }
    // The jaws also come before the thorax, which covers their roots. They reach 0.75 len above
    // the pinned point, so a stag beetle stands much taller above its centre than below it.
    if (k == stag_beetle)
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * len * 0.08, -len * 0.35);
            cairo_curve_to(cr, side * len * 0.3, -len * 0.5, side * len * 0.25, -len * 0.7, side * len * 0.05, -len * 0.75);
            stroke_hex(cr, 0x6a3a1a, len * 0.06);
        }
    path_ellipse(cr, 0, -len * 0.3, len * 0.14, len * 0.1);
    fill_outlined(cr, scale_hex(shell, 0.8), 0x100804, 1);
    path_ellipse(cr, 0, len * 0.08, len * 0.2, len * 0.3);
    // The gradient starts from a point up and to the left of the shell's middle, in keeping with
    // the window light that butterfly_case paints from the upper left.
    set_radial(cr, -len * 0.08, -len * 0.05, 0, 0, len * 0.08, len * 0.3, {{0, shell, 1.8}, {1, shell, 0.7}});
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0x100804, 1);
    // The seam between the wing cases ends at 0.38 len, exactly the bottom of the ellipse: its
    // centre at 0.08 plus its radius of 0.3.
    cairo_move_to(cr, 0, -len * 0.2);
    cairo_line_to(cr, 0, len * 0.38);
    stroke_hex(cr, 0x100804, 1);
    if (k == jewel_beetle)
        for (int s = -1; s <= 1; s += 2)
            for (int d = 0; d < 3; d++)
                fill_disc(cr, s * len * 0.09, len * (-0.05 + d * 0.12), len * 0.03, 0xe8c040);
    cairo_restore(cr);
}

// A butterfly spread and pinned with its body on (x, y).
void specimen(cairo_t *cr, double x, double y, double span, wing_kind k)
{
    // This test must stay ahead of the looks lookup. For a beetle, span is passed on as the body's
    // length.
    if (k >= stag_beetle) {
        beetle(cr, x, y, span, k);
        return;
    }
    const wing_look &w = looks[k];
    double s = span / 2;
    // The faint shadow the specimen casts on the linen.
    cairo_save(cr);
    cairo_translate(cr, x + 4, y + 5);
    // Side -1 mirrors x, so the left half is drawn with the same right-hand outlines as the right
    // half.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        // Both wings go into one path and are filled together. Two separate translucent fills
        // would leave a darker patch where fore and hind overlap.
        path_forewing(cr, span, w.tip);
        path_hindwing(cr, span, w.tail);
        fill_hex(cr, 0x3a2a1a, 0.18);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        // The hindwing is drawn first so that the forewing lies over its upper edge.
        for (int wing = 1; wing >= 0; wing--) {
            // A cairo clip can be narrowed but not widened, so each wing needs its own save and
            // restore. Without them the forewing would be cut to the part it shares with the
            // hindwing.
            cairo_save(cr);
            if (wing)
                path_hindwing(cr, span, w.tail);
            else
                path_forewing(cr, span, w.tip);
            fill_and_clip(cr, wing ? w.hind : w.fore);
            // Shade deepening towards the wing's edge, and its veins.
            set_radial_rgba(cr, 0, 0, s * 0.2, 0, 0, s * 1.05, {{0, 0, 0, 0, 0}, {1, 0.1, 0.05, 0, 0.22}});
            cairo_paint(cr);
            if (wing)
                veins(cr, s, 0.1, 1.5, 5, scale_hex(w.hind, 0.6), s * 0.018);
            else
                veins(cr, s, -1.1, 0.1, 6, scale_hex(w.fore, 0.6), s * 0.018);
            if (wing)
                hind_markings(cr, k, s);
            else
                fore_markings(cr, k, s);
            // The dark border round the outer edge, with pale spots in it.
            if (w.border > 0) {
                // The outline has to be traced afresh, since the veins and markings have used the
                // current path in the meantime.
                if (wing)
                    path_hindwing(cr, span, w.tail);
                else
                    path_forewing(cr, span, w.tip);
                // The stroke is centred on the outline and the clip removes its outer half, hence
                // the doubling. For a monarch of span 112, s is 56 and the line is 13.44 wide, of
                // which 6.72 shows, the 0.12 share asked for in looks.
                stroke_hex(cr, w.margin, s * w.border * 2);
                if (k == monarch || k == tortoiseshell || k == swallowtail)
                    for (int d = 0; d < 5; d++) {
                        // Five spots follow an arc about the body, from 0.2 to 1.32 radians on the
                        // hindwing and from -1.2 to -0.32 on the forewing. The factor on y below
                        // flattens the arc, and the clip trims spots that cross the edge.
                        double a = wing ? 0.2 + d * 0.28 : -1.2 + d * 0.22, rr = wing ? s * 0.62 : s * 0.92;
                        fill_disc(cr, rr * std::cos(a), rr * std::sin(a) * (wing ? 0.9 : 0.8), s * 0.035,
                            k == tortoiseshell ? 0x4a8ad8 : k == swallowtail ? 0xf8e89a : 0xf8f8f0);
                    }
            }
            // Light on the scales near the body.
            set_radial_rgba(cr, s * 0.2, 0, 0, s * 0.2, 0, s, {{0, 1, 1, 1, 0.3}, {1, 1, 1, 1, 0}});
            cairo_paint(cr);
            cairo_restore(cr);
            // Traced once more after the restore, because inside the clip half of this thin
            // outline would be lost.
            if (wing)
                path_hindwing(cr, span, w.tail);
            else
                path_forewing(cr, span, w.tip);
            stroke_hex(cr, 0x1a1008, 0.8);
        }
        // Antennae with their clubs.
        cairo_move_to(cr, 1, -s * 0.2);
        cairo_curve_to(cr, s * 0.08, -s * 0.4, s * 0.15, -s * 0.5, s * 0.2, -s * 0.58);
        stroke_hex(cr, 0x1a1008, 1);
        fill_disc(cr, s * 0.2, -s * 0.58, 1.8, 0x1a1008);
        cairo_restore(cr);
    }
    // The body and head come after both sides, so they cover the wing roots and the join down the
    // middle.
    path_ellipse(cr, 0, s * 0.05, s * 0.06, s * 0.32);
    fill_outlined(cr, k == luna_moth ? 0xe8f0d8 : 0x3a2a1a, 0x100804, 1);
    cairo_arc(cr, 0, -s * 0.26, s * 0.07, 0, 2 * M_PI);
    fill_hex(cr, 0x2a1a10);
    cairo_restore(cr);
}

} // namespace

// Painted strictly from back to front: linen, small insects, specimens, magnifier, reflections,
// frame, plate. The random draws follow the same order, so an added or removed draw changes the
// placing, colours or spans of whatever comes after it.
void butterfly_case(cairo_t *cr, pic_rng &r)
{
    // The linen backing, its weave, and the walnut frame round it.
    set_hex(cr, 0xede2c8);
    cairo_paint(cr);
    for (int y = 0; y < picture_height; y += 3) {
        // The half-unit offset centres each 0.6-wide thread within a single row of pixels at unit
        // scale; on whole coordinates it would smear over two.
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, picture_width, y + 0.5);
    }
    stroke_hex(cr, 0xc8b898, 0.6, 0.5);
    for (int x = 0; x < picture_width; x += 3) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, picture_height);
    }
    stroke_hex(cr, 0xfaf4e4, 0.6, 0.4);
    // Light from a window on the upper left, the far corner in shade.
    set_linear_rgba(cr, 0, 0, 800, 600, {{0, 1, 0.98, 0.9, 0.35}, {0.5, 0, 0, 0, 0}, {1, 0.2, 0.1, 0, 0.3}});
    cairo_paint(cr);
    // Small moths, bees and ladybirds pinned in the gaps between the rows.
    for (int row = 0; row < 7; row++)
        for (int col = 0; col < 16; col++) {
            // Rows of small insects fall at 4, 103, 202 and so on, about midway between specimen
            // rows at 54, 153 and 252. Being drawn first, they pass underneath any wing that
            // reaches them.
            double gx = col * 57 + (row % 2 ? 8 : -8) + rng_real(r, -6, 6), gy = 4 + row * 99 + rng_real(r, -4, 4);
            // Steps of 3 along a row and 7 down a column, taken modulo 5, put a different insect
            // beside and below each one. Row 0 begins 0, 3, 1, 4, 2 and then repeats.
            switch ((row * 7 + col * 3) % 5) {
            case 0: // a ladybird
                cairo_arc(cr, gx, gy, 9, 0, 2 * M_PI);
                fill_outlined(cr, 0xd8281a, 0x1a0a04, 1);
                cairo_arc(cr, gx, gy - 8, 5, 0, 2 * M_PI);
                fill_hex(cr, 0x1a1a1a);
                // The parity of d picks the left or right side and d / 2 the height, giving three
                // pairs of spots at gy - 3, gy + 1 and gy + 5.
                for (int d = 0; d < 6; d++)
                    fill_disc(cr, gx + (d % 2 ? 4 : -4), gy - 3 + (d / 2) * 4, 1.8, 0x1a1a1a);
                break;
            case 1: // a bumblebee
                path_ellipse(cr, gx, gy, 7, 11);
                fill_outlined(cr, 0xf0c020, 0x1a1008, 1);
                cairo_rectangle(cr, gx - 7, gy - 2, 14, 4);
                fill_hex(cr, 0x1a1008);
                for (int side = -1; side <= 1; side += 2) {
                    path_ellipse_turned(cr, gx + side * 9, gy - 5, 8, 4, side * 0.4);
                    fill_outlined(cr, 0xe8f0f8, 0x5a6a7a, 0.8);
                }
                break;
            // The braces are required: c is initialised inside this case, and C++ does not allow a
            // jump to a later label past that initialisation in the same scope.
            case 2: { // a small moth, brown and grey
                uint32_t c = mix_hex(0x9a7a5a, 0x8a8a8a, rng_real(r, 0, 1));
                for (int side = -1; side <= 1; side += 2) {
                    cairo_move_to(cr, gx, gy - 6);
                    cairo_line_to(cr, gx + side * 18, gy + 2);
                    cairo_line_to(cr, gx + side * 10, gy + 8);
                    cairo_close_path(cr);
                    fill_outlined(cr, side > 0 ? c : scale_hex(c, 0.92), 0x3a2a1a, 0.8);
                    fill_disc(cr, gx + side * 9, gy, 2, 0x3a2a1a);
                }
                break;
            }
            case 3: // a shield bug, legs and all
                // Each pair of legs is one line straight across, and the body painted over the
                // middle leaves just the ends showing.
                for (int l = 0; l < 3; l++) {
                    cairo_move_to(cr, gx - 12, gy - 6 + l * 6);
                    cairo_line_to(cr, gx + 12, gy - 6 + l * 6);
                }
                stroke_hex(cr, 0x1a2a0a, 1);
                cairo_move_to(cr, gx - 9, gy - 6);
                cairo_curve_to(cr, gx - 9, gy + 4, gx - 3, gy + 10, gx, gy + 11);
                cairo_curve_to(cr, gx + 3, gy + 10, gx + 9, gy + 4, gx + 9, gy - 6);
                cairo_close_path(cr);
                fill_outlined(cr, 0x4a8a2a, 0x1a2a0a, 1);
                cairo_arc(cr, gx, gy - 8, 3.5, 0, 2 * M_PI);
                fill_hex(cr, 0x2a4a1a);
                break;
            default: // a dragonfly laid across the gap
                path_ellipse(cr, gx, gy, 22, 2.2);
                fill_hex(cr, 0x2a6ab8);
                for (int side = -1; side <= 1; side += 2)
                    for (int w = 0; w < 2; w++) {
                        path_ellipse_turned(cr, gx - 12 + w * 7, gy + side * 9, 3, 10, side * 0.3);
                        fill_outlined(cr, 0xe0f0f8, 0x6a8aa8, 0.6);
                    }
                fill_disc(cr, gx - 22, gy, 3, 0x2a4a8a);
                break;
            }
        }
    // Six rows of seven, set close as the Victorians liked them, no two
    // neighbours of one kind.
    for (int row = 0; row < 6; row++)
        for (int col = 0; col < 7; col++) {
            // Moving right adds 5, moving down adds 3 or 10, modulo 16, so neighbours always
            // differ. Row 0 runs 0, 5, 10, 15, 4, 9, 14, from monarch to stag beetle. Recheck
            // these steps whenever kinds changes.
            wing_kind k = (wing_kind)((row * 3 + col * 5 + (row / 2) * 7) % kinds);
            double cx = 57 + col * 114 + (row % 2 ? 8 : -8), cy = 54 + row * 99;
            // Columns are 114 apart, so the widest specimens overlap their neighbours slightly and
            // the later one lies on top. The fixed spans take nothing from the random stream.
            double span = k == birdwing || k == morpho || k == ulysses ? 124 : k == common_blue ? 104 : rng_real(r, 106, 118);
            specimen(cr, cx, cy, span, k);
            // The pin's coloured head on the body.
            fill_disc(cr, cx, cy - 2, 3, row % 2 ? 0xd83a2a : 0x1a1a1a);
            fill_disc(cr, cx - 1, cy - 3, 1, 0xffffff);
        }
    // A magnifying glass left lying on the case's glass, over a corner.
    cairo_save(cr);
    cairo_translate(cr, 712, 520);
    // The negative angle turns anticlockwise on screen, swinging the handle, drawn straight down,
    // towards the lower right.
    cairo_rotate(cr, -0.6);
    path_rounded_rect(cr, -8, 40, 16, 70, 6);
    fill_outlined(cr, 0x6a3a1a, 0x2a1408, 1.5);
    // The rim is 7 wide at radius 44, so it covers the band from 40.5 to 47.5 and hides where the
    // handle, starting at 40, meets it.
    cairo_arc(cr, 0, 0, 44, 0, 2 * M_PI);
    set_hex(cr, 0xd8e8f0, 0.25);
    // The path is preserved so that the same circle serves for the tinted glass and then the rim.
    cairo_fill_preserve(cr);
    stroke_hex(cr, 0xb89a4a, 7);
    cairo_arc(cr, -14, -14, 18, M_PI, 1.5 * M_PI);
    stroke_hex(cr, 0xffffff, 3, 0.7);
    cairo_restore(cr);
    // Reflections of a window across the glass, and the frame.
    for (int k = 0; k < 3; k++) {
        double x0 = 120 + k * 260;
        // Each band is 60 wide and slides 200 to the left on its way down. The first, with x0 at
        // 120, leaves the picture before reaching the bottom.
        double pts[] = {x0, 0, x0 + 60, 0, x0 - 140, 600, x0 - 200, 600};
        path_polygon(cr, pts, 4);
        fill_hex(cr, 0xffffff, 0.08);
    }
    cairo_rectangle(cr, 0, 0, picture_width, picture_height);
    cairo_rectangle(cr, 8, 8, picture_width - 16, picture_height - 16);
    // With two nested rectangles the even-odd rule leaves the inner one empty, giving a frame 8
    // wide. Both run the same way round, so the winding rule would fill the whole picture.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_linear(cr, 0, 0, 800, 600, {{0, 0x6a3a1e}, {0.5, 0x4a2814}, {1, 0x5a321a}});
    cairo_fill(cr);
    // The fill rule is part of the cairo state and no save surrounds it here, so it is put back by
    // hand for the plate and for the caller's later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The brass plate on the frame.
    path_rounded_rect(cr, 350, 590, 100, 9, 2);
    set_linear(cr, 0, 590, 0, 599, {{0, 0xf0d070}, {1, 0xa8802a}});
    cairo_fill(cr);
}

} // namespace grafika
