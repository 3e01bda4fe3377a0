#pragma once
// A base of two days of ten steps with the engine installed on it (its own placement
// primitives behind the timetable orders), a teacher, a class with a part, a second class,
// and helpers that make courses off the grid and place them through the timetable facade.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/GenresEssai.h"
#include "model/OutilsGrille.h"
#include "model/OutilsRelations.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/orders/OrdreEmploiDuTemps.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/ServicesMoteur.h"
#include "netbase/DeclarationsTables.h"

namespace brevanor::test {

class PlacementEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    grille.Valeur = GrilleEssai(30, 10, {0, 1});
    grille.Valeur.FinMatin = grille.Valeur.DebutApresMidi = 5;
    for (auto& jour : grille.Valeur.DemiJourneeOuvree) jour = {true, true};
    // Every week; week A the odd weeks, week B the even ones.
    TypeDomaineHebdomadaire impaires, paires;
    for (std::int32_t s = 1; s <= 52; ++s) (s % 2 != 0 ? impaires : paires).Inclure(s);
    grille.Valeur.DomainesFrequences = {TypeDomaineHebdomadaire::AnneeEntiere(), impaires, paires};
    ServicesParametres(contexte, 0).Grille = &grille;
    // The no-alternation article, which the alternation of a course's part may be.
    const TypeAlternance videArticle = AlternanceEssai("");
    referencesPlacement.Alternance = Ajouter(GenreAlternanceEssai, &videArticle);
    referencesAvant = ServicesEmploiDuTemps(contexte, 0).References;
    ServicesEmploiDuTemps(contexte, 0).References = &referencesPlacement;
    // A base without periods: every calendar's periods are the whole year.
    calendriers.Periodes[0] = TypeDomaineHebdomadaire::AnneeEntiere();
    calendriersAvant = ServicesEmploiDuTemps(contexte, 0).Calendriers;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
    prof = AjouterRessource(GenreProfesseur);
    prof2 = AjouterRessource(GenreProfesseur);
    classe = AjouterRessource(GenreClasse);
    classe2 = AjouterRessource(GenreClasse);
    partie = Partie(classe);
    // The base's placement weights: the score taken once, no stacking of the fortnights.
    base->Infos().OptionsCalculs = {1};
    std::string erreur;
    moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(moteurBase, nullptr) << erreur;
    ASSERT_NE(ServicesMoteur(contexte, 0), nullptr);
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    ServicesEmploiDuTemps(contexte, 0).References = referencesAvant;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = calendriersAvant;
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseRelationsEssai::TearDown();
  }
  std::uint32_t Partie(std::uint32_t c) { return AjouterPartieDeClasse(c); }
  // The engine installed again on a grid of two, three or five days of that many steps (midday at
  // half).
  void GrilleDeJours(std::uint32_t jours, std::uint32_t pas) {
    LibererMoteurBase(contexte, 0);
    const TGrilleSemaine avant = grille.Valeur;
    grille.Valeur = jours == 2   ? GrilleEssai(30, pas, {0, 1})
                    : jours == 3 ? GrilleEssai(30, pas, {0, 1, 2})
                                 : GrilleEssai(30, pas, {0, 1, 2, 3, 4});
    grille.Valeur.FinMatin = grille.Valeur.DebutApresMidi = pas / 2;
    grille.Valeur.DemiJourneeOuvree = avant.DemiJourneeOuvree;
    grille.Valeur.DomainesFrequences = avant.DomainesFrequences;
    std::string erreur;
    moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(moteurBase, nullptr) << erreur;
  }
  TEmploiDuTemps& Facade() { return *TEmploiDuTemps::Instance(contexte, 0); }
  TContexteMoteur& Moteur() { return ContexteMoteur(contexte, 0); }
  std::uint32_t NonPlace() { return TCours::NonPlace(base); }
  // A course off the grid of the duration and status, of every week on weeks 1 to 52, with
  // its resources.
  std::uint32_t Cours(std::uint32_t duree, std::initializer_list<TGenreRessourceEtNumero> ressources,
                      std::uint8_t statut = SC_EnseignementNormal) {
    TypeCours m = Modele(TCours::NonPlace(base), duree);
    m.Etat = EC_NonPlace;
    m.DomaineCours = {};
    m.StatutCours = statut;
    m.Fractionnable = 1;
    const std::uint32_t c = CreerCours(m);
    for (const auto& r : ressources) AjouterRelation(c, r.Genre, r.Numero);
    return c;
  }
  // Writes the record's state (imposed, always placed...) straight in the table.
  void Etat(std::uint32_t c, std::uint8_t etat) {
    TypeCours a = Lire(c);
    a.Etat = etat;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  }
  // Places through the facade (by hand unless options say otherwise).
  TypeRefusPlacement Placer(std::uint32_t c, std::uint32_t place, std::uint8_t periode = PS_SemaineAB,
                            TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::AnneeEntiere(),
                            std::uint8_t options = OPB_ALaMain) {
    return PlacerCours(Facade(), c, place, periode, semaines, 0, options);
  }
  void Deposer(std::uint32_t c, TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::AnneeEntiere()) {
    (void)DeposerUnCours(Facade(), c, semaines, 1);
  }

  TGrilleFixe grille;
  // The "none" records, with the base's no-alternation article.
  class TReferencesPlacement : public TFauxReferencesEdt {
   public:
    std::uint32_t Alternance = 0;
    std::uint32_t AlternanceVide() override { return Alternance; }
  };
  TReferencesPlacement referencesPlacement;
  IReferencesEmploiDuTemps* referencesAvant = nullptr;
  TFauxCalendriersEdt calendriers;
  ICalendriersEmploiDuTemps* calendriersAvant = nullptr;
  TContexteEvaluation* moteurBase = nullptr;
  std::uint32_t prof = 0, prof2 = 0, classe = 0, classe2 = 0, partie = 0;
};

}  // namespace brevanor::test
