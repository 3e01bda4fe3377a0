/*
 * Decides from plain numbers whether a memo may take a key or a paste, without touching any
 * control. DecisionTouche and DecisionCollage are asked before the change, while LigneEnTrop and
 * CaracteresEnTrop tell what to remove after it. The line rules depend on TLimites::Actives,
 * whereas the total limit applies on its own.
 */
#include "ui/kit/models/LimitesMemo.h"

#include <algorithm>
#include <numeric>

namespace brevanor::memo {

namespace {
// A line index outside the text counts as an empty line, so callers need no bounds check.
int longueurLigne(const TEtat& e, int ligne) {
  return ligne >= 0 && ligne < static_cast<int>(e.Longueurs.size()) ? e.Longueurs[static_cast<std::size_t>(ligne)] : 0;
}
// The larger of the two counts: a LignesAffichees left at 0 falls back to the real lines.
int lignesAffichees(const TEtat& e) {
  return std::max(e.LignesAffichees, static_cast<int>(e.Longueurs.size()));
}
// The total limit leaves no room for one more character.
bool totalAtteint(const TLimites& l, const TEtat& e) {
  // Selected characters are about to be replaced, so they are not counted: with a limit of 10, a
  // total of 10 and 1 selected, one more fits.
  return l.MaxLength > 0 && e.Total() - e.LongueurSelection >= l.MaxLength;
}
constexpr TDecision refus(TMessageMemo m = TMessageMemo::Aucun, TCurseurMemo c = TCurseurMemo::Inchange) {
  return {false, c, m};
}
}  // namespace

int TEtat::Total() const {
  if (Longueurs.empty()) return 0;
  // One break between two lines: lengths 3, 0 and 2 give 5 + 2 = 7.
  return std::accumulate(Longueurs.begin(), Longueurs.end(), 0) + static_cast<int>(Longueurs.size()) - 1;
}

// With a selection, Backspace and Delete remove it and join no lines through the caret, hence the
// tests on it. Example for Backspace: with 10 characters a line, a caret at the start of a line of
// 5 after one of 6 is refused, since 11 is over 10.
TDecision DecisionTouche(const TLimites& l, const TEtat& e, TToucheMemo touche, bool messageSaisie) {
  const int M = l.NombreMaxCaracteresParLigne, N = l.NombreMaxLignes, L = e.Ligne;
  const bool actives = l.Actives(), selection = e.LongueurSelection > 0;
  const TMessageMemo messageCaracteres = messageSaisie ? TMessageMemo::MaxCaracteresParLigne : TMessageMemo::Aucun;
  switch (touche) {
    case TToucheMemo::RetourArriere:
      // Joining the line to the one before would make it too long.
      if (actives && !selection && M > 0 && L > 0 && e.Colonne == 0 &&
          longueurLigne(e, L) + longueurLigne(e, L - 1) > M)
        return refus(messageCaracteres);
      return {};
    case TToucheMemo::Suppression: {
      // Joining the next line to this one would make it too long.
      const bool derniere = L + 1 >= static_cast<int>(e.Longueurs.size());
      if (actives && !selection && M != 0 && !derniere && e.Colonne >= longueurLigne(e, L) && (N <= 0 || L < N - 1) &&
          longueurLigne(e, L) + longueurLigne(e, L + 1) > M)
        return refus(TMessageMemo::MaxCaracteresParLigne);
      return {};
    }
    case TToucheMemo::Entree:
      if (actives && N > 0 && lignesAffichees(e) >= N) {
        // With 3 lines allowed and present, Enter on the first moves to the second, while on the
        // third it gives the message.
        const bool suivante = L < N - 1 && L + 1 < static_cast<int>(e.Longueurs.size());
        if (suivante) return refus(TMessageMemo::Aucun, TCurseurMemo::DebutLigneSuivante);
        return refus(TMessageMemo::MaxLignes, TCurseurMemo::FinDeLigne);
      }
      if (totalAtteint(l, e)) return refus();
      return {};
    case TToucheMemo::Caractere:
      if (actives && M > 0 && longueurLigne(e, L) >= M) return refus(messageCaracteres);
      if (totalAtteint(l, e)) return refus();
      return {};
  }
  return {};
}

TDecisionCollage DecisionCollage(const TLimites& l, const TEtat& e, int longueur) {
  const int M = l.NombreMaxCaracteresParLigne;
  if (l.Actives() && M > 0 && M - longueurLigne(e, e.Ligne) < longueur)
    return {false, 0, TMessageMemo::CollageImpossible};
  // Kept at 0 or more because std::clamp needs its upper bound not to be below the lower one.
  int admis = std::max(longueur, 0);
  // With a limit of 10, a total of 8 and 3 selected, 5 characters fit, so a paste of 7 is cut to
  // 5.
  if (l.MaxLength > 0) admis = std::clamp(l.MaxLength - (e.Total() - e.LongueurSelection), 0, admis);
  return {true, admis, TMessageMemo::Aucun};
}

// The result is a zero-based index: limit 3 and 5 lines give 3, the fourth line. Deleting it and
// asking again gives 3 once more, then -1.
int LigneEnTrop(const TLimites& l, int nombreLignes) {
  return l.NombreMaxLignes > 0 && nombreLignes > l.NombreMaxLignes ? l.NombreMaxLignes : -1;
}

int CaracteresEnTrop(const TLimites& l, int nombreLignes, int lignesAffichees, int positionCurseur) {
  // Too many real lines are left to LigneEnTrop; this handles only wrapping at exactly the limit.
  if (l.NombreMaxLignes <= 0 || nombreLignes != l.NombreMaxLignes || lignesAffichees <= l.NombreMaxLignes) return 0;
  return std::clamp(positionCurseur, 0, 2);
}

}  // namespace brevanor::memo
