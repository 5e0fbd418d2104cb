/*
 * Binds the Reference Input page, which only shows values. doDataExchange wraps the six list
 * controls, and bindControls gives each a string-list status observer. It also binds a row of LEDs
 * to the bits of the reference stream number.
 */
#include "Tessiva/Panels/Pages/ReferenceInputPage.h"

#include "Models/ParameterIds.h"
#include "Platform/Window/Resources.h"
#include "Toolkit/Controls/Win32BitmapObserver.h"
#include "Toolkit/Controls/Win32StringListBoxObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

namespace
{
// The lists in binding order, with their strings and status parameters.
struct StatusList
{
    int controlId;
    // The list shows the run of texts from here.
    unsigned firstString;
    ParameterId parameter;
};

// The table has six rows, which must equal theListCount. The lists at index 1 and 4 share the
// sample-rate text run.
const StatusList theStatusLists[] = {
    {ReferenceInputPage::lockStatusId, ReferenceInputPage::firstLockStatusText, ParameterIds::referenceInputLocked},
    {ReferenceInputPage::sampleRateId, ReferenceInputPage::firstSampleRateText,
     ParameterIds::referenceInputSamplingFrequency},
    {ReferenceInputPage::integrityId, ReferenceInputPage::firstIntegrityText,
     ParameterIds::referenceInputSignalIntegrity},
    {ReferenceInputPage::formatId, ReferenceInputPage::firstFormatText, ParameterIds::referenceInputCsProConsumerBit},
    {ReferenceInputPage::subcodeSampleRateId, ReferenceInputPage::firstSampleRateText,
     ParameterIds::referenceInputCsSamplingFrequency},
    {ReferenceInputPage::audioBitId, ReferenceInputPage::firstAudioBitText, ParameterIds::referenceInputCsAudioBit},
};
}

ReferenceInputPage::ReferenceInputPage(const DeviceKey& aKey, CTessivaDoc* aDocument)
    : DevicePage(aKey, aDocument, templateId)
{
}

ReferenceInputPage::~ReferenceInputPage() = default;

void ReferenceInputPage::doDataExchange()
{
    // The base exchange runs first, then the lists are wrapped in table order.
    DevicePage::doDataExchange();
    for (int list = 0; list < theListCount; ++list)
    {
        // Entry n of myLists wraps the control of table row n. createStatusObservers reads the
        // same row for its parameter and texts.
        myLists[list].emplace(&control(theStatusLists[list].controlId));
    }
}

void ReferenceInputPage::bindControls()
{
    createStatusObservers();
    createLedObservers();
}

void ReferenceInputPage::createStatusObservers()
{
    for (int list = 0; list < theListCount; ++list)
    {
        const StatusList& entry = theStatusLists[list];
        // Items run from firstString to the last id of its run in the page's string table.
        bindStatus(myListObservers[list], entry.parameter, myLists[list]->window(), entry.firstString,
                   strings().lastOfRun(entry.firstString), strings());
    }
}

void ReferenceInputPage::createLedObservers()
{
    // Every LED shows one bit of the stream number.
    bindLedRow(myLeds, ParameterIds::referenceStreamNumber, firstLedId);
}
