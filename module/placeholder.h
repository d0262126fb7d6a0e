// A slot whose entry has not arrived yet: does nothing and answers 0.
#pragma once

namespace vesk {

template <class F>
struct Placeholder;

template <class R, class... Args>
struct Placeholder<R (*)(Args...)> {
    static R call(Args...) { return R(); }
};

template <class... Args>
struct Placeholder<void (*)(Args...)> {
    static void call(Args...) {}
};

}  // namespace vesk

#define VESK_PLACEHOLDER(Table, slot) ::vesk::Placeholder<decltype(Table::slot)>::call
