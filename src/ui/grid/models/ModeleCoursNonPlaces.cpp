#include "ui/grid/models/ModeleCoursNonPlaces.h"

#include <algorithm>

#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/SourceCours.h"
#include "engine/models/ModeleCalculPlacement.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/PiloteCalcul.h"
#include "engine/search/EnvironnementCalcul.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "ui/resources/courses/models/ColonnesCours.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"

namespace brevanor {

namespace {

constexpr TLibelleModele coursNonPlacesLibelles[] = {
    {"Fenetre", "FicCrsNPCoursNonPlaces"},
    {"BtnFermer", "FicCrsNPBtnFermer"},
    {"BtnArreter", "FicCrsNPBtnArreter"},
    {"BtnCalculer", "FicCrsNPBtnCalculer"},
    {"BtnManuel", "FicCrsNPBtnManuel"},
};

// The columns of the list, in their order.
struct TDefinitionColonneCrsNP {
  char Identifiant;
  int Largeur;
  const char* Aide;   // hint key
  const char* Titre;  // header key of the four first columns; the resource columns take their hint's
};
constexpr TDefinitionColonneCrsNP coursNonPlacesColonnes[] = {
    {'1', 45, "FicListeCoursHintDuree", "FicCrsNPDuree"},
    {'2', 60, "FicListeCoursHintPeriodes", "FicCrsNPP"},
    {'3', 20, "FicListeCoursHintFrequence", "FicCrsNPF"},
    {'4', 23, "FicListeCoursHintNbPlacesPossibles", "FicCrsNPPL"},
    {'5', 101, "FicListeCoursHintProfDuCours", nullptr},
    {'6', 101, "FicListeCoursHintMatiere", nullptr},
    {'7', 101, "FicListeCoursHintClassesParties", nullptr},
    {'8', 101, "FicListeCoursHintSalle", nullptr},
};
constexpr std::uint8_t crsNPOptionsDriver = OPA_FinSurExtraction;
constexpr int crsNPResultatOK = 1, crsNPResultatAnnuler = 2;

bool crsNPColonneFixe(const TColonneCoursNonPlaces& c) { return !c.Identifiant.empty() && c.Identifiant[0] <= '4'; }

}  // namespace

std::vector<std::uint32_t> CoursNonPlacesDeRessource(TContexteApplication& contexte, std::int32_t numeroBase,
                                                     ISourceCours& source, std::uint8_t genre,
                                                     std::uint32_t ressource, bool classesAvecParties) {
  std::vector<std::uint32_t> liste;
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr || ressource == 0) return liste;
  const std::uint32_t periode = DomaineAffiche(contexte, numeroBase).PeriodeCourante;
  std::uint8_t liens = LiensClasse | LiensGroupes | LiensGroupeDeSalles;
  if (!(genre == GenreMoteurClasse && classesAvecParties)) liens |= LiensMembres;
  (void)ParcourirRessourcesLiees(source, genre, ressource, liens, [&](const TRessourceLiee& r) {
    const TypeDomaineHebdomadaire semaines = DomaineAfficheDeRessource(contexte, numeroBase, r.Genre, r.Numero);
    for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
             base, r.Genre, r.Numero, {SC_EnseignementNormal}, semaines, 0)) {
      if (TCours::GetParente(base, v.Cours) == PC_CoursFils) continue;
      const std::uint8_t etat = TCours::GetEtat(base, v.Cours);
      if (etat != EC_EnEchec && etat != EC_NonPlace) continue;
      if (TCours::HorsPeriode(base, v.Cours, periode)) continue;
      liste.push_back(v.Cours);
    }
    return false;
  });
  std::sort(liste.begin(), liste.end());
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
  return liste;
}

TNetBase* TCoursNonPlacesSurBase::Base() { return Contexte.BaseExistante(Numero); }

std::vector<std::uint32_t> TCoursNonPlacesSurBase::CoursNonPlaces(std::uint8_t genre, std::uint32_t ressource,
                                                                  bool classesAvecParties) {
  if (Source == nullptr) return {};
  return CoursNonPlacesDeRessource(Contexte, Numero, *Source, genre, ressource, classesAvecParties);
}

std::string TCoursNonPlacesSurBase::LibelleRessource(std::uint8_t genre, std::uint32_t ressource) {
  TNetBase* base = Base();
  if (base == nullptr) return {};
  return TLibellesRessources(base).LibelleRessource(genre, ressource, 6, 0);
}

std::uint8_t TCoursNonPlacesSurBase::EtatCours(std::uint32_t cours) { return TCours::GetEtat(Base(), cours); }

bool TCoursNonPlacesSurBase::CoursSansPlace(std::uint32_t cours) {
  TNetBase* base = Base();
  if (base == nullptr) return false;
  const TGrilleSemaine g = GrilleDeBase(base);
  return CoursNonPlaceDansGrille(TCours::GetPlace(base, cours), g.NombreJours * g.PasParJour);
}

std::vector<std::uint32_t> TCoursNonPlacesSurBase::CoursExtraits() {
  std::vector<std::uint32_t> extraits;
  ParcourirCoursIndex0(Base(), [&](std::uint32_t cours, const TypeCours& c) {
    if (c.EstExtrait != 0 && c.Parente != PC_CoursFils) extraits.push_back(cours);
  });
  std::sort(extraits.begin(), extraits.end());
  return extraits;
}

void TCoursNonPlacesSurBase::MarquerExtraction(std::uint32_t cours, bool extrait) {
  if (TNetBase* base = Base()) MarquerExtractionCours(base, cours, extrait, FilsAffiches);
}

bool TCoursNonPlacesSurBase::AvecCalendriers() { return TCalendrier::Nombre(Base()) > 0; }

std::uint32_t TCoursNonPlacesSurBase::NombreCoursHorsFils() { return TCours::NombreCoursHorsFils(Base()); }

int HauteurListeCoursNonPlaces(std::size_t lignes) {
  const std::size_t n = std::clamp<std::size_t>(lignes, 4, 10);
  return static_cast<int>(n + 1) * HauteurLigneCoursNonPlaces + 10;
}

std::vector<int> LargeursColonnesCoursNonPlaces(const std::vector<TColonneCoursNonPlaces>& colonnes, int largeurClient,
                                                int largeurAscenseur) {
  std::vector<int> largeurs;
  int fixes = 0, ressources = 0;
  for (const TColonneCoursNonPlaces& c : colonnes) {
    if (crsNPColonneFixe(c))
      fixes += c.Largeur;
    else
      ++ressources;
  }
  int reste = std::max(0, largeurClient - largeurAscenseur - fixes);
  const int part = ressources > 0 ? reste / ressources : 0;
  int vues = 0;
  for (const TColonneCoursNonPlaces& c : colonnes) {
    if (crsNPColonneFixe(c)) {
      largeurs.push_back(c.Largeur);
      continue;
    }
    ++vues;
    const int l = vues == ressources ? reste : part;
    largeurs.push_back(l);
    reste -= l;
  }
  return largeurs;
}

TModeleCoursNonPlaces::TModeleCoursNonPlaces(TContexteApplication& contexte, IApplicationCoursNonPlaces& application,
                                             ILanceurCalcul& lanceur, ISourceColonnesCours* textes)
    : TProgressionOutilPlacement(contexte), Application(application), Lanceur(lanceur), Textes(textes) {}

void TModeleCoursNonPlaces::Creer() {
  Libelles = TraduireLibelles(coursNonPlacesLibelles);
  Titre = Libelles["Fenetre"];
  FaireColonnes();
}

bool TModeleCoursNonPlaces::ColonneAffichee(char identifiant) {
  if (identifiant == '2') return Application.AvecCalendriers();
  const char* onglet = identifiant == '5' ? "PROF" : identifiant == '7' ? "CLA" : identifiant == '8' ? "SALLE" : nullptr;
  if (onglet == nullptr || !Application.GrilleZoomOuverte()) return true;
  return !Application.EstOngletCourant("ZOK", onglet) && !Application.EstOngletCourant("ZOKANNUEL", onglet);
}

void TModeleCoursNonPlaces::FaireColonnes() {
  Colonnes.clear();
  for (const TDefinitionColonneCrsNP& d : coursNonPlacesColonnes) {
    if (!ColonneAffichee(d.Identifiant)) continue;
    TColonneCoursNonPlaces c;
    c.Identifiant = std::string(1, d.Identifiant);
    c.Largeur = d.Largeur;
    c.Aide = TexteModele(d.Aide);
    c.Titre = TexteModele(d.Titre != nullptr ? d.Titre : d.Aide);
    c.Gras = d.Titre != nullptr;
    Colonnes.push_back(std::move(c));
  }
}

void TModeleCoursNonPlaces::FaireLignes() {
  Lignes.clear();
  for (const std::uint32_t cours : CoursNonPlaces) {
    TLigneCoursNonPlaces l;
    l.Cours = cours;
    l.Couleur = CouleurEtatCours(Application.EtatCours(cours));
    for (const TColonneCoursNonPlaces& c : Colonnes) {
      std::string t;
      if (Textes != nullptr) switch (c.Identifiant[0]) {
          case '1': t = Textes->TexteDuree(cours); break;
          case '3': t = Textes->Frequence(cours).Texte; break;
          case '4': t = std::to_string(Textes->NombrePlacesPossibles(cours)); break;
          case '5': t = Textes->TexteProfesseurs(cours); break;
          case '6': t = Textes->TexteMatiere(cours); break;
          case '7': t = Textes->TexteClasses(cours); break;
          case '8': t = Textes->TexteSalles(cours); break;
          default: break;  // the periods cell is drawn as a bar
        }
      l.Textes.push_back(std::move(t));
    }
    Lignes.push_back(std::move(l));
  }
}

void TModeleCoursNonPlaces::DefinirRessource(std::uint8_t genre, std::uint32_t ressource) {
  Genre = genre;
  Ressource = ressource;
  Titre = TexteModele("FicCrsNPCoursNonPlaces") + " " +
          (ressource != 0 ? Application.LibelleRessource(genre, ressource) : std::string("??"));
  Remplir();
}

void TModeleCoursNonPlaces::Remplir() {
  // The displays refreshed below may ask the panel's refresh back: it is being filled.
  if (EnRemplissage) return;
  const TGardeValeur<bool> remplissage(EnRemplissage, true);
  if (Modale) Application.MasquerFicheCours();
  CoursNonPlaces.clear();
  if (Ressource != 0) CoursNonPlaces = Application.CoursNonPlaces(Genre, Ressource);
  if (Integree && SurRemplissage) SurRemplissage();
  if (Modale) TitreMultiSelectionVisible = false;
  if (TitreMultiSelectionVisible && Ressource != 0)
    TexteTitreMultiSelection = Application.LibelleRessource(Genre, Ressource);
  ResultatModal = 0;
  if (Ressource == 0) Titre = TexteModele("FicCrsNPCoursNonPlaces") + " ??";
  FaireColonnes();
  FaireLignes();
  LignesSelectionnees.clear();
  if (Integree) {
    const std::uint32_t premier = Application.PremierCoursFiche();
    const auto it = std::find(CoursNonPlaces.begin(), CoursNonPlaces.end(), premier);
    if (premier != 0 && it != CoursNonPlaces.end())
      LignesSelectionnees.push_back(static_cast<int>(it - CoursNonPlaces.begin()));
    else
      Application.ActualiserAffichages();
  }
  BoutonManuelActif = BoutonArreterActif = false;
  BoutonFermerActif = true;
  BoutonCalculerActif = std::any_of(CoursNonPlaces.begin(), CoursNonPlaces.end(), [this](std::uint32_t c) {
    const std::uint8_t etat = Application.EtatCours(c);
    return etat == EC_EnEchec || etat == EC_NonPlace;
  });
  Jauge = 0;
}

void TModeleCoursNonPlaces::Integrer() {
  Integree = true;
  Modale = false;
  BoutonFermerVisible = BoutonManuelVisible = false;
}

void TModeleCoursNonPlaces::Liberer() {
  if (!Integree) return;
  Integree = false;
}

void TModeleCoursNonPlaces::Actualiser() {
  if (EnRemplissage) return;
  FaireColonnes();
  if (Integree) {
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    if (Application.RessourceSelectionneeListe(genre, ressource))
      DefinirRessource(genre, ressource);
    else
      DefinirRessource(Genre, 0);
    return;
  }
  FaireLignes();
}

void TModeleCoursNonPlaces::AfficherTitreMultiSelection(bool afficher) {
  TitreMultiSelectionVisible = afficher;
  if (afficher && Ressource != 0) TexteTitreMultiSelection = Application.LibelleRessource(Genre, Ressource);
}

void TModeleCoursNonPlaces::CliquerToutPlacer() {
  if (EnCalcul || !BoutonCalculerActif) return;
  ResultatModal = crsNPResultatOK;
  bool supprimer = false;
  if (!AccepterSuppressionSubstituts(Contexte, Application, "FicCrsNPConfirmSuppressionAmenagements", supprimer)) {
    ResultatModal = 0;
    return;
  }
  if (!Application.DemandeExclusivite({})) {
    ResultatModal = 0;
    return;
  }
  const std::vector<std::uint32_t> listes = CoursNonPlaces;
  {
    // The automatic tasks and the publication are suspended for the run.
    TGardeTachesCalcul taches(Application, true);
    if (supprimer) Application.SupprimerSubstituts();
    BoutonCalculerActif = BoutonFermerActif = false;
    BoutonArreterActif = true;
    ArretDemande = false;
    EnCalcul = true;
    // The listed courses are the run's extraction; the marks of before come back on every way
    // out (the listed courses keep theirs).
    CoursMarques = Application.CoursExtraits();
    TALaSortie restaurer([this] {
      for (const std::uint32_t c : CoursMarques) Application.MarquerExtraction(c, true);
      EnCalcul = false;
      BoutonArreterActif = false;
      BoutonFermerActif = true;
    });
    for (const std::uint32_t c : CoursMarques)
      if (!std::binary_search(listes.begin(), listes.end(), c)) Application.MarquerExtraction(c, false);
    for (const std::uint32_t c : listes)
      if (!std::binary_search(CoursMarques.begin(), CoursMarques.end(), c)) Application.MarquerExtraction(c, true);
    std::uint8_t options = crsNPOptionsDriver;
    if (Application.ArretPremierEchec()) options |= OPA_ArretPremierEchec;
    Lanceur.LancerPlacementAutomatique(this, options);
    Application.TrierListeCoursApresCalcul();
    Application.SignalerModification();
  }
  const bool restent =
      std::any_of(listes.begin(), listes.end(), [this](std::uint32_t c) { return Application.CoursSansPlace(c); });
  if (Application.MontrerCoursPlaces(listes, restent, Integree)) Remplir();
  Application.ActualiserAffichages();
  if (!Integree && !Modale) FaireLignes();
  if (Modale && ResultatModal == crsNPResultatOK) Fermee = true;
}

void TModeleCoursNonPlaces::CliquerArreter() {
  ArretDemande = true;
  BoutonArreterActif = false;
}

void TModeleCoursNonPlaces::CliquerFermer() {
  if (EnCalcul) return;
  Application.RestaurerSelectionListeCours();
  ResultatModal = crsNPResultatAnnuler;
  Fermee = true;
}

void TModeleCoursNonPlaces::CliquerManuel() {
  const std::uint32_t cours =
      !LignesSelectionnees.empty() && LignesSelectionnees.front() >= 0 &&
              static_cast<std::size_t>(LignesSelectionnees.front()) < CoursNonPlaces.size()
          ? CoursNonPlaces[static_cast<std::size_t>(LignesSelectionnees.front())]
          : 0;
  Application.PlacementManuel(cours);
  if (cours != 0 && Modale) {
    ResultatModal = crsNPResultatAnnuler;
    Fermee = true;
  }
}

void TModeleCoursNonPlaces::SelectionnerLignes(const std::vector<int>& lignes) {
  LignesSelectionnees.clear();
  for (const int l : lignes)
    if (l >= 0 && static_cast<std::size_t>(l) < CoursNonPlaces.size()) LignesSelectionnees.push_back(l);
  if (Integree && !LignesSelectionnees.empty()) CliquerManuel();
  BoutonManuelActif = !EnCalcul && LignesSelectionnees.size() == 1;
}

void TModeleCoursNonPlaces::DeposerLigne(bool surGrilleZoom) {
  if (surGrilleZoom && !EnCalcul) CliquerManuel();
}

void TModeleCoursNonPlaces::SuivreAvancement() {
  const TComptesEtats comptes = Lanceur.CompterEtatsCours();
  if (comptes.Total == 0) {
    Jauge = 100;
    return;
  }
  const std::uint32_t horsFils = Application.NombreCoursHorsFils();
  const std::uint32_t places = comptes.Total - std::min(comptes.Total, comptes.Tous[EC_NonPlace]);
  Jauge = horsFils == 0 ? 100 : static_cast<std::int32_t>(std::min<std::uint64_t>(100, places * 100ULL / horsFils));
}

BV_DEFINIR_CLASSE(TModeleCoursNonPlaces, TProgressionOutilPlacement, IProgressionPlacement, ISuiviCalculPlacement,
                  IInterruptible)

}  // namespace brevanor
