<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>Nenhum navegador está configurado neste computador. Copie este endereço em um navegador:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>Nenhum programa está configurado neste computador para abrir este arquivo ou pasta. Local:</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>O Quillow Pro já está em execução, mas não responde.
Aguarde até que responda, ou feche-o e inicie novamente o Quillow Pro.</translation>
    </message>
</context>
<context>
    <name>ImageImportText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, page %2: %3</source>
        <translation>%1, página %2: %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>o modelo de nome de arquivo não gera um nome para a cópia de trabalho</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>não é possível criar arquivos em %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1: o arquivo não pode ser lido como imagem</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Verificando atualizações do Quillow Pro</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>Há uma nova versão disponível no nosso site!
Deseja visitar o site para baixar a nova versão?</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Não foi possível carregar a imagem. O arquivo não existe</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>Não é possível substituir %1</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>não é possível criar o arquivo</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>falha no codificador JPEG-2000</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>o arquivo não existe após a gravação</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>Não foi possível salvar a página como %1: %2.
A página digitalizada foi mantida em %3.</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>Não foi possível gravar a página digitalizada em %1: %2.</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Controle de tarefas</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Impressão agendada:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Imprimir imediatamente</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Manter indefinidamente</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Dia (06:00 até 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Noite (18:00 até 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Segundo turno (16:00 até 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Terceiro turno (00:00 até 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Fim de semana (sábado a domingo)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Hora específica</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Informações de cobrança:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Prioridade da tarefa:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Páginas de rosto</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Início:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Sem classificação</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Confidencial</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Classificado</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Secreto</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Altamente secreto</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Autenticação necessária</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Autenticação necessária para usar %1.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Autenticação necessária para usar %1 em %2.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Procurar em:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do arquivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Arquivos do tipo:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>Es&amp;colher</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Criar nova pasta</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Exibição em lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Exibição detalhada</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ir para a pasta superior</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Cria uma nova pasta</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Alterar para o modo de exibição em lista</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Alterar para o modo de exibição detalhada</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista de locais e favoritos</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar arquivos &amp;ocultos</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova pasta</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Deseja realmente excluir &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar detalhes...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar detalhes...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Tamanho da página:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Origem do papel:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Paisagem invertida</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Retrato invertido</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>Margem superior</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>Margem esquerda</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>Margem direita</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>Margem inferior</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Layout da página</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Ordem das páginas:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Páginas por folha:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milímetros (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Polegadas (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Pontos (pt)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Paica (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didot (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cícero (CC)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim par&amp;a tudo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nã&amp;o para tudo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opções &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opções &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimir para arquivo (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Arquivo local</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Gravar arquivo PDF</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Imprimir para arquivo...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas as páginas</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Páginas ímpares</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Páginas pares</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Da esquerda para a direita, de cima para baixo</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Da esquerda para a direita, de baixo para cima</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Da direita para a esquerda, de baixo para cima</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Da direita para a esquerda, de cima para baixo</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>De baixo para cima, da esquerda para a direita</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>De baixo para cima, da direita para a esquerda</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>De cima para baixo, da esquerda para a direita</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>De cima para baixo, da direita para a esquerda</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>O %1 já existe.
Deseja sobrescrevê-lo?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 é uma pasta.
Escolha um nome de arquivo diferente.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>O arquivo %1 não é gravável.
Escolha um nome diferente.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Definição de páginas inválida</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 não segue a sintaxe correta. Use &apos;,&apos; para separar intervalos e páginas, &apos;-&apos; para definir intervalos e certifique-se de que os intervalos não cruzem entre si.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>O valor &apos;De&apos; não pode ser maior que o valor &apos;Até&apos;.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>As opções &apos;Páginas por folha&apos; e &apos;Conjunto de páginas&apos; não podem ser usadas em conjunto.
Desative uma das opções.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Conflitos de configurações duplex</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Há conflitos nas configurações duplex. Deseja corrigi-los?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Propriedades da impressora</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Opções da tarefa</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Conflitos de configuração de página</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Há conflitos nas opções de configuração da página. Deseja corrigi-los?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Conflitos da opção avançada</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Há conflitos em algumas opções avançadas. Deseja corrigi-los?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Há conflitos em algumas opções. Corrija-os.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Cópias</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Intervalo de impressão</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir tudo</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Páginas de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indique as páginas ou intervalos separados por vírgulas. Os intervalos são indicados por dois números separados por um hífen. Ex.: 3,5-7,9 imprime as páginas 3, 5, 6, 7 e 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Página atual</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Conjunto de páginas:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Configurações de saída</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Cópias:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de cor</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colorido</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Tons de cinza</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impressão em dupla face</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Encadernação no lado longo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Encadernação no lado curto</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropriedades</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Localização:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Arquivo de &amp;saída:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Preparando imagens</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>A remover ruído e a endireitar imagens</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Análise do esquema</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconhecimento de texto</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>Esta página não foi preparada para reconhecimento, por isso fica como está.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Página %1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>Não foi possível ler uma imagem</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Não foi possível carregar a imagem. O arquivo não existe</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Não foi possível escrever %1</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>Não foi possível reconhecer o texto (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>O modelo de reconhecimento para %1 não está instalado.
Ele é fornecido pelo pacote %2.</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>Nenhum scanner está aberto.</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>O scanner não está respondendo.</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>O scanner parou: %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>O scanner enviou um tipo de quadro que não pode ser lido.</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>O scanner enviou um quadro com comprimento de linha impossível.</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>O scanner enviou quadros que não pertencem a uma mesma página.</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>O scanner não enviou nenhuma imagem.</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>Não foi possível manter a página do scanner como imagem.</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>O scanner misturou quadros completos e por canal.</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>O scanner enviou poucos quadros de cor.</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>Não foi possível iniciar a biblioteca do scanner.</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>Nenhum scanner chamado “%1” foi encontrado.</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>Não foi possível abrir o scanner “%1”: %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>pt_BR</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>O scanner enviou amostras com uma profundidade de bits que não pode ser lida.</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Digitalizando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>Sobre o Quillow Pro</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versão </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Verificando atualizações do Quillow Pro</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>Você está usando a versão mais recente do Quillow Pro</translation>
    </message>
</context>
<context>
    <name>Tfrm_AskOCR</name>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>You have chosen OCR. For the best results OCR feature </source>
        <translation>Você escolheu OCR. Para obter os melhores resultados, o OCR </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>requer imagens digitalizadas com resolução de 300 dpi </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>em tons de cinza.</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>Deseja alterar essas configurações agora?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Não mostrar mais</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>A imagem digitalizada tem o mesmo nome de um dos arquivos da pasta de destino</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>O que deve ser feito com o novo arquivo?</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Renomear o novo arquivo automaticamente</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Substituir o arquivo existente</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>Ignorar esta imagem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Encontrar um driver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Predefinições</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Selecionar pasta de destino...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Digitalizar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Copiar para a impressora</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Configurar &amp;impressão...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Salvar configurações como predefinição...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Gerenciar predefinições...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>Ajuda on-line</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>Site do Quillow Pro</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>Visualizar a imagem selecionada (Enter)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>Renomear o arquivo selecionado (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>Excluir o arquivo do disco (Del)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Girar -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Girar para a esquerda (Alt+Esquerda)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Girar +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Girar para a direita (Alt+Direita)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Endireitar</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>Endireitar a imagem</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>Salvar no Google Drive</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>Salvar no Dropbox</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Publicar no Twitter</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Publicar no Facebook</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Reconhecer</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Salvar em várias páginas</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Salvar em PDF de várias páginas</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Salvar em TIFF de várias páginas</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Alimentador</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Frente e verso</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Configurações de imagem</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brilho:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Limiar:</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>Configurações de arquivo</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>Configurações do formato de arquivo</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Não foi possível ler algumas das suas configurações, por isso elas voltaram aos valores padrão.
O arquivo de configurações original foi mantido como:
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>A impressora selecionada não é válida</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Documento do Quillow Pro</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Copiando ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>Não há documentos no alimentador</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>Não é possível carregar a página de exemplo %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Abrir a pasta do arquivo</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Imagens (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>Arquivos TIFF (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>Arquivos JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Importando arquivos de imagem ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>Não foi possível importar alguns arquivos</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>Não foi possível importar alguns arquivos:</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Tons de cinza</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colorido</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Erro de PDF</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>Nada selecionado.
Deseja salvar todas as páginas em PDF?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>Arquivos TIFF</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Excluir arquivos de origem</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>Não é possível criar %1. Erro: %2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>Falha ao iniciar o OCR</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>Não é possível ler o arquivo de entrada</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>Erro no processamento de OCR</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - número sequencial
&lt;D&gt; - data atual no formato AAAA-MM-DD
&lt;T&gt; - hora atual no formato HH-MM-SS (24 h)</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Girando páginas ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Endireitando páginas ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Não é possível carregar a imagem. O arquivo não existe</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>Renomear arquivo</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>Não é possível renomear o arquivo. Talvez ele já tenha sido excluído ou movido</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Excluir imagens</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>Deseja excluir as imagens selecionadas?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nome da predefinição</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Digite um nome para esta predefinição</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Visualizando ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Modelo de nome de arquivo inválido.
Verifique a sintaxe do modelo.</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Digitalizando ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>Aguardando o scanner... Esc para cancelar.</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>A pasta selecionada não existe.
Deseja criá-la?</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>Não é possível criar a pasta</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>Não é possível criar arquivos na pasta selecionada. Verifique as permissões de acesso.</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>Há uma nova versão do Quillow Pro disponível no nosso site!</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Tamanho da imagem: %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>Tamanho do arquivo: %1 KB</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>Não é possível receber a resposta do serviço web: a porta %1 deste computador está sendo usada por outro programa.</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Páginas enviadas: %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>O envio foi cancelado.</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1 não aceita mais o login salvo, por isso ele foi removido. Escolha o comando novamente para fazer login.</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>A conexão segura com %1 foi recusada: o certificado não é confiável (%2).</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 recusou o login: %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>Não foi possível enviar %1 para %2: %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>As páginas seguintes não foram enviadas.</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Envio concluído</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>Nenhum scanner foi encontrado!
Possíveis causas deste erro:
- o scanner está desligado
- o scanner não está conectado ao computador
- o driver SANE não está instalado (clique no botão abaixo para encontrar um)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>&amp;Digitalizar</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Próximo nº sequencial:</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Orientação: paisagem</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Orientação: retrato</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>Não foi possível digitalizar.</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (bitmap do Windows)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (formato de arquivo de imagem com tags)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (formato de arquivo JPEG-2000)</translation>
    </message>
    <message>
        <source>PNG (Portable Network Graphics)</source>
        <translation>PNG (Portable Network Graphics)</translation>
    </message>
    <message>
        <source>PDF (Portable Document Format)</source>
        <translation>PDF (Portable Document Format)</translation>
    </message>
    <message>
        <source>TEXT (Recognize Text From Images)</source>
        <translation>TEXT (reconhecer texto das imagens)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nova predefinição</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>pol.</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 pol.</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>PDF multipágina</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>TIFF multipágina</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>A conexão com %1 falhou.</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>%1 foi enviado para %2, mas não houve resposta. O envio não foi confirmado: a página pode ou não ter chegado.</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>%2 não confirmou que %1 foi salvo.</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>Você recusou o login em %1, então nada foi enviado.</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>O login em %1 demorou demais e expirou, então nada foi enviado. Escolha o comando novamente para fazer login.</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Enviando para %1</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Clique em OK quando estiver pronto ou em Cancelar para interromper</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Autorização cancelada pelo usuário</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Digitalização cancelada</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>Enviado para %1, aguardando a resposta…</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>Aguardando o login em %1 no navegador…</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Páginas enviadas: %1, enviadas sem confirmação: %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>Para compartilhar com %1 são necessárias a chave e a chave secreta do aplicativo, que não fazem parte do programa. Escreva-as como valores de texto %2 e %3 no arquivo de configurações %4, como explica a seção “Sharing” do README.</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>PDF de várias páginas</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>PDF de várias páginas</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Todas as páginas</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Somente as páginas selecionadas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Excluir os arquivos originais após combinar</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Abrir o arquivo gerado</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>Tornar o PDF pesquisável</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compactação</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Maior compactação &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Melhor qualidade</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Erro de PDF</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Nome de arquivo inválido.
Caractere não permitido: </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>O arquivo já existe.
Substituir?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Gerenciar predefinições</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Excluir predefinição</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Tem certeza de que deseja excluir esta predefinição?</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Renomear predefinição</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Digite um novo nome para esta predefinição</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Próxima imagem</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Recortar na seleção</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Recortar todas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Imprimir a imagem</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Não é possível carregar a imagem. O arquivo não existe</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>A página não foi recortada e não foi alterada: %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Recortar todas as imagens</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>Esta operação não pode ser desfeita.
Deseja recortar todas as imagens?</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>Estas páginas não foram recortadas e não foram alteradas:
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>A seleção foi modificada.
Deseja recortar?</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>A página não foi girada e não foi alterada: %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>Não foi possível imprimir a página: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>Não foi possível processar estas páginas:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Reconhecer</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>Não foi possível criar uma pasta em %1</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>Não foi possível carregar os arquivos de modelos de idioma</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Tamanho da imagem: </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>&amp;Limpar manchas</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Corrigir a inclinação e remover o ruído de todas as imagens</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>&amp;Analisar layout</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Analisar o layout de todos os documentos</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>&amp;Reconhecer</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Iniciar o reconhecimento</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>&amp;Salvar todas as páginas</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Salvar todo o texto reconhecido em um arquivo editável</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Excluir imagem</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>Excluir a imagem selecionada da área de trabalho</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>Girar a imagem selecionada no sentido anti-horário</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>Girar a imagem selecionada no sentido horário</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Salvar em arquivo</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Salvar o texto da página em um arquivo</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Adicionar bloco</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Remover bloco</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Recortar a seleção para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Copiar a seleção para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Inserir o texto da área de transferência</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Selecionar todo o texto</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Desfazer a última alteração</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Excluir a seleção</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Formato Rich Text (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Texto simples (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Documento do Microsoft Word (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>Não há texto no editor</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>Não há texto reconhecido</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>Algumas páginas contêm texto que não foi salvo.
Deseja salvar todas as páginas antes de fechar?</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Pastas pesquisadas:</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Cancelado após %n de %1 páginas.</numerusform>
            <numerusform>Cancelado após %n de %1 páginas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>Nenhuma página tem texto ainda: primeiro reconheça as páginas ou digite o texto delas</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>O reconhecimento substitui o texto digitado ou alterado manualmente em %n página: %1.
Deseja reconhecer as páginas mesmo assim?</numerusform>
            <numerusform>O reconhecimento substitui o texto digitado ou alterado manualmente em %n páginas: %1.
Deseja reconhecer as páginas mesmo assim?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>A análise do esquema substitui os blocos desenhados ou alterados manualmente em %n página: %1.
Deseja analisar o esquema mesmo assim?</numerusform>
            <numerusform>A análise do esquema substitui os blocos desenhados ou alterados manualmente em %n páginas: %1.
Deseja analisar o esquema mesmo assim?</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>A página %1 contém texto que não foi salvo.
Deseja excluir a página com o seu texto?</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Selecione uma página para ver e editar o seu texto.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG e PDF</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) polegada</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) milímetro</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Detectar bordas automaticamente</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Verificar atualizações ao iniciar</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>Salvar preferências de scanner e imagem</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Ignorar páginas em branco (alimentador)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Resolução da visualização:</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compactação</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Maior compactação &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Melhor qualidade</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>Sem compactação</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>Codificação de fax CCITT Grupo 3</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>Codificação de fax CCITT Grupo 4</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG-in-TIFF</source>
        <translation>JPEG em TIFF</translation>
    </message>
    <message>
        <source>Show scanner UI</source>
        <translation>Mostrar a interface do scanner</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Mostrar o progresso</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>Não mostrar mensagens de erro</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>Não verificar o estado do alimentador</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>Forçar o tamanho da área de digitalização</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Mostrar registro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>dpi (de %1 a %2)</translation>
    </message>
</context>
</TS>
