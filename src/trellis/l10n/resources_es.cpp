// Spanish (modern sort), 3082.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Cancelar"},
};
constexpr ControlText k102[] = {
    {1034, u"&Contraseña:"},
    {1, u"Aceptar"},
    {2, u"Cancelar"},
    {1018, u"Ay&uda"},
};
constexpr ControlText k103[] = {
    {1034, u"&Contraseña:"},
    {1, u"Aceptar"},
    {2, u"Cancelar"},
    {1018, u"Ay&uda"},
};
constexpr ControlText k104[] = {
    {1039, u"Seleccionar archivo para importar"},
    {1040, u"Seleccione un tipo de archivo e indique el archivo que desea importar; a continuación, haga clic en Siguiente."},
    {1031, u"&Tipo de archivo:"},
    {1020, u"Usar el archivo &WAB predeterminado"},
    {1023, u"Arc&hivo:"},
    {1022, u"E&xaminar..."},
};
constexpr ControlText k105[] = {
    {1039, u"Seleccionar destino"},
    {1040, u"Seleccione el destino al que desea importar el archivo.\nPara la libreta de direcciones de la impresora, conecte el PC al equipo."},
    {1041, u"Seleccione un destino"},
    {1042, u"&Fax"},
    {1043, u"&Correo electrónico"},
    {1044, u"&Libreta de direcciones de fax de PC"},
};
constexpr ControlText k107[] = {
    {1040, u"Asigne un elemento a cada entrada y, a continuación, haga clic en Siguiente."},
    {1030, u"Elementos para &importar:"},
    {1007, u"Usar la &primera fila como título."},
};
constexpr ControlText k109[] = {
    {1039, u"Confirmar datos para importar"},
    {1040, u"Confirme los datos que va a importar. Haga clic en Finalizar para iniciar la importación."},
    {1038, u"Volver a seleccionar registros..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Datos disponibles:"},
    {1027, u"&Agregar >>"},
    {1012, u"<< &Quitar"},
    {1029, u"Datos para &importar:"},
    {1, u"Aceptar"},
    {2, u"Cancelar"},
    {1018, u"Ay&uda"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Escriba un nombre o selecciónelo en la lista:"},
    {1047, u"Tipo"},
    {1051, u"&Quitar"},
    {1, u"Aceptar"},
    {2, u"Cancelar"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Espere, por favor...", k101, {}},
    {102, u"Escribir contraseña", k102, {}},
    {103, u"Escribir contraseña", k103, {}},
    {104, u"Asistente para importación", k104, {}},
    {105, u"Asistente para importación", k105, {}},
    {107, u"Asistente para importación", k107, {}},
    {109, u"Asistente para importación", k109, {}},
    {110, u"Seleccionar datos para importar", k110, {}},
    {111, u"Importar a la libreta de direcciones", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"Se sobrescribirá el archivo. ¿Desea continuar?"},
    {2, u"Contraseña no válida. Vuelva a escribirla."},
    {3, u"Contraseña no válida. Vuelva a escribirla."},
    {4, u"Se sobrescribirán los datos del dispositivo. ¿Desea continuar?"},
    {5, u"Obteniendo el estado..."},
    {6, u"Comprobando la contraseña..."},
    {7, u"Leyendo..."},
    {8, u"Actualizando..."},
    {9, u"Cancelando..."},
    {10, u"%d%%"},
    {11, u"Tiempo restante estimado: %d segundos"},
    {12, u"Puede establecer una contraseña para el archivo.\nEstablézcala si lo necesita."},
    {13, u"El archivo está protegido con contraseña.\nEscriba la contraseña."},
    {14, u"El dispositivo tiene una contraseña de bloqueo del panel.\nEscriba la contraseña."},
    {15, u"El dispositivo tiene una contraseña de bloqueo de escaneo/fax.\nEscriba la contraseña."},
    {16, u"Asignar"},
    {17, u"Cancelar"},
    {18, u"Nombre"},
    {19, u"&Nombre:"},
    {20, u"Número de teléfono"},
    {21, u"Número de &teléfono:"},
    {22, u"Empresa"},
    {23, u"&Empresa:"},
    {24, u"Nota"},
    {25, u"N&ota:"},
    {26, u"Modo de comunicación"},
    {27, u"&Modo de comunicación:"},
    {28, u"Nombre"},
    {29, u"&Nombre:"},
    {30, u"Número de teléfono"},
    {31, u"Número de &teléfono:"},
    {32, u"Nombre"},
    {33, u"&Nombre:"},
    {34, u"Correo electrónico"},
    {35, u"Correo &electrónico:"},
    {36, u"Nombre"},
    {37, u"&Nombre:"},
    {38, u"Número de teléfono"},
    {39, u"Número de &teléfono:"},
    {43, u"Se importarán %d elementos."},
    {47, u"Seleccionar"},
    {48, u"Importar a la libreta de direcciones"},
    {49, u"Direcciones para importar"},
    {50, u"Contacto"},
    {51, u"Grupo"},
    {52, u"Escriba un número de 4 dígitos."},
    {53, u"Archivo CSV"},
    {54, u"Archivo WAB"},
    {55, u"Usar MAPI"},
    {56, u"Archivo CSV (*.csv)|*.csv|Todos los archivos (*.*)|*.*||"},
    {57, u"Archivo WAB (*.wab)|*.wab|Todos los archivos (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"No se encuentra el archivo especificado."},
    {61, u"Puede importar como máximo %d elementos."},
    {62, u"Puede importar como máximo %d elementos. Se han descartado los elementos que superaban el límite."},
    {63, u"No se puede leer el archivo CSV."},
    {64, u"No se puede importar."},
    {65, u"Asignar elementos (libreta de direcciones de fax de PC)"},
    {66, u"Asignar elementos (fax)"},
    {67, u"Asignar elementos (correo electrónico)"},
    {68, u"Asigne los siguientes campos:\n\n"},
    {69, u"%s\n"},
    {70, u"Advertencia"},
};

}  // namespace

const LanguageResources kResourcesEs = {
    3082,
    kDialogs,
    kStrings,
    {u"Aceptar", u"Cancelar", u"< &Atrás", u"&Siguiente >", u"Finalizar", u"Ay&uda"}};

}  // namespace trellis
