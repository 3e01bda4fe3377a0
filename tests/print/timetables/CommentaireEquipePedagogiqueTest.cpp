// The teaching-team block of the printed timetables on a school built through the orders: the
// members of a class, a part or a student, the team restricted to what a grid shows (places,
// days, weeks, placed courses, hours cut to the places shown), the member texts and names, the
// layout in columns (an entry too wide shortened), and the teachers and students of classes,
// parts and groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/constraints/MoteurBase.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/timetables/CommentaireEquipePedagogique.h"
#include "print/timetables/models/FicheImpressionEmploi.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "ui/sheets/members/models/EquipeEssai.h"

namespace brevanor::test {
namespace {

// One unit a character; a bold text two.
class MesureEquipeEssai : public IMesureTexte {
 public:
  std::int32_t Largeur(const TPoliceImp& p, std::string_view t) const override {
    return static_cast<std::int32_t>(t.size()) * (p.Gras ? 2 : 1);
  }
  std::int32_t Hauteur(const TPoliceImp&, std::string_view) const override { return 10; }
};

class CommentaireEquipeTest : public EquipeEssaiTest {
 protected:
  void SetUp() override {
    EquipeEssaiTest::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
    pasParJour = GrilleDeBase(base).PasParJour;
    ASSERT_GT(pasParJour, 4u);
    rendu.HeureDebut = 0;
    rendu.HeureFin = pasParJour - 1;
    rendu.JoursUtiles = {0, 1, 2, 3, 4};
    rendu.PasParJour = pasParJour;
  }
  void TearDown() override { LibererMoteurBase(contexte, base->GetNumero()); }

  // A course of the teacher, placed on the day at the step.
  std::uint32_t CoursPlace(std::uint32_t professeur, std::uint32_t duree,
                           std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> ressources, std::uint32_t jour,
                           std::uint32_t pas, int matiere = 1) {
    const std::uint32_t c = Cours(professeur, duree, ressources, matiere);
    const TypeRefusPlacement refus = PlacerCours(*edt, c, jour * pasParJour + pas, PS_SemaineAB,
                                                 TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0);
    EXPECT_EQ(refus.Refuse, 0) << "course " << c;
    return c;
  }
  std::uint32_t EleveDe(std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> ressources) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, "MARTIN" + std::to_string(++eleves));
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r));
    Liberer(r);
    const std::uint32_t eleve = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    for (const auto& [genre, numero] : ressources) {
      r = nullptr;
      EXPECT_TRUE(CreerRelationRessourceEleve(base, numero, eleve, genre, &r));
      Liberer(r);
    }
    return eleve;
  }
  std::string Nom(std::uint32_t professeur) const {
    return NomProfesseurImp(base, professeur, options.InfosComplementaires.FormatNomEqPed);
  }
  // The member names without their trailing spaces.
  static std::vector<std::string> Noms(const TCommentaireEquipePedagogique& c) {
    std::vector<std::string> n;
    for (std::int32_t i = 1; i <= c.NombreMembres(); ++i) {
      std::string s = c.GetNom(i);
      while (!s.empty() && s.back() == ' ') s.pop_back();
      n.push_back(s);
    }
    return n;
  }
  std::vector<std::string> NomsDe(std::initializer_list<std::uint32_t> professeurs) const {
    std::vector<std::string> n;
    for (std::uint32_t p : professeurs) n.push_back(Nom(p));
    return n;
  }

  std::uint32_t pasParJour = 0;
  int eleves = 0;
  TRenduGrille rendu;
  TOptionsImprimableEmploi options;
};

TEST_F(CommentaireEquipeTest, UnEleveTientLesEquipesDeSaClassePuisDeSesParties) {
  (void)CoursPlace(Prof(1), 2, {{GenreClasse, Classe(1)}}, 0, 0);
  (void)CoursPlace(Prof(2), 2, {{GenrePartieDeClasse, Partie(1, 'a')}}, 1, 0);
  (void)CoursPlace(Prof(3), 2, {{GenrePartieDeClasse, C1c}}, 2, 0);
  (void)CoursPlace(Prof(4), 2, {{GenreClasse, Classe(2)}}, 3, 0);
  const std::uint32_t eleve =
      EleveDe({{GenreClasse, Classe(1)}, {GenrePartieDeClasse, Partie(1, 'a')}, {GenrePartieDeClasse, C1c}});
  ASSERT_EQ(TRelationRessourceEleve::PartiesDEleve(base, eleve).size(), 2u);
  TCommentaireEquipePedagogique c(base, eleve, options, EleveImp);
  c.Remplir();
  // The class's team (its parts left out), then each part's.
  const std::vector<std::string> noms = Noms(c);
  ASSERT_EQ(noms.size(), 3u);
  EXPECT_EQ(noms[0], Nom(Prof(1)));
  std::vector<std::string> parties(noms.begin() + 1, noms.end()), attendues = NomsDe({Prof(2), Prof(3)});
  const auto ordreParties = TRelationRessourceEleve::PartiesDEleve(base, eleve);
  if (ordreParties[0] != Partie(1, 'a')) std::swap(attendues[0], attendues[1]);
  EXPECT_EQ(parties, attendues);
}

TEST_F(CommentaireEquipeTest, ClasseEtPartieSelonLaRestrictionEtLeFiltre) {
  (void)CoursPlace(Prof(1), 2, {{GenreClasse, Classe(1)}}, 0, 0);
  (void)CoursPlace(Prof(2), 2, {{GenrePartieDeClasse, Partie(1, 'a')}}, 1, 0);
  const auto membres = [&](std::uint32_t ressource, std::uint8_t genreImp, std::uint8_t filtre, bool restreinte) {
    options.FiltreCours = filtre;
    options.InfosComplementaires.Infos = restreinte ? BitInfo(impInfoEquipeSelonCoursAffiches) : 0;
    TCommentaireEquipePedagogiqueGrille c(base, ressource, rendu, options, TypeDomaineHebdomadaire::AnneeEntiere(),
                                          genreImp);
    c.Remplir();
    return Noms(c);
  };
  const std::uint8_t classe = BitImp(impAvecClassePourClasse), parties = BitImp(impAvecPartiePourClasse);
  const std::vector<std::string> deux = [&] {
    std::vector<std::string> n = NomsDe({Prof(1), Prof(2)});
    if (RangRessource(base, GenreProfesseur, Prof(2)) < RangRessource(base, GenreProfesseur, Prof(1)))
      std::swap(n[0], n[1]);
    return n;
  }();
  // Not restricted: the class and its parts whatever the filter.
  EXPECT_EQ(membres(Classe(1), ClasseImp, 0, false), deux);
  // Restricted: the filter decides; neither flag, nothing.
  EXPECT_TRUE(membres(Classe(1), ClasseImp, 0, true).empty());
  EXPECT_EQ(membres(Classe(1), ClasseImp, classe, true), NomsDe({Prof(1)}));
  EXPECT_EQ(membres(Classe(1), ClasseImp, parties, true), NomsDe({Prof(2)}));
  EXPECT_EQ(membres(Classe(1), ClasseImp, classe | parties, true), deux);
  // A part: its class only when restricted with the class flag.
  EXPECT_EQ(membres(Partie(1, 'a'), PartieImp, BitImp(impAvecClassePourPartie), false), NomsDe({Prof(2)}));
  EXPECT_EQ(membres(Partie(1, 'a'), PartieImp, 0, true), NomsDe({Prof(2)}));
  EXPECT_EQ(membres(Partie(1, 'a'), PartieImp, BitImp(impAvecClassePourPartie), true), deux);
}

TEST_F(CommentaireEquipeTest, LEquipeRestreinteALaGrilleNeCompteQueCeQuiEstAffiche) {
  const std::uint32_t c1 = Classe(1);
  const std::uint32_t matin = CoursPlace(Prof(1), 2, {{GenreClasse, c1}}, 0, 0);
  const std::uint32_t tard = CoursPlace(Prof(2), 2, {{GenreClasse, c1}}, 0, pasParJour - 2);
  const std::uint32_t vendredi = CoursPlace(Prof(3), 2, {{GenreClasse, c1}}, 4, 2);
  (void)Cours(Prof(4), 2, {{GenreClasse, c1}});  // not placed
  options.FiltreCours = BitImp(impAvecClassePourClasse);
  // The places 1 to pasParJour - 3 of Monday to Thursday.
  rendu.HeureDebut = 1;
  rendu.HeureFin = pasParJour - 3;
  rendu.JoursUtiles = {0, 1, 2, 3};
  TInfosImpressionListeEquipePedagogique e(base, ClasseImp, c1, rendu, options, TypeDomaineHebdomadaire::AnneeEntiere(),
                                           false, false);
  EXPECT_TRUE(e.Contient(Prof(1)));
  EXPECT_FALSE(e.Contient(Prof(2)));  // starts after the last place shown
  EXPECT_FALSE(e.Contient(Prof(3)));  // on a day not shown
  EXPECT_FALSE(e.Contient(Prof(4)));  // not placed
  ASSERT_EQ(e.NombreLignes(), 1);
  ASSERT_TRUE(e.AllerALigne(1));
  // Half of the course lies within the places shown.
  EXPECT_NEAR(e.DureeLigne().Valeur(), TCours::GetDureeStockee(base, matin).Valeur() / 2, 1e-9);
  // Over all weeks, every course counts whole.
  TInfosImpressionListeEquipePedagogique toutes(base, ClasseImp, c1, false, false);
  for (const std::uint32_t p : {Prof(1), Prof(2), Prof(3), Prof(4)}) EXPECT_TRUE(toutes.Contient(p)) << p;
  (void)tard, (void)vendredi;

  // A grid of weeks the courses do not meet: nobody.
  TInfosImpressionListeEquipePedagogique vide(base, ClasseImp, c1, rendu, options, TypeDomaineHebdomadaire(), false,
                                              false);
  EXPECT_EQ(vide.NombreLignes(), 0);
  // Not annual: a course of weeks 1 to 52 contains every grid.
  options.GrilleAImprimer = 1;
  TInfosImpressionListeEquipePedagogique periode(base, ClasseImp, c1, rendu, options,
                                                 TypeDomaineHebdomadaire::Intervalle(5, 9), false, false);
  EXPECT_TRUE(periode.Contient(Prof(1)));

  // A one-week grid: the courses of a public holiday do not count.
  const std::uint32_t mardi = CoursPlace(Prof(5), 1, {{GenreClasse, c1}}, 1, 2);
  const auto semaine3 = TypeDomaineHebdomadaire::Intervalle(3, 3);
  const auto avecMardi = [&](const TypeDomaineHebdomadaire& semaines) {
    return TInfosImpressionListeEquipePedagogique(base, ClasseImp, c1, rendu, options, semaines, false, false)
        .Contient(Prof(5));
  };
  EXPECT_TRUE(avecMardi(semaine3));
  const TGrilleSemaine g = GrilleDeBase(base);
  const double jour = g.DebutAnnee + 7.0 * 2 + JourOuvreNumero(g, 1);  // day column 1 of week 3
  ASSERT_TRUE(CreerJourFerie(base, jour, jour));
  EXPECT_FALSE(avecMardi(semaine3));
  EXPECT_TRUE(avecMardi(TypeDomaineHebdomadaire::Intervalle(3, 4)));
  (void)mardi;
}

TEST_F(CommentaireEquipeTest, TextesDesMembresEtFormatDesNoms) {
  const std::uint32_t cours = CoursPlace(Prof(1), 2, {{GenreClasse, Classe(1)}}, 0, 0, 2);
  options.InfosComplementaires.Infos = BitInfo(impInfoMatiereEnseignee) | BitInfo(impInfoHeuresEnseignees);
  // Civility without first name: the civility, a space and the name.
  options.InfosComplementaires.FormatNomEqPed = BitImp(impNomCivilite) | BitImp(impNomNom);
  TCommentaireEquipePedagogique c(base, Classe(1), options, ClasseImp);
  c.Remplir();
  ASSERT_EQ(c.NombreMembres(), 1);
  EXPECT_EQ(c.GetNom(1), TAccesProfesseurs::GetNomFormate(base, Prof(1), 7) + "  ");
  EXPECT_EQ(c.GetDiscipline(1), TMatiere::LibelleDe(base, ecole.Matieres[1]) + ": ");
  std::string heures;
  TOutilDuree::FormaterEnHeuresEtMinutes(TCours::GetDureeStockee(base, cours), heures);
  EXPECT_FALSE(heures.empty());
  EXPECT_EQ(c.GetDuree(1), heures + "   ");
  // Without the hours: three spaces after the name; without the subject: no discipline.
  options.InfosComplementaires.Infos = 0;
  TCommentaireEquipePedagogique sans(base, Classe(1), options, ClasseImp);
  sans.Remplir();
  EXPECT_EQ(sans.GetNom(1), TAccesProfesseurs::GetNomFormate(base, Prof(1), 7) + "    ");
  EXPECT_EQ(sans.GetDiscipline(1), "");
  // The abbreviation bit with a blank abbreviation: the format applies.
  const std::uint8_t abreviation = BitImp(impNomAbreviation) | BitImp(impNomCivilite);
  ASSERT_TRUE(TAccesProfesseurs::Texte(base, Prof(1), TexteProfesseur::AbreviationNom).find_first_not_of(' ') ==
              std::string::npos);
  EXPECT_EQ(NomProfesseurImp(base, Prof(1), abreviation), TAccesProfesseurs::GetNomFormate(base, Prof(1), 7));
  EXPECT_EQ(NomProfesseurImp(base, 0xFFFFFF, abreviation), "");
}

TEST_F(CommentaireEquipeTest, DispositionEnColonnesEtEntreesTropLarges) {
  for (int i = 1; i <= 5; ++i)
    (void)CoursPlace(Prof(i), 1, {{GenreClasse, Classe(1)}}, static_cast<std::uint32_t>(i - 1), 0);
  TCommentaireEquipePedagogique c(base, Classe(1), options, ClasseImp);
  c.Remplir();
  ASSERT_EQ(c.NombreMembres(), 5);
  MesureEquipeEssai mesure;
  TPageEnregistree page(mesure, 1000, 1000);
  std::int32_t plusLarge = 0;
  for (std::int32_t i = 1; i <= 5; ++i)
    plusLarge = std::max<std::int32_t>(plusLarge, static_cast<std::int32_t>(c.GetNom(i).size()));
  // Five members in two columns take three rows.
  c.Disposer(page, 2 * plusLarge + plusLarge / 2);
  EXPECT_EQ(c.NombreColonnes(), 2);
  EXPECT_EQ(c.NombreLignes(), 3);
  c.Disposer(page, 5 * plusLarge);
  EXPECT_EQ(c.NombreColonnes(), 5);
  EXPECT_EQ(c.NombreLignes(), 1);
  std::vector<std::string> entiers;
  for (std::int32_t i = 1; i <= 5; ++i) entiers.push_back(c.GetNom(i));
  // Narrower than the widest entry: one column, the too-wide names shortened with ".".
  const std::int32_t etroit = plusLarge - 2;
  c.Disposer(page, etroit);
  EXPECT_EQ(c.NombreColonnes(), 1);
  EXPECT_EQ(c.NombreLignes(), 5);
  bool unRaccourci = false;
  for (std::int32_t i = 1; i <= 5; ++i) {
    EXPECT_LE(static_cast<std::int32_t>(c.GetNom(i).size()), etroit) << i;
    const std::string n = c.GetNom(i);
    unRaccourci = unRaccourci || n.substr(n.find_last_not_of(' '), 1) == ".";
  }
  EXPECT_TRUE(unRaccourci);
  // A wider layout again: the names whole.
  c.Disposer(page, 2 * plusLarge);
  EXPECT_EQ(c.NombreColonnes(), 2);
  for (std::int32_t i = 1; i <= 5; ++i) EXPECT_EQ(c.GetNom(i), entiers[static_cast<std::size_t>(i - 1)]);
  // No width: nothing laid out, nothing changed.
  c.Disposer(page, 0);
  EXPECT_EQ(c.NombreColonnes(), 0);
  EXPECT_EQ(c.NombreLignes(), 0);
  // No member: neither columns nor rows.
  TCommentaireEquipePedagogique vide(base, Classe(2), options, ClasseImp);
  vide.Remplir();
  vide.Disposer(page, 100);
  EXPECT_EQ(vide.NombreColonnes(), 0);
  EXPECT_EQ(vide.NombreLignes(), 0);
}

TEST_F(CommentaireEquipeTest, ProfesseursEtElevesDesClassesPartiesEtGroupes) {
  (void)CoursPlace(Prof(1), 1, {{GenreClasse, Classe(1)}}, 0, 0);
  (void)CoursPlace(Prof(2), 1, {{GenrePartieDeClasse, Partie(1, 'a')}}, 1, 0);
  (void)CoursPlace(Prof(3), 1, {{GenreClasse, Classe(2)}}, 2, 0);
  const auto annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const auto tries = [](std::vector<std::uint32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(TMembresClassesEtParties::ProfesseursDeRessource(base, Classe(1), ClasseImp, false, annee),
            tries({Prof(1), Prof(2)}));
  EXPECT_EQ(TMembresClassesEtParties::ProfesseursDeRessource(base, Classe(1), ClasseImp, true, annee),
            std::vector<std::uint32_t>{Prof(1)});
  // A part never with its class.
  EXPECT_EQ(TMembresClassesEtParties::ProfesseursDeRessource(base, Partie(1, 'a'), PartieImp, false, annee),
            std::vector<std::uint32_t>{Prof(2)});
  const std::uint32_t groupe = Groupe("G1", {{GenreClasse, Classe(2)}, {GenrePartieDeClasse, Partie(1, 'a')}});
  EXPECT_EQ(TMembresClassesEtParties::ProfesseursDeRessource(base, groupe, GroupeImp, false, annee),
            tries({Prof(2), Prof(3)}));
  TTableRessourcesImp table;
  table.Ajouter(Classe(1), ClasseImp);
  table.Ajouter(groupe, GroupeImp);
  table.Ajouter(Classe(1), ClasseImp);
  EXPECT_EQ(TMembresClassesEtParties::ProfesseursDeRessources(base, table, annee, false),
            tries({Prof(1), Prof(2), Prof(3)}));
  TTableAssociationRessourcesImp association(true, false);
  TMembresClassesEtParties::ProfesseursParRessource(base, table, annee, false, association);
  ASSERT_EQ(association.Nombre(), 2);
  EXPECT_EQ(association.GetNumero(0), Classe(1));
  EXPECT_EQ(association.GetTable(0)->Nombre(), 2);
  EXPECT_EQ(association.GetGenre(1), GroupeImp);
  EXPECT_EQ(association.GetTable(1)->Nombre(), 2);

  // Students: of a class, of a part, of a group's components, each once.
  const std::uint32_t e1 = EleveDe({{GenreClasse, Classe(1)}, {GenrePartieDeClasse, Partie(1, 'a')}});
  const std::uint32_t e2 = EleveDe({{GenreClasse, Classe(2)}});
  std::vector<std::uint32_t> eleves;
  TMembresClassesEtParties::ElevesDeRessource(base, Classe(1), ClasseImp, eleves);
  EXPECT_EQ(eleves, std::vector<std::uint32_t>{e1});
  eleves.clear();
  TMembresClassesEtParties::ElevesDeRessource(base, groupe, GroupeImp, eleves);
  EXPECT_EQ(tries(eleves), tries({e1, e2}));
  eleves.clear();
  TMembresClassesEtParties::ElevesDeRessource(base, Prof(1), ProfesseurImp, eleves);
  EXPECT_TRUE(eleves.empty());
}

// The recipients of an e-mail run of class or group timetables: each chosen resource with its
// team, a class's parts counted only while the courses of its parts are printed with it.
TEST_F(CommentaireEquipeTest, EquipesDesRessourcesChoisiesPourLesDestinataires) {
  (void)CoursPlace(Prof(1), 1, {{GenreClasse, Classe(1)}}, 0, 0);
  (void)CoursPlace(Prof(2), 1, {{GenrePartieDeClasse, Partie(1, 'a')}}, 1, 0);
  (void)CoursPlace(Prof(3), 1, {{GenreClasse, Classe(2)}}, 2, 0);
  const std::uint32_t groupe = Groupe("G1", {{GenreClasse, Classe(2)}});
  const auto annee = TypeDomaineHebdomadaire::AnneeEntiere();
  TTableRessourcesImp choisies;
  choisies.Ajouter(Classe(1), ClasseImp);
  choisies.Ajouter(groupe, GroupeImp);
  using TEquipes = std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>>;
  const auto tries = [](TEquipes e) {
    for (auto& [r, profs] : e) std::sort(profs.begin(), profs.end());
    std::sort(e.begin(), e.end());
    return e;
  };
  const std::uint8_t avecParties = BitImp(impAvecClassePourClasse) | BitImp(impAvecPartiePourClasse);
  EXPECT_EQ(tries(TModeleFicheImpressionEmploi::EquipesPedagogiques(base, choisies, annee, avecParties)),
            tries({{Classe(1), {Prof(1), Prof(2)}}, {groupe, {Prof(3)}}}));
  EXPECT_EQ(tries(TModeleFicheImpressionEmploi::EquipesPedagogiques(base, choisies, annee, BitImp(impAvecClassePourClasse))),
            tries({{Classe(1), {Prof(1)}}, {groupe, {Prof(3)}}}));
  EXPECT_TRUE(TModeleFicheImpressionEmploi::EquipesPedagogiques(nullptr, choisies, annee, avecParties).empty());
}

}  // namespace
}  // namespace brevanor::test
