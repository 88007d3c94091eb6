// The pet drawing: the pose record, the pet itself with its species features
// and clothes, its sizes for placing things around it, the clothing colours
// and icons, and the small pictures of egg, ghost, grave, trumpet and gender.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/look.h"

#include "gfx/canvas.h"

namespace gfx {

// The eye expression of the pet.
enum class Mood : int {
    Neutral = 0,
    Happy = 1,
    Sad = 2,
    Asleep = 3,
    Sick = 4,
    Chatter = 5,
    Wary = 6,
    Love = 7,
    Grubby = 8,
};

// Everything one frame of the pet drawing needs. Callers fill it every frame;
// walkPhase and trumpet are -1 when they do not apply.
struct TuftletPose {
    int stage = 0;            // core::Stage 1..5; other values: adult size, no legs or arms
    int form = 0;             // adult form: 0 plain, 1 splendid, 2 scruffy
    int mood = 0;             // gfx::Mood 0..8
    double clock = 0;         // animation seconds: blinking, breathing, twitches
    bool facingLeft = false;
    uint32_t fur = 0;         // fur colour override, 0 = none
    double turn = 0;          // 0..1: how far the face turns toward the facing side
    double hop = 0;           // lift: lround(9 * hop) pixels
    double walkPhase = -1;    // walk cycle in radians; negative = standing
    double squash = 0;        // positive flattens and widens by 2 px per 1, negative stretches
    double sway = 0;          // sideways sway of the figure: lround(9 * sway) pixels
    bool dirty = false;       // mud spots
    bool heavy = false;       // body 2 px wider
    bool noLegs = false;      // no legs or feet (seated, mounted, deep basket)
    bool noShadow = false;
    int species = 0;          // core::Species 0..4
    int colour = 0;           // colour variant 0..4
    int pattern = 0;          // carried, not drawn
    int variant = 0;          // eye colour: 1 blue, 2 green, else dark
    int gender = 0;           // -1 unknown, 0 male, 1 female (eyelashes)
    uint32_t bits = 0;        // the 32 variation bits of core::Look::vary
    const std::string* clothes = nullptr;  // seven worn ids in core::Slot order, or none
    double trumpet = -1;      // play value 0..1 of a trumpet at the mouth; negative = none
};

// Copies species, colour, pattern, eye colour, gender and variation bits of a
// look into the pose.
void setLook(TuftletPose& pose, const core::Look& look);

// Draws the pet standing on (x, y): x its centre, y the row just below its feet.
void drawTuftlet(Canvas& canvas, int x, int y, const TuftletPose& pose);

// Drawn width and full height (body and visible ears) of a standing pet.
void tuftletSize(int stage, int* w, int* h, uint32_t bits);
// How far above the ground line the top of the body lies, ears excluded.
int tuftletBodyTop(int stage, uint32_t bits);
// The fur colour the drawing uses for this pose.
uint32_t tuftletFur(const TuftletPose& pose);
// Ear length and width of a stage, without variation.
void earSize(int stage, int* len, int* width);

// Main, dark and accent colour of a clothing id, wool suffix included.
struct ClothColors {
    uint32_t main;
    uint32_t dark;
    uint32_t accent;
};
ClothColors clothColors(std::string_view id);

// A small picture (at most 16 x 14) of a clothing item centred on (cx, cy);
// nothing for an id the catalogue does not know.
void drawClothIcon(Canvas& canvas, const std::string& id, int cx, int cy);

// The spotted egg standing on (x, y); hatch 0 at rest, towards 1 when hatching.
void drawEgg(Canvas& canvas, int x, int y, double t, double hatch);
// The translucent ghost of a dead pet around (x, y).
void drawGhost(Canvas& canvas, int x, int y, double t);
// A gravestone standing on (x, y).
void drawGrave(Canvas& canvas, int x, int y);
// A small trumpet with its mouthpiece at (x, y), pointing dir (+1 right, -1 left),
// rising slope pixels over 12 columns; v presses the valves.
void drawTrumpet(Canvas& canvas, int x, int y, int dir, int slope, double v);
// The female (gender 1) or male sign with its top-left corner at (x, y).
void drawGenderIcon(Canvas& canvas, int x, int y, int gender);

}  // namespace gfx
