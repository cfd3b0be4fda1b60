<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>A Windows™ application for adjusting and analizing
the quality of the image on a computer
Cathode-Ray Tube type monitor.</source>
        <translation>Eine Windows™-Anwendung zum Einstellen
und Beurteilen der Bildqualität eines
Computermonitors mit Bildröhre.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display to show the test patterns on; start it on a desktop, or set DISPLAY to one.</source>
        <translation>kein Bildschirm, der die Testbilder zeigen kann; starten Sie Rastly auf einem Desktop oder setzen Sie DISPLAY auf einen.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Color Purity/Scales</source>
        <translation>Farbreinheit/Skalen</translation>
    </message>
    <message>
        <source>Static Convergence</source>
        <translation>Statische Konvergenz</translation>
    </message>
    <message>
        <source>Dynamic Convergence</source>
        <translation>Dynamische Konvergenz</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Lesbarkeit</translation>
    </message>
    <message>
        <source>Color bars</source>
        <translation>Farbbalken</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>he&amp;lp</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>hi&amp;de</source>
        <translation>W&amp;eg</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>A&amp;us</translation>
    </message>
    <message>
        <source>shif&amp;t</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalen</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Zurück (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Vor (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Search all topics</source>
        <translation>Alle Themen durchsuchen</translation>
    </message>
    <message>
        <source>Find in this topic (F3: next)</source>
        <translation>In diesem Thema suchen (F3: weiter)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file %1 cannot be read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Hilfedatei %1 kann nicht gelesen werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No topic holds these words.</source>
        <translation>Kein Thema enthält diese Wörter.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 drucken</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the help&apos;s title and the topic&apos;s</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PanelConfiguration</name>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Tief</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Weiß</translation>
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
        <translation>&amp;Skalen</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Aktiv</translation>
    </message>
    <message>
        <source>&amp;Horizontal/Vertical</source>
        <translation>&amp;Horizontal/Vertikal</translation>
    </message>
    <message>
        <source>&amp;1 pixel/2 pixels</source>
        <translation>&amp;1 Pixel/2 Pixel</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Invertieren</translation>
    </message>
    <message>
        <source>&amp;Vertical/Horizontal</source>
        <translation>&amp;Vertikal/Horizontal</translation>
    </message>
    <message>
        <source>&amp;Separator bars</source>
        <translation>&amp;Trennbalken</translation>
    </message>
    <message>
        <source>&amp;Black/White</source>
        <translation>&amp;Schwarz/Weiß</translation>
    </message>
</context>
<context>
    <name>PanelFace</name>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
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
Leider braucht %1 mindestens
die VGA-Auflösung (640x480).
</translation>
    </message>
    <message>
        <source>This screen has %1 x %2 pixels, but the desktop scales it by a fraction: Rastly draws its patterns at %3 x %4 and the desktop resizes them to the screen. One pattern pixel is then not one pixel of the screen, and fine patterns show false stripes.

For exact patterns, set this screen&apos;s scale to 100 % or 200 % in the desktop&apos;s display settings.</source>
        <translation>Dieser Bildschirm hat %1 x %2 Pixel, aber der Desktop skaliert ihn mit einem gebrochenen Faktor: Rastly zeichnet seine Testbilder mit %3 x %4 Pixeln, und der Desktop passt sie an den Bildschirm an. Ein Pixel des Testbilds ist dann nicht mehr ein Pixel des Bildschirms, und feine Testbilder zeigen falsche Streifen.

Für exakte Testbilder stellen Sie die Skalierung dieses Bildschirms in den Anzeigeeinstellungen des Desktops auf 100 % oder 200 %.</translation>
    </message>
</context>
<context>
    <name>SharedSettings</name>
    <message>
        <source>Copyright © 2026 the Rastly developers</source>
        <translation>Copyright © 2026 die Rastly-Entwickler</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>there is no screen &quot;%1&quot; (rastly --list-screens lists them)</source>
        <translation>es gibt keinen Bildschirm „%1“ (rastly --list-screens listet sie auf)</translation>
    </message>
    <message>
        <source>--screen needs the name or number of a screen (--list-screens lists them)</source>
        <translation>--screen braucht den Namen oder die Nummer eines Bildschirms (--list-screens listet sie auf)</translation>
    </message>
    <message>
        <source>%1 %2: %3x%4 pixels at %5,%6, scale %7%8
</source>
        <translation>%1 %2: %3x%4 Pixel bei %5,%6, Skalierung %7%8
</translation>
    </message>
    <message>
        <source>, primary</source>
        <translation>, primär</translation>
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
Leider müssen für den richtigen Betrieb von %1

RASTLY.EXE und RASTLY.HLP im selben Verzeichnis liegen.
</translation>
    </message>
</context>
</TS>
