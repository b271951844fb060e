#pragma once
// The launch hook: runs once before the first screen is loaded.
class Loader {
public:
    static void Startup();
};
