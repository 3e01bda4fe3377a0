#pragma once
// What the timetable grid's tests share: a small school (a week of 5 days of 10 steps, two
// steps an hour, odd weeks the first fortnight; two teachers, a class with a part, a room)
// whose courses are made through the timetable access, a grid-module context on it with
// fake neighbours, and a concrete week grid.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/OutilsGrille.h"
#include "model/OutilsRelations.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/kit/Kit.h"

namespace brevanor::test {

// A week grid that draws nothing of its own in its cells.
class TGrilleZoomEssai : public TCustomGrilleZoom {
 public:
  using TCustomGrilleZoom::TCustomGrilleZoom;
  void DessinerCellule(QWidget* sender, QPainter& canvas, int col, int row, const TRect& rect) override {
    (void)sender;
    (void)canvas;
    (void)col;
    (void)row;
    (void)rect;
  }
  std::vector<std::uint32_t> Selectionnes;  // the courses SelectionnerCours was given
  void SelectionnerCours(TBloc* bloc, std::uint32_t cours, TEtatSouris options) override {
    (void)bloc;
    (void)options;
    Selectionnes.push_back(cours);
  }
};

// The resource displays: whether the zoomed grid window is open, and its grids.
struct TAffichagesEssai : IAffichagesGrilles {
  bool Ouverte = false;
  std::vector<TCustomGrilleZoom*> Grilles;
  TCustomGrilleZoom* Planning = nullptr;
  bool GrilleZoomOuverte() override { return Ouverte; }
  std::vector<TCustomGrilleZoom*> GrillesZoom() override { return Ouverte ? Grilles : std::vector<TCustomGrilleZoom*>{}; }
  TCustomGrilleZoom* GrillePlanning() override { return Planning; }
};

// The shell: the current work group and tab.
struct TShellEssai : IShellGrilles {
  std::string Groupe, Onglet;
  TFenetreAffichage Fenetre = TFenetreAffichage::Autre;
  TFenetreAffichage FenetreAffichageCourante() override { return Fenetre; }
  std::string GroupeDeTravailCourant() override { return Groupe; }
  std::string OngletCourant() override { return Onglet; }
};

// The course sheet window: how many times it was hidden.
struct TFicheCoursEssai : IFicheCoursGrilles {
  int Masquages = 0;
  void Masquer() override { ++Masquages; }
};

class BaseGrilleEssai : public BaseRelationsEssai {
 protected:
  static constexpr std::uint32_t PasJour = 10;
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    grilleFixe.Valeur = GrilleEssai(30, PasJour, {0, 1, 2, 3, 4});
    grilleFixe.Valeur.DomainesFrequences[0] = TypeDomaineHebdomadaire::AnneeEntiere();
    for (std::int32_t w = 1; w <= 52; ++w) (w % 2 ? grilleFixe.Valeur.DomainesFrequences[1]
                                                  : grilleFixe.Valeur.DomainesFrequences[2]).Inclure(w);
    ServicesParametres(contexte, 0).Grille = &grilleFixe;
    grilles.Base = base;
    grilles.Affichages = &affichages;
    grilles.Shell = &shell;
    grilles.FenetreFicheCours = &fiche;
    professeur = AjouterRessource(0);
    autreProfesseur = AjouterRessource(0);
    classe = AjouterRessource(2);
    salle = AjouterRessource(4);
  }
  void TearDown() override {
    grillesOuvertes.clear();
    grilles.SourceCours.reset();
    ServicesParametres(contexte, 0).Grille = nullptr;
    Kit.reset();
    BaseRelationsEssai::TearDown();
  }
  // A placed course of the teacher (and of the further resources given as genre, number).
  std::uint32_t CoursDe(std::uint32_t place, std::uint32_t duree, std::uint8_t periode = PS_SemaineAB,
                        std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources = {}) {
    TypeCours c = Modele(place, duree);
    c.Periode = periode;
    const std::uint32_t cours = CreerCours(c);
    EXPECT_NE(cours, 0u);
    if (ressources.empty()) ressources.emplace_back(0, professeur);
    for (const auto& [genre, ressource] : ressources) AjouterRelation(cours, genre, ressource);
    return cours;
  }
  // A grid made through its construction, sized, with every strip on the teacher.
  TGrilleZoomEssai& NouvelleGrille(int largeur = 520, int hauteur = 360) {
    grillesOuvertes.emplace_back(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoomEssai>());
    TGrilleZoomEssai& g = *grillesOuvertes.back();
    g.resize(largeur, hauteur);
    g.FicheCours = &grilles.FicheCours;
    g.SetGenreJournees(1);
    g.SetRessourceJournees(professeur);
    return g;
  }
  // The courses of each card of a strip as (first place, length, courses).
  struct TCarte {
    std::uint32_t Place, Duree;
    std::vector<std::uint32_t> Cours;
    std::uint8_t Quinzaine;
  };
  static std::vector<TCarte> Cartes(const TZoKJourneeRessource& j) {
    std::vector<TCarte> cartes;
    for (std::int32_t i = 1; i <= j.NombreBlocs(); ++i) {
      const TBloc* b = j.Bloc(i);
      TCarte c{b->Place, b->Duree, {}, b->Quinzaine};
      for (std::int32_t k = 1; k <= b->NombreCours(); ++k) c.Cours.push_back(b->CoursA(k));
      cartes.push_back(c);
    }
    return cartes;
  }

  std::unique_ptr<TContexteKit> Kit;
  TGrilleFixe grilleFixe;
  TContexteGrilles grilles;
  TAffichagesEssai affichages;
  TShellEssai shell;
  TFicheCoursEssai fiche;
  std::uint32_t professeur = 0, autreProfesseur = 0, classe = 0, salle = 0;
  std::vector<std::unique_ptr<TGrilleZoomEssai>> grillesOuvertes;
};

}  // namespace brevanor::test
