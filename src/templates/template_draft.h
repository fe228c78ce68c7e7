#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"
#include "rendering/color_adjust.h"
#include "rendering/template_config.h"
#include "templates/strip_cut.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <memory>

// The template the editor works on, apart from its window: the state images
// as cut or loaded, the same images recoloured with the current colour
// settings, and the strip they came from.
struct TemplateDraft {
    // State k is at index k - 1.
    std::array<Bitmap, 3> StateOriginal; // never recoloured: what is stored
    std::array<Bitmap, 3> StateAdjusted; // what the previews draw
    // The transparent colour before the colour settings.
    TColor BaseTransparentColor = clWhite;
    int ImageCount = 0;
    // The strip image of each state; below 1: the state is absent.
    std::array<int, 3> StateImage{-1, -1, -1};

    // State k (1..3) is shown when it has a strip image and a picture.
    bool hasState(int k) const;
};

// The settings the editor's controls hold besides the pictures.
struct TemplateLook {
    std::array<int, 3> HorEdge{10, 10, 10};
    std::array<int, 3> VerEdge{10, 10, 10};
    ColorSettings Colors;
    // The transparent colour as shown: the base colour through the colour
    // settings, or the colour the user picked last.
    TColor TransparentColor = clWhite;
};

// A draft of a freshly cut strip: the images unadjusted.
TemplateDraft DraftFromStrip(StripCut cut, const StripChoice& choice);

// A draft of a library template, its pictures recoloured with its own
// settings; absent states stay empty.
TemplateDraft DraftFromTemplate(const TTemplateConfig& tpl);

// The look a library template is shown with in the editor.
TemplateLook LookOfTemplate(const TTemplateConfig& tpl);

// Recolours every present state from its original (so changes never
// accumulate) and gives the transparent colour to show: the base colour
// through the same settings.
TColor RecolorDraft(TemplateDraft& draft, const ColorSettings& colors);

// State k of the draft at size, as the previews show it: stretched with the
// state's edges, transparent where the shown transparent colour is. A null
// image when the state is absent or size is empty.
QImage DrawDraftState(const TemplateDraft& draft, const TemplateLook& look, int k, QSize size);

// The template record the editor stands for: the given name, the strip's
// choice, the look's edges, colours and transparent colour, and copies of
// the unadjusted images of the present states.
std::unique_ptr<TTemplateConfig> MakeTemplateFromDraft(const TemplateDraft& draft, const TemplateLook& look,
                                                       const QString& name);
