// Italian, 1040.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Annulla"},
};
constexpr ControlText k102[] = {
    {1034, u"&Password:"},
    {1, u"OK"},
    {2, u"Annulla"},
    {1018, u"&Guida"},
};
constexpr ControlText k103[] = {
    {1034, u"&Password:"},
    {1, u"OK"},
    {2, u"Annulla"},
    {1018, u"&Guida"},
};
constexpr ControlText k104[] = {
    {1039, u"Selezione del file da importare"},
    {1040, u"Selezionare un tipo di file e specificare il file da importare, quindi fare clic su Avanti."},
    {1031, u"&Tipo di file:"},
    {1020, u"Usa il file &WAB predefinito"},
    {1023, u"&File:"},
    {1022, u"Sf&oglia..."},
};
constexpr ControlText k105[] = {
    {1039, u"Selezione della destinazione"},
    {1040, u"Selezionare la destinazione in cui importare il file.\nPer la rubrica della stampante, collegare il PC al dispositivo."},
    {1041, u"Selezionare una destinazione"},
    {1042, u"&Fax"},
    {1043, u"&E-mail"},
    {1044, u"&Rubrica fax PC"},
};
constexpr ControlText k107[] = {
    {1040, u"Assegnare un elemento a ogni voce, quindi fare clic su Avanti."},
    {1030, u"Elementi da i&mportare:"},
    {1007, u"&Considera la prima riga come titolo."},
};
constexpr ControlText k109[] = {
    {1039, u"Conferma dei dati da importare"},
    {1040, u"Confermare i dati da importare. Fare clic su Fine per avviare l'importazione."},
    {1038, u"Riseleziona record..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Dati disponibili:"},
    {1027, u"&Aggiungi >>"},
    {1012, u"<< &Rimuovi"},
    {1029, u"Dati da &importare:"},
    {1, u"OK"},
    {2, u"Annulla"},
    {1018, u"&Guida"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Digitare il nome o selezionarlo dall'elenco:"},
    {1047, u"Tipo"},
    {1051, u"&Rimuovi"},
    {1, u"OK"},
    {2, u"Annulla"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Attendere...", k101, {}},
    {102, u"Immissione password", k102, {}},
    {103, u"Immissione password", k103, {}},
    {104, u"Importazione guidata", k104, {}},
    {105, u"Importazione guidata", k105, {}},
    {107, u"Importazione guidata", k107, {}},
    {109, u"Importazione guidata", k109, {}},
    {110, u"Selezione dei dati da importare", k110, {}},
    {111, u"Importa nella rubrica", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"Il file verrà sovrascritto. Continuare?"},
    {2, u"Password non valida. Immetterla di nuovo."},
    {3, u"Password non valida. Immetterla di nuovo."},
    {4, u"I dati del dispositivo verranno sovrascritti. Continuare?"},
    {5, u"Lettura dello stato..."},
    {6, u"Verifica della password in corso..."},
    {7, u"Lettura in corso..."},
    {8, u"Aggiornamento in corso..."},
    {9, u"Annullamento in corso..."},
    {10, u"%d%%"},
    {11, u"Tempo rimanente stimato: %d secondi"},
    {12, u"È possibile impostare una password per il file.\nImpostarla se necessario."},
    {13, u"Per il file è stata impostata una password.\nImmettere la password."},
    {14, u"Nel dispositivo è impostata una password di blocco del pannello.\nImmettere la password."},
    {15, u"Nel dispositivo è impostata una password di blocco scansione/fax.\nImmettere la password."},
    {16, u"Assegna"},
    {17, u"Annulla"},
    {18, u"Nome"},
    {19, u"&Nome:"},
    {20, u"Numero di telefono"},
    {21, u"Numero di &telefono:"},
    {22, u"Società"},
    {23, u"&Società:"},
    {24, u"Nota"},
    {25, u"N&ota:"},
    {26, u"Modalità di comunicazione"},
    {27, u"&Modalità di comunicazione:"},
    {28, u"Nome"},
    {29, u"&Nome:"},
    {30, u"Numero di telefono"},
    {31, u"Numero di &telefono:"},
    {32, u"Nome"},
    {33, u"&Nome:"},
    {34, u"Indirizzo e-mail"},
    {35, u"Indirizzo &e-mail:"},
    {36, u"Nome"},
    {37, u"&Nome:"},
    {38, u"Numero di telefono"},
    {39, u"Numero di &telefono:"},
    {43, u"Verranno importati %d elementi."},
    {47, u"Seleziona"},
    {48, u"Importa nella rubrica"},
    {49, u"Indirizzi da importare"},
    {50, u"Contatto"},
    {51, u"Gruppo"},
    {52, u"Immettere un numero di 4 cifre."},
    {53, u"File CSV"},
    {54, u"File WAB"},
    {55, u"Usa MAPI"},
    {56, u"File CSV (*.csv)|*.csv|Tutti i file (*.*)|*.*||"},
    {57, u"File WAB (*.wab)|*.wab|Tutti i file (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"Impossibile trovare il file specificato."},
    {61, u"È possibile importare al massimo %d elementi."},
    {62, u"È possibile importare al massimo %d elementi. Gli elementi oltre il limite sono stati scartati."},
    {63, u"Impossibile leggere il file CSV."},
    {64, u"Impossibile eseguire l'importazione."},
    {65, u"Assegna elementi (rubrica fax PC)"},
    {66, u"Assegna elementi (fax)"},
    {67, u"Assegna elementi (e-mail)"},
    {68, u"Assegnare i seguenti campi:\n\n"},
    {69, u"%s\n"},
    {70, u"Avvertenza"},
};

}  // namespace

const LanguageResources kResourcesIt = {
    1040,
    kDialogs,
    kStrings,
    {u"OK", u"Annulla", u"< &Indietro", u"&Avanti >", u"Fine", u"&Guida"}};

}  // namespace trellis
