/*
 * Keeps the open devices by key (port and address on line, and a running count on port 0 off line)
 * together with the serial ports they use. The create*Device methods choose a model's off-line or
 * on-line factory and record the device; the forwarding methods look a key up and pass the call
 * on, refreshing all views when the key is gone. Exchanges with a device turn failures into a
 * DeviceException that carries the key, and handleCommunicationsError answers it with a modal
 * reconnect-or-close dialog built from the template that addResources registers. Devices are
 * destroyed before ports.
 */
#include "Tessiva/CTessivaDoc.h"

#include "Models/Device.h"
#include "Models/Kq310OfflineDevice.h"
#include "Models/Kq310OnlineDevice.h"
#include "Models/Unit/Kq330OfflineDevice.h"
#include "Models/Unit/Kq330OnlineDevice.h"
#include "Models/Unit/Kq350OfflineDevice.h"
#include "Models/Unit/Kq350OnlineDevice.h"
#include "Platform/Assertion.h"
#include "Platform/Framework/Application.h"
#include "Platform/Framework/FormView.h"
#include "Platform/Framework/HelpViewer.h"
#include "Platform/Framework/MessageBox.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/DialogTemplate.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/Window.h"
#include "Tessiva/DeviceException.h"
#include "Tessiva/DeviceSettings.h"
#include "Toolkit/Parameter/ProtocolException.h"
#include "Toolkit/Parameter/VornaException.h"

namespace
{
// Used both for the dialog's static text and for the DeviceExceptions thrown on protocol failures,
// so the message and the dialog agree.
const char* const theNotRespondingText = "The device is not responding.";
const int theMessageId = 1054;
// The buttons use the ok and cancel results, so runModal's return value tells reconnect from
// close.
const int theReconnectButton = Platform::DialogResult::ok;
const int theCloseButton = Platform::DialogResult::cancel;

// These templates turn each model's constructor into a plain function that can be passed as
// OfflineFactory or OnlineFactory.
template <class DeviceClass>
std::unique_ptr<Device> makeOffline()
{
    return std::make_unique<DeviceClass>();
}

template <class DeviceClass>
std::unique_ptr<Device> makeOnline(Win32SerialPort* aPort, std::uint16_t anAddress)
{
    return std::make_unique<DeviceClass>(aPort, anAddress);
}
}

CTessivaDoc::CTessivaDoc()
{
    mapCommand(helpTopicsCommand, [this]() { onHelpTopics(); });
}

CTessivaDoc::~CTessivaDoc()
{
    // Devices first: an on-line device closes its port when it is deleted.
    for (auto& entry : myDevices)
    {
        entry.second.reset();
    }
    myDevices.clear();
    // Ports are cleared only after every device is gone, since on-line devices are built with
    // pointers to their port.
    myPorts.clear();
}

Platform::DialogTemplate CTessivaDoc::communicationsErrorTemplate()
{
    Platform::WindowStyle popup;
    popup.child = false;
    Platform::WindowStyle defaultButton;
    defaultButton.defaultButton = true;
    // child is false, so the dialog is a popup of its own; its default button is Try To Reconnect.
    Platform::DialogTemplate dialog(communicationsErrorDialogId, "Communications Error", 186, 62, popup);
    dialog.add(Platform::WindowKind::Static, theMessageId, theNotRespondingText, 10, 12, 166, 10)
        .add(Platform::WindowKind::Button, theReconnectButton, "Try To Reconnect", 18, 36, 70, 14, defaultButton)
        .add(Platform::WindowKind::Button, theCloseButton, "Close This Device", 98, 36, 70, 14);
    return dialog;
}

void CTessivaDoc::addResources(Platform::Resources& aResources)
{
    // Must run before any communications error occurs, because runCommunicationsErrorDialog
    // asserts that this template is found by its id.
    aResources.addDialog(communicationsErrorTemplate());
}

bool CTessivaDoc::createKq310Device(DeviceKey& aKey, DeviceSettings& aSettings)
{
    return createDevice(aKey, aSettings, &makeOffline<Kq310OfflineDevice>, &makeOnline<Kq310OnlineDevice>);
}

bool CTessivaDoc::createKq330Device(DeviceKey& aKey, DeviceSettings& aSettings)
{
    return createDevice(aKey, aSettings, &makeOffline<Kq330OfflineDevice>, &makeOnline<Kq330OnlineDevice>);
}

bool CTessivaDoc::createKq350Device(DeviceKey& aKey, DeviceSettings& aSettings)
{
    return createDevice(aKey, aSettings, &makeOffline<Kq350OfflineDevice>, &makeOnline<Kq350OnlineDevice>);
}

bool CTessivaDoc::createDevice(DeviceKey& aKey, DeviceSettings& aSettings, OfflineFactory anOffline,
                               OnlineFactory anOnline)
{
    const bool offLine = aSettings.isOffLine();
    // Off line, the counter rises before the look-up, so no off-line key is
    // ever handed out twice.
    const DeviceKey key = offLine ? DeviceKey(0, myOffLineCount++)
                                  : DeviceKey(aSettings.portNumber(), aSettings.deviceAddress());
    // aKey is written even when the key is taken, so the caller learns the existing device's key;
    // false then means nothing new was made. For example, with port 3 and address 7 already open,
    // aKey becomes (3, 7) and the result is false. Off line, the keys run (0,0), (0,1) and so on.
    aKey = key;
    if (hasDevice(key))
    {
        return false;
    }
    std::unique_ptr<Device> device;
    try
    {
        if (offLine)
        {
            device = anOffline();
        }
        else
        {
            // port() makes the port object on first use, so devices on the same port number share
            // one object.
            Win32SerialPort& serialPort = port(key.port());
            serialPort.open(key.port(), aSettings.lineSettings());
            // A device that fails while it is built gives its port opening back itself.
            device = anOnline(&serialPort, static_cast<std::uint16_t>(key.address()));
        }
    }
    catch (const ProtocolException&)
    {
        // Nothing has been stored yet, so after this failure hasDevice stays false for the key.
        // Only ProtocolException is translated; other exceptions pass through unchanged.
        throw DeviceException(theNotRespondingText, key);
    }
    myDevices.emplace(key, std::move(device));
    return true;
}

Win32SerialPort& CTessivaDoc::port(std::uint32_t aPortNumber)
{
    std::unique_ptr<Win32SerialPort>& port = myPorts[aPortNumber];
    if (!port)
    {
        // myPortMaker, when set, supplies the port objects instead of the default constructor; a
        // null result trips the assertion.
        port = myPortMaker ? myPortMaker() : std::make_unique<Win32SerialPort>();
        VORNA_ASSERT(port != nullptr);
    }
    return *port;
}

Device* CTessivaDoc::findDevice(const DeviceKey& aKey) const
{
    const auto entry = myDevices.find(aKey);
    return entry == myDevices.end() ? nullptr : entry->second.get();
}

bool CTessivaDoc::hasDevice(const DeviceKey& aKey) const
{
    return myDevices.count(aKey) != 0;
}

Device* CTessivaDoc::dispatchTarget(const DeviceKey& aKey)
{
    // A missing key means the device has been closed; the views are refreshed so they drop it, and
    // the callers of forward do nothing.
    Device* device = findDevice(aKey);
    if (device == nullptr)
    {
        updateAllViews(nullptr, 0);
    }
    return device;
}

void CTessivaDoc::forward(const DeviceKey& aKey, const std::function<void(Device&)>& aCall)
{
    if (Device* device = dispatchTarget(aKey))
    {
        aCall(*device);
    }
}

void CTessivaDoc::forwardExchange(const DeviceKey& aKey, const std::function<void(Device&)>& aCall)
{
    forward(aKey, [&](Device& device) {
        try
        {
            aCall(device);
        }
        catch (const VornaException&)
        {
            // Called only inside this handler, since it rethrows the exception being handled.
            rethrowAsDeviceException(aKey);
        }
    });
}

void CTessivaDoc::copyControlValue(const DeviceKey& aKey, const ParameterId& aTarget, const ParameterId& aSource)
{
    forward(aKey, [&](Device& device) { device.copyControlValue(aTarget, aSource); });
}

void CTessivaDoc::copyStatusValue(const DeviceKey& aKey, const ParameterId& aTarget, const ParameterId& aSource)
{
    forward(aKey, [&](Device& device) { device.copyStatusValue(aTarget, aSource); });
}

void CTessivaDoc::attachControlObserver(const DeviceKey& aKey, const ParameterId& anId, Observer* anObserver)
{
    forward(aKey, [&](Device& device) { device.attachControlObserver(anId, anObserver); });
}

void CTessivaDoc::attachStatusObserver(const DeviceKey& aKey, const ParameterId& anId, Observer* anObserver)
{
    forward(aKey, [&](Device& device) { device.attachStatusObserver(anId, anObserver); });
}

void CTessivaDoc::restoreConfiguration(std::istream& aStream, const DeviceKey& aKey)
{
    forward(aKey, [&](Device& device) { device.restoreConfiguration(aStream); });
}

void CTessivaDoc::saveConfiguration(std::ostream& aStream, const DeviceKey& aKey)
{
    forward(aKey, [&](Device& device) { device.saveConfiguration(aStream); });
}

void CTessivaDoc::writeTextReport(std::ostream& aStream, const std::string& aTitle, const DeviceKey& aKey)
{
    forward(aKey, [&](Device& device) { device.writeTextReport(aStream, aTitle); });
}

void CTessivaDoc::writeHtmlReport(std::ostream& aStream, const std::string& aTitle, const DeviceKey& aKey)
{
    forward(aKey, [&](Device& device) { device.writeHtmlReport(aStream, aTitle); });
}

// The bare throw must run while an exception is being handled. ProtocolException is tried first
// and gets the fixed not-responding text; any other VornaException keeps its own message.
// Exceptions that match neither propagate as they are.
void CTessivaDoc::rethrowAsDeviceException(const DeviceKey& aKey) const
{
    try
    {
        throw;
    }
    catch (const ProtocolException&)
    {
        throw DeviceException(theNotRespondingText, aKey);
    }
    catch (const VornaException& anError)
    {
        throw DeviceException(anError.what(), aKey);
    }
}

void CTessivaDoc::pollDevice(const DeviceKey& aKey)
{
    forwardExchange(aKey, [](Device& device) { device.pollNext(); });
}

void CTessivaDoc::refreshDevice(const DeviceKey& aKey)
{
    forwardExchange(aKey, [](Device& device) { device.refresh(); });
}

bool CTessivaDoc::isPortOpen(Platform::LineSettings* aSettings, short aPortNumber)
{
    // Asking about a port number never used creates its port object.
    return port(static_cast<std::uint32_t>(aPortNumber)).isOpen(aSettings);
}

void CTessivaDoc::closeDevice(const DeviceKey& aKey)
{
    try
    {
        // An unknown key returns at once without refreshing the views.
        const auto entry = myDevices.find(aKey);
        if (entry == myDevices.end())
        {
            return;
        }
        // Out of the map before it goes, so that nothing reaches it half deleted.
        std::unique_ptr<Device> device = std::move(entry->second);
        myDevices.erase(entry);
        device.reset();
        updateAllViews(nullptr, 0);
    }
    catch (const VornaException&)
    {
    }
}

// The dialog is made fresh from the stored template each time and destroyed when this returns; the
// result is the button's id.
int CTessivaDoc::runCommunicationsErrorDialog() const
{
    const Platform::DialogTemplate* stored =
        Platform::Application::current().resources().dialog(communicationsErrorDialogId);
    VORNA_ASSERT(stored != NULL);
    std::unique_ptr<Platform::Window> dialog = stored->create();
    return Platform::Backend::current().runModal(*dialog);
}

void CTessivaDoc::handleCommunicationsError(const DeviceException& anError)
{
    // The key is copied: the error may live in what closing the device deletes.
    const DeviceKey key = anError.key();
    // Each Try To Reconnect tries a refresh: success keeps the device and returns, while a
    // VornaException shows the dialog again. Close This Device ends the loop and closes the
    // device. A key that is already closed makes the refresh do nothing, so reconnecting then
    // returns at once.
    while (runCommunicationsErrorDialog() == theReconnectButton)
    {
        try
        {
            refreshDevice(key);
            return;
        }
        catch (const VornaException&)
        {
        }
    }
    closeDevice(key);
}

void CTessivaDoc::reportErrorAndClose(const VornaException& anError)
{
    Platform::MessageBox::show(anError.what());
    // Posted, not done here: the caller is a handler that still uses the device.
    Platform::FormView* view = firstView();
    if (view != nullptr && view->isCreated())
    {
        // The close is posted only if the view exists and is created; otherwise the message box is
        // all that happens.
        view->post(closeSelectedDeviceMessage);
    }
}

bool CTessivaDoc::onNewDocument()
{
    const bool created = Platform::Document::onNewDocument();
    // Set after the base method, which runs first and gives the result returned.
    setTitle("Vorna");
    return created;
}

void CTessivaDoc::onHelpTopics()
{
    // The viewer shows the failure itself.
    Platform::HelpViewer::showTopics("Tessiva.chm");
}
