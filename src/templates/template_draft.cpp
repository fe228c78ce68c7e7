/*
 * Builds, recolours and turns back into a record the template the editor works on. A draft comes
 * either from a freshly cut strip or from a library template. RecolorDraft rebuilds each present
 * state's adjusted picture from its untouched original whenever the colour settings change.
 * DrawDraftState renders the adjusted pictures for the previews, and MakeTemplateFromDraft copies
 * the originals plus the editor's look into a new record, so storing never saves recoloured
 * pixels.
 */
#include "templates/template_draft.h"

#include "templates/thumbnail.h"

bool TemplateDraft::hasState(int k) const
{
    if (k < 1 || k > 3)
        return false;
    const std::size_t i = std::size_t(k - 1);
    // Both must hold: a state with a strip index but an empty adjusted picture, as after
    // RecolorDraft cleared it, counts as absent.
    return StateImage[i] > 0 && !StateAdjusted[i].isEmpty();
}

TemplateDraft DraftFromStrip(StripCut cut, const StripChoice& choice)
{
    TemplateDraft draft;
    draft.ImageCount = choice.ImageCount;
    draft.StateImage = choice.StateImage;
    draft.BaseTransparentColor = cut.TransparentColor;
    for (std::size_t i = 0; i < 3; ++i) {
        if (choice.StateImage[i] < 1)
            continue;
        // The adjusted copy is taken before the move, which hands cut.States[i] over to the
        // original; the caller recolours it once settings apply.
        draft.StateAdjusted[i] = cut.States[i];
        draft.StateOriginal[i] = std::move(cut.States[i]);
    }
    return draft;
}

TemplateDraft DraftFromTemplate(const TTemplateConfig& tpl)
{
    TemplateDraft draft;
    draft.ImageCount = tpl.ImageCount;
    draft.BaseTransparentColor = tpl.TransparentColor;
    for (int k = 1; k <= 3; ++k) {
        const std::size_t i = std::size_t(k - 1);
        draft.StateImage[i] = tpl.stateImage(k);
        // Absent states keep an empty original, which RecolorDraft turns into an empty adjusted
        // picture.
        if (tpl.stateImage(k) > 0)
            draft.StateOriginal[i] = tpl.stateBitmap(k);
    }
    // The stored colour has been through the colour settings already; run
    // through them again at the next change it would no longer match the
    // pictures. When the settings carry the first state's top-left pixel to
    // it (as for every strip whose first image is state 1 and whose colour
    // was not picked by hand), that pixel is the colour before them.
    const ColorSettings colors = TemplateColorSettings(tpl);
    // Example: a white corner, settings that invert it to black and a stored black transparent
    // colour make white the base; without such a match the stored colour stays the base.
    if (tpl.stateImage(1) > 0 && !tpl.stateBitmap(1).isEmpty()) {
        const TColor corner = tpl.stateBitmap(1).pixel(0, 0);
        if (AdjustSingleColor(corner, colors) == ColorToRGB(tpl.TransparentColor))
            draft.BaseTransparentColor = corner;
    }
    // The colour returned here is not needed: LookOfTemplate takes the stored transparent colour
    // as shown.
    RecolorDraft(draft, colors);
    return draft;
}

TemplateLook LookOfTemplate(const TTemplateConfig& tpl)
{
    TemplateLook look;
    for (int k = 1; k <= 3; ++k) {
        look.HorEdge[std::size_t(k - 1)] = tpl.horEdge(k);
        look.VerEdge[std::size_t(k - 1)] = tpl.verEdge(k);
    }
    look.Colors = TemplateColorSettings(tpl);
    look.TransparentColor = tpl.TransparentColor;
    return look;
}

TColor RecolorDraft(TemplateDraft& draft, const ColorSettings& colors)
{
    for (std::size_t i = 0; i < 3; ++i) {
        // Each call starts again from the original, so applying brightness +10 twice still gives
        // +10, not +20.
        if (draft.StateImage[i] > 0 && !draft.StateOriginal[i].isEmpty())
            AdjustBitmapColors(draft.StateAdjusted[i], draft.StateOriginal[i], colors);
        else
            draft.StateAdjusted[i].clear();
    }
    // The base colour goes through the same settings as the pictures, so the shown transparent
    // colour matches the recoloured pixels.
    return AdjustSingleColor(draft.BaseTransparentColor, colors);
}

QImage DrawDraftState(const TemplateDraft& draft, const TemplateLook& look, int k, QSize size)
{
    if (!draft.hasState(k))
        return {};
    const std::size_t i = std::size_t(k - 1);
    return DrawTemplatePicture(draft.StateAdjusted[i], size, look.HorEdge[i], look.VerEdge[i], look.TransparentColor);
}

std::unique_ptr<TTemplateConfig> MakeTemplateFromDraft(const TemplateDraft& draft, const TemplateLook& look,
                                                       const QString& name)
{
    auto tpl = std::make_unique<TTemplateConfig>();
    tpl->Name = name;
    tpl->ImageCount = draft.ImageCount;
    for (int k = 1; k <= 3; ++k) {
        const std::size_t i = std::size_t(k - 1);
        tpl->stateImage(k) = draft.StateImage[i];
        tpl->horEdge(k) = look.HorEdge[i];
        tpl->verEdge(k) = look.VerEdge[i];
        // Only present states get a picture, and it is the unadjusted original; the colour
        // settings are stored separately below.
        if (draft.StateImage[i] > 0)
            tpl->stateBitmap(k) = draft.StateOriginal[i];
    }
    const ColorSettings& c = look.Colors;
    tpl->RedSource = c.RedSource;
    tpl->GreenSource = c.GreenSource;
    tpl->BlueSource = c.BlueSource;
    tpl->TransparentColor = look.TransparentColor;
    tpl->Invert = c.Invert;
    tpl->AdjustColor = c.AdjustColor;
    // The look's Tint is stored under the record's AdjustColorValue.
    tpl->AdjustColorValue = c.Tint;
    tpl->Brightness = c.Brightness;
    tpl->Contrast = c.Contrast;
    return tpl;
}
