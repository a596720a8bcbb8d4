#pragma once
// RoutineScheduler: the engine's list of running routines in start order, resumed
// at the frame loop's routine, end-of-frame and physics points.

#include "platform/loop/Routine.h"

#include <memory>
#include <vector>

class RoutineScheduler {
public:
    RoutineHandle Start(Behaviour& host, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll(Behaviour& host);

    void ResumeFrame();
    void ResumeEndOfFrame();
    void ResumePhysics();
    void Clear();
    [[nodiscard]] size_t Count() const { return running.size(); }

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    template <class Ready> void ResumeWhere(Ready&& ready);

    std::vector<std::shared_ptr<RoutineState>> running;
};
