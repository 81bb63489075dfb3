// A persister loads, creates, saves and resets one saved record; IPersister<T> names the record.
#pragma once

#include "kestrum/serialization/IDataSerializer.h"

namespace Kestrum::Serialization {

class GamePersisters;

template <class T = void>
class IPersister;

template <>
class IPersister<void> {
public:
    virtual ~IPersister() = default;
    virtual void Save(IDataSerializer& serializer) = 0;
    virtual void Reset(IDataSerializer& serializer) = 0;
    virtual void Init(IDataSerializer& serializer) = 0;
    virtual void StartPersister(GamePersisters& persisters) = 0;
};

template <class T>
class IPersister : public virtual IPersister<void> {};

}  // namespace Kestrum::Serialization
