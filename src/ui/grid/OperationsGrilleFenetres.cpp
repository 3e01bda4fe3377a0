// What the other windows ask of the interactive grid (a course taken out of the selection
// for another, the selection on given weeks, the week and resource the daily windows show,
// what a cell stands for), its creation tool and the evaluated-place card after a resize.
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <vector>

#include "containers/TableauDomaine.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/CreationCoursGrille.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/kit/controls/Hints.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;

// The grid kind of a student's timetable.
constexpr std::uint8_t fenetresGenreGrilleEleve = 6;
// The order in which a course's resources are offered: class, class part, teacher, group, room.
constexpr std::array<std::uint8_t, 5> fenetresOrdreGenres{GenreClasse, GenrePartieDeClasse, GenreProfesseur,
                                                          GenreGroupe, GenreSalle};

// Whether a public holiday falls on the day of the place in the week.
bool fenetresJourFerie(TNetBase* base, std::int32_t semaine, std::uint32_t place) {
  const auto feries = JoursFeries(base);
  const TGrilleSemaine grille = GrilleDeBase(base);
  if (feries.empty() || grille.PasParJour == 0 || semaine < 1) return false;
  const std::uint32_t annuelle = PlaceAnnuelle(grille, place, semaine);
  if (annuelle == PlaceAnnuelleAucune) return false;
  const double jour = grille.DebutAnnee + static_cast<double>(annuelle / grille.PasParJour);
  return std::any_of(feries.begin(), feries.end(),
                     [&](const auto& f) { return f.second.DateDebut <= jour && jour <= f.second.DateFin; });
}

}  // namespace

bool JourFerieDeLaPlace(TNetBase* base, std::int32_t semaine, std::uint32_t place) {
  return base != nullptr && fenetresJourFerie(base, semaine, place);
}

void TGrilleZoom::RetirerCoursEtSelectionner(std::uint32_t cours, std::uint32_t autre) {
  TNetBase* base = Base();
  if (base == nullptr || base->Contexte() == nullptr) return;
  if (FicheCours != nullptr && FicheCours->Cours.Contient(cours)) {
    (void)FicheCours->Cours.Enlever(cours);
    TTableauIndices retire;
    (void)retire.Inserer(cours);
    ActualiserCoursSurGrille(retire);
  }
  std::uint32_t choisi = 0;
  TypeCours article;
  if (TCours::Lire(base, autre, article) && TSubstituts::EstSubstitut(article.StatutCours))
    choisi = autre;
  else
    choisi = TSubstituts::CoursNormal(TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero()), cours);
  if (choisi != 0) DemanderSelection(choisi);
}

bool TGrilleZoom::SelectionnerCoursSurSemaines(std::uint32_t cours, const TDH& semaines) {
  TNetBase* base = Base();
  if (base == nullptr || FicheCours == nullptr || !TCours::Existe(base, cours)) return false;
  TPositionGardee relations(TRelationCoursRessource::Table(base));
  TPositionGardee table(TCours::Table(base));
  if (!CreationEnCours()) ChoisirRessourcePlanning(semaines, cours);
  FicheCours->Vider();
  (void)FicheCours->Cours.Inserer(cours);
  FicheCours->Domaine = semaines;
  TBloc* bloc = BlocDuCoursSurSemaines(cours, semaines);
  if (bloc == nullptr && SurCoursAbsent) {
    SurCoursAbsent(cours);
    ActualiserJournees();
    bloc = BlocDuCoursSurSemaines(cours, semaines);
  }
  SelectionnerCours(bloc, cours, TEtatSouris{});
  ActiverSelection(true);
  return true;
}

void TGrilleZoom::ChoisirRessourceSemaine(const TDH& semaines, std::uint32_t cours) {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = Base();
  if (ctx == nullptr || base == nullptr || !TCours::Existe(base, cours)) return;
  IQuotidienGrilles& quotidien = ctx->GetQuotidien();
  const std::uint8_t genre = GenreGrilleVersGenreRessource(GenreGrille());
  const std::uint32_t ressource = RessourceGrille();
  const auto semainesDeLaRessource = [&](const TDH& d) {
    return TRelationCoursRessource::DomaineRessourceDansCours(base, cours, genre, ressource, d);
  };
  const TDH montrees = Semaines & semaines;
  // The grid's resource stays, the course absent from it on the shown weeks.
  if (!montrees.EstVide() && semainesDeLaRessource(montrees).EstVide()) return;
  const TDH prises = semainesDeLaRessource(semaines);
  const std::int32_t semaine = TMethodesDomaine::PremiereSemaine(prises.EstVide() ? semaines : prises);
  if (semaine < 1) return;
  quotidien.AfficherSemaineGrilleSemaine(semaine);
  std::vector<std::uint8_t> ordre{genre};
  for (std::uint8_t g : fenetresOrdreGenres)
    if (g != genre) ordre.push_back(g);
  for (std::uint8_t g : ordre)
    for (std::uint32_t n : TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, g)) {
      TypeRelationCoursRessource relation;
      if (!TRelationCoursRessource::Lire(base, n, relation) || relation.Cours != cours) continue;
      if (g == genre && relation.Ressource == ressource) continue;
      if (!relation.DomaineRelation.Contient(semaine)) continue;
      quotidien.AfficherRessourceGrilleSemaine(g, relation.Ressource);
      return;
    }
}

void TGrilleZoom::ChoisirRessourcePlanning(const TDH& semaines, std::uint32_t cours) {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = Base();
  if (ctx == nullptr || base == nullptr || !TCours::Existe(base, cours)) return;
  std::vector<std::uint32_t> parGenre[NombreGenresRessources];
  TRelationCoursRessource::RessourcesParGenre(base, cours, false, false, semaines, parGenre, false);
  const std::uint8_t genre = GenreGrilleVersGenreRessource(GenreGrille());
  const std::uint32_t ressource = RessourceGrille();
  std::uint8_t genreChoisi = genre;
  std::uint32_t choisie = 0;
  const std::vector<std::uint32_t>& duGenre = parGenre[genre];
  if (std::find(duGenre.begin(), duGenre.end(), ressource) != duGenre.end()) {
    choisie = ressource;
  } else if (!duGenre.empty()) {
    choisie = duGenre.front();
  } else {
    for (std::uint8_t g : fenetresOrdreGenres)
      if (!parGenre[g].empty()) {
        genreChoisi = g;
        choisie = parGenre[g].front();
        break;
      }
  }
  ctx->FicheCours.Vider();
  (void)ctx->FicheCours.Cours.Inserer(cours);
  ctx->FicheCours.Domaine = semaines;
  if (choisie != 0) ctx->GetQuotidien().AfficherRessourcePlanning(genreChoisi, choisie);
}

bool TGrilleZoom::InfosCellule(int colonne, int ligne, std::uint32_t& place, TDH& semaines, std::uint8_t& genre,
                               std::uint32_t& ressource) const {
  const bool planning = const_cast<TGrilleZoom*>(this)->GenreContexte() == ContextePlanningHebdomadaire;
  const int indice = planning ? ligne : (JourneesEnColonnes() ? colonne : ligne);
  const int rang = planning ? colonne : (JourneesEnColonnes() ? ligne : colonne);
  if (indice < 0 || indice >= NombreJournees() || rang < 0) return false;
  const std::uint8_t genreGrille = GenreJournee(indice);
  if (genreGrille == fenetresGenreGrilleEleve) return false;
  place = static_cast<std::uint32_t>(PremierePlaceJournee(indice) + rang);
  semaines = SemainesJournee(indice);
  genre = GenreGrilleVersGenreRessource(genreGrille);
  ressource = RessourceJournee(indice);
  if (planning && Base() != nullptr && fenetresJourFerie(Base(), TMethodesDomaine::PremiereSemaine(semaines), place))
    return false;
  return true;
}

TBloc* TGrilleZoom::CarteRetrouvee(int indice, std::uint32_t place, std::uint32_t cours) const {
  if (indice < 0 || indice >= NombreJournees()) return nullptr;
  for (TBloc* b : Journee(indice)->BlocsDuCours(cours))
    if (b->Place == place) return b;
  return nullptr;
}

bool TGrilleZoom::CreationEnCours() const {
  const TRef<ICreationBlocManuelle> outil = CreationBlocManuelle();
  return outil && outil->EnCreation();
}

std::string TGrilleZoom::TexteConfirmationPlacement() const {
  return CreationEnCours() ? "WinGrillConfirmezCreationCoursPlace" : "WinGrillConfirmezPlacement";
}

void TGrilleZoom::ApresRedimensionnement() {
  TCustomGrilleZoom::ApresRedimensionnement();
  TBloc* bloc = PlaceEvalueeBloc.get();
  if (bloc == nullptr) return;
  const bool visible = bloc->EstVisible();
  if (visible) bloc->SetVisible(false);
  // The card's strip may be gone with the resize: it is only put back on a strip of the grid.
  if (RessourceGrille() == 0 || IndiceJournee(bloc->Journee) < 0) return;
  bloc->Positionner();
  if (visible) bloc->SetVisible(true);
}

void TGrilleZoom::showEvent(QShowEvent* evenement) {
  TCustomGrilleZoom::showEvent(evenement);
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr || !ctx->FabriqueCreation || CreationBlocManuelle() || ctx->GetShell().AffichageCourant().empty())
    return;
  const int contexte = GenreContexte();
  TGenreCreationGrille genre;
  if (contexte == ContexteGrilleEmploiDuTemps)
    genre = TGenreCreationGrille::CoursAnnuel;
  else if (contexte == ContexteGrilleSemaine || contexte == ContextePlanningHebdomadaire)
    genre = TGenreCreationGrille::CoursSubstitutionOrphelin;
  else
    return;
  TRef<ICreationBlocManuelle> outil = ctx->FabriqueCreation(*this, genre);
  if (!outil) return;
  outil->SetClasseFenetreBulle([](QWidget* proprietaire) -> TFenetreBulle* {
    return new TBVHintArrondiBlancAvecTitre(proprietaire);
  });
  SetCreationBlocManuelle(outil);
}

}  // namespace brevanor
