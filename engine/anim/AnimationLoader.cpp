/*
 * Turns clip and controller JSON into AnimationClip and AnimatorController objects, stopping at
 * the first mistake with a ContentError that names the file, the JSON path and the reason. The
 * functions at the end take or load the text, parse it and hand the JSON to readClip or a
 * ControllerReader, which calls loadClip again for clip files its states name. The JSON path is
 * passed down through the calls so a failure deep inside can say where it is. Names become indices
 * while reading, so parameters must be read before layers, and a layer's states before its
 * transitions.
 */
#include "engine/anim/AnimationLoader.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentFiles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <map>

namespace engine {

namespace {

using Json = nlohmann::json;
using ClipCache = std::map<std::string, std::shared_ptr<const AnimationClip>>;

// JSON paths are JSON pointers, as everywhere in content errors: "/layers/0/states/2/clip".
std::string member(const std::string& path, std::string_view key) {
    return path + "/" + std::string(key);
}

std::string element(const std::string& path, size_t index) {
    return fmt::format("{}/{}", path, index);
}

/// The file name up to its first ".": "walk" for "clips/walk.clip.json".
std::string baseName(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // Without a dot, find returns npos and substr keeps the whole name.
    return name.substr(0, name.find('.'));
}

/// Reads values of one file, failing with the file, the JSON path and the reason.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }

    // Since this never returns, callers go on after a check as if it had passed, and functions
    // such as stateIndex and readWrapMode can end with it in place of a return.
    [[noreturn]] void fail(const std::string& path, const std::string& reason) const {
        throw ContentError(file_, path, reason);
    }

    void expectObject(const Json& value, const std::string& path,
                      std::initializer_list<std::string_view> keys) const {
        if (!value.is_object()) {
            fail(path, "expected an object");
        }
        // Unknown fields are refused so that a misspelled optional field, such as "lenght", is
        // reported and does not silently leave its default in place.
        for (const auto& [key, unused] : value.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                fail(member(path, key), "unknown field");
            }
        }
    }

    // Hands back the same value it was given, so the check can be wrapped around a use, as in the
    // loop conditions below; there it also runs for an empty list.
    const Json& array(const Json& value, const std::string& path) const {
        if (!value.is_array()) {
            fail(path, "expected an array");
        }
        return value;
    }

    const Json& required(const Json& object, const std::string& path, std::string_view key) const {
        auto found = object.find(key);
        if (found == object.end()) {
            fail(path, fmt::format("missing field '{}'", key));
        }
        return *found;
    }

    float number(const Json& value, const std::string& path) const {
        if (!value.is_number()) {
            fail(path, "expected a number");
        }
        // Read as a double first: 1e39 is finite as a double but does not fit a float, so the
        // range has to be tested before narrowing.
        double number = value.get<double>();
        if (!std::isfinite(number) || std::abs(number) > 3.0e38) {
            fail(path, "the number is out of range");
        }
        return static_cast<float>(number);
    }

    // Reads an optional field: a missing one gives `fallback`, a present one of the wrong type
    // still fails. `min` itself is allowed, so a caller that needs a value strictly above it, as
    // readClip does for the frame rate, has to test that on its own.
    float number(const Json& object, const std::string& path, std::string_view key, float fallback,
                 float min = -math::kInfinity) const {
        auto found = object.find(key);
        float value = found == object.end() ? fallback : number(*found, member(path, key));
        if (value < min) {
            fail(member(path, key), fmt::format("must be at least {}", min));
        }
        return value;
    }

    bool boolean(const Json& object, const std::string& path, std::string_view key,
                 bool fallback) const {
        auto found = object.find(key);
        if (found == object.end()) {
            return fallback;
        }
        if (!found->is_boolean()) {
            fail(member(path, key), "expected true or false");
        }
        return found->get<bool>();
    }

    std::string string(const Json& value, const std::string& path) const {
        if (!value.is_string()) {
            fail(path, "expected a string");
        }
        return value.get<std::string>();
    }

    std::string string(const Json& object, const std::string& path, std::string_view key,
                       std::string fallback) const {
        auto found = object.find(key);
        // The fallback stands in only for a missing field; a field holding null or a number fails
        // in the other overload.
        return found == object.end() ? fallback : string(*found, member(path, key));
    }

private:
    std::string file_;
};

// ---- clips ----------------------------------------------------------------------------

/// Reads the keys of one channel: arrays of a time and `width` numbers, in time order.
template <class T, class Convert>
std::vector<TrackKey<T>> readKeys(const Reader& reader, const Json& value, const std::string& path,
                                  size_t width, Convert convert, float& lastTime) {
    std::vector<TrackKey<T>> keys;
    // The type check sits in the loop condition, so it runs before the first element is touched
    // and a value that is not an array fails at `path`.
    for (size_t i = 0; i < reader.array(value, path).size(); ++i) {
        std::string at = element(path, i);
        const Json& key = value[i];
        if (!key.is_array() || key.size() != width + 1) {
            reader.fail(at, fmt::format("expected [time and {} numbers]", width));
        }
        // Room for the time and up to four numbers, the width of a quaternion; a larger `width`
        // would need a larger array.
        float numbers[5] = {};
        for (size_t n = 0; n <= width; ++n) {
            numbers[n] = reader.number(key[n], element(at, n));
        }
        // Equal times are allowed and make a jump: 0, 1, 1, 2 passes, while 0, 2, 1 fails at the
        // third key. Because keys arrive in order, the sort in addBone leaves them as they are.
        if (numbers[0] < 0 || (!keys.empty() && numbers[0] < keys.back().time)) {
            reader.fail(at, "key times must be at least 0 and in order");
        }
        // The converter gets the numbers after the time, and the key's path so that it can report
        // a bad value itself.
        keys.push_back({numbers[0], convert(numbers + 1, at)});
        // Shared by the channels, bones and curves of one clip, so readClip ends up with the
        // latest key time of them all.
        lastTime = std::max(lastTime, numbers[0]);
    }
    return keys;
}

BoneTrack readBone(const Reader& reader, const Json& value, const std::string& path,
                   float& lastTime) {
    reader.expectObject(value, path, {"path", "position", "rotation", "eulerAngles", "scale"});
    BoneTrack track;
    track.path = reader.string(reader.required(value, path, "path"), member(path, "path"));
    track.jsonPath = path;
    auto vector = [](const float* n, const std::string&) { return Vec3(n[0], n[1], n[2]); };
    auto quaternion = [&reader](const float* n, const std::string& at) {
        // The file lists x, y, z, w, while the Quat constructor takes w first.
        Quat q(n[3], n[0], n[1], n[2]);
        // Normalizing divides by the length, so a quaternion of nearly no length has no direction
        // to keep and is refused. Others need not be of unit length in the file.
        if (glm::length(q) < 1e-6f) {
            reader.fail(at, "a rotation of length 0");
        }
        return glm::normalize(q);
    };
    auto euler = [](const float* n, const std::string&) {
        return math::fromEuler({n[0], n[1], n[2]});
    };
    // Each channel is optional; one that is left out stays an empty key list in the track.
    if (value.contains("position")) {
        track.position = readKeys<Vec3>(reader, value["position"], member(path, "position"), 3,
                                        vector, lastTime);
    }
    // Both fields fill track.rotation, so with both present the second would replace the first.
    if (value.contains("rotation") && value.contains("eulerAngles")) {
        reader.fail(path, "give 'rotation' or 'eulerAngles', not both");
    }
    if (value.contains("rotation")) {
        track.rotation = readKeys<Quat>(reader, value["rotation"], member(path, "rotation"), 4,
                                        quaternion, lastTime);
    }
    if (value.contains("eulerAngles")) {
        track.rotation = readKeys<Quat>(reader, value["eulerAngles"], member(path, "eulerAngles"),
                                        3, euler, lastTime);
    }
    if (value.contains("scale")) {
        track.scale =
            readKeys<Vec3>(reader, value["scale"], member(path, "scale"), 3, vector, lastTime);
    }
    return track;
}

CurveWrapMode readWrapMode(const Reader& reader, const Json& object, const std::string& path,
                           std::string_view key) {
    // A missing mode reads as "clamp" and takes the same way through the tests below as a written
    // one.
    std::string mode = reader.string(object, path, key, "clamp");
    if (mode == "clamp") {
        return CurveWrapMode::Clamp;
    }
    if (mode == "loop") {
        return CurveWrapMode::Loop;
    }
    if (mode == "pingPong") {
        return CurveWrapMode::PingPong;
    }
    reader.fail(member(path, key), fmt::format("'{}' is not clamp, loop or pingPong", mode));
}

/// Keys written as [time, value] get the slopes towards their neighbours.
void setStraightTangents(std::vector<Keyframe>& keys, const std::vector<bool>& straight) {
    auto slope = [&keys](size_t a, size_t b) {
        // Two keys at the same time have no slope between them; 0 avoids dividing by 0.
        float span = keys[b].time - keys[a].time;
        return span > 0 ? (keys[b].value - keys[a].value) / span : 0.0f;
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!straight[i]) {
            continue;
        }
        // Each side takes the slope of its own segment, and an end key uses its only segment for
        // both. For (0, 0), (1, 2), (3, 2) the first key gets 2 and 2, the middle one 2 arriving
        // and 0 leaving, the last one 0 and 0. Between two such keys the Hermite curve is then a
        // straight line. A single key gets 0.
        float before = i > 0 ? slope(i - 1, i) : (i + 1 < keys.size() ? slope(i, i + 1) : 0.0f);
        float after = i + 1 < keys.size() ? slope(i, i + 1) : before;
        keys[i].inTangent = before;
        keys[i].outTangent = after;
    }
}

NamedCurve readCurve(const Reader& reader, const Json& value, const std::string& path,
                     float& lastTime) {
    reader.expectObject(value, path, {"name", "keys", "preWrapMode", "postWrapMode"});
    std::string name = reader.string(reader.required(value, path, "name"), member(path, "name"));
    std::string keysPath = member(path, "keys");
    const Json& keysJson = reader.array(reader.required(value, path, "keys"), keysPath);
    std::vector<Keyframe> keys;
    // Runs parallel to `keys` and marks those written without tangents. Their slopes need the
    // following key too, so they are filled in after the loop.
    std::vector<bool> straight;
    for (size_t i = 0; i < keysJson.size(); ++i) {
        std::string at = element(keysPath, i);
        const Json& key = keysJson[i];
        if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
            reader.fail(at, "expected [time, value] or [time, value, inTangent, outTangent]");
        }
        Keyframe frame{reader.number(key[0], element(at, 0)),
                       reader.number(key[1], element(at, 1))};
        if (key.size() == 4) {
            frame.inTangent = reader.number(key[2], element(at, 2));
            frame.outTangent = reader.number(key[3], element(at, 3));
        }
        // Order is checked here, before AnimationCurve would sort the keys, so a misplaced key is
        // reported and not quietly moved.
        if (frame.time < 0 || (!keys.empty() && frame.time < keys.back().time)) {
            reader.fail(at, "key times must be at least 0 and in order");
        }
        keys.push_back(frame);
        straight.push_back(key.size() == 2);
        lastTime = std::max(lastTime, frame.time);
    }
    setStraightTangents(keys, straight);
    AnimationCurve curve(std::move(keys));
    curve.setPreWrapMode(readWrapMode(reader, value, path, "preWrapMode"));
    curve.setPostWrapMode(readWrapMode(reader, value, path, "postWrapMode"));
    return {std::move(name), std::move(curve)};
}

std::shared_ptr<AnimationClip> readClip(const Reader& reader, const Json& value,
                                        const std::string& path, std::string defaultName) {
    // Serves both a clip file, where `path` is "" and fields are reported as "/length", and a clip
    // written inside a controller state, where `path` is that of the state's "clip" field.
    reader.expectObject(value, path, {"name", "frameRate", "length", "loop", "bones", "curves"});
    auto clip = std::make_shared<AnimationClip>(reader.string(value, path, "name", defaultName));
    clip->setSourceFile(reader.file());
    float frameRate = reader.number(value, path, "frameRate", 60, 0);
    // The reader's minimum of 0 lets 0 itself through, which is no usable rate: the length of a
    // clip without keys is one frame, 1 / rate.
    if (frameRate <= 0) {
        reader.fail(member(path, "frameRate"), "must be above 0");
    }
    clip->setFrameRate(frameRate);
    clip->setLoop(reader.boolean(value, path, "loop", false));
    float lastTime = 0;
    std::map<std::string, bool> seen;
    if (value.contains("bones")) {
        std::string bonesPath = member(path, "bones");
        for (size_t i = 0; i < reader.array(value["bones"], bonesPath).size(); ++i) {
            BoneTrack track = readBone(reader, value["bones"][i], element(bonesPath, i), lastTime);
            // operator[] adds a path on first sight with false, so the test passes once for each
            // path. A path given twice is refused because findBone would return just the first
            // track.
            if (seen[track.path]) {
                reader.fail(element(bonesPath, i),
                            fmt::format("bone '{}' appears twice", track.path));
            }
            seen[track.path] = true;
            clip->addBone(std::move(track));
        }
    }
    if (value.contains("curves")) {
        std::string curvesPath = member(path, "curves");
        for (size_t i = 0; i < reader.array(value["curves"], curvesPath).size(); ++i) {
            NamedCurve curve =
                readCurve(reader, value["curves"][i], element(curvesPath, i), lastTime);
            clip->addCurve(std::move(curve.name), std::move(curve.curve));
        }
    }
    // Without a "length" this is 0, which makes AnimationClip::length() fall back to the last
    // key's time. A written length may be longer than the keys, holding the last pose, but not
    // shorter: 1 with a last key at 1.5 fails.
    float length = reader.number(value, path, "length", 0, 0);
    if (value.contains("length") && length < lastTime) {
        reader.fail(member(path, "length"),
                    fmt::format("{} s is shorter than the last key at {} s", length, lastTime));
    }
    clip->setLength(length);
    return clip;
}

// ---- controllers ----------------------------------------------------------------------

/// Bools and triggers are tested with if (bools also with ifNot); floats with greater and
/// less; ints with greater, less, equals and notEqual.
bool conditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using Type = AnimatorParameterType;
    // readCondition uses this to refuse a mismatch while loading, such as "equals" on a float or
    // "ifNot" on a trigger.
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == Type::Bool || type == Type::Trigger;
        case AnimatorConditionMode::IfNot:
            return type == Type::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == Type::Float || type == Type::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == Type::Int;
    }
    return false;
}

/// Reads one controller file; clip files are looked for beside it and read once each.
class ControllerReader {
public:
    // The folder is kept because clip names in the file are relative to it, not to the working
    // directory.
    ControllerReader(const std::filesystem::path& file)
        : reader_(file.string()), folder_(file.parent_path()) {}

    std::shared_ptr<AnimatorController> read(const Json& value, std::string defaultName);

private:
    void readParameters(const Json& value, const std::string& path);
    AnimatorControllerLayer readLayer(const Json& value, const std::string& path, size_t index);
    AnimatorState readState(const Json& value, const std::string& path,
                            const std::string& layerName);
    std::shared_ptr<const AnimationClip> readStateClip(const Json& value, const std::string& path,
                                                       const std::string& stateName);
    std::vector<AnimatorTransition> readTransitions(const Json& value, const std::string& path,
                                                    const AnimatorControllerLayer& layer);
    AnimatorTransition readTransition(const Json& value, const std::string& path,
                                      const AnimatorControllerLayer& layer);
    AnimatorCondition readCondition(const Json& value, const std::string& path);
    int stateIndex(const AnimatorControllerLayer& layer, const std::string& name,
                   const std::string& path) const;
    int parameterIndex(const std::string& name, const std::string& path) const;

    Reader reader_;
    std::filesystem::path folder_;
    // Filled while reading. parameterIndex and readState look things up in it, so they work only
    // once read() has created it and added the parameters.
    std::shared_ptr<AnimatorController> controller_;
    // Keyed by the normalized file path. States that name the same file share one clip object,
    // across layers too.
    ClipCache clips_;
};

std::shared_ptr<AnimatorController> ControllerReader::read(const Json& value,
                                                           std::string defaultName) {
    reader_.expectObject(value, "", {"name", "parameters", "layers"});
    controller_ =
        std::make_shared<AnimatorController>(reader_.string(value, "", "name", defaultName));
    controller_->setSourceFile(reader_.file());
    // Read before the layers whatever their order in the file, because states and conditions look
    // up parameters by name and would not find them otherwise.
    if (value.contains("parameters")) {
        readParameters(value["parameters"], "/parameters");
    }
    const Json& layers = reader_.array(reader_.required(value, "", "layers"), "/layers");
    if (layers.empty()) {
        reader_.fail("/layers", "a controller needs at least one layer");
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        AnimatorControllerLayer layer = readLayer(layers[i], element("/layers", i), i);
        // Compared with the layers added so far, before this one joins them, so a layer is never
        // compared with itself.
        for (const AnimatorControllerLayer& other : controller_->layers()) {
            if (other.name == layer.name) {
                reader_.fail(element("/layers", i),
                             fmt::format("layer '{}' appears twice", layer.name));
            }
        }
        controller_->addLayer(std::move(layer));
    }
    return controller_;
}

void ControllerReader::readParameters(const Json& value, const std::string& path) {
    static const std::map<std::string, AnimatorParameterType, std::less<>> types = {
        {"float", AnimatorParameterType::Float},
        {"int", AnimatorParameterType::Int},
        {"bool", AnimatorParameterType::Bool},
        {"trigger", AnimatorParameterType::Trigger}};
    for (size_t i = 0; i < reader_.array(value, path).size(); ++i) {
        std::string at = element(path, i);
        const Json& entry = value[i];
        reader_.expectObject(entry, at, {"name", "type", "default"});
        AnimatorParameter parameter;
        parameter.name = reader_.string(reader_.required(entry, at, "name"), member(at, "name"));
        parameter.nameHash = Animator::stringToHash(parameter.name);
        std::string type = reader_.string(reader_.required(entry, at, "type"), member(at, "type"));
        auto found = types.find(type);
        if (found == types.end()) {
            reader_.fail(member(at, "type"),
                         fmt::format("'{}' is not float, int, bool or trigger", type));
        }
        parameter.type = found->second;
        // Defaults are kept as a float for every type, so true becomes 1 and false 0. For these
        // two types the file has to say true or false; a 1 fails.
        if (parameter.type == AnimatorParameterType::Bool ||
            parameter.type == AnimatorParameterType::Trigger) {
            parameter.defaultValue = reader_.boolean(entry, at, "default", false) ? 1.0f : 0.0f;
        } else {
            parameter.defaultValue = reader_.number(entry, at, "default", 0);
        }
        // Compares hashes, since parameterIndex finds a parameter by its hash as well; each hash
        // may thus stand for one parameter only.
        if (controller_->findParameter(parameter.nameHash) >= 0) {
            reader_.fail(at, fmt::format("parameter '{}' appears twice", parameter.name));
        }
        controller_->addParameter(std::move(parameter));
    }
}

AnimatorControllerLayer ControllerReader::readLayer(const Json& value, const std::string& path,
                                                    size_t index) {
    reader_.expectObject(value, path,
                         {"name", "weight", "defaultState", "states", "anyStateTransitions"});
    AnimatorControllerLayer layer;
    // Only the first layer may go without a name. The others must give one, as names have to
    // differ within a controller.
    layer.name = index == 0
                     ? reader_.string(value, path, "name", "Base Layer")
                     : reader_.string(reader_.required(value, path, "name"), member(path, "name"));
    // The reader checks the lower bound of 0 and the test below the upper one, so the weight is
    // from 0 to 1, both included.
    layer.defaultWeight = reader_.number(value, path, "weight", 1, 0);
    if (layer.defaultWeight > 1) {
        reader_.fail(member(path, "weight"), "must be at most 1");
    }
    std::string statesPath = member(path, "states");
    const Json& states = reader_.array(reader_.required(value, path, "states"), statesPath);
    if (states.empty()) {
        reader_.fail(statesPath, "a layer needs at least one state");
    }
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState state = readState(states[i], element(statesPath, i), layer.name);
        for (const AnimatorState& other : layer.states) {
            if (other.name == state.name) {
                reader_.fail(element(statesPath, i),
                             fmt::format("state '{}' appears twice", state.name));
            }
        }
        // One state is added for each JSON entry, in order, so index i means the same state in
        // `states` and in layer.states. The next loop relies on that to attach the transitions.
        layer.states.push_back(std::move(state));
    }
    // Transitions name states, so they are read once every state is known.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].contains("transitions")) {
            std::string at = member(element(statesPath, i), "transitions");
            // The transitions are built in a vector of their own while `layer` is only read for
            // its state names, and then assigned to the state.
            layer.states[i].transitions = readTransitions(states[i]["transitions"], at, layer);
        }
    }
    if (value.contains("anyStateTransitions")) {
        layer.anyStateTransitions = readTransitions(value["anyStateTransitions"],
                                                    member(path, "anyStateTransitions"), layer);
    }
    // Also resolved after the states are known, and by name. When the field is missing, the layer
    // keeps the default state it was created with.
    if (value.contains("defaultState")) {
        std::string at = member(path, "defaultState");
        layer.defaultState = stateIndex(layer, reader_.string(value["defaultState"], at), at);
    }
    return layer;
}

AnimatorState ControllerReader::readState(const Json& value, const std::string& path,
                                          const std::string& layerName) {
    reader_.expectObject(value, path, {"name", "clip", "speed", "speedParameter", "transitions"});
    AnimatorState state;
    state.name = reader_.string(reader_.required(value, path, "name"), member(path, "name"));
    state.nameHash = Animator::stringToHash(state.name);
    // Joins layer and state with a dot, for example "Base Layer.Walk", so states of the same name
    // in two layers can be told apart.
    state.fullPathHash = Animator::stringToHash(layerName + "." + state.name);
    state.speed = reader_.number(value, path, "speed", 1, 0);
    if (value.contains("speedParameter")) {
        std::string at = member(path, "speedParameter");
        state.speedParameter = parameterIndex(reader_.string(value["speedParameter"], at), at);
        // parameterIndex fails on an unknown name and so never gives a negative index, which makes
        // the cast and the access valid.
        if (controller_->parameters()[static_cast<size_t>(state.speedParameter)].type !=
            AnimatorParameterType::Float) {
            reader_.fail(at, "the speed parameter must be a float");
        }
    }
    // A state may have no clip; its clip is then left unset.
    if (value.contains("clip")) {
        state.clip = readStateClip(value["clip"], member(path, "clip"), state.name);
    }
    return state;
}

std::shared_ptr<const AnimationClip> ControllerReader::readStateClip(const Json& value,
                                                                     const std::string& path,
                                                                     const std::string& stateName) {
    // A clip can be written in place as an object or named as a file. One written in place takes
    // the state's name unless it has its own, reports errors against the controller file and is
    // not cached.
    if (value.is_object()) {
        return readClip(reader_, value, path, stateName);
    }
    std::string name = reader_.string(value, path);
    // Normalizing makes different spellings of a path share one cache entry: in folder "c", both
    // "walk.json" and "./walk.json" become "c/walk.json".
    std::filesystem::path file = (folder_ / name).lexically_normal();
    auto cached = clips_.find(file.string());
    if (cached != clips_.end()) {
        return cached->second;
    }
    // With an error code the check does not throw on a file system error; it gives false, and the
    // failure is reported at the clip field of the controller.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        reader_.fail(path, fmt::format("no clip file '{}'", file.string()));
    }
    // Opens a reader of its own, so a mistake inside the clip is reported with the clip's file and
    // paths from its root, not with the controller's.
    auto clip = AnimationLoader::loadClip(file);
    clips_.emplace(file.string(), clip);
    return clip;
}

std::vector<AnimatorTransition> ControllerReader::readTransitions(
    const Json& value, const std::string& path, const AnimatorControllerLayer& layer) {
    std::vector<AnimatorTransition> transitions;
    for (size_t i = 0; i < reader_.array(value, path).size(); ++i) {
        transitions.push_back(readTransition(value[i], element(path, i), layer));
    }
    return transitions;
}

AnimatorTransition ControllerReader::readTransition(const Json& value, const std::string& path,
                                                    const AnimatorControllerLayer& layer) {
    reader_.expectObject(
        value, path, {"to", "conditions", "exitTime", "duration", "normalizedDuration", "offset"});
    AnimatorTransition transition;
    std::string to = member(path, "to");
    // Resolved within the same layer, so a transition cannot lead into another layer. A state may
    // name itself.
    transition.destination =
        stateIndex(layer, reader_.string(reader_.required(value, path, "to"), to), to);
    if (value.contains("conditions")) {
        std::string at = member(path, "conditions");
        for (size_t i = 0; i < reader_.array(value["conditions"], at).size(); ++i) {
            transition.conditions.push_back(readCondition(value["conditions"][i], element(at, i)));
        }
    }
    // The presence of the field decides, not its value: "exitTime": 0 does count as an exit time.
    // Without the field exitTime is still set to 1, but hasExitTime is false.
    transition.hasExitTime = value.contains("exitTime");
    transition.exitTime = reader_.number(value, path, "exitTime", 1, 0);
    // With neither, nothing would say when the transition is to be taken. An empty "conditions"
    // list counts as none.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        reader_.fail(path, "a transition needs conditions or an exit time");
    }
    if (value.contains("duration") && value.contains("normalizedDuration")) {
        reader_.fail(path, "give 'duration' or 'normalizedDuration', not both");
    }
    // Which field is present picks the kind of duration. With neither given it is a fixed duration
    // of 0.25; "normalizedDuration": 0.1 gives 0.1 with fixedDuration false.
    transition.fixedDuration = !value.contains("normalizedDuration");
    transition.duration = transition.fixedDuration
                              ? reader_.number(value, path, "duration", 0.25f, 0)
                              : reader_.number(value, path, "normalizedDuration", 0, 0);
    transition.offset = reader_.number(value, path, "offset", 0, 0);
    return transition;
}

AnimatorCondition ControllerReader::readCondition(const Json& value, const std::string& path) {
    using Mode = AnimatorConditionMode;
    using Type = AnimatorParameterType;
    static const std::map<std::string, Mode, std::less<>> modes = {
        {"if", Mode::If},     {"ifNot", Mode::IfNot},   {"greater", Mode::Greater},
        {"less", Mode::Less}, {"equals", Mode::Equals}, {"notEqual", Mode::NotEqual}};
    reader_.expectObject(value, path, {"parameter", "mode", "threshold"});
    AnimatorCondition condition;
    std::string parameterPath = member(path, "parameter");
    condition.parameter = parameterIndex(
        reader_.string(reader_.required(value, path, "parameter"), parameterPath), parameterPath);
    std::string modePath = member(path, "mode");
    std::string mode = reader_.string(reader_.required(value, path, "mode"), modePath);
    auto found = modes.find(mode);
    if (found == modes.end()) {
        reader_.fail(modePath,
                     fmt::format("'{}' is not if, ifNot, greater, less, equals or notEqual", mode));
    }
    condition.mode = found->second;
    // The type is known here because the parameters were read before the layers. The check needs
    // both the mode and the type, so it follows both lookups.
    Type type = controller_->parameters()[static_cast<size_t>(condition.parameter)].type;
    if (!conditionFits(condition.mode, type)) {
        reader_.fail(modePath,
                     fmt::format("'{}' does not apply to a {} parameter", mode, nameOf(type)));
    }
    // Comparing modes must give a threshold. With "if" and "ifNot" the field is allowed but not
    // read, and the condition keeps its initial threshold.
    bool numeric = condition.mode != Mode::If && condition.mode != Mode::IfNot;
    if (numeric) {
        condition.threshold =
            reader_.number(reader_.required(value, path, "threshold"), member(path, "threshold"));
    }
    return condition;
}

int ControllerReader::stateIndex(const AnimatorControllerLayer& layer, const std::string& name,
                                 const std::string& path) const {
    // Names are compared exactly, including case. The index is the state's place in the layer,
    // which is also its place in the file.
    for (size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    reader_.fail(path, fmt::format("no state '{}' in layer '{}'", name, layer.name));
}

int ControllerReader::parameterIndex(const std::string& name, const std::string& path) const {
    // Hashes the name the same way readParameters did when it stored nameHash; the two must stay
    // alike or no parameter would be found.
    int index = controller_->findParameter(Animator::stringToHash(name));
    if (index < 0) {
        reader_.fail(path, fmt::format("no parameter '{}'", name));
    }
    return index;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationLoader::parseClip(std::string_view text,
                                                                const std::filesystem::path& file) {
    Reader reader(file.string());
    // The text is already at hand, so the file serves for error messages and for the clip's name
    // when the JSON has none: "walk.clip.json" gives "walk".
    return readClip(reader, parseContentJson(text, reader.file()), "", baseName(file));
}

std::shared_ptr<const AnimationClip> AnimationLoader::loadClip(const std::filesystem::path& file) {
    return parseClip(readContentFile(file), file);
}

std::shared_ptr<const AnimatorController> AnimationLoader::parseController(
    std::string_view text, const std::filesystem::path& file) {
    // One reader for each controller, so the clip cache lives only for this call and a later load
    // reads the clip files again. The folder of `file` matters even though the text is passed in,
    // as clips are looked for there.
    ControllerReader reader(file);
    return reader.read(parseContentJson(text, file.string()), baseName(file));
}

std::shared_ptr<const AnimatorController> AnimationLoader::loadController(
    const std::filesystem::path& file) {
    return parseController(readContentFile(file), file);
}

}  // namespace engine
