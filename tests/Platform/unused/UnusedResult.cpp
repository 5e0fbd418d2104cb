// Compiled by the test unused_system_result twice: a result looked at builds,
// one left unused (VORNA_LEAVE_IT_UNUSED) must not.
#include "Platform/SystemResult.h"

namespace
{
Platform::SystemResult<> closeIt()
{
    return Platform::SystemResult<>::failure("close", 5);
}

Platform::SystemResult<int> countIt()
{
    return 3;
}
}

int main()
{
#ifdef VORNA_LEAVE_IT_UNUSED
    closeIt();
    countIt();
    return 0;
#else
    const Platform::SystemResult<> closed = closeIt();
    const Platform::SystemResult<int> counted = countIt();
    return closed || !counted ? 1 : 0;
#endif
}
