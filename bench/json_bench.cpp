#include <set>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/stopwatch.h"
#include "engine/core/json_library.h"
#include "platform/game_server/handshake.h"
#include "tests/support/colliding_names.h"

namespace {

using Bench::SecondsOf;
namespace Json = Engine::Json;

/// An object of as many short members as fit in `size` bytes, which is what a peer sends to make a reader search.
std::string WideObject(size_t size) {
    std::string text = "{";
    for (int i = 0; text.size() + 16 < size; ++i) text += fmt::format(R"("{}":0,)", i);
    text.back() = '}';
    return text;
}

/// An object of the names, each with an empty text, as many as fit in `size` bytes.
std::string ObjectOfNames(const std::vector<std::string>& names, size_t size) {
    std::string text = "{";
    for (const std::string& name : names) {
        const std::string member = Json::ToText(name) + R"(:"",)";
        if (text.size() + member.size() >= size) break;
        text += member;
    }
    if (text.back() == ',') text.pop_back();
    return text + "}";
}

/// Names that share a bucket of the standard library's string hash, which has no key, so that anyone can find such
/// names: a peer that knows how a table picks a bucket would send these.
std::string ObjectOfNamesThatCollide(size_t size) {
    return ObjectOfNames(Testing::NamesInOneStandardBucket(size / 12), size);
}

/// Names that share the whole of the standard hash, which no table of it can part.
std::string ObjectOfNamesOfOneHash(size_t size) {
    size_t count = 2;  // the longer the names, the fewer fit
    while (ObjectOfNames(Testing::NamesOfOneStandardHash(2 * count), SIZE_MAX).size() < size) count *= 2;
    return ObjectOfNames(Testing::NamesOfOneStandardHash(2 * count), size);
}

/// An object of one member whose text fills `size` bytes.
std::string LongText(size_t size) {
    return fmt::format(R"({{"text":"{}"}})", std::string(size - 11, 'x'));
}

/// As many copies of `element`, separated by commas, as fit in `size` bytes between `open` and `close`. `element`
/// may hold `{}`, which is replaced by the element's number.
std::string Repeated(size_t size, char open, const char* element, char close) {
    std::string text(1, open);
    for (int i = 0; text.size() + 16 < size; ++i) text += fmt::format(fmt::runtime(element), i) + ",";
    text.back() = close;
    return text;
}

/// Shapes of many small containers, each of which closes inside another.
std::string ArrayOfEmptyObjects(size_t size) {
    return Repeated(size, '[', "{{}}", ']');
}
std::string ArrayOfEmptyArrays(size_t size) {
    return Repeated(size, '[', "[]", ']');
}
std::string ObjectOfObjects(size_t size) {
    return Repeated(size, '{', R"("{}":{{}})", '}');
}

/// Parses as `Json::WithParsed` does, with the library's own insertion-ordered object, which searches its members one
/// by one on every insertion.
void ParseAsBefore(const std::string& text) {
    using Before = nlohmann::ordered_json;
    const Before json = Before::parse(text, [](int, Before::parse_event_t, Before&) { return true; });
    benchmark::DoNotOptimize(json.size());
}

void Parse(const std::string& text) {
    Json::WithParsed(text, [](const Json::Value& json) { benchmark::DoNotOptimize(json.size()); });
}

/// Parsing an object of many members against a text of the same size with one long member, with the object type that
/// the game and the backend use and, at 64 KiB, with the library's own ordered object.
void WideObjectAgainstLongText(benchmark::State& state) {
    const auto size = static_cast<size_t>(state.range(0));
    const bool comparesBefore = size <= 64 * 1024;
    const std::string wide = WideObject(size);
    const std::string single = LongText(size);

    double wideSeconds = 0, singleSeconds = 0, beforeSeconds = 0;
    for (auto _ : state) {
        wideSeconds += SecondsOf([&] { Parse(wide); });
        singleSeconds += SecondsOf([&] { Parse(single); });
        if (comparesBefore) beforeSeconds += SecondsOf([&] { ParseAsBefore(wide); });
    }
    const auto milliseconds = [](double total) {
        return benchmark::Counter(total * 1e3, benchmark::Counter::kAvgIterations);
    };
    state.counters["members"] = static_cast<double>(Json::Parse<Json::Value>(wide).size());
    state.counters["wide_ms"] = milliseconds(wideSeconds);
    state.counters["long_text_ms"] = milliseconds(singleSeconds);
    state.counters["times_long_text"] = wideSeconds / singleSeconds;
    if (comparesBefore) {
        state.counters["before_wide_ms"] = milliseconds(beforeSeconds);
        state.counters["before_times_long_text"] = beforeSeconds / singleSeconds;
        state.counters["times_faster_than_before"] = beforeSeconds / wideSeconds;
    }
}
/// The sizes that the shapes are measured at: the largest body a client may send, and a large reply.
void AtBothSizes(benchmark::internal::Benchmark* shape) {
    shape->Arg(64 * 1024)->Arg(4 * 1024 * 1024)->Unit(benchmark::kMillisecond);
}
BENCHMARK(WideObjectAgainstLongText)->Apply(AtBothSizes);

/// Parsing text of a shape against a text of the same size with one long member.
void ShapeAgainstLongText(benchmark::State& state, std::string (*shape)(size_t)) {
    const auto size = static_cast<size_t>(state.range(0));
    const std::string shaped = shape(size);
    const std::string single = LongText(size);

    double shapedSeconds = 0, singleSeconds = 0;
    for (auto _ : state) {
        shapedSeconds += SecondsOf([&] { Parse(shaped); });
        singleSeconds += SecondsOf([&] { Parse(single); });
    }
    state.counters["bytes"] = static_cast<double>(shaped.size());
    state.counters["outer_size"] = static_cast<double>(Json::Parse<Json::Value>(shaped).size());
    state.counters["shape_ms"] = benchmark::Counter(shapedSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["long_text_ms"] = benchmark::Counter(singleSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["times_long_text"] = shapedSeconds / singleSeconds;
}
BENCHMARK_CAPTURE(ShapeAgainstLongText, ArrayOfEmptyObjects, ArrayOfEmptyObjects)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(ShapeAgainstLongText, ArrayOfEmptyArrays, ArrayOfEmptyArrays)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(ShapeAgainstLongText, ObjectOfObjects, ObjectOfObjects)->Apply(AtBothSizes);

/// Members whose names collide in the unkeyed hash.
BENCHMARK_CAPTURE(ShapeAgainstLongText, NamesThatCollide, ObjectOfNamesThatCollide)
    ->Arg(64 * 1024)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShapeAgainstLongText, NamesOfOneHash, ObjectOfNamesOfOneHash)->Apply(AtBothSizes);

/// Reading an object's names into a map that is filled from outside, a handshake's options, against as many names of
/// the same lengths that nobody chose.
void NamesIntoAMapAgainstPlainNames(benchmark::State& state, std::string (*shape)(size_t)) {
    using Platform::GameServer::Handshake;
    const std::string shaped = fmt::format(R"({{"options":{}}})", shape(static_cast<size_t>(state.range(0))));
    std::vector<std::string> names, plainNames;
    for (const auto& [name, value] : Json::Parse<Handshake>(shaped).options) names.push_back(name);
    std::set<size_t> standardHashes;
    size_t nameBytes = 0;
    for (const std::string& name : names) {
        plainNames.push_back(fmt::format("{:0>{}x}", plainNames.size(), name.size()));
        standardHashes.insert(std::hash<std::string>{}(name));
        nameBytes += name.size();
    }
    const std::string plain = fmt::format(R"({{"options":{}}})", ObjectOfNames(plainNames, SIZE_MAX));

    const auto read = [](const std::string& text) {
        benchmark::DoNotOptimize(Json::Parse<Handshake>(text).options.size());
    };
    double shapedSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        shapedSeconds += SecondsOf([&] { read(shaped); });
        plainSeconds += SecondsOf([&] { read(plain); });
    }
    state.counters["names"] = static_cast<double>(names.size());
    state.counters["name_bytes"] = static_cast<double>(nameBytes) / static_cast<double>(names.size());
    state.counters["standard_hashes"] = static_cast<double>(standardHashes.size());
    state.counters["shape_ms"] = benchmark::Counter(shapedSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["plain_ms"] = benchmark::Counter(plainSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["times_plain"] = shapedSeconds / plainSeconds;
}
BENCHMARK_CAPTURE(NamesIntoAMapAgainstPlainNames, NamesThatCollide, ObjectOfNamesThatCollide)
    ->Arg(64 * 1024)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NamesIntoAMapAgainstPlainNames, NamesOfOneHash, ObjectOfNamesOfOneHash)->Apply(AtBothSizes);

}  // namespace
