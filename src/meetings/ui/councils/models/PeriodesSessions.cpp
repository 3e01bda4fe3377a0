// The periods of council sessions as their dialog edits them.
#include "meetings/ui/councils/models/PeriodesSessions.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"

namespace brevanor {

namespace {
constexpr std::int32_t psIndexNom = 3;
}  // namespace

std::pair<int, int> PlacerDialogueDate(int x, int y, int largeur, int hauteur, const TRectangleEcran& principale,
                                       const TRectangleEcran& ecran) {
  // Only the exact pair (0, 0) asks for centring; (0, 50) is taken as a real point. A dialog 400
  // wide on a screen from 0 to 1920 lands at 760.
  if (x == 0 && y == 0)
    return {ecran.Gauche + (ecran.Largeur() - largeur) / 2, ecran.Haut + (ecran.Hauteur() - hauteur) / 2};
  // With the main window's right edge at 1000 and a width of 300, x 900 becomes 700 and x 200
  // stays.
  return {std::min(x, principale.Droite - largeur), std::min(y, principale.Bas - hauteur)};
}

TModeleEditionPeriodes::TModeleEditionPeriodes(TNetBase* base, IServicesSessionsConseil* services)
    : Base(base), Services(services) {}

std::vector<std::uint32_t> TModeleEditionPeriodes::Periodes() const {
  TNetGenre* t = TPeriodeSessionConseil::Table(Base);
  return t != nullptr ? NumerosSelonIndex(t, psIndexNom) : std::vector<std::uint32_t>{};
}

std::string TModeleEditionPeriodes::Nom(std::uint32_t periode) const {
  return TPeriodeSessionConseil::GetLibelle(Base, periode);
}

bool TModeleEditionPeriodes::EditerNom(std::uint32_t periode, const std::string& texte) {
  if (!EditionPermise()) return false;
  // The text is cut before the empty test, so input that leaves nothing takes the refusal path,
  // like a name already in use.
  const std::string nom = TexteCoupe(texte, LargeurLibellePeriodeSessionConseil);
  TResultatParCode* r = nullptr;
  std::uint32_t cree = 0;
  // An empty name issues no order and leaves r null, which delete accepts. A creation reports its
  // new number through cree.
  const bool fait = !nom.empty() && (periode == 0 ? CreerPeriodeSessionConseil(Base, nom, &r, 0, &cree)
                                                  : ModifierLibellePeriodeSessionConseil(Base, periode, nom, &r));
  delete r;
  if (!fait) {
    Servir().Bip();
    Servir().Information(TraduireOuCle("FicPerCnsNomDejaDansListe"));
    return false;
  }
  Servir().SignalerModification();
  // The creation row carries 0, so the number given by the order is the one selected.
  Choisie = periode == 0 ? cree : periode;
  return true;
}

bool TModeleEditionPeriodes::Supprimer(std::uint32_t periode) {
  if (!EditionPermise() || !TPeriodeSessionConseil::Existe(Base, periode)) return false;
  const bool parDefaut = TPeriodeSessionConseil::EstParDefaut(Base, periode);
  // The default test comes first: it spares the session lookup, and its reason is the one told
  // when both apply.
  if (parDefaut || !TSessionConseil::SessionsDePeriode(Base, periode).empty()) {
    Servir().Information(TraduireOuCle("FicPerCnsSuppressionImpossibleLaPeriode") + " '" + Nom(periode) + "' " +
                         TraduireOuCle(parDefaut ? "FicPerCnsestPeriodeDefaut" : "FicPerCnsestUtilisee"));
    return false;
  }
  if (!Servir().Question(TraduireOuCle("FicPerCnsVoulezVousSupprimer") + " " + Nom(periode) + " ?")) return false;
  TResultatParCode* r = nullptr;
  const bool fait = SupprimerPeriodeSessionConseil(Base, periode, false, &r);
  // The message is copied out because r is freed before the text is shown.
  const std::string refus = r != nullptr ? r->Message() : std::string();
  delete r;
  if (!fait) {
    Servir().Information(refus);
    return false;
  }
  Servir().SignalerModification();
  // Otherwise ValidationPossible() would still accept the deleted period; a different selection is
  // kept.
  if (Choisie == periode) Choisie = 0;
  return true;
}

}  // namespace brevanor
