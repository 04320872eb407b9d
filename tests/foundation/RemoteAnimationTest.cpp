/*
 * Checks that RemoteLoader::LoadAnimation fetches and decodes each address once and shares the
 * result, and that a failure is not remembered. The fixture's loopback server provides the bodies
 * and counts requests, while LoadNow turns the callback into a return value by stepping the
 * engine.
 */
#include <optional>

#include "engine/render/GifAnimation.h"
#include "foundation/RemoteLoader.h"
#include "tests/foundation/RemoteFixture.h"
#include "tests/support/GifWriter.h"

namespace {

using engine::render::GifAnimation;
using remote_test::RemoteFixture;

class RemoteAnimationTest : public RemoteFixture {
protected:
    // An empty optional means the callback never ran; a set one holding null means the load
    // failed.
    std::optional<std::shared_ptr<GifAnimation>> LoadNow(const std::string& url) {
        std::optional<std::shared_ptr<GifAnimation>> result;
        RemoteLoader::LoadAnimation(url, [&](std::shared_ptr<GifAnimation> r) { result = std::move(r); });
        StepUntil([&] { return result.has_value(); });
        return result;
    }
};

TEST_F(RemoteAnimationTest, EachUrlIsFetchedAndDecodedOnceAndShared) {
    Serve("/promo.gif", {200, engine::test::MakeGif(8, 8, 4, 10), "image/gif"});
    Serve("/still.png", {200, remote_test::RedPng(), "image/png"});
    auto first = LoadNow(Url("/promo.gif"));
    auto again = LoadNow(Url("/promo.gif"));
    ASSERT_TRUE(first && *first && again);
    // The same object, not an equal copy.
    EXPECT_EQ(first->get(), again->get());
    EXPECT_EQ((*first)->frames().size(), 4u);
    EXPECT_EQ(Hits("/promo.gif"), 1);
    auto still = LoadNow(Url("/still.png"));
    ASSERT_TRUE(still && *still);
    EXPECT_EQ((*still)->frames().size(), 1u);
}

TEST_F(RemoteAnimationTest, NotAPictureGivesNothingAndIsAskedAgain) {
    Serve("/broken.gif", {200, "<html>busy</html>", "text/html"});
    auto none = LoadNow(Url("/broken.gif"));
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    // The same address now serves a real GIF; getting it proves a second request.
    Serve("/broken.gif", {200, engine::test::MakeGif(4, 4, 2, 10), "image/gif"});
    auto later = LoadNow(Url("/broken.gif"));
    ASSERT_TRUE(later && *later);
    EXPECT_EQ((*later)->frames().size(), 2u);
}

}  // namespace
