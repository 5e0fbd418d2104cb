/*
 * Hosts the device tabs in the main form and runs the menu commands on them: opening and closing
 * devices, saving and restoring configurations, exporting text and HTML reports, and the About
 * box. A timer polls the selected device. Each command that opens a dialog stops polling first and
 * starts it again afterwards. A communication error during polling is handed to the document
 * between a stop and a restart. Reports and configurations are written through a replacement that
 * takes the place of the old file only on commit, and only regular files are read. A
 * VornaException from a command is shown in a message box and not passed on.
 */
#include "Tessiva/Program/TessivaView.h"

#include "Platform/Assertion.h"
#include "Platform/FileReplacement.h"
#include "Platform/Framework/Application.h"
#include "Platform/Framework/CommandIds.h"
#include "Platform/Framework/FileDialog.h"
#include "Platform/Framework/MainFrame.h"
#include "Platform/Framework/MessageBox.h"
#include "Platform/RegularFile.h"
#include "Platform/SystemReason.h"
#include "Platform/Utf8.h"
#include "Platform/WaitCursor.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/Event.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/Window.h"
#include "Tessiva/CTessivaDoc.h"
#include "Tessiva/DeviceException.h"
#include "Tessiva/DeviceKey.h"
#include "Tessiva/DeviceSettings.h"
#include "Tessiva/OpenDeviceDialog.h"
#include "Tessiva/Program/AboutDialog.h"
#include "Tessiva/Program/OpeningDeviceBox.h"
#include "Tessiva/Program/PanelFactory.h"
#include "Tessiva/Panels/DevicePanel.h"
#include "Tessiva/Program/TessivaResources.h"
#include "Toolkit/Parameter/VornaException.h"

#include <cerrno>
#include <fstream>
#include <functional>

namespace
{
using Platform::CommandState;
using Platform::FileDialogKind;
using R = TessivaResources;

// Each filter is pairs of a description and a pattern, split by '|' and ended with '||'.
const char* const configurationFilter = "Tessiva Files (*.vnb)|*.vnb|All Files (*.*)|*.*||";
const char* const textFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";
const char* const htmlFilter = "HTML Files (*.htm)|*.htm|All Files (*.*)|*.*||";
const char* const utf8ByteOrderMark = "\xEF\xBB\xBF";

// Reports are UTF-8; a file name from elsewhere may not be.
std::string reportTitle(const std::string& aFileTitle)
{
    return Platform::Utf8::valid(aFileTitle);
}

// Writes the file whole or not at all: whatever goes wrong, and when, the old
// file stays as it was. A failure of the system (a full disk, a file too
// large) is told with its reason, in place of what the writer makes of the
// failed stream.
void saveFile(const std::string& aPath, const std::function<void(std::ostream&)>& aWriter)
{
    // Nothing reaches aPath until commit; an exception before it leaves the old file.
    Platform::FileReplacement file(aPath);
    const Platform::SystemResult<> opened = file.opened();
    if (!opened)
    {
        throw VornaException(Platform::withReason("Error opening " + aPath, opened));
    }
    try
    {
        aWriter(file.stream());
    }
    catch (const VornaException&)
    {
        // Only a failure of the system is told in place of the writer's own.
        if (file.result())
        {
            throw;
        }
    }
    // Commit also reports a failure left from writing, so a full disk ends as "Error saving" with
    // the system's reason.
    const Platform::SystemResult<> committed = file.commit();
    if (!committed)
    {
        throw VornaException(Platform::withReason("Error saving " + aPath, committed));
    }
}

// Only a regular file is read: a FIFO would block in the open, a device or a folder never end.
void openFile(const std::string& aPath, std::ifstream& aStream)
{
    const Platform::SystemResult<> opened = Platform::openRegularFile(aPath, aStream);
    if (!opened)
    {
        throw VornaException(Platform::withReason("Error opening " + aPath, opened));
    }
}
}

TessivaView::TessivaView(PanelFactory& aPanelFactory)
    : FormView(R::formView), myPanelFactory(aPanelFactory)
{
    mapCommand(R::saveConfigurationCommand, [this]() { onSaveConfiguration(); });
    mapCommand(R::openConfigurationCommand, [this]() { onOpenConfiguration(); });
    mapCommand(R::exportTextCommand, [this]() { onExportText(); });
    mapCommand(R::exportHtmlCommand, [this]() { onExportHtml(); });
    mapCommand(Platform::CommandIds::appAbout, [this]() { onAbout(); });
    mapCommand(R::newDeviceCommand, [this]() { onNewDevice(); });
    mapCommand(R::closeDeviceCommand, [this]() { onCloseDevice(); });
    // These commands need a device: they are enabled only once the view exists and the document
    // holds at least one.
    const unsigned deviceCommands[] = {R::closeDeviceCommand, R::saveConfigurationCommand,
                                       R::openConfigurationCommand, R::exportTextCommand, R::exportHtmlCommand};
    for (unsigned command : deviceCommands)
    {
        mapCommandUpdate(command, [this](CommandState& aState) {
            aState.enabled = isCreated() && tessivaDocument().deviceCount() > 0;
        });
    }
}

TessivaView::~TessivaView()
{
    // A view that was never created has no timer to kill.
    if (isCreated())
    {
        stopPolling();
    }
}

CTessivaDoc& TessivaView::tessivaDocument() const
{
    return static_cast<CTessivaDoc&>(document());
}

void TessivaView::onCreate()
{
    FormView::onCreate();
    Platform::Window* tabControl = window().findChild(R::deviceTabControl);
    VORNA_ASSERT(tabControl != NULL);
    myTabs.attach(tabControl);
    // The New Device command's prompt, before its tip.
    const std::optional<std::string> prompt =
        Platform::Application::current().resources().strings().find(R::newDeviceCommand);
    // The tab shown with no device open takes the command's prompt up to the first newline, e.g.
    // "Open a device\nNew Device" gives "Open a device"; with no string the name is empty.
    myTabs.setEmptyName(prompt ? prompt->substr(0, prompt->find('\n')) : std::string());
    tabControl->on(Platform::Notification::TabSelectionChanged, [this](Platform::Event&) { onSelChangeDevice(); });
    // The document asks for the selected device to close with this message, handled like the Close
    // Device command.
    window().on(Platform::Notification::Message, CTessivaDoc::closeSelectedDeviceMessage,
                [this](Platform::Event&) { onCloseDevice(); });
}

void TessivaView::onInitialUpdate()
{
    FormView::onInitialUpdate();
    parentFrame().recalcLayout();
    // As large as the panels need, as far as the screen allows.
    resizeParentToFit(false);
    // The Open Device dialog comes up at once when the program starts.
    onNewDevice();
}

void TessivaView::onUpdate(Platform::FormView* aSender, long aHint)
{
    FormView::onUpdate(aSender, aHint);
    try
    {
        // An error while removing tabs is shown, and the update goes on.
        myTabs.removeOrphanedTabs();
    }
    catch (const VornaException& anError)
    {
        Platform::MessageBox::show(anError.what());
    }
}

void TessivaView::onTimer(unsigned)
{
    // Each tick runs the application's idle work before polling.
    Platform::Application::current().onIdle(0);
    try
    {
        tabs().pollSelected();
    }
    catch (const DeviceException& anError)
    {
        // Polling is stopped while the document handles the error, and restarted after it.
        stopPolling();
        tessivaDocument().handleCommunicationsError(anError);
        startPolling();
    }
}

void TessivaView::startPolling()
{
    // The timer starts before the refresh, so if the refresh throws, stopPolling has a timer to
    // kill.
    myTimerId = setTimer(pollTimer, pollPeriod);
    try
    {
        tabs().refreshSelected();
    }
    catch (const DeviceException& anError)
    {
        stopPolling();
        // Closes the selected device by message 0x65, which starts polling again.
        tessivaDocument().reportErrorAndClose(anError);
    }
}

void TessivaView::stopPolling()
{
    killTimer(myTimerId);
}

void TessivaView::onSelChangeDevice()
{
    try
    {
        Platform::WaitCursor waiting;
        tabs().selectionChange();
    }
    catch (const VornaException& anError)
    {
        Platform::MessageBox::show(anError.what());
        // The failed re-read ended the walk at its panel, the panels after it
        // still shown or hidden as before: the selected tab's panel shows alone.
        tabs().showSelected();
    }
}

void TessivaView::onNewDevice()
{
    // settings is saved after the dialog's scope ends, whether the dialog was cancelled or
    // creation failed; a VornaException from creation is shown and does not skip the save.
    DeviceSettings settings(&tessivaDocument());
    {
        // The dialog goes before the settings are written back.
        OpenDeviceDialog dialog(&settings);
        stopPolling();
        if (dialog.doModal() == Platform::DialogResult::ok)
        {
            // The box lives for the whole branch, through creation and any error message.
            OpeningDeviceBox box;
            try
            {
                Platform::WaitCursor waiting;
                deviceFactory(settings);
            }
            catch (const VornaException& anError)
            {
                Platform::MessageBox::show(anError.what());
            }
        }
        startPolling();
    }
    settings.save();
}

void TessivaView::deviceFactory(DeviceSettings& aSettings)
{
    // The key given to the create call is the one that the panel and closeDevice use afterwards.
    DeviceKey key(0, 0);
    CTessivaDoc& document = tessivaDocument();
    const int type = aSettings.deviceType();
    bool created = false;
    switch (type)
    {
    case PanelFactory::kq310: created = document.createKq310Device(key, aSettings); break;
    case PanelFactory::kq330: created = document.createKq330Device(key, aSettings); break;
    case PanelFactory::kq350: created = document.createKq350Device(key, aSettings); break;
    default: throw VornaException("Unexpected device type: " + std::to_string(type));
    }
    // false: no device was made, so no panel or tab is added.
    if (!created)
    {
        return;
    }
    std::unique_ptr<DevicePanel> panel;
    try
    {
        panel = myPanelFactory.createPanel(type, tabs().window(), key, document, *this);
    }
    catch (const VornaException&)
    {
        // A device without a tab could never be closed and would hold its port.
        document.closeDevice(key);
        throw;
    }
    VORNA_ASSERT(panel != nullptr);
    // Only the first type gets its own tab label; both other types share the second.
    tabs().addPanel(type == PanelFactory::kq310 ? "Kq310" : "Kq350", std::move(panel));
}

void TessivaView::onCloseDevice()
{
    stopPolling();
    tabs().closeSelected();
    startPolling();
}

void TessivaView::onAbout()
{
    stopPolling();
    AboutDialog::doModal();
    startPolling();
}

// Polling is stopped for the dialog and the action. The action runs only if the dialog was
// confirmed, and its VornaException is shown, so polling starts again.
void TessivaView::runFileCommand(FileDialogKind aKind, const std::string& anExtension, const std::string& aFilter,
                                 const FileAction& anAction)
{
    stopPolling();
    Platform::FileDialog dialog(aKind, anExtension, aFilter);
    dialog.request().hideReadOnly = true;
    if (dialog.run())
    {
        try
        {
            anAction(dialog.path(), dialog.fileTitle());
        }
        catch (const VornaException& anError)
        {
            Platform::MessageBox::show(anError.what());
        }
    }
    startPolling();
}

void TessivaView::onSaveConfiguration()
{
    runFileCommand(FileDialogKind::Save, "vnb", configurationFilter,
                   [this](const std::string& aPath, const std::string&) {
                       // saveFile writes the configuration to a replacement and commits it only if
                       // writing succeeded.
                       saveFile(aPath, [this](std::ostream& aStream) { tabs().saveConfiguration(aStream); });
                   });
}

void TessivaView::onOpenConfiguration()
{
    runFileCommand(FileDialogKind::Open, "vnb", configurationFilter,
                   [this](const std::string& aPath, const std::string&) {
                       std::ifstream stream;
                       openFile(aPath, stream);
                       // The wait cursor is shown only while restoring, after the file has opened.
                       Platform::WaitCursor waiting;
                       tabs().restoreConfiguration(stream);
                   });
}

void TessivaView::onExportText()
{
    runFileCommand(FileDialogKind::Save, "txt", textFilter, [this](const std::string& aPath, const std::string& aTitle) {
        // aTitle is passed through reportTitle, so the report gets a UTF-8 title.
        saveFile(aPath, [this, &aTitle](std::ostream& aStream) { tabs().writeTextReport(aStream, reportTitle(aTitle)); });
    });
}

void TessivaView::onExportHtml()
{
    runFileCommand(FileDialogKind::Save, "htm", htmlFilter, [this](const std::string& aPath, const std::string& aTitle) {
        saveFile(aPath, [this, &aTitle](std::ostream& aStream) {
            // The page says nothing of its encoding; the mark tells every browser it is UTF-8.
            aStream << utf8ByteOrderMark;
            tabs().writeHtmlReport(aStream, reportTitle(aTitle));
        });
    });
}
