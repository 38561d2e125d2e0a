/*
 * Owns the type infos and indexes them by name and by C++ class, with the enums in a separate map.
 * The add template calls insert, then the type's own describe, then validate, so the fields are
 * complete when their enums are checked. Lookups return nullptr for an unknown key instead of
 * throwing.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/core/Transform.h"

namespace engine {

TypeRegistry::TypeRegistry() {
    insert("Transform", typeid(Transform), nullptr, nullptr,
           [](const Object& object) { return dynamic_cast<const Transform*>(&object) != nullptr; });
}

TypeInfo& TypeRegistry::insert(std::string name, std::type_index type, const TypeInfo* base,
                               TypeInfo::Factory factory, TypeInfo::InstanceTest isInstance) {
    // This check and the next come before any container changes, so a refused type leaves the
    // registry as it was.
    if (name.empty() || byName_.contains(name)) {
        throw std::logic_error("Type name '" + name + "' is empty or registered already");
    }
    if (byType_.contains(type)) {
        throw std::logic_error("The class registered as '" + name + "' is registered already as '" +
                               byType_.at(type)->name() + "'");
    }
    auto info = std::make_unique<TypeInfo>(std::move(name), type, base, factory, isInstance);
    TypeInfo& result = *info;
    types_.push_back(std::move(info));
    // The key comes from result because name was moved from above. The pointers in both maps
    // survive growth of types_, since each TypeInfo is a heap object of its own.
    byName_.emplace(result.name(), &result);
    byType_.emplace(type, &result);
    return result;
}

void TypeRegistry::validate(const TypeInfo& info) const {
    for (const FieldInfo* field : info.fields()) {
        const ValueType* type = &field->type();
        // For a list the element type counts: a vector of an enum needs that enum registered just
        // as a single value does.
        if (type->kind == ValueKind::List) {
            type = type->element;
        }
        if (type->kind == ValueKind::Enum && !findEnum(type->cppType)) {
            throw std::logic_error("Field '" + field->name() + "' of '" + info.name() +
                                   "' has an enum type that is not registered; call addEnum first");
        }
    }
}

void TypeRegistry::insertEnum(std::type_index type, EnumInfo info) {
    if (enums_.contains(type)) {
        throw std::logic_error("Enum '" + info.name + "' is registered already");
    }
    enums_.emplace(type, std::move(info));
}

std::vector<const TypeInfo*> TypeRegistry::types() const {
    std::vector<const TypeInfo*> all;
    for (const auto& type : types_) {
        all.push_back(type.get());
    }
    return all;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::typeOf(const Component& component) const {
    // The match is on the exact concrete class, so an unregistered class derived from a registered
    // one gives nullptr.
    return find(std::type_index(typeid(component)));
}

const EnumInfo* TypeRegistry::findEnum(std::type_index type) const {
    auto found = enums_.find(type);
    // This pointer stays valid when more enums are added, because an unordered_map does not move
    // its elements on a rehash.
    return found == enums_.end() ? nullptr : &found->second;
}

}  // namespace engine
