<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>Aucun navigateur web n&apos;est configuré sur cet ordinateur. Copiez cette adresse dans un navigateur :</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>Aucun programme n&apos;est configuré sur cet ordinateur pour ouvrir ce fichier ou ce dossier. Emplacement :</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>Quillow Pro est déjà ouvert mais ne répond pas.
Attendez qu&apos;il réponde, ou fermez-le et relancez Quillow Pro.</translation>
    </message>
</context>
<context>
    <name>ImageImportText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, page %2: %3</source>
        <translation>%1, page %2 : %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>le modèle de nom de fichier ne donne aucun nom pour la copie de travail</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>impossible de créer un fichier dans %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1 : le fichier ne peut pas être lu comme une image</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Recherche de mises à jour de Quillow Pro</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>Une nouvelle version est disponible sur notre site !
Voulez-vous visiter le site pour télécharger la nouvelle version ?</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Impossible de charger l&apos;image. Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>Impossible de remplacer %1</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>impossible de créer le fichier</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>échec de l&apos;encodeur JPEG-2000</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>le fichier est introuvable après l&apos;écriture</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>Impossible d&apos;enregistrer la page sous %1 : %2.
La page numérisée est conservée dans %3.</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>Impossible d&apos;écrire la page numérisée dans %1 : %2.</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Contrôle des tâches</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Impressions planifiées :</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Imprimer immédiatement</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Attendre indéfiniment</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Jour (de 06:00 à 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Nuit (de 18:00 à 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Deuxième quart (de 16:00 à 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Troisième quart (de 00:00 à 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Week-end (de samedi à dimanche)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Heure précise</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Informations de facturation :</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Priorité de la tâche :</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Pages de garde</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Premières :</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Finales :</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Non classifié</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Confidentiel</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Classifié</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Secret</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Top secret</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Authentification requise</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Authentification requise pour utiliser %1.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Authentification requise pour utiliser %1 sur %2.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Voir dans :</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fichier :</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vue détaillée</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Aller à l&apos;élément précédent</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Aller à l&apos;élément suivant</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Aller au dossier parent</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Afficher la vue sous forme de liste</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Afficher la vue détaillée</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste des emplacements et des favoris</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fic&amp;hiers cachés</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Êtes-vous sûr de vouloir supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous l&apos;écraser ?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Montrer les détails...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Masquer les détails...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Dimensions :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Source du papier :</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Paysage inversé</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Portrait inversé</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>marge haute</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>marge gauche</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>marge droite</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>marge basse</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Ordre des pages :</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Pages par feuille :</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimètres (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Pouces (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Points (pts)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pica (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didot (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicéro (CC)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>po</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Options &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Options &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimer dans un fichier (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fichier local</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Imprime dans un fichier PDF</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Imprimer dans un fichier...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Pages impaires</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Pages paires</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>De gauche à droite puis de haut en bas</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>De gauche à droite puis de bas en haut</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>De droite à gauche puis de bas en haut</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>De droite à gauche puis de haut en bas</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>De bas en haut puis de gauche à droite</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>De bas en haut puis de droite à gauche</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>De haut en bas puis de gauche à droite</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>De haut en bas puis de droite à gauche</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 existe déjà.
Voulez-vous l&apos;écraser ?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 est un dossier.
Veuillez choisir un nom de fichier différent.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Impossible d&apos;écrire dans le fichier %1.
Veuillez choisir un nom de fichier différent.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Définition des pages non valide</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ne respecte pas la syntaxe attendue. Utilisez &apos;,&apos; pour séparer les plages et les pages, &apos;-&apos; pour définir des plages, et veillez à ce que les plages ne se chevauchent pas.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>La valeur « De » ne peut pas être plus grande que la valeur « À ».</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Les options « Pages par feuille » et « Ensemble de pages » ne peuvent pas être utilisées ensemble.
Veuillez désactiver l&apos;une de ces options.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Conflits dans les réglages recto-verso</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Les réglages recto-verso sont en conflit. Voulez-vous les corriger ?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Propriétés de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Options de la tâche</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Conflits dans la mise en page</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Les options de mise en page sont en conflit. Voulez-vous les corriger ?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Conflits dans les options avancées</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Certaines options avancées sont en conflit. Voulez-vous les corriger ?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Certaines options sont en conflit. Veuillez les corriger.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Plage d&apos;impression</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimer tout</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Pages de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indiquez des pages ou des plages séparées par des virgules. Une plage s&apos;indique par deux nombres séparés par un trait d&apos;union. Par exemple : 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Page courante</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Ensemble de pages :</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies :</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordre inverse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mode de couleur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impression recto-verso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Reliure sur le bord long</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Reliure sur le bord court</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropriétés</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Fichier de sortie :</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>Suppression du bruit et redressement des images</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Analyse de la mise en page</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconnaissance du texte</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>Cette page n&apos;a pas été préparée pour la reconnaissance ; elle reste inchangée.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Page %1 : %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>Impossible de lire une image</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Impossible de charger l&apos;image. Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>Le texte n&apos;a pas pu être reconnu (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>Le modèle de reconnaissance pour %1 n&apos;est pas installé.
Il est fourni par le paquet %2.</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>Aucun scanner n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>Le scanner ne répond pas.</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>Le scanner s&apos;est arrêté : %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>Le scanner a envoyé un type d&apos;image illisible.</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>Le scanner a envoyé une image avec une longueur de ligne impossible.</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>Le scanner a envoyé des images qui n&apos;appartiennent pas à une même page.</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>Le scanner n&apos;a envoyé aucune image.</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>Impossible de conserver la page du scanner comme image.</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>Le scanner a mélangé des images complètes et par canal.</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>Le scanner a envoyé trop peu d&apos;images couleur.</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>Impossible de démarrer la bibliothèque du scanner.</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>Aucun scanner nommé « %1 » n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>Impossible d&apos;ouvrir le scanner « %1 » : %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>Le scanner a envoyé des échantillons d&apos;une profondeur de bits illisible.</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Numérisation...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>À propos de Quillow Pro</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Recherche de mises à jour de Quillow Pro</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>Vous utilisez la dernière version de Quillow Pro</translation>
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
        <translation>Vous avez choisi l&apos;OCR. Pour de meilleurs résultats, l&apos;OCR </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>nécessite des images numérisées à une résolution de 300 ppp </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>en niveaux de gris.</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>Voulez-vous modifier ces paramètres maintenant ?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>L&apos;image numérisée porte le même nom qu&apos;un fichier du dossier de destination</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>Que faire du nouveau fichier ?</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Renommer automatiquement le nouveau fichier</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Remplacer le fichier existant</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>Ignorer cette image</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Trouver un pilote</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Préréglages</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Para&amp;mètres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Choisir le dossier de destination...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Numériser</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Imprimer une copie</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Enregistrer les paramètres comme préréglage...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Gérer les préréglages...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>Site web de Quillow Pro</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>Aperçu de l&apos;image sélectionnée (Entrée)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>Renommer le fichier sélectionné (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>Supprimer le fichier du disque (Suppr)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Rotation -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Rotation à gauche (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Rotation +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Rotation à droite (Alt+Droite)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Redresser</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>Redresser l&apos;image</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>Enregistrer sur Google Drive</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>Enregistrer sur Dropbox</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Publier sur Twitter</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Publier sur Facebook</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Reconnaître</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Enregistrer en multipage</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Enregistrer en PDF multipage</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Enregistrer en TIFF multipage</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Chargeur automatique</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Recto verso</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Paramètres de l&apos;image</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>Paramètres du fichier</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>Paramètres du format de fichier</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination :</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Certains de vos paramètres n&apos;ont pas pu être lus ; ils ont été remis à leurs valeurs par défaut.
Le fichier de paramètres d&apos;origine a été conservé sous le nom :
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>L&apos;imprimante sélectionnée n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Document Quillow Pro</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Copie en cours ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>Aucun document n&apos;est chargé dans le chargeur</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>Impossible de charger la page d&apos;exemple %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>Fichiers TIFF (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>Fichiers JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Importation des fichiers d&apos;image ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>Certains fichiers n&apos;ont pas pu être importés</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>Certains fichiers n&apos;ont pas pu être importés :</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Erreur PDF</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>Aucune sélection.
Voulez-vous enregistrer toutes les pages en PDF ?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>Fichiers TIFF</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Supprimer les fichiers source</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>Impossible de créer %1. Erreur : %2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>Échec de l&apos;initialisation de l&apos;OCR</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>Impossible de lire le fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>Erreur lors de l&apos;OCR</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - numéro d&apos;ordre
&lt;D&gt; - date du jour au format AAAA-MM-JJ
&lt;T&gt; - heure actuelle au format HH-MM-SS sur 24 h</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Rotation des pages ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Redressement des pages ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Impossible de charger l&apos;image. Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>Impossible de renommer le fichier. Il a peut-être déjà été supprimé ou déplacé</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Suppression des images</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>Voulez-vous supprimer les images sélectionnées ?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nom du préréglage</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Saisissez un nom pour ce préréglage</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Aperçu ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Modèle de nom de fichier non valide.
Vérifiez la syntaxe du modèle.</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Numérisation ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>En attente du scanner... Échap pour annuler.</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>Le dossier sélectionné n&apos;existe pas.
Voulez-vous le créer ?</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>Impossible de créer un fichier dans le dossier sélectionné. Vérifiez les droits d&apos;accès.</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>Une nouvelle version de Quillow Pro est disponible sur notre site !</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Taille de l&apos;image : %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>Taille du fichier : %1 Ko</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>Impossible de recevoir la réponse du service web : le port %1 de cet ordinateur est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Pages envoyées : %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>L&apos;envoi a été annulé.</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1 n&apos;accepte plus la connexion enregistrée, elle a donc été supprimée. Choisissez de nouveau la commande pour vous connecter.</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>La connexion sécurisée à %1 a été refusée : son certificat n&apos;est pas approuvé (%2).</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 a refusé la connexion : %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>Impossible d&apos;envoyer %1 vers %2 : %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>Les pages suivantes n&apos;ont pas été envoyées.</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Envoi terminé</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>Aucun scanner n&apos;a été trouvé !
Causes possibles de cette erreur :
- le scanner est éteint
- le scanner n&apos;est pas connecté à l&apos;ordinateur
- le pilote SANE n&apos;est pas installé (cliquez sur le bouton ci-dessous pour en trouver un)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>&amp;Numériser</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Prochain numéro :</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Orientation : paysage</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Orientation : portrait</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>Impossible de numériser.</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (bitmap Windows)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (format de fichier d&apos;image balisé)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (format de fichier JPEG-2000)</translation>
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
        <translation>TEXT (reconnaître le texte des images)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nouveau préréglage</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>po</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 po</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>PDF multipage</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>TIFF multipage</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>La connexion à %1 a échoué.</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>%1 a été envoyé vers %2, mais aucune réponse n&apos;est revenue. L&apos;envoi n&apos;est pas confirmé : la page est peut-être arrivée, peut-être pas.</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>%2 n&apos;a pas confirmé l&apos;enregistrement de %1.</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>Vous avez refusé la connexion à %1 ; rien n&apos;a donc été envoyé.</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>La connexion à %1 a pris trop de temps et a expiré ; rien n&apos;a été envoyé. Choisissez de nouveau la commande pour vous connecter.</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Envoi vers %1</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Cliquez sur OK lorsque vous êtes prêt ou sur Annuler pour abandonner</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Autorisation annulée par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Numérisation annulée</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>Envoyé à %1, en attente de sa réponse…</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>En attente de la connexion à %1 dans le navigateur…</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Pages envoyées : %1, envoyées sans confirmation : %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>Pour partager avec %1, il faut la clé et la clé secrète de l&apos;application, qui ne font pas partie du programme. Inscrivez-les comme valeurs de chaîne %2 et %3 dans le fichier de paramètres %4, comme l&apos;explique la section « Sharing » du fichier README.</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>PDF multipage</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>PDF multipage</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Pages sélectionnées uniquement</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Supprimer les fichiers originaux après la fusion</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Ouvrir le fichier obtenu</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>Rendre le PDF interrogeable</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Meilleure compression &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Meilleure qualité</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Erreur PDF</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Nom de fichier non valide.
Caractère interdit : </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>Le fichier existe déjà.
Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Gérer les préréglages</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Voulez-vous vraiment supprimer ce préréglage ?</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Saisissez un nouveau nom pour ce préréglage</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Rogner à la sélection</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Tout rogner</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Impossible de charger l&apos;image. Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>La page n&apos;a pas été rognée et reste inchangée : %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Rogner toutes les images</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>Cette opération est irréversible.
Voulez-vous rogner toutes les images ?</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>Ces pages n&apos;ont pas été rognées et restent inchangées :
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>La sélection a été modifiée.
Voulez-vous rogner ?</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>La page n&apos;a pas été pivotée et reste inchangée : %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>La page n&apos;a pas pu être imprimée : %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>Ces pages n&apos;ont pas pu être traitées :</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Reconnaître</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>Impossible de créer un dossier dans %1</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>Impossible de charger les fichiers de modèles de langue</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Taille de l&apos;image : </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>&amp;Supprimer les taches</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Redresser et supprimer le bruit de toutes les images</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>&amp;Analyser la mise en page</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Analyser la mise en page de tous les documents</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>&amp;Reconnaître</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Lancer la reconnaissance</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>&amp;Enregistrer toutes les pages</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Enregistrer tout le texte reconnu dans un fichier modifiable</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>Supprimer l&apos;image sélectionnée de l&apos;espace de travail</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>Faire pivoter l&apos;image sélectionnée dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>Faire pivoter l&apos;image sélectionnée dans le sens horaire</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Enregistrer le texte de la page dans un fichier</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Ajouter un bloc</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Supprimer le bloc</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Couper la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Copier la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Insérer le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Sélectionner tout le texte</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Texte enrichi (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Texte brut (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Document Microsoft Word (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>L&apos;éditeur ne contient aucun texte</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>Il n&apos;y a aucun texte reconnu</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>Certaines pages contiennent du texte qui n&apos;a pas été enregistré.
Voulez-vous enregistrer toutes les pages avant de fermer ?</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Dossiers parcourus :</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Annulé après %n page sur %1.</numerusform>
            <numerusform>Annulé après %n pages sur %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>Aucune page ne contient encore de texte : reconnaissez d&apos;abord les pages ou saisissez leur texte</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>La reconnaissance remplace le texte saisi ou modifié à la main sur %n page : %1.
Voulez-vous quand même reconnaître les pages ?</numerusform>
            <numerusform>La reconnaissance remplace le texte saisi ou modifié à la main sur %n pages : %1.
Voulez-vous quand même reconnaître les pages ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>L&apos;analyse de la mise en page remplace les blocs dessinés ou modifiés à la main sur %n page : %1.
Voulez-vous quand même analyser la mise en page ?</numerusform>
            <numerusform>L&apos;analyse de la mise en page remplace les blocs dessinés ou modifiés à la main sur %n pages : %1.
Voulez-vous quand même analyser la mise en page ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>La page %1 contient du texte qui n&apos;a pas été enregistré.
Voulez-vous supprimer la page avec son texte ?</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Sélectionnez une page pour voir et modifier son texte.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG et PDF</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unités :</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) pouce</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) millimètre</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Détecter les bords automatiquement</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Rechercher les mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>Enregistrer les réglages du scanner et de l&apos;image</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Ignorer les pages blanches (chargeur)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Résolution de l&apos;aperçu :</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Meilleure compression &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Meilleure qualité</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>Aucune compression</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>Codage fax CCITT groupe 3</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>Codage fax CCITT groupe 4</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG-in-TIFF</source>
        <translation>JPEG dans TIFF</translation>
    </message>
    <message>
        <source>Show scanner UI</source>
        <translation>Afficher l&apos;interface du scanner</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Afficher la progression</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>Masquer les messages d&apos;erreur</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>Ne pas vérifier l&apos;état du chargeur</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>Imposer la taille de la zone de numérisation</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>ppp (de %1 à %2)</translation>
    </message>
</context>
</TS>
