// The same cases against regfeed's build of the wrapper.
#include "../eval_all_test.cpp"
