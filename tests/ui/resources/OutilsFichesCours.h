/*
 * Lets the course-sheet operations run without any window: the display calls they make are written
 * down as short texts, and the questions they ask are answered from public fields a test sets
 * beforehand. Before each test the fixture builds the courses in the base, then hands one context
 * the base, the sheet record and the recording displays. A test runs an operation on that context
 * and compares the recorded texts, in call order, with what it expects. The small helpers turn
 * index tables into plain vectors for such comparisons, or fill them.
 */
#pragma once
// The fixture of the course sheet, course set and batch tests: a base whose courses are made
// through the timetable access (a father with three children and a simple course, all marked
// and in the domain), the running context of the sheet operations and its displays faked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/OutilsCours.h"
#include "model/OutilsRelations.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor::test {

class TFauxAffichagesFiches : public IAffichagesFichesCours {
 public:
  // Grows in call order and is not emptied here, so a test checking a second operation must clear
  // it or count the earlier entries.
  std::vector<std::string> Appels;
  // Kept apart from the call texts: opening with a maximum of 5 and then advancing to 1 and 2
  // gives 5, 1, 2.
  std::vector<std::int32_t> Jauge;
  bool Zoom = false;
  std::uint8_t Groupe = 4;
  // The planning: open, in its fixed-day mode, its day, its own acceptance of the sheet.
  bool Planning = false, JourFixe = false, PlanningAccepte = true;
  std::uint32_t Jour = 0;
  bool AnalyseFiche = false;  // the course sheet window lets its buttons be analysed
  bool GrilleZoomOuverte() override { return Zoom; }
  bool PlanningOuvert() override { return Planning; }
  bool PlanningJourFixe() override { return JourFixe; }
  std::uint32_t JourPlanning() override { return Jour; }
  // Unlike the other questions, this one leaves a trace, so its place among the commands can be
  // checked.
  bool PlanningAccepteFiche() override {
    Appels.push_back("planning accepte");
    return PlanningAccepte;
  }
  bool FicheCoursPermetAnalyse() override { return AnalyseFiche; }
  // Holds the classes of the last refresh alone; an earlier call's list is replaced.
  std::vector<std::uint32_t> ClassesActualisees;
  void ActualiserAffichagesClasses(const std::vector<std::uint32_t>& classes) override {
    Appels.push_back("classes");
    ClassesActualisees = classes;
  }
  std::uint8_t GenreCourant = 0;  // the current display genre
  std::uint8_t GenreAffichageCourant() override { return GenreCourant; }
  void ChoisirRessourceFicheCours() override { Appels.push_back("ressource fiche"); }
  void OuvrirGrilleCoursSelectionnes() override { Appels.push_back("ouvrir zoom"); }
  void AfficherSelectionGrilleZoom() override { Appels.push_back("selection zoom"); }
  std::int32_t NombreListe = 1000;  // the courses the course list shows
  std::int32_t NombreCoursListe() override { return NombreListe; }
  void ChoisirJourPlanning(std::uint32_t jour) override { Appels.push_back("jour " + std::to_string(jour)); }
  void SelectionnerCoursPlanning(std::uint32_t cours) override {
    Appels.push_back("planning cours " + std::to_string(cours));
  }
  // The resource the zoomed window's panel shows (genre 255: none).
  std::uint8_t GenrePanneau = 255;
  std::uint32_t RessourcePanneau = 0;
  // Both outputs are written even when the answer is false, so the caller then receives genre 255.
  bool RessourcePanneauGrilleZoom(std::uint8_t& genre, std::uint32_t& ressource) override {
    genre = GenrePanneau;
    ressource = RessourcePanneau;
    return GenrePanneau != 255;
  }
  void AfficherRessourcePanneauGrilleZoom(std::uint8_t genre, std::uint32_t ressource) override {
    Appels.push_back("panneau " + std::to_string(genre) + " " + std::to_string(ressource));
  }
  std::uint8_t GenreGroupeDeTravail() override { return Groupe; }
  void ActualiserFicheCours(bool afficher) override { Appels.push_back(afficher ? "fiche 1" : "fiche 0"); }
  void MasquerFicheCours() override { Appels.push_back("masquer fiche"); }
  void MasquerBlocsFlottants() override { Appels.push_back("masquer blocs"); }
  void InterfaceurOccupe(bool occupe) override { Appels.push_back(occupe ? "occupe" : "libre"); }
  // Without a gauge nothing is recorded, neither here nor in the call texts.
  void OuvrirPatience(const std::string&, bool jauge, std::int32_t maximum) override {
    if (jauge) Jauge.push_back(maximum);
  }
  void JaugePatience(std::int32_t valeur) override { Jauge.push_back(valeur); }
  // Keeps the number of courses, not which ones: three courses give "zoom 3".
  void ActualiserCoursDesGrillesZoom(const TTableauIndices& cours) override {
    Appels.push_back("zoom " + std::to_string(cours.GetNombreElements()));
  }
  void ActualiserRelationsClasseMatiere(const TTableauIndices&, bool, const std::vector<std::uint32_t>&) override {
    Appels.push_back("relations");
  }
  void ActualiserListeGenreCourant(std::uint8_t option) override { Appels.push_back("liste " + std::to_string(option)); }
};

inline std::vector<std::uint32_t> Valeurs(const TTableauIndices& t) {
  std::vector<std::uint32_t> v;
  t.VersTableauCardinal(v);
  return v;
}

inline std::vector<std::uint32_t> Valeurs(const TypeTableauIndices& t) { return t.VersTableauDynamique(); }

// Replaces the former content instead of adding to it.
inline void Remplir(TTableauIndices& t, std::initializer_list<std::uint32_t> valeurs) {
  t.Vider();
  t.AjouterValeurs(valeurs);
}

class FichesCoursEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    kit = std::make_unique<TContexteKit>();
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = base;
    fiches->FicheGlobale = &fiche;
    fiches->Affichages = &affichages;
    TypeCours p = Marque(Modele(10, 3));
    p.Parente = PC_CoursPere;
    // The father comes first because its number goes into each child's CoursPere.
    pere = CreerCours(p);
    for (std::uint32_t& f : fils) {
      TypeCours m = Marque(Modele(0, 1));
      m.Parente = PC_CoursFils;
      m.CoursPere = pere;
      f = CreerCours(m);
    }
    simple = CreerCours(Marque(Modele(20, 2)));
    // Checks that the base lists the children in creation order; a failure here stops the test
    // before its body.
    ASSERT_EQ(TCours::GetCoursFils(base, pere), (std::vector<std::uint32_t>{fils[0], fils[1], fils[2]}));
  }
  void TearDown() override {
    // The context points to the sheet and the displays, members declared after it and so destroyed
    // before it; releasing it here, ahead of the base's own teardown, keeps those pointers valid
    // for its whole life.
    fiches.reset();
    kit.reset();
    BaseRelationsEssai::TearDown();
  }
  // Works on its own copy, so the caller's model stays unmarked.
  static TypeCours Marque(TypeCours c) {
    c.EstExtrait = 1;
    c.DansDomaine = 1;
    return c;
  }

  std::unique_ptr<TContexteKit> kit;
  std::unique_ptr<TContexteFichesCours> fiches;
  TFauxAffichagesFiches affichages;
  TypeFicheCours fiche;
  std::uint32_t pere = 0, simple = 0;
  std::uint32_t fils[3] = {};
};

}  // namespace brevanor::test
