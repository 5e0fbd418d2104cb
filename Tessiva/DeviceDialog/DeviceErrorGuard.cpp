/*
 * Runs a panel or page handler and turns the program's errors into reports through the document.
 * Each error is rewrapped as a DeviceException that carries the device's key.
 */
#include "Tessiva/DeviceDialog/DeviceErrorGuard.h"

#include "Platform/Assertion.h"
#include "Tessiva/CTessivaDoc.h"
#include "Tessiva/DeviceException.h"
#include "Toolkit/Parameter/ProtocolException.h"
#include "Toolkit/Parameter/VornaException.h"

void DeviceErrorGuard::run(CTessivaDoc* aDocument, const DeviceKey& aKey, const std::function<void()>& aBody)
{
    VORNA_ASSERT(aDocument != NULL);
    // ProtocolException first: it is a kind of VornaException.
    try
    {
        aBody();
    }
    catch (const ProtocolException& anError)
    {
        // Only the message survives the rewrap, and the original exception type is lost.
        aDocument->handleCommunicationsError(DeviceException(anError.what(), aKey));
    }
    catch (const VornaException& anError)
    {
        aDocument->reportErrorAndClose(DeviceException(anError.what(), aKey));
    }
}
