/*
 * Builds and searches the description of one component type. The constructor copies the base's
 * pointer lists, so lookups find inherited fields and methods without walking up the chain, while
 * the own lists keep alive what this type added. The copy is taken once: the base must be fully
 * described before a derived type is constructed, and must outlive it.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/core/Component.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

const std::string* EnumInfo::nameOf(int64_t value) const {
    // When two names share a number, the first one listed is returned.
    for (const auto& [number, valueName] : values) {
        if (number == value) {
            return &valueName;
        }
    }
    return nullptr;
}

std::optional<int64_t> EnumInfo::valueOf(std::string_view valueName) const {
    for (const auto& [number, candidate] : values) {
        if (candidate == valueName) {
            return number;
        }
    }
    return std::nullopt;
}

TypeInfo::TypeInfo(std::string name, std::type_index type, const TypeInfo* base, Factory factory,
                   InstanceTest isInstance)
    : name_(std::move(name)), type_(type), base_(base), factory_(factory), isInstance_(isInstance) {
    if (base_) {
        fields_ = base_->fields_;
        referenceFields_ = base_->referenceFields_;
        methods_ = base_->methods_;
    }
}

bool TypeInfo::isA(const TypeInfo& other) const {
    // Types are compared by address, and the walk starts at this type itself, so a type is also
    // its own kind.
    for (const TypeInfo* type = this; type; type = type->base_) {
        if (type == &other) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<Component> TypeInfo::create() const {
    if (!factory_) {
        throw std::logic_error("Type '" + name_ + "' cannot be created (abstract or built in)");
    }
    return factory_();
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    for (const FieldInfo* field : fields_) {
        if (field->name() == name) {
            return field;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view name) const {
    for (const MethodInfo* method : methods_) {
        if (method->name() == name) {
            return method;
        }
    }
    return nullptr;
}

void TypeInfo::addField(std::unique_ptr<FieldInfo> field) {
    if (field->name() == "type" || field->name() == "enabled") {
        throw std::logic_error("Field name '" + field->name() + "' of '" + name_ +
                               "' is reserved by the content format");
    }
    // The list already contains the inherited fields, so one search covers both cases.
    if (findField(field->name())) {
        throw std::logic_error("Field '" + field->name() + "' of '" + name_ +
                               "' is declared twice (or repeats an inherited one)");
    }
    // The raw pointer stays valid after the move below, since moving a unique_ptr leaves the
    // object it owns in place.
    fields_.push_back(field.get());
    if (field->type().holdsReferences) {
        referenceFields_.push_back(field.get());
    }
    ownFields_.push_back(std::move(field));
}

void TypeInfo::addMethod(std::unique_ptr<MethodInfo> method) {
    // Only this type's own methods count as duplicates; repeating an inherited name is allowed and
    // handled below.
    for (const auto& own : ownMethods_) {
        if (own->name() == method->name()) {
            throw std::logic_error("Method '" + method->name() + "' of '" + name_ +
                                   "' is declared twice");
        }
    }
    auto inherited = std::find_if(methods_.begin(), methods_.end(),
                                  [&](const MethodInfo* m) { return m->name() == method->name(); });
    // Replaced in place, the method keeps the base's position. With base methods open and close, a
    // derived close gives open, then the derived close; the base's own list is unchanged, as this
    // one is a copy.
    if (inherited != methods_.end()) {
        *inherited = method.get();  // a method of the same name hides the base's
    } else {
        methods_.push_back(method.get());
    }
    ownMethods_.push_back(std::move(method));
}

}  // namespace engine
