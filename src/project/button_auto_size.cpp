/*
 * Overwrites Width and Height with CalcButtonSize's measure; AutoSize is not checked here, so
 * callers decide when to apply it.
 */
#include "project/button_auto_size.h"

#include "rendering/button_size.h"

void SizeToContent(TButtonConfig& config)
{
    const QSize size = CalcButtonSize(config.Text, config.NormalFont, config.HotFont, config.NormalIcon,
                                      config.NormalIconAlign, config.HotIcon, config.HotIconAlign);
    config.Width = size.width();
    config.Height = size.height();
}
