// Observers of the messenger: IObserver<> marks an object as registrable, IObserver<T> receives T.
#pragma once

namespace Kestrum::Generic {

template <class T = void>
class IObserver;

// The marker every observer shares; only observers can join a messenger.
template <>
class IObserver<void> {
public:
    virtual ~IObserver() = default;
};

// An object may receive several message types; each arrives at its own handler, by value.
template <class T>
class IObserver : public virtual IObserver<void> {
public:
    virtual void ReceiveMessage(T ev) = 0;
};

}  // namespace Kestrum::Generic
