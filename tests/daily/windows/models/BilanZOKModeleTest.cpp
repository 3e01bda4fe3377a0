// The timetable balance over the daily lists' base, on weeks 3 and 4: planned against held hours
// by teacher, the substitutes' hours, the reduced rows of absent class parts, and the levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/windows/models/BilanZOKModele.h"
#include "daily/windows/models/EssaiEcoleNiveaux.h"
#include "daily/windows/models/EssaiQuotidien.h"
#include "model/absences/AnnulationsCours.h"
#include "model/courses/Cours.h"
#include "model/reference/Matieres.h"

namespace brevanor::test {

class BilanZOKEssai : public BaseQuotidienneEssai {
 protected:
  void SetUp() override {
    BaseQuotidienneEssai::SetUp();
    a = AjouterRessource(GA_AbsProfesseur);
    b = AjouterRessource(GA_AbsProfesseur);
    classe = AjouterRessource(GA_AbsClasse);
  }
  // The rows of a nature, as (resource name, planned, held, gap) in course steps.
  struct TRangee {
    std::string Ressource, Partie;
    double Prevu, Assure, Ecart;
    friend bool operator==(const TRangee&, const TRangee&) = default;
  };
  std::vector<TRangee> Rangees(const TInfosAffichageBilanZOK& bilan, std::uint8_t nature) {
    std::vector<TRangee> r;
    auto it = bilan.Lignes().CreerIterateur();
    while (it->Suivant()) {
      const TLigneBilanZOK* l = bilan.Lignes().Article(it->Numero());
      if (l->Nature == nature)
        r.push_back({l->NomRessource, l->PartieReduite, l->HeuresPrevues.Valeur() / Pas(1),
                     l->HeuresAssurees.Valeur() / Pas(1), l->Ecart.Valeur() / Pas(1)});
    }
    return r;
  }
  static constexpr double Lundi3 = Debut + 14, Dimanche4 = Debut + 27;
  std::uint32_t a = 0, b = 0, classe = 0;
};

// By teacher: a course cancelled on one week of two counts 4 steps planned, 2 held, a gap of
// -2; a course substituted on a week counts planned in its teacher's rows and the substitute held
// in the replacing teacher's.
TEST_F(BilanZOKEssai, CancelledAndSubstitutedWeeksCountPlannedAgainstHeld) {
  const std::uint32_t annule = Cours({{GA_AbsProfesseur, a}});
  ASSERT_EQ(CreerAnnulationCours(base, annule, CauseAnnulationSansCause, Semaine(3)), nullptr);
  TInfosAffichageBilanZOK bilan(base);
  bilan.Calculer(MB_Professeur, Lundi3, Dimanche4);
  const std::string nomA = Rangees(bilan, NB_Ressource).at(0).Ressource;
  EXPECT_EQ(Rangees(bilan, NB_Ressource), (std::vector<TRangee>{{nomA, "", 4, 2, -2}}));
  EXPECT_DOUBLE_EQ(bilan.TotalPrevu.Valeur() / Pas(1), 4);
  EXPECT_DOUBLE_EQ(bilan.TotalAssure.Valeur() / Pas(1), 2);

  const std::uint32_t remplace = Cours({{GA_AbsProfesseur, a}}, S + 4);
  (void)Substitut(remplace, 4, S + 4, 2, {{GA_AbsProfesseur, b}});
  bilan.Calculer(MB_Professeur, Lundi3, Dimanche4);
  const auto rangees = Rangees(bilan, NB_Ressource);
  ASSERT_EQ(rangees.size(), 2u);
  double prevuB = -1, assureB = -1, prevuA = -1, assureA = -1;
  for (const auto& r : rangees)
    if (r.Ressource == nomA) {
      prevuA = r.Prevu;
      assureA = r.Assure;
    } else {
      prevuB = r.Prevu;
      assureB = r.Assure;
    }
  EXPECT_DOUBLE_EQ(prevuA, 8);
  EXPECT_DOUBLE_EQ(assureA, 4);
  EXPECT_DOUBLE_EQ(prevuB, 0);
  EXPECT_DOUBLE_EQ(assureB, 2);
}

// By class: a part absent one step of a two-step class course gets a reduced row of one step
// held; the part not absent gets none. Without class levels the subject mode has two levels and
// no level column; by class three.
TEST_F(BilanZOKEssai, AnAbsentPartGetsAReducedRowAndTheLevelsFollowTheMode) {
  const std::uint32_t absente = AjouterPartieDeClasse(classe);
  (void)AjouterPartieDeClasse(classe);
  (void)Cours({{GA_AbsProfesseur, a}, {GA_AbsClasse, classe}});
  (void)Absence(GA_AbsPartie, absente, sortie, Y(3, 1, 0), Y(3, 1, 0));
  TInfosAffichageBilanZOK bilan(base);
  bilan.Calculer(MB_Classe, Lundi3, Lundi3 + 6);
  std::vector<TRangee> reduites;
  for (const auto& r : Rangees(bilan, NB_Matiere))
    if (!r.Partie.empty()) reduites.push_back(r);
  ASSERT_EQ(reduites.size(), 1u);
  EXPECT_DOUBLE_EQ(reduites[0].Prevu, 2);
  EXPECT_DOUBLE_EQ(reduites[0].Assure, 1);
  EXPECT_EQ(bilan.NombreNiveauxBilan(), 3);
  bilan.SetNiveauAfficheBilan(1);
  EXPECT_EQ(bilan.NombreLignesVisiblesBilan(), 1u);
  ASSERT_TRUE(bilan.BasculerLigneBilan(1));
  EXPECT_EQ(bilan.NombreLignesVisiblesBilan(), 2u);

  bilan.Calculer(MB_Matiere, Lundi3, Lundi3 + 6);
  EXPECT_EQ(bilan.NombreNiveauxBilan(), 2);
  EXPECT_EQ(bilan.PositionColonneBilan("ColNiveau"), -1);
  EXPECT_EQ(bilan.PositionColonneBilan("ColRessource"), 1);
  bilan.LibelleNiveau = [](std::uint32_t) { return std::string("Troisième"); };
  bilan.Calculer(MB_Matiere, Lundi3, Lundi3 + 6);
  EXPECT_EQ(bilan.NombreNiveauxBilan(), 3);
  EXPECT_EQ(bilan.PositionColonneBilan("ColNiveau"), 1);
  EXPECT_EQ(Rangees(bilan, NB_Niveau).size(), 1u);
}

// Managed, the levels are the base's: a class row carries the label of its class's level and
// the level row of that label holds its hours; not managed, no level row, no label, one level
// less.
TEST_F(EcoleNiveauxEssai, TheLevelRowsOfTheBalanceAreTheClassesLevelsOfTheBase) {
  TInfosAffichageBilanZOK bilan(base);
  const auto lignes = [&](std::uint8_t nature) {
    std::vector<TLigneBilanZOK> vues;
    auto it = bilan.Lignes().CreerIterateur();
    while (it->Suivant())
      if (const TLigneBilanZOK* l = bilan.Lignes().Article(it->Numero()); l->Nature == nature) vues.push_back(*l);
    return vues;
  };
  bilan.GererNiveaux(true);
  bilan.Calculer(MB_Matiere, bilan.DateDebut, bilan.DateFin);
  EXPECT_EQ(bilan.NombreNiveauxBilan(), 3);
  EXPECT_EQ(bilan.PositionColonneBilan("ColNiveau"), 1);
  const std::vector<TLigneBilanZOK> niveaux = lignes(NB_Niveau);
  ASSERT_FALSE(niveaux.empty());
  bool vu = false;
  for (const TLigneBilanZOK& l : niveaux) {
    vu = vu || l.NomNiveau == libelle;
    EXPECT_GT(l.HeuresPrevues.Valeur(), 0) << l.NomNiveau;
  }
  EXPECT_TRUE(vu);
  for (const TLigneBilanZOK& l : lignes(NB_Classe))
    if (l.NomRessource == TAccesClasses::GetNom(base, classe)) EXPECT_EQ(l.NomNiveau, libelle);

  bilan.GererNiveaux(false);
  bilan.Calculer(MB_Matiere, bilan.DateDebut, bilan.DateFin);
  EXPECT_EQ(bilan.NombreNiveauxBilan(), 2);
  EXPECT_TRUE(lignes(NB_Niveau).empty());
  for (const TLigneBilanZOK& l : lignes(NB_Classe)) EXPECT_TRUE(l.NomNiveau.empty());
}

// A course's relations name no subject of their own (the empty subject): each subject row of
// the balance is the course's subject, under its code, by subject and by teacher alike.
TEST_F(EcoleNiveauxEssai, TheSubjectRowsOfTheBalanceCarryTheCoursesSubjectCode) {
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(base, cours, c));
  const std::string code = TMatiere::GetCode(base, c.Matiere);
  ASSERT_FALSE(code.empty());
  TInfosAffichageBilanZOK bilan(base);
  for (const std::uint8_t mode : {MB_Matiere, MB_Professeur}) {
    bilan.Calculer(mode, bilan.DateDebut, bilan.DateFin);
    std::vector<std::string> codes;
    auto it = bilan.Lignes().CreerIterateur();
    while (it->Suivant())
      if (const TLigneBilanZOK* l = bilan.Lignes().Article(it->Numero()); l->Nature == NB_Matiere)
        codes.push_back(l->CodeMatiere);
    ASSERT_FALSE(codes.empty()) << int(mode);
    for (const std::string& x : codes) EXPECT_EQ(x, code) << int(mode);
  }
}

}  // namespace brevanor::test
