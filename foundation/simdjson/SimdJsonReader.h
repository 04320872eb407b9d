#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/JsonReader.h"

// JsonReader's calls, read through simdjson's On-Demand parser: the same strictness (every value
// stepped over is checked), the same numbers, the same positions. The replies are read with
// JsonReader (this one maps records no faster); it is kept beside it so the benchmark
// (bench/JsonReaderBench.cpp) and the reader tests compare the two on every change.
// The text is copied once into a padded buffer that, with its parser, is kept per thread and
// reused by the next reader, so a reply costs no allocation once the buffers have grown.
class SimdJsonReader {
public:
    using Type = JsonReader::Type;
    using Number = JsonReader::Number;

    explicit SimdJsonReader(std::string_view text);
    ~SimdJsonReader();
    SimdJsonReader(const SimdJsonReader&) = delete;
    SimdJsonReader& operator=(const SimdJsonReader&) = delete;

    bool ok() const { return !failed_; }
    bool Fail();

    Type Peek();

    bool BeginObject();
    bool NextMember(std::string_view& key);
    bool BeginArray();
    bool NextElement();

    bool ReadNull();
    bool ReadBool(bool& out);
    bool ReadString(std::string& out);
    bool ReadNumber(Number& out);
    bool Skip();

    bool AtEnd();
    // Offset of the next value after Peek, or just past the last thing read.
    size_t position();

    struct Slot;  // a parser, its padded copy of the text and the open containers

private:
    bool Begin(bool object);
    // Reads the string at the cursor: its text in place when it has no escapes, else decoded
    // into the parser's buffer (valid while the reader is open).
    bool StringText(std::string_view& text);
    // The value at the cursor was read (a scalar: keeps where it ended, for position()).
    bool Consumed(bool scalar);

    Slot* slot_;
    size_t textOffset_ = 0;  // where the padded copy starts in the caller's text (a byte-order mark)
    bool failed_ = false;
    bool haveValue_ = false;  // a value is ready to read
    bool peeked_ = false;     // the last step was a Peek
    bool scalarRead_ = false;  // the last step read a scalar (it is still the slot's current value)
};
