#pragma once

// The answer to a question that offers a way back besides yes and no: "Tak", "Nie", "Anuluj",
// or "Zapisz", "Nie zapisuj", "Anuluj".
namespace otv {

enum class TAnswer { Yes, No, Cancel };

}  // namespace otv
