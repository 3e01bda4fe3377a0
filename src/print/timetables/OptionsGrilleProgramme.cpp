/*
 * Moves the options of a printed timetable grid to and from a property bag, with Echanger methods
 * that serve both directions according to the sens argument. The grid options exchange the
 * framework's keys first, then pass the bag to their course renderer, which passes it on to the
 * content order. On reading, a bit set with an unknown bit or an incomplete order is refused and
 * the value already held stays. ReglagesGrilleEcole collects the open base's day layout and
 * version before the options are built; the version is kept because it decides how an older course
 * filter is read.
 */
#include "print/timetables/OptionsGrilleProgramme.h"

#include <algorithm>
#include <vector>

#include "model/orders/OrdresParametres.h"
#include "model/settings/Reglages.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TRenduCoursZOK, TRenduCours)
BV_DEFINIR_CLASSE(TOptionsImprimableGrilleZOK, TOptionsImprimableGrille)

namespace {

// An element is a bit number, not a mask: adding element 0 to a set of 0x02 gives 0x03, and taking
// out element 1 then gives 0x01.
void programmeElement(std::uint8_t& ensemble, std::uint8_t element, bool present) {
  // From 8 on, BitImp's cast to one byte would cut the shifted bit away and give 0.
  if (element > 7) return;
  if (present)
    ensemble = static_cast<std::uint8_t>(ensemble | BitImp(element));
  else
    ensemble = static_cast<std::uint8_t>(ensemble & ~BitImp(element));
}

// Key "OrdreContenu" and position 3 give "OrdreContenu.Elt_3". Writing and reading both build
// their names here, so the two stay in step.
std::string programmeCleOrdre(std::string_view cle, int position) {
  return std::string(cle) + ".Elt_" + std::to_string(position);
}

}  // namespace

void EchangerNoeudOptions(TProprietes& sac, std::string_view nom, TSensEchange sens) {
  // A bag already present is kept, so the keys it holds survive a second write.
  if (sens == seEcrire && !sac.Existe(nom)) sac.Ajouter(nom, ValeurPropProprietes(CreerPossede<TProprietes>()));
}

// ---- Content order

TOrdresNodeTreeControlZOK TOrdresNodeTreeControlZOK::Identite(int n) {
  // The constructor fills the entries with -1; for n = 3 the loop turns them into 0, 1, 2.
  TOrdresNodeTreeControlZOK o(n);
  for (int i = 0; i < n; ++i) o.SetOrdre(i, i);
  return o;
}

void TOrdresNodeTreeControlZOK::Echanger(TProprietes& sac, std::string_view cle, TSensEchange sens) {
  const int n = Nombre();
  if (sens == seEcrire) {
    if (n == 0) return;
    EchangerNoeudOptions(sac, cle, sens);
    for (int i = 0; i < n; ++i) {
      // The exchange needs a variable it can also write to, and GetOrdre returns a copy, hence the
      // local.
      std::int32_t v = GetOrdre(i);
      sac.EchangerEntier(programmeCleOrdre(cle, i), v, sens);
    }
    return;
  }
  TypeValeurProp noeud;
  // A missing key is no error: the order in place stays.
  if (sens != seLire || !sac.Trouver(cle, noeud)) return;
  TProprietes::VerifierGenre(noeud, tvProprietes);
  if (noeud.Proprietes() == nullptr || noeud.Proprietes()->Nombre() != n) return;
  // Values are gathered in lus and copied to the order only after the last one has passed, so a
  // failure halfway changes nothing. vus catches duplicates: for n = 3, the values 0, 2, 2 are
  // refused at the third.
  std::vector<std::int32_t> lus(static_cast<std::size_t>(n), -1);
  std::vector<bool> vus(static_cast<std::size_t>(n), false);
  for (int i = 0; i < n; ++i) {
    const std::string c = programmeCleOrdre(cle, i);
    if (!sac.Existe(c)) return;
    // Starts out of range, so a read that leaves it untouched is refused below.
    std::int32_t v = -1;
    sac.EchangerEntier(c, v, sens);
    // Outside bytes: only a permutation of the positions is taken.
    if (v < 0 || v >= n || vus[static_cast<std::size_t>(v)]) return;
    vus[static_cast<std::size_t>(v)] = true;
    lus[static_cast<std::size_t>(i)] = v;
  }
  for (int i = 0; i < n; ++i) SetOrdre(i, lus[static_cast<std::size_t>(i)]);
}

// ---- Course rendering

void TRenduCoursZOK::SetElementRenduMatiere(std::uint8_t element, bool present) {
  programmeElement(RenduMatiere, element, present);
}
void TRenduCoursZOK::SetElementRenduProf(std::uint8_t element, bool present) {
  programmeElement(RenduProf, element, present);
}
void TRenduCoursZOK::SetElementRenduClasseGroupePartie(std::uint8_t element, bool present) {
  programmeElement(RenduClasseGroupePartie, element, present);
}

// Three elements have a nested bag holding a flag and a set; the others store their flag directly
// under their own name.
void TRenduCoursZOK::Echanger(TProprietes& sac, TSensEchange sens) {
  // The references point at the members, so reading through this table fills the renderer itself.
  struct TNoeudRendu {
    std::string_view Noeud, Actif, Rendu;
    TElementRenduCours& Element;
    std::uint8_t& Ensemble;
    // Mask of the bits in use: 0x1F covers teacher elements 0 to 4, 0x03 the two elements of the
    // other sets. A new element needs its bit here, or sets holding it are refused on reading.
    std::uint8_t Connus;
  };
  const TNoeudRendu noeuds[] = {
      {"Matiere", "Matiere.Actif", "Matiere.Rendu", Matiere, RenduMatiere, 0x03},
      {"Professeur", "Professeur.Actif", "Professeur.Rendu", Professeur, RenduProf, 0x1F},
      {"ClasseGroupePartie", "ClasseGroupePartie.Actif", "ClasseGroupePartie.Rendu", ClasseGroupePartie,
       RenduClasseGroupePartie, 0x03},
  };
  for (const TNoeudRendu& n : noeuds) {
    EchangerNoeudOptions(sac, n.Noeud, sens);
    sac.EchangerBooleen(n.Actif, n.Element.Actif, sens);
    EchangerEnsembleConnu<std::uint8_t>(sac, n.Rendu, n.Ensemble, n.Connus, sens);
  }
  // DateClotureNotation has a shown flag here but no place among the nine positions of the content
  // order.
  const std::pair<std::string_view, TElementRenduCours*> simples[] = {
      {"Salle", &Salle},
      {"AutresClassesGroupes", &AutresClassesGroupes},
      {"Site", &Site},
      {"Alternance", &Alternance},
      {"Ponderation", &Ponderation},
      {"LibelleCours", &LibelleCours},
      {"DateClotureNotation", &DateClotureNotation},
  };
  for (const auto& [cle, element] : simples) sac.EchangerBooleen(cle, element->Actif, sens);
  OrdreContenu.Echanger(sac, "OrdreContenu", sens);
}

// ---- Options

TReglagesGrilleEcole ReglagesGrilleEcole(TContexteApplication& contexte) {
  TReglagesGrilleEcole r;
  if (contexte.BaseCourante() == nullptr) return r;
  const TGrilleSemaine g = GrilleCourante(contexte);
  r.PasParJour = g.PasParJour;
  r.PasParSequence = static_cast<std::int32_t>(g.PasParHeure);
  r.DebutDemiPension = g.FinMatin;
  r.DebutApresMidi = g.DebutApresMidi;
  // Without an information record VersionConnue stays false, and Echanger then leaves the course
  // filter as read.
  if (const TypeInfosBase* infos = InfosBases(contexte, -1)) r.VersionConnue = VersionFichierBase(*infos, r.VersionBase);
  return r;
}

// Rendu() casts without a check; that holds because the renderer is created here as a
// TRenduCoursZOK, so one put in its place must be of that class too.
TOptionsImprimableGrilleZOK::TOptionsImprimableGrilleZOK(const TReglagesGrilleEcole& reglages)
    : TOptionsImprimableGrille(CreerPossede<TRenduCoursZOK>()),
      versionConnue_(reglages.VersionConnue),
      version_(reglages.VersionBase) {
  TRenduGrille& r = *RenduGrille;
  r.HeureDebut = 0;
  // HeureFin is the last step shown, counted from 0: 20 steps give 0 to 19. The test keeps 0 steps
  // from wrapping round to a huge unsigned number.
  r.HeureFin = reglages.PasParJour > 0 ? reglages.PasParJour - 1 : 0;
  r.JoursUtiles = {0, 1, 2, 3, 4, 5, 6};
  r.PasParJour = reglages.PasParJour;
  r.PasParSequence = reglages.PasParSequence;
  r.DebutDemiPension = reglages.DebutDemiPension;
  r.DebutApresMidi = reglages.DebutApresMidi;
  r.SequencesDepuisApresMidi = reglages.SequencesDepuisApresMidi;
  r.SecondeBande = false;
}

void TOptionsImprimableGrilleZOK::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimableGrille::Echanger(sac, sens);
  Rendu().Echanger(sac, sens);
  sac.EchangerChaine("CommentaireTitre", CommentaireTitre, sens);
  // Noted before the exchange, so that defaults are not converted when the key is missing. An
  // older 0x02 (the class flag alone) becomes 0x06, with the bit for the parts added.
  const bool filtreLu = sens == seLire && sac.Existe("FiltreCours");
  EchangerEnsembleConnu<std::uint8_t>(sac, "FiltreCours", FiltreCours, FiltreCoursConnu, sens);
  // Options saved before 13.0.1.3 had one flag for the class and its parts.
  if (filtreLu && versionConnue_ && TVersionLogiciel::InferieureA(version_, 13, 0, 1, 3, 4) &&
      (FiltreCours & BitImp(impAvecClassePourClasse)) != 0)
    FiltreCours = static_cast<std::uint8_t>(FiltreCours | BitImp(impAvecPartiePourClasse));
  EchangerCodeBorne(sac, "CouleurCours", CouleurCours, impCouleurSans, impCouleurTexteSite, sens);
  sac.EchangerBooleen("LegendePriorite", LegendePriorite, sens);
  EchangerEntierBorne(sac, "NbTranchesParGrille", NbTranchesParGrille, 1, 999, sens);
  sac.EchangerBooleen("OptimiserNbLignesParPage", OptimiserNbLignesParPage, sens);
}

}  // namespace brevanor
