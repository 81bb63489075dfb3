// A decoded sound, named after its file; the device that decoded it keeps its samples inside.
#pragma once

#include <memory>
#include <string>

namespace Platform {

class AudioClip {
public:
    AudioClip(std::string name, double lengthSeconds) : m_name(std::move(name)), m_length(lengthSeconds) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return m_name; }
    double Length() const { return m_length; }

private:
    std::string m_name;
    double m_length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Platform
