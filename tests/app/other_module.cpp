// A module that loads but is not the zip module: the loader must name it, not call into it.
extern "C" int corvane_other_module() {
    return 0;
}
