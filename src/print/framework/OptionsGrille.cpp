/*
 * Moves the options of a printed grid between their object and a property bag, and turns
 * millimetre widths into device pixels. One Echanger serves both directions: the sens argument
 * decides whether a call reads or writes, so the keys are listed once. A nested bag is put in
 * place before the dotted keys written into it. MettreAJourParametresPublication works on bags
 * alone and must run before the options are read from them, since it writes the day keys that
 * grilleJours looks for.
 */
#include "print/framework/OptionsGrille.h"

#include <algorithm>
#include <string>

#include "print/framework/ImpressionUnites.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TRenduGrille, TObject)
BV_DEFINIR_CLASSE(TRenduCours, TObject)
BV_DEFINIR_CLASSE(TOptionsImprimableGrille, TOptionsImprimable)

namespace {

// Millimetres across in device pixels, at least 1.
std::int32_t grilleEpaisseur(double millimetres, const TConvertisseurUnitesImp& c) {
  // The converter takes centimetres, hence the division by 10: 0.2 mm is passed as 0.02. The
  // minimum of 1 keeps a thin line from rounding away to nothing.
  return std::max(c.CentimetresEnPixelsX(millimetres / 10), 1);
}

// An empty nested bag, written before the dotted keys that go into it.
void grilleNoeud(TProprietes& sac, std::string_view nom, TSensEchange sens) {
  // Does nothing on a read, so a missing node stays missing, and a node already there keeps its
  // content.
  if (sens == seEcrire && !sac.Existe(nom)) sac.Ajouter(nom, ValeurPropProprietes(CreerPossede<TProprietes>()));
}

std::string grilleCleJour(std::uint32_t i) { return "RenduGrille.JoursUtiles.Jour" + std::to_string(i); }

// The list of shown days: replaced only when the bag holds its node (a bag written without it
// keeps the days), each day read bounded to 0..6 and at most seven of them.
void grilleJours(TProprietes& sac, std::vector<std::uint32_t>& jours, TSensEchange sens) {
  constexpr std::string_view noeud = "RenduGrille.JoursUtiles";
  if (sens == seEcrire) {
    grilleNoeud(sac, noeud, sens);
    // The key index is the position in the list, not the day: {0, 2, 4} is written as Jour0 = 0,
    // Jour1 = 2, Jour2 = 4.
    for (std::size_t i = 0; i < jours.size(); ++i) {
      std::uint32_t j = jours[i];
      sac.EchangerCardinal(grilleCleJour(static_cast<std::uint32_t>(i)), j, sens);
    }
    return;
  }
  TypeValeurProp v;
  if (sens != seLire || !sac.Trouver(noeud, v)) return;
  TProprietes::VerifierGenre(v, tvProprietes);
  jours.clear();
  for (std::uint32_t n = 0; n < NombreJoursMaxGrille; ++n) {
    const std::string cle = grilleCleJour(n);
    // A gap is skipped instead of ending the loop, because a list made from a first and last day
    // may start at Jour2.
    if (!sac.Existe(cle)) continue;
    // Starts at 7, one past the last valid day, so a value the exchange leaves untouched adds no
    // day.
    std::uint32_t j = NombreJoursMaxGrille;
    sac.EchangerCardinal(cle, j, sens);
    if (j < NombreJoursMaxGrille) jours.push_back(j);
  }
}

}  // namespace

std::int32_t TRenduGrille::GetEpaisseurDemiPension(const TConvertisseurUnitesImp& c) const {
  return grilleEpaisseur(EpaisseurDemiPension, c);
}
std::int32_t TRenduGrille::GetEpaisseurSecondeBande(const TConvertisseurUnitesImp& c) const {
  return grilleEpaisseur(EpaisseurSecondeBande, c);
}
std::int32_t TRenduGrille::GetEpaisseurJours(const TConvertisseurUnitesImp& c) const {
  return grilleEpaisseur(EpaisseurJours, c);
}
std::int32_t TRenduGrille::GetMargeEtiquettes(const TConvertisseurUnitesImp& c) const {
  return grilleEpaisseur(MargeEtiquettes, c);
}

// Both renderings exist once construction ends; Echanger relies on this and dereferences
// RenduGrille without a test.
TOptionsImprimableGrille::TOptionsImprimableGrille(TPossede<TRenduCours> renduCours)
    : RenduGrille(CreerPossede<TRenduGrille>()),
      RenduCours(renduCours ? std::move(renduCours) : CreerPossede<TRenduCours>()) {}

// The base options are exchanged first, in the same bag. Fields with no line here, such as
// PoliceHoraires, StyleEntetes or SansHoraireSiAucunCours, are not exchanged by this method and
// keep their value on a read.
void TOptionsImprimableGrille::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimable::Echanger(sac, sens);
  TRenduGrille& r = *RenduGrille;
  sac.EchangerEntier("NbGrillesMaxParPage", NbGrillesMaxParPage, sens);
  sac.EchangerBooleen("OptimiserNbGrillesParPage", OptimiserNbGrillesParPage, sens);
  sac.EchangerBooleen("AutoriserSautPageAnticipe", AutoriserSautPageAnticipe, sens);
  sac.EchangerBooleen("IgnorerGrillesVides", IgnorerGrillesVides, sens);
  EchangerCodeBorne(sac, "HorairesAffiches", HorairesAffiches, 0, 2, sens);
  sac.EchangerEnsemble("PositionsHoraire", &PositionsHoraire, sens, 1);
  sac.EchangerEnsemble("PositionsTranche", &PositionsTranche, sens, 1);
  grilleNoeud(sac, "RenduGrille", sens);
  sac.EchangerBooleen("RenduGrille.SeulementHorairesUtiles", r.SeulementHorairesUtiles, sens);
  sac.EchangerBooleen("RenduGrille.SeulementTranchesUtiles", r.SeulementTranchesUtiles, sens);
  sac.EchangerCardinal("RenduGrille.HeureDebut", r.HeureDebut, sens);
  sac.EchangerCardinal("RenduGrille.HeureFin", r.HeureFin, sens);
  grilleJours(sac, r.JoursUtiles, sens);
  sac.EchangerBooleen("RenduGrille.HorairesEnLignes", r.HorairesEnLignes, sens);
  sac.EchangerBooleen("RenduGrille.EncadrerTranches", r.EncadrerTranches, sens);
  sac.EchangerBooleen("RenduGrille.EncadrerHoraires", r.EncadrerHoraires, sens);
  sac.EchangerBooleen("RenduGrille.DemiPension", r.DemiPension, sens);
  sac.EchangerBooleen("RenduGrille.QuadrillerFond", r.QuadrillerFond, sens);
  // The colour travels as a signed 32-bit integer, so it goes through a local and is cast back
  // after the exchange; on a write this puts the same colour back.
  auto couleur = static_cast<std::int32_t>(r.CouleurCoursUni);
  sac.EchangerEntier("RenduGrille.CouleurCoursUni", couleur, sens);
  r.CouleurCoursUni = static_cast<TColor>(couleur);
  sac.EchangerEnsemble("RenduGrille.Disponibilites", &r.Disponibilites, sens, 1);
  sac.EchangerChaine("PiedGrilles", PiedGrilles, sens);
  sac.EchangerBooleen("AutoriserRepetitionGrilles", AutoriserRepetitionGrilles, sens);
  grilleNoeud(sac, "PoliceTranches", sens);
  PoliceTranches.Echanger(sac, "PoliceTranches", sens);
  double largeur = LargeurMaxTranche;
  sac.EchangerExtended("LargeurMaxTranche", largeur, sens);
  // The value read lands in a local first: a negative number, a NaN or one above
  // MargeMaxCentimetresImp fails the test and the width already held stays.
  if (sens == seLire && largeur >= 0 && largeur <= MargeMaxCentimetresImp) LargeurMaxTranche = largeur;
}

// Orientation, cross-reference and font keys are added only where the target bag lacks them, so
// settings already there win. The day entries differ: they are written whenever both ends of the
// old range are present.
void MettreAJourParametresPublication(TProprietes& rapport, TProprietes& grille, TProprietes& image,
                                      platform::TElementXml parametres) {
  TypeValeurProp v;
  if (rapport.Trouver("Orientation", v) && !image.Existe("Orientation")) image.Ajouter("Orientation", v);
  if (!parametres.EstNul()) {
    for (const platform::TElementXml& enfant : parametres.Enfants()) {
      if (enfant.Nom() != "Imprimable") continue;
      auto imprimable = CreerPossede<TProprietes>();
      TSauvegardeurXML::LireProprietesXML(*imprimable, enfant);
      for (std::string_view cle : {"EstRenvoisParBloc", "GestionRenvois"})
        if (!grille.Existe(cle) && imprimable->Trouver(cle, v)) grille.Ajouter(cle, v);
      // The font is taken as a whole: if the grid bag already has a font node, none of the three
      // keys is copied, so a font is never mixed from two sources. The empty node goes in before
      // its dotted keys.
      if (!grille.Existe("Police")) {
        grille.Ajouter("Police", ValeurPropProprietes(CreerPossede<TProprietes>()));
        for (std::string_view cle : {"Police.Nom", "Police.TailleMin", "Police.TailleSouhaitee"})
          if (imprimable->Trouver(cle, v)) grille.Ajouter(cle, v);
      }
      // Only the first child with that name counts.
      break;
    }
  }
  TypeValeurProp debut, fin;
  // Both ends are required; a first day without a last one changes nothing.
  if (grille.Trouver("RenduGrille.JourDebut", debut) && grille.Trouver("RenduGrille.JourFin", fin)) {
    const std::uint32_t premier = debut.Cardinal(), dernier = fin.Cardinal();
    if (!grille.Existe("RenduGrille.JoursUtiles"))
      grille.Ajouter("RenduGrille.JoursUtiles", ValeurPropProprietes(CreerPossede<TProprietes>()));
    // Only the seven days a list can hold are written (a corrupt range never loops long).
    for (std::uint32_t d = premier; d <= dernier && d < NombreJoursMaxGrille; ++d)
      grille.Modifier(grilleCleJour(d), ValeurPropCardinal(d));
  }
}

}  // namespace brevanor
