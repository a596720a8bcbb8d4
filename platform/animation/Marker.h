#pragma once
// Marker: a point on a timeline track that notifies when the playhead passes it.
// It carries a string command for its receivers. Content names the marker's
// type; game classes derived from Marker register theirs so that a timeline
// file can make them:
//
//   const bool registered = Marker::RegisterType<TimelineMarker>("TimelineMarker");
//
// A marker without a type is a plain Marker; an unknown type is logged and read
// as a plain Marker, so its command still arrives.

#include <functional>
#include <memory>
#include <string>

class Marker {
public:
    virtual ~Marker() = default;

    // The notification's id; the empty id unless a marker class says otherwise.
    [[nodiscard]] virtual std::string id() const { return {}; }

    double time = 0.0;     // seconds from the timeline's start
    std::string command;   // what the receivers are told to do

    using Factory = std::function<std::unique_ptr<Marker>()>;
    template <class T>
    static bool RegisterType(const std::string& typeName) {
        return AddType(typeName, [] { return std::unique_ptr<Marker>(new T()); });
    }
    // A new marker of the registered type; null for an unknown name.
    [[nodiscard]] static std::unique_ptr<Marker> Create(const std::string& typeName);

private:
    static bool AddType(const std::string& typeName, Factory factory);
};
