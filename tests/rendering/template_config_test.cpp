/*
 * Checks copying and per-state access of TTemplateConfig. A copy takes the name, numbered
 * settings, sizes and state pictures, but its Theme, Prev and Next are null; assignment copies the
 * same content while the target keeps its own links. The numbered accessors reach the fields of
 * state n. A state stops counting as present once its image number is set to 0 or its picture is
 * emptied.
 */
#include "rendering/template_config.h"
#include "rendering/theme_list_node.h"

#include <gtest/gtest.h>

TEST(TemplateConfig, CopyTakesContentButNotLibraryLinks)
{
    TThemeListNode theme;
    TTemplateConfig other;
    TTemplateConfig t;
    t.Name = "Glass";
    t.StateImage1 = 2;
    t.HorEdge3 = 4;
    t.Contrast = -7;
    t.StateSize1 = 99;
    t.StateBitmap1 = Bitmap(3, 2, clRed);
    t.Theme = &theme;
    t.Prev = &other;
    t.Next = &other;

    // Copy construction starts with links that point nowhere, so the copy is in no theme and no
    // chain until something links it in.
    const TTemplateConfig copy(t);
    EXPECT_EQ(copy.Name, "Glass");
    EXPECT_EQ(copy.StateImage1, 2);
    EXPECT_EQ(copy.HorEdge3, 4);
    EXPECT_EQ(copy.Contrast, -7);
    EXPECT_EQ(copy.StateSize1, 99);
    EXPECT_EQ(copy.StateBitmap1, t.StateBitmap1);
    EXPECT_EQ(copy.Theme, nullptr);
    EXPECT_EQ(copy.Prev, nullptr);
    EXPECT_EQ(copy.Next, nullptr);

    // Assigning keeps the target's own place in its chain.
    TTemplateConfig target;
    target.Next = &other;
    target = t;
    EXPECT_EQ(target.Name, "Glass");
    EXPECT_EQ(target.StateBitmap1, t.StateBitmap1);
    EXPECT_EQ(target.Next, &other);
    EXPECT_EQ(target.Prev, nullptr);
    EXPECT_EQ(target.Theme, nullptr);
}

TEST(TemplateConfig, StateAccessorsNameTheFieldsOfEachState)
{
    TTemplateConfig t;
    for (int n = 1; n <= 3; ++n) {
        t.stateImage(n) = n * 10;
        t.horEdge(n) = n * 100;
        t.verEdge(n) = n * 1000;
        t.stateSize(n) = n;
        t.stateBitmap(n) = Bitmap(n, 1);
    }
    EXPECT_EQ(t.StateImage2, 20);
    EXPECT_EQ(t.HorEdge3, 300);
    EXPECT_EQ(t.VerEdge1, 1000);
    EXPECT_EQ(t.StateSize3, 3);
    EXPECT_EQ(t.StateBitmap2.width(), 2);
    EXPECT_TRUE(t.isStatePresent(1));
    t.StateImage1 = 0;
    EXPECT_FALSE(t.isStatePresent(1));
    t.StateBitmap3 = Bitmap();
    EXPECT_FALSE(t.isStatePresent(3));
}
