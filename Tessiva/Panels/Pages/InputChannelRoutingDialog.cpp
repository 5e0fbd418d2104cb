/*
 * Runs a modal dialog that binds a preset combo box and one combo box per input channel to the
 * device's routing parameters. doModal builds the window from the application's template, runs the
 * exchange and the binding, runs it modally, and then destroys the observers before the window.
 * Refused or failed choices are reported through myBinder. The document and key given at
 * construction are used for every attachment.
 */
#include "Tessiva/Panels/Pages/InputChannelRoutingDialog.h"

#include "Models/ParameterIds.h"
#include "Platform/Assertion.h"
#include "Platform/Framework/Application.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/DialogTemplate.h"
#include "Platform/Window/Resources.h"
#include "Platform/Window/Window.h"
#include "Tessiva/CTessivaDoc.h"
#include "Toolkit/Controls/Win32ComboBoxObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

namespace
{
// Item texts come from the current application's string table, not from a panel's.
const Platform::StringTable& strings()
{
    return Platform::Application::current().resources().strings();
}
}

InputChannelRoutingDialog::InputChannelRoutingDialog(const DeviceKey& aKey, CTessivaDoc* aDocument)
    : myKey(aKey),
      myDocument(aDocument),
      // Refused or failed choices are told; the box already shows its old value.
      myBinder(&ControlBinder::tellRefusals)
{
    VORNA_ASSERT(aDocument != NULL);
}

InputChannelRoutingDialog::~InputChannelRoutingDialog() = default;

int InputChannelRoutingDialog::doModal()
{
    // Returns -1 without making a window when the application has no template for templateId.
    const Platform::DialogTemplate* layout = Platform::Application::current().resources().dialog(templateId);
    if (layout == nullptr)
    {
        return -1;
    }
    // Each call builds a new window, replacing any window from an earlier call.
    myDialog = layout->create();
    // Binding happens before runModal, so the boxes are filled before the dialog is shown.
    onInitDialog();
    const int result = Platform::Backend::current().runModal(*myDialog);
    // The observers go before the boxes they fill.
    deleteObservers();
    myDialog.reset();
    return result;
}

void InputChannelRoutingDialog::onInitDialog()
{
    // The exchange must come first: it sets myPreset and myChannels, which createObservers binds.
    doDataExchange();
    myBinder.guarded([this]() { createObservers(); });
}

void InputChannelRoutingDialog::doDataExchange()
{
    // Each box is looked up by id, and the assertion requires it to be found in the template.
    myPreset = myDialog->findChild(presetId);
    VORNA_ASSERT(myPreset != NULL);
    for (int channel = 0; channel < channelCount; ++channel)
    {
        myChannels[channel] = myDialog->findChild(channelIds[channel]);
        VORNA_ASSERT(myChannels[channel] != NULL);
    }
}

void InputChannelRoutingDialog::createObservers()
{
    // The preset texts run from firstPresetText through customPresetText, fixed bounds rather than
    // a string-table run.
    bindComboBox(myPresetObserver, ParameterIds::routingPreset, myPreset, firstPresetText, customPresetText);
    for (int channel = 0; channel < channelCount; ++channel)
    {
        // Channel i's box shows inputAssign(i), with the same input texts for every channel.
        bindComboBox(myChannelObservers[channel], ParameterIds::inputAssign(channel), myChannels[channel],
                     firstInputText, lastInputText);
    }
}

void InputChannelRoutingDialog::bindComboBox(std::unique_ptr<Win32ComboBoxObserver>& aMember,
                                             const ParameterId& anId, Platform::Window* aBox, unsigned aFirstText,
                                             unsigned aLastText)
{
    // The attach closure sends the new observer to the document under this dialog's key and the
    // given parameter.
    const ControlBinder::Attach attach = [this, &anId](Observer* anObserver) {
        myDocument->attachControlObserver(myKey, anId, anObserver);
    };
    myBinder.bind(aMember, attach, aBox, aFirstText, aLastText, strings());
}

void InputChannelRoutingDialog::deleteObservers()
{
    // Called before the window is released, so that no observer still refers to a destroyed box.
    myPresetObserver.reset();
    for (std::unique_ptr<Win32ComboBoxObserver>& observer : myChannelObservers)
    {
        observer.reset();
    }
}
