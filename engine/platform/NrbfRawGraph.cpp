/*
 * Turns records that refer to each other by id into one tree of values, by recursion from the
 * root. ResolveValue follows a reference into ResolveRecord, which hands objects and arrays to
 * functions that call ResolveValue again for their contents. A record referred to from several
 * places is copied at each, so a small input can grow large; the shared Progress therefore counts
 * the output, not the records. A broken rule throws and ends the whole resolution.
 */
#include "engine/platform/NrbfRawGraph.h"

#include "engine/platform/NrbfFormatError.h"

namespace engine {

NrbfValue NrbfRawGraph::Resolve(int32_t rootId, const NrbfReadLimits& limits) const {
    Progress progress{limits, 0, 0, {}};
    // The root counts as one value; everything below it is counted by the object or array that
    // holds it.
    CountValues(1, progress);
    return ResolveRecord(rootId, 0, progress);
}

void NrbfRawGraph::CountValues(size_t count, Progress& progress) {
    // The count used never exceeds the limit, so the subtraction cannot wrap, where adding a large
    // count could. With a limit of 10 and 8 used, 3 more are refused.
    if (count > progress.limits.maxValues - progress.values)
        throw NrbfFormatError("the graph holds more values than allowed");
    progress.values += count;
}

NrbfValue NrbfRawGraph::ResolveValue(const NrbfRawValue& raw, const NrbfMemberType& type,
                                     size_t depth, Progress& progress) const {
    NrbfValue value;
    if (const auto* held = std::get_if<NrbfValue>(&raw)) {
        value = *held;
    } else if (const auto* ref = std::get_if<NrbfRawRef>(&raw)) {
        // Depth grows only here, once for each reference followed, with the root at 0.
        value = ResolveRecord(ref->id, depth + 1, progress);
    } else {
        // ResolveArray expands null runs itself, and an object needs exactly one value for each
        // member.
        throw NrbfFormatError("a run of nulls outside an array");
    }
    // Checked after resolving, because what a reference points to is known only then.
    if (!type.Admits(value)) throw NrbfFormatError("a value does not fit its declared type");
    return value;
}

NrbfValue NrbfRawGraph::ResolveRecord(int32_t id, size_t depth, Progress& progress) const {
    auto found = records.find(id);
    if (found == records.end())
        throw NrbfFormatError("reference to the undefined object " + std::to_string(id));
    if (depth > progress.limits.maxDepth) throw NrbfFormatError("objects nested too deeply");
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        // Charged for every copy: a text of 1000 bytes referred to three times uses 3000. Texts
        // return before the cycle check, as they refer to nothing.
        if (text->size() > progress.limits.maxStringBytes - progress.stringBytes)
            throw NrbfFormatError("the graph holds more text than allowed");
        progress.stringBytes += text->size();
        return *text;
    }
    // The set holds the ids on the path from the root to here, so meeting one again means the
    // object contains itself.
    if (!progress.open.insert(id).second)
        throw NrbfFormatError("reference cycle through object " + std::to_string(id));
    NrbfValue value;
    if (const auto* object = std::get_if<NrbfRawObject>(&found->second))
        value = ResolveObject(*object, depth, progress);
    else
        value = ResolveArray(std::get<NrbfRawArray>(found->second), depth, progress);
    // Taken off the path once complete, so that two siblings may share an object without it
    // passing for a cycle.
    progress.open.erase(id);
    return value;
}

NrbfObject NrbfRawGraph::ResolveObject(const NrbfRawObject& raw, size_t depth,
                                       Progress& progress) const {
    const NrbfRawClass& rawClass = classes[raw.classIndex];
    // Counted before the members are reserved, so the limit also bounds the allocation.
    CountValues(raw.values.size(), progress);
    NrbfObject object{rawClass.name, rawClass.libraryName, {}, raw.inlined};
    object.members.reserve(raw.values.size());
    for (size_t i = 0; i < raw.values.size(); ++i) {
        // Names, types and values go by the same index, so the class must have a name and a type
        // for each value of the object.
        object.members.push_back({rawClass.memberNames[i], rawClass.memberTypes[i],
                                  ResolveValue(raw.values[i], rawClass.memberTypes[i], depth,
                                               progress)});
    }
    return object;
}

NrbfArray NrbfRawGraph::ResolveArray(const NrbfRawArray& raw, size_t depth,
                                     Progress& progress) const {
    // The element count includes the nulls inside runs, so a tiny record claiming millions of them
    // is refused before memory is reserved.
    CountValues(size_t(raw.elementCount), progress);
    NrbfArray array{raw.elementType, raw.lengths, raw.lowerBounds, {}};
    array.elements.reserve(size_t(raw.elementCount));
    for (const NrbfRawValue& element : raw.elements) {
        // One entry becomes many elements: two values and a run of 5 give 7. These nulls are
        // already counted and skip the type check.
        if (const auto* nulls = std::get_if<NrbfRawNullRun>(&element))
            array.elements.insert(array.elements.end(), size_t(nulls->count), NrbfValue());
        else
            array.elements.push_back(ResolveValue(element, raw.elementType, depth, progress));
    }
    return array;
}

}  // namespace engine
