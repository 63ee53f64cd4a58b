#pragma once
// Registration of a component type, written once next to its class:
//
//   static const engine::Register<PlaneManager> kRegister =
//       engine::Register<PlaneManager>("PlaneManager")
//           .Static("controlType", &PlaneManager::controlType)
//           .Field("gameActive", &PlaneManager::gameActive)
//           .Op("StartPlaying", &PlaneManager::StartPlaying)
//           .Op("NormalTime", &PlaneManager::NormalTime);   // returns Routine: starts it
//
// A class-wide field registered with Static() also gets its program-start value recorded with
// engine::ProgramRun, so ProgramRun::Reset() restores it.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/ProgramRun.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace detail {
template <typename A>
constexpr ArgKind ArgKindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return ArgKind::String;
    else if constexpr (std::is_same_v<D, GameObject*>)
        return ArgKind::Object;
    else
        static_assert(sizeof(D) == 0, "operations take no argument or one bool/int/float/string/GameObject*");
}

template <typename A>
decltype(auto) ArgFrom(const Value& v) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return v.AsBool();
    else if constexpr (std::is_enum_v<D>)
        return static_cast<D>(v.AsInt());
    else if constexpr (std::is_integral_v<D>)
        return static_cast<D>(v.AsInt());
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<D>(v.AsFloat());
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return v.AsString();
    else
        return v.AsObject();
}
}  // namespace detail

template <typename T>
class Register {
public:
    explicit Register(std::string_view name) : info_(Registry::Get().Add(name)) {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info_.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        TypeOf<T>::info = &info_;
    }

    /// T inherits the fields and operations registered for its base class B.
    template <typename B>
    Register& Extends() {
        static_assert(std::is_base_of_v<B, T>);
        info_.baseSlot = &TypeOf<B>::info;
        return *this;
    }

    /// `member` may belong to a base class of T (a family template the class derives from).
    /// `names`: what the field's strings name (NameKind::Sprite ...), checked when content loads.
    template <typename F, typename C>
    Register& Field(std::string_view name, F C::*member, NameKind names = NameKind::None) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(
            FieldInfo{std::string(name), CodecName<F>(),
                      [member](const Component& c) { return FieldCodec<F>::Save(static_cast<const T&>(c).*member); },
                      [member](Component& c, const nlohmann::json& j, FieldReader& r) {
                          return FieldCodec<F>::Load(j, static_cast<T&>(c).*member, r);
                      },
                      typeid(F), [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); }, names});
        return *this;
    }

    /// A field reached through an accessor (an element of an array, say) instead of a member.
    template <typename F, typename Get>
    Register& FieldBy(std::string_view name, Get get, NameKind names = NameKind::None) {
        info_.fields.push_back(FieldInfo{
            std::string(name), CodecName<F>(),
            [get](const Component& c) { return FieldCodec<F>::Save(get(const_cast<T&>(static_cast<const T&>(c)))); },
            [get](Component& c, const nlohmann::json& j, FieldReader& r) {
                return FieldCodec<F>::Load(j, get(static_cast<T&>(c)), r);
            },
            typeid(F), [get](Component& c) -> void* { return &get(static_cast<T&>(c)); }, names});
        return *this;
    }

    /// An operation without argument given as any callable taking the component (table-made ops).
    template <typename Fn>
    Register& OpBy(std::string_view name, Fn fn) {
        info_.operations.push_back(OperationInfo{std::string(name), ArgKind::None, false,
                                                 [fn](Component& c, const Value&) { fn(static_cast<T&>(c)); }});
        return *this;
    }

    /// A live value (see LiveValueInfo): `fn` takes a const T& and returns JSON.
    template <typename Fn>
    Register& Live(std::string_view name, Fn fn) {
        info_.live.push_back(
            LiveValueInfo{std::string(name), [fn](const Component& c) { return fn(static_cast<const T&>(c)); }});
        return *this;
    }

    /// A class-wide field: shown in the dump's "statics", reset by ProgramRun::Reset().
    template <typename F>
    Register& Static(std::string_view name, F* variable) {
        ProgramRun::Track(variable);
        info_.statics.push_back(StaticFieldInfo{
            std::string(name), [variable] { return FieldCodec<F>::Save(*variable); }, CodecName<F>(),
            [variable](const nlohmann::json& j, FieldReader& r) { return FieldCodec<F>::Load(j, *variable, r); }});
        return *this;
    }

    template <typename C>
    Register& Op(std::string_view name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.operations.push_back(OperationInfo{std::string(name), ArgKind::None, false,
                                                 [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    template <typename A, typename C>
    Register& Op(std::string_view name, void (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        info_.operations.push_back(
            OperationInfo{std::string(name), detail::ArgKindOf<A>(), false,
                          [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(detail::ArgFrom<A>(v)); }});
        return *this;
    }

    template <typename C>
    Register& Op(std::string_view name, Routine (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        std::string n(name);
        info_.operations.push_back(OperationInfo{n, ArgKind::None, true, [fn, n](Component& c, const Value&) {
                                                     c.StartRoutine((static_cast<T&>(c).*fn)(), n);
                                                 }});
        return *this;
    }

    template <typename A, typename C>
    Register& Op(std::string_view name, Routine (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        std::string n(name);
        info_.operations.push_back(
            OperationInfo{n, detail::ArgKindOf<A>(), true, [fn, n](Component& c, const Value& v) {
                              c.StartRoutine((static_cast<T&>(c).*fn)(detail::ArgFrom<A>(v)), n);
                          }});
        return *this;
    }

    const TypeInfo& Info() const { return info_; }

private:
    TypeInfo& info_;
};

}  // namespace engine
