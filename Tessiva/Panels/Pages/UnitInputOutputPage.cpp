/*
 * Binds this page's extra controls to device parameters, on top of what the common input/output
 * page binds. doDataExchange lets the base class look up its controls first, then records the
 * edit, spin and check box and the five combo boxes. bindControls binds the base page, then the
 * output stream number to both the edit and its spin, then each combo box from theCombos, then the
 * multiplex box, and the LED row last. The combo boxes are found and bound from the same table
 * with the same index, so myCombos[n] and myComboObservers[n] always refer to the same row.
 */
#include "Tessiva/Panels/Pages/UnitInputOutputPage.h"

#include "Models/ParameterIds.h"
#include "Platform/Window/Resources.h"
#include "Toolkit/Controls/Win32BitmapObserver.h"
#include "Toolkit/Controls/Win32CheckBoxObserver.h"
#include "Toolkit/Controls/Win32ComboBoxObserver.h"
#include "Toolkit/Controls/Win32EditObserver.h"
#include "Toolkit/Controls/Win32SpinObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

namespace
{
using Page = UnitInputOutputPage;

// One combo box: its control id, the parameter it shows and sets, and where its item texts start.
struct ComboBinding
{
    int id;
    ParameterId parameter;
    // The box shows the run of texts from here.
    unsigned firstText;
};

// In the order the observers are made.
const ComboBinding theCombos[] = {
    {Page::channelAssignmentId, ParameterIds::channelPairMode, Page::firstChannelAssignmentText},
    {Page::inputSourceId, ParameterIds::inputSource, Page::firstInputSourceText},
    {Page::inputFormatId, ParameterIds::inputFormat, Page::firstInputFormatText},
    {Page::auxDataId, ParameterIds::auxiliaryDataInput, Page::firstAuxDataText},
    {Page::testToneId, ParameterIds::testToneMode, Page::firstTestToneText}};
}

UnitInputOutputPage::UnitInputOutputPage(const DeviceKey& aKey, CTessivaDoc* aDocument)
    : InputOutputPage(aKey, aDocument, nullptr, templateId)
{
}

UnitInputOutputPage::~UnitInputOutputPage() = default;

void UnitInputOutputPage::doDataExchange()
{
    InputOutputPage::doDataExchange();
    myOutputStreamEdit = &control(outputStreamEditId);
    myOutputStreamSpin = &control(outputStreamSpinId);
    myMultiplexMode = &control(multiplexModeId);
    // Index n is the same row that bindControls uses for the observer, so this table alone decides
    // which box gets which parameter and texts.
    for (int n = 0; n < theComboCount; ++n)
    {
        myCombos[n] = &control(theCombos[n].id);
    }
}

void UnitInputOutputPage::bindControls()
{
    InputOutputPage::bindControls();
    // The edit and the spin share one parameter, so a step of the spin and a typed number both
    // change the same value.
    bindControl(myEditObserver, ParameterIds::outputStreamNumber, myOutputStreamEdit, &myConverter);
    bindControl(mySpinObserver, ParameterIds::outputStreamNumber, myOutputStreamSpin);
    for (int n = 0; n < theComboCount; ++n)
    {
        const ComboBinding& binding = theCombos[n];
        // Only the first text is listed here; the last is found from it with lastOfRun, so the
        // box's items follow the run of texts in the resources.
        bindControl(myComboObservers[n], binding.parameter, myCombos[n], binding.firstText,
                    strings().lastOfRun(binding.firstText), strings());
    }
    bindControl(myMultiplexObserver, ParameterIds::multiplexMode, myMultiplexMode, 1);
    // Last: missing pictures leave every other control bound.
    bindLedRow(myLeds, ParameterIds::inputStreamNumber, firstLedId);
}
