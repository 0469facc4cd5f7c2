#include "commands/session_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vkt {
namespace {

struct DelayCase {
    std::int64_t raw;
    int delay;
};

class SmoothVAscDelayTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(SmoothVAscDelayTest, RemainderOf600AtLeast20) {
    EXPECT_EQ(NormaliseSmoothVAscDelay(GetParam().raw), GetParam().delay) << GetParam().raw;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SmoothVAscDelayTest,
    ::testing::Values(DelayCase{180, 180}, DelayCase{-180, 180}, DelayCase{0, 20},
                      DelayCase{19, 20}, DelayCase{20, 20}, DelayCase{599, 599}, DelayCase{600, 20},
                      DelayCase{619, 20}, DelayCase{620, 20}, DelayCase{1000, 400},
                      DelayCase{1180, 580}, DelayCase{-250, 250},
                      DelayCase{std::numeric_limits<std::int32_t>::min(), 248},
                      DelayCase{std::numeric_limits<std::int32_t>::max(), 247}));

TEST(FileKind, OutOfRangeGivesTheFirstKind) {
    for (std::int64_t raw : {0, 5, -1, 1000})
        EXPECT_EQ(FileKindOfConfigurationValue(raw), FileKind::AvkAp) << raw;
    for (int kind = 1; kind <= 4; ++kind)
        EXPECT_EQ(ConfigurationValueOf(FileKindOfConfigurationValue(kind)), kind);
}

struct EndpointCase {
    const char* raw;
    const char* endpoint;
};

class StaticMapEndpointTest : public ::testing::TestWithParam<EndpointCase> {};

TEST_P(StaticMapEndpointTest, OnlySchemeAndHostAreTaken) {
    EXPECT_EQ(NormaliseStaticMapEndpoint(GetParam().raw), GetParam().endpoint);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StaticMapEndpointTest,
    ::testing::Values(EndpointCase{"https://maps.example.org", "https://maps.example.org"},
                      EndpointCase{"http://localhost:8080/", "http://localhost:8080"},
                      EndpointCase{"", "https://maps.googleapis.com"},
                      EndpointCase{"maps.example.org", "https://maps.googleapis.com"},
                      EndpointCase{"https://a.org onerror=x", "https://maps.googleapis.com"},
                      EndpointCase{"https://a.org><script>", "https://maps.googleapis.com"},
                      EndpointCase{"javascript://x", "https://maps.googleapis.com"},
                      EndpointCase{"https://a.org/path", "https://maps.googleapis.com"},
                      EndpointCase{"https://a.org:", "https://maps.googleapis.com"},
                      EndpointCase{"https://", "https://maps.googleapis.com"}));

} // namespace
} // namespace vkt
