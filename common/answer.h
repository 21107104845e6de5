#pragma once

// The answer to a question that offers a way back besides yes and no: "Tak", "Nie", "Anuluj",
// or "Zapisz", "Nie zapisuj", "Anuluj".
namespace otv {

enum class TAnswer { Yes, No, Cancel };

// The answer to a warning about the file a save would go to: write it all the same ("Nadpisz"),
// choose another file ("Zapisz jako…"), or leave it ("Anuluj").
enum class TFileAnswer { Overwrite, SaveAs, Cancel };

}  // namespace otv
