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
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Bildwiederholung</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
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
        <translation>&amp;Rücken</translation>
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
    <name>MotionReadout</name>
    <message>
        <source>Speed (px/frame)</source>
        <translation>Tempo (px/Bild)</translation>
    </message>
    <message>
        <source>Jumps</source>
        <translation>Sprünge</translation>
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
        <translation>&amp;Fein</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>Gr&amp;ob</translation>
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
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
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
    <name>PatternNames</name>
    <message>
        <source>a test: %1, or its number from 1 to 9</source>
        <translation>einen Test: %1, oder seine Nummer von 1 bis 9</translation>
    </message>
    <message>
        <source>there is no test &quot;%1&quot;: the tests are %2, or 1 to 9</source>
        <translation>es gibt keinen Test „%1“: die Tests sind %2, oder 1 bis 9</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is a link that another user made in a shared folder</source>
        <translation>es ist eine Verknüpfung, die ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>es ist eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>it is neither a file nor a device or pipe to write to</source>
        <translation>es ist weder eine Datei noch ein Gerät oder eine Pipe, in die sich schreiben lässt</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>no folder of your own to meet other copies in: this copy runs without bringing a running one forward</source>
        <translation>kein eigener Ordner, in dem sich die Kopien des Programms treffen: diese Kopie läuft, ohne eine laufende nach vorn zu holen</translation>
    </message>
    <message>
        <source>a running copy was found, but it took no request to come forward; try again</source>
        <translation>ein laufendes Programm wurde gefunden, nahm aber keine Bitte an, nach vorn zu kommen; versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>a running copy was found, but it did not answer within 2 seconds; it may still come forward</source>
        <translation>ein laufendes Programm wurde gefunden, antwortete aber nicht binnen 2 Sekunden; es kann noch nach vorn kommen</translation>
    </message>
    <message>
        <source>what listens at %1 answers as no copy of Rastly does; it is left alone</source>
        <translation>was an %1 lauscht, antwortet nicht wie Rastly; es bleibt unberührt</translation>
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
Leider müssen für den richtigen Betrieb von %1

RASTLY.EXE und RASTLY.HLP im selben Verzeichnis liegen.
</translation>
    </message>
</context>
<context>
    <name>RefreshReadout</name>
    <message>
        <source>Measured (Hz)</source>
        <translation>Gemessen (Hz)</translation>
    </message>
    <message>
        <source>Mode claims (Hz)</source>
        <translation>Laut Modus (Hz)</translation>
    </message>
    <message>
        <source>Frames shown</source>
        <translation>Gezeigte Bilder</translation>
    </message>
    <message>
        <source>Frames missed</source>
        <translation>Verpasste Bilder</translation>
    </message>
    <message>
        <source>Worst gap (ms)</source>
        <translation>Größte Lücke (ms)</translation>
    </message>
    <message>
        <source>The window system reports no presentation times: nothing is measured.</source>
        <translation>Das Fenstersystem meldet keine Präsentationszeiten: es wird nichts gemessen.</translation>
    </message>
</context>
<context>
    <name>RenderArguments</name>
    <message>
        <source>%1 needs --size WIDTHxHEIGHT</source>
        <translation>%1 braucht --size BREITExHÖHE</translation>
    </message>
    <message>
        <source>--render-all needs --output-dir FOLDER</source>
        <translation>--render-all braucht --output-dir ORDNER</translation>
    </message>
    <message>
        <source>--render needs --output FILE</source>
        <translation>--render braucht --output DATEI</translation>
    </message>
    <message>
        <source>a size, WIDTHxHEIGHT</source>
        <translation>eine Größe, BREITExHÖHE</translation>
    </message>
    <message>
        <source>the size &quot;%1&quot; is not WIDTHxHEIGHT from 1x1 to %2x%2</source>
        <translation>die Größe „%1“ ist nicht BREITExHÖHE von 1x1 bis %2x%2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>einen Ordner</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>einen Dateinamen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of --render-all, which takes --size and --output-dir</source>
        <translation>„%1“ ist keine Option von --render-all, das --size und --output-dir akzeptiert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of --render %2, which takes %3</source>
        <translation>„%1“ ist keine Option von --render %2, das %3 akzeptiert</translation>
    </message>
    <message>
        <source>%1 and %2 set the same option: give one of them</source>
        <translation>%1 und %2 setzen dieselbe Option: geben Sie nur eine an</translation>
    </message>
    <message>
        <source>a value: %1</source>
        <translation>einen Wert: %1</translation>
    </message>
    <message>
        <source>%1 does not take &quot;%2&quot;: give %3</source>
        <translation>%1 akzeptiert „%2“ nicht: geben Sie %3 an</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 akzeptiert keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--render and --render-all cannot be given together</source>
        <translation>--render und --render-all lassen sich nicht zusammen angeben</translation>
    </message>
    <message>
        <source>%1 changes at every refresh of the screen: it has no picture for a file</source>
        <translation>%1 ändert sich bei jeder Bildwiederholung: es gibt kein Bild davon für eine Datei</translation>
    </message>
</context>
<context>
    <name>RenderCommand</name>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>there is not enough memory for a picture of %1x%2 pixels</source>
        <translation>es gibt nicht genug Speicher für ein Bild von %1x%2 Pixeln</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>der Ordner „%1“ lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>standard output is a terminal: send it to a file or a program, or give --output FILE</source>
        <translation>die Standardausgabe ist ein Terminal: leiten Sie sie in eine Datei oder ein Programm um, oder geben Sie --output DATEI an</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>die Standardausgabe lässt sich nicht schreiben: %1</translation>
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
    <message>
        <source>This screen has %1 x %2 pixels, and its scale of %5 does not divide them: a window there can only be %3 x %4 pixels, which the desktop resizes to the screen. One pattern pixel is then not one pixel of the screen, and fine patterns show false stripes.

For exact patterns, set this screen&apos;s scale to 100 %, or give it a resolution that the scale divides, in the desktop&apos;s display settings.</source>
        <translation>Dieser Bildschirm hat %1 x %2 Pixel, und seine Skalierung von %5 teilt sie nicht: ein Fenster kann dort nur %3 x %4 Pixel groß sein, und der Desktop passt es an den Bildschirm an. Ein Pixel des Testbilds ist dann nicht mehr ein Pixel des Bildschirms, und feine Testbilder zeigen falsche Streifen.

Für exakte Testbilder stellen Sie die Skalierung dieses Bildschirms auf 100 % oder geben Sie ihm eine Auflösung, die die Skalierung teilt, in den Anzeigeeinstellungen des Desktops.</translation>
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
    <message>
        <source>--test needs %1</source>
        <translation>--test braucht %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--list-screens takes nothing else: give it alone</source>
        <translation>--list-screens akzeptiert nichts weiter: geben Sie es allein an</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>no options</source>
        <translation>keine Optionen</translation>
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
        <translation>Aufruf:
  rastly [--screen BILDSCHIRM] [--test TEST] [/auto]
  rastly --list-screens
  rastly --render TEST [OPTIONEN] --size BREITExHÖHE --output DATEI
  rastly --render-all --size BREITExHÖHE --output-dir ORDNER
  rastly --help | --version

Bedeckt den Bildschirm mit einem Testbild, um einen Monitor einzustellen und
zu beurteilen, und legt ein Bedienfeld darüber, das den Test und seine
Optionen wählt.

  /auto                 eine Vorführung zufälliger Tests, ohne Bedienung
  --screen BILDSCHIRM   diesen Bildschirm bedecken: sein Name oder seine Nummer
                        in der Liste
  --list-screens        die Liste der Bildschirme ausgeben und enden
  --test TEST           mit diesem Test statt mit den Farbbalken starten
  --render TEST         das Bild des Tests in eine PNG-Datei schreiben, Pixel
                        für Pixel das, was die Anzeige auf einem Bildschirm
                        dieser Größe zeigt
  --render-all          jeden Test in jeder Kombination seiner Optionen
                        schreiben, je eine PNG-Datei, benannt nach dem Test
                        und den Optionen
  --size BREITExHÖHE    die Größe der Bilder in Pixeln, 1x1 bis 16384x16384
  --output DATEI        die Datei, die --render schreibt; - für die
                        Standardausgabe
  --output-dir ORDNER   der Ordner, in den --render-all schreibt, wenn nötig
                        angelegt
  --help, --version     dies oder die Version ausgeben und enden

Die Tests, mit Namen oder Nummer, und ihre Optionen (eine nicht angegebene
Option hat den Wert, mit dem das Programm startet):
</translation>
    </message>
</context>
</TS>
