/*
 * Walks the tutorial with its typewriter effect off, once panel by panel and once in the phone
 * setup, where two taps on one spot lead to the magnified picture.
 */
#include "tour.h"

namespace gorvane::testing {
namespace {

const TourLeg kTutorial("services-tutorial", [](Tourist& tourist) {
    tourist.Data().typewriterEnabled = false;
    tourist.Open("Tutorial");
    // Panel 16 is shot outside the loop, so no Submit follows it.
    for (int panel = 1; panel < 16; ++panel) tourist.Shoot(fmt::format("{:02}", panel)).Submit();
    tourist.Shoot("16");
});

const TourLeg kPhone("services-phone",
                     [](Tourist& tourist) {
                         tourist.Data().typewriterEnabled = false;
                         tourist.Open("Tutorial");
                         tourist.Shoot("phone").Tap({960, 640}).Tap({960, 640}).Step();
                         tourist.Shoot("magnified");
                     },
                     {.phone = true});

}  // namespace
}  // namespace gorvane::testing
