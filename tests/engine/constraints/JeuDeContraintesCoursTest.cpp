#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "engine/OutilsEcole.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/ContraintesCumul.h"
#include "engine/constraints/ContraintesRepartition.h"
#include "engine/constraints/MasqueCours.h"
#include "netbase/ContexteApplication.h"

using namespace brevanor;
using essai::TEcole;

namespace {
TParametresGrilleMoteur jeuParametres(std::uint32_t jours = 2, std::uint32_t pas = 10) {
  TParametresGrilleMoteur p;
  EXPECT_TRUE(DimensionsGrille(jours, pas, 2, p.Dimensions));
  p.Frequences = {MotAnnee, MotAnnee & 0x5555555555555554ull, MotAnnee & 0xAAAAAAAAAAAAAAAAull};
  return p;
}

TCoursMoteur jeuCours(std::uint32_t place, std::uint32_t duree, TMotSemaines semaines = MotAnnee,
                      std::uint8_t etat = EtatPose) {
  TCoursMoteur c;
  c.Place = place;
  c.Duree = duree;
  c.Etat = etat;
  c.Periode = PeriodeSemaineAB;
  c.DomaineCours = semaines;
  return c;
}

// One teacher, one class and a group of it, a room; the course evaluated and hindering ones.
struct JeuFixture {
  TEcole Ecole;
  TParametresGrilleMoteur Parametres = jeuParametres();
  TEtatEvaluation Etat;
  TDiagnostics Courants{Parametres.Dimensions.NombrePlaces, MotAnnee, &Ecole};
  TDiagnostics Secondaires{Parametres.Dimensions.NombrePlaces, MotAnnee, &Ecole};
  TJeuDeContraintesCours Jeu{Parametres, Ecole, Etat, false, TypeDiagnostics{}};
  TValeursPlaces Valeurs{Etat, Parametres.Dimensions};
  essai::TOccupationEssai* Occupation = nullptr;
  essai::TRessourcesVuesEssai* Vues = nullptr;
  std::uint32_t Prof = 0, Classe = 0, Groupe = 0, Salle = 0;

  JeuFixture() {
    Etat.DiagnosticsCourants = &Courants;
    Etat.DiagnosticsSecondaires = &Secondaires;
    Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
    Classe = Ecole.AjouterRessource(GenreMoteurClasse);
    Groupe = Ecole.AjouterRessource(GenreMoteurGroupe);
    Ecole.AjouterComposante(Groupe, GenreMoteurClasse, Classe);
    Salle = Ecole.AjouterRessource(GenreMoteurSalle);
    std::vector<std::unique_ptr<TContrainte>> directes, indirectes;
    auto vues = std::make_unique<essai::TRessourcesVuesEssai>();
    Vues = vues.get();
    directes.push_back(std::move(vues));
    Jeu.AjouterGroupe(2, std::move(directes));
    auto occupation = std::make_unique<essai::TOccupationEssai>();
    Occupation = occupation.get();
    indirectes.push_back(std::move(occupation));
    Jeu.AjouterGroupe(3, std::move(indirectes));
  }
  std::uint32_t Cours(TCoursMoteur c, std::initializer_list<TGenreNumeroMoteur> ressources) {
    const std::uint32_t n = Ecole.AjouterCours(c);
    for (const TGenreNumeroMoteur& r : ressources) Ecole.Lier(n, r.Genre, r.Numero);
    return n;
  }
  void Remplir(std::uint32_t cours, TMotSemaines semaines = MotAnnee, bool diag = true, std::uint32_t ignore = 0,
               TMotSemaines semainesIgnore = 0) {
    Jeu.RemplirValeursPlaces(cours, semaines, 1, diag, {}, Valeurs, ignore, semainesIgnore);
  }
};
}  // namespace

TEST(JeuDeContraintesCours, OccupationParLesCoursGenants) {
  JeuFixture f;
  const std::uint32_t evalue = f.Cours(jeuCours(0, 2), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t genant = f.Cours(jeuCours(13, 2), {{GenreMoteurProfesseur, f.Prof}});
  f.Remplir(evalue);
  // A course of 2 steps collides with steps 13 and 14 when it starts at 12, 13 or 14.
  for (std::uint32_t s = 0; s < 20; ++s) {
    const bool occupe = s >= 12 && s <= 14;
    EXPECT_EQ(f.Valeurs.Causes(10, s).Contient(DiagOccupe), occupe) << s;
  }
  std::vector<std::uint32_t> cours;
  f.Valeurs.Genants().DeLaSemaine(13, 10, cours);
  EXPECT_EQ(cours, (std::vector<std::uint32_t>{genant}));
  EXPECT_TRUE(f.Courants.CausesDeLaPlacePourRessource(GenreMoteurProfesseur, f.Prof, MotAnnee, 13).Contient(DiagOccupe));
  EXPECT_TRUE(f.Courants.CausesDeLaPlace(MotAnnee, 13, TableCoursSeul).EstVide());
  EXPECT_TRUE(f.Courants.CausesDeLaPlace(MotAnnee, 9, TableCoursSeul).Contient(DiagHorsGrille));
  EXPECT_EQ(f.Valeurs.CoursCalcule(), evalue);
  EXPECT_EQ(f.Valeurs.Contexte(), nullptr);
}

TEST(JeuDeContraintesCours, GroupesJamaisEvalues) {
  JeuFixture f;
  const std::uint32_t evalue = f.Cours(jeuCours(0, 1), {{GenreMoteurGroupe, f.Groupe}, {GenreMoteurClasse, f.Classe}});
  f.Remplir(evalue);
  ASSERT_EQ(f.Vues->Vues.size(), 1u);
  EXPECT_EQ(f.Vues->Vues[0], (TGenreNumeroMoteur{GenreMoteurClasse, f.Classe}));
}

TEST(JeuDeContraintesCours, CoursGenantsRetenus) {
  struct {
    const char* Nom;
    TCoursMoteur Genant;
    bool Gene;
  } const cas[] = {
      {"placé sur les semaines", jeuCours(4, 1), true},
      {"placé hors des semaines", jeuCours(4, 1, MotSemaine(30)), false},
      {"en échec", jeuCours(4, 1, MotAnnee, EtatEnEchec), false},
      {"non placé", jeuCours(4, 1, MotAnnee, EtatNonPlace), false},
  };
  for (const auto& c : cas) {
    JeuFixture f;
    const std::uint32_t evalue = f.Cours(jeuCours(0, 1), {{GenreMoteurClasse, f.Classe}});
    f.Cours(c.Genant, {{GenreMoteurClasse, f.Classe}});
    f.Remplir(evalue, MotSemaine(2) | MotSemaine(3));
    EXPECT_EQ(f.Valeurs.Causes(2, 4).Contient(DiagOccupe), c.Gene) << c.Nom;
  }
}

TEST(JeuDeContraintesCours, ListeDIgnores) {
  const TMotSemaines w = MotSemaine(5) | MotSemaine(6);
  for (auto [semainesIgnore, gene] : {std::pair{w, false}, {MotSemaine(5), true}}) {
    JeuFixture f;
    const std::uint32_t evalue = f.Cours(jeuCours(0, 1), {{GenreMoteurProfesseur, f.Prof}});
    const std::uint32_t bouge = f.Cours(jeuCours(7, 1), {{GenreMoteurProfesseur, f.Prof}});
    f.Remplir(evalue, w, false, bouge, semainesIgnore);
    EXPECT_EQ(f.Valeurs.Causes(5, 7).Contient(DiagOccupe), gene);
  }
}

TEST(JeuDeContraintesCours, FilsDUnPereNonPlace) {
  JeuFixture f;
  std::vector<std::unique_ptr<TContrainte>> v;
  auto voeu = std::make_unique<essai::TRefusCoursEssai>(DiagVoeuCours, 3);
  auto* refusVoeu = voeu.get();
  auto indispo = std::make_unique<essai::TRefusCoursEssai>(DiagIndisponibiliteCours, 4);
  auto* refusIndispo = indispo.get();
  v.push_back(std::move(voeu));
  v.push_back(std::move(indispo));
  f.Jeu.AjouterGroupe(0, std::move(v));
  TCoursMoteur pere = jeuCours(20, 4, MotAnnee, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t p = f.Cours(pere, {});
  TCoursMoteur fils = jeuCours(1, 1, 0, EtatNonPlace);
  fils.Parente = ParenteFils;
  fils.CoursPere = p;
  fils.DomainePotentiel = MotSemaine(8) | MotSemaine(9);
  const std::uint32_t enfant = f.Cours(fils, {{GenreMoteurProfesseur, f.Prof}});
  // A sibling hinders on its potential weeks at its own place; a course of another father does not.
  TCoursMoteur frere = fils;
  frere.Place = 6;
  f.Cours(frere, {{GenreMoteurProfesseur, f.Prof}});
  f.Cours(jeuCours(7, 1), {{GenreMoteurProfesseur, f.Prof}});
  f.Remplir(enfant, MotSemaine(8));
  EXPECT_TRUE(f.Jeu.ContexteCours().SemainesPotentielles);
  EXPECT_TRUE(DiagnosticsReduits.DansEnsemble(f.Jeu.ContexteCours().DiagnosticsIgnores));
  EXPECT_EQ(refusVoeu->Appels, 0);
  EXPECT_EQ(refusIndispo->Appels, 1);
  EXPECT_TRUE(f.Valeurs.Causes(8, 6).Contient(DiagOccupe));
  EXPECT_FALSE(f.Valeurs.Causes(8, 7).Contient(DiagOccupe));
}

TEST(JeuDeContraintesCours, SemainesAuDelaDe52) {
  JeuFixture f;
  const std::uint32_t evalue = f.Cours(jeuCours(0, 1, MotDomaineComplet), {{GenreMoteurProfesseur, f.Prof}});
  f.Cours(jeuCours(5, 1, MotDomaineComplet), {{GenreMoteurProfesseur, f.Prof}});
  f.Remplir(evalue, MotDomaineComplet);
  EXPECT_EQ(f.Valeurs.SemainesInterdites(5), MotAnnee);
  EXPECT_TRUE(f.Courants.CausesDeLaPlace(MotDomaineComplet, 5, TableCours).Contient(DiagOccupe));
}

TEST(JeuDeContraintesCours, RemplacantSurSemainesInutilisees) {
  JeuFixture f;
  const std::uint32_t cours = f.Cours(jeuCours(2, 1, MotSemaine(3)), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t autre = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  f.Cours(jeuCours(2, 1, MotSemaine(3)), {{GenreMoteurProfesseur, autre}});
  TypeDiagnostics causes;
  EXPECT_TRUE(f.Jeu.RemplacantRefuse(cours, GenreMoteurProfesseur, autre, GenreMoteurProfesseur, f.Prof, MotSemaine(9),
                                     causes));
  EXPECT_EQ(f.Occupation->Appels, 0);
  EXPECT_TRUE(causes.EstVide());
  // On the course's week, the candidate is busy at the course's place; the globals come back.
  EXPECT_TRUE(f.Jeu.RemplacantRefuse(cours, GenreMoteurProfesseur, autre, GenreMoteurProfesseur, f.Prof, MotSemaine(3),
                                     causes));
  EXPECT_TRUE(causes.Contient(DiagOccupe));
  EXPECT_EQ(f.Etat.DiagnosticsCourants, &f.Courants);
  const std::uint32_t libre = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  EXPECT_FALSE(f.Jeu.RemplacantRefuse(cours, GenreMoteurProfesseur, libre, GenreMoteurProfesseur, f.Prof, MotSemaine(3),
                                      causes));
}

TEST(JeuDeContraintesCours, ViolableInitialisations) {
  JeuFixture f;
  TViolable& v = f.Occupation->Violable;
  const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces;
  v.Initialiser(f.Valeurs, MotSemaine(4));
  EXPECT_EQ(v.Violation.PlaceSituee, 0u);
  EXPECT_EQ(v.Violation.Excedent, n);
  EXPECT_EQ(v.Actif, 1);
  EXPECT_EQ(v.Diagnostic(), DiagOccupe);
  v.InitialiserSemaineEntiere();
  EXPECT_EQ(v.Violation.PlaceSituee, n);
  EXPECT_EQ(v.Violation.Excedent, 0u);
  EXPECT_EQ(v.Violation.GenreViolation, 5);
  EXPECT_EQ(v.Violation.DernierJour, 1);
  v.DecrireViolation(12, 15, 3, -1, 1);
  EXPECT_EQ(v.Violation.PlaceSituee, n);
  EXPECT_EQ(v.Violation.Excedent, 0u);
  EXPECT_EQ(v.Violation.NombrePlaces, 4u);
  v.DecrireViolation(12, 15, 7, 4, 1);
  EXPECT_EQ(v.Violation.PlaceSituee, 14u);
  EXPECT_EQ(v.Violation.Excedent, 3u);
  EXPECT_EQ(v.Violation.PremierJour, 1);
}

TEST(JeuDeContraintesCours, CopieDuContexteSansVueOrpheline) {
  JeuFixture f;
  const std::uint32_t evalue = f.Cours(jeuCours(0, 1), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t genant = f.Cours(jeuCours(3, 2), {{GenreMoteurProfesseur, f.Prof}});
  TContexteContraintesCours& source = f.Jeu.ContexteCours();
  source.Element = evalue;
  source.Duree = 1;
  source.ReinitialiserDomainesGenants();
  TRelationMoteur rel;
  ASSERT_TRUE(f.Ecole.LireRelation(f.Ecole.RelationsDuCours(genant)[0], rel));
  source.EnregistrerDomaineGenant(genant, rel, false);
  source.Masque = std::make_shared<TMasqueCours>();
  source.Masque->Construire(f.Ecole, evalue, GenreMoteurProfesseur, f.Prof, 0, 0, true, MotAnnee);
  source.Matieres().push_back(12);
  TContexteContraintesCours copie(f.Parametres, f.Ecole, f.Etat);
  copie.Copier(source);
  // The source lets its scratch go and starts anew; the copy still reads what it shared.
  source.LibererDomainesGenants();
  source.Masque.reset();
  source.ReinitialiserDomainesGenants();
  TCoursMoteur h;
  f.Ecole.LireCours(genant, h);
  ASSERT_TRUE(copie.ChercherDomaineGenant(h, rel));
  EXPECT_EQ(copie.DomaineGenantCourant()[3], MotAnnee);
  EXPECT_EQ(copie.DomaineGenantCourant()[4], MotAnnee);
  EXPECT_EQ(copie.DomaineGenantCourant()[2], 0u);
  ASSERT_NE(copie.Masque, nullptr);
  EXPECT_EQ(copie.Masque->SemainesDuDecalage(0), MotAnnee);
  EXPECT_EQ(copie.Matieres(), std::vector<std::uint32_t>{12});
  EXPECT_FALSE(source.ChercherDomaineGenant(h, rel));
}

TEST(JeuDeContraintesCours, ContexteSansPlaceUnique) {
  JeuFixture f;
  TContexteContraintesCours& c = f.Jeu.ContexteCours();
  c.Indicateurs = 0;
  c.Place = 4;
  c.JourPlace = 0;
  for (std::uint32_t x : {0u, 4u, 17u}) {
    EXPECT_TRUE(c.PlaceAdmise(x));
    EXPECT_TRUE(c.JourAdmis(x % 2));
    EXPECT_TRUE(c.JourDePlaceAdmis(x));
  }
  c.Indicateurs = PlaceUnique;
  EXPECT_FALSE(c.PlaceAdmise(5));
  EXPECT_FALSE(c.JourDePlaceAdmis(17));
  EXPECT_TRUE(c.JourDePlaceAdmis(9));
  // A day above 6 has no per-day entry.
  EXPECT_EQ(c.InfoDJ(7, 1), nullptr);
  EXPECT_EQ(c.InfoDJ(0, 53), nullptr);
  EXPECT_NE(c.InfoDJ(6, 52), nullptr);
  EXPECT_EQ(c.FenetreDJ(7, 1), nullptr);
  EXPECT_EQ(c.FenetreDJ(0, 53), nullptr);
  EXPECT_NE(c.FenetreDJ(6, 52), nullptr);
}

TEST(JeuDeContraintesCours, PereNonHomogeneEnregistreParSesFils) {
  JeuFixture f;
  const std::uint32_t evalue = f.Cours(jeuCours(0, 1), {{GenreMoteurProfesseur, f.Prof}});
  TCoursMoteur pere = jeuCours(10, 4);
  pere.Parente = ParentePere;
  const std::uint32_t p = f.Cours(pere, {});
  TCoursMoteur fils = jeuCours(2, 1);
  fils.Parente = ParenteFils;
  fils.CoursPere = p;
  f.Cours(fils, {{GenreMoteurProfesseur, f.Prof}});
  TContexteContraintesCours& c = f.Jeu.ContexteCours();
  c.Element = evalue;
  c.Duree = 1;
  c.CoursPere = 0;
  c.ReinitialiserDomainesGenants();
  TRelationMoteur rel{0, 0, GenreMoteurProfesseur, f.Prof, MotAnnee, 0};
  c.EnregistrerDomaineGenant(p, rel, false);
  TCoursMoteur h;
  f.Ecole.LireCours(p, h);
  ASSERT_TRUE(c.ChercherDomaineGenant(h, rel));
  for (std::uint32_t k = 0; k < 10; ++k) EXPECT_EQ(c.DomaineGenantCourant()[k], k == 2 ? MotAnnee : 0u) << k;
}

// The domain kept with a hindering course read gives, at each ask, what a search of the table
// gives then: through registrations of its key or of others between two asks (a key absent
// then recorded, a father recorded for its second child), an emptying that records another
// key at the same index, a registration through a copy sharing the table, the evaluated
// course's father changing the key, and after a registration kept for the entry.
TEST(JeuDeContraintesCours, DomaineGardeDuGenantSuitLaTable) {
  JeuFixture f;
  const std::uint32_t evalue = f.Cours(jeuCours(0, 1), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t simple = f.Cours(jeuCours(3, 2), {{GenreMoteurProfesseur, f.Prof}});
  TCoursMoteur pere = jeuCours(10, 4);
  pere.Parente = ParentePere;
  const std::uint32_t p = f.Cours(pere, {});
  std::uint32_t fils[2] = {};
  for (std::uint32_t k = 0; k < 2; ++k) {
    TCoursMoteur c = jeuCours(k, 1, k == 0 ? MotAnnee : f.Parametres.Frequences[1]);
    c.Parente = ParenteFils;
    c.CoursPere = p;
    fils[k] = f.Cours(c, {{GenreMoteurProfesseur, f.Prof}});
  }
  const std::uint32_t salle = f.Cours(jeuCours(6, 1), {{GenreMoteurSalle, f.Salle}});
  TContexteContraintesCours& c = f.Jeu.ContexteCours();
  c.Element = evalue;
  c.Duree = 1;
  c.CoursPere = 0;
  c.ReinitialiserDomainesGenants();
  // Entries: the simple course, the two children (both keyed by their father), the room's course.
  const std::uint32_t cours[] = {simple, fils[0], fils[1], salle};
  c.GenantsLus.clear();
  for (const std::uint32_t n : cours) {
    TContexteContraintesCours::TGenantLu& lu = c.GenantsLus.emplace_back();
    lu.RelationLue = f.Ecole.LireRelation(f.Ecole.RelationsDuCours(n)[0], lu.Relation);
    lu.CoursLu = f.Ecole.LireCours(n, lu.Cours);
    ASSERT_TRUE(lu.RelationLue && lu.CoursLu);
  }
  const auto enregistrer = [&](TContexteContraintesCours& ctx, std::size_t i) {
    const TContexteContraintesCours::TGenantLu& lu = c.GenantsLus[i];
    ctx.EnregistrerDomaineGenant(ctx.CleDomaineGenant(lu.Cours), lu.Relation, false);
  };
  // Each entry asked, its answer (found, the weeks) compared with a search.
  int trouves = 0;
  const auto comparer = [&](const char* etape) {
    for (std::size_t i = 0; i < c.GenantsLus.size(); ++i) {
      const TContexteContraintesCours::TGenantLu lu = c.GenantsLus[i];
      const bool cherche = c.ChercherDomaineGenant(lu.Cours, lu.Relation);
      const std::vector<TMotSemaines> attendu(c.DomaineGenantCourant().begin(), c.DomaineGenantCourant().end());
      const bool garde = c.ChercherDomaineGenantLu(i);
      EXPECT_EQ(garde, cherche) << etape << " entry " << i;
      EXPECT_TRUE(std::ranges::equal(c.DomaineGenantCourant(), attendu)) << etape << " entry " << i;
      trouves += garde ? 1 : 0;
    }
  };
  comparer("empty table");
  enregistrer(c, 0);
  comparer("simple recorded");
  enregistrer(c, 1);
  comparer("father recorded by its first child");
  {
    // Recorded through a copy sharing the table.
    TContexteContraintesCours copie(f.Parametres, f.Ecole, f.Etat);
    copie.Copier(c);
    enregistrer(copie, 3);
    comparer("room course recorded by a copy");
  }
  // Emptied in place: the room's course recorded first sits where the simple course was.
  c.ReinitialiserDomainesGenants();
  enregistrer(c, 3);
  comparer("emptied, room course recorded");
  enregistrer(c, 0);
  c.GarderDomaineEnregistre(0);
  comparer("simple recorded and kept");
  // With the father evaluated, a child is its own key: its father's domain is not its own.
  enregistrer(c, 2);
  c.CoursPere = p;
  comparer("children keyed by themselves");
  c.CoursPere = 0;
  comparer("children keyed by their father again");
  c.LibererDomainesGenants();
  comparer("no table");
  EXPECT_GT(trouves, 10);
}

// The table of domains answers as a list of its keys searched one by one: each key recorded
// since the last emptying found with the domain it was recorded with, a key met again refused
// and its new domain dropped, any other key absent; over keys that differ in one field only
// (the course, the kind, the resource, numbers far apart), thousands of keys recorded at once
// and emptyings in between.
TEST(JeuDeContraintesCours, TableDesDomainesCommeUneListeDeCles) {
  using TCle = TDomainesGenants::TCle;
  constexpr std::uint32_t pj = 3;
  TDomainesGenants table(pj);
  std::vector<std::pair<TCle, TMotSemaines>> modele;  // keys recorded, with their domain's mark
  const auto attendu = [&](const TCle& cle) -> const TMotSemaines* {
    for (const auto& [k, m] : modele)
      if (k == cle) return &m;
    return nullptr;
  };
  TMotSemaines suivante = 1;
  const auto inserer = [&](const TCle& cle) {
    const std::span<TMotSemaines> d = table.Nouveau();
    ASSERT_EQ(d.size(), pj);
    // Empty, whatever the words held before (a domain refused, a table emptied).
    for (const TMotSemaines w : d) ASSERT_EQ(w, 0u);
    for (TMotSemaines& w : d) w = suivante;
    const bool nouvelle = attendu(cle) == nullptr;
    EXPECT_EQ(table.Inserer(cle), nouvelle) << cle.Cours << " " << int{cle.Genre} << " " << cle.Ressource;
    if (nouvelle) modele.emplace_back(cle, suivante);
    ++suivante;
  };
  const auto verifier = [&](const TCle& cle) {
    const std::span<const TMotSemaines> d = table.Chercher(cle);
    const TMotSemaines* m = attendu(cle);
    ASSERT_EQ(d.empty(), m == nullptr) << cle.Cours << " " << int{cle.Genre} << " " << cle.Ressource;
    if (m != nullptr) {
      ASSERT_EQ(d.size(), pj);
      for (const TMotSemaines w : d) EXPECT_EQ(w, *m);
    }
  };
  // Keys near one another in every field, and far apart.
  std::vector<TCle> cles;
  for (const std::uint32_t cours : {0u, 1u, 2u, 77u, 0x10000u, 0xFFFFFFFFu})
    for (const std::uint8_t genre : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{4}, std::uint8_t{255}})
      for (const std::uint32_t ressource : {0u, 1u, 5u, 0x80000000u})
        cles.push_back({cours, genre, ressource});
  std::uint32_t graine = 12345;
  const auto hasard = [&] {
    graine = graine * 1103515245u + 12345u;
    return graine >> 8;
  };
  const std::size_t tailles[] = {0, 1, 31, 32, 33, 64, 96, 500, 3000, 5};
  for (const std::size_t taille : tailles) {
    table.Vider();
    modele.clear();
    EXPECT_EQ(table.Nombre(), 0u);
    for (const TCle& c : cles) verifier(c);
    for (std::size_t k = 0; k < taille; ++k) {
      // Half the keys from the near ones (met again often), half drawn over every field.
      if (k % 2 == 0)
        inserer(cles[hasard() % cles.size()]);
      else
        inserer({hasard() % 4000, static_cast<std::uint8_t>(hasard() % 6), hasard() % 50});
      if (k % 7 == 0) verifier(cles[hasard() % cles.size()]);
    }
    EXPECT_EQ(table.Nombre(), modele.size());
    for (const auto& [k, m] : modele) verifier(k);
    for (const TCle& c : cles) verifier(c);
    for (std::size_t k = 0; k < 200; ++k) verifier({hasard() % 4000, static_cast<std::uint8_t>(hasard() % 6), hasard() % 50});
  }
}

TEST(JeuDeContraintesCours, ContexteParBase) {
  TContexteApplication application;
  essai::TEcole ecole;
  TParametresGrilleMoteur p = jeuParametres();
  std::string erreur;
  TContexteEvaluation* e = CreerContexteEvaluation(application, 0, p, ecole, &erreur);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(ContexteEvaluation(application, 0), e);
  EXPECT_EQ(e->Etat().DiagnosticsCourants, &e->DiagnosticsCourants());
  EXPECT_FALSE(e->JeuAnnuel().ParSemaine());
  EXPECT_TRUE(e->JeuParSemaine().ParSemaine());
  p.Dimensions.NombreJours = 9;
  EXPECT_EQ(CreerContexteEvaluation(application, 1, p, ecole, &erreur), nullptr);
  EXPECT_NE(erreur.find("hors des bornes"), std::string::npos);
  EXPECT_EQ(ContexteEvaluation(application, 1), nullptr);
  {
    // A swapped diagnostics object comes back on every path.
    TDiagnostics prive(20, MotAnnee);
    try {
      TRestauration<TDiagnostics*> garde(e->Etat().DiagnosticsCourants, &prive);
      throw 1;
    } catch (int) {
    }
    EXPECT_EQ(e->Etat().DiagnosticsCourants, &e->DiagnosticsCourants());
  }
  LibererContexteEvaluation(application, 0);
  EXPECT_EQ(ContexteEvaluation(application, 0), nullptr);
}

TEST(JeuDeContraintesCours, MasqueDUnPereSemaineParSemaine) {
  // A father of 4 steps: a child at steps 0-1 for the class on weeks 1 to 20, one at steps
  // 2-3 for the class on weeks 11 to 30, one at step 1 in a room on weeks 25 to 30, and the
  // father's own teacher (held by no child) on weeks 40 and 41.
  TEcole e;
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse), salle = e.AjouterRessource(GenreMoteurSalle),
                      prof = e.AjouterRessource(GenreMoteurProfesseur);
  TCoursMoteur pere = jeuCours(0, 4, MotAnnee, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t p = e.AjouterCours(pere);
  const auto semaines = [](std::int32_t a, std::int32_t b) {
    TMotSemaines m = 0;
    for (std::int32_t w = a; w <= b; ++w) m |= MotSemaine(w);
    return m;
  };
  const auto fils = [&](std::uint32_t place, std::uint32_t duree, std::uint8_t genre, std::uint32_t ressource,
                        TMotSemaines domaine) {
    TCoursMoteur c = jeuCours(place, duree, MotAnnee, EtatNonPlace);
    c.Parente = ParenteFils;
    c.CoursPere = p;
    const std::uint32_t n = e.AjouterCours(c);
    e.Lier(n, genre, ressource, domaine);
    return n;
  };
  const std::uint32_t f1 = fils(0, 2, GenreMoteurClasse, classe, semaines(1, 20));
  const std::uint32_t f2 = fils(2, 2, GenreMoteurClasse, classe, semaines(11, 30));
  const std::uint32_t f3 = fils(1, 1, GenreMoteurSalle, salle, semaines(25, 30));
  e.Lier(p, GenreMoteurProfesseur, prof, semaines(40, 41));
  constexpr std::int32_t M = TMasqueCours::CoursMultiples;
  struct TSemaineAttendue {
    std::int32_t Semaine, Premier, Dernier, Occupes;
    std::array<std::int32_t, 4> CoursDesPas, PresencesClasse;
  };
  const std::int32_t pp = static_cast<std::int32_t>(p), c1 = static_cast<std::int32_t>(f1),
                     c2 = static_cast<std::int32_t>(f2), c3 = static_cast<std::int32_t>(f3);
  const TSemaineAttendue toutes[] = {
      {5, 0, 1, 2, {c1, c1, 0, 0}, {1, 1, 0, 0}},      {15, 0, 3, 4, {c1, c1, c2, c2}, {1, 1, 1, 1}},
      {20, 0, 3, 4, {c1, c1, c2, c2}, {1, 1, 1, 1}},   {21, 2, 3, 2, {0, 0, c2, c2}, {0, 0, 1, 1}},
      {27, 1, 3, 3, {0, c3, c2, c2}, {0, 0, 1, 1}},    {35, 4, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {40, 0, 3, 4, {pp, pp, pp, pp}, {0, 0, 0, 0}},   {52, 4, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  TMasqueCours masque;
  masque.Construire(e, p, 0, 0, GenreMoteurClasse, classe, false, MotAnnee);
  ASSERT_EQ(masque.NombrePas(), 4u);
  EXPECT_FALSE(masque.EstVide());
  for (const TSemaineAttendue& a : toutes) {
    EXPECT_EQ(masque.PremierPas(a.Semaine), a.Premier) << a.Semaine;
    EXPECT_EQ(masque.DernierPas(a.Semaine), a.Dernier) << a.Semaine;
    EXPECT_EQ(masque.NombrePasOccupes(a.Semaine), a.Occupes) << a.Semaine;
    for (std::uint32_t k = 0; k < 4; ++k) {
      EXPECT_EQ(masque.CoursDuPas(a.Semaine, k), a.CoursDesPas[k]) << a.Semaine << " " << k;
      EXPECT_EQ(masque.Presence(a.Semaine, k), a.PresencesClasse[k]) << a.Semaine << " " << k;
      EXPECT_EQ(MotContient(masque.SemainesDuDecalage(k), a.Semaine), a.CoursDesPas[k] != 0) << a.Semaine << " " << k;
    }
  }
  // On weeks 1 to 12 only: the weeks left out have no step and no bounds; a second child of
  // the class on step 1 makes that step's course a multiple one.
  fils(1, 1, GenreMoteurClasse, classe, semaines(3, 4));
  masque.Construire(e, p, 0, 0, 0, 0, false, semaines(1, 12));
  EXPECT_EQ(masque.PremierPas(3), 0);
  EXPECT_EQ(masque.DernierPas(3), 1);
  EXPECT_EQ(masque.CoursDuPas(3, 1), M);
  EXPECT_EQ(masque.Presence(3, 1), 2);
  EXPECT_EQ(masque.CoursDuPas(5, 1), c1);
  EXPECT_EQ(masque.DernierPas(12), 3);
  EXPECT_EQ(masque.NombrePasOccupes(12), 4);
  for (std::int32_t w : {13, 27, 40}) {
    EXPECT_EQ(masque.PremierPas(w), 0) << w;
    EXPECT_EQ(masque.DernierPas(w), 0) << w;
    EXPECT_EQ(masque.NombrePasOccupes(w), 0) << w;
    EXPECT_EQ(masque.CoursDuPas(w, 2), 0) << w;
  }
}

namespace {
// An indirect rule that notes what it sees at its start, at each call (the weeks given, the
// relation, course and domain the context holds, its violable) and at its end, and leaves its
// violable written at its start and after each call.
class TReglePisteEssai : public TContrainteIndirecteCours {
 public:
  struct TVu {
    int Regle = 0;
    bool Fin = false;
    TMotSemaines Semaines = 0;
    TRelationMoteur Relation;
    TCoursMoteur Cours;
    std::vector<TMotSemaines> Domaine;
    TEnregistrementViolation Violation;
    std::uint8_t Actif = 0;
    bool Debut = false;
    bool operator==(const TVu&) const = default;
  };
  TReglePisteEssai(int regle, std::vector<TVu>& vus, bool litDomaine = true)
      : TContrainteIndirecteCours(TypeDiagnostics{}, DiagOccupe, nullptr), Regle(regle), Vus(vus), LitDomaine(litDomaine) {}
  bool LitDomaineGenant() const override { return LitDomaine; }
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    TContrainteIndirecteCours::Preparer(valeurs, semaines);
    Noter(false, semaines);
    Vus.back().Debut = true;
    Violable.DecrireViolation(1, 2, 3, 1, 2);
    Violable.Actif = 0;
  }
  void Appliquer(TValeursPlaces&, TMotSemaines semaines) override {
    Noter(false, semaines);
    Violable.DecrireViolation(3, 5, 4, 2, 1);
    Violable.Actif = 0;
  }
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    Noter(true, semaines);
    TContrainteIndirecteCours::Terminer(valeurs, semaines);
  }

 private:
  // A rule that does not read the domain notes none.
  void Noter(bool fin, TMotSemaines semaines) {
    const TContexteContraintesCours& ctx = *ContexteCours();
    const auto d = LitDomaine ? ctx.DomaineGenantCourant() : std::span<const TMotSemaines>{};
    Vus.push_back({Regle, fin, semaines, ctx.RelationGenante(), ctx.CoursGenant(), {d.begin(), d.end()},
                   Violable.Violation, Violable.Actif});
  }
  int Regle;
  std::vector<TVu>& Vus;
  bool LitDomaine;
};

}  // namespace

// Three indirect rules of a resource walk the entries read for its courses in the way as a
// walk that reads every relation and course from the source and searches every domain does:
// each rule called for the same courses in the same order with the same weeks, relation,
// course, domain and fresh violable (naming the resource of the values' context, whatever the
// rule's start or its last call wrote there), and each rule's start and end seeing the context
// as that walk leaves it and the same fresh violable. The courses: on different weeks and places, one whose relation's weeks miss those
// evaluated, one on other potential weeks, a relation not read, a course not read, and a last
// one with no common weeks in most cases (the context must still end on it).
TEST(JeuDeContraintesCours, ReglesIndirectesVoientLesGenantsLusCommeLusALaSource) {
  JeuFixture f;
  essai::TEcoleCoursIlisible ecole;
  const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
  std::vector<TReglePisteEssai::TVu> vus;
  TJeuDeContraintesCours jeu{f.Parametres, ecole, f.Etat, false, TypeDiagnostics{}};
  std::vector<std::unique_ptr<TContrainte>> regles;
  for (int r = 1; r <= 3; ++r) regles.push_back(std::make_unique<TReglePisteEssai>(r, vus));
  jeu.AjouterGroupe(3, std::move(regles));

  const std::uint32_t evalue = ecole.AjouterCours(jeuCours(0, 1));
  ecole.Lier(evalue, GenreMoteurProfesseur, prof);
  enum TLecture { Lue, RelationAbsente, CoursAbsent };
  struct TEntree {
    TCoursMoteur Cours;
    TMotSemaines SemainesRelation;
    TLecture Lecture = Lue;
    bool Enregistre = false;
  };
  auto cours = [](std::uint32_t place, std::uint32_t duree, TMotSemaines semaines, TMotSemaines potentielles) {
    TCoursMoteur c = jeuCours(place, duree, semaines);
    c.DomainePotentiel = potentielles;
    return c;
  };
  const TEntree entrees[] = {
      {cours(3, 2, MotAnnee, essai::SemainesDe(1, 5)), MotAnnee, Lue, true},
      {cours(5, 1, MotAnnee, MotAnnee), essai::SemainesDe(30, 40)},  // relation on other weeks
      {cours(12, 2, essai::SemainesDe(1, 10), essai::SemainesDe(30, 40)), MotAnnee, Lue, true},
      {cours(7, 1, MotAnnee, MotAnnee), MotAnnee, RelationAbsente},
      {cours(8, 1, essai::SemainesDe(2, 3), essai::SemainesDe(2, 3)), MotAnnee},
      {cours(9, 1, MotAnnee, MotAnnee), MotAnnee, CoursAbsent},
      {cours(15, 1, essai::SemainesDe(40, 45), essai::SemainesDe(50, 52)), MotAnnee, Lue, true},
  };
  TContexteContraintesCours& c = jeu.ContexteCours();
  c.Element = evalue;
  c.Duree = 1;
  c.CoursPere = 0;
  c.GenreRessource = GenreMoteurProfesseur;
  c.NumeroRessource = prof;
  c.ReinitialiserDomainesGenants();
  std::vector<std::uint32_t> genants;
  for (const TEntree& e : entrees) {
    const std::uint32_t n = ecole.AjouterCours(e.Cours);
    const std::uint32_t r = ecole.Lier(n, GenreMoteurProfesseur, prof, e.SemainesRelation);
    if (e.Lecture == CoursAbsent) ecole.Absent = n;
    genants.push_back(e.Lecture == RelationAbsente ? 9999 : r);
    if (e.Enregistre) {
      TRelationMoteur relation;
      ASSERT_TRUE(ecole.LireRelation(r, relation));
      c.EnregistrerDomaineGenant(n, relation, false);
    }
  }
  // The entries read as the gathering reads them, for the list `genants`; the same numbers in
  // another list are read from the source at each rule.
  c.GenantsLus.assign(genants.size(), {});
  for (std::size_t i = 0; i < genants.size(); ++i) {
    TContexteContraintesCours::TGenantLu& lu = c.GenantsLus[i];
    lu.RelationLue = ecole.LireRelation(genants[i], lu.Relation);
    lu.CoursLu = lu.RelationLue && ecole.LireCours(lu.Relation.Cours, lu.Cours);
  }
  c.ListeGenantsLus = genants;
  const std::vector<std::uint32_t> aLaSource = genants;

  // Each walk from the same context: no course in the way held, no domain found.
  const auto parcourir = [&](TMotSemaines semaines, std::span<const std::uint32_t> liste) {
    vus.clear();
    for (TContexteContraintesCours::TGenantLu& lu : c.GenantsLus) lu.Domaine = {};
    c.PoserGenant({}, {});
    c.ChercherDomaineGenant(TCoursMoteur{}, TRelationMoteur{});
    TValeursPlaces valeurs{f.Etat, f.Parametres.Dimensions};
    valeurs.Reinitialiser(&c, nullptr, false, semaines);
    jeu.AppliquerGroupeIndirect(3, valeurs, semaines, liste);
    return vus;
  };
  struct {
    TMotSemaines Semaines;
    bool Potentielles;
    std::size_t Appels;  // calls of each rule
  } const cas[] = {{essai::SemainesDe(1, 20), false, 3}, {essai::SemainesDe(1, 20), true, 2}, {essai::SemainesDe(41, 52), false, 2},
                   {essai::SemainesDe(46, 52), false, 1}, {essai::SemainesDe(50, 52), true, 1}};
  for (const auto& k : cas) {
    c.SemainesPotentielles = k.Potentielles;
    const std::vector<TReglePisteEssai::TVu> attendu = parcourir(k.Semaines, aLaSource);
    ASSERT_EQ(attendu.size(), 3 * (k.Appels + 2)) << k.Semaines;
    const TReglePisteEssai::TVu& fin = attendu.back();
    EXPECT_TRUE(fin.Fin);
    EXPECT_EQ(fin.Cours, c.GenantsLus[6].Cours) << k.Semaines;  // the last entry read
    EXPECT_FALSE(fin.Domaine.empty()) << k.Semaines;
    EXPECT_TRUE(attendu.front().Debut);
    EXPECT_EQ(attendu.front().Violation.NumeroRessource, prof);
    EXPECT_EQ(attendu.front().Violation.Semaines, k.Semaines);
    EXPECT_EQ(attendu.front().Actif, 1);
    // Every rule's start, calls and end see the same fresh violable.
    for (const TReglePisteEssai::TVu& v : attendu) {
      EXPECT_TRUE(v.Violation == attendu.front().Violation) << k.Semaines << " rule " << v.Regle;
      EXPECT_EQ(v.Actif, 1) << k.Semaines << " rule " << v.Regle;
    }
    const std::vector<TReglePisteEssai::TVu> vu = parcourir(k.Semaines, genants);
    ASSERT_EQ(vu.size(), attendu.size()) << k.Semaines;
    for (std::size_t i = 0; i < attendu.size(); ++i)
      EXPECT_TRUE(vu[i] == attendu[i]) << k.Semaines << " call " << i << " rule " << attendu[i].Regle;
  }
  c.SemainesPotentielles = false;
}

// Rules that do not read the domain of the course in the way walked before, between and after
// rules that do, over entries read by the gathering (a relation and a course not read among
// them, the domains recorded for some): each rule sees at each call the same weeks, relation,
// course and violable as in a walk where every rule reads the domain, and each rule that reads
// it the same domain, found again after the rules that did not look it up. The two rules of a
// resource's and a room's non-simultaneity do not read it; a rule of the set that does is looked
// up for.
TEST(JeuDeContraintesCours, DomaineGenantCherchePourLesSeulesReglesQuiLeLisent) {
  JeuFixture f;
  essai::TEcoleCoursIlisible ecole;
  const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
  std::vector<TReglePisteEssai::TVu> vus;
  TJeuDeContraintesCours lisantes{f.Parametres, ecole, f.Etat, false, TypeDiagnostics{}};
  TJeuDeContraintesCours melees{f.Parametres, ecole, f.Etat, false, TypeDiagnostics{}};
  // Mixed: rules 1, 3 and 5 do not read the domain, 2 and 4 do.
  for (TJeuDeContraintesCours* jeu : {&lisantes, &melees}) {
    std::vector<std::unique_ptr<TContrainte>> regles;
    for (int r = 1; r <= 5; ++r) regles.push_back(std::make_unique<TReglePisteEssai>(r, vus, jeu == &lisantes || r % 2 == 0));
    jeu->AjouterGroupe(3, std::move(regles));
  }
  const std::uint32_t evalue = ecole.AjouterCours(jeuCours(0, 1));
  ecole.Lier(evalue, GenreMoteurProfesseur, prof);
  struct TEntree {
    std::uint32_t Place;
    TMotSemaines Semaines;
    bool Enregistre, RelationLue, CoursLu;
  };
  const TEntree entrees[] = {{3, MotAnnee, true, true, true},      {5, essai::SemainesDe(1, 10), false, true, true},
                             {12, MotAnnee, true, true, true},     {7, MotAnnee, true, false, false},
                             {8, essai::SemainesDe(2, 30), true, true, false}, {15, MotAnnee, true, true, true},
                             {20, essai::SemainesDe(5, 52), false, true, true}};
  std::vector<std::uint32_t> genants;
  std::vector<TContexteContraintesCours::TGenantLu> lus;
  std::vector<std::pair<std::uint32_t, TRelationMoteur>> enregistres;
  for (const TEntree& e : entrees) {
    const std::uint32_t n = ecole.AjouterCours(jeuCours(e.Place, 1, e.Semaines));
    const std::uint32_t r = ecole.Lier(n, GenreMoteurProfesseur, prof);
    genants.push_back(r);
    TContexteContraintesCours::TGenantLu lu;
    lu.RelationLue = e.RelationLue && ecole.LireRelation(r, lu.Relation);
    lu.CoursLu = lu.RelationLue && e.CoursLu && ecole.LireCours(n, lu.Cours);
    lus.push_back(lu);
    if (e.Enregistre) enregistres.push_back({n, lu.Relation});
  }
  const auto parcourir = [&](TJeuDeContraintesCours& jeu, TMotSemaines semaines) {
    TContexteContraintesCours& c = jeu.ContexteCours();
    c.Element = evalue;
    c.Duree = 1;
    c.GenreRessource = GenreMoteurProfesseur;
    c.NumeroRessource = prof;
    c.ReinitialiserDomainesGenants();
    for (const auto& [n, relation] : enregistres)
      if (relation.Cours == n) c.EnregistrerDomaineGenant(n, relation, false);
    c.GenantsLus = lus;
    c.ListeGenantsLus = genants;
    vus.clear();
    TValeursPlaces valeurs{f.Etat, f.Parametres.Dimensions};
    valeurs.Reinitialiser(&c, nullptr, false, semaines);
    jeu.AppliquerGroupeIndirect(3, valeurs, semaines, genants);
    return vus;
  };
  for (const TMotSemaines semaines : {MotAnnee, essai::SemainesDe(1, 4), essai::SemainesDe(20, 52)}) {
    std::vector<TReglePisteEssai::TVu> attendu = parcourir(lisantes, semaines);
    const std::vector<TReglePisteEssai::TVu> vu = parcourir(melees, semaines);
    ASSERT_EQ(vu.size(), attendu.size()) << semaines;
    std::size_t domaines = 0;
    for (std::size_t i = 0; i < attendu.size(); ++i) {
      if (attendu[i].Regle % 2 != 0) attendu[i].Domaine.clear();  // not noted by a rule that does not read it
      domaines += !attendu[i].Fin && !attendu[i].Debut && !attendu[i].Domaine.empty();
      EXPECT_TRUE(vu[i] == attendu[i]) << semaines << " call " << i << " rule " << attendu[i].Regle;
    }
    // The rules that read the domain find some.
    EXPECT_GT(domaines, 0u) << semaines;
  }
  EXPECT_FALSE(TContrainteNonSimultaneiteRessource{}.LitDomaineGenant());
  EXPECT_FALSE(TContrainteNonSimultaneiteGroupeDeSalles{}.LitDomaineGenant());
  EXPECT_TRUE(TContrainteMaxHeureRessource{false}.LitDomaineGenant());
}

// The filter of the courses in the way hands each one kept for a teacher or a class, in
// relation order, to the resource evaluation (its place, length and the weeks it shares with
// those evaluated), none of a room; and it records each one's domain where the evaluation keeps
// the domains (asked, or with diagnostics), none otherwise: evaluations with and without the
// resource evaluation, with and without the domains kept or diagnostics.
TEST(JeuDeContraintesCours, LeFiltreDonneLesGenantsALEvaluationEtEnregistreLeursDomaines) {
  using TRessource = std::pair<std::uint8_t, std::uint32_t>;
  using TOccupation = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, TMotSemaines>;
  class TEvaluationVueEssai final : public IEvaluationRessource {
   public:
    void Commencer(std::uint32_t, TMotSemaines) override {}
    void GenreEvalue(std::uint8_t genre, std::uint32_t ressource) override {
      Courante = {genre, ressource};
      Vues[Courante];
    }
    void OccupationGenante(std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                           TMotSemaines semaines) override {
      Vues[Courante].emplace_back(cours, place, duree, semaines);
    }
    void OccupationCours(std::uint32_t, std::uint32_t, TMotSemaines) override {}
    void Terminer() override {}
    TRessource Courante;
    std::map<TRessource, std::vector<TOccupation>> Vues;
  };
  struct TCas {
    std::uint8_t Mode;
    bool Diagnostics, Evaluee, Enregistres;
  };
  for (const TCas cas : {TCas{1, false, false, false}, {0, false, true, false}, {2, false, true, true},
                         {1, true, false, true}, {0, true, true, true}}) {
    JeuFixture f;
    TEvaluationVueEssai evaluation;
    TServicesContraintes services;
    services.EvaluationRessource = &evaluation;
    TJeuDeContraintesCours jeu{f.Parametres, f.Ecole, f.Etat, false, TypeDiagnostics{}, &services};
    std::vector<TReglePisteEssai::TVu> vus;
    std::vector<std::unique_ptr<TContrainte>> regles;
    regles.push_back(std::make_unique<TReglePisteEssai>(1, vus));
    jeu.AjouterGroupe(3, std::move(regles));
    const TRessource prof{GenreMoteurProfesseur, f.Prof}, classe{GenreMoteurClasse, f.Classe},
        salle{GenreMoteurSalle, f.Salle};
    f.Cours(jeuCours(3, 2), {{prof.first, prof.second}});
    f.Cours(jeuCours(15, 1), {{classe.first, classe.second}});
    f.Cours(jeuCours(7, 1, essai::SemainesDe(1, 10)), {{prof.first, prof.second}});
    f.Cours(jeuCours(9, 1), {{salle.first, salle.second}});
    f.Cours(jeuCours(5, 1, MotAnnee, EtatNonPlace), {{prof.first, prof.second}});  // not kept
    f.Cours(jeuCours(1, 2, essai::SemainesDe(5, 30)), {{classe.first, classe.second}});
    f.Cours(jeuCours(12, 3, essai::SemainesDe(20, 52)), {{prof.first, prof.second}});
    const std::uint32_t evalue = f.Cours(jeuCours(0, 1, MotAnnee, EtatNonPlace),
                                         {{prof.first, prof.second}, {classe.first, classe.second},
                                          {salle.first, salle.second}});
    TValeursPlaces valeurs{f.Etat, f.Parametres.Dimensions};
    jeu.RemplirValeursPlaces(evalue, essai::SemainesDe(1, 40), cas.Mode, cas.Diagnostics, {}, valeurs);
    const std::string nom = std::to_string(cas.Mode) + (cas.Diagnostics ? " with diagnostics" : "");
    // What the rule was given for each resource, as the evaluation should note it.
    std::map<TRessource, std::vector<TOccupation>> attendues;
    std::size_t appels = 0;
    for (const TReglePisteEssai::TVu& vu : vus) {
      if (vu.Debut || vu.Fin) continue;
      ++appels;
      EXPECT_EQ(!vu.Domaine.empty(), cas.Enregistres) << nom << " course " << vu.Cours.Numero;
      const TRessource r{vu.Relation.Genre, vu.Relation.Ressource};
      if (r != salle)
        attendues[r].emplace_back(vu.Cours.Numero, vu.Cours.Place, vu.Cours.Duree, vu.Semaines & vu.Cours.DomaineCours);
    }
    EXPECT_EQ(appels, 6u) << nom;
    ASSERT_EQ(attendues[prof].size(), 3u) << nom;
    ASSERT_EQ(attendues[classe].size(), 2u) << nom;
    if (cas.Evaluee)
      EXPECT_EQ(evaluation.Vues, attendues) << nom;
    else
      EXPECT_TRUE(evaluation.Vues.empty()) << nom;
  }
}

namespace {
// An indirect rule that notes, for each course in the way applied, the domain found for it and
// the one a registration that reads every child of a father records in a table of its own.
class TDomainesComparesEssai : public TContrainteIndirecteCours {
 public:
  TDomainesComparesEssai() : TContrainteIndirecteCours(TypeDiagnostics{}, DiagOccupe, nullptr) {}
  bool LitDomaineGenant() const override { return true; }
  void Appliquer(TValeursPlaces&, TMotSemaines) override {
    const TContexteContraintesCours& ctx = *ContexteCours();
    TContexteContraintesCours lecture(ctx.Parametres(), ctx.Source(), ctx.Etat(), ctx.Services());
    lecture.Copier(ctx);
    lecture.ReinitialiserDomainesGenants();
    lecture.EnregistrerDomaineGenant(lecture.CleDomaineGenant(ctx.CoursGenant()), ctx.RelationGenante(), false);
    lecture.ChercherDomaineGenant(ctx.CoursGenant(), ctx.RelationGenante());
    const std::span<const TMotSemaines> trouve = ctx.DomaineGenantCourant(), lu = lecture.DomaineGenantCourant();
    Vus.push_back({ctx.CoursGenant().Numero, {trouve.begin(), trouve.end()}, {lu.begin(), lu.end()}});
  }
  struct TVu {
    std::uint32_t Cours = 0;
    std::vector<TMotSemaines> Trouve, Lu;
  };
  std::vector<TVu> Vus;
};
}  // namespace

// The domains the filter records for the courses in the way that the gathering kept: every
// course applied finds the domain that a registration reading each child of a father records
// in a table of its own. The fathers: one holding the teacher alone (its children hold the
// class: its own occupation), one whose child holds the teacher too (the child kept, keyed by
// its father), and one taken whole in the calculation mode, its child holding the teacher
// ignored there (the father kept without its children asked, the child's occupation recorded).
TEST(JeuDeContraintesCours, UnPereRetenuAuDomaineQueDonnentSesFilsLus) {
  for (const bool calcul : {false, true}) {
    JeuFixture f;
    TJeuDeContraintesCours jeu{f.Parametres, f.Ecole, f.Etat, false, TypeDiagnostics{}};
    auto regle = std::make_unique<TDomainesComparesEssai>();
    const TDomainesComparesEssai& vus = *regle;
    std::vector<std::unique_ptr<TContrainte>> regles;
    regles.push_back(std::move(regle));
    jeu.AjouterGroupe(3, std::move(regles));
    const auto pere = [&](std::uint32_t place, std::uint8_t homogeneite, std::initializer_list<TGenreNumeroMoteur> r) {
      TCoursMoteur c = jeuCours(place, 4);
      c.Parente = ParentePere;
      c.Homogeneite = homogeneite;
      return f.Cours(c, r);
    };
    const auto fils = [&](std::uint32_t p, std::uint32_t decalage, std::initializer_list<TGenreNumeroMoteur> r) {
      TCoursMoteur c = jeuCours(decalage, 1);
      c.Parente = ParenteFils;
      c.CoursPere = p;
      return f.Cours(c, r);
    };
    const TGenreNumeroMoteur prof{GenreMoteurProfesseur, f.Prof}, classe{GenreMoteurClasse, f.Classe};
    const std::uint32_t seul = pere(2, 0, {prof});
    fils(seul, 0, {classe});
    fils(seul, 2, {classe});
    const std::uint32_t tenu = pere(11, 0, {prof});
    fils(tenu, 0, {classe});
    const std::uint32_t filsTenu = fils(tenu, 3, {prof});
    // Outside the courses the calculation prepares (not in the domain): it stays whole.
    const std::uint32_t entier = pere(15, HomogeneTout, {prof});
    const std::uint32_t filsEntier = fils(entier, 1, {prof});
    const std::uint32_t evalue = f.Cours(jeuCours(0, 1, MotAnnee, EtatNonPlace), {prof, classe});
    if (calcul) {
      jeu.ActiverModeCalcul(true);
      jeu.PreparerCalcul(MotAnnee);
    }
    TValeursPlaces valeurs{f.Etat, f.Parametres.Dimensions};
    jeu.RemplirValeursPlaces(evalue, MotAnnee, 1, true, {}, valeurs);
    const std::string mode = calcul ? "calculation" : "placement";
    std::set<std::uint32_t> appliques;
    for (const TDomainesComparesEssai::TVu& vu : vus.Vus) {
      EXPECT_FALSE(vu.Lu.empty()) << mode << ", course " << vu.Cours;
      EXPECT_EQ(vu.Trouve, vu.Lu) << mode << ", course " << vu.Cours;
      appliques.insert(vu.Cours);
    }
    EXPECT_TRUE(appliques.contains(seul)) << mode;
    EXPECT_FALSE(appliques.contains(tenu)) << mode;
    EXPECT_TRUE(appliques.contains(filsTenu)) << mode;
    EXPECT_EQ(appliques.contains(entier), calcul) << mode;
    EXPECT_EQ(appliques.contains(filsEntier), !calcul) << mode;
  }
}

// The most sets holding one of the weeks asked, against a count week by week: counts carried
// over several binary digits, a greatest count on one week and a greater sum of digits on
// another, sets meeting only outside the weeks asked, and many sets on one week.
TEST(JeuDeContraintesCours, ComptesSemainesDonnentLePlusDEnsemblesSurUneSemaine) {
  const auto semaine = [](std::int32_t s) { return TMotSemaines{1} << s; };
  const auto parSemaine = [](TMotSemaines semaines, const std::vector<TMotSemaines>& domaines) {
    std::uint32_t plus = 0;
    PourChaqueSemaine(semaines, [&](std::int32_t s) {
      std::uint32_t n = 0;
      for (const TMotSemaines d : domaines) n += MotContient(d, s) ? 1 : 0;
      plus = std::max(plus, n);
    });
    return plus;
  };
  struct {
    TMotSemaines Semaines;
    std::vector<TMotSemaines> Domaines;
    std::uint32_t Attendu;
  } cas[] = {
      {MotAnnee, {}, 0},
      {MotAnnee, {MotAnnee, MotAnnee, MotAnnee}, 3},
      // Weeks 1 and 2 asked, the two sets meeting on week 3 only.
      {semaine(1) | semaine(2), {semaine(1) | semaine(3), semaine(2) | semaine(3)}, 1},
      // 4 (100) on week 5, 3 (011) on week 6: the digits of two weeks never mixed.
      {semaine(5) | semaine(6),
       {semaine(6), semaine(5) | semaine(6), semaine(5), semaine(5) | semaine(6), semaine(5)},
       4},
      {MotAnnee, {semaine(1), semaine(1), semaine(2), semaine(2), semaine(2)}, 3},
      {essai::SemainesDe(10, 20), {essai::SemainesDe(1, 12), essai::SemainesDe(12, 30), essai::SemainesDe(20, 52), essai::SemainesDe(12, 12)}, 3},
  };
  for (const auto& k : cas) {
    TComptesSemaines comptes(k.Semaines);
    for (const TMotSemaines d : k.Domaines) comptes.Ajouter(d);
    EXPECT_EQ(comptes.Maximum(), k.Attendu) << k.Semaines;
    EXPECT_EQ(parSemaine(k.Semaines, k.Domaines), k.Attendu) << k.Semaines;
  }
  // 70 sets on week 52 and 69 on week 1, then sets drawn at random, each against the plain count.
  std::vector<TMotSemaines> domaines(70, semaine(52));
  domaines.insert(domaines.end(), 69, semaine(1));
  TComptesSemaines nombreux(MotAnnee);
  for (const TMotSemaines d : domaines) nombreux.Ajouter(d);
  EXPECT_EQ(nombreux.Maximum(), 70u);
  std::uint64_t x = 88172645463325252ull;
  const auto tirer = [&] {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return x;
  };
  for (int essai = 0; essai < 300; ++essai) {
    const TMotSemaines semaines = tirer() & tirer() & MotAnnee;
    domaines.assign(tirer() % 12, 0);
    for (TMotSemaines& d : domaines) d = tirer() & (tirer() | tirer()) & MotAnnee;
    TComptesSemaines comptes(semaines);
    for (const TMotSemaines d : domaines) comptes.Ajouter(d);
    ASSERT_EQ(comptes.Maximum(), parSemaine(semaines, domaines)) << essai;
  }
}

// The kinds looked at before RessourcesLiees: over a school holding every link it answers (a
// group with a class and with a part, a class with its parts, two linked parts, rooms in a room
// group and the group itself), every pair of resources it links is of kinds said liable, and
// each pair of kinds said liable has a pair linked here.
TEST(JeuDeContraintesCours, GenresLiablesCouvrentLesRessourcesLiees) {
  TEcole e;
  (void)e.AjouterRessource(GenreMoteurProfesseur);
  (void)e.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  (void)e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t p1 = e.AjouterPartie(classe), p2 = e.AjouterPartie(classe);
  e.LierParties(p2, p1);
  const std::uint32_t groupe = e.AjouterRessource(GenreMoteurGroupe);
  (void)e.AjouterRessource(GenreMoteurGroupe);
  e.AjouterComposante(groupe, GenreMoteurClasse, classe);
  e.AjouterComposante(groupe, GenreMoteurPartie, p2);
  const std::uint32_t s1 = e.AjouterRessource(GenreMoteurSalle), s2 = e.AjouterRessource(GenreMoteurSalle),
                      sg = e.AjouterRessource(GenreMoteurSalle);
  (void)e.AjouterRessource(GenreMoteurSalle);
  e.MettreDansGroupe(s1, sg);
  e.MettreDansGroupe(s2, sg);
  std::vector<TGenreNumeroMoteur> toutes;
  for (std::uint8_t g = 0; g < NombreGenresMoteur; ++g)
    for (const std::uint32_t n : e.RessourcesDuGenre(g)) toutes.push_back({g, n});
  std::set<std::pair<std::uint8_t, std::uint8_t>> vues;
  for (const TGenreNumeroMoteur& a : toutes)
    for (const TGenreNumeroMoteur& b : toutes) {
      if (a == b || !RessourcesLiees(e, a.Genre, a.Numero, b.Genre, b.Numero)) continue;
      EXPECT_TRUE(GenresLiables(a.Genre, b.Genre)) << int{a.Genre} << " " << a.Numero << " " << int{b.Genre} << " "
                                                   << b.Numero;
      vues.insert({a.Genre, b.Genre});
    }
  for (std::uint8_t a = 0; a < NombreGenresMoteur; ++a)
    for (std::uint8_t b = 0; b < NombreGenresMoteur; ++b)
      if (GenresLiables(a, b)) EXPECT_TRUE(vues.contains({a, b})) << int{a} << " " << int{b};
  EXPECT_TRUE(GenresLiables(NombreGenresMoteur, GenreMoteurProfesseur));
}
