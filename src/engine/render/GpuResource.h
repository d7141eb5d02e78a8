// A backend's copy of an engine object on the graphics device, owned by that object and freed with it.
#pragma once

class GpuResource {
public:
    virtual ~GpuResource() = default;
};
