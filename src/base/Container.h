#pragma once

#include "base/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace base {

/// What a class needs injected, in the order of its constructor's parameters: `using Inject = Deps<IA, IB>;` makes
/// the container call `T(shared_ptr<IA>, shared_ptr<IB>)`. A `Factory<X>` among them is passed by value.
template <typename... D> struct Deps {};

class Container;
template <typename T> class Factory;

template <typename D> struct IsFactory : std::false_type {};
template <typename X> struct IsFactory<Factory<X>> : std::true_type {};

/// A dependency that may be unbound: `Deps<Optional<IA>>` passes a null `shared_ptr<IA>` when nothing binds IA.
template <typename I> struct Optional {};
template <typename D> struct IsOptional : std::false_type {};
template <typename X> struct IsOptional<Optional<X>> : std::true_type {};

/// Makes a new, injected X on each call; bound with Container::BindFactory<X>().
template <typename T> class Factory {
public:
    explicit Factory(Container& container) : _container(&container) {}
    std::shared_ptr<T> Create() const;

private:
    Container* _container;
};

/// The dependency-injection container of a scene: binds interfaces to implementations and builds every service
/// with its dependencies. A child container (for a scene) falls back to its parent for what it does not bind.
/// The container also answers itself. Main loop only.
class Container {
public:
    enum class Lifetime {
        /// One instance per container, made at the first request.
        Single,
        /// A new instance for every request.
        PerInjection,
    };

    Container() = default;
    explicit Container(Container& parent) : _parent(&parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <typename I, typename Impl = I> Container& Bind(Lifetime lifetime = Lifetime::Single) {
        static_assert(std::is_base_of_v<I, Impl>, "the implementation implements the interface");
        return Add<I>(lifetime, false, [](Container& self) -> std::shared_ptr<void> {
            return std::shared_ptr<I>(self.Instantiate<Impl>());
        });
    }

    /// A single instance that Start() makes, in binding order.
    template <typename I, typename Impl = I> Container& BindEager() {
        static_assert(std::is_base_of_v<I, Impl>, "the implementation implements the interface");
        return Add<I>(Lifetime::Single, true, [](Container& self) -> std::shared_ptr<void> {
            return std::shared_ptr<I>(self.Instantiate<Impl>());
        });
    }

    /// An instance made elsewhere; the container shares its ownership.
    template <typename I> Container& BindInstance(std::shared_ptr<I> instance) {
        return Add<I>(Lifetime::Single, false, [instance](Container&) -> std::shared_ptr<void> { return instance; });
    }
    /// An instance owned elsewhere (by the scene) that outlives the container.
    template <typename I> Container& BindInstance(I& instance) {
        return BindInstance<I>(std::shared_ptr<I>(std::shared_ptr<I>(), &instance));
    }

    /// An instance that `make` builds from the container, for a class whose constructor takes what the container
    /// cannot name (references, settings, a choice among implementations).
    template <typename I> Container& BindMethod(Lifetime lifetime, std::function<std::shared_ptr<I>(Container&)> make) {
        return Add<I>(lifetime, false,
                      [make = std::move(make)](Container& self) -> std::shared_ptr<void> { return make(self); });
    }
    /// The same, made by Start() in binding order.
    template <typename I> Container& BindEagerMethod(std::function<std::shared_ptr<I>(Container&)> make) {
        return Add<I>(Lifetime::Single, true,
                      [make = std::move(make)](Container& self) -> std::shared_ptr<void> { return make(self); });
    }

    template <typename T> Container& BindFactory() {
        return Add<Factory<T>>(Lifetime::Single, false, [](Container& self) -> std::shared_ptr<void> {
            return std::make_shared<Factory<T>>(self);
        });
    }

    /// Makes the eager instances in the order they were bound.
    void Start();

    /// The bound instance; a std::out_of_range "no binding for I" when neither this container nor a parent
    /// binds it, a std::logic_error when its dependencies lead back to it.
    template <typename I> std::shared_ptr<I> Resolve() {
        if constexpr (std::is_same_v<I, Container>) {
            return std::shared_ptr<Container>(std::shared_ptr<Container>(), this);
        } else {
            return std::static_pointer_cast<I>(ResolveType(typeid(I), TypeName<I>()));
        }
    }

    /// The bound instance, or null when neither this container nor a parent binds I.
    template <typename I> std::shared_ptr<I> TryResolve() { return IsBound(typeid(I)) ? Resolve<I>() : nullptr; }

    /// A new T with its dependencies injected, whether or not T is bound.
    template <typename T> std::shared_ptr<T> Instantiate() {
        if constexpr (requires { typename T::Inject; }) {
            return Construct<T>(typename T::Inject{});
        } else {
            return std::make_shared<T>();
        }
    }

private:
    using Maker = std::function<std::shared_ptr<void>(Container&)>;

    struct Binding {
        std::string name;
        Lifetime lifetime;
        bool eager;
        Maker make;
        std::shared_ptr<void> instance;
    };

    template <typename I> Container& Add(Lifetime lifetime, bool eager, Maker make) {
        AddBinding(typeid(I), Binding{TypeName<I>(), lifetime, eager, std::move(make), nullptr});
        return *this;
    }

    template <typename T, typename... D> std::shared_ptr<T> Construct(Deps<D...>) {
        // Braces evaluate left to right, so dependencies are made in the declared order.
        std::tuple<decltype(Provide<D>())...> arguments{Provide<D>()...};
        return std::apply([](auto&&... args) { return std::make_shared<T>(std::move(args)...); }, std::move(arguments));
    }

    template <typename D> auto Provide() {
        if constexpr (IsFactory<D>::value) {
            return *Resolve<D>();
        } else if constexpr (IsOptional<D>::value) {
            return TryResolve<typename OptionalOf<D>::type>();
        } else {
            return Resolve<D>();
        }
    }

    template <typename D> struct OptionalOf;
    template <typename X> struct OptionalOf<Optional<X>> {
        using type = X;
    };

    bool IsBound(std::type_index type) const;
    void AddBinding(std::type_index type, Binding binding);
    std::shared_ptr<void> ResolveType(std::type_index type, const std::string& name);

    Container* _parent = nullptr;
    std::unordered_map<std::type_index, Binding> _bindings;
    std::vector<std::type_index> _order;
    std::vector<std::type_index> _resolving;
};

template <typename T> std::shared_ptr<T> Factory<T>::Create() const {
    return _container->Instantiate<T>();
}

} // namespace base
