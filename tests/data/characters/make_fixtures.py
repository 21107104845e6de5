#!/usr/bin/env python3
"""Writes the character file fixtures of the storage tests, straight from the file layout
(independently of the program's writer). Run it from anywhere; it rewrites the files beside it.

The rich character matches the maneuver lists the tests set up: LMan_ww costs 3, 1, 2;
LMan_wb costs 2, 4; LMan_ws empty; LMan_wr cost 1."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TRAITS = 92
SKILLS = 83
V14_A = "Plik wersja 1.4, kopatybilny z 1.3"
V14_B = "Jednak tylko 1.4 obsługuje wymuszenie niewrodzoności umiejętności"
V143 = "Pliki w wersji 1.4+, dokładnie 1.43"
V20 = "Wersja 2.0"


def line_list(lines):
    return [str(len(lines))] + list(lines)


def blank():
    minima = [1] * 9 + [0] * SKILLS
    maxima = [4] * TRAITS
    values = [1] * 9 + [0] * SKILLS
    lines = [str(n) for n in minima + maxima + values]
    lines += [""] * 20
    lines += ["0", "35", "35", "26", "0", "0", "0", "0", "Czysta postać", "3", "", "Anonim",
              "21", "3", V14_A, V14_B]
    lines += ["0"] * SKILLS
    lines += [V143, "0"] + line_list([]) + ["0", V20]
    lines += ["", "", "", "", "0", "", "0", "1"]
    lines += line_list([]) + line_list(["Brak"]) * 3 + line_list([]) * 3
    return lines


# Trait positions used below (1-based, in file order).
KONDYCJA, PORUSZANIE, SILA, INTELEKT = 1, 2, 3, 7
PLYWANIE, GORNICTWO, WALKAWRECZ, WIEDZA1, WLASNA4 = 10, 12, 31, 73, 92


def rich():
    minima = [1] * 9 + [0] * SKILLS
    maxima = [9] * TRAITS
    values = [1] * 9 + [0] * SKILLS
    minima[KONDYCJA - 1] = 3
    minima[GORNICTWO - 1] = 1
    maxima[PORUSZANIE - 1] = 3
    for position, value in ((KONDYCJA, 3), (SILA, 2), (INTELEKT, 2), (PLYWANIE, 1),
                            (GORNICTWO, 2), (WALKAWRECZ, 3), (WIEDZA1, 1), (WLASNA4, 2)):
        values[position - 1] = value
    lines = [str(n) for n in minima + maxima + values]
    slots = {  # file order: Wystepy, Wiedza, Wlasna, Sztuka, Rzemioslo
        0: "Śpiew", 4: "o górach", 11: "Żeglowanie po rzece", 16: "Kowalstwo"}
    lines += [slots.get(i, "") for i in range(20)]
    lines += ["0", "36", "36", "19", "-1", "3", "-1", "-1", "Człowiek", "4", "Kowal",
              "Żółwik Ąę", "12", "4", V14_A, V14_B]
    flags = ["0"] * SKILLS
    flags[GORNICTWO - 10] = "1"
    lines += flags
    lines += [V143, "2"] + line_list(["Urodzony w górach.", "", "Łowca smoków"]) + ["-1", V20]
    lines += ["101", "01", "", "0", "9", "Zginie w ogniu", "2", "0"]
    lines += line_list(["Syn kowala"]) + line_list(["Plecak", "Lina 10 m"])
    lines += line_list(["Brak"]) + line_list(["Kolczuga", "Hełm"])
    lines += line_list(["Knebel", "Strach"]) + line_list(["Modlitwa o zdrowie"])
    lines += line_list(["Znak ognia"])
    return lines


def write(name, lines, end="\r\n", last_end=True):
    data = end.join(lines) + (end if last_end else "")
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data.encode("cp1250"))


def main():
    write("blank_2_0.otv", blank())
    full = rich()
    write("rich_2_0.otv", full)
    write("rich_2_0_lf_no_final_end.otv", full, end="\n", last_end=False)
    t2 = 397 + 1 + 3 + 1  # line 397, the notes list (count and three lines), the flag
    for name, length in (("rich_1_3_ends_310.otv", 310), ("rich_1_3_ends_311.otv", 311),
                         ("rich_1_4_ends_395.otv", 395), ("rich_1_4_ends_396.otv", 396),
                         ("rich_1_43_ends_t2.otv", t2), ("rich_1_43_ends_t3.otv", t2 + 1)):
        write(name, full[:length])

    def broken(name, changes, length=None):
        lines = list(full if length is None else full[:length])
        for index, text in changes.items():
            lines[index - 1] = text
        write(name, lines)

    broken("broken_abc_on_value_line.otv", {185 + PLYWANIE - 1: "abc"})
    broken("broken_value_beyond_16_bits.otv", {185 + KONDYCJA - 1: "40000"})
    broken("broken_flag_word.otv", {301: "tak"})
    broken("broken_ends_before_line_310.otv", {}, length=200)
    broken("broken_count_beyond_end.otv", {}, length=len(full) - 1)
    huge = list(full[:-2]) + ["2000000000", "Znak ognia"]
    write("broken_huge_count.otv", huge)
    broken("edited_versions_blanks_and_words.otv",
           {311: "cokolwiek", 312: "", 396: "x", t2 + 1: "Wersja 9", 185 + SILA - 1: " +2 ",
            301: "TRUE", 303: "tRuE", 304: " -1 ", 300: "+19"})
    broken("human_with_bonus_labels_hidden.otv", {303: "0", 304: "fAlSe"})
    surplus = list(full)
    surplus[t2 + 1] = "1011"
    surplus[t2 + 5] = "12"
    write("surplus_maneuvers.otv", surplus)


if __name__ == "__main__":
    main()
