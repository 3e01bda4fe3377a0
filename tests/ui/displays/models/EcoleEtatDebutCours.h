#pragma once
// The course-start tests' school: the course lists' school with five rooms, the hours from
// 8h00 at every step; the day shown is the first open day of week 10.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsHorairesEssai.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/people/Salles.h"
#include "model/reference/JoursOuvres.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "ui/displays/models/EcoleCoursDeRessource.h"
#include "ui/displays/models/EtatDebutCours.h"

namespace brevanor {

// On a plain test or on the kit's test (windows).
template <class Base>
class EcoleEtatDebutCoursTestSur : public Base, public essai::EcoleCoursDeRessource {
 protected:
  void SetUp() override {
    Base::SetUp();
    if (::testing::Test::HasFatalFailure()) return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier.Chemin = std::filesystem::path(::testing::TempDir()) /
                     ("brevanor-etatdebutcours-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier.Chemin);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.Chemin / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 3, 4, 2, 5), ecole))
        << ecole.Erreur;
    essai::DefinirHorairesParPasEssai(base);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
    G = GrilleDeBase(base);
    Lundi = JourDeSemaine10(0);
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    Base::TearDown();
  }
  // The day of that school-week index in week 10.
  double JourDeSemaine10(std::uint32_t indice) const {
    double d = G.DebutAnnee + 7 * 9;
    while (TJoursOuvres::DecalageJour(G, static_cast<std::uint32_t>(platform::JourDeLaSemaine(d))) != indice) d += 1;
    return d;
  }
  // The first closed day after the Monday shown.
  double JourFerme() const {
    double d = Lundi;
    while (G.JourOuvre(TJoursOuvres::DecalageJour(G, static_cast<std::uint32_t>(platform::JourDeLaSemaine(d)))) &&
           d < Lundi + 7)
      d += 1;
    return d;
  }
  void Placer(std::uint32_t cours, std::uint32_t place) {
    const TypeRefusPlacement refus = PlacerCours(*TEmploiDuTemps::Instance(contexte, 0), cours, place, PS_SemaineAB,
                                                 TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0);
    ASSERT_EQ(refus.Refuse, 0) << "course " << cours;
  }
  std::uint32_t CoursPlace(std::initializer_list<std::size_t> profs,
                           std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> ressources, std::uint32_t place) {
    const std::uint32_t c = Cours(profs, ressources);
    Placer(c, place);
    return c;
  }
  // The room at that position of the rooms' display order.
  std::uint32_t SalleAuRang(std::uint32_t rang) const {
    return TypeQo::ArticleALaPosition(TAccesSalles::Table(base)->Curseur(), rang, 3);
  }
  void Calculer(std::uint8_t sorte, std::uint32_t debut, std::uint32_t fin, bool parSalle, double date) {
    CalculerEtatDebutCours(base, Etat, sorte, debut,
                           sorte == SorteProfesseursEdc ? FiltreProfesseursEdc : FiltreClassesEdc, false, parSalle,
                           fin, date);
  }
  // Each row in display order: "H <time> | <resource column>" for headers, "R <genre>:<number> <rooms>",
  // "S <site>" for site headers.
  std::vector<std::string> Lignes() {
    std::vector<std::string> v;
    for (std::uint32_t r = 1; r <= NombreLignesEtatDebutCours(Etat); ++r) {
      AllerALigne(Etat, r);
      const TLigneEtatDebutCours* l = LigneCouranteEtatDebutCours(Etat);
      if (l->Nature == NatureSiteEdc)
        v.push_back("S " + TexteCelluleEtatDebutCours(Etat, 1, true));
      else if (l->Nature == NatureHeureEdc)
        v.push_back("H" + TexteCelluleEtatDebutCours(Etat, 0, true) + " | " + TexteCelluleEtatDebutCours(Etat, 3, true));
      else
        v.push_back("R " + std::to_string(l->Genre) + ":" + std::to_string(l->Numero) + " " +
                    TexteCelluleEtatDebutCours(Etat, 2, true));
    }
    return v;
  }
  // A time header's start: the hours run from 08:00, one step after the other (the
  // program's time separator).
  std::string H(std::uint32_t pas) const {
    const std::uint32_t minutes = 8 * 60 + pas * 60 / (G.PasParHeure == 0 ? 1 : G.PasParHeure);
    return "H  " + FormaterHeure(minutes / 1440.0) + " | ";
  }
  std::string R(std::uint8_t genre, std::uint32_t n, const std::string& salles = "") {
    return "R " + std::to_string(genre) + ":" + std::to_string(n) + " " + salles;
  }
  const TLigneEtatDebutCours& LigneDe(std::uint8_t genre, std::uint32_t n) {
    for (std::uint32_t r = 1; r <= NombreLignesEtatDebutCours(Etat); ++r) {
      AllerALigne(Etat, r);
      const TLigneEtatDebutCours* l = LigneCouranteEtatDebutCours(Etat);
      if (l->Nature == NatureRessourceEdc && l->Genre == genre && l->Numero == n) return *l;
    }
    ADD_FAILURE() << "no row for " << int(genre) << ":" << n;
    static const TLigneEtatDebutCours aucune;
    return aucune;
  }

  TGrilleSemaine G;
  double Lundi = 0;
  TypeEtatDebutCours Etat;
};

using EcoleEtatDebutCoursTest = EcoleEtatDebutCoursTestSur<::testing::Test>;

}  // namespace brevanor
