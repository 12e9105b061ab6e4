/*
 * Times encoding and decoding of the played profile with the codec of the `.pm.h` model. The
 * encoder's input is decoded once, before the timed loop starts.
 */
#include "CodecBench.h"
#include "model/proto/player/profile.pm.h"

namespace {

using protomodel::player::Profile;

void EncodePlayedProfile(benchmark::State& state) {
    const Profile profile = Profile::Decode(codec_bench::PlayedProfileBytes());
    codec_bench::MeasureEncode(state, profile, [](const Profile& p) { return p.Encode(); });
}
BENCHMARK(EncodePlayedProfile);

void DecodePlayedProfile(benchmark::State& state) {
    codec_bench::MeasureDecode(state, [](const std::string& bytes) { return Profile::Decode(bytes); });
}
BENCHMARK(DecodePlayedProfile);

} // namespace

BENCHMARK_MAIN();
