#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// The measuring loops that both codec benchmarks share; each passes its own encoder and decoder.
namespace codec_bench {

inline std::string PlayedProfileBytes() {
    std::ifstream in(PLAYED_PROFILE, std::ios::binary);
    if (!in) {
        throw std::runtime_error("The played profile was not written; build the model_bench_data target");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Encodes `message` once per iteration; `encode` answers the bytes.
template <class Message, class Encode>
void MeasureEncode(benchmark::State& state, const Message& message, Encode encode) {
    std::size_t size = 0;
    for (auto _ : state) {
        std::string encoded = encode(message);
        size = encoded.size();
        benchmark::DoNotOptimize(encoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}

/// Decodes the played profile into a new message once per iteration.
template <class Decode> void MeasureDecode(benchmark::State& state, Decode decode) {
    const std::string bytes = PlayedProfileBytes();
    for (auto _ : state) {
        auto message = decode(bytes);
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

} // namespace codec_bench
