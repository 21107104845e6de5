<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Podaj strony lub zakresy stron oddzielone przecinkami. Zakres to dwie liczby połączone łącznikiem. Na przykład 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Druk dwustronny</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Oprawa wzdłuż dłuższego boku</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Oprawa wzdłuż krótszego boku</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Niektóre opcje wykluczają się nawzajem. Popraw je.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Sprzeczne ustawienia strony</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Niektóre ustawienia strony wykluczają się nawzajem. Czy chcesz je poprawić?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Sprzeczne opcje zaawansowane</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Niektóre opcje zaawansowane wykluczają się nawzajem. Czy chcesz je poprawić?</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Sprzeczne ustawienia druku dwustronnego</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Ustawienia druku dwustronnego wykluczają się nawzajem. Czy chcesz je poprawić?</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Niepoprawny wybór stron</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>„%1” ma niepoprawną postać. Oddzielaj strony i zakresy przecinkami („,”), zakresy zapisuj z łącznikiem („-”) i pilnuj, by się nie nakładały.</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Banner page at start</source>
        <translation>Strona tytułowa na początku</translation>
    </message>
    <message>
        <source>Banner page at end</source>
        <translation>Strona tytułowa na końcu</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
</context>
<context>
    <name>Print Device Output Bin</name>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
</context>
<context>
    <name>PrintSystem</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Options Installed</source>
        <translation>Zainstalowane wyposażenie</translation>
    </message>
    <message>
        <source>Installable Options</source>
        <translation>Wyposażenie dodatkowe</translation>
    </message>
    <message>
        <source>Printer Features</source>
        <translation>Funkcje drukarki</translation>
    </message>
    <message>
        <source>Paper Handling</source>
        <translation>Obsługa papieru</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Jakość obrazu</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Wykończenie</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Dodatkowe</translation>
    </message>
    <message>
        <source>Banners</source>
        <translation>Strony tytułowe</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Rozmiar papieru</translation>
    </message>
    <message>
        <source>Media Size</source>
        <translation>Rozmiar papieru</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Rozmiar papieru</translation>
    </message>
    <message>
        <source>Page Region</source>
        <translation>Obszar strony</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Output Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Print Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Tryb koloru</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>Tryb koloru</translation>
    </message>
    <message>
        <source>Print Color Mode</source>
        <translation>Tryb koloru</translation>
    </message>
    <message>
        <source>Colour Mode</source>
        <translation>Tryb koloru</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Czarno-biały</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Czarno-biały</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>RGB Color</source>
        <translation>Kolor (RGB)</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>Kolor (CMYK)</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Druk dwustronny</translation>
    </message>
    <message>
        <source>2-Sided Printing</source>
        <translation>Druk dwustronny</translation>
    </message>
    <message>
        <source>Two-Sided Printing</source>
        <translation>Druk dwustronny</translation>
    </message>
    <message>
        <source>Double-Sided Printing</source>
        <translation>Druk dwustronny</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Druk dwustronny</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Off (1-Sided)</source>
        <translation>Wyłączony (jednostronnie)</translation>
    </message>
    <message>
        <source>One-Sided</source>
        <translation>Jednostronnie</translation>
    </message>
    <message>
        <source>Long Edge (Portrait)</source>
        <translation>Wzdłuż dłuższego boku (pionowo)</translation>
    </message>
    <message>
        <source>Long-Edge (Portrait)</source>
        <translation>Wzdłuż dłuższego boku (pionowo)</translation>
    </message>
    <message>
        <source>Long Edge (Standard)</source>
        <translation>Wzdłuż dłuższego boku (zwykle)</translation>
    </message>
    <message>
        <source>Long Edge</source>
        <translation>Wzdłuż dłuższego boku</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Oprawa wzdłuż dłuższego boku</translation>
    </message>
    <message>
        <source>DuplexNoTumble</source>
        <translation>Wzdłuż dłuższego boku</translation>
    </message>
    <message>
        <source>Short Edge (Landscape)</source>
        <translation>Wzdłuż krótszego boku (poziomo)</translation>
    </message>
    <message>
        <source>Short-Edge (Landscape)</source>
        <translation>Wzdłuż krótszego boku (poziomo)</translation>
    </message>
    <message>
        <source>Short Edge (Flip)</source>
        <translation>Wzdłuż krótszego boku (odwrócenie)</translation>
    </message>
    <message>
        <source>Short Edge</source>
        <translation>Wzdłuż krótszego boku</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Oprawa wzdłuż krótszego boku</translation>
    </message>
    <message>
        <source>DuplexTumble</source>
        <translation>Wzdłuż krótszego boku</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Rodzaj papieru</translation>
    </message>
    <message>
        <source>Paper Type</source>
        <translation>Rodzaj papieru</translation>
    </message>
    <message>
        <source>Plain Paper</source>
        <translation>Zwykły papier</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Zwykły papier</translation>
    </message>
    <message>
        <source>Photo Paper</source>
        <translation>Papier fotograficzny</translation>
    </message>
    <message>
        <source>Glossy Paper</source>
        <translation>Papier błyszczący</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Folia</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Koperta</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>Cardstock</source>
        <translation>Karton</translation>
    </message>
    <message>
        <source>Thick Paper</source>
        <translation>Gruby papier</translation>
    </message>
    <message>
        <source>Recycled Paper</source>
        <translation>Papier z odzysku</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Wybór automatyczny</translation>
    </message>
    <message>
        <source>Printer Default</source>
        <translation>Domyślne drukarki</translation>
    </message>
    <message>
        <source>Media Source</source>
        <translation>Źródło papieru</translation>
    </message>
    <message>
        <source>Paper Source</source>
        <translation>Źródło papieru</translation>
    </message>
    <message>
        <source>Input Slot</source>
        <translation>Źródło papieru</translation>
    </message>
    <message>
        <source>Input Tray</source>
        <translation>Podajnik</translation>
    </message>
    <message>
        <source>Tray 1</source>
        <translation>Podajnik 1</translation>
    </message>
    <message>
        <source>Tray 2</source>
        <translation>Podajnik 2</translation>
    </message>
    <message>
        <source>Tray 3</source>
        <translation>Podajnik 3</translation>
    </message>
    <message>
        <source>Tray 4</source>
        <translation>Podajnik 4</translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation>Podawanie ręczne</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Main Tray</source>
        <translation>Podajnik główny</translation>
    </message>
    <message>
        <source>Multi-Purpose Tray</source>
        <translation>Podajnik uniwersalny</translation>
    </message>
    <message>
        <source>Multipurpose Tray</source>
        <translation>Podajnik uniwersalny</translation>
    </message>
    <message>
        <source>Envelope Feeder</source>
        <translation>Podajnik kopert</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Górny</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolny</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Środkowy</translation>
    </message>
    <message>
        <source>Cassette</source>
        <translation>Kaseta</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Tylny</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>Large Capacity</source>
        <translation>Podajnik o dużej pojemności</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>Jakość druku</translation>
    </message>
    <message>
        <source>Print Quality</source>
        <translation>Jakość druku</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Robocza</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybka</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowa</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Oszczędna</translation>
    </message>
    <message>
        <source>Output Bin</source>
        <translation>Odbiornik papieru</translation>
    </message>
    <message>
        <source>Output Tray</source>
        <translation>Odbiornik papieru</translation>
    </message>
    <message>
        <source>Face Down</source>
        <translation>Zadrukiem w dół</translation>
    </message>
    <message>
        <source>Face Up</source>
        <translation>Zadrukiem w górę</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Toner Saving</source>
        <translation>Oszczędzanie tonera</translation>
    </message>
    <message>
        <source>Toner Save</source>
        <translation>Oszczędzanie tonera</translation>
    </message>
    <message>
        <source>Economode</source>
        <translation>Oszczędzanie tonera</translation>
    </message>
    <message>
        <source>Ink Saving</source>
        <translation>Oszczędzanie tuszu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Skalowanie</translation>
    </message>
    <message>
        <source>Fit to Page</source>
        <translation>Dopasuj do strony</translation>
    </message>
    <message>
        <source>Pages per Sheet</source>
        <translation>Stron na arkusz</translation>
    </message>
    <message>
        <source>Number-Up</source>
        <translation>Stron na arkusz</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>Kolejność stron</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwrotna</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Halftoning</source>
        <translation>Rastrowanie</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rozpraszanie</translation>
    </message>
    <message>
        <source>Staple</source>
        <translation>Zszywanie</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Dziurkowanie</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Składanie</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Broszura</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter (216 × 279 mm)</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal (216 × 356 mm)</translation>
    </message>
    <message>
        <source>Executive</source>
        <translation>Executive (184 × 267 mm)</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Koperta DL</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Koperta C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Koperta C6</translation>
    </message>
    <message>
        <source>Envelope #10</source>
        <translation>Koperta nr 10</translation>
    </message>
</context>
</TS>
