/*
 * Describes a moving picture whose speed can be set by three preset buttons or in steps by the
 * arrow keys. The speed is what the drawing callbacks read; the preset only records which button
 * matches it, with 0 for none. Each way of changing one must update the other: optionChosen
 * derives the speed from the preset, and arrowKey derives the preset from the speed.
 */
#include "descriptions.h"

#include "patterns/renderers/motion.h"

#include <algorithm>

namespace rastly::patterns {

namespace {

// The order must follow MotionChoice::Presets, since a button's number less one is the index of
// its speed there.
const Captions SpeedCaptions = {QT_TRANSLATE_NOOP("PanelConfiguration", "&Slow"),
                                QT_TRANSLATE_NOOP("PanelConfiguration", "&Medium"),
                                QT_TRANSLATE_NOOP("PanelConfiguration", "&Fast")};

// The description keeps the address of this object, so it has to live as long as the description
// does.
const PacedPicture MotionFrames{
    motionBand,
    [](raster::Surface &pixels, const raster::Rect &band, int width, int height, const PatternChoice &c,
       const FrameInput &input) { drawMotionFrame(pixels, band, width, height, c.motion.speed, input); },
    // Without presentation times the copy stands still: it moves only by the frames shown.
    [](raster::Surface &) {},
};

// The preset a speed is, or 0.
int presetOf(int speed)
{
    const auto &presets = MotionChoice::Presets;
    const auto found = std::find(presets.begin(), presets.end(), speed);
    // Presets count from 1, so a match at index 1 returns 2, and 0 stays free for no match.
    return found == presets.end() ? 0 : int(found - presets.begin()) + 1;
}

} // namespace

// Moved frame by frame, so neither a picture for a file nor a part of the demonstration.
const PatternDescription &motionDescription()
{
    static const PatternDescription d{
        .pattern = Pattern::Motion,
        .listEntry = QT_TRANSLATE_NOOP("Catalogue", "Motion"),
        .helpKeyword = "Motion",
        .clearFirst = ClearFirst::Yes,
        .drawing = DisplayDrawing::Paced,
        .demonstrationShare = 0,
        .demonstrate = [](PatternChoice &, DemonstrationDraws &) {},
        .configurePanel =
            [](const PatternChoice &c, const OptionColumns &columns) {
                // The max only keeps a preset of 0 out of the 1 to 3 range of choices; the
                // selection it makes is withdrawn below.
                PanelConfiguration p = optionsAlone(SpeedCaptions, std::max(c.motion.preset, 1), columns.first);
                // A speed the arrows set between the presets selects none of them.
                if (c.motion.preset == 0)
                    p.selectedOption = std::nullopt;
                return p;
            },
        .bindOptions =
            [](PatternChoice &c) {
                // The buttons write the preset, not the speed, so optionChosen has to run after a
                // choice. It indexes with preset - 1 and so needs a preset of 1 to 3.
                return OptionBindings{&c.motion.preset, {}, nullptr};
            },
        .checkChange = CheckChange::Redraw,
        .displayKeys = {{'R', KeyAction::RestartFrames, 0},
                        {'H', KeyAction::SelectOption, 0},
                        {'M', KeyAction::SelectOption, 1},
                        {'L', KeyAction::SelectOption, 2}},
        .optionChosen =
            [](PatternChoice &c) { c.motion.speed = MotionChoice::Presets[std::size_t(c.motion.preset - 1)]; },
        .arrowKey =
            [](PatternChoice &c, int step) {
                // The speed stays within 1 to 32: a step of 1 up from 32 leaves 32, and a step of
                // 1 down from 1 leaves 1.
                c.motion.speed = std::clamp(c.motion.speed + step, 1, 32);
                // Looked up after the clamp, so that stepping onto a preset speed selects its
                // button again.
                c.motion.preset = presetOf(c.motion.speed);
            },
        .render = [](raster::Surface &surface, const PatternChoice &c,
                     const RenderInput &) { renderMotion(surface, c.motion.speed); },
        .paced = &MotionFrames,
        .commandLine = {{"motion", false, {}}},
    };
    return d;
}

} // namespace rastly::patterns
