// The week timetable grid painted offscreen over the seeded mid-size school the engine's
// benchmarks share (800 placed courses, 30 classes, 60 teachers, 40 rooms with two room
// groups), written into a product base: a teacher's and a class's week grid with both
// fortnight halves shown, painted into a picture with their cells, cards and the place
// colours of a picked course (its evaluation by the base's constraint set); the room-group
// mode of a room group's grid; and, side by side, the full repaint of the teacher's grid and
// the repaint of the strip lines of one moved course (InvaliderCellulesDuCours); the pick of
// a course (its evaluation and diagnostics over the week, the repaint of its strips' cells),
// one pointer step of a length change (the rolled-back trial of the longer course and its
// evaluation), and beside them the same allowed places asked of the constraint set place by
// place. A frame of 60 images a second leaves 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/persistence/ModulesDuProgramme.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcole.h"
#include "engine/OutilsEcoleBase.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/ValeursPlaces.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/DepotCours.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ModulesKit.h"

namespace {
using namespace brevanor;

// The base's grid: the school's five days of ten steps, its fortnights, its free Wednesday
// afternoon.
struct TParametresBanc : IParametresGrille {
  TGrilleSemaine Valeur;
  TGrilleSemaine Grille() override { return Valeur; }
};

struct TAffichagesBanc : IAffichagesGrilles {
  bool GrilleZoomOuverte() override { return true; }
};

struct TGrilleBanc {
  essai::TEcoleGeneree Ecole;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TCorrespondancesEcole Correspondances;
  TParametresBanc Parametres;
  TAffichagesBanc Affichages;
  std::unique_ptr<TContexteGrilles> Grilles;
  TContexteEvaluation* Moteur = nullptr;
  std::unique_ptr<TValeursPlaces> Valeurs;
  std::unique_ptr<TEvaluationCoursMoteur> Evaluation;
  std::uint32_t CoursPris = 0, Professeur = 0;

  TGrilleBanc() {
    essai::GenererEcole(Ecole);
    if (!essai::EnregistrerSallesEcoleBase()) std::abort();
    const std::filesystem::path fichier = std::filesystem::temp_directory_path() / "brevanor-banc-grille.ZOK";
    std::filesystem::remove(fichier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, fichier);
    if (!essai::EcrireEcoleDansBase(Ecole.Ecole, Base, Correspondances)) std::abort();
    TGrilleSemaine& g = Parametres.Valeur;
    g = GrilleDeBase(Base);
    g.NombreJours = Ecole.Jours;
    g.PasParJour = Ecole.Pas;
    g.PasParHeure = 2;
    g.FinMatin = Ecole.Parametres.FinMatin;
    g.DebutApresMidi = Ecole.Parametres.DebutApresMidi;
    g.PlaceNonPlacee = Ecole.Jours * Ecole.Pas;
    for (std::uint32_t j = 0; j < TGrilleSemaine::MaxJours; ++j)
      g.DemiJourneeOuvree[j] = {j < 7 && !Ecole.Parametres.DemiJourneeLibre[j][0],
                                j < 7 && !Ecole.Parametres.DemiJourneeLibre[j][1]};
    g.DomainesFrequences = {DomaineDe(Ecole.Parametres.Frequences[0]), DomaineDe(Ecole.Parametres.Frequences[1]),
                            DomaineDe(Ecole.Parametres.Frequences[2])};
    ServicesParametres(Contexte, 0).Grille = &Parametres;
    std::string erreur;
    Moteur = InstallerMoteurBase(Contexte, 0, &erreur);
    if (Moteur == nullptr) std::abort();
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = Base;
    Grilles->Affichages = &Affichages;
    // The picked course: the first placed one, with its teacher; evaluated on every place.
    CoursPris = Correspondances.Cours.front();
    for (std::uint32_t r : Moteur->Source().RelationsDuCours(CoursPris)) {
      TRelationMoteur lue;
      if (Moteur->Source().LireRelation(r, lue) && lue.Genre == GenreMoteurProfesseur) Professeur = lue.Ressource;
    }
    Valeurs = std::make_unique<TValeursPlaces>(Moteur->Etat(), Ecole.Parametres.Dimensions);
    Moteur->JeuAnnuel().RemplirValeursPlaces(CoursPris, MotAnnee, 1, true, TypeDiagnostics{}, *Valeurs);
    Evaluation = std::make_unique<TEvaluationCoursMoteur>(Valeurs.get(), &Moteur->DiagnosticsCourants(),
                                                          &Moteur->DiagnosticsSecondaires());
    Grilles->FicheCours.Cours.Inserer(CoursPris);
  }
  ~TGrilleBanc() {
    Grilles.reset();
    LibererMoteurBase(Contexte, 0);
    ServicesParametres(Contexte, 0).Grille = nullptr;
  }

  // A week grid of that grid kind and resource, both halves, 5 days of 120 x 10 steps of 40.
  std::unique_ptr<TGrilleZoom> Ouvrir(std::uint8_t genreGrille, std::uint32_t ressource, bool pris) {
    std::unique_ptr<TGrilleZoom> grille(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
    grille->SetGenreJournees(genreGrille);
    grille->SetRessourceJournees(ressource);
    grille->SetQuinzaineJournees(2);
    for (int i = 0; i < grille->NombreJournees(); ++i)
      grille->SetSemainesJournee(i, TypeDomaineHebdomadaire::AnneeEntiere());
    grille->SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
    grille->resize(5 * 120 + 60, 10 * 40 + 50);
    grille->show();
    QApplication::processEvents();
    grille->ActualiserJournees();
    if (pris) {
      grille->FicheCours = &Grilles->FicheCours;
      grille->SetEvaluationCours(Evaluation.get());
      if (TBloc* flottant = grille->BlocFlottant()) flottant->SetVisible(true);
    }
    QApplication::processEvents();
    return grille;
  }
};

// Made at first use inside the kit's lifetime, freed before it ends.
std::unique_ptr<TGrilleBanc> Banc;
TGrilleBanc& banc() {
  if (!Banc) Banc = std::make_unique<TGrilleBanc>();
  return *Banc;
}

void peindre(benchmark::State& state, TGrilleZoom& grille) {
  int cartes = 0;
  for (int i = 0; i < grille.NombreJournees(); ++i) cartes += grille.Journee(i)->NombreBlocs();
  state.counters["cartes"] = cartes;
  QImage image(grille.size(), QImage::Format_ARGB32);
  for (auto _ : state) {
    grille.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_GrilleProfesseurCoursPris(benchmark::State& state) {
  auto grille = banc().Ouvrir(1, banc().Professeur, true);
  peindre(state, *grille);
}
void BM_GrilleClasse(benchmark::State& state) {
  auto grille = banc().Ouvrir(3, banc().Correspondances.Ressource(GenreMoteurClasse, 1), false);
  peindre(state, *grille);
}
void BM_GrilleGroupeDeSalles(benchmark::State& state) {
  auto grille = banc().Ouvrir(5, banc().Correspondances.Ressource(GenreMoteurSalle, 41), false);
  grille->SetModeGroupeDeSalles(true);
  peindre(state, *grille);
}
// The repaints the grid asks of the screen: the whole surface, or the lines of the strips
// of the moved course. Its teacher's week grid: every strip is concerned. A grid whose day
// strips show five teachers (the moved course's on the first): only that strip's line.
std::unique_ptr<TGrilleZoom> grilleCinqProfesseurs() {
  auto grille = banc().Ouvrir(1, banc().Professeur, true);
  std::uint32_t autre = 1;
  for (int i = 1; i < grille->NombreJournees(); ++i) {
    std::uint32_t p = banc().Correspondances.Ressource(GenreMoteurProfesseur, autre++);
    if (p == banc().Professeur) p = banc().Correspondances.Ressource(GenreMoteurProfesseur, autre++);
    grille->SetRessourceJournee(i, p);
  }
  QApplication::processEvents();
  return grille;
}
void BM_RepeintTotal(benchmark::State& state) {
  auto grille = state.range(0) == 0 ? banc().Ouvrir(1, banc().Professeur, true) : grilleCinqProfesseurs();
  for (auto _ : state) {
    grille->Surface()->update();
    QApplication::processEvents();
  }
}
void BM_RepeintLignesDuCoursDeplace(benchmark::State& state) {
  auto grille = state.range(0) == 0 ? banc().Ouvrir(1, banc().Professeur, true) : grilleCinqProfesseurs();
  for (auto _ : state) {
    grille->InvaliderCellulesDuCours(banc().CoursPris);
    QApplication::processEvents();
  }
}

// The pick: the evaluation of the course over the week with its diagnostics, then the cells
// of its strips painted again with the new colours.
void BM_PrelevementCours(benchmark::State& state) {
  auto grille = banc().Ouvrir(1, banc().Professeur, true);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  for (auto _ : state) {
    grille->EvaluerPlaces(banc().CoursPris, annee);
    grille->InvaliderCellulesDuCours(banc().CoursPris);
    QApplication::processEvents();
  }
}
// One pointer step of a length change: the course one step longer in a rolled-back trial,
// evaluated there, and its strips painted again.
void BM_PasChangementDuree(benchmark::State& state) {
  auto grille = banc().Ouvrir(1, banc().Professeur, true);
  TGrilleBanc& b = banc();
  TypeCours article;
  if (!TCours::Lire(b.Base, b.CoursPris, article)) std::abort();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  for (auto _ : state) {
    const bool essaye = EssayerCoursTemporaire(b.Base, b.CoursPris, article.Place, article.Duree + 1, article.Periode,
                                               [&] { grille->EvaluerPlaces(b.CoursPris, annee); });
    benchmark::DoNotOptimize(essaye);
    grille->InvaliderCellulesDuCours(b.CoursPris);
    QApplication::processEvents();
  }
}
// The same allowed places asked of the constraint set one place at a time.
void BM_PlacesALaPlace(benchmark::State& state) {
  TGrilleBanc& b = banc();
  const std::uint32_t places = b.Ecole.Parametres.Dimensions.NombrePlaces;
  for (auto _ : state)
    for (std::uint32_t place = 0; place < places; ++place)
      b.Moteur->JeuAnnuel().RemplirValeursPlacesALaPlace(b.CoursPris, MotAnnee, place, *b.Valeurs, {}, false);
}

BENCHMARK(BM_PrelevementCours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasChangementDuree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlacesALaPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrilleProfesseurCoursPris)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrilleClasse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrilleGroupeDeSalles)->Unit(benchmark::kMillisecond);
// Argument: 0 the teacher's week grid, 1 the grid of five teachers.
BENCHMARK(BM_RepeintTotal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeintLignesDuCoursDeplace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  DemarrerModulesDuProgramme();
  const std::span<const TModule> modulesKit[] = {ModulesKit()};
  TModules::Demarrer(modulesKit);
  {
    TContexteKit kit;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Banc.reset();
  }
  ArreterModulesDuProgramme();
  return 0;
}
