/*
 * Keeps two lists of element numbers, an origin and a destination, moves elements between them and
 * works out which buttons may be used. The destination is handled by the calls that add at the end
 * and search without sorting, so its order is its own, and Monter and Descendre change it. Rows
 * count from 1, and 0 stands for no row or no element. Passer puts its questions to the callbacks
 * before it touches either list, so a refusal leaves both unchanged.
 */
#include "ui/kit/models/Transfert.h"

namespace brevanor::transfert {

bool TModeleTransfert::Ajouter(std::uint32_t element, bool versDestination) {
  return versDestination ? Destination.AjouterALaFin(element) : Origine.Ajouter(element);
}

TElements TModeleTransfert::Elements(bool destination) const {
  return (destination ? Destination : Origine).VersTableauDynamique();
}

std::uint32_t TModeleTransfert::ElementDeLigne(bool destination, int ligne) const {
  const TypeTableauIndices& t = destination ? Destination : Origine;
  // The lower bound is tested before the cast, which would turn a negative row into a huge one.
  if (ligne < 1 || static_cast<std::uint32_t>(ligne) > t.Nombre()) return 0;
  return t.Element(static_cast<std::uint32_t>(ligne));
}

int TModeleTransfert::LigneDeElement(bool destination, std::uint32_t element) const {
  std::uint32_t position = 0;
  if (destination) return Destination.RechercherSansTri(element, position) ? static_cast<int>(position) : 0;
  return Origine.Rechercher(element, position) ? static_cast<int>(position) : 0;
}

TResultatPassage TModeleTransfert::Passer(const TDemandePassage& d, bool versDestination, const TRequetePassage& passage,
                                          const TRequeteTransfert& transfert) {
  TResultatPassage r;
  TypeTableauIndices acceptes;
  for (std::uint32_t e : d.Elements) {
    // Without Autorise each element is refused and the passage callback is not called; a missing
    // callback accepts.
    if (d.Autorise && (!passage || passage(e))) acceptes.Ajouter(e);
    else r.Refuses.push_back(e);
  }
  r.Acceptes = acceptes.VersTableauDynamique();
  // The whole move is confirmed with the counts asked and accepted: 3 elements with one refused
  // give (3, 2). It is also asked when none is accepted.
  r.Effectue = d.Autorise && (!transfert || transfert(static_cast<std::uint32_t>(d.Elements.size()),
                                                      static_cast<std::uint32_t>(r.Acceptes.size())));
  // Nothing has moved at this point, so both selections go back as they came.
  if (!r.Effectue) {
    r.SelectionSource = d.SelectionSource;
    r.SelectionCible = d.SelectionCible;
    return r;
  }
  if (d.GarderSelectionCible) r.SelectionCible = d.SelectionCible;
  for (std::uint32_t e : r.Acceptes) {
    if (versDestination) {
      Origine.Supprimer(e);
      Destination.AjouterALaFin(e);
    } else {
      Destination.SupprimerSansTri(e);
      Origine.Ajouter(e);
    }
    // The moved elements end up selected on the target side, after the kept selection if there is
    // one; the refused ones stay selected at the source.
    r.SelectionCible.push_back(e);
  }
  r.SelectionSource = r.Refuses;
  return r;
}

namespace {

// Swaps the destination's rows p and p + 1 (from 1).
void transfertEchanger(TypeTableauIndices& t, std::uint32_t p) {
  // With 7, 8, 9 and p = 1, removing 7 leaves 8, 9, and inserting it at 2 gives 8, 7, 9. Row p + 1
  // has to exist, which both callers check.
  const std::uint32_t a = t.Element(p);
  t.SupprimerALaPosition(p);
  t.InsererALaPosition(a, p + 1);
}

}  // namespace

bool TModeleTransfert::Monter(int ligne, std::uint32_t& dessus, std::uint32_t& dessous) {
  if (ligne < 2 || static_cast<std::uint32_t>(ligne) > Destination.Nombre()) return false;
  // Moving row 3 up is swapping rows 2 and 3, hence p = 2. The moved element is then dessus,
  // whereas in Descendre it is dessous.
  const auto p = static_cast<std::uint32_t>(ligne - 1);
  transfertEchanger(Destination, p);
  dessus = Destination.Element(p);
  dessous = Destination.Element(p + 1);
  return true;
}

bool TModeleTransfert::Descendre(int ligne, std::uint32_t& dessus, std::uint32_t& dessous) {
  if (ligne < 1 || static_cast<std::uint32_t>(ligne) >= Destination.Nombre()) return false;
  const auto p = static_cast<std::uint32_t>(ligne);
  transfertEchanger(Destination, p);
  dessus = Destination.Element(p);
  dessous = Destination.Element(p + 1);
  return true;
}

TEtatBoutons TModeleTransfert::EtatBoutons(const std::vector<int>& lignesOrigine, const std::vector<int>& lignesDestination,
                                           bool enleverAutorise, bool avecHautBas, const TRequetePassage& passage,
                                           const TRequeteAutoriser& haut, const TRequeteAutoriser& bas) const {
  // At least one of the rows (every row of the side when toutes) may move.
  auto unPasse = [&](bool destination, const std::vector<int>& lignes, bool toutes) {
    const TypeTableauIndices& t = destination ? Destination : Origine;
    // With no callback a non-empty selection is enough, and its rows are not checked against the
    // list.
    if (!passage) return toutes ? t.Nombre() > 0 : !lignes.empty();
    if (toutes) {
      for (std::uint32_t i = 1; i <= t.Nombre(); ++i)
        if (passage(t.Element(i))) return true;
      return false;
    }
    for (int l : lignes)
      if (l >= 1 && static_cast<std::uint32_t>(l) <= t.Nombre() && passage(t.Element(static_cast<std::uint32_t>(l))))
        return true;
    return false;
  };
  TEtatBoutons b;
  b.Ajouter = unPasse(false, lignesOrigine, false);
  b.Enlever = enleverAutorise && unPasse(true, lignesDestination, false);
  b.Tous = unPasse(false, lignesOrigine, true);
  b.Aucun = enleverAutorise && unPasse(true, lignesDestination, true);
  // Up and down need exactly one selected row. The position is tested first, so haut and bas are
  // not asked when the row is already at that end.
  if (avecHautBas && lignesDestination.size() == 1) {
    const int l = lignesDestination.front();
    const int n = static_cast<int>(Destination.Nombre());
    b.Haut = l > 1 && l <= n && (!haut || haut());
    b.Bas = l >= 1 && l < n && (!bas || bas());
  }
  return b;
}

int LargeurOrigineInitiale(int largeurClient) { return (largeurClient - LargeurColonneBoutons) / 2; }

std::vector<int> HautsBoutons(int hauteurClient) {
  const int moitie = hauteurClient / 2;
  // Centres four buttons set 27 apart, without going above the top: a height of 200 gives 47, 74,
  // 101, 128, and below 108 the first stays at 0.
  const int a = moitie < 54 ? 0 : moitie - 53;
  return {a, a + 27, a + 54, a + 81};
}

bool LargeurOrigineAcceptee(int actuelle, int valeur, int largeurControle) {
  // An unchanged width is refused, as is one that would leave 15 or less beside the button column.
  return valeur != actuelle && valeur < largeurControle - LargeurColonneBoutons - 15;
}

}  // namespace brevanor::transfert
