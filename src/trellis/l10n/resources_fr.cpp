// French, 1036.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Annuler"},
};
constexpr ControlText k102[] = {
    {1034, u"&Code :"},
    {1, u"OK"},
    {2, u"Annuler"},
    {1018, u"&Aide"},
};
constexpr ControlText k103[] = {
    {1034, u"&Code :"},
    {1, u"OK"},
    {2, u"Annuler"},
    {1018, u"&Aide"},
};
constexpr ControlText k104[] = {
    {1039, u"Sélection du fichier à importer"},
    {1040, u"Sélectionnez un type de fichier et indiquez le fichier à importer, puis cliquez sur Suivant."},
    {1031, u"&Type de fichier :"},
    {1020, u"Utiliser le fichier &WAB par défaut"},
    {1023, u"&Fichier :"},
    {1022, u"Pa&rcourir..."},
};
constexpr ControlText k105[] = {
    {1039, u"Sélection de la destination"},
    {1040, u"Sélectionnez la destination vers laquelle importer le fichier.\nPour le carnet d'adresses de l'imprimante, reliez le PC à l'appareil."},
    {1041, u"Sélectionnez une destination"},
    {1042, u"&Fax"},
    {1043, u"&E-mail"},
    {1044, u"Carnet d'adresses PC-Fa&x"},
};
constexpr ControlText k107[] = {
    {1040, u"Associez un élément à chaque entrée, puis cliquez sur Suivant."},
    {1030, u"Éléments à &importer :"},
    {1007, u"Première &ligne utilisée comme titre."},
};
constexpr ControlText k109[] = {
    {1039, u"Confirmation des données à importer"},
    {1040, u"Confirmez les données à importer. Cliquez sur Terminer pour lancer l'importation."},
    {1038, u"Modifier la sélection..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Données disponibles :"},
    {1027, u"Aj&outer >>"},
    {1012, u"<< &Supprimer"},
    {1029, u"Données à &importer :"},
    {1, u"OK"},
    {2, u"Annuler"},
    {1018, u"&Aide"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Tapez un nom ou sélectionnez-le dans la liste :"},
    {1047, u"Type"},
    {1051, u"&Supprimer"},
    {1, u"OK"},
    {2, u"Annuler"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Veuillez patienter...", k101, {}},
    {102, u"Saisie du mot de passe", k102, {}},
    {103, u"Saisie du mot de passe", k103, {}},
    {104, u"Assistant d'importation", k104, {}},
    {105, u"Assistant d'importation", k105, {}},
    {107, u"Assistant d'importation", k107, {}},
    {109, u"Assistant d'importation", k109, {}},
    {110, u"Sélection des données à importer", k110, {}},
    {111, u"Importer dans le carnet d'adresses", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"Le fichier va être remplacé. Voulez-vous continuer ?"},
    {2, u"Mot de passe incorrect. Veuillez le saisir à nouveau."},
    {3, u"Mot de passe incorrect. Veuillez le saisir à nouveau."},
    {4, u"Les données de l'appareil vont être remplacées. Voulez-vous continuer ?"},
    {5, u"Lecture de l'état..."},
    {6, u"Vérification du mot de passe..."},
    {7, u"Lecture en cours..."},
    {8, u"Mise à jour en cours..."},
    {9, u"Annulation en cours..."},
    {10, u"%d %%"},
    {11, u"Temps restant estimé : %d secondes"},
    {12, u"Un mot de passe peut être défini pour le fichier.\nDéfinissez-en un si nécessaire."},
    {13, u"Un mot de passe a été défini pour le fichier.\nSaisissez le mot de passe."},
    {14, u"Un mot de passe de verrouillage du panneau est défini sur l'appareil.\nSaisissez le mot de passe."},
    {15, u"Un mot de passe de verrouillage numérisation/fax est défini sur l'appareil.\nSaisissez le mot de passe."},
    {16, u"Associer"},
    {17, u"Annuler"},
    {18, u"Nom"},
    {19, u"N&om :"},
    {20, u"Numéro de téléphone"},
    {21, u"Numéro de &téléphone :"},
    {22, u"Société"},
    {23, u"So&ciété :"},
    {24, u"Remarque"},
    {25, u"&Remarque :"},
    {26, u"Mode de communication"},
    {27, u"&Mode de communication :"},
    {28, u"Nom"},
    {29, u"N&om :"},
    {30, u"Numéro de téléphone"},
    {31, u"Numéro de &téléphone :"},
    {32, u"Nom"},
    {33, u"N&om :"},
    {34, u"Adresse e-mail"},
    {35, u"Adresse &e-mail :"},
    {36, u"Nom"},
    {37, u"N&om :"},
    {38, u"Numéro de téléphone"},
    {39, u"Numéro de &téléphone :"},
    {43, u"%d éléments seront importés."},
    {47, u"Sélectionner"},
    {48, u"Importer dans le carnet d'adresses"},
    {49, u"Adresses à importer"},
    {50, u"Contact"},
    {51, u"Groupe"},
    {52, u"Saisissez un nombre à 4 chiffres."},
    {53, u"Fichier CSV"},
    {54, u"Fichier WAB"},
    {55, u"Utiliser MAPI"},
    {56, u"Fichier CSV (*.csv)|*.csv|Tous les fichiers (*.*)|*.*||"},
    {57, u"Fichier WAB (*.wab)|*.wab|Tous les fichiers (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"Le fichier spécifié est introuvable."},
    {61, u"Vous pouvez importer au maximum %d éléments."},
    {62, u"Vous pouvez importer au maximum %d éléments. Les éléments au-delà de cette limite ont été ignorés."},
    {63, u"Impossible de lire le fichier CSV."},
    {64, u"L'importation a échoué."},
    {65, u"Association des éléments (carnet d'adresses PC-Fax)"},
    {66, u"Association des éléments (fax)"},
    {67, u"Association des éléments (e-mail)"},
    {68, u"Veuillez associer :\n\n"},
    {69, u"%s\n"},
    {70, u"Attention"},
};

}  // namespace

const LanguageResources kResourcesFr = {
    1036,
    kDialogs,
    kStrings,
    {u"OK", u"Annuler", u"< &Précédent", u"&Suivant >", u"Terminer", u"&Aide"}};

}  // namespace trellis
