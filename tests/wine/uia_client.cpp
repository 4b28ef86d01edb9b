// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
//
// A small UI Automation client, what a Windows screen reader is to the quiz, for the tests that
// run geometry-quiz.exe under Wine. It listens from its start, as a reader that is running
// before the quiz is, and prints one line per event, tab-separated, in UTF-8:
//   focus    CONTROLTYPE NAME AUTOMATIONID        the focus moved to this element
//   event    EVENTID     NAME AUTOMATIONID        an automation event (text changed, ...)
// and for each line on its standard input:
//   "tree TITLE"  the elements of the window of that title, then "end":
//     element  CONTROLTYPE NAME AUTOMATIONID FLAGS  FLAGS: f has the focus, k takes it, e
//                                                   enabled, o off screen (each or "-")
//     or "no window" where no window has the title.
// "ready" once it listens. It ends at end of input.
#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

CRITICAL_SECTION printing;

std::string utf8(const wchar_t *text)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    // One line per record, whatever a name holds.
    for (char &c : bytes)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return bytes;
}

// Prints a whole line at once: events come on threads of their own.
void printLine(const std::string &line)
{
    EnterCriticalSection(&printing);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    LeaveCriticalSection(&printing);
}

// A property of an element as text: a string as it is, a number in decimal, true as "1".
std::string property(IUIAutomationElement *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    // The generic call: Wine answers it where it leaves the named getters (AutomationId) a stub.
    if (FAILED(element->GetCurrentPropertyValueEx(id, FALSE, &value)))
        return "?";
    std::string result;
    if (value.vt == VT_BSTR)
        result = utf8(value.bstrVal);
    else if (value.vt == VT_I4)
        result = std::to_string(value.lVal);
    else if (value.vt == VT_BOOL)
        result = value.boolVal ? "1" : "0";
    VariantClear(&value);
    return result;
}

// "TYPE\tNAME\tAUTOMATIONID" of an element.
std::string describe(IUIAutomationElement *element)
{
    return property(element, UIA_ControlTypePropertyId) + '\t'
            + property(element, UIA_NamePropertyId) + '\t'
            + property(element, UIA_AutomationIdPropertyId);
}

// One COM object for all the handlers: it lives as long as the program.
class Listener : public IUIAutomationFocusChangedEventHandler, public IUIAutomationEventHandler
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid == IID_IUnknown || iid == IID_IUIAutomationFocusChangedEventHandler)
            *object = static_cast<IUIAutomationFocusChangedEventHandler *>(this);
        else if (iid == IID_IUIAutomationEventHandler)
            *object = static_cast<IUIAutomationEventHandler *>(this);
        else
            return *object = nullptr, E_NOINTERFACE;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) override
    {
        printLine("focus\t" + describe(sender));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(IUIAutomationElement *sender,
                                                    EVENTID event) override
    {
        printLine("event\t" + std::to_string(event) + '\t' + property(sender, UIA_NamePropertyId)
                  + '\t' + property(sender, UIA_AutomationIdPropertyId));
        return S_OK;
    }
};

void printTree(IUIAutomation *automation, const wchar_t *title)
{
    HWND window = FindWindowW(nullptr, title);
    IUIAutomationElement *root = nullptr;
    IUIAutomationCondition *all = nullptr;
    IUIAutomationElementArray *elements = nullptr;
    if (!window || FAILED(automation->ElementFromHandle(window, &root)) || !root) {
        printLine("no window");
        return;
    }
    automation->CreateTrueCondition(&all);
    int length = 0;
    if (SUCCEEDED(root->FindAll(TreeScope_Subtree, all, &elements))
        && elements)
        elements->get_Length(&length);
    for (int i = 0; i < length; ++i) {
        IUIAutomationElement *element = nullptr;
        if (FAILED(elements->GetElement(i, &element)) || !element)
            continue;
        std::string flags;
        for (auto [id, letter] : {std::pair{UIA_HasKeyboardFocusPropertyId, 'f'},
                                  {UIA_IsKeyboardFocusablePropertyId, 'k'},
                                  {UIA_IsEnabledPropertyId, 'e'},
                                  {UIA_IsOffscreenPropertyId, 'o'}})
            if (property(element, id) == "1")
                flags += letter;
        printLine("element\t" + describe(element) + '\t' + (flags.empty() ? "-" : flags));
        element->Release();
    }
    printLine("end");
    if (elements)
        elements->Release();
    all->Release();
    root->Release();
}

} // namespace

int wmain()
{
    InitializeCriticalSection(&printing);
    // Lines end in "\n" alone, as the tests read them.
    _setmode(_fileno(stdout), _O_BINARY);
    // The handlers are called on threads of UI Automation's own.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation *automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IUIAutomation, reinterpret_cast<void **>(&automation)))) {
        printLine("no UI Automation");
        return 1;
    }
    static Listener listener;
    IUIAutomationElement *desktop = nullptr;
    automation->GetRootElement(&desktop);
    if (FAILED(automation->AddFocusChangedEventHandler(nullptr, &listener))) {
        printLine("no focus events");
        return 1;
    }
    for (EVENTID event : {UIA_Text_TextChangedEventId, UIA_Text_TextSelectionChangedEventId})
        automation->AddAutomationEventHandler(event, desktop, TreeScope_Subtree, nullptr,
                                              &listener);
    printLine("ready");

    // Lines of UTF-8.
    char line[1024];
    while (std::fgets(line, sizeof line, stdin)) {
        std::string command(line);
        while (!command.empty() && (command.back() == '\n' || command.back() == '\r'))
            command.pop_back();
        if (command.rfind("tree ", 0) != 0)
            continue;
        const std::string title = command.substr(5);
        std::wstring wide(title.size() + 1, L'\0');
        wide.resize(MultiByteToWideChar(CP_UTF8, 0, title.c_str(), -1, wide.data(),
                                        int(wide.size())));
        printTree(automation, wide.c_str());
    }
    automation->RemoveAllEventHandlers();
    automation->Release();
    CoUninitialize();
    return 0;
}
