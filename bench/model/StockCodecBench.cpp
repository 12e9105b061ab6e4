/*
 * Times encoding and decoding of the played profile through the `.pb.h` message, with protobuf's
 * own parsing and serialising.
 */
#include "CodecBench.h"
#include "player/profile.pb.h"

namespace {

using protomodel::player::Profile;

void EncodePlayedProfile(benchmark::State& state) {
    Profile profile;
    if (!profile.ParseFromString(codec_bench::PlayedProfileBytes())) {
        // `ParseFromString` reports failure by its return value, so the benchmark is marked as
        // failed and left before its loop.
        state.SkipWithError("the played profile does not parse");
        return;
    }
    codec_bench::MeasureEncode(state, profile, [](const Profile& p) { return p.SerializeAsString(); });
}
BENCHMARK(EncodePlayedProfile);

void DecodePlayedProfile(benchmark::State& state) {
    codec_bench::MeasureDecode(state, [](const std::string& bytes) {
        Profile profile;
        if (!profile.ParseFromString(bytes)) {
            throw std::runtime_error("the played profile does not parse");
        }
        return profile;
    });
}
BENCHMARK(DecodePlayedProfile);

} // namespace

BENCHMARK_MAIN();
