/*
 * Keeps one flag word per place of the session's grid, turns a word into a cell's paint, and lets
 * a drag mark or clear a rectangle of places for the shown councils. DefinirSession and
 * DefinirConseils store the choice and call Calculer, which rebuilds the words; Mot and Cellule
 * read them. A gesture runs Appuyer, Deplacer, Relacher: until the release the change lives in
 * Mots alone, with Avant holding the words from before it. Relacher then writes to the base and
 * recomputes, so the grid ends on stored values.
 */
#include "meetings/ui/councils/models/FicheAffichageIndispoConseil.h"

#include <algorithm>

#include "engine/constraints/councils/CodageValeurPlace.h"
#include "meetings/councils/OccupationConseils.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/Transactions.h"

namespace brevanor {

// The top byte alone decides. For one council the fill gives its own state, unavailable winning
// over available, and the hatch its participants. For several, a fill means every council and a
// hatch some of them: 0x44000000 gives f = 0x44 and a red fill, 0x40000000 gives 0x40 and a red
// hatch.
TCelluleIndispoConseil CelluleDeMot(std::uint32_t mot, bool unSeulConseil) {
  const std::uint8_t f = static_cast<std::uint8_t>(mot >> 24);
  TCelluleIndispoConseil c;
  if (unSeulConseil) {
    c.Fond = (f & MotIndispoConseil) != 0 ? TFondIndispoConseil::Rouge
             : (f & MotDispoConseil) != 0 ? TFondIndispoConseil::Vert
                                          : TFondIndispoConseil::Grille;
    if ((f & MotParticipantIndispo) != 0) c.Hachure = THachureIndispoConseil::Blanche10;
    return c;
  }
  const bool tous = (f & MotTousLesConseils) != 0;
  if ((f & MotIndispoConseil) != 0) {
    if (tous) c.Fond = TFondIndispoConseil::Rouge;
    else c.Hachure = THachureIndispoConseil::Rouge7;
  } else if ((f & MotDispoConseil) != 0) {
    if (tous) c.Fond = TFondIndispoConseil::Vert;
    else c.Hachure = THachureIndispoConseil::Vert7;
  } else if (tous) {
    c.Hachure = THachureIndispoConseil::VertRouge7;
  }
  return c;
}

TModeleIndisponibilitesConseils::TModeleIndisponibilitesConseils(TNetBase* base, TypeOccupationConseils& occupation,
                                                                 IServicesSessionsConseil* services)
    : Base(base), Occupation(occupation), Services(services) {}

void TModeleIndisponibilitesConseils::DefinirSession(std::uint32_t session) {
  TSessionLue lue;
  const bool utilisable = session != 0 && LireSessionBornee(Base, session, lue) && lue.Utilisable &&
                          lue.Article.JoursDansSession > 0;
  // An unusable session leaves both dimensions at 0, so the bounds tests in Mot and Appuyer turn
  // down every cell.
  NumeroSession = utilisable ? session : 0;
  Jours = utilisable ? static_cast<std::uint32_t>(lue.Article.JoursDansSession) : 0;
  PlacesParJour = utilisable ? lue.Article.DureeParJour : 0;
  // Drops a drag in progress unwritten: its corners and Avant belong to the grid being replaced.
  Peinture = false;
  Calculer();
}

void TModeleIndisponibilitesConseils::DefinirConseils(const std::vector<std::uint32_t>& conseils) {
  // Kept unfiltered, so that a later DefinirSession can pick the councils of the new session from
  // the same request.
  Demandes = conseils;
  Peinture = false;
  Calculer();
}

void TModeleIndisponibilitesConseils::Calculer() {
  const std::size_t n = static_cast<std::size_t>(Jours) * PlacesParJour;
  Shown.clear();
  if (NumeroSession != 0)
    for (const std::uint32_t c : Demandes)
      if (TConseilDeClasse::SessionDe(Base, c) == NumeroSession && std::find(Shown.begin(), Shown.end(), c) == Shown.end())
        Shown.push_back(c);
  Mots.assign(n, 0);
  PlaceConseil = DureeConseil = 0;
  // Needed before the counting: with no council, a count of 0 would equal Shown.size() and flag
  // each place as unavailable for all.
  if (Shown.empty()) return;
  // Each council's unavailable places counted: some of them, or all of them.
  std::vector<std::uint32_t> compte(n, 0);
  for (const std::uint32_t c : Shown) {
    std::vector<std::uint32_t> v(n, 0);
    TIndisponibiliteConseil::MarquerIndisponibilitesConseil(Base, c, false, v);
    for (std::size_t k = 0; k < n; ++k)
      if ((v[k] & BitPlaceIndisponible) != 0) ++compte[k];
  }
  for (std::size_t k = 0; k < n; ++k) {
    if (compte[k] > 0) Mots[k] |= BitPlaceIndisponible;
    // Holds only because Shown has no duplicates; a council listed twice would be counted twice.
    // With 3 councils, a count of 2 sets the first flag alone, a count of 3 sets both.
    if (compte[k] == Shown.size()) Mots[k] |= BitPlaceIndisponibleMontree;
  }
  if (Shown.size() != 1) return;
  // One council: its participants' unavailable places, from the card's contents when they are
  // those of that council, and its own places when it is placed.
  if (Occupation.Conseils().size() == 1 && Occupation.Conseils().front() == Shown.front() &&
      Occupation.Session() == NumeroSession) {
    const std::vector<std::uint32_t>& valeurs = Occupation.ValeursPlaces();
    for (std::size_t k = 0; k < n && k < valeurs.size(); ++k)
      Mots[k] |= valeurs[k] & CodageValeurPlace::BitParticipantIndisponible;
  }
  TypeCours cours;
  // When one of these tests fails, DureeConseil stays 0 and Cellule outlines no place.
  if (TConseilDeClasse::EstPlace(Base, Shown.front()) && TCours::Lire(Base, TConseilDeClasse::CoursDe(Base, Shown.front()), cours) &&
      cours.Place != PlaceConseilNonPlace) {
    PlaceConseil = cours.Place;
    DureeConseil = cours.Duree;
  }
}

std::uint32_t TModeleIndisponibilitesConseils::Mot(std::uint32_t colonne, std::uint32_t ligne) const {
  if (colonne >= Jours || ligne >= PlacesParJour) return 0;
  return Mots[Indice(colonne, ligne)];
}

TCelluleIndispoConseil TModeleIndisponibilitesConseils::Cellule(std::uint32_t colonne, std::uint32_t ligne) const {
  TCelluleIndispoConseil c = CelluleDeMot(Mot(colonne, ligne), Shown.size() == 1);
  const std::uint64_t p = Indice(colonne, ligne);
  c.PlaceDuConseil = Shown.size() == 1 && colonne < Jours && ligne < PlacesParJour && DureeConseil > 0 &&
                     p >= PlaceConseil && p < static_cast<std::uint64_t>(PlaceConseil) + DureeConseil;
  return c;
}

bool TModeleIndisponibilitesConseils::Appuyer(std::uint32_t colonne, std::uint32_t ligne) {
  // Once these tests pass, Jours and PlacesParJour are at least 1, which Deplacer relies on when
  // it subtracts 1.
  if (NumeroSession == 0 || Shown.empty() || Servir().Consultation() || colonne >= Jours || ligne >= PlacesParJour)
    return false;
  C0 = C1 = colonne;
  L0 = L1 = ligne;
  // From a place where no shown council is unavailable: mark; otherwise clear.
  Marquer = (Mots[Indice(colonne, ligne)] & BitPlaceIndisponible) == 0;
  Avant = Mots;
  // Must be set before the call to Deplacer, which returns at once without it.
  Peinture = true;
  Deplacer(colonne, ligne);
  return true;
}

void TModeleIndisponibilitesConseils::Deplacer(std::uint32_t colonne, std::uint32_t ligne) {
  if (!Peinture) return;
  C1 = std::min(colonne, Jours - 1);
  L1 = std::min(ligne, PlacesParJour - 1);
  // Each move starts again from the words before the press, so cells left by a shrinking rectangle
  // get their old flags back.
  Mots = Avant;
  constexpr std::uint32_t marques = BitPlaceIndisponible | BitPlaceIndisponibleMontree;
  for (std::uint32_t c = std::min(C0, C1); c <= std::max(C0, C1); ++c)
    for (std::uint32_t l = std::min(L0, L1); l <= std::max(L0, L1); ++l) {
      std::uint32_t& m = Mots[Indice(c, l)];
      // Both flags change together because the release applies the rectangle to every shown
      // council. The participants' flag is untouched.
      m = Marquer ? (m | marques) : (m & ~marques);
    }
}

bool TModeleIndisponibilitesConseils::Relacher() {
  if (!Peinture) return false;
  Peinture = false;
  Avant.clear();
  const std::uint32_t g = std::min(C0, C1), d = std::max(C0, C1), h = std::min(L0, L1), b = std::max(L0, L1);
  TResultatParCode* r = nullptr;
  const bool fait = EssayerDansTransaction(Base, [&] {
    // The first council refused ends the loop and fails the transaction for all of them.
    for (const std::uint32_t c : Shown) {
      const bool ok = Marquer ? AjouterRectangleIndisponibiliteConseil(Base, c, PlacesParJour, g, d, h, b, &r)
                              : EnleverRectangleIndisponibiliteConseil(Base, c, PlacesParJour, g, d, h, b, &r);
      if (!ok) return false;
    }
    return true;
  });
  if (!fait) Servir().Information(r != nullptr ? r->Message() : std::string());
  // The result belongs to this method, and its message has to be read before this point.
  delete r;
  // The card's contents follow the councils' new unavailabilities.
  Occupation.Recalculer();
  // Comes after Recalculer because it reads the card's participant flags. It runs after a refusal
  // too, replacing the previewed rectangle with the stored state.
  Calculer();
  if (fait) Servir().SignalerModification();
  return fait;
}

// A width of exactly 800 takes the larger height: 2 cells give 15 at 800 and 11 at 799. Other cell
// counts give 0.
int HauteurMinLigneIndispoConseil(std::uint32_t cellulesParLigne, int largeurEcran) {
  const bool petit = largeurEcran < 800;
  switch (cellulesParLigne) {
    case 1: return petit ? 22 : 30;
    case 2: return petit ? 11 : 15;
    case 4: return petit ? 6 : 8;
    case 6: return petit ? 5 : 7;
    default: return 0;
  }
}

}  // namespace brevanor
