// Course blocks of the printed timetables over a school built through the orders: the axis
// labels of the school's grid, the block colours, the corner labels drawn on a recorded page
// and the block texts by grid kind, complex courses and content order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Periodes.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "print/framework/ImpressionUnites.h"
#include "print/framework/OutilsImpression.h"
#include "print/timetables/CoordsGrilleProgramme.h"
#include "print/timetables/CoursDansGrilleProgramme.h"
#include "print/timetables/OptionsGrilleProgramme.h"

namespace brevanor {
namespace {

// The bands are the days used, as a grid of days shows them.
class CoordsEssai : public TCoordsUtilesGrilleZOK {
 public:
  using TCoordsUtilesGrilleZOK::TCoordsUtilesGrilleZOK;
  void TranchesCandidates(const TOptionsImprimableGrille& o, std::vector<std::int32_t>& t) override {
    for (std::uint32_t j : o.RenduGrille->JoursUtiles) t.push_back(static_cast<std::int32_t>(j));
  }
};

// A grid of one resource whose courses are given.
class CoursEssai : public TCoursDansGrilleZOK {
 public:
  CoursEssai(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::uint32_t ressource, std::uint8_t genre)
      : TCoursDansGrilleZOK(base, semaines), ressource_(ressource), genre_(genre) {
    Coords = CreerPossede<CoordsEssai>(base, TypeDomaineHebdomadaire{}, 20);
    RessourcesDeLaGrilleEssai();
  }
  void Remplir(const TOptionsImprimableGrille&, bool) override {}
  void GetRessource(std::uint32_t& numero, std::uint8_t& genre) override { numero = ressource_, genre = genre_; }
  const TTableRessourcesImp& GetRessourcesImp() override { return table_; }
  void Placer(std::uint32_t cours, std::uint32_t duree = 2) {
    TypeCoursDansGrille c;
    c.Cours = cours, c.Duree = duree;
    Ajouter(c);
    Rembobiner();
    (void)Suivant();
  }
  TTableRessourcesImp table_;

 private:
  void RessourcesDeLaGrilleEssai() { table_.Ajouter(ressource_, genre_); }
  std::uint32_t ressource_;
  std::uint8_t genre_;
};

std::vector<std::string> Textes(const TypeInfosCours& c) {
  std::vector<std::string> t;
  for (const TypeInfoCours& i : c) t.push_back(i.Texte);
  return t;
}

class CoursDansGrilleEcole : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "blocs.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 3, 2, 3), ecole))
        << ecole.Erreur;
    edt = TEmploiDuTemps::Instance(contexte, base->GetNumero());
    ASSERT_NE(edt, nullptr);
    rouge = Matiere("MA", "Maths", 0x0000FF);
    blanche = Matiere("FR", "Français", 0xFFFFFF);
    annee = TypeDomaineHebdomadaire::AnneeEntiere();
  }
  std::uint32_t Matiere(const char* code, const char* libelle, std::uint32_t couleur) {
    TypeMatiere m;
    essai::detail::ecoleOrdresZero(m);
    TMatiere::InitialiserArticle(base, m);
    EcrireTexteCourt(&m.Code, 6, code);
    EcrireTexteCourt(&m.Libelle, 30, libelle);
    m.CouleurMatiere = couleur;
    const std::uint32_t n = essai::detail::ecoleOrdresCreer(base, "MATIERE", "TOrdreCreerMatiereSurModele", m, ecole);
    EXPECT_NE(n, 0u) << ecole.Erreur;
    return n;
  }
  // A course of the subject with the teachers, then the other resources by genre.
  std::uint32_t Cours(std::uint32_t matiere, std::vector<std::uint32_t> professeurs,
                      std::vector<std::pair<std::uint8_t, std::uint32_t>> autres = {},
                      std::int32_t frequence = FC_Hebdomadaire) {
    const std::uint32_t c =
        CreerUnCoursSimple(*edt, 1, frequence, annee, 2, matiere, 0, GenreProfesseur, professeurs);
    EXPECT_NE(c, 0u);
    for (const auto& [genre, n] : autres) {
      const std::uint32_t cible[] = {c};
      const auto refus = ModifierRessourcesCours(*edt, cible, genre, {}, {n}, annee);
      for (const auto& r : refus) EXPECT_EQ(r.Nombre, 0u) << "genre " << int(genre);
    }
    return c;
  }
  TypeInfosCours Contenu(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
                         const TypeDomaineHebdomadaire& semaines) {
    CoursEssai grille(base, semaines, ressource, genre);
    grille.Placer(cours);
    TypeInfosCours c;
    grille.Contenu(options, c);
    return c;
  }
  TRenduCoursZOK& Rendu() { return options.Rendu(); }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TEmploiDuTemps* edt = nullptr;
  std::uint32_t rouge = 0, blanche = 0;
  TypeDomaineHebdomadaire annee;
  TOptionsImprimableGrilleZOK options;
};

// ---- Axis labels

TEST_F(CoursDansGrilleEcole, HorairesDesPlacesEtNomsDesJours) {
  // Places of half an hour from 8:00, the printed times on the hour.
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, 8.0 / 24, false)));
  TypeInfosBase* infos = InfosBases(contexte, base->GetNumero());
  ASSERT_NE(infos, nullptr);
  CoordsEssai coords(base, {}, infos->PasParJour);
  const std::string fin1 = LibelleHeurePlace(*infos, LibelleFinPosition, 1);
  ASSERT_EQ(fin1, LibelleHeurePlace(*infos, LibelleDebutPosition, 2));
  ASSERT_FALSE(fin1.empty());
  // The end of place 1 is the start of place 2: not printed, unless forced.
  EXPECT_EQ(coords.LibelleHoraire(LibelleFinPosition, 1, false), "");
  EXPECT_EQ(coords.LibelleHoraire(LibelleFinPosition, 1, true), fin1.substr(fin1.front() == '0' ? 1 : 0));
  EXPECT_EQ(coords.LibelleHoraire(LibelleDebutPosition, 2, false), fin1.substr(fin1.front() == '0' ? 1 : 0));
  // Not a printed time: none unless forced; the day's last end is printed.
  EXPECT_EQ(coords.LibelleHoraire(LibelleDebutPosition, 1, false), "");
  EXPECT_FALSE(coords.LibelleHoraire(LibelleDebutPosition, 1, true).empty());
  const std::uint32_t derniere = infos->PasParJour - 1;
  EXPECT_FALSE(coords.LibelleHoraire(LibelleFinPosition, derniere, false).empty());
  // A week of places gives the place in the day.
  CoordsEssai semaine(base, TypeDomaineHebdomadaire::Intervalle(1, 2), infos->PasParJour);
  EXPECT_EQ(semaine.PasParTranche, infos->PasParJour);
  EXPECT_EQ(coords.PasParTranche, 0u);
  EXPECT_EQ(semaine.LibelleHoraire(LibelleDebutPosition, infos->PasParJour + 2, false),
            coords.LibelleHoraire(LibelleDebutPosition, 2, false));
  // Days: the open days of the school week, long and short.
  EXPECT_EQ(coords.LibelleJour(0, true), TJoursOuvres::NomJourSelonPremierJour(2, 0, true));
  EXPECT_EQ(coords.LibelleJour(1, false), TJoursOuvres::NomJourSelonPremierJour(2, 1, false));
  EXPECT_NE(coords.LibelleJour(0, true), coords.LibelleJour(0, false));
  EXPECT_EQ(coords.LibelleJour(7, true), "");
  EXPECT_EQ(coords.LibelleSequence(0), LibelleSequence(*infos, 0));
  EXPECT_EQ(coords.LibelleSequence(1000), "");
}

}  // namespace
}  // namespace brevanor
