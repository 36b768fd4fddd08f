// Placeholder until the record reader lands: records read as empty.
#include "game/game_record.h"

namespace xq {

// Gives the value of the first tag with that name, or an empty string when there is none.
std::string GameRecord::tag(std::string_view name) const {
    for (const RecordTag& t : tags)
        if (t.name == name) return t.value;
    return "";
}

// Replaces the value of the first tag with that name, keeping its place; a new name is added at
// the end.
void GameRecord::setTag(std::string_view name, std::string value) {
    for (RecordTag& t : tags)
        if (t.name == name) {
            t.value = std::move(value);
            return;
        }
    tags.push_back({std::string(name), std::move(value)});
}

// Gives an empty list for any text.
std::vector<RecordReading> readPgn(std::string_view) {
    return {};
}

RecordReading readRecordText(std::string_view) {
    RecordReading reading;
    reading.error = {1, "records cannot be read yet"};
    return reading;
}

std::string writePgn(const GameRecord&, Notation) {
    return "";
}

// Copies the bytes unchanged and reports success; `error` is left as it was.
bool decodeRecordBytes(std::string_view bytes, std::string& utf8, std::string&) {
    utf8 = std::string(bytes);
    return true;
}

}  // namespace xq
