/*
 * Wires a device panel's controls and observers to the document by key. Each handler goes through
 * myBinder, whose guard runs it inside DeviceErrorGuard for this dialog's key, and the returned
 * connections are kept in myConnections so that they go with the dialog. Observers reach the
 * device only through the document's dispatchers, which look the key up each time.
 */
#include "Tessiva/DeviceDialog/DeviceDialog.h"

#include "Platform/Assertion.h"
#include "Tessiva/CTessivaDoc.h"
#include "Tessiva/Controls/LedBitmaps.h"
#include "Tessiva/DeviceDialog/DeviceErrorGuard.h"
#include "Tessiva/DeviceDialog/LedBitRow.h"

using Platform::Notification;

DeviceDialog::DeviceDialog(const DeviceKey& aKey, CTessivaDoc* aDocument, unsigned aDialogId)
    : ChildDialog(aDialogId),
      myKey(aKey),
      myDocument(aDocument),
      // The guard gets its own copies: a report may delete this dialog.
      myBinder([aDocument, aKey](const std::function<void()>& aBody) { DeviceErrorGuard::run(aDocument, aKey, aBody); })
{
    // Every attach uses the document, and every error report made by the guard uses it as well.
    VORNA_ASSERT(aDocument != NULL);
}

void DeviceDialog::guarded(const std::function<void()>& aBody)
{
    myBinder.guarded(aBody);
}

void DeviceDialog::handle(int anId, Notification aNotification, const std::function<void()>& aBody)
{
    // control() asserts that the window exists and holds anId, so binding by id works only once
    // the window is built, as in onInitDialog.
    myConnections.push_back(myBinder.handle(control(anId), aNotification, aBody));
}

void DeviceDialog::handle(Platform::Window& aControl, Notification aNotification, const std::function<void()>& aBody)
{
    myConnections.push_back(myBinder.handle(aControl, aNotification, aBody));
}

void DeviceDialog::handleEvent(int anId, Notification aNotification,
                               const std::function<void(Platform::Event& anEvent)>& aBody)
{
    myConnections.push_back(myBinder.handleEvent(control(anId), aNotification, aBody));
}

void DeviceDialog::handleEvent(Platform::Window& aControl, Notification aNotification,
                               const std::function<void(Platform::Event& anEvent)>& aBody)
{
    myConnections.push_back(myBinder.handleEvent(aControl, aNotification, aBody));
}

void DeviceDialog::handleStep(int anId, const std::function<void(int aStep)>& aBody)
{
    myConnections.push_back(myBinder.handleStep(control(anId), aBody));
}

void DeviceDialog::routeFocusLost(Win32EditObserver& anObserver)
{
    // Typing in the edit stays with the dialog's own handlers, and only the loss of focus is
    // routed.
    myBinder.routeFocusLost(&anObserver);
}

void DeviceDialog::attachToControl(const ParameterId& anId, Observer* anObserver)
{
    // When the key no longer has an open device, the document attaches nothing and the observer
    // stays detached.
    myDocument->attachControlObserver(myKey, anId, anObserver);
}

void DeviceDialog::attachToStatus(const ParameterId& anId, Observer* anObserver)
{
    myDocument->attachStatusObserver(myKey, anId, anObserver);
}

void DeviceDialog::bindLedRow(LedBitRow& aRow, const ParameterId& anId, int aFirstLedId)
{
    const Platform::Resources& program = resources();
    // Both pictures are loaded before the loop, since every LED's observer points into aRow.myOn
    // and aRow.myOff.
    aRow.myOff = LoadedBitmap::require(program, LedBitmaps::off, "Error loading the off led");
    aRow.myOn = LoadedBitmap::require(program, LedBitmaps::on, "Error loading the on led");
    // With aFirstLedId 100, LED control 100 shows bit 0 through BitMaskPredicate(1), and LED
    // control 107 shows bit 7 through BitMaskPredicate(128).
    for (int led = 0; led < LedBitRow::ledCount; ++led)
    {
        bindStatus(aRow.myObservers[led], anId, &control(aFirstLedId + led), &aRow.myBits[led], &*aRow.myOn,
                   &*aRow.myOff);
    }
}
