/*
 * Drives the print dialog for the occupation grids of teachers, classes, groups or rooms, apart
 * from its window. The constructor counts the resources and builds the printable, Montrer sets
 * defaults, reads the saved values and then forces the fixed ones, and Fermer writes everything
 * back. The title content and the page break, repeat and maximise choices live in working copies,
 * since a run changes those options. Lancer goes through Executer, whose guard sets the run's
 * values and restores the user's from the copies.
 */
#include "print/timetables/models/ImpressionIndisponibilite.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionRapport.h"
#include "print/timetables/models/CadreContenuGrille.h"
#include "print/timetables/models/CadreDispositionGrille.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_OccupationsProf{"FicImpressionIndisponibilite_RS_OccupationsProf",
                                                "Occupations des professeurs"};
constexpr TChaineDeRessource RS_OccupationsGroupe{"FicImpressionIndisponibilite_RS_OccupationsGroupe",
                                                  "Occupations des groupes"};
constexpr TChaineDeRessource RS_OccupationsClasse{"FicImpressionIndisponibilite_RS_OccupationsClasse",
                                                  "Occupations des classes/parties"};
constexpr TChaineDeRessource RS_OccupationsSalle{"FicImpressionIndisponibilite_RS_OccupationsSalle",
                                                 "Occupations des salles"};

// Blank text gives an empty string. Otherwise the length runs from the first to the last character
// kept: in "  a b " these are at 2 and 4, so 3 characters are taken and the inner space stays.
std::string indispoRogner(const std::string& s) {
  const auto debut = s.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(" \t\r\n") - debut + 1);
}

// Sets or clears one flag and leaves the others. The casts are needed because the bit operators
// widen a byte to int.
void indispoBit(std::uint8_t& ensemble, std::uint8_t bit, bool v) {
  if (v) ensemble = static_cast<std::uint8_t>(ensemble | BitImp(bit));
  else ensemble = static_cast<std::uint8_t>(ensemble & ~BitImp(bit));
}

// Any display kind not listed is printed as teachers, which matches the default case of
// GenreFicheIndisponibilite.
std::uint8_t indispoGenreImp(std::uint8_t genre) {
  switch (genre) {
    case TModeleImpressionIndisponibilite::AffichageClasses: return ClasseImp;
    case TModeleImpressionIndisponibilite::AffichageGroupes: return GroupeImp;
    case TModeleImpressionIndisponibilite::AffichageSalles: return SalleImp;
    default: return ProfesseurImp;
  }
}

}  // namespace

// The position in this table is the button number used by ChoisirDisposition, BoutonEnfonce and
// ImageBouton, so reordering the rows renumbers the buttons. Number 6, for example, is 2 by 3.
const std::array<TBoutonDispositionIndisponibilite, NombreBoutonsDispositionIndisponibilite>
    BoutonsDispositionIndisponibilite{{
        {"ImageGrille1X1", 1, 1, "Impportrait1ZOK", "ImpPaysage1ZOK"},
        {"ImageGrille1X2", 1, 2, "Impportrait2ZOKHorizontal", "ImpPaysage2ZOKHorizontal"},
        {"ImageGrille2X1", 2, 1, "Impportrait2ZOKVertical", "ImpPaysage2ZOKVertical"},
        {"ImageGrille1X3", 1, 3, "Impportrait3ZOKHorizontal", "ImpPaysage3ZOKHorizontal"},
        {"ImageGrille3X1", 3, 1, "Impportrait3ZOKVertical", "ImpPaysage3ZOKVertical"},
        {"ImageGrille2X2", 2, 2, "Impportrait4ZOK", "ImpPaysage4ZOK"},
        {"ImageGrille2X3", 2, 3, "Impportrait6ZOKHorizontal", "ImpPaysage6ZOKHorizontal"},
        {"ImageGrille3X2", 3, 2, "Impportrait6ZOKVertical", "ImpPaysage6ZOKVertical"},
    }};

// Each case sets just what differs for its kind; the other fields keep the defaults of the
// structure.
TGenreFicheIndisponibilite GenreFicheIndisponibilite(std::uint8_t genreImp) {
  TGenreFicheIndisponibilite d;
  switch (genreImp) {
    case GroupeImp:
      d.CleTitre = "FicImpressionIndisponibiliteTitreFenetreGroupes";
      d.LibelleOccupation = TexteRessource(RS_OccupationsGroupe);
      break;
    case ClasseImp:
      d.CleTitre = "FicImpressionIndisponibiliteTitreFenetreClasses";
      d.LibelleOccupation = TexteRessource(RS_OccupationsClasse);
      d.ProfesseursLibres = true;
      break;
    case SalleImp:
      d.CleTitre = "FicImpressionIndisponibiliteTitreFenetreSalles";
      d.Capacite = true;
      d.GauchePeriode = 80;
      d.LibelleOccupation = TexteRessource(RS_OccupationsSalle);
      break;
    default:
      d.CleTitre = "FicImpressionIndisponibiliteTitreFenetreProfesseurs";
      d.Civilite = d.Prenom = true;
      d.GauchePeriode = 150;
      d.LibelleOccupation = TexteRessource(RS_OccupationsProf);
      break;
  }
  return d;
}

// Description is built from GenreImp, so GenreImp must stay declared before it in the class:
// members are initialised in declaration order, not in the order written here.
TModeleImpressionIndisponibilite::TModeleImpressionIndisponibilite(TNetBase* base, TRapport& rapport,
                                                                   TListeCibleRapport& cibles, std::uint8_t genre,
                                                                   bool avecSousRessources,
                                                                   ISourcesRessourcesImp* sources,
                                                                   const TReglagesGrilleEcole& reglages)
    : Rapport(rapport),
      Cibles(cibles),
      Genre(genre),
      GenreImp(indispoGenreImp(genre)),
      AvecSousRessources(avecSousRessources),
      Description(GenreFicheIndisponibilite(GenreImp)),
      base_(base) {
  if (sources != nullptr) TListeRessourcesImp::CompterRessources(*sources, Genre, avecSousRessources, Nombres);
  // The choice of all resources: every room kind for rooms, the first count otherwise.
  const NombresRessources& tous = Nombres[2];
  // For rooms the total is tested, so rooms of any counted kind are enough to print. An empty
  // choice stores the refusal text and construction still goes on.
  if (GenreImp == SalleImp ? TotalRessources(tous) == 0 : tous.Nombre1 == 0)
    refus_ = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  imprimable_ = Creer<TImprimableIndisponibilite>(rapport, CreerPossede<TRessourcesGrillesIndisponibilite>(base, GenreImp),
                                                  reglages);
  // Without a base there is one period, so the period choices stay hidden.
  nombrePeriodes_ = base != nullptr ? TPeriode::Nombre(base) : 1;
}

// The order matters: defaults first, then the saved values over them, then the values this dialog
// imposes, and last the working copies. Forcing a value before the read would let an old bag bring
// it back.
void TModeleImpressionIndisponibilite::Montrer(TProprietes* sac, std::uint32_t periodeAffichage) {
  TOptionsImprimableIndisponibilites& o = Options();
  o.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  o.Periode = periodeAffichage;
  o.NombreGrilleXOption = o.NombreGrilleYOption = 1;
  Rapport.Options().TitreRapport = "Occupations";
  Etat.Cible = CibleGrilleImprimante;
  // A null bag counts as a first opening, so the default marks below are applied.
  const bool stockees = sac != nullptr && LireFicheGrille(*sac, Rapport, Imprimable(), Cibles, Etat, true);
  if (!stockees)
    o.RenduGrille->Disponibilites = GenreImp == SalleImp ? MarqueMoins | MarqueOccupationGrille : MarqueMoins;
  // The course filter: the class and its parts for classes and groups, never the parts of a part
  // nor the groups' components.
  indispoBit(o.FiltreCours, impAvecPartiePourPartie, false);
  indispoBit(o.FiltreCours, impAvecComposantePourGroupe, false);
  if (GenreImp == GroupeImp || GenreImp == ClasseImp) {
    indispoBit(o.FiltreCours, impAvecClassePourClasse, true);
    indispoBit(o.FiltreCours, impAvecPartiePourClasse, true);
    indispoBit(o.FiltreCours, impAvecClassePourPartie, true);
  }
  // Set after the read, so a stored value for footnotes, empty grids or useful hours and bands has
  // no effect here.
  o.GestionRenvois = 0;
  o.IgnorerGrillesVides = false;
  o.RenduGrille->SeulementHorairesUtiles = o.RenduGrille->SeulementTranchesUtiles = false;
  // With a single period there is nothing to choose, so a stored choice of grid or a period name
  // in the title is dropped.
  if (nombrePeriodes_ <= 1) {
    o.GrilleAImprimer = 0;
    indispoBit(o.ContenuTitre, impTitreNomPeriode, false);
  }
  // Taken last, so that the copies hold the final options. From here on the copies, not the
  // options, carry the user's choice.
  ContenuTitre = o.ContenuTitre;
  SautPage = o.AutoriserSautPageAnticipe;
  Repeter = o.AutoriserRepetitionGrilles;
  Maximiser = o.OptimiserNbGrillesParPage;
}

void TModeleImpressionIndisponibilite::CocherComplementTitre(std::uint8_t bit, bool v) {
  indispoBit(Options().ComplementTitre, bit, v);
}

// Changes the working copy, unlike CocherComplementTitre which writes to the options: the guard
// and RemettreChoix both overwrite the option from this copy.
void TModeleImpressionIndisponibilite::CocherContenuTitre(std::uint8_t bit, bool v) { indispoBit(ContenuTitre, bit, v); }

void TModeleImpressionIndisponibilite::SaisirCommentaire(const std::string& texte) { Options().CommentaireTitre = texte; }

void TModeleImpressionIndisponibilite::SaisirPiedGrille(const std::string& texte) {
  Options().PiedGrilles = indispoRogner(texte);
}

void TModeleImpressionIndisponibilite::CocherProfesseursLibres(bool v) { Options().AvecProfesseursLibres = v; }

// Anything other than 1 is taken as 0.
void TModeleImpressionIndisponibilite::ChoisirGrilleAImprimer(std::int32_t g) { Options().GrilleAImprimer = g == 1 ? 1 : 0; }

void TModeleImpressionIndisponibilite::ChoisirDisposition(std::size_t bouton) {
  if (bouton >= BoutonsDispositionIndisponibilite.size()) return;
  Options().NombreGrilleXOption = BoutonsDispositionIndisponibilite[bouton].X;
  Options().NombreGrilleYOption = BoutonsDispositionIndisponibilite[bouton].Y;
}

// Gives -1 when no button matches, as for a stored 4 by 1, and then no button is shown pressed.
std::int32_t TModeleImpressionIndisponibilite::BoutonEnfonce() const {
  const TOptionsImprimableIndisponibilites& o = Options();
  for (std::size_t i = 0; i < BoutonsDispositionIndisponibilite.size(); ++i)
    if (BoutonsDispositionIndisponibilite[i].X == o.NombreGrilleXOption &&
        BoutonsDispositionIndisponibilite[i].Y == o.NombreGrilleYOption)
      return static_cast<std::int32_t>(i);
  return -1;
}

std::string TModeleImpressionIndisponibilite::ImageBouton(std::size_t bouton) const {
  if (bouton >= BoutonsDispositionIndisponibilite.size()) return {};
  const TBoutonDispositionIndisponibilite& b = BoutonsDispositionIndisponibilite[bouton];
  return Rapport.Options().Orientation == 0 ? b.ImagePortrait : b.ImagePaysage;
}

std::int32_t TModeleImpressionIndisponibilite::NombreParPage() const {
  const TOptionsImprimableIndisponibilites& o = Options();
  // A zero or negative count is taken as 1, so the product is at least 1: 0 by 3 gives 3.
  return std::max(o.NombreGrilleXOption, 1) * std::max(o.NombreGrilleYOption, 1);
}

TEtatsFicheIndisponibilite TModeleImpressionIndisponibilite::Etats() const {
  TEtatsFicheIndisponibilite e;
  e.PeriodesVisibles = nombrePeriodes_ >= 2;
  const std::int32_t n = NombreParPage();
  e.RepeterActif = n > 1;
  // Early page break and maximising need several grids on the page and no repetition. At 2 by 2
  // with repetition ticked, the repeat box stays active and these two are disabled.
  e.MaximiserActif = e.SautPageActif = n >= 2 && !Repeter;
  return e;
}

TApercuFicheIndisponibilite TModeleImpressionIndisponibilite::ValeursApercu() const {
  const TOptionsImprimableIndisponibilites& o = Options();
  TApercuFicheIndisponibilite a;
  PageApercuFicheGrille(Rapport, a.Paysage, a.LargeurPage, a.HauteurPage);
  // The open days from the first day printed to the last.
  const std::vector<std::uint32_t>& jours = o.RenduGrille->JoursUtiles;
  if (!jours.empty() && base_ != nullptr) {
    const TGrilleSemaine g = GrilleDeBase(base_);
    // The days may be in any order, so the smallest and largest are looked up; the list was tested
    // as not empty, so both can be read. Days {4, 0, 2} give the open days from 0 to 4, including
    // 1 and 3 if they are open.
    const auto [premier, dernier] = std::minmax_element(jours.begin(), jours.end());
    for (std::uint32_t j = *premier; j <= *dernier && j < 7; ++j)
      if (g.JoursOuvres[j]) a.Jours.push_back(TJoursOuvres::NomJourSelonPremierJour(g.PremierJourSemaine, j, false));
  }
  a.X = std::max(o.NombreGrilleXOption, 1);
  a.Y = std::max(o.NombreGrilleYOption, 1);
  return a;
}

// Writes the user's choices back into the options from the working copies. The guard's destructor
// and Fermer both rely on it, so a new option changed by a run needs its copy restored here.
void TModeleImpressionIndisponibilite::RemettreChoix() {
  TOptionsImprimableIndisponibilites& o = Options();
  o.AutoriserRepetitionGrilles = Repeter;
  o.AutoriserSautPageAnticipe = SautPage;
  o.OptimiserNbGrillesParPage = Maximiser;
  o.NbGrillesMaxParPage = NombreParPage();
  o.ContenuTitre = ContenuTitre;
}

// The copies per sheet are saved in the initialiser list, before the body changes them. The other
// changed options need no saving, as the working copies already hold them.
TModeleImpressionIndisponibilite::TGardeExecution::TGardeExecution(TModeleImpressionIndisponibilite& m,
                                                                   TCadreDispositionGrille* disposition)
    : modele_(m), disposition_(disposition), copiesParFeuille_(m.Rapport.Options().CopiesParFeuille) {
  TOptionsImprimableIndisponibilites& o = m.Options();
  const std::int32_t n = m.NombreParPage();
  TOptionsRapport& r = m.Rapport.Options();
  // Repetition is done by copies per sheet: at 2 by 2 with repetition there are 4 copies and 1
  // grid per page, without it 1 copy and 4 grids. On a page of one grid, repetition comes to 1
  // copy and is then treated as off.
  r.CopiesParFeuille = m.Repeter ? n : 1;
  o.NbGrillesMaxParPage = r.CopiesParFeuille < 2 ? n : 1;
  const bool repetition = m.Repeter && n > 1;
  o.AutoriserRepetitionGrilles = repetition;
  o.AutoriserSautPageAnticipe = m.SautPage && !repetition && o.NbGrillesMaxParPage != 1;
  o.OptimiserNbGrillesParPage = m.Maximiser && !repetition && o.NbGrillesMaxParPage != 1;
  o.ContenuTitre = m.ContenuTitre;
  // Must follow the settings above, because one PDF document per resource turns the early page
  // break on even where they turned it off.
  if (m.Etat.Cible == CibleGrillePDF)
    if (const TCibleRapport* c = m.Cibles.GetCible(CibleGrillePDF)) {
      const auto* pdf = dynamic_cast<const TOptionsCiblePDF*>(c->Options.get());
      if (pdf != nullptr && pdf->UnDocumentParRessource) o.AutoriserSautPageAnticipe = true;
    }
  if (disposition_ != nullptr) disposition_->DecalerSequences(true);
}

// Runs on a normal return and on an exception alike. It undoes the layout's shift, then the copies
// per sheet, then the options kept in working copies.
TModeleImpressionIndisponibilite::TGardeExecution::~TGardeExecution() {
  if (disposition_ != nullptr) disposition_->DecalerSequences(false);
  modele_.Rapport.Options().CopiesParFeuille = copiesParFeuille_;
  modele_.RemettreChoix();
}

bool TModeleImpressionIndisponibilite::Executer(ISourcesRessourcesImp& sources, const std::function<bool()>& run,
                                                TCadreDispositionGrille* disposition) {
  // Built before the resources are listed, so the listing and the run both see the run's values,
  // and a failure in either still restores the user's.
  TGardeExecution garde(*this, disposition);
  TTableRessourcesImp table;
  TListeRessourcesImp::RemplirTable(sources, Genre, Etat.ChoixDonnees, &table);
  Imprimable().SourcesIndisponibilite().SetRessources(table);
  // An empty function counts as not printed, so the dialog stays open.
  return run ? run() : false;
}

bool TModeleImpressionIndisponibilite::Lancer(bool apercu, IServicesRapportListe& services,
                                              ISourcesRessourcesImp& sources, TCadreDispositionGrille* disposition) {
  // Executer is handed over as the preparer, so its guard has already restored the options when
  // LancerRapportGrille handles a failure.
  return LancerRapportGrille(Rapport, Cibles, Etat.Cible, apercu, services, AfficherMessage,
                             [&](const std::function<bool()>& run) { return Executer(sources, run, disposition); });
}

void TModeleImpressionIndisponibilite::Fermer(TProprietes& sac, std::int32_t ongletAffiche) {
  Etat.NumeroOnglet = ongletAffiche;
  // Comes before the writing, so that the bag receives the user's latest ticks from the working
  // copies and not older values left in the options.
  RemettreChoix();
  EcrireFicheGrille(sac, Rapport, Cibles, Etat, true);
}

}  // namespace brevanor
