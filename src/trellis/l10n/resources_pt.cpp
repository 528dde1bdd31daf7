// Portuguese (Brazil), 1046.
#include "trellis/l10n/resource_catalog.h"

namespace trellis {
namespace {

constexpr ControlText k101[] = {
    {2, u"Cancelar"},
};
constexpr ControlText k102[] = {
    {1034, u"&Senha:"},
    {1, u"OK"},
    {2, u"Cancelar"},
    {1018, u"Aj&uda"},
};
constexpr ControlText k103[] = {
    {1034, u"&Senha:"},
    {1, u"OK"},
    {2, u"Cancelar"},
    {1018, u"Aj&uda"},
};
constexpr ControlText k104[] = {
    {1039, u"Selecionar arquivo a importar"},
    {1040, u"Selecione um tipo de arquivo e especifique o arquivo a importar. Em seguida, clique em Avançar."},
    {1031, u"&Tipo de arquivo:"},
    {1020, u"Usar o arquivo &WAB padrão"},
    {1023, u"&Arquivo:"},
    {1022, u"&Procurar..."},
};
constexpr ControlText k105[] = {
    {1039, u"Selecionar destino"},
    {1040, u"Selecione o destino para o qual o arquivo será importado.\nPara o catálogo de endereços da impressora, conecte o PC ao dispositivo."},
    {1041, u"Selecione um destino"},
    {1042, u"&Fax"},
    {1043, u"&E-mail"},
    {1044, u"&Catálogo de endereços de fax do PC"},
};
constexpr ControlText k107[] = {
    {1040, u"Atribua um item a cada entrada e clique em Avançar."},
    {1030, u"Itens a &importar:"},
    {1007, u"Usar a &primeira linha como título."},
};
constexpr ControlText k109[] = {
    {1039, u"Confirmar dados a importar"},
    {1040, u"Confirme os dados a importar. Clique em Concluir para iniciar a importação."},
    {1038, u"Selecionar registros novamente..."},
};
constexpr ControlText k110[] = {
    {1028, u"&Dados disponíveis:"},
    {1027, u"&Adicionar >>"},
    {1012, u"<< &Remover"},
    {1029, u"Dados a &importar:"},
    {1, u"OK"},
    {2, u"Cancelar"},
    {1018, u"Aj&uda"},
};
// The address book's own selection dialog: the caption, the Select button
// and the title above the chosen addresses are strings 48, 47 and 49.
constexpr ControlText k111[] = {
    {1045, u"&Digite o nome ou selecione na lista:"},
    {1047, u"Tipo"},
    {1051, u"&Remover"},
    {1, u"OK"},
    {2, u"Cancelar"},
};

constexpr DialogTexts kDialogs[] = {
    {101, u"Aguarde...", k101, {}},
    {102, u"Digitar senha", k102, {}},
    {103, u"Digitar senha", k103, {}},
    {104, u"Assistente de importação", k104, {}},
    {105, u"Assistente de importação", k105, {}},
    {107, u"Assistente de importação", k107, {}},
    {109, u"Assistente de importação", k109, {}},
    {110, u"Selecionar dados a importar", k110, {}},
    {111, u"Importar para o catálogo de endereços", k111, {}},
};

constexpr StringEntry kStrings[] = {
    {1, u"O arquivo será substituído. Deseja continuar?"},
    {2, u"Senha inválida. Digite-a novamente."},
    {3, u"Senha inválida. Digite-a novamente."},
    {4, u"Os dados do dispositivo serão substituídos. Deseja continuar?"},
    {5, u"Obtendo status..."},
    {6, u"Verificando a senha..."},
    {7, u"Lendo..."},
    {8, u"Atualizando..."},
    {9, u"Cancelando..."},
    {10, u"%d%%"},
    {11, u"Tempo restante estimado: %d segundos"},
    {12, u"É possível definir uma senha para o arquivo.\nDefina uma senha, se necessário."},
    {13, u"Foi definida uma senha para o arquivo.\nDigite a senha."},
    {14, u"Foi definida uma senha de bloqueio do painel no dispositivo.\nDigite a senha."},
    {15, u"Foi definida uma senha de bloqueio de digitalização/fax no dispositivo.\nDigite a senha."},
    {16, u"Atribuir"},
    {17, u"Cancelar"},
    {18, u"Nome"},
    {19, u"&Nome:"},
    {20, u"Número de telefone"},
    {21, u"Número de &telefone:"},
    {22, u"Empresa"},
    {23, u"&Empresa:"},
    {24, u"Observação"},
    {25, u"&Observação:"},
    {26, u"Modo de comunicação"},
    {27, u"&Modo de comunicação:"},
    {28, u"Nome"},
    {29, u"&Nome:"},
    {30, u"Número de telefone"},
    {31, u"Número de &telefone:"},
    {32, u"Nome"},
    {33, u"&Nome:"},
    {34, u"Endereço de e-mail"},
    {35, u"Endereço de &e-mail:"},
    {36, u"Nome"},
    {37, u"&Nome:"},
    {38, u"Número de telefone"},
    {39, u"Número de &telefone:"},
    {43, u"%d itens serão importados."},
    {47, u"Selecionar"},
    {48, u"Importar para o catálogo de endereços"},
    {49, u"Endereços a importar"},
    {50, u"Contato"},
    {51, u"Grupo"},
    {52, u"Digite um número de 4 dígitos."},
    {53, u"Arquivo CSV"},
    {54, u"Arquivo WAB"},
    {55, u"Usar MAPI"},
    {56, u"Arquivo CSV (*.csv)|*.csv|Todos os arquivos (*.*)|*.*||"},
    {57, u"Arquivo WAB (*.wab)|*.wab|Todos os arquivos (*.*)|*.*||"},
    {58, u"csv"},
    {59, u"wab"},
    {60, u"Não foi possível localizar o arquivo especificado."},
    {61, u"O número máximo de itens que podem ser importados é %d."},
    {62, u"O número máximo de itens que podem ser importados é %d. Os itens que excederam o limite foram cancelados."},
    {63, u"Não foi possível ler o arquivo CSV."},
    {64, u"Não foi possível importar."},
    {65, u"Atribuir itens (catálogo de endereços de fax do PC)"},
    {66, u"Atribuir itens (fax)"},
    {67, u"Atribuir itens (e-mail)"},
    {68, u"Atribua os seguintes campos:\n\n"},
    {69, u"%s\n"},
    {70, u"Aviso"},
};

}  // namespace

const LanguageResources kResourcesPt = {
    1046,
    kDialogs,
    kStrings,
    {u"OK", u"Cancelar", u"< &Voltar", u"Avança&r >", u"Concluir", u"Aj&uda"}};

}  // namespace trellis
