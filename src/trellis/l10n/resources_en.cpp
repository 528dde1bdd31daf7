// English (United States), 1033.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Cancel"},
};
constexpr ControlText k102[] = {
    {1034, u"&Password:"},
    {1, u"OK"},
    {2, u"Cancel"},
    {1018, u"&Help"},
};
constexpr ControlText k103[] = {
    {1034, u"&Password:"},
    {1, u"OK"},
    {2, u"Cancel"},
    {1018, u"&Help"},
};
constexpr ControlText k104[] = {
    {1039, u"Select File to Import"},
    {1040, u"Select a file type and specify the file to import, then click Next."},
    {1031, u"File &Type:"},
    {1020, u"Use the default &WAB File"},
    {1023, u"&File:"},
    {1022, u"B&rowse..."},
};
constexpr ControlText k105[] = {
    {1039, u"Select Destination"},
    {1040, u"Select a destination to import the file to.\nWhen you select the Printer Address Book, make sure your PC is connected to the device."},
    {1041, u"Select a Destination"},
    {1042, u"&Fax"},
    {1043, u"&E-Mail"},
    {1044, u"&PC Fax Address Book"},
};
constexpr ControlText k107[] = {
    {1040, u"Assign an item to each entry, then click Next."},
    {1030, u"Select Items to &Import:"},
    {1007, u"Regard the &first row as title."},
};
constexpr ControlText k109[] = {
    {1039, u"Confirm Data to Import"},
    {1040, u"Confirm Data to Import.  Click Finish to start importing."},
    {1038, u"Reselect records..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Select the Data to Import:"},
    {1027, u"&Add >>"},
    {1012, u"<< &Delete"},
    {1029, u"Data to &Import:"},
    {1, u"OK"},
    {2, u"Cancel"},
    {1018, u"&Help"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Type name or select from list:"},
    {1047, u"Type"},
    {1051, u"&Remove"},
    {1, u"OK"},
    {2, u"Cancel"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Please wait...", k101, {}},
    {102, u"Enter Password", k102, {}},
    {103, u"Enter Password", k103, {}},
    {104, u"Import Wizard", k104, {}},
    {105, u"Import Wizard", k105, {}},
    {107, u"Import Wizard", k107, {}},
    {109, u"Import Wizard", k109, {}},
    {110, u"Select Data to Import", k110, {}},
    {111, u"Import to Address Book", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"The file will be overwritten. Are you sure?"},
    {2, u"Invalid password. Please re-enter."},
    {3, u"Invalid password. Please re-enter."},
    {4, u"The device will be overwritten. Are you sure?"},
    {5, u"Retrieving status..."},
    {6, u"Password authentication in progress..."},
    {7, u"Reading..."},
    {8, u"Updating..."},
    {9, u"Canceling..."},
    {10, u"%d%%"},
    {11, u"Estimated time to complete: %d seconds"},
    {12, u"A password can be set for the file.\nSet a password as needed."},
    {13, u"A password has been set for the file.\nEnter the password."},
    {14, u"Panel Lock Password has been set in the device.\nEnter the password."},
    {15, u"Scan/Fax Lock Password has been set in the device.\nEnter the password."},
    {16, u"Assign"},
    {17, u"Cancel"},
    {18, u"Name"},
    {19, u"N&ame:"},
    {20, u"Phone Number"},
    {21, u"&Phone Number:"},
    {22, u"Company Name"},
    {23, u"&Company Name:"},
    {24, u"Note"},
    {25, u"N&ote:"},
    {26, u"Communication Mode"},
    {27, u"Co&mmunication Mode:"},
    {28, u"Name"},
    {29, u"N&ame:"},
    {30, u"Phone Number"},
    {31, u"&Phone Number:"},
    {32, u"Name"},
    {33, u"N&ame:"},
    {34, u"E-Mail Address"},
    {35, u"&E-Mail Address:"},
    {36, u"Name"},
    {37, u"N&ame:"},
    {38, u"Phone Number"},
    {39, u"&Phone Number:"},
    {43, u"%d items will be imported."},
    {47, u"Select"},
    {48, u"Import to Address Book"},
    {49, u"Address to Import"},
    {50, u"Contact"},
    {51, u"Group"},
    {52, u"Enter a 4-digit number."},
    {53, u"CSV File"},
    {54, u"WAB File"},
    {55, u"Use MAPI"},
    {56, u"CSV File (*.csv)|*.csv|All Files (*.*)|*.*||"},
    {57, u"WAB File (*.wab)|*.wab|All Files (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"Unable to find the specified file."},
    {61, u"The maximum number of items you can import is %d."},
    {62, u"The maximum number of items you can import is %d. Those items that exceeded the limit have been canceled."},
    {63, u"Unable to read the CSV file."},
    {64, u"Unable to import."},
    {65, u"Assign Items (PC Fax Address Book)"},
    {66, u"Assign Items (Fax)"},
    {67, u"Assign Items (E-Mail)"},
    {68, u"Assign for\n\n"},
    {69, u"%s\n"},
    {70, u"Warning"},
};

}  // namespace

const LanguageResources kResourcesEn = {
    1033,
    kDialogs,
    kStrings,
    {u"OK", u"Cancel", u"< &Back", u"&Next >", u"Finish", u"&Help"}};

}  // namespace trellis
