#pragma once
// The limits of the kit's memos (lines, characters a line, characters in all) and the rules
// that accept or refuse a typed character, Backspace, Delete, Enter and a paste, on the
// lines and the selection as values; then what the line limit takes off after a change.
#include <vector>

namespace brevanor::memo {

struct TLimites {
  int NombreMaxLignes = 0;              // 0: no limit
  int NombreMaxCaracteresParLigne = 0;  // 0: no limit
  int MaxLength = 0;                    // characters in all, a line break counting one; 0: no limit
  // The line and character rules apply only when one of the two limits is set.
  bool Actives() const { return NombreMaxLignes > 0 || NombreMaxCaracteresParLigne > 0; }
};

// The text as the rules see it.
struct TEtat {
  std::vector<int> Longueurs;  // the characters of each line (an empty text has one line)
  int Ligne = 0, Colonne = 0;  // the caret
  int LongueurSelection = 0;   // the characters selected (0: none)
  // The lines the control shows, wrapped ones included (0: as many as Longueurs).
  int LignesAffichees = 0;
  int Total() const;  // the characters in all, line breaks included
};

enum class TToucheMemo { Caractere, RetourArriere, Suppression, Entree };
enum class TCurseurMemo { Inchange, FinDeLigne, DebutLigneSuivante };
enum class TMessageMemo { Aucun, MaxLignes, MaxCaracteresParLigne, CollageImpossible };

struct TDecision {
  bool Acceptee = true;
  TCurseurMemo Curseur = TCurseurMemo::Inchange;  // where the caret goes when refused
  TMessageMemo Message = TMessageMemo::Aucun;
  bool operator==(const TDecision&) const = default;
};

// A key. The plain memo says why it refuses a character or a Backspace (messageSaisie); the
// rounded memo refuses them silently. Enter refused on the last allowed line says so and puts
// the caret at the end of its line; on an earlier line the caret goes to the start of the
// next one, as if the break had been typed over.
TDecision DecisionTouche(const TLimites& l, const TEtat& e, TToucheMemo touche, bool messageSaisie);

// A paste of `longueur` characters: refused (with its message) when it does not fit on the
// caret's line; a refused paste changes nothing, the selection included. Admis is what the
// total limit leaves of the pasted text (0 with Acceptee: nothing to do).
struct TDecisionCollage {
  bool Acceptee = true;
  int Admis = 0;
  TMessageMemo Message = TMessageMemo::Aucun;
  bool operator==(const TDecisionCollage&) const = default;
};
TDecisionCollage DecisionCollage(const TLimites& l, const TEtat& e, int longueur);

// After a change: the first line beyond the line limit, to delete (-1: none).
int LigneEnTrop(const TLimites& l, int nombreLignes);
// After a change, the rounded memo: exactly the limit of lines but more shown (a line wraps):
// the characters to delete before the caret (2, or fewer near the start; else 0).
int CaracteresEnTrop(const TLimites& l, int nombreLignes, int lignesAffichees, int positionCurseur);

}  // namespace brevanor::memo
