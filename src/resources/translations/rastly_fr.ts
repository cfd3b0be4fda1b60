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
        <translation>Pureté/Échelles</translation>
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
        <translation>&amp;Haut</translation>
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
    <name>ScreenCheck</name>
    <message>
        <source>
Sorry, %1 needs at least
VGA(640x480) resolution to run.
</source>
        <translation>
Désolé, %1 a besoin au moins
d’une résolution VGA (640x480).
</translation>
    </message>
    <message>
        <source>This screen has %1 x %2 pixels, but the desktop scales it by a fraction: Rastly draws its patterns at %3 x %4 and the desktop resizes them to the screen. One pattern pixel is then not one pixel of the screen, and fine patterns show false stripes.

For exact patterns, set this screen&apos;s scale to 100 % or 200 % in the desktop&apos;s display settings.</source>
        <translation>Cet écran a %1 x %2 pixels, mais le bureau le met à une échelle fractionnaire : Rastly dessine ses mires en %3 x %4 et le bureau les redimensionne à la taille de l’écran. Un pixel de la mire n’est alors plus un pixel de l’écran, et les mires fines montrent de fausses rayures.

Pour des mires exactes, réglez l’échelle de cet écran sur 100 % ou 200 % dans les paramètres d’affichage du bureau.</translation>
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
</context>
<context>
    <name>TestHelp</name>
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
</TS>
