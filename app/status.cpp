// The pet's record card: its needs as hearts with the juices that slow them,
// its particulars, the family's generation and what ails it right now.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/records.h"
#include "app/screens.h"
#include "app/texts.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/merchant.h"
#include "core/pet.h"
#include "gfx/canvas.h"
#include "gfx/fitcheck.h"
#include "gfx/pet.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "store/store.h"

namespace app {

namespace {

constexpr uint32_t kGold = 0xfff7d154;
constexpr uint32_t kGreyText = 0xff6b6474;

// Need rows in juice-kind order.
struct NeedRow {
    const char* key;
    double core::Pet::*value;
};
constexpr NeedRow kNeeds[7] = {
    {"need.satiety", &core::Pet::satiety}, {"need.thirst", &core::Pet::hydration}, {"need.fun", &core::Pet::fun},
    {"need.love", &core::Pet::love},       {"need.energy", &core::Pet::energy},    {"need.hygiene", &core::Pet::hygiene},
    {"need.health", &core::Pet::health},
};

// The widest of the texts, in the current language.
std::string widestOf(const std::vector<std::string>& texts) {
    std::string best;
    int bestW = -1;
    for (const std::string& t : texts) {
        const int w = gfx::textWidth(t);
        if (w > bestW) {
            best = t;
            bestW = w;
        }
    }
    return best;
}

// The value's first words for a line beside its label, room pixels, and the
// rest for the line below; false when its first word alone is too wide.
bool splitValue(const std::string& value, int room, std::string& first, std::string& rest) {
    const size_t space = value.find(' ');
    if (space == std::string::npos || gfx::textWidth(value.substr(0, space)) > room) return false;
    const std::vector<std::string> lines = gfx::wrap(value, room);
    if (lines.empty() || lines[0].empty() || value.compare(0, lines[0].size(), lines[0]) != 0) return false;
    first = lines[0];
    rest = value.substr(first.size());
    rest.erase(0, std::min(rest.size(), rest.find_first_not_of(' ')));
    return true;
}

// Label-value rows down the particulars card. A row whose value is one of
// several (the pet's kind, character, favourite food) is laid out for the
// widest of them, so every pet gets the same card and the label its room
// whatever was rolled; the fit checker is shown that widest value. A value
// that cannot stand beside its label takes the lines it needs below or
// beside it; when the card has too few lines at the usual pitch, they close
// up by a pixel. Only when even that is not enough do the labels that lack
// the most room get a line of their own and the other values are shortened,
// never the labels.
class Rows {
public:
    // Returns the row's index, for valueY.
    int add(const std::string& label, const std::string& value, const std::string& widest) {
        rows_.push_back(Row{label, value, widest, 0});
        return static_cast<int>(rows_.size()) - 1;
    }
    int add(const std::string& label, const std::string& value) { return add(label, value, value); }

    void draw(gfx::Canvas& c) {
        const Plan plan = layOut();
        int y = kTop;
        for (size_t i = 0; i < rows_.size(); ++i) y = drawRow(c, rows_[i], plan.fits[i], y, plan.pitch);
    }

    int valueY(int row) const { return rows_[static_cast<size_t>(row)].valueY; }

private:
    struct Row {
        std::string label, value, widest;
        int valueY;
    };
    // How a row uses the card's lines.
    enum class Fit {
        Beside,    // label and value on one line, the value shortened if it must
        Below,     // the label on its line, the value on the next
        Split,     // the value's first words beside the label, the rest on the next line
        BelowTwo,  // the label on its line, the value on the two lines below
    };
    struct Plan {
        std::vector<Fit> fits;
        int pitch;
    };
    static constexpr int kTop = 24, kBottom = 136, kPitch = 11, kTightPitch = 10, kLeft = 170, kRight = 306;
    static constexpr int kFull = kRight - kLeft;
    // A label beside a value that cannot fit with it keeps at least this much.
    static constexpr int kLabelMost = 108;

    static int linesOf(Fit f) { return f == Fit::Beside ? 1 : f == Fit::BelowTwo ? 3 : 2; }

    // The fewest lines that show the row's label and widest value whole.
    static Fit leastFit(const Row& r) {
        const int labelW = gfx::textWidth(r.label), valueW = gfx::textWidth(r.widest);
        if (labelW + 4 + valueW <= kFull) return Fit::Beside;
        if (valueW <= kFull) return Fit::Below;
        std::string first, rest;
        if (splitValue(r.widest, kFull - 4 - labelW, first, rest) && gfx::textWidth(rest) <= kFull) return Fit::Split;
        return Fit::BelowTwo;
    }

    Plan layOut() const {
        std::vector<Fit> fits;
        int lines = 0;
        for (const Row& r : rows_) {
            fits.push_back(leastFit(r));
            lines += linesOf(fits.back());
        }
        for (const int pitch : {kPitch, kTightPitch})
            if (lines <= (kBottom - kTop) / pitch) return Plan{fits, pitch};
        return Plan{labelsAbove(), kPitch};
    }

    // How far the label and the widest value overrun the row together.
    int excess(const Row& r) const {
        return gfx::textWidth(r.label) + 4 + std::min(gfx::textWidth(r.widest), kFull) - kFull;
    }

    // Too few lines for every value whole: the free ones go to the labels
    // whose rows overrun the most, each on a line of its own.
    std::vector<Fit> labelsAbove() const {
        std::vector<Fit> fits(rows_.size(), Fit::Beside);
        int free = (kBottom - kTop) / kPitch - static_cast<int>(rows_.size());
        while (free-- > 0) {
            int best = -1, bestExcess = 0;
            for (size_t i = 0; i < rows_.size(); ++i)
                if (fits[i] == Fit::Beside && excess(rows_[i]) > bestExcess) {
                    best = static_cast<int>(i);
                    bestExcess = excess(rows_[i]);
                }
            if (best < 0) break;
            fits[static_cast<size_t>(best)] = Fit::Below;
        }
        return fits;
    }

    static void valueLine(gfx::Canvas& c, int y, const std::string& v) {
        gfx::text(c, kRight - gfx::textWidth(v), y, v, ui::kInk);
    }

    // Draws the row from its label line y; returns the next row's y.
    static int drawRow(gfx::Canvas& c, Row& r, Fit fit, int y, int pitch) {
        const std::string& value = gfx::gFitCheck ? r.widest : r.value;
        if (fit == Fit::Beside) {
            const int labelRoom = std::max(kLabelMost, kFull - 4 - gfx::textWidth(r.widest));
            const std::string l = ui::fitText(r.label, labelRoom);
            gfx::text(c, kLeft, y, l, kGreyText);
            valueLine(c, y, ui::fitName(value, kFull - 4 - gfx::textWidth(l)));
            r.valueY = y;
            return y + pitch;
        }
        const std::string l = ui::fitText(r.label, kFull);
        gfx::text(c, kLeft, y, l, kGreyText);
        std::string first, rest;
        const int beside = kFull - 4 - gfx::textWidth(l);
        if (fit == Fit::Split && gfx::textWidth(value) <= beside) {
            valueLine(c, y, value);
            r.valueY = y;
        } else if (fit == Fit::Split && splitValue(value, beside, first, rest)) {
            valueLine(c, y, first);
            valueLine(c, y + pitch, ui::fitName(rest, kFull));
            r.valueY = y;
        } else {
            const std::vector<std::string> lines = ui::nameLines(value, kFull, fit == Fit::BelowTwo ? 2 : 1);
            for (size_t i = 0; i < lines.size(); ++i) valueLine(c, y + pitch * static_cast<int>(i + 1), lines[i]);
            r.valueY = y + pitch;
        }
        return y + pitch * linesOf(fit);
    }

    std::vector<Row> rows_;
};

std::string localClock(int64_t t) {
    const int64_t local = t + tzOffsetAt(t);
    const int64_t sec = ((local % 86400) + 86400) % 86400;
    return fmt("%02d:%02d", static_cast<int>(sec / 3600), static_cast<int>(sec / 60 % 60));
}

class Status : public Screen {
public:
    ~Status() override = default;
    void update(App&, double) override {}

    void draw(App& app, gfx::Canvas& c) override {
        ui::backdrop(c, app.t);
        if (ui::header(app, c, i18n::T("status.title"))) {
            app.pop(1);
            return;
        }
        const core::Game& game = store::game();
        if (game.generation > 0) {
            const std::string gen = fmt(i18n::T("status.generation"), game.generation);
            gfx::text(c, 278 - gfx::textWidth(gen), 4, gen, kGold);
        }
        if (!game.hasPet) return;
        const core::Pet& pet = game.pet;
        const int64_t now = app.now();
        const std::string juiceNotes = drawNeeds(c, game, now);
        drawParticulars(c, pet);
        if (drawButtons(app, c, game, now)) return;
        drawTitlePet(c, pet, app.t);
        drawBottomLine(c, conditionNotes(pet, juiceNotes, now), app.t);
    }

    const char* name() const override { return "status"; }

private:
    // The needs card; returns the notes of the juices that run.
    static std::string drawNeeds(gfx::Canvas& c, const core::Game& game, int64_t now) {
        ui::panel(c, 8, 22, 150, 128, 0xfffff7e8);
        std::vector<std::string> notes;
        for (int i = 0; i < 7; ++i) {
            const int y = 39 + 17 * i;
            gfx::text(c, 14, y - 12, i18n::T(kNeeds[i].key), ui::kInk);
            ui::hearts(c, 106, y - 10, game.pet.*kNeeds[i].value);
            const int64_t left = core::juiceLeft(game, i, now);
            if (left > 0) {
                drawJuiceBottle(c, i, 98, y);
                notes.push_back(fmt(i18n::T("juice.note"), i18n::T(kNeeds[i].key), timeLeftText(left).c_str()));
            }
        }
        return listText(notes);
    }

    static void drawParticulars(gfx::Canvas& c, const core::Pet& pet) {
        ui::panel(c, 164, 22, 148, 131, 0xfffff7e8);
        const bool hatched = pet.stage != core::Stage::Egg;
        Rows rows;
        const int widestGender = gfx::textWidth(genderText(1)) > gfx::textWidth(genderText(0)) ? 1 : 0;
        const int shownGender = gfx::gFitCheck ? widestGender : pet.look.gender;
        const int genderRow = rows.add(i18n::T("status.gender"), genderText(pet.look.gender), genderText(widestGender));
        if (hatched) {
            std::vector<std::string> kinds, traits, foods;
            for (int s = 0; s < 5; ++s) {
                kinds.push_back(kindText(s, 4));
                for (const char* const* f = core::likesOf(s); f != core::likesOf(s) + 6; ++f) foods.push_back(foodText(*f));
            }
            for (int t = 0; t < 8; ++t) traits.push_back(traitText(t));
            rows.add(i18n::T("status.species"), kindText(pet.look.species, pet.look.colour), widestOf(kinds));
            rows.add(i18n::T("status.trait"), traitText(static_cast<int>(pet.trait)), widestOf(traits));
            if (!pet.favorite.empty()) rows.add(i18n::T("status.favorite"), foodText(pet.favorite), widestOf(foods));
        }
        rows.add(i18n::T("status.stage"), stageText(static_cast<int>(pet.stage), pet.form));
        rows.add(i18n::T("status.age"), ageText(core::ageDays(pet)));
        rows.add(i18n::T("status.weight"), fmt(i18n::T("status.weight_fmt"), static_cast<int>(std::lround(pet.weight))));
        rows.add(i18n::T("status.mistakes"), std::to_string(pet.mistakes));
        rows.add(i18n::T("status.score"), std::to_string(std::lround(pet.score)));
        rows.draw(c);
        gfx::drawGenderIcon(c, 295 - gfx::textWidth(genderText(shownGender)), rows.valueY(genderRow), shownGender);
    }

    static std::string genderText(int gender) {
        return i18n::T(("gender." + std::string(core::genderId(gender))).c_str());
    }
    static std::string kindText(int species, int colour) {
        std::string kind = i18n::T(("species." + std::string(core::speciesId(species))).c_str());
        if (colour == 4) kind = std::string(i18n::T("rarity.rare")) + " " + kind;
        return kind;
    }
    static std::string traitText(int trait) { return i18n::T(("trait." + std::string(core::traitId(trait))).c_str()); }
    static std::string foodText(const std::string& id) { return i18n::T(("item." + id).c_str()); }

    static bool effectsRun(const core::Game& game, int64_t now) {
        if (game.pet.garlicUntil > now) return true;
        for (int i = 0; i < 7; ++i)
            if (core::juiceLeft(game, i, now) > 0) return true;
        return false;
    }

    // The skills and effects buttons; true when one opened its screen.
    static bool drawButtons(App& app, gfx::Canvas& c, const core::Game& game, int64_t now) {
        const int pw = gfx::textWidth(i18n::T("prof.title")) + 6;
        const int ew = gfx::textWidth(i18n::T("status.effects")) + 6;
        const int w = std::clamp(pw + std::max(0, 132 - pw - ew) / 2, 40, 92);
        if (ui::button(app, c, 170, 136, w, 14, i18n::T("prof.title"), true, true)) {
            consumeTap(app);
            app.push(makeProfessions());
            return true;
        }
        if (ui::button(app, c, 174 + w, 136, 132 - w, 14, i18n::T("status.effects"), true, effectsRun(game, now))) {
            consumeTap(app);
            app.push(makeEffects());
            return true;
        }
        return false;
    }

    static std::vector<std::string> conditionNotes(const core::Pet& pet, const std::string& juiceNotes,
                                                   int64_t now) {
        std::vector<std::string> notes;
        if (!juiceNotes.empty()) notes.push_back(juiceNotes);
        const std::string condition = std::string(i18n::T("status.condition")) + ": ";
        if (pet.sick) notes.push_back(condition + i18n::T("status.sick"));
        if (pet.weight > core::heavyWeight(pet.stage)) notes.push_back(condition + i18n::T("status.heavy"));
        if (pet.sitterUntil > now)
            notes.push_back(std::string(i18n::T("status.sitter")) + " " + localClock(pet.sitterUntil));
        return notes;
    }

    static void drawTitlePet(gfx::Canvas& c, const core::Pet& pet, double t) {
        if (pet.stage == core::Stage::Egg) return;
        const gfx::Mood mood = pet.asleep ? gfx::Mood::Asleep : pet.sick ? gfx::Mood::Sick : gfx::Mood::Happy;
        gfx::drawTuftlet(c, 300, 16, petPose(pet, static_cast<int>(core::Stage::Baby), static_cast<int>(mood), t));
    }

    static void drawBottomLine(gfx::Canvas& c, const std::vector<std::string>& notes, double t) {
        if (!notes.empty()) {
            ui::marquee(c, 8, 312, 157, listText(notes), kGold, t);
            return;
        }
        const std::vector<std::string> lines = gfx::wrap(i18n::T("status.tip"), 300);
        if (!lines.empty()) gfx::textShadow(c, 10, 155, lines[0], 0xfffff7e8, ui::kInk);
        if (lines.size() >= 2) gfx::textShadow(c, 10, 165, lines[1], 0xfffff7e8, ui::kInk);
    }
};

}  // namespace

ScreenPtr makeStatus() { return std::make_unique<Status>(); }

}  // namespace app
