#pragma once

#include <filesystem>
#include <mutex>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace Platform {

/// Where a stand-in puts what the real thing would send away: a file of JSON lines in the data folder. A full file
/// becomes "<name>.jsonl.1", in place of the one before. Only its owner can read it. Any thread may append.
class Journal {
public:
    using Fields = Engine::OrderedMap<std::string, std::string>;

    struct Entry {
        int64_t time = 0;  ///< Unix seconds
        std::string event;
        Fields fields;

        JSON_FIELDS(time, event, fields)
    };

    static constexpr size_t MaxFileSize = 512 << 10;

    explicit Journal(std::string_view name);

    /// An entry that cannot be written is lost without a word: the log itself may be what is being recorded.
    void Append(std::string event, Fields fields = {});

private:
    void AppendWhole(std::string_view line) const;

    std::filesystem::path _path;
    std::mutex _mutex;
};

}  // namespace Platform
