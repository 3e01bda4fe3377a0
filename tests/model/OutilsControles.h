#pragma once
// A base with relations and the stand-ins of what the checks, the resource replacement and
// the displayed weeks ask of other subsystems: a facade that changes the relations through
// the relation orders (refusing the relations or resources named), calendars and periods,
// displays that note their calls, a constraint set, and the messages shown.
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/OutilsClasses.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::test {

class TFausseFacadeRessources : public IFacadeRessourcesCours {
 public:
  TContexteApplication* Contexte = nullptr;
  std::set<std::uint32_t> RelationsRefusees;
  std::set<std::pair<std::uint8_t, std::uint32_t>> RessourcesRefusees;
  std::vector<std::uint8_t> Options;  // of each change of resources

  std::uint32_t ModifierDomaineRelation(std::uint32_t relation, const TypeDomaineHebdomadaire& semaines,
                                        std::uint8_t option) override {
    if (RelationsRefusees.count(relation) != 0) return 3;
    TResultat* r = nullptr;
    bool ok = false;
    if (semaines.EstVide() && option == 8) {
      ok = SupprimerRelationsCoursRessource(Contexte, 0, {relation}, &r);
    } else {
      TypeRelationCoursRessource a;
      ok = TRelationCoursRessource::Lire(Contexte->BaseExistante(0), relation, a);
      a.DomaineRelation = semaines;
      ok = ok && ModifierRelationCoursRessource(Contexte, 0, relation, a, &r);
    }
    Liberer(r);
    return ok ? 0 : 2;
  }
  std::uint32_t ModifierRessourcesDuCours(std::uint32_t cours, std::uint8_t genre,
                                          const TypeDomaineHebdomadaire& semaines,
                                          const std::vector<std::uint32_t>& retirees,
                                          const std::vector<std::uint32_t>& ajoutees, std::uint8_t option) override {
    Options.push_back(option);
    TNetBase* base = Contexte->BaseExistante(0);
    for (const std::uint32_t ressource : retirees) {
      if (RessourcesRefusees.count({genre, ressource}) != 0) return 3;
      for (const std::uint32_t rel :
           TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, genre, ressource, &semaines)) {
        const std::uint32_t code =
            ModifierDomaineRelation(rel, TRelationCoursRessource::GetDomaine(base, rel) - semaines, 8);
        if (code != 0) return code;
      }
    }
    for (const std::uint32_t ressource : ajoutees) {
      if (RessourcesRefusees.count({genre, ressource}) != 0) return 3;
      if (CreerRelationCoursRessourcePour(Contexte, 0, cours, genre, semaines, ressource) == 0) return 2;
    }
    return 0;
  }
};

class TFauxCalendriersAffiches : public ICalendriersAffiches {
 public:
  std::vector<std::uint32_t> Calendriers;  // by rank from 1
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::int32_t> RangsRessources;
  std::array<TypeDomaineHebdomadaire, 3> Cloturees{};
  TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::AnneeEntiere();
  std::map<std::uint32_t, TypeDomaineHebdomadaire> Periodes;  // by number
  std::set<std::pair<std::uint32_t, std::uint32_t>> Refus;    // (calendar, period) not admitted
  std::int32_t NombreCalendriers() override { return static_cast<std::int32_t>(Calendriers.size()); }
  std::uint32_t CalendrierDeRang(std::int32_t rang) override {
    return Calendriers.at(static_cast<std::size_t>(rang - 1));
  }
  std::int32_t RangCalendrierDeRessource(std::uint8_t genre, std::uint32_t ressource) override {
    const auto it = RangsRessources.find({genre, ressource});
    return it != RangsRessources.end() ? it->second : 0;
  }
  std::array<TypeDomaineHebdomadaire, 3> SemainesCloturees() override { return Cloturees; }
  TypeDomaineHebdomadaire SemainesDeLAnnee() override { return Annee; }
  bool SemainesDePeriode(std::uint32_t periode, TypeDomaineHebdomadaire& semaines) override {
    const auto it = Periodes.find(periode);
    if (it == Periodes.end()) return false;
    semaines = it->second;
    return true;
  }
  std::uint32_t PeriodeAnneeComplete() override { return 1; }
  bool CalendrierAdmetPeriode(std::uint32_t calendrier, std::uint32_t periode) override {
    return Refus.count({calendrier, periode}) == 0;
  }
  void RecalculerDonneesSemainesGrille() override {}
};

class TFauxAffichagesDomaine : public IAffichagesDomaine {
 public:
  std::vector<std::string> Appels;
  std::int32_t Genre = 0, Valeur = 0;
  bool Fiche = false;
  std::vector<std::uint32_t> Plannings;
  void RedessinerZoneCourante() override { Appels.push_back("Redessiner"); }
  void MarquerDureesARecalculer() override { Appels.push_back("Durees"); }
  void ExecuterRafraichissementEnAttente() override { Appels.push_back("Moteur"); }
  void ActualiserAffichages(bool listes) override { Appels.push_back(listes ? "Affichages+listes" : "Affichages"); }
  std::int32_t GenreAffichageCourant() override { return Genre; }
  std::int32_t ValeurAffichageCourant() override { return Valeur; }
  bool RafraichissementSupplementaire() override { return false; }
  void ActualiserAffichageCourant() override { Appels.push_back("Courant"); }
  bool FicheCoursAffichee() override { return Fiche; }
  void ActualiserFicheCours() override { Appels.push_back("Fiche"); }
  std::vector<std::uint32_t> PeriodesDesPlannings() override { return Plannings; }
  void DonnerPeriodeAuxPlannings(const std::vector<std::uint32_t>& p) override { Plannings = p; }
  void DonnerPeriodeAuxPlannings(std::uint32_t p) override { Plannings.assign(Plannings.size(), p); }
  void RecalculerValeursTri(std::uint32_t cours) override { Appels.push_back("Tri " + std::to_string(cours)); }
};

class BaseControlesEssai : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    ASSERT_TRUE(CreerPeriodesParDefaut(base));  // the whole-year period every base has
    facade.Contexte = &contexte;
    TServicesRemplacement& s = ServicesRemplacement(contexte, 0);
    s.Facade = &facade;
    s.Affichages = &affichages;
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t genre,
                                                        std::uint8_t boutons) {
      EXPECT_EQ(genre, GenreMessageInformation);
      EXPECT_EQ(boutons, BoutonsMessageOk);
      messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override {
    ServicesRemplacement(contexte, 0) = {};
    DialoguesDonnees(contexte) = {};
    BaseClassesEssai::TearDown();
  }
  // The group's components, as relations of the base.
  void Composantes(std::uint32_t groupe, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& composantes) {
    for (const auto& [genre, numero] : composantes) {
      TResultatParCode* r = nullptr;
      EXPECT_TRUE(CreerComposanteDeGroupe(base, groupe, numero, genre, &r)) << TexteResultat(r);
      Liberer(r);
    }
  }

  TFausseFacadeRessources facade;
  TFauxAffichagesDomaine affichages;
  std::vector<std::string> messages;
};

}  // namespace brevanor::test
