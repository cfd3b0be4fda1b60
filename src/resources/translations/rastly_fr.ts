<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>A Windows™ application for adjusting and analizing
the quality of the image on a computer
Cathode-Ray Tube type monitor.</source>
        <translation>Une application Windows™ pour régler et analyser
la qualité de l’image d’un moniteur
d’ordinateur à tube cathodique.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display to show the test patterns on; start it on a desktop, or set DISPLAY to one.</source>
        <translation>aucun affichage où montrer les mires ; lancez Rastly sur un bureau, ou indiquez-en un dans DISPLAY.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Color Purity/Scales</source>
        <translation>Pureté/Échelle</translation>
    </message>
    <message>
        <source>Static Convergence</source>
        <translation>Convergence statique</translation>
    </message>
    <message>
        <source>Dynamic Convergence</source>
        <translation>Convergence dynamique</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Rapport d’aspect</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Lisibilité</translation>
    </message>
    <message>
        <source>Color bars</source>
        <translation>Barres de couleur</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Rafraîchissement</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>he&amp;lp</source>
        <translation>aid&amp;e</translation>
    </message>
    <message>
        <source>hi&amp;de</source>
        <translation>ca&amp;cher</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>Arrê&amp;t</translation>
    </message>
    <message>
        <source>shif&amp;t</source>
        <translation>&amp;décaler</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Échelle</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Précédent (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Suivant (Alt+Droite)</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Search all topics</source>
        <translation>Rechercher dans toutes les rubriques</translation>
    </message>
    <message>
        <source>Find in this topic (F3: next)</source>
        <translation>Chercher dans cette rubrique (F3 : suivant)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file %1 cannot be read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le fichier d’aide %1 ne peut pas être lu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No topic holds these words.</source>
        <translation>Aucune rubrique ne contient ces mots.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>Imprimer %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the help&apos;s title and the topic&apos;s</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>MotionReadout</name>
    <message>
        <source>Speed (px/frame)</source>
        <translation>Vitesse (px/image)</translation>
    </message>
    <message>
        <source>Jumps</source>
        <translation>Sauts</translation>
    </message>
</context>
<context>
    <name>PanelConfiguration</name>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>É&amp;levé</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>Ba&amp;s</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Blanc</translation>
    </message>
    <message>
        <source>&amp;2/3</source>
        <translation>&amp;2/3</translation>
    </message>
    <message>
        <source>&amp;1/3</source>
        <translation>&amp;1/3</translation>
    </message>
    <message>
        <source>&amp;Scales</source>
        <translation>Éc&amp;helle</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Actif</translation>
    </message>
    <message>
        <source>&amp;Horizontal/Vertical</source>
        <translation>&amp;Horizontal/Vertical</translation>
    </message>
    <message>
        <source>&amp;1 pixel/2 pixels</source>
        <translation>&amp;1 pixel/2 pixels</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Inverser</translation>
    </message>
    <message>
        <source>&amp;Vertical/Horizontal</source>
        <translation>&amp;Vertical/Horizontal</translation>
    </message>
    <message>
        <source>&amp;Separator bars</source>
        <translation>&amp;Séparateurs</translation>
    </message>
    <message>
        <source>&amp;Black/White</source>
        <translation>&amp;Noir/Blanc</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lent</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
</context>
<context>
    <name>PanelFace</name>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commande</translation>
    </message>
</context>
<context>
    <name>PatternNames</name>
    <message>
        <source>a test: %1, or its number from 1 to 9</source>
        <translation>un test : %1, ou son numéro de 1 à 9</translation>
    </message>
    <message>
        <source>there is no test &quot;%1&quot;: the tests are %2, or 1 to 9</source>
        <translation>il n’y a pas de test « %1 » : les tests sont %2, ou 1 à 9</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is a link that another user made in a shared folder</source>
        <translation>c’est un lien qu’un autre utilisateur a créé dans un dossier partagé</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>c’est un lien vers rien</translation>
    </message>
    <message>
        <source>it is neither a file nor a device or pipe to write to</source>
        <translation>ce n’est ni un fichier, ni un périphérique ou un tube où écrire</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>no folder of your own to meet other copies in: this copy runs without bringing a running one forward</source>
        <translation>aucun dossier à vous où les copies du programme se retrouvent : cette copie tourne sans ramener au premier plan une copie en cours</translation>
    </message>
    <message>
        <source>a running copy was found, but it took no request to come forward; try again</source>
        <translation>une copie en cours a été trouvée, mais elle n’a pris aucune demande de passer au premier plan ; réessayez</translation>
    </message>
    <message>
        <source>a running copy was found, but it did not answer within 2 seconds; it may still come forward</source>
        <translation>une copie en cours a été trouvée, mais elle n’a pas répondu en 2 secondes ; elle peut encore passer au premier plan</translation>
    </message>
    <message>
        <source>what listens at %1 answers as no copy of Rastly does; it is left alone</source>
        <translation>ce qui écoute sur %1 ne répond pas comme Rastly ; on n’y touche pas</translation>
    </message>
</context>
<context>
    <name>ProgramHelp</name>
    <message>
        <source>
Sorry, but for %1 to operate properly, both

RASTLY.EXE and RASTLY.HLP must be in the same directory.
</source>
        <translation>
Désolé, mais pour que %1 fonctionne correctement,

RASTLY.EXE et RASTLY.HLP doivent être dans le même répertoire.
</translation>
    </message>
</context>
<context>
    <name>RefreshReadout</name>
    <message>
        <source>Measured (Hz)</source>
        <translation>Mesurée (Hz)</translation>
    </message>
    <message>
        <source>Mode claims (Hz)</source>
        <translation>Selon le mode (Hz)</translation>
    </message>
    <message>
        <source>Frames shown</source>
        <translation>Images montrées</translation>
    </message>
    <message>
        <source>Frames missed</source>
        <translation>Images manquées</translation>
    </message>
    <message>
        <source>Worst gap (ms)</source>
        <translation>Plus grand écart (ms)</translation>
    </message>
    <message>
        <source>The window system reports no presentation times: nothing is measured.</source>
        <translation>Le système de fenêtres ne donne pas de temps de présentation : rien n’est mesuré.</translation>
    </message>
</context>
<context>
    <name>RenderArguments</name>
    <message>
        <source>%1 needs --size WIDTHxHEIGHT</source>
        <translation>%1 demande --size LARGEURxHAUTEUR</translation>
    </message>
    <message>
        <source>--render-all needs --output-dir FOLDER</source>
        <translation>--render-all demande --output-dir DOSSIER</translation>
    </message>
    <message>
        <source>--render needs --output FILE</source>
        <translation>--render demande --output FICHIER</translation>
    </message>
    <message>
        <source>a size, WIDTHxHEIGHT</source>
        <translation>une taille, LARGEURxHAUTEUR</translation>
    </message>
    <message>
        <source>the size &quot;%1&quot; is not WIDTHxHEIGHT from 1x1 to %2x%2</source>
        <translation>la taille « %1 » n’est pas LARGEURxHAUTEUR de 1x1 à %2x%2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>un nom de fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of --render-all, which takes --size and --output-dir</source>
        <translation>« %1 » n’est pas une option de --render-all, qui accepte --size et --output-dir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of --render %2, which takes %3</source>
        <translation>« %1 » n’est pas une option de --render %2, qui accepte %3</translation>
    </message>
    <message>
        <source>%1 and %2 set the same option: give one of them</source>
        <translation>%1 et %2 règlent la même option : n’en donnez qu’une</translation>
    </message>
    <message>
        <source>a value: %1</source>
        <translation>une valeur : %1</translation>
    </message>
    <message>
        <source>%1 does not take &quot;%2&quot;: give %3</source>
        <translation>%1 n’accepte pas « %2 » : donnez %3</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 demande %2</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>--render and --render-all cannot be given together</source>
        <translation>--render et --render-all ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>%1 changes at every refresh of the screen: it has no picture for a file</source>
        <translation>%1 change à chaque rafraîchissement de l’écran : il n’a pas d’image pour un fichier</translation>
    </message>
</context>
<context>
    <name>RenderCommand</name>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>there is not enough memory for a picture of %1x%2 pixels</source>
        <translation>il n’y a pas assez de mémoire pour une image de %1x%2 pixels</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>standard output is a terminal: send it to a file or a program, or give --output FILE</source>
        <translation>la sortie standard est un terminal : redirigez-la vers un fichier ou un programme, ou donnez --output FICHIER</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard : %1</translation>
    </message>
</context>
<context>
    <name>ScreenCheck</name>
    <message>
        <source>
Sorry, %1 needs at least
VGA(640x480) resolution to run.
</source>
        <translation>
Désolé, %1 a besoin d’au moins
une résolution VGA (640x480).
</translation>
    </message>
    <message>
        <source>This screen has %1 x %2 pixels, but the desktop scales it by a fraction: Rastly draws its patterns at %3 x %4 and the desktop resizes them to the screen. One pattern pixel is then not one pixel of the screen, and fine patterns show false stripes.

For exact patterns, set this screen&apos;s scale to 100 % or 200 % in the desktop&apos;s display settings.</source>
        <translation>Cet écran a %1 x %2 pixels, mais le bureau le met à une échelle fractionnaire : Rastly dessine ses mires en %3 x %4 et le bureau les redimensionne à la taille de l’écran. Un pixel de la mire n’est alors plus un pixel de l’écran, et les mires fines montrent de fausses rayures.

Pour des mires exactes, réglez l’échelle de cet écran sur 100 % ou 200 % dans les paramètres d’affichage du bureau.</translation>
    </message>
    <message>
        <source>This screen has %1 x %2 pixels, and its scale of %5 does not divide them: a window there can only be %3 x %4 pixels, which the desktop resizes to the screen. One pattern pixel is then not one pixel of the screen, and fine patterns show false stripes.

For exact patterns, set this screen&apos;s scale to 100 %, or give it a resolution that the scale divides, in the desktop&apos;s display settings.</source>
        <translation>Cet écran a %1 x %2 pixels, et son échelle de %5 ne les divise pas : une fenêtre n’y peut faire que %3 x %4 pixels, que le bureau redimensionne à la taille de l’écran. Un pixel de la mire n’est alors plus un pixel de l’écran, et les mires fines montrent de fausses rayures.

Pour des mires exactes, réglez l’échelle de cet écran sur 100 %, ou donnez-lui une définition que l’échelle divise, dans les paramètres d’affichage du bureau.</translation>
    </message>
</context>
<context>
    <name>SharedSettings</name>
    <message>
        <source>Copyright © 2026 the Rastly developers</source>
        <translation>Copyright © 2026 les auteurs de Rastly</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>there is no screen &quot;%1&quot; (rastly --list-screens lists them)</source>
        <translation>il n’y a pas d’écran « %1 » (rastly --list-screens les liste)</translation>
    </message>
    <message>
        <source>--screen needs the name or number of a screen (--list-screens lists them)</source>
        <translation>--screen attend le nom ou le numéro d’un écran (--list-screens les liste)</translation>
    </message>
    <message>
        <source>%1 %2: %3x%4 pixels at %5,%6, scale %7%8
</source>
        <translation>%1 %2 : %3x%4 pixels en %5,%6, échelle %7%8
</translation>
    </message>
    <message>
        <source>, primary</source>
        <translation>, principal</translation>
    </message>
    <message>
        <source>--test needs %1</source>
        <translation>--test demande %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>--list-screens takes nothing else: give it alone</source>
        <translation>--list-screens n’accepte rien d’autre : donnez-le seul</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>no options</source>
        <translation>aucune option</translation>
    </message>
    <message>
        <source>Usage:
  rastly [--screen SCREEN] [--test TEST] [/auto]
  rastly --list-screens
  rastly --render TEST [OPTIONS] --size WIDTHxHEIGHT --output FILE
  rastly --render-all --size WIDTHxHEIGHT --output-dir FOLDER
  rastly --help | --version

Covers the screen with a test pattern to adjust and judge a monitor, and floats
a control panel above it that chooses the test and its options.

  /auto                an unattended demonstration of random tests
  --screen SCREEN      cover this screen: its name, or its number in the list
  --list-screens       print the list of screens and end
  --test TEST          start on this test instead of the colour bars
  --render TEST        write the test&apos;s picture to a PNG file, pixel for pixel
                       what the display shows on a screen of that size
  --render-all         write every test in every combination of its options,
                       one PNG file each, named after the test and the options
  --size WIDTHxHEIGHT  the pictures&apos; size in pixels, 1x1 to 16384x16384
  --output FILE        the file --render writes; - for standard output
  --output-dir FOLDER  the folder --render-all writes into, made if need be
  --help, --version    print this or the version, and end

The tests, by name or number, and their options (an option not given has the
value the program starts with):
</source>
        <translation>Utilisation :
  rastly [--screen ÉCRAN] [--test TEST] [/auto]
  rastly --list-screens
  rastly --render TEST [OPTIONS] --size LARGEURxHAUTEUR --output FICHIER
  rastly --render-all --size LARGEURxHAUTEUR --output-dir DOSSIER
  rastly --help | --version

Couvre l’écran d’une mire pour régler et juger un moniteur, et fait flotter
au-dessus un panneau de commande qui choisit le test et ses options.

  /auto                   une démonstration de tests au hasard
  --screen ÉCRAN          couvrir cet écran : son nom, ou son numéro dans la
                          liste
  --list-screens          afficher la liste des écrans et finir
  --test TEST             démarrer sur ce test au lieu des barres de couleur
  --render TEST           écrire l’image du test dans un fichier PNG, pixel
                          pour pixel ce que l’affichage montre sur un écran
                          de cette taille
  --render-all            écrire chaque test dans chaque combinaison de ses
                          options, un fichier PNG chacun, nommé d’après le
                          test et les options
  --size LARGEURxHAUTEUR  la taille des images en pixels, de 1x1 à 16384x16384
  --output FICHIER        le fichier qu’écrit --render ; - pour la sortie
                          standard
  --output-dir DOSSIER    le dossier où écrit --render-all, créé s’il le faut
  --help, --version       afficher ceci ou la version, et finir

Les tests, par nom ou numéro, et leurs options (une option absente garde la
valeur avec laquelle le programme démarre) :
</translation>
    </message>
</context>
</TS>
