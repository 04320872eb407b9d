// A texture's copy of its own, made ahead or on demand: the caller always gets the source's
// present pixels in a texture nobody else holds.
#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace engine::render;

namespace {

class TextureCopyTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStatics(); }
    void TearDown() override { ResetStatics(); }
};

TEST_F(TextureCopyTest, ACopyHasTheSourcesPresentPixelsAndIsNobodyElses) {
    struct Case {
        const char* name;
        bool prepare;
        bool changeAfter;  // the source drawn into after the copy was prepared
    };
    const Case cases[] = {
        {"no copy prepared", false, false},
        {"prepared, source unchanged", true, false},
        {"prepared, source changed since", true, true},
    };
    for (const Case& c : cases) {
        ResetStatics();
        auto source = Texture::Create(4, 3, Color(1, 0, 0, 1));
        if (c.prepare) Texture::PrepareCopyOf(*source);
        if (c.changeAfter) {
            source->SetPixel(1, 1, Color(0, 0, 1, 1));
            source->Apply();
        }
        auto copy = Texture::CopyOf(*source);
        ASSERT_TRUE(copy) << c.name;
        EXPECT_NE(copy.get(), source.get()) << c.name;
        EXPECT_EQ(copy->width(), 4) << c.name;
        EXPECT_EQ(copy->height(), 3) << c.name;
        EXPECT_EQ(copy->pixels(), source->pixels()) << c.name;
        // A second ask never shares the first copy.
        auto again = Texture::CopyOf(*source);
        EXPECT_NE(again.get(), copy.get()) << c.name;
        EXPECT_EQ(again->pixels(), source->pixels()) << c.name;
        // Drawing into one copy leaves the source and the other copy as they were.
        copy->SetPixel(0, 0, Color(0, 1, 0, 1));
        EXPECT_NE(copy->pixels(), source->pixels()) << c.name;
        EXPECT_EQ(again->pixels(), source->pixels()) << c.name;
    }
}

}  // namespace
