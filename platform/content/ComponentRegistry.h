#pragma once
// ComponentRegistry: the component types content can name, with a factory and the
// fields content may set (the same fields Instantiate copies). Each class
// registers itself next to its definition:
//
//   REGISTER_COMPONENT(BlinkBehaviour, Behaviour,
//                      FIELD(BlinkBehaviour, blinkSeconds), FIELD(BlinkBehaviour, target));

#include "platform/content/FieldCodec.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

struct ComponentField {
    std::string name;
    std::function<bool(Component&, const nlohmann::json&, ReadContext&)> read;
    std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
    FieldShape shape;   // where the value holds enumerations, for the log and content tools
};

struct ComponentType {
    std::string name;
    std::string baseName;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;   // empty for abstract types
    std::vector<ComponentField> fields;
};

class ComponentRegistry {
public:
    template <class T>
    static bool Register(const char* name, const char* baseName, std::vector<ComponentField> fields);

    [[nodiscard]] static const ComponentType* Find(const std::string& name);
    // The registered type of the component's own class (null when unregistered).
    [[nodiscard]] static const ComponentType* Find(const Component& component);
    [[nodiscard]] static const ComponentType* Find(std::type_index type);
    [[nodiscard]] static std::unique_ptr<Component> Create(const std::string& name);
    // "" for an unregistered class.
    [[nodiscard]] static const std::string& NameOf(const Component& component);
    // Every field of the type and of its registered bases, base fields first. Listed
    // once per type (again only after more types were registered).
    [[nodiscard]] static const std::vector<const ComponentField*>& FieldsOf(const ComponentType& type);
    [[nodiscard]] static const ComponentField* FindField(const ComponentType& type, const std::string& field);

private:
    static bool Add(ComponentType type);
};

template <class T>
bool ComponentRegistry::Register(const char* name, const char* baseName, std::vector<ComponentField> fields) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentType type;
    type.name = name;
    type.baseName = baseName ? baseName : "";
    type.type = typeid(T);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        type.create = [] { return std::unique_ptr<Component>(new T()); };
    type.fields = std::move(fields);
    return Add(std::move(type));
}

// A field of a component class, read and copied through its codec.
template <class C, class T>
ComponentField Field(const char* name, T C::*member) {
    ComponentField field;
    field.name = name;
    field.read = [member](Component& component, const nlohmann::json& value, ReadContext& context) {
        return FieldCodec<T>::Read(static_cast<C&>(component).*member, value, context);
    };
    field.copy = [member](const Component& from, Component& to, const CloneMap& map) {
        FieldCodec<T>::Copy(static_cast<C&>(to).*member, static_cast<const C&>(from).*member, map);
    };
    field.shape = ShapeOf<T>();
    return field;
}

// A field reached through a getter and a setter (a flag whose change has effects).
template <class C, class T>
ComponentField Property(const char* name, T (C::*getter)() const, void (C::*setter)(T)) {
    ComponentField field;
    field.name = name;
    field.read = [setter](Component& component, const nlohmann::json& value, ReadContext& context) {
        T read{};
        if (!FieldCodec<T>::Read(read, value, context)) return false;
        (static_cast<C&>(component).*setter)(read);
        return true;
    };
    field.copy = [getter, setter](const Component& from, Component& to, const CloneMap&) {
        (static_cast<C&>(to).*setter)((static_cast<const C&>(from).*getter)());
    };
    field.shape = ShapeOf<T>();
    return field;
}

#define FIELD(Type, member) Field(#member, &Type::member)
#define REGISTER_COMPONENT(Type, Base, ...) \
    static const bool registered##Type [[maybe_unused]] = ComponentRegistry::Register<Type>(#Type, #Base, {__VA_ARGS__})
// For a class whose content name is not its C++ name (a class in a namespace is named
// with dots in content, "Outer.Inner.Type"); Id only makes the registration unique.
#define REGISTER_COMPONENT_NAMED(Id, Type, Name, Base, ...) \
    static const bool registered##Id [[maybe_unused]] = ComponentRegistry::Register<Type>(Name, #Base, {__VA_ARGS__})
