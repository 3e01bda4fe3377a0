#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <map>
#include <stdexcept>

#include "engine/OutilsEcole.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/Contraintes.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/ReglesCours.h"
#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {
TDimensionsGrille contraintesGrille(std::uint32_t pas = 10) {
  TDimensionsGrille d;
  EXPECT_TRUE(DimensionsGrille(2, pas, 2, d));
  return d;
}

// A direct rule that counts its applications.
class TRegleComptee : public TContrainte {
 public:
  using TContrainte::TContrainte;
  void Appliquer(TValeursPlaces&, TMotSemaines) override { ++Appels; }
  int Appels = 0;
};
class TRegleIndirecteComptee : public TContrainteIndirecte {
 public:
  TRegleIndirecteComptee(TypeDiagnostics d) : TContrainteIndirecte(d, nullptr) { DefinirNombreIntermediaires(2); }
  void AppliquerCoursGenants(std::span<const std::uint32_t> genants, TValeursPlaces& v, TMotSemaines s) override {
    Preparer(v, s);
    Pris = Intermediaire() != nullptr && IntermediaireNo(1) != nullptr && IntermediaireNo(2) == nullptr;
    Genants = genants.size();
    Terminer(v, s);
  }
  bool Pris = false;
  std::size_t Genants = 0;
};

// Rules that count the asks of their activity and log their applications in a shared journal.
class TRegleGenresComptee : public TContrainte {
 public:
  TRegleGenresComptee(int numero, std::vector<int>& journal) : TContrainte({}, nullptr), Numero(numero), Journal(journal) {}
  bool EstActive(TMotSemaines s) override {
    ++Demandes;
    return TContrainte::EstActive(s);
  }
  void Appliquer(TValeursPlaces&, TMotSemaines) override { Journal.push_back(Numero); }
  int Numero, Demandes = 0;
  std::vector<int>& Journal;
};
class TRegleIndirecteGenresComptee : public TContrainteIndirecte {
 public:
  TRegleIndirecteGenresComptee(int numero, std::vector<int>& journal)
      : TContrainteIndirecte({}, nullptr), Numero(numero), Journal(journal) {}
  bool EstActive(TMotSemaines s) override {
    ++Demandes;
    return TContrainte::EstActive(s);
  }
  void AppliquerCoursGenants(std::span<const std::uint32_t>, TValeursPlaces&, TMotSemaines) override {
    Journal.push_back(Numero);
  }
  int Numero, Demandes = 0;
  std::vector<int>& Journal;
};

struct TJeuEssai {
  TDimensionsGrille Grille = contraintesGrille();
  TJeuDeContraintes Jeu{std::make_unique<TContexteContraintes>(Grille),
                        TypeDiagnostics::De({DiagAucun, DiagRepartitionQuinzaine})};
};
}  // namespace

TEST(ContraintesJeu, FiltreDExclusionEtCausesIgnorees) {
  TJeuEssai j;
  std::vector<std::unique_ptr<TContrainte>> v;
  v.push_back(std::make_unique<TRegleComptee>(TypeDiagnostics::De({DiagRepartitionQuinzaine}), nullptr));
  v.push_back(nullptr);
  v.push_back(std::make_unique<TRegleComptee>(TypeDiagnostics::De({DiagRepartitionQuinzaine, DiagOccupe}), nullptr));
  v.push_back(std::make_unique<TRegleComptee>(TypeDiagnostics{}, nullptr));
  auto* quinzaineOccupe = static_cast<TRegleComptee*>(v[2].get());
  auto* vide = static_cast<TRegleComptee*>(v[3].get());
  j.Jeu.AjouterGroupe(0, std::move(v));
  ASSERT_EQ(j.Jeu.Groupe(0).size(), 2u);
  EXPECT_EQ(j.Jeu.Groupe(0)[0].get(), quinzaineOccupe);
  // Occupation is never ignored: {3, 47} stays active when 3 and 47 are asked to be ignored;
  // a rule of cause 3 alone would not.
  j.Jeu.Contexte().DefinirDiagnosticsIgnores(TypeDiagnostics::De({DiagRepartitionQuinzaine, DiagOccupe}));
  EXPECT_EQ(j.Jeu.Contexte().DiagnosticsIgnores, TypeDiagnostics::De({DiagRepartitionQuinzaine}));
  TEtatEvaluation etat;
  TValeursPlaces valeurs(etat, j.Grille);
  j.Jeu.AppliquerGroupeDirect(0, valeurs, MotAnnee);
  EXPECT_EQ(quinzaineOccupe->Appels, 1);
  EXPECT_EQ(vide->Appels, 1);
  TRegleComptee seule(TypeDiagnostics::De({DiagRepartitionQuinzaine}), quinzaineOccupe);
  EXPECT_EQ(seule.Jeu(), &j.Jeu);  // taken from its master
  EXPECT_FALSE(seule.EstActive(MotAnnee));
  TRegleComptee horsJeu(TypeDiagnostics{}, nullptr);
  EXPECT_FALSE(horsJeu.EstActive(MotAnnee));
  // Destroying a constraint of the set takes it out of its group first.
  delete quinzaineOccupe;
  ASSERT_EQ(j.Jeu.Groupe(0).size(), 1u);
  EXPECT_EQ(j.Jeu.Groupe(0)[0].get(), vide);
}

// A rule's activity by its declaration: in a set, with a cause outside the ignored ones (an
// empty cause set, or one holding a cause never ignored, always passes), and for groups 2 to 4
// the evaluated resource's kind among the declared ones (any kind past the five is none).
TEST(ContraintesJeu, ActiviteSelonDeclarationParCausesEtGenres) {
  TJeuEssai j;
  std::vector<std::unique_ptr<TContrainte>> v;
  v.push_back(std::make_unique<TRegleComptee>(TypeDiagnostics::De({DiagOccupe}), nullptr));
  TContrainte* maitre = v[0].get();
  j.Jeu.AjouterGroupe(2, std::move(v));
  TRegleComptee sansCause(TypeDiagnostics{}, maitre);
  TRegleComptee quinzaine(TypeDiagnostics::De({DiagRepartitionQuinzaine}), maitre);
  TRegleComptee quinzaineOccupe(TypeDiagnostics::De({DiagRepartitionQuinzaine, DiagOccupe}), maitre);
  TRegleComptee horsJeu(TypeDiagnostics{}, nullptr);
  const TypeDiagnostics aucun{}, ignoreQuinzaine = TypeDiagnostics::De({DiagRepartitionQuinzaine});
  const TDeclarationRegle avant{1, {}, 0, GenresProfesseur}, professeur{2, {}, 0, GenresProfesseur},
      classes{3, {}, 0, GenresClasses}, tous{4, {}, 0, GenresTous};
  struct TCas {
    TContrainte* Regle;
    const TDeclarationRegle* Declaration;
    TypeDiagnostics Ignores;
    std::uint8_t Genre;
    bool Active;
  };
  const TCas cas[] = {
      {&horsJeu, &avant, aucun, GenreMoteurProfesseur, false},
      {&horsJeu, &tous, aucun, GenreMoteurProfesseur, false},
      {&sansCause, &avant, ignoreQuinzaine, GenreMoteurSalle, true},
      {&sansCause, &professeur, ignoreQuinzaine, GenreMoteurProfesseur, true},
      {&sansCause, &professeur, aucun, GenreMoteurSalle, false},
      {&quinzaine, &avant, aucun, GenreMoteurSalle, true},
      {&quinzaine, &avant, ignoreQuinzaine, GenreMoteurProfesseur, false},
      {&quinzaine, &classes, aucun, GenreMoteurPartie, true},
      {&quinzaine, &classes, ignoreQuinzaine, GenreMoteurPartie, false},
      {&quinzaine, &classes, aucun, GenreMoteurGroupe, false},
      {&quinzaineOccupe, &classes, ignoreQuinzaine, GenreMoteurClasse, true},
      {&quinzaineOccupe, &tous, ignoreQuinzaine, 7, false},
      {&quinzaineOccupe, &tous, aucun, 8, false},
      {&quinzaineOccupe, &avant, aucun, 9, true},
      {maitre, &tous, ignoreQuinzaine, GenreMoteurSalle, true},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    j.Jeu.Contexte().DefinirDiagnosticsIgnores(c.Ignores);
    j.Jeu.Contexte().GenreRessource = c.Genre;
    EXPECT_EQ(ActiveSelonDeclaration(*c.Regle, *c.Declaration, MotAnnee), c.Active) << "case " << i;
    // The declaration adds to the inherited test: never active where that one is not.
    if (!c.Regle->TContrainte::EstActive(MotAnnee)) {
      EXPECT_FALSE(c.Active) << "case " << i;
    }
  }
}

TEST(ContraintesJeu, GroupesIndirectsEtIntermediaires) {
  TJeuEssai j;
  std::vector<std::unique_ptr<TContrainte>> v;
  v.push_back(std::make_unique<TRegleIndirecteComptee>(TypeDiagnostics::De({DiagOccupe})));
  auto* regle = static_cast<TRegleIndirecteComptee*>(v[0].get());
  j.Jeu.AjouterGroupe(3, std::move(v));
  TEtatEvaluation etat;
  TValeursPlaces valeurs(etat, j.Grille);
  const std::uint32_t genants[] = {4, 8, 9};
  j.Jeu.AppliquerRessource(valeurs, MotAnnee, genants);
  EXPECT_TRUE(regle->Pris);
  EXPECT_EQ(regle->Genants, 3u);
  // Both objects went back to the reserve, unbound, for the next rule.
  ASSERT_EQ(etat.Reserve.Nombre(), 2u);
  EXPECT_EQ(etat.Reserve.Element(0)->Proprietaire(), nullptr);
  // A direct rule in an indirect group, or an indirect rule that gives nothing, is a fault.
  std::vector<std::unique_ptr<TContrainte>> w;
  w.push_back(std::make_unique<TRegleComptee>(TypeDiagnostics{}, nullptr));
  j.Jeu.AjouterGroupe(4, std::move(w));
  EXPECT_THROW(j.Jeu.AppliquerGroupeIndirect(4, valeurs, MotAnnee, genants), std::logic_error);
  TContrainteIndirecte abstraite(TypeDiagnostics{}, nullptr);
  EXPECT_THROW(abstraite.AppliquerCoursGenants(genants, valeurs, MotAnnee), std::logic_error);
}

// A pass asks the activity of the rules that can be active for the evaluated kind alone, in the
// group's order: a rule declared for some kinds only for those (none past the eight), an
// undeclared one for every kind, and the kinds follow a declaration made in the set and a rule
// leaving it.
TEST(ContraintesJeu, ActiviteDemandeeAuxSeulesReglesDuGenre) {
  TJeuEssai j;
  std::vector<int> journal;
  std::vector<std::unique_ptr<TContrainte>> directes, indirectes;
  for (int numero : {1, 2, 3}) directes.push_back(std::make_unique<TRegleGenresComptee>(numero, journal));
  for (int numero : {4, 5}) indirectes.push_back(std::make_unique<TRegleIndirecteGenresComptee>(numero, journal));
  auto* prof = static_cast<TRegleGenresComptee*>(directes[0].get());
  auto* tous = static_cast<TRegleGenresComptee*>(directes[1].get());
  auto* classes = static_cast<TRegleGenresComptee*>(directes[2].get());
  auto* salle = static_cast<TRegleIndirecteGenresComptee*>(indirectes[0].get());
  prof->DeclarerGenres(GenresProfesseur);
  classes->DeclarerGenres(GenresClasses);
  salle->DeclarerGenres(GenresSalle | 0x80);
  j.Jeu.AjouterGroupe(2, std::move(directes));
  j.Jeu.AjouterGroupe(3, std::move(indirectes));
  TEtatEvaluation etat;
  TValeursPlaces valeurs(etat, j.Grille);
  const auto passe = [&](std::uint8_t genre) {
    journal.clear();
    j.Jeu.Contexte().GenreRessource = genre;
    j.Jeu.AppliquerRessource(valeurs, MotAnnee, {});
    return journal;
  };
  const std::vector<int> attendus[] = {{1, 2, 5}, {2, 5}, {2, 3, 5}, {2, 3, 5}, {2, 4, 5},
                                       {2, 5},    {2, 5}, {2, 4, 5}, {2, 5},    {2, 5}};
  for (std::uint8_t genre = 0; genre < 10; ++genre) EXPECT_EQ(passe(genre), attendus[genre]) << +genre;
  // Each rule was asked exactly where it applied.
  EXPECT_EQ(prof->Demandes, 1);
  EXPECT_EQ(tous->Demandes, 10);
  EXPECT_EQ(classes->Demandes, 2);
  EXPECT_EQ(salle->Demandes, 2);
  // Declared in the set, then a rule leaving it.
  tous->DeclarerGenres(GenresClasses);
  EXPECT_EQ(passe(GenreMoteurProfesseur), (std::vector<int>{1, 5}));
  EXPECT_EQ(passe(GenreMoteurPartie), (std::vector<int>{2, 3, 5}));
  delete classes;
  EXPECT_EQ(passe(GenreMoteurClasse), (std::vector<int>{2, 5}));
  // A direct rule in an indirect group stops the pass there, whatever its kinds.
  std::vector<std::unique_ptr<TContrainte>> w;
  w.push_back(std::make_unique<TRegleIndirecteGenresComptee>(6, journal));
  w.push_back(std::make_unique<TRegleGenresComptee>(7, journal));
  w.back()->DeclarerGenres(GenresSalle);
  j.Jeu.AjouterGroupe(4, std::move(w));
  journal.clear();
  j.Jeu.Contexte().GenreRessource = GenreMoteurProfesseur;
  EXPECT_THROW(j.Jeu.AppliquerGroupeIndirect(4, valeurs, MotAnnee, {}), std::logic_error);
  EXPECT_EQ(journal, std::vector<int>{6});
}

// Every rule of the catalogue that declares its kinds to its set refuses the other kinds in its
// own activity test, in both sets of a base: skipping it there changes nothing.
TEST(ContraintesJeu, ReglesDuCatalogueRefusentLesGenresNonDeclares) {
  for (const bool parSemaine : {false, true}) {
    essai::TEvaluationRegles f;
    f.Parametres.AvecDemiPension = true;
    f.Parametres.Regles.ModeTransitionsSites = 1;
    f.Parametres.Regles.EquilibrerQuinzainesMatiere = true;
    TJeuDeContraintesCours& jeu = f.Construire(parSemaine);
    std::size_t declarees = 0;
    for (std::uint32_t g = 2; g < NombreGroupesContraintes; ++g)
      for (const std::unique_ptr<TContrainte>& r : jeu.Groupe(g)) {
        bool restreinte = false;
        for (std::uint8_t genre = 0; genre < 10; ++genre) {
          if (r->PeutEtreActivePour(genre)) continue;
          restreinte = true;
          jeu.Contexte().GenreRessource = genre;
          jeu.Contexte().NumeroRessource = 1;
          EXPECT_FALSE(r->EstActive(MotAnnee)) << parSemaine << " group " << g << " kind " << +genre;
        }
        declarees += restreinte ? 1 : 0;
      }
    EXPECT_GE(declarees, 14u) << parSemaine;
  }
}

TEST(ContraintesIntermediaires, ReserveParTailleExacte) {
  TEtatEvaluation etat;
  TDimensionsGrille g100, g110, g120;
  ASSERT_TRUE(DimensionsGrille(5, 20, 2, g100));
  ASSERT_TRUE(DimensionsGrille(5, 22, 2, g110));
  ASSERT_TRUE(DimensionsGrille(6, 20, 2, g120));
  TValeursPlaces v100(etat, g100), v110(etat, g110), v120(etat, g120), autre(etat, g120);
  TValeursIntermediaires* a = etat.Reserve.Ajouter(std::make_unique<TValeursIntermediaires>(v120));
  TValeursIntermediaires* b = etat.Reserve.Ajouter(std::make_unique<TValeursIntermediaires>(v100));
  TValeursIntermediaires* c = etat.Reserve.Ajouter(std::make_unique<TValeursIntermediaires>(v120));
  a->Lier(autre);
  b->Delier();
  c->Delier();
  EXPECT_EQ(etat.Reserve.Element(0), b);  // increasing number of places
  EXPECT_EQ(etat.Reserve.Prendre(v120), c);
  EXPECT_EQ(c->Proprietaire(), &v120);
  EXPECT_EQ(etat.Reserve.Prendre(v110), nullptr);
  // Freed place values leave no object bound to them.
  { TValeursPlaces provisoire(etat, g100); EXPECT_EQ(etat.Reserve.Prendre(provisoire), b); }
  EXPECT_EQ(b->Proprietaire(), nullptr);
}

TEST(ContraintesIntermediaires, DecompteEtDepassement) {
  TEtatEvaluation etat;
  const TDimensionsGrille grille = contraintesGrille();
  TValeursPlaces valeurs(etat, grille);
  TValeursIntermediaires* vi = valeurs.ValeursIntermediaires();
  for (auto [v, d] : {std::pair{0, 1}, {-3, 4}, {-2147483647, 2147483647}}) {
    vi->SetValeur(1, 0, v);
    EXPECT_EQ(vi->Depassement(1, 0), d) << v;
  }
  vi->EnQuarts = true;
  for (auto [v, d] : {std::pair{0, 1}, {-3, 1}, {-4, 2}}) {
    vi->SetValeur(1, 0, v);
    EXPECT_EQ(vi->Depassement(1, 0), d) << v;
  }
  vi->EnQuarts = false;
  // A capacity of 2: the second course of 1 crosses the threshold; no refusal twice in a step.
  vi->Initialiser(MotAnnee, 5, 2);
  const std::uint32_t genant[] = {33};
  EXPECT_FALSE(vi->ConsommerUnePlace(4, 5, 1, DiagOccupe, 1, true, genant));
  EXPECT_TRUE(vi->ConsommerUnePlace(4, 5, 1, DiagOccupe, 1, false, genant));
  EXPECT_FALSE(vi->Decompter(4, 5, 1));
  EXPECT_FALSE(valeurs.EstLibre(4, 5));
  std::vector<std::uint32_t> cours;
  valeurs.Genants().DeLaSemaine(5, 4, cours);
  EXPECT_EQ(cours, (std::vector<std::uint32_t>{33}));
  // Weeks 1 to 55 given: only 1 to 52 are walked.
  vi->Initialiser(MotAnnee, 6, 1);
  EXPECT_EQ(vi->DecompterSurSemaines(MotDomaineComplet, 6, 1), MotAnnee);
  // Requirements: bits 0 changes nothing; the last bit cleared refuses; a 0 value reports nothing.
  vi->SetValeur(2, 7, 0);
  vi->Marquer(2, 7, 7, 0);
  EXPECT_EQ(vi->Valeur(2, 7), 0);
  EXPECT_FALSE(vi->RetirerBits(2, 7, DiagRecreation, 0, 1));
  vi->Marquer(2, 7, 8, 3);
  EXPECT_FALSE(vi->RetirerBits(2, 7, DiagRecreation, 0, 1));
  EXPECT_TRUE(vi->RetirerBits(2, 7, DiagRecreation, 0, 2));
  EXPECT_TRUE(valeurs.Causes(2, 7).Contient(DiagRecreation));
  // 48 refuses with 48 and with 45.
  vi->SetValeur(3, 12, 1);
  EXPECT_TRUE(vi->ConsommerEtInterdire(3, 12, 2, nullptr, 1, DiagOccupeVerrouilleSouple, 1, true));
  EXPECT_TRUE(valeurs.Causes(3, 11).Contient(DiagOccupeVerrouilleSouple));
  EXPECT_TRUE(valeurs.Causes(3, 12).Contient(DiagPicOccupation));
  TValeursIntermediaires* rendu = vi;
  valeurs.RendreValeursIntermediaires(rendu);
  EXPECT_EQ(rendu, nullptr);
  EXPECT_EQ(vi->Proprietaire(), nullptr);
}

TEST(ContraintesIntermediaires, CumulsEnPool) {
  TEtatEvaluation etat;
  const TDimensionsGrille grille = contraintesGrille();
  TCumulParPlace* c = etat.Cumuls.Obtenir(grille);
  const TMotSemaines filtre[10] = {0, MotSemaine(3)};
  c->Cumuler(3, 1, filtre, 2, 41);
  c->Cumuler(3, 1, {}, 1, 42);
  EXPECT_EQ(c->Valeur(3, 10), 3);
  EXPECT_EQ(c->Valeur(3, 11), 1);  // the filter kept the first course off step 1
  const auto g = c->GenantsDe(10, 3);
  EXPECT_EQ(std::vector<std::uint32_t>(g.begin(), g.end()), (std::vector<std::uint32_t>{41, 42}));
  TValeursPlaces valeurs(etat, grille);
  TValeursIntermediaires* vi = valeurs.ValeursIntermediaires();
  vi->Initialiser(MotAnnee, 10, 3);
  vi->Initialiser(MotAnnee, 11, 3);
  EXPECT_TRUE(vi->ConsommerCumulPourDebuts(3, 10, 11, 1, nullptr, *c, {}, DiagMaximumHoraireRessourceJourneeQ, 1, true));
  std::vector<std::uint32_t> cours;
  valeurs.Genants().DeLaSemaine(10, 3, cours);
  EXPECT_TRUE(cours.empty());  // both courses: named together
  valeurs.GenantsCollectifs().DeLaSemaine(10, 3, cours);
  EXPECT_EQ(cours, (std::vector<std::uint32_t>{41, 42}));
  EXPECT_TRUE(valeurs.EstLibre(3, 11));
  // Over weeks 3 and 4 at once: each step takes the weeks its filter entry leaves.
  c->CumulerSurSemaines(MotSemaine(3) | MotSemaine(4), 1, filtre, 5, 43);
  EXPECT_EQ(c->Valeur(3, 10), 8);
  EXPECT_EQ(c->Valeur(4, 10), 5);
  EXPECT_EQ(c->Valeur(3, 11), 1);
  EXPECT_EQ(c->Valeur(4, 11), 5);
  const auto g11 = c->GenantsDe(11, 3);
  EXPECT_EQ(std::vector<std::uint32_t>(g11.begin(), g11.end()), (std::vector<std::uint32_t>{42}));
  const auto g4 = c->GenantsDe(11, 4);
  EXPECT_EQ(std::vector<std::uint32_t>(g4.begin(), g4.end()), (std::vector<std::uint32_t>{43}));
  etat.Cumuls.Rendre(c);
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(etat.Cumuls.NombreAuRepos(), 1u);
  TCumulParPlace* d = etat.Cumuls.Obtenir(grille);
  EXPECT_EQ(d->Valeur(3, 10), 0);  // given back empty
  etat.Cumuls.Rendre(d);
}

// A cumul given back clears what it holds, however it was written: cumulated on both days,
// then also set directly at a place no cumulation touched; taken again, every value is 0
// and no course is noted.
TEST(ContraintesIntermediaires, CumulRenduVide) {
  TEtatEvaluation etat;
  const TDimensionsGrille grille = contraintesGrille();
  for (const bool direct : {false, true}) {
    TCumulParPlace* c = etat.Cumuls.Obtenir(grille);
    c->CumulerSurSemaines(MotAnnee, 0, {}, 2, 41);
    c->Cumuler(9, 1, {}, 3, 42);
    if (direct) c->SetValeur(5, 19, 7);
    etat.Cumuls.Rendre(c);
    c = etat.Cumuls.Obtenir(grille);
    std::size_t nonNuls = 0;
    for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p)
      for (std::int32_t w = 1; w <= 52; ++w) nonNuls += c->Valeur(w, p) != 0 || !c->GenantsDe(p, w).empty() ? 1 : 0;
    EXPECT_EQ(nonNuls, 0u) << direct;
    // Cumulated again after the clearing: counted from 0.
    c->Cumuler(9, 1, {}, 1, 43);
    EXPECT_EQ(c->Valeur(9, 12), 1) << direct;
    c->CumulerSurSemaines(MotSemaine(9) | MotSemaine(11), 1, {}, 2, 44);
    EXPECT_EQ(c->Valeur(9, 12), 3) << direct;
    EXPECT_EQ(c->Valeur(11, 12), 2) << direct;
    EXPECT_EQ(c->Valeur(10, 12), 0) << direct;
    etat.Cumuls.Rendre(c);
  }
}

// A cumul given back after each way of writing it alone (nothing, a cumulation on no week or
// past the last day, values written otherwise only, one day cumulated alike at all its places,
// one place cut by a filter): taken again, no value, course, written place or day mark is left.
TEST(ContraintesIntermediaires, CumulReprisSansTraceDuPrecedent) {
  TEtatEvaluation etat;
  const TDimensionsGrille grille = contraintesGrille();
  const TMotSemaines filtre[10] = {MotAnnee};
  const std::vector<std::pair<const char*, std::function<void(TCumulParPlace&)>>> cas{
      {"nothing", [](TCumulParPlace&) {}},
      {"no week, no day",
       [&](TCumulParPlace& c) {
         c.CumulerSurSemaines(0, 1, {}, 4, 41);
         c.CumulerSurSemaines(MotAnnee, grille.NombreJours, {}, 4, 41);
       }},
      {"set", [](TCumulParPlace& c) { c.SetValeur(5, 19, 7); }},
      {"initialised", [](TCumulParPlace& c) { c.Initialiser(MotSemaine(2) | MotSemaine(9), 3, 6); }},
      {"filled", [](TCumulParPlace& c) { c.ValeurSurSemaines(2, MotSemaine(30)); }},
      {"uniform day", [](TCumulParPlace& c) { c.CumulerSurSemaines(MotAnnee, 1, {}, 3, 42); }},
      {"filtered step", [&](TCumulParPlace& c) { c.Cumuler(9, 0, filtre, 5, 43); }},
  };
  for (const auto& [nom, ecrire] : cas) {
    TCumulParPlace* c = etat.Cumuls.Obtenir(grille);
    ecrire(*c);
    TCumulParPlace* const rendu = c;
    etat.Cumuls.Rendre(c);
    c = etat.Cumuls.Obtenir(grille);
    ASSERT_EQ(c, rendu) << nom;
    for (std::uint32_t jour = 0; jour < grille.NombreJours; ++jour) {
      EXPECT_TRUE(c->JourUniforme(jour)) << nom << " " << jour;
      EXPECT_FALSE(c->LignesTenuesAuJour(jour)) << nom << " " << jour;
    }
    EXPECT_FALSE(c->EcriteAutrement()) << nom;
    for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) {
      EXPECT_FALSE(c->PlaceEcrite(p)) << nom << " " << p;
      EXPECT_TRUE(c->GenantsPlace(p).empty()) << nom << " " << p;
      for (std::int32_t w = 1; w <= 52; ++w) ASSERT_EQ(c->Valeur(w, p), 0) << nom << " " << p << " " << w;
    }
    // Cumulated again: counted from 0, the one course noted.
    c->Cumuler(9, 1, {}, 1, 44);
    EXPECT_EQ(c->Valeur(9, 12), 1) << nom;
    const auto g = c->GenantsDe(12, 9);
    EXPECT_EQ(std::vector<std::uint32_t>(g.begin(), g.end()), std::vector<std::uint32_t>{44}) << nom;
    etat.Cumuls.Rendre(c);
  }
}

// A cumul used, given back to the pool and taken again reads as a cumul built fresh: for each
// pair of sequences of courses in the way (several days, weekly and fortnightly weeks, filters
// that leave places or weeks out, a course met twice, a value written directly), the first
// fills the pooled cumul, the second fills it again after the clearing and a new cumul; every
// value, course and mark at every place and week is the same in both, and the values are the
// week-by-week sums of the second sequence.
TEST(ContraintesIntermediaires, CumulRepriseCommeCumulNeuf) {
  struct TCumulation {
    TMotSemaines Semaines;
    std::uint32_t Jour;
    std::vector<TMotSemaines> Filtre;
    std::int32_t Montant;
    std::uint32_t Cours;
  };
  TMotSemaines impaires = 0, paires = 0;
  for (std::int32_t w = 1; w <= 52; ++w) (w % 2 != 0 ? impaires : paires) |= MotSemaine(w);
  const TMotSemaines s34 = MotSemaine(3) | MotSemaine(4);
  const TMotSemaines tout = MotAnnee;
  // Day 1 cumulated alike at all its places (kept at its first place), day 0 and 2 cut.
  const std::vector<TCumulation> uniforme{
      {impaires, 1, {}, 2, 41}, {paires, 1, {}, 3, 42}, {tout, 1, {}, 1, 41}, {s34, 0, {0, s34, 0, 0, s34}, 4, 43},
      {tout, 2, {tout, tout, 0, 0, tout, tout}, 5, 44}};
  const std::vector<TCumulation> melee{
      {tout, 0, {}, 1, 51},      {impaires, 0, {0, 0, impaires}, 2, 52}, {s34, 1, {s34, 0, 0, 0, 0, s34}, 6, 53},
      {paires, 1, {}, 1, 53},    {MotSemaine(52), 2, {}, 7, 54},         {tout, 2, {0, paires}, 1, 55}};
  const std::vector<TCumulation> courte{{MotSemaine(1), 2, {0, 0, 0, 0, 0, MotSemaine(1)}, 9, 61}};
  struct TCas {
    const std::vector<TCumulation>* Avant;
    bool Direct;  // a value written directly after the first sequence
    const std::vector<TCumulation>* Apres;
  };
  const std::vector<TCas> cas{{&uniforme, false, &melee}, {&melee, false, &uniforme}, {&uniforme, true, &courte},
                              {&melee, false, &courte},   {&courte, false, &uniforme}, {&uniforme, false, &uniforme}};
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(3, 6, 2, grille));
  const auto remplir = [](TCumulParPlace& c, const std::vector<TCumulation>& suite) {
    for (const TCumulation& e : suite) c.CumulerSurSemaines(e.Semaines, e.Jour, e.Filtre, e.Montant, e.Cours);
  };
  for (std::size_t k = 0; k < cas.size(); ++k) {
    TEtatEvaluation etat;
    TCumulParPlace* c = etat.Cumuls.Obtenir(grille);
    remplir(*c, *cas[k].Avant);
    if (cas[k].Direct) c->SetValeur(7, 3, 5);
    TCumulParPlace* const rendu = c;
    etat.Cumuls.Rendre(c);
    c = etat.Cumuls.Obtenir(grille);
    ASSERT_EQ(c, rendu) << k;  // the same cumul, emptied
    remplir(*c, *cas[k].Apres);
    TCumulParPlace neuf(grille);
    remplir(neuf, *cas[k].Apres);
    for (std::uint32_t jour = 0; jour < grille.NombreJours; ++jour) {
      EXPECT_EQ(c->LignesTenuesAuJour(jour), neuf.LignesTenuesAuJour(jour)) << k << " " << jour;
      EXPECT_EQ(c->JourUniforme(jour), neuf.JourUniforme(jour)) << k << " " << jour;
    }
    for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) {
      EXPECT_EQ(c->PlaceEcrite(p), neuf.PlaceEcrite(p)) << k << " " << p;
      EXPECT_EQ(c->PlaceCumulee(p), neuf.PlaceCumulee(p)) << k << " " << p;
      const auto a = c->GenantsPlace(p);
      const auto b = neuf.GenantsPlace(p);
      ASSERT_EQ(a.size(), b.size()) << k << " " << p;
      for (std::size_t g = 0; g < a.size(); ++g) {
        EXPECT_EQ(a[g].Cours, b[g].Cours) << k << " " << p;
        EXPECT_EQ(a[g].Semaines, b[g].Semaines) << k << " " << p;
      }
      const std::uint32_t jour = p / grille.PlacesParJour, i = p % grille.PlacesParJour;
      for (std::int32_t w = 1; w <= 52; ++w) {
        std::int32_t somme = 0;
        for (const TCumulation& e : *cas[k].Apres)
          if (e.Jour == jour && MotContient(e.Semaines, w) && !(i < e.Filtre.size() && MotContient(e.Filtre[i], w)))
            somme += e.Montant;
        EXPECT_EQ(c->Valeur(w, p), somme) << k << " " << p << " " << w;
        EXPECT_EQ(neuf.Valeur(w, p), somme) << k << " " << p << " " << w;
        const auto x = c->GenantsDe(p, w);
        const std::vector<std::uint32_t> lus(x.begin(), x.end());
        const auto y = neuf.GenantsDe(p, w);
        EXPECT_EQ(lus, std::vector<std::uint32_t>(y.begin(), y.end())) << k << " " << p << " " << w;
      }
    }
    etat.Cumuls.Rendre(c);
  }
  // By hand, the mixed sequence after the uniform one: day 1, step 0 leaves weeks 3 and 4 of
  // course 53 out; step 1 takes them; day 2 step 1 leaves the even weeks of course 55 out.
  TEtatEvaluation etat;
  TCumulParPlace* c = etat.Cumuls.Obtenir(grille);
  remplir(*c, uniforme);
  etat.Cumuls.Rendre(c);
  c = etat.Cumuls.Obtenir(grille);
  remplir(*c, melee);
  EXPECT_EQ(c->Valeur(3, 6), 0);
  EXPECT_EQ(c->Valeur(4, 6), 1);
  EXPECT_EQ(c->Valeur(3, 7), 6);
  EXPECT_EQ(c->Valeur(4, 7), 7);
  EXPECT_EQ(c->Valeur(5, 0), 3);
  EXPECT_EQ(c->Valeur(5, 2), 1);
  EXPECT_EQ(c->Valeur(52, 12), 8);
  EXPECT_EQ(c->Valeur(52, 13), 7);
  EXPECT_EQ(c->Valeur(51, 13), 1);
  const auto g = c->GenantsDe(7, 4);
  EXPECT_EQ(std::vector<std::uint32_t>(g.begin(), g.end()), (std::vector<std::uint32_t>{53}));
  const auto g53 = c->GenantsPlace(7);
  ASSERT_EQ(g53.size(), 1u);
  EXPECT_EQ(g53[0].Semaines, s34 | paires);  // course 53 met twice: its weeks joined
  etat.Cumuls.Rendre(c);
}

// A cumul taken from the pool for another grid of as many places (three days of 6 steps, two of
// 9, or three of 6 at another number of steps an hour) or for its own reads as a new cumul of
// that grid given the same cumulations, its days' places and marks those of the grid; a cumul
// resized in place while cumulated (a day kept at its first place, a day mixed) gives each place
// of the day its values and drops the days' marks, even to its own grid.
TEST(ContraintesIntermediaires, CumulRedimensionneCommeCumulNeuf) {
  TDimensionsGrille trois, deux, autrePas;
  ASSERT_TRUE(DimensionsGrille(3, 6, 2, trois));
  ASSERT_TRUE(DimensionsGrille(2, 9, 3, deux));
  ASSERT_TRUE(DimensionsGrille(3, 6, 3, autrePas));
  ASSERT_EQ(trois.NombrePlaces, deux.NombrePlaces);
  const TMotSemaines s34 = MotSemaine(3) | MotSemaine(4);
  const auto remplirAvant = [&](TCumulParPlace& c) {
    c.CumulerSurSemaines(MotAnnee, 1, {}, 2, 41);  // day 1 kept at its first place
    c.CumulerSurSemaines(s34, 0, std::vector<TMotSemaines>{0, s34}, 3, 42);  // day 0 mixed
  };
  struct TCas {
    const TDimensionsGrille* Avant;
    const TDimensionsGrille* Apres;
  };
  const std::vector<TCas> cas{{&trois, &deux}, {&deux, &trois}, {&trois, &autrePas}, {&trois, &trois}};
  for (std::size_t k = 0; k < cas.size(); ++k) {
    TEtatEvaluation etat;
    TCumulParPlace* c = etat.Cumuls.Obtenir(*cas[k].Avant);
    remplirAvant(*c);
    etat.Cumuls.Rendre(c);
    c = etat.Cumuls.Obtenir(*cas[k].Apres);
    const TDimensionsGrille& g = *cas[k].Apres;
    EXPECT_EQ(c->Grille(), g) << k;
    TCumulParPlace neuf(g);
    for (TCumulParPlace* x : {c, &neuf}) {
      x->CumulerSurSemaines(MotSemaine(5), 1, {}, 4, 43);
      x->CumulerSurSemaines(MotAnnee, 0, std::vector<TMotSemaines>{MotSemaine(7)}, 1, 44);
    }
    for (std::uint32_t jour = 0; jour < g.NombreJours; ++jour) {
      EXPECT_EQ(c->LignesTenuesAuJour(jour), neuf.LignesTenuesAuJour(jour)) << k << " " << jour;
      EXPECT_EQ(c->JourUniforme(jour), neuf.JourUniforme(jour)) << k << " " << jour;
    }
    for (std::uint32_t p = 0; p < g.NombrePlaces; ++p)
      for (std::int32_t w = 1; w <= 52; ++w) {
        EXPECT_EQ(c->Valeur(w, p), neuf.Valeur(w, p)) << k << " " << p << " " << w;
        const auto a = c->GenantsDe(p, w);
        const std::vector<std::uint32_t> lus(a.begin(), a.end());
        const auto b = neuf.GenantsDe(p, w);
        EXPECT_EQ(lus, std::vector<std::uint32_t>(b.begin(), b.end())) << k << " " << p << " " << w;
      }
    etat.Cumuls.Rendre(c);
  }
  for (const TDimensionsGrille* g : {&trois, &deux}) {
    TCumulParPlace c(trois);
    remplirAvant(c);
    ASSERT_TRUE(c.LignesTenuesAuJour(1));
    c.Redimensionner(*g);
    EXPECT_EQ(c.Grille(), *g);
    for (std::uint32_t jour = 0; jour < g->NombreJours; ++jour) {
      EXPECT_FALSE(c.LignesTenuesAuJour(jour)) << jour;
      EXPECT_TRUE(c.JourUniforme(jour)) << jour;
    }
    for (std::uint32_t i = 0; i < trois.PlacesParJour; ++i) {
      EXPECT_EQ(c.Valeur(9, trois.PlacesParJour + i), 2) << i;  // day 1's values at each place
      EXPECT_TRUE(c.PlaceCumulee(trois.PlacesParJour + i)) << i;
    }
  }
}

// Courses in the way of 1 to 3 steps cumulated one after the other (the filter leaving out every
// step of the day but the course's), on every week, the odd weeks of the fortnights, a few weeks
// or one, with whole days cumulated among them and a course met again on another day; once on a
// new cumul, once after a value written otherwise: every place and week holds the sum of the
// amounts admitted there and, ascending, the courses whose weeks hold it, and after each
// cumulation a day is uniform exactly while every cumulation into it took all its places.
TEST(ContraintesIntermediaires, CumulDesCoursGenantsCommeUneSommePlaceParPlace) {
  constexpr std::uint32_t pas = 6;
  TDimensionsGrille g;
  ASSERT_TRUE(DimensionsGrille(3, pas, 2, g));
  TMotSemaines impaires = 0;
  for (std::int32_t w = 1; w <= 52; w += 2) impaires |= MotSemaine(w);
  const TMotSemaines quelques = MotSemaine(2) | MotSemaine(9) | MotSemaine(33) | MotSemaine(52);
  struct TGenantEssai {
    std::uint32_t Jour, Debut, Duree;  // Duree 0: the whole day
    TMotSemaines Semaines;
    std::int32_t Montant;
    std::uint32_t Cours;
  };
  const std::vector<TGenantEssai> suite{
      {1, 0, 0, MotAnnee, 2, 40},      {0, 2, 1, MotAnnee, 1, 41},       {0, 2, 2, impaires, 3, 42},
      {0, 1, 3, quelques, 2, 43},      {1, 0, 0, impaires, 1, 44},       {1, 4, 2, MotSemaine(9), 5, 45},
      {1, 0, 0, MotAnnee, 1, 46},      {2, 5, 1, impaires, 4, 47},       {2, 3, 3, MotAnnee, 1, 41},
      {2, 3, 3, MotSemaine(9), 2, 48}, {0, 0, 2, MotSemaine(52), 6, 42}, {2, 0, 0, quelques, 3, 49}};
  for (const bool autrement : {false, true}) {
    TCumulParPlace c(g);
    std::vector<std::array<std::int32_t, 52>> valeurs(g.NombrePlaces);
    std::vector<std::map<std::uint32_t, TMotSemaines>> genants(g.NombrePlaces);
    std::array<bool, 3> uniformes{true, true, true};
    if (autrement) {
      c.SetValeur(9, 2 * pas + 1, 7);
      valeurs[2 * pas + 1][8] = 7;
    }
    for (std::size_t k = 0; k < suite.size(); ++k) {
      const TGenantEssai& e = suite[k];
      std::vector<TMotSemaines> filtre;
      if (e.Duree != 0) {
        filtre.assign(pas, MotAnnee);
        for (std::uint32_t i = e.Debut; i < e.Debut + e.Duree; ++i) filtre[i] = 0;
        uniformes[e.Jour] = false;
      }
      c.CumulerSurSemaines(e.Semaines, e.Jour, filtre, e.Montant, e.Cours);
      for (std::uint32_t i = 0; i < pas; ++i) {
        if (e.Duree != 0 && (i < e.Debut || i >= e.Debut + e.Duree)) continue;
        const std::uint32_t p = e.Jour * pas + i;
        for (std::int32_t w = 1; w <= 52; ++w)
          if (MotContient(e.Semaines, w)) valeurs[p][static_cast<std::size_t>(w - 1)] += e.Montant;
        genants[p][e.Cours] |= e.Semaines;
      }
      for (std::uint32_t jour = 0; jour < 3; ++jour)
        EXPECT_EQ(c.JourUniforme(jour), uniformes[jour] && !autrement) << autrement << " " << k << " " << jour;
    }
    for (std::uint32_t p = 0; p < g.NombrePlaces; ++p)
      for (std::int32_t w = 1; w <= 52; ++w) {
        EXPECT_EQ(c.Valeur(w, p), valeurs[p][static_cast<std::size_t>(w - 1)]) << autrement << " " << p << " " << w;
        std::vector<std::uint32_t> attendus;
        for (const auto& [cours, semaines] : genants[p])
          if (MotContient(semaines, w)) attendus.push_back(cours);
        const auto lus = c.GenantsDe(p, w);
        EXPECT_EQ(std::vector<std::uint32_t>(lus.begin(), lus.end()), attendus) << autrement << " " << p << " " << w;
      }
  }
}

// A day cumulated alike at all its places, whatever filter admits the whole set there (none, one
// of other weeks, shorter or longer than the day), from a new cumul or one given back: every
// place of the day holds the sum of the amounts on the set's weeks (the lowest amounts saturated
// as an addition saturates), the day stays uniform and kept at its first place, which alone is
// cumulated, every place names the day's courses; the days around are untouched, and the cumul
// given back is empty again.
TEST(ContraintesIntermediaires, JourUniformeCumuleCommeUneSommeDeChaquePlace) {
  constexpr std::uint32_t pas = 4;
  TDimensionsGrille g;
  ASSERT_TRUE(DimensionsGrille(3, pas, 2, g));
  TMotSemaines impaires = 0;
  for (std::int32_t w = 1; w <= 52; w += 2) impaires |= MotSemaine(w);
  const std::vector<TMotSemaines> aucun, autres{~impaires & MotAnnee, 0, ~impaires & MotAnnee, 0},
      court{0, ~impaires & MotAnnee}, long_{0, 0, 0, 0, MotAnnee, MotAnnee};
  struct TCas {
    TMotSemaines Semaines;
    std::int32_t Montant;
    std::uint32_t Cours;
    const std::vector<TMotSemaines>* Filtre;
  };
  // Each sequence's first cumulation poses the first place's line (or, for an amount at the
  // frozen value, adds to it), the next ones add.
  const std::vector<std::vector<TCas>> suites{
      {{MotAnnee, 2, 40, &aucun}, {impaires, 3, 41, &autres}, {MotSemaine(51), 1, 42, &court}},
      {{impaires, 5, 43, &long_}, {MotAnnee, 1, 44, &aucun}, {impaires, 0x7FFFFFF0, 43, &autres}},
      {{MotSemaine(1) | MotSemaine(49), ValeurFigee, 45, &court}, {MotAnnee, 4, 46, &aucun}}};
  TEtatEvaluation etat;
  for (std::size_t n = 0; n < suites.size(); ++n)
    for (int tour = 0; tour < 2; ++tour) {  // a new cumul, then one given back and taken again
      TCumulParPlace* c = etat.Cumuls.Obtenir(g);
      std::array<std::int32_t, 52> attendu{};
      std::map<std::uint32_t, TMotSemaines> genants;
      for (const TCas& e : suites[n]) {
        c->CumulerSurSemaines(e.Semaines, 1, *e.Filtre, e.Montant, e.Cours);
        for (std::int32_t w = 1; w <= 52; ++w)
          if (MotContient(e.Semaines, w)) attendu[w - 1] = AjouterSature(attendu[w - 1], e.Montant);
        genants[e.Cours] |= e.Semaines;
        EXPECT_TRUE(c->JourUniforme(1) && c->LignesTenuesAuJour(1)) << n << " " << tour;
      }
      for (std::uint32_t p = 0; p < g.NombrePlaces; ++p) {
        const bool duJour = p / pas == 1;
        EXPECT_EQ(c->PlaceCumulee(p), p == pas) << n << " " << tour << " " << p;
        for (std::int32_t w = 1; w <= 52; ++w) {
          EXPECT_EQ(c->Valeur(w, p), duJour ? attendu[w - 1] : 0) << n << " " << tour << " " << p << " " << w;
          std::vector<std::uint32_t> attendus;
          for (const auto& [cours, semaines] : genants)
            if (duJour && MotContient(semaines, w)) attendus.push_back(cours);
          const auto lus = c->GenantsDe(p, w);
          EXPECT_EQ(std::vector<std::uint32_t>(lus.begin(), lus.end()), attendus) << n << " " << tour << " " << p;
        }
      }
      etat.Cumuls.Rendre(c);
    }
  TCumulParPlace* c = etat.Cumuls.Obtenir(g);
  for (std::uint32_t p = 0; p < g.NombrePlaces; ++p) {
    EXPECT_FALSE(c->PlaceEcrite(p)) << p;
    for (std::int32_t w = 1; w <= 52; ++w) EXPECT_EQ(c->Valeur(w, p), 0) << p << " " << w;
  }
  etat.Cumuls.Rendre(c);
}

// A place cumulated for the first time holds the amount at exactly the weeks admitted there:
// over sets of weeks at the ends of the year, around weeks 32 and 33 and at random, the whole
// day at once (its first place) and cut by a filter (each place), for several amounts.
TEST(ContraintesIntermediaires, PremiereCumulationAuxSemainesAdmises) {
  std::vector<TMotSemaines> ensembles{MotAnnee, MotSemaine(1) | MotSemaine(52), ~TMotSemaines{0}};
  for (const std::int32_t w : {1, 4, 5, 8, 9, 16, 24, 25, 31, 32, 33, 40, 41, 48, 49, 52})
    ensembles.push_back(MotSemaine(w));
  std::uint64_t x = 0x9E3779B97F4A7C15u;
  for (int k = 0; k < 40; ++k) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    ensembles.push_back(x);
  }
  const TDimensionsGrille grille = contraintesGrille(6);
  for (const std::int32_t montant : {1, 7, 0x3FFFFFFF, -3})
    for (std::size_t k = 0; k < ensembles.size(); ++k)
      for (const bool filtre : {false, true}) {
        const TMotSemaines e = ensembles[k];
        const std::vector<TMotSemaines> f =
            filtre ? std::vector<TMotSemaines>{0, e & (MotSemaine(32) | MotSemaine(33)), e, e >> 1} : std::vector<TMotSemaines>{};
        TCumulParPlace c(grille);
        c.CumulerSurSemaines(e, 1, f, montant, 40);
        for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) {
          const std::uint32_t i = p % grille.PlacesParJour;
          const TMotSemaines admises = p < grille.PlacesParJour ? 0 : (i < f.size() ? e & ~f[i] : e);
          for (std::int32_t w = 1; w <= 52; ++w)
            EXPECT_EQ(c.Valeur(w, p), MotContient(admises, w) ? montant : 0) << montant << " " << k << " " << p << " " << w;
        }
      }
}

// The courses noted at each place of a cumul, read after each cumulation of a sequence: a
// day cumulated at all its places on the same weeks, then cut by a filter, by a course over
// fewer steps of the day's end, by a value written directly; every place's courses in every
// week are those of a plain account of the cumulations, and none after the clearing.
TEST(ContraintesIntermediaires, GenantsDesPlacesDUnJourCumule) {
  struct TCumulation {
    TMotSemaines Semaines;
    std::uint32_t Jour;
    std::vector<TMotSemaines> Filtre;
    std::uint32_t Cours;
    bool Direct = false;  // a value written directly before it
  };
  const TMotSemaines s34 = MotSemaine(3) | MotSemaine(4);
  const std::vector<TCumulation> suite{
      {s34, 1, {}, 41},
      {MotSemaine(3), 1, {}, 42},
      {MotSemaine(5), 1, {}, 41},                             // a course noted again: its weeks joined
      {MotSemaine(7), 0, {}, 45},                             // the other day stays apart
      {s34, 1, {0, MotSemaine(4), 0, s34}, 43},               // steps 1 and 3 leave weeks out
      {MotSemaine(3), 1, {}, 44},
      {MotSemaine(7), 0, {}, 46, true},
      {MotSemaine(8), 0, {MotSemaine(8), MotSemaine(8)}, 47},  // only steps 2 to 9 of day 0
  };
  TEtatEvaluation etat;
  const TDimensionsGrille grille = contraintesGrille();
  TCumulParPlace* c = etat.Cumuls.Obtenir(grille);
  std::vector<std::map<std::uint32_t, TMotSemaines>> attendus(grille.NombrePlaces);
  for (std::size_t k = 0; k < suite.size(); ++k) {
    const TCumulation& e = suite[k];
    if (e.Direct) c->SetValeur(30, 0, 0);
    c->CumulerSurSemaines(e.Semaines, e.Jour, e.Filtre, 1, e.Cours);
    for (std::uint32_t i = 0; i < grille.PlacesParJour; ++i) {
      const TMotSemaines admises = i < e.Filtre.size() ? e.Semaines & ~e.Filtre[i] : e.Semaines;
      if (admises != 0) attendus[e.Jour * grille.PlacesParJour + i][e.Cours] |= admises;
    }
    for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) {
      TMotSemaines union_ = 0;
      for (const TGenantsPlaces::TGenant& g : c->GenantsPlace(p)) {
        EXPECT_EQ(g.Semaines, attendus[p][g.Cours]) << k << " " << p << " " << g.Cours;
        union_ |= g.Semaines;
      }
      EXPECT_EQ(c->GenantsPlace(p).size(), attendus[p].size()) << k << " " << p;
      for (std::int32_t w = 1; w <= 52; ++w) {
        std::vector<std::uint32_t> cours;
        for (const auto& [n, semaines] : attendus[p])
          if (MotContient(semaines, w)) cours.push_back(n);
        const std::span<const std::uint32_t> lus = c->GenantsDe(p, w);
        EXPECT_EQ(std::vector<std::uint32_t>(lus.begin(), lus.end()), cours) << k << " " << p << " " << w;
      }
    }
  }
  etat.Cumuls.Rendre(c);
  c = etat.Cumuls.Obtenir(grille);
  for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) EXPECT_TRUE(c->GenantsPlace(p).empty()) << p;
  // Cumulated again after the clearing, at all the day's places: only the new course.
  c->CumulerSurSemaines(MotSemaine(9), 1, {}, 1, 48);
  for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p)
    EXPECT_EQ(c->GenantsDe(p, 9).size(), p >= grille.PlacesParJour ? 1u : 0u) << p;
  etat.Cumuls.Rendre(c);
}

// A day's consumption over a set of weeks at once decides as the walk of one week after the
// other: the same refusals, causes, capacities left and courses in the way at every place
// and week, with weeks that differ by their amounts, their courses and the filter.
namespace {
// Place values, their intermediate values and a cumul taken from the state's pool, for one walk
// of a consumption.
struct TCasConsommation {
  TEtatEvaluation Etat;
  TValeursPlaces Valeurs;
  TValeursIntermediaires* Vi;
  TCumulParPlace* Cumul;
  explicit TCasConsommation(const TDimensionsGrille& g) : Valeurs(Etat, g), Vi(Valeurs.ValeursIntermediaires()) {
    Cumul = Etat.Cumuls.Obtenir(g);
  }
};
}  // namespace

TEST(ContraintesIntermediaires, ConsommationGroupeeCommeSemaineParSemaine) {
  const TDimensionsGrille grille = contraintesGrille();
  struct TCas : TCasConsommation {
    explicit TCas(const TDimensionsGrille& g) : TCasConsommation(g) {
      // Day 1 (places 10 to 19): course 41 on weeks 2 to 9, 42 on the even ones, 43 on week 7
      // alone; capacities 3 on weeks 2 to 5, 1 on week 9, 2 between; week 6 kept off step 2
      // by the filter.
      for (std::int32_t w = 2; w <= 9; ++w) {
        Cumul->Cumuler(w, 1, {}, 1, 41);
        if (w % 2 == 0) Cumul->Cumuler(w, 1, {}, 1, 42);
        if (w == 7) Cumul->Cumuler(w, 1, {}, 1, 43);
        for (std::uint32_t p = 10; p < 20; ++p) Vi->SetValeur(w, p, w <= 5 ? 3 : w == 9 ? 1 : 2);
      }
    }
  };
  TCas un(grille), groupe(grille);
  const TMotSemaines filtre[10] = {0, 0, MotSemaine(6)};
  const TMotSemaines semaines = MotAnnee & ~MotSemaine(1) & ((TMotSemaines{1} << 10) - 1);
  ASSERT_TRUE(groupe.Vi->ConsommationGroupeePermise());
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    un.Vi->ConsommerCumulPourDebuts(w, 10, 14, 2, nullptr, *un.Cumul, filtre, DiagMaximumHoraireRessourceJourneeQ, 1,
                                    true);
  });
  groupe.Vi->ConsommerCumulPourDebutsSurSemaines(semaines, 10, 14, 2, *groupe.Cumul, filtre,
                                                 DiagMaximumHoraireRessourceJourneeQ, 1);
  std::size_t refus = 0;
  std::vector<std::uint32_t> a, b;
  for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) {
    EXPECT_EQ(un.Valeurs.SemainesInterdites(p), groupe.Valeurs.SemainesInterdites(p)) << p;
    EXPECT_EQ(un.Valeurs.SemainesRefusees(p), groupe.Valeurs.SemainesRefusees(p)) << p;
    for (std::int32_t w = 1; w <= 52; ++w) {
      EXPECT_EQ(un.Valeurs.Causes(w, p).Bits, groupe.Valeurs.Causes(w, p).Bits) << p << " " << w;
      EXPECT_EQ(un.Vi->Valeur(w, p), groupe.Vi->Valeur(w, p)) << p << " " << w;
      un.Valeurs.Genants().DeLaSemaine(p, w, a);
      groupe.Valeurs.Genants().DeLaSemaine(p, w, b);
      EXPECT_EQ(a, b) << p << " " << w;
      un.Valeurs.GenantsCollectifs().DeLaSemaine(p, w, a);
      groupe.Valeurs.GenantsCollectifs().DeLaSemaine(p, w, b);
      EXPECT_EQ(a, b) << p << " " << w;
      if (!un.Valeurs.EstLibre(w, p)) ++refus;
    }
  }
  // The case refuses somewhere and leaves somewhere free, in both kinds of courses in the way.
  EXPECT_GT(refus, 0u);
  EXPECT_TRUE(un.Valeurs.EstLibre(3, 12));
  EXPECT_TRUE(un.Valeurs.EstLibre(6, 12));
  EXPECT_FALSE(un.Valeurs.EstLibre(6, 11));
  un.Valeurs.Genants().DeLaSemaine(10, 7, a);
  EXPECT_TRUE(a.empty());
  un.Valeurs.GenantsCollectifs().DeLaSemaine(10, 7, a);
  EXPECT_EQ(a, (std::vector<std::uint32_t>{41, 43}));
  un.Valeurs.Genants().DeLaSemaine(10, 9, a);
  EXPECT_EQ(a, (std::vector<std::uint32_t>{41}));
  // Place values with diagnostics, or a softened object, keep the week-by-week walk.
  TDiagnostics diagnostics(grille.NombrePlaces, MotAnnee, nullptr);
  TContexteContraintes contexte(grille);
  groupe.Valeurs.Reinitialiser(&contexte, &diagnostics, false, MotAnnee);
  EXPECT_FALSE(groupe.Vi->ConsommationGroupeePermise());
  for (TCas* c : {&un, &groupe}) c->Etat.Cumuls.Rendre(c->Cumul);
}

// The consumption over a set of weeks saturates as a single week's does, at each edge of the
// 32-bit values: a frozen value stays, the lowest amount consumes everything, a negative
// amount adds up to the maximum, a large amount stops at the minimum; weeks out of the set
// are left as they were, and the refusals are those of the week-by-week walk.
TEST(ContraintesIntermediaires, ConsommationGroupeeSatureCommeUneSemaine) {
  const TDimensionsGrille grille = contraintesGrille();
  constexpr std::int32_t plusPetit = -2147483647 - 1;
  struct TLigne {
    std::int32_t Valeur, Montant, Attendu;
  };
  const TLigne table[] = {
      {5, 2, 3},
      {1, 1, 0},
      {0, 0, 0},
      {7, 0, 7},
      {ValeurFigee, 5, ValeurFigee},
      {ValeurFigee, plusPetit, ValeurFigee},
      {3, plusPetit, ValeurMaximale},
      {ValeurMaximale, plusPetit, ValeurMaximale},
      {ValeurMaximale - 2, -2, ValeurMaximale},
      {ValeurMaximale - 3, -2, ValeurMaximale - 1},
      {ValeurMaximale, -1, ValeurMaximale},
      {-10, 2147483647, ValeurMinimale},
      {ValeurMinimale, 1, ValeurMinimale},
      {ValeurMinimale + 2, 1, ValeurMinimale + 1},
      {plusPetit, 3, ValeurMinimale},
      {plusPetit, -3, plusPetit + 3},
      {2147483640, 2147483647, -7},
      {-5, -2147483647, 2147483642},
  };
  constexpr std::size_t lignes = sizeof(table) / sizeof(table[0]);
  const auto ligneDe = [&](std::int32_t w) { return table[static_cast<std::size_t>(w - 1) % lignes]; };
  // Every week of the year at start 12, some weeks out of the set, whole sets of four among
  // them (weeks 45 to 48).
  const TMotSemaines hors = MotSemaine(3) | MotSemaine(8) | MotSemaine(21) | MotSemaine(22) | MotSemaine(52) |
                            MotSemaine(45) | MotSemaine(46) | MotSemaine(47) | MotSemaine(48);
  const TMotSemaines semaines = MotAnnee & ~hors;
  TCasConsommation un(grille), groupe(grille);
  for (TCasConsommation* c : {&un, &groupe})
    for (std::int32_t w = 1; w <= 52; ++w) {
      c->Vi->SetValeur(w, 12, ligneDe(w).Valeur);
      c->Cumul->SetValeur(w, 12, ligneDe(w).Montant);
    }
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    un.Vi->ConsommerCumulPourDebuts(w, 12, 12, 1, nullptr, *un.Cumul, {}, DiagMaximumHoraireRessourceJourneeQ, 1,
                                    true);
  });
  groupe.Vi->ConsommerCumulPourDebutsSurSemaines(semaines, 12, 12, 1, *groupe.Cumul, {},
                                                 DiagMaximumHoraireRessourceJourneeQ, 1);
  for (std::int32_t w = 1; w <= 52; ++w) {
    const TLigne l = ligneDe(w);
    const std::int32_t attendu = MotContient(semaines, w) ? l.Attendu : l.Valeur;
    EXPECT_EQ(groupe.Vi->Valeur(w, 12), attendu) << "week " << w << " value " << l.Valeur << " amount " << l.Montant;
    EXPECT_EQ(un.Vi->Valeur(w, 12), attendu) << "week " << w;
  }
  EXPECT_EQ(groupe.Valeurs.SemainesInterdites(12), un.Valeurs.SemainesInterdites(12));
  EXPECT_EQ(groupe.Valeurs.SemainesRefusees(12), un.Valeurs.SemainesRefusees(12));
  // Refused: the weeks of the set left below 1 (the second line's week, and that of the
  // lowest value the frozen one stays at).
  EXPECT_FALSE(groupe.Valeurs.EstLibre(2, 12));
  EXPECT_FALSE(groupe.Valeurs.EstLibre(5, 12));
  EXPECT_TRUE(groupe.Valeurs.EstLibre(1, 12));
  EXPECT_TRUE(groupe.Valeurs.EstLibre(7, 12));
  EXPECT_TRUE(groupe.Valeurs.EstLibre(3, 12));
  for (TCasConsommation* c : {&un, &groupe}) c->Etat.Cumuls.Rendre(c->Cumul);
}

// Starts that no course in the way reached, beside starts that one did, in one walk: those
// refuse the weeks whose capacity is already below 1 (the course alone over the maximum), with
// no course in the way and their capacities left as they were, as the week-by-week walk does.
TEST(ContraintesIntermediaires, ConsommationGroupeeDebutsSansGenant) {
  const TDimensionsGrille grille = contraintesGrille();
  TCasConsommation un(grille), groupe(grille);
  for (TCasConsommation* c : {&un, &groupe}) {
    // Course 41 at steps 3 to 5 of day 1 (places 13 to 15) on weeks 2 to 20; capacities 2
    // everywhere but 0 on weeks 4 and 30 at places 11 and 14, and the frozen value on week 5.
    for (std::int32_t w = 2; w <= 20; ++w) {
      const TMotSemaines pas[10] = {MotAnnee, MotAnnee, MotAnnee, 0, 0, 0, MotAnnee, MotAnnee, MotAnnee, MotAnnee};
      c->Cumul->Cumuler(w, 1, pas, 1, 41);
    }
    for (std::uint32_t p = 10; p < 20; ++p)
      for (std::int32_t w = 1; w <= 52; ++w)
        c->Vi->SetValeur(w, p, (p == 11 || p == 14) && (w == 4 || w == 30) ? 0 : w == 5 ? ValeurFigee : 2);
  }
  ASSERT_FALSE(groupe.Cumul->PlaceEcrite(11));
  ASSERT_TRUE(groupe.Cumul->PlaceEcrite(14));
  const TMotSemaines semaines = MotAnnee & ~MotSemaine(1);
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    un.Vi->ConsommerCumulPourDebuts(w, 10, 19, 1, nullptr, *un.Cumul, {}, DiagMaximumHoraireRessourceJourneeQ, 1,
                                    true);
  });
  groupe.Vi->ConsommerCumulPourDebutsSurSemaines(semaines, 10, 19, 1, *groupe.Cumul, {},
                                                 DiagMaximumHoraireRessourceJourneeQ, 1);
  std::vector<std::uint32_t> a, b;
  for (std::uint32_t p = 10; p < 20; ++p) {
    EXPECT_EQ(un.Valeurs.SemainesInterdites(p), groupe.Valeurs.SemainesInterdites(p)) << p;
    for (std::int32_t w = 1; w <= 52; ++w) {
      EXPECT_EQ(un.Vi->Valeur(w, p), groupe.Vi->Valeur(w, p)) << p << " " << w;
      EXPECT_EQ(un.Valeurs.Causes(w, p).Bits, groupe.Valeurs.Causes(w, p).Bits) << p << " " << w;
      un.Valeurs.GenantsCollectifs().DeLaSemaine(p, w, a);
      groupe.Valeurs.GenantsCollectifs().DeLaSemaine(p, w, b);
      EXPECT_EQ(a, b) << p << " " << w;
      un.Valeurs.Genants().DeLaSemaine(p, w, a);
      groupe.Valeurs.Genants().DeLaSemaine(p, w, b);
      EXPECT_EQ(a, b) << p << " " << w;
    }
  }
  // Not reached: refused where the capacity is 0 or frozen, nobody in the way, the capacity
  // kept. Reached: 1 left of 2 is free, 0 less 1 refused with course 41, week 30 (out of the
  // course's weeks) refused with nobody.
  EXPECT_EQ(groupe.Valeurs.SemainesInterdites(11) & semaines, MotSemaine(4) | MotSemaine(5) | MotSemaine(30));
  EXPECT_EQ(groupe.Vi->Valeur(4, 11), 0);
  EXPECT_EQ(groupe.Vi->Valeur(6, 11), 2);
  EXPECT_EQ(groupe.Vi->Valeur(5, 11), ValeurFigee);
  groupe.Valeurs.GenantsCollectifs().DeLaSemaine(11, 4, a);
  EXPECT_TRUE(a.empty());
  groupe.Valeurs.Genants().DeLaSemaine(11, 4, a);
  EXPECT_TRUE(a.empty());
  EXPECT_FALSE(groupe.Valeurs.EstLibre(4, 14));
  EXPECT_FALSE(groupe.Valeurs.EstLibre(30, 14));
  EXPECT_TRUE(groupe.Valeurs.EstLibre(6, 14));
  EXPECT_EQ(groupe.Vi->Valeur(6, 14), 1);
  groupe.Valeurs.Genants().DeLaSemaine(14, 4, a);
  EXPECT_EQ(a, (std::vector<std::uint32_t>{41}));
  groupe.Valeurs.Genants().DeLaSemaine(14, 30, a);
  EXPECT_TRUE(a.empty());
  for (TCasConsommation* c : {&un, &groupe}) c->Etat.Cumuls.Rendre(c->Cumul);
}

// A day whose cumul holds the same amounts and courses at every place: the starts that repeat
// the values and weeks of the start before end as the week-by-week walk leaves them, beside
// starts whose capacities or filtered weeks differ; the cumul says the day is uniform only
// while every cumulation admitted the same weeks at all its places and nothing else wrote.
TEST(ContraintesIntermediaires, ConsommationGroupeeJourUniforme) {
  const TDimensionsGrille grille = contraintesGrille();
  TCasConsommation un(grille), groupe(grille);
  for (TCasConsommation* c : {&un, &groupe}) {
    // Day 1 (places 10 to 19): course 41 on weeks 2 to 20 (1 each), 42 on weeks 5 to 9 (2
    // each); capacities 2, but 5 on week 6 at place 13 and 0 on week 8 at place 16.
    c->Cumul->CumulerSurSemaines(((TMotSemaines{1} << 21) - 1) & ~TMotSemaines{3}, 1, {}, 1, 41);
    c->Cumul->CumulerSurSemaines(((TMotSemaines{1} << 10) - 1) & ~TMotSemaines{31}, 1, {}, 2, 42);
    for (std::uint32_t p = 10; p < 20; ++p)
      for (std::int32_t w = 1; w <= 52; ++w)
        c->Vi->SetValeur(w, p, p == 13 && w == 6 ? 5 : p == 16 && w == 8 ? 0 : 2);
  }
  ASSERT_TRUE(groupe.Cumul->JourUniforme(1));
  for (std::uint32_t p : {10u, 17u, 19u}) {
    EXPECT_EQ(groupe.Cumul->Valeur(6, p), 3) << p;
    EXPECT_EQ(groupe.Cumul->Valeur(3, p), 1) << p;
    EXPECT_EQ(groupe.Cumul->Valeur(1, p), 0) << p;
    EXPECT_EQ(groupe.Cumul->Valeur(6, p - 10), 0) << p;
    EXPECT_TRUE(groupe.Cumul->PlaceEcrite(p)) << p;
    const std::span<const std::uint32_t> genants = groupe.Cumul->GenantsDe(p, 6);
    EXPECT_EQ(std::vector<std::uint32_t>(genants.begin(), genants.end()), (std::vector<std::uint32_t>{41, 42})) << p;
  }
  // Step 5 (place 15) filters week 3 out.
  const TMotSemaines filtre[10] = {0, 0, 0, 0, 0, MotSemaine(3)};
  const TMotSemaines semaines = MotAnnee & ~MotSemaine(1) & ~MotSemaine(52);
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    un.Vi->ConsommerCumulPourDebuts(w, 10, 19, 1, nullptr, *un.Cumul, filtre, DiagMaximumHoraireRessourceJourneeQ, 1,
                                    true);
  });
  groupe.Vi->ConsommerCumulPourDebutsSurSemaines(semaines, 10, 19, 1, *groupe.Cumul, filtre,
                                                 DiagMaximumHoraireRessourceJourneeQ, 1);
  std::vector<std::uint32_t> a, b;
  for (std::uint32_t p = 10; p < 20; ++p) {
    EXPECT_EQ(un.Valeurs.SemainesInterdites(p), groupe.Valeurs.SemainesInterdites(p)) << p;
    for (std::int32_t w = 1; w <= 52; ++w) {
      EXPECT_EQ(un.Vi->Valeur(w, p), groupe.Vi->Valeur(w, p)) << p << " " << w;
      EXPECT_EQ(un.Valeurs.Causes(w, p).Bits, groupe.Valeurs.Causes(w, p).Bits) << p << " " << w;
      un.Valeurs.Genants().DeLaSemaine(p, w, a);
      groupe.Valeurs.Genants().DeLaSemaine(p, w, b);
      EXPECT_EQ(a, b) << p << " " << w;
      un.Valeurs.GenantsCollectifs().DeLaSemaine(p, w, a);
      groupe.Valeurs.GenantsCollectifs().DeLaSemaine(p, w, b);
      EXPECT_EQ(a, b) << p << " " << w;
    }
  }
  // 2 less 1 is free, 2 less 3 refused with both courses, 5 less 3 free at place 13, 0 less 1
  // refused at place 16 alone, the filtered week kept at place 15.
  EXPECT_TRUE(groupe.Valeurs.EstLibre(3, 12));
  EXPECT_EQ(groupe.Vi->Valeur(3, 12), 1);
  EXPECT_FALSE(groupe.Valeurs.EstLibre(6, 12));
  groupe.Valeurs.GenantsCollectifs().DeLaSemaine(12, 6, a);
  EXPECT_EQ(a, (std::vector<std::uint32_t>{41, 42}));
  EXPECT_TRUE(groupe.Valeurs.EstLibre(6, 13));
  EXPECT_EQ(groupe.Vi->Valeur(6, 13), 2);
  EXPECT_FALSE(groupe.Valeurs.EstLibre(8, 16));
  EXPECT_TRUE(groupe.Valeurs.EstLibre(4, 16));
  EXPECT_TRUE(groupe.Valeurs.EstLibre(3, 15));
  EXPECT_EQ(groupe.Vi->Valeur(3, 15), 2);
  EXPECT_EQ(groupe.Vi->Valeur(3, 14), 1);
  // A cumulation that admits other weeks at one step, or a value written otherwise, makes the
  // day mixed until the cumul is cleared; the other days stay uniform.
  groupe.Cumul->CumulerSurSemaines(MotSemaine(4), 1, filtre, 1, 43);
  EXPECT_TRUE(groupe.Cumul->JourUniforme(1));
  groupe.Cumul->CumulerSurSemaines(MotSemaine(3), 1, filtre, 1, 43);
  EXPECT_FALSE(groupe.Cumul->JourUniforme(1));
  EXPECT_TRUE(groupe.Cumul->JourUniforme(0));
  groupe.Cumul->ViderCumul();
  EXPECT_TRUE(groupe.Cumul->JourUniforme(1));
  groupe.Cumul->SetValeur(4, 12, 1);
  EXPECT_FALSE(groupe.Cumul->JourUniforme(0));
  for (TCasConsommation* c : {&un, &groupe}) c->Etat.Cumuls.Rendre(c->Cumul);
}

// The weeks of a day consumed together, the last with them, and the step then cut down to the
// last week: the step is the one the last week's own walk leaves after the others' grouped
// walk (refused and forbidden weeks at each start, and a new step clears it all).
TEST(ContraintesIntermediaires, EtapeRestreinteALaDerniereSemaine) {
  const TDimensionsGrille grille = contraintesGrille();
  TCasConsommation un(grille), groupe(grille);
  for (TCasConsommation* c : {&un, &groupe}) {
    // Day 1: course 41 on weeks 2 to 20 (1 each), 42 on weeks 5 to 9 (2 each); capacities 2,
    // but 5 on week 9 at place 13 and 0 on week 3 at place 16.
    c->Cumul->CumulerSurSemaines(((TMotSemaines{1} << 21) - 1) & ~TMotSemaines{3}, 1, {}, 1, 41);
    c->Cumul->CumulerSurSemaines(((TMotSemaines{1} << 10) - 1) & ~TMotSemaines{31}, 1, {}, 2, 42);
    for (std::uint32_t p = 10; p < 20; ++p)
      for (std::int32_t w = 1; w <= 52; ++w)
        c->Vi->SetValeur(w, p, p == 13 && w == 9 ? 5 : p == 16 && w == 3 ? 0 : 2);
  }
  const TMotSemaines semaines = ((TMotSemaines{1} << 10) - 1) & ~TMotSemaines{3};
  const TMotSemaines derniere = MotSemaine(9);
  un.Vi->ConsommerCumulPourDebutsSurSemaines(semaines & ~derniere, 10, 19, 0, *un.Cumul, {},
                                             DiagMaximumHoraireRessourceJourneeQ, 1);
  un.Vi->ConsommerCumulPourDebuts(9, 10, 19, 0, nullptr, *un.Cumul, {}, DiagMaximumHoraireRessourceJourneeQ, 1, true);
  groupe.Vi->ConsommerCumulPourDebutsSurSemaines(semaines, 10, 19, 0, *groupe.Cumul, {},
                                                 DiagMaximumHoraireRessourceJourneeQ, 1);
  ASSERT_NE(groupe.Valeurs.SemainesRefuseesEtape(16), groupe.Valeurs.SemainesRefuseesEtape(16) & derniere);
  groupe.Valeurs.RestreindreEtape(derniere);
  for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) {
    EXPECT_EQ(un.Valeurs.SemainesInterdites(p), groupe.Valeurs.SemainesInterdites(p)) << p;
    EXPECT_EQ(un.Valeurs.SemainesInterditesEtape(p), groupe.Valeurs.SemainesInterditesEtape(p)) << p;
    EXPECT_EQ(un.Valeurs.SemainesRefuseesEtape(p), groupe.Valeurs.SemainesRefuseesEtape(p)) << p;
  }
  EXPECT_EQ(groupe.Valeurs.SemainesInterditesEtape(12), derniere);
  EXPECT_EQ(groupe.Valeurs.SemainesInterditesEtape(13), 0u);
  EXPECT_EQ(groupe.Valeurs.SemainesInterditesEtape(16), derniere);
  EXPECT_TRUE(MotContient(groupe.Valeurs.SemainesInterdites(16), 3));
  // A start noted again after the cut is cleared by the next step, as are those the cut kept.
  groupe.Valeurs.InterdireUnePlaceSurSemaines(MotSemaine(30), 13, DiagMaximumHoraireRessourceJourneeQ, 1, false);
  EXPECT_EQ(groupe.Valeurs.SemainesInterditesEtape(13), MotSemaine(30));
  groupe.Valeurs.ReinitialiserEtape();
  for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) {
    EXPECT_EQ(groupe.Valeurs.SemainesInterditesEtape(p), 0u) << p;
    EXPECT_EQ(groupe.Valeurs.SemainesRefuseesEtape(p), 0u) << p;
  }
  for (TCasConsommation* c : {&un, &groupe}) c->Etat.Cumuls.Rendre(c->Cumul);
}

// A place's consumption and refusal over a set of weeks at once, each week with the first cause
// whose weeks hold it, leaves what the week-by-week calls leave: the capacities, the refusals
// and causes of every start covering the place, and the step of the last week alone (refused or
// not); without applying, only the capacities move.
TEST(ContraintesIntermediaires, ConsommationEtRefusGroupesCommeSemaineParSemaine) {
  const TDimensionsGrille grille = contraintesGrille();
  const auto jusqua = [](std::int32_t w) { return ((TMotSemaines{1} << (w + 1)) - 1) & MotAnnee; };
  using TCause = TValeursIntermediaires::TCauseSemaines;
  // Weeks 1 to 10 locked hard, the even ones locked soft, every week occupied but 20 to 22.
  const TCause causes[] = {{DiagOccupeVerrouilleDure, jusqua(10)},
                           {DiagOccupeVerrouilleSouple, MotAnnee & 0x5555555555555554ull},
                           {DiagOccupe, MotAnnee & ~(jusqua(22) & ~jusqua(19))}};
  const auto causeDe = [&](std::int32_t w) {
    for (const TCause& c : causes)
      if (MotContient(c.Semaines, w)) return c.Cause;
    return std::uint32_t{DiagAucun};
  };
  std::size_t refus = 0;
  for (const bool appliquer : {true, false})
    for (const std::uint32_t duree : {1u, 3u})
      for (const std::int32_t derniere : {49, 50}) {
        const TMotSemaines semaines = jusqua(derniere) & ~MotSemaine(3) & ~(jusqua(33) & ~jusqua(29));
        TCasConsommation un(grille), groupe(grille);
        // Capacity 2 on weeks 1 mod 3 (left free), 1 or 0 elsewhere (refused); week 49 free.
        for (TCasConsommation* c : {&un, &groupe})
          for (std::int32_t w = 1; w <= 52; ++w) c->Vi->SetValeur(w, 12, w % 3 == 1 ? 2 : w % 3 == 2 ? 1 : 0);
        PourChaqueSemaine(semaines, [&](std::int32_t w) {
          un.Vi->ConsommerEtInterdire(w, 12, duree, nullptr, 1, causeDe(w), 1, appliquer);
        });
        ASSERT_TRUE(groupe.Vi->ConsommationGroupeePermise());
        groupe.Vi->ConsommerEtInterdireSurSemaines(semaines, 12, duree, nullptr, 1, causes, 1, appliquer);
        const std::string cas = std::to_string(appliquer) + " " + std::to_string(duree) + " " + std::to_string(derniere);
        for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) {
          EXPECT_EQ(un.Valeurs.SemainesInterdites(p), groupe.Valeurs.SemainesInterdites(p)) << cas << " " << p;
          EXPECT_EQ(un.Valeurs.SemainesRefusees(p), groupe.Valeurs.SemainesRefusees(p)) << cas << " " << p;
          EXPECT_EQ(un.Valeurs.SemainesInterditesEtape(p), groupe.Valeurs.SemainesInterditesEtape(p)) << cas << " " << p;
          EXPECT_EQ(un.Valeurs.SemainesRefuseesEtape(p), groupe.Valeurs.SemainesRefuseesEtape(p)) << cas << " " << p;
          for (std::int32_t w = 1; w <= 52; ++w) {
            EXPECT_EQ(un.Valeurs.Causes(w, p).Bits, groupe.Valeurs.Causes(w, p).Bits) << cas << " " << p << " " << w;
            EXPECT_EQ(un.Vi->Valeur(w, p), groupe.Vi->Valeur(w, p)) << cas << " " << p << " " << w;
          }
          refus += static_cast<std::size_t>(std::popcount(groupe.Valeurs.SemainesInterdites(p)));
        }
        // The step holds the last week's peak alone when that week was refused.
        EXPECT_EQ(groupe.Valeurs.SemainesInterditesEtape(12) != 0, appliquer && derniere == 50) << cas;
        if (appliquer) {
          EXPECT_TRUE(groupe.Valeurs.Causes(2, 12).Contient(DiagOccupeVerrouilleDure));
          EXPECT_FALSE(groupe.Valeurs.Causes(2, 12).Contient(DiagOccupeVerrouilleSouple));
          EXPECT_TRUE(groupe.Valeurs.Causes(2, 12).Contient(DiagPicOccupation));
          EXPECT_TRUE(groupe.Valeurs.Causes(12, 12).Contient(DiagOccupeVerrouilleSouple));
          EXPECT_TRUE(groupe.Valeurs.EstLibre(21, 12));  // no cause: nothing refused
          EXPECT_FALSE(groupe.Valeurs.EstLibre(23, 12));
        }
        EXPECT_EQ(groupe.Vi->Valeur(4, 12), 1) << cas;
        EXPECT_EQ(groupe.Vi->Valeur(3, 12), 0) << cas;  // out of the set
        for (TCasConsommation* c : {&un, &groupe}) c->Etat.Cumuls.Rendre(c->Cumul);
      }
  EXPECT_GT(refus, 0u);
}

TEST(ContraintesDiagnostics, TablesParRessource) {
  essai::TEcole ecole;
  const std::uint32_t classe = ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = ecole.AjouterPartie(classe);
  const TDimensionsGrille grille = contraintesGrille();
  TContexteContraintes contexte(grille);
  TDiagnostics diag(grille.NombrePlaces, MotAnnee, &ecole);
  diag.PreparerPourContexte(&contexte);
  contexte.GenreRessource = GenreMoteurPartie;
  contexte.NumeroRessource = partie;
  diag.RefuserSemaine(5, 3, DiagIndisponibiliteDureRessource, 1, 0, 0);
  const TMotSemaines s5 = MotSemaine(5);
  EXPECT_TRUE(diag.CausesDeLaPlace(s5, 3, TableCours).Contient(DiagIndisponibiliteDureRessource));
  EXPECT_TRUE(diag.CausesDeLaPlace(s5, 3, TableCoursSeul).EstVide());
  EXPECT_TRUE(diag.CausesDeLaPlacePourRessource(GenreMoteurPartie, partie, s5, 3).Contient(44));
  EXPECT_TRUE(diag.CausesDeLaPlacePourRessource(GenreMoteurClasse, classe, s5, 3).Contient(44));
  EXPECT_TRUE(diag.CausesDeLaPlacePourRessource(GenreMoteurClasse, classe, MotSemaine(6), 3).EstVide());
  // Argument pairs: the first, a second distinct one; a third distinct one is dropped.
  for (auto [a1, a2] : {std::pair{7u, 1u}, {7u, 1u}, {8u, 2u}, {9u, 3u}})
    diag.RefuserSemaine(5, 4, DiagSuccessionMatiere, 1, a1, a2);
  std::array<TypeArgumentsCause, NombreDiagnostics> args;
  diag.CausesEtArgumentsPourRessource(GenreMoteurPartie, partie, s5, 4, args);
  EXPECT_EQ(args[DiagSuccessionMatiere], (TypeArgumentsCause{7, 1, 8, 2}));
  // Cause 0, weeks outside the course, cause above 61: nothing.
  TDiagnostics etroit(grille.NombrePlaces, MotSemaine(1), &ecole);
  etroit.PreparerPourContexte(&contexte);
  etroit.RefuserSemaine(2, 3, DiagOccupe, 0, 0, 0);
  etroit.RefuserSemaine(1, 3, DiagAucun, 0, 0, 0);
  etroit.RefuserSemaine(1, 3, 62, 0, 0, 0);
  EXPECT_TRUE(etroit.CausesDeLaPlace(MotAnnee, 3, TableCours).EstVide());
  // A snapshot finds a kind only with its number.
  TDiagnosticsUnePlace une;
  une.Capturer(diag, s5, 3);
  EXPECT_TRUE(une.CausesDeRessource(GenreMoteurClasse, classe).Contient(44));
  EXPECT_TRUE(une.CausesDeRessource(GenreMoteurClasse, classe + 1).EstVide());
  // Resource tables grow by blocks of ten.
  for (std::uint32_t n = 1; n <= 12; ++n) ASSERT_NE(diag.TableDeRessource(GenreMoteurProfesseur, n, true), nullptr);
  EXPECT_EQ(diag.NombreBlocs(), 2u);
  diag.PreparerPourContexte(&contexte);
  EXPECT_EQ(diag.NombreBlocs(), 1u);
  EXPECT_EQ(diag.TableDeRessource(GenreMoteurProfesseur, 3, false), nullptr);
}

TEST(ContraintesDiagnostics, CausesDesGenresDeViolation) {
  const std::pair<std::uint8_t, std::uint8_t> cas[] = {{1, 1},   {5, 12},  {9, 20},  {16, 37}, {21, 46}, {22, 46},
                                                       {23, 47}, {29, 53}, {30, 0},  {0, 0},   {0x85, 12}};
  for (auto [genre, cause] : cas) EXPECT_EQ(CauseDuGenreViolation(genre), cause) << int(genre);
  EXPECT_EQ(CleLegendeDiagnostic(DiagOccupe, GenreMoteurSalle, true), "FicRubriSallePicOccupeCours");
  EXPECT_EQ(CleLegendeDiagnostic(DiagVoeuRessource, GenreMoteurPartie), "FicLegendeDiagnosticVoeuClasse");
  EXPECT_EQ(LegendeDiagnostic(99).Cle, "");
}

TEST(ContraintesDiagnostics, RessourcesLiees) {
  essai::TEcole e;
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t a = e.AjouterPartie(classe), b = e.AjouterPartie(classe);
  e.LierParties(a, b);
  const std::uint32_t groupe = e.AjouterRessource(GenreMoteurGroupe);
  e.AjouterComposante(groupe, GenreMoteurPartie, a);
  const std::uint32_t s1 = e.AjouterRessource(GenreMoteurSalle), s2 = e.AjouterRessource(GenreMoteurSalle);
  // A group of two rooms nested in a group: each takes the courses of its members at once.
  const std::uint32_t g = e.AjouterRessource(GenreMoteurSalle, 2), racine = e.AjouterRessource(GenreMoteurSalle, 2);
  e.MettreDansGroupe(s1, g);
  e.MettreDansGroupe(s2, g);
  e.MettreDansGroupe(g, racine);
  auto lister = [&](std::uint8_t genre, std::uint32_t n, std::uint8_t liens) {
    TListeGenreNumero l;
    ListerRessourcesLiees(e, genre, n, l, liens);
    return std::vector<TGenreNumeroMoteur>(l.Liste().begin(), l.Liste().end());
  };
  using V = std::vector<TGenreNumeroMoteur>;
  EXPECT_EQ(lister(GenreMoteurPartie, a, LiensMembres | LiensClasse | LiensGroupes),
            (V{{GenreMoteurGroupe, groupe}, {GenreMoteurClasse, classe}, {GenreMoteurPartie, a}, {GenreMoteurPartie, b}}));
  EXPECT_EQ(lister(GenreMoteurClasse, classe, LiensMembres), (V{{2, classe}, {3, a}, {3, b}}));
  EXPECT_EQ(lister(GenreMoteurGroupe, groupe, LiensMembres), (V{{1, groupe}, {3, a}}));
  EXPECT_EQ(GenreRegroupementSalle(e, s1), 13);
  EXPECT_EQ(GenreRegroupementSalle(e, g), 6);
  EXPECT_EQ(GenreRegroupementSalle(e, racine), 2);
  EXPECT_EQ(lister(GenreMoteurSalle, s1, LiensGroupeDeSalles), (V{{4, racine}, {4, g}, {4, s1}, {4, s2}}));
  EXPECT_EQ(lister(GenreMoteurSalle, s1, LiensClasse | LiensMembres), (V{{4, g}, {4, s1}, {4, s2}}));
  EXPECT_EQ(lister(GenreMoteurSalle, s1, 0), (V{{4, s1}}));
  EXPECT_TRUE(lister(GenreMoteurSalle, 99, LiensMembres).empty());
  // A corrupt cycle of room groups ends the walk.
  e.MettreDansGroupe(racine, g);
  EXPECT_LT(lister(GenreMoteurSalle, g, LiensMembres).size(), 300u);
}
